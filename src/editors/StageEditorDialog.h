#pragma once

#include "render/canvas/CanvasObject.h"

#include <QDialog>
#include <QJsonObject>
#include <QList>

class QLabel;
class QListWidgetItem;
class QPushButton;
class QVBoxLayout;

namespace ryx {

class ObjectCanvasWidget;

// A free-form stage screen editor: text objects bound to live tokens and shapes on the
// object canvas, an inspector, undo and redo. "Make Live" stores the objects under
// "stage/customLayout" and touches no output. Another window may have stored a layout
// meanwhile: Make Live merges with it by object id, and where both changed the same thing
// it shows the other change and writes nothing until pressed again.
class StageEditorDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kHistoryLimit = 100;

    explicit StageEditorDialog(QWidget* parent = nullptr);
    ~StageEditorDialog() override;

    ObjectCanvasWidget* canvas() const { return m_canvas; }
    qsizetype historySize() const { return m_history.size(); }
    int historyIndex() const { return m_historyIndex; }

    void rebuildInspector();
    void pushHistory();
    void undo();
    void redo();
    void makeLive();
    void addObjectFromList(QListWidgetItem* item);

private:
    void showSnapshot();
    bool takeInOutsideChange();

    ObjectCanvasWidget* m_canvas = nullptr;
    QVBoxLayout* m_inspector = nullptr;
    QPushButton* m_makeLive = nullptr;
    QList<QList<CanvasObject>> m_history;
    int m_historyIndex = -1;
    bool m_clearing = false;
    QJsonObject m_loadedRecord; // what is stored, as last read or written here
    QLabel* m_notice = nullptr;
};

// One canvas object of "stage/customLayout": id, kind, text, x, y, w, h, color and
// fontSize; every other field keeps the canvas object's default.
CanvasObject stageEditorObjectFromJson(const QJsonObject& object);
QJsonObject stageEditorObjectToJson(const CanvasObject& object);

} // namespace ryx
