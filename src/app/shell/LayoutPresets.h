#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace ryx {

// The five layout presets by their stored names, in menu order.
const QStringList& layoutPresetNames();

// The pill's icon for a preset; names compare ignoring case, an unknown name gets General's.
QString layoutPresetIcon(const QString& name);
// One of the five names (ignoring case) translated in context "ryx"; any other name as is.
QString layoutPresetTitle(const QString& name);

// Which panels a preset shows.
struct LayoutPanels {
    bool sidebar = true;
    bool outputPanel = true;
    bool mediaTray = true; // with the divider above it
    bool scenesStrip = false;
};

// The panels of a preset, by its exact name; none for "Custom", which leaves them as they are.
std::optional<LayoutPanels> layoutPresetPanels(const QString& name);

} // namespace ryx
