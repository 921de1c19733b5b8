#pragma once

#include <QKeySequence>
#include <QString>

namespace ryx {

// A tooltip that names the keys doing the same, written as the platform writes them:
// "Pick a venue (Ctrl+Shift+V)" on Linux and Windows. Without keys, the tip alone.
QString shortcutTip(const QString& tip, const QKeySequence& keys);

} // namespace ryx
