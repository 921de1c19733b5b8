#pragma once

#include "model/screens/StageLayout.h"

#include <QColor>
#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <optional>

class QAbstractButton;
class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace ryx {

class StageLayoutCanvas;

// The stage display's layout designer: presets and saved layouts on the left, the canvas in
// the middle, the selected slot's inspector on the right. Edits stay on the canvas's copy
// until "Save current…" ("stage/savedLayouts") or "Make Live" ("stage/layoutJSON" and
// layoutMadeLive, which the main window hands to the engine).
class StageDisplayLayoutEditor : public QDialog {
    Q_OBJECT

public:
    explicit StageDisplayLayoutEditor(QWidget* parent = nullptr);
    ~StageDisplayLayoutEditor() override;

    StageLayoutCanvas* canvas() const { return m_canvas; }

    void addTextSlot();
    void addLiveSlot();
    void addShapeSlot();
    void addImageSlot();
    void addVideoSlot();
    void saveCurrentLayout();
    void makeLive();
    void rebuildInspector();

signals:
    void layoutMadeLive(const ryx::StageLayout& layout);

private:
    void addFileSlot(bool video);
    void chooseSlotFile(QLabel* fileName);
    void refreshSavedLayoutList();
    void loadSavedLayout(int row);
    void showSavedLayoutMenu(const QPoint& position);
    void finishEdit();
    // Puts the layout on the canvas as the one being edited from now on.
    void showLayout(const StageLayout& layout);
    // Before a write over `stored`: a change made there by another window since the canvas's
    // layout was shown is merged into the canvas with a notice. False when both changed the
    // same thing: the canvas then shows the other change, to be checked before saving.
    bool takeInOutsideChange(const std::optional<StageLayout>& stored);

    StageLayoutCanvas* m_canvas = nullptr;
    QVBoxLayout* m_inspector = nullptr;
    QListWidget* m_savedList = nullptr;
    QPushButton* m_makeLive = nullptr;
    bool m_rebuilding = false;
    // The canvas's layout as it was shown or last written here.
    QJsonObject m_loadedRecord;
    QLabel* m_notice = nullptr;
};

// Opens the editor, or raises the open one (window name "stageLayout").
StageDisplayLayoutEditor* openStageLayoutEditor(QWidget* parent);

// The built-in layouts: "Classic NOW + NEXT", "Default", "Speaker View", "Scripture Reader".
QList<StageLayout> stageLayoutPresets();
// "stage/savedLayouts"; empty when missing or not a JSON array.
QJsonArray readSavedStageLayouts();
void writeSavedStageLayouts(const QJsonArray& layouts);
// "stage/layoutJSON" read for the editor: unset gives the default layout, text that is no
// JSON object an empty one.
StageLayout readLiveStageLayoutSetting();
// A colour button showing the colour.
void setColorSwatch(QAbstractButton* button, const QColor& color);

} // namespace ryx
