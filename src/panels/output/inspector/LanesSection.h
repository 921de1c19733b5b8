#pragma once

#include <QWidget>

namespace ryx {

class KelvaneEngine;

// The LANES inspector page: the five output lanes, each with whether it is on air, whether
// the live cue targets it, and its mute (M) and solo (S) toggles. The engine owns the
// flags and decides what is on air; the page shows them and calls its toggles. GUI thread only.
class LanesSection : public QWidget {
    Q_OBJECT

public:
    explicit LanesSection(KelvaneEngine* engine, QWidget* parent = nullptr);

    // Rebuilds the five rows from the engine.
    void refresh();

private:
    KelvaneEngine* m_engine = nullptr;
    QWidget* m_content = nullptr;
};

} // namespace ryx
