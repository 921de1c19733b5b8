#pragma once

#include <QWidget>

class QVBoxLayout;

namespace ryx {

class KelvaneEngine;

// The MACROS panel page: one button per scene group in the engine, each replaying its
// group, and "Save current state", which captures the live state under a name the
// operator types. The groups live in the engine; the page keeps nothing. Refreshed on
// sceneGroupsChanged. GUI thread only.
class MacrosSection : public QWidget {
    Q_OBJECT

public:
    // The engine is not owned and outlives the page.
    explicit MacrosSection(KelvaneEngine* engine, QWidget* parent = nullptr);

    void refresh();
    // Asks for a name; a cancelled dialog or a blank name captures nothing.
    void saveSceneGroupFromLiveState();

private:
    KelvaneEngine* m_engine = nullptr;
    QVBoxLayout* m_content = nullptr;
};

} // namespace ryx
