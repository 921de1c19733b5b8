// The inspector's rebuild, the object panel's header and switches, and the lookup through
// which every control finds the object it was built for.
#include "editors/theme/ThemeEditorDialog.h"

#include "editors/WheelGuard.h"
#include "editors/theme/EditorControls.h"
#include "panels/PanelWidgets.h"
#include "render/canvas/ObjectCanvasWidget.h"
#include "render/widgets/WidgetFactories.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Object kind names are fixed texts, not translated.
QString kindName(int kind)
{
    switch (kind) {
    case 0:
        return u"Text"_s;
    case 1:
        return u"Shape"_s;
    default:
        return u"Image"_s;
    }
}

} // namespace

bool ThemeEditorDialog::isContentDesignShown() const
{
    return currentTemplateIndex >= 0 && currentTemplateIndex < editedTheme.slides.size()
        && !editedTheme.slides.at(currentTemplateIndex).lowerThirdContent.isEmpty();
}

int ThemeEditorDialog::controlObjectIndex(const QString& id, int index) const
{
    const QList<CanvasObject>& objects = canvas->objects();
    if (index >= 0 && index < objects.size() && objects.at(index).id == id)
        return index;
    // An object without an id is only ever found where it was.
    if (id.isEmpty())
        return -1;
    for (int i = 0; i < objects.size(); ++i) {
        if (objects.at(i).id == id)
            return i;
    }
    return -1;
}

CanvasObject& ThemeEditorDialog::controlObject(const QString& id, int index)
{
    return editableObject(canvas, controlObjectIndex(id, index));
}

void ThemeEditorDialog::addObjectSwitch(QHBoxLayout* row, const QString& caption, const QString& id, int index,
                                        bool CanvasObject::*field)
{
    row->addWidget(makeMonoCaption(caption, 9, 1, QColor(255, 255, 255, 140)));
    auto* button = new QToolButton;
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    const bool on = canvas->objects().at(index).*field;
    button->setChecked(on);
    button->setText(on ? u"ON"_s : u"OFF"_s);
    connect(button, &QToolButton::toggled, this, [this, button, id, index, field](bool checked) {
        button->setText(checked ? u"ON"_s : u"OFF"_s);
        const int at = controlObjectIndex(id, index);
        // A switch whose object has gone writes nothing and records no undo step.
        if (at < 0)
            return;
        editableObject(canvas, at).*field = checked;
        canvas->update();
        emit canvas->committed();
        rebuildObjectList();
    });
    row->addWidget(button);
    row->addSpacing(12);
}

void ThemeEditorDialog::rebuildInspector()
{
    if (!inspectorLayout || !canvas)
        return;
    // Old rows are hidden now and deleted later, so a control may rebuild the panel (or
    // delete its own object) from its own signal handler.
    clearLayout(inspectorLayout);

    const int index = canvas->selection();
    const bool objectSelected = hasObject(canvas, index);
    const bool lowerThirdTemplate = currentTemplateIndex >= 0 && currentTemplateIndex < editedTheme.slides.size()
        && editedTheme.slides.at(currentTemplateIndex).isLowerThird();

    if (!objectSelected && lowerThirdTemplate) {
        addLowerThirdPanel();
    } else if (!objectSelected) {
        addBackgroundPanel();
        // The background panel keeps its width, but its sliders are guarded: an unguarded
        // slider would take the wheel meant for the panel and change the angle or the dim
        // without an undo step.
        WheelGuard::installOn(this);
        return;
    } else {
        addObjectPanel(index, lowerThirdTemplate);
    }
    WheelGuard::installOn(this);
    fitInspectorWidth();
}

void ThemeEditorDialog::addObjectPanel(int index, bool lowerThirdTemplate)
{
    const CanvasObject& object = canvas->objects().at(index);
    const QString id = object.id;

    auto* header = new QHBoxLayout;
    QLabel* name = makeMonoCaption(object.label.isEmpty() ? kindName(object.kind) : object.label, 12, 0,
                                   QColor(255, 255, 255, 235));
    // Names are shown as typed, markup included.
    name->setTextFormat(Qt::PlainText);
    header->addWidget(name, 1);
    QToolButton* trash = makeIconButton(u"trash"_s, u"Delete object"_s);
    trash->setObjectName(u"inspectorTrash"_s);
    connect(trash, &QToolButton::clicked, this, [this, id, index] {
        if (controlObjectIndex(id, index) == canvas->selection())
            canvas->deleteSelected();
        rebuildObjectList();
        rebuildInspector();
    });
    header->addWidget(trash);
    inspectorLayout->addLayout(header);

    auto* toggles = new QHBoxLayout;
    addObjectSwitch(toggles, u"VISIBLE"_s, id, index, &CanvasObject::visible);
    addObjectSwitch(toggles, u"LOCK"_s, id, index, &CanvasObject::locked);
    toggles->addStretch();
    inspectorLayout->addLayout(toggles);

    if (object.kind == 0) {
        addTextSection(id, index, lowerThirdTemplate);
        addTextEffectsSection(id, index);
    }

    // The sections follow in this order:
    // - text objects: CONTENT and TEXT, then alignment, spacing, stroke and shadow;
    // - image objects: IMAGE;
    // - every object: OPACITY, Z-ORDER, POSITION with its align buttons, X, Y, W, H, ROTATE;
    // - shape objects: the shape section;
    // - the motion section on a lower-third template, BUILD (ENTRANCE) on any other;
    // - the "Delete object" button, last.
    // Read again: a non-const lookup in the text sections would detach the list `object`
    // refers into (the undo snapshots share it).
    const int kind = canvas->objects().at(index).kind;
    if (kind == 2)
        addImageSection(index);
    addLayoutSection(index);
    if (kind == 1)
        addShapeSection(index, lowerThirdTemplate);
    if (lowerThirdTemplate)
        addMotionSection(index);
    else
        addBuildSection(index);
    addDeleteObjectButton(index);
}

} // namespace ryx
