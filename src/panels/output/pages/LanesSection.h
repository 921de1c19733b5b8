#pragma once

#include <QList>
#include <QWidget>

#include <optional>

namespace ryx {

class KelvaneEngine;

// The LANES panel page: the five output lanes, each with whether it is on air, whether
// the live cue targets it, and its mute (M) and solo (S) toggles. The engine owns the
// flags and decides what is on air; the page shows them and calls its toggles. GUI thread only.
class LanesSection : public QWidget {
    Q_OBJECT

public:
    explicit LanesSection(KelvaneEngine* engine, QWidget* parent = nullptr);

    // Brings the five rows up to date with the engine, rebuilding them when they change.
    void refresh();

private:
    // What one row shows.
    struct RowFlags {
        bool mute = false;
        bool solo = false;
        bool inCue = false;
        bool active = false;
        bool operator==(const RowFlags&) const = default;
    };

    KelvaneEngine* m_engine = nullptr;
    QWidget* m_content = nullptr;
    // The flags the rows show, per lane in the rows' order.
    std::optional<QList<RowFlags>> m_shownRows;
};

} // namespace ryx
