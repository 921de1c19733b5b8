/*
 * Shows the canvas's objects as a list, front to back, and turns clicks on it into selection,
 * renaming, restacking and hiding. A rebuild drops selected ids whose objects are gone, takes a
 * snapshot of the rows and makes new widgets if it differs from the one shown. Rows carry canvas
 * indices, which the event filter and the buttons use to reach the object, so the list must be
 * rebuilt once those indices shift. A selection of several objects is kept here as ids with an
 * anchor, apart from the canvas's single selection.
 */
#include "editors/theme/EditorControls.h"
#include "editors/theme/ThemeEditorDialog.h"
#include "panels/IdSelection.h"
#include "panels/PanelWidgets.h"
#include "render/canvas/ObjectCanvasWidget.h"
#include "render/widgets/WidgetFactories.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The canvas index a row stands for, on the row and on its name label.
constexpr char kObjectIndexProperty[] = "objectIndex";
// Set on the name label alone. It decides where a double-click renames; elsewhere on the row a
// double-click selects.
constexpr char kRenameIndexProperty[] = "renameIndex";
// Limits names taken from an object's text. Labels are shown in full.
constexpr int kShownTextLength = 20;

const QColor kAccent(200, 16, 46);

// Kinds other than 1 and 2 count as text, here as in the glyph and the list name.
QString kindDefaultName(int kind)
{
    switch (kind) {
    case 1:
        return ThemeEditorDialog::tr("Shape");
    case 2:
        return ThemeEditorDialog::tr("Image");
    default:
        return ThemeEditorDialog::tr("Text");
    }
}

QString kindGlyph(int kind)
{
    switch (kind) {
    case 1:
        return u"▢"_s;
    case 2:
        return u"▣"_s;
    default:
        return u"Aa"_s;
    }
}

// The multiple selection wins over the canvas's current object, so a row that is both gets the
// stronger tint and the border.
QString rowStyleSheet(const ThemeEditorDialog::ObjectListRow& row)
{
    QColor tint = kAccent;
    if (row.multiSelected) {
        tint.setAlpha(90);
        return u"background:%1;border-radius:4px;border:1px solid %2;"_s.arg(tint.name(QColor::HexArgb),
                                                                            kAccent.name());
    }
    if (row.current) {
        tint.setAlpha(60);
        return u"background:%1;border-radius:4px;"_s.arg(tint.name(QColor::HexArgb));
    }
    return u"background:transparent;"_s;
}

// The row's sheet reaches its children too; a caption keeps its own look without the
// row's frame.
QLabel* rowCaption(const QString& text, int pixelSize, int alpha)
{
    QLabel* label = makeMonoCaption(text, pixelSize, 0, QColor(255, 255, 255, alpha));
    // Names come from user input; plain text shows one such as "<b>A</b>" as typed instead of as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(label->styleSheet() + u"border:none;"_s);
    return label;
}

// Tests the limit before adding, because overflow of a signed int is undefined. INT_MAX with step
// 1 stays INT_MAX, so an object brought forward there ties with the front one instead of wrapping
// round to the back.
int saturatedAdd(int value, int step)
{
    if (step > 0 && value > INT_MAX - step)
        return INT_MAX;
    if (step < 0 && value < INT_MIN - step)
        return INT_MIN;
    return value + step;
}

} // namespace

// Returns canvas indices, highest zIndex first. The sort is stable, so objects with equal zIndex
// stay in canvas order: zIndex values 0, 5, 5 give the order 1, 2, 0.
QList<int> ThemeEditorDialog::objectListOrder(const QList<CanvasObject>& objects)
{
    QList<int> order(objects.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&objects](int a, int b) { return objects[a].zIndex > objects[b].zIndex; });
    return order;
}

// The label wins, then the kind's name for shapes and images. Text objects show the start of their
// text, or the kind's name if they have none.
QString ThemeEditorDialog::objectListName(const CanvasObject& object)
{
    if (!object.label.isEmpty())
        return object.label;
    if (object.kind == 1 || object.kind == 2)
        return kindDefaultName(object.kind);
    return object.text.isEmpty() ? kindDefaultName(0) : object.text.left(kShownTextLength);
}

// Brings the list up to date with the canvas. It may be called before the layout or the canvas
// exists, and also when nothing has changed.
void ThemeEditorDialog::rebuildObjectList()
{
    if (!objectListLayout || !canvas)
        return;
    const QList<CanvasObject>& objects = canvas->objects();
    const QList<int> order = objectListOrder(objects);

    QStringList orderedIds;
    orderedIds.reserve(order.size());
    for (const int index : order)
        orderedIds.append(objects[index].id);
    // Has to come before the rows are made, since their multiSelected flag is read from the
    // reduced list of ids.
    IdSelection selection{selectedObjectIds, selectionAnchorId};
    selection.retainOnly(orderedIds);
    selectedObjectIds = selection.ids;
    selectionAnchorId = selection.anchor;

    QList<ObjectListRow> rows;
    rows.reserve(order.size());
    for (const int index : order) {
        const CanvasObject& object = objects[index];
        rows.append({index, object.id, object.kind, objectListName(object), object.visible,
                     selectedObjectIds.contains(object.id), index == canvas->selection()});
    }
    // Unchanged rows keep their widgets. The snapshot is unset until the first build, so even a
    // canvas without objects gets past this test once and shows its caption.
    if (shownObjectRows && *shownObjectRows == rows)
        return;
    shownObjectRows = rows;

    clearLayout(objectListLayout);
    if (rows.isEmpty()) {
        objectListLayout->addWidget(makeMonoCaption(tr("No objects yet"), 9, 0, QColor(255, 255, 255, 90)));
        return;
    }
    // Made in place: a row polished once, not again when the layout reparents it.
    QWidget* list = objectListLayout->parentWidget();
    // A list that is hidden already must not be shown by this rebuild.
    const bool shown = list->isVisible();
    if (shown)
        list->hide(); // the rows appear in one pass when it is shown again
    for (const ObjectListRow& row : std::as_const(rows)) {
        auto* widget = new QWidget(list);
        // Has the style paint the sheet's background and border on a plain QWidget.
        widget->setAttribute(Qt::WA_StyledBackground);
        widget->setCursor(Qt::PointingHandCursor);
        widget->setStyleSheet(rowStyleSheet(row));
        auto* layout = new QHBoxLayout(widget);
        layout->setContentsMargins(8, 4, 8, 4);
        layout->setSpacing(8);
        layout->addWidget(rowCaption(kindGlyph(row.kind), 9, 120));
        QLabel* name = rowCaption(row.name, 10, row.visible ? 220 : 90);
        name->setToolTip(tr("Double-click to rename"));
        layout->addWidget(name, 1);

        // The buttons keep this index by value. It holds as long as the canvas's objects keep
        // their positions.
        const int index = row.index;
        QToolButton* forward = makeIconButton(u"chevron.up"_s, tr("Bring forward"));
        connect(forward, &QToolButton::clicked, this, [this, index] { bringObjectForward(index); });
        layout->addWidget(forward);
        QToolButton* backward = makeIconButton(u"chevron.down"_s, tr("Send backward"));
        connect(backward, &QToolButton::clicked, this, [this, index] { sendObjectBackward(index); });
        layout->addWidget(backward);
        QToolButton* visibility = row.visible ? makeIconButton(u"eye"_s, tr("Hide"))
                                              : makeIconButton(u"eye.slash"_s, tr("Show"));
        connect(visibility, &QToolButton::clicked, this, [this, index] { toggleObjectVisibility(index); });
        layout->addWidget(visibility);

        widget->setProperty(kObjectIndexProperty, index);
        name->setProperty(kRenameIndexProperty, index);
        widget->installEventFilter(this);
        // The label needs the filter as well: a click on it goes to the label first, and this is
        // where a double-click asks for a new name.
        name->installEventFilter(this);
        objectListLayout->addWidget(widget);
    }
    if (shown)
        list->show();
}

// Handles presses on the rows and their name labels, recognised by the index properties; other
// events go to the base class.
bool ThemeEditorDialog::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonDblClick) {
        const QVariant renameIndex = watched->property(kRenameIndexProperty);
        if (renameIndex.isValid()) {
            renameObject(renameIndex.toInt());
            return true;
        }
    }
    // Qt reports the second of two quick clicks as a double-click, not as a press. Both are
    // accepted so that a fast second click on a row still counts.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return QDialog::eventFilter(watched, event);
    QVariant indexValue = watched->property(kObjectIndexProperty);
    if (!indexValue.isValid())
        indexValue = watched->property(kRenameIndexProperty);
    if (!indexValue.isValid() || !canvas)
        return QDialog::eventFilter(watched, event);

    const int index = indexValue.toInt();
    const QList<CanvasObject>& objects = canvas->objects();
    QStringList orderedIds;
    for (const int i : objectListOrder(objects))
        orderedIds.append(objects[i].id);
    const QString id = index >= 0 && index < objects.size() ? objects[index].id : QString();
    IdSelection selection{selectedObjectIds, selectionAnchorId};
    // The cast holds because just mouse presses and double-clicks get this far.
    const auto modifiers = static_cast<QMouseEvent*>(event)->modifiers();
    // A single result is handed to the canvas and the inspector, and the list's own selection is
    // cleared. An object without an id can't be kept in a list of ids, so it is selected this way
    // too.
    if (id.isEmpty() || selection.click(id, orderedIds, modifiers) == 1) {
        selectedObjectIds.clear();
        selectionAnchorId.clear();
        canvas->setSelection(index);
        rebuildInspector();
    } else {
        // With several rows selected, the canvas's selection and the inspector stay as they are.
        selectedObjectIds = selection.ids;
        selectionAnchorId = selection.anchor;
    }
    rebuildObjectList();
    // Consumes the click, so that one on the name doesn't reach the row as well and toggle the
    // selection twice.
    return true;
}

// Moves the object in front of all others, not by one place: among zIndex values 0, 3 and 7 the
// object at 0 gets 8. An index without an object changes nothing.
void ThemeEditorDialog::bringObjectForward(int index)
{
    CanvasObject* object = canvas->objectAt(index);
    if (!object)
        return;
    object->zIndex = saturatedAdd(canvas->maxZIndex(), 1);
    canvas->update();
    emit canvas->committed();
    rebuildObjectList();
}

// The counterpart at the back: with a lowest zIndex of 0 the object gets -1.
void ThemeEditorDialog::sendObjectBackward(int index)
{
    CanvasObject* object = canvas->objectAt(index);
    if (!object)
        return;
    object->zIndex = saturatedAdd(canvas->minZIndex(), -1);
    canvas->update();
    emit canvas->committed();
    rebuildObjectList();
}

void ThemeEditorDialog::toggleObjectVisibility(int index)
{
    CanvasObject* object = canvas->objectAt(index);
    if (!object)
        return;
    object->visible = !object->visible;
    canvas->update();
    emit canvas->committed();
    rebuildObjectList();
    rebuildInspector();
}

void ThemeEditorDialog::renameObject(int index)
{
    const CanvasObject* object = canvas->objectAt(index);
    if (!object)
        return;
    // Copied before the dialog opens, since the pointer may no longer be valid once it closes.
    const QString id = object->id;
    // An unlabelled object offers its kind's name and not its text. Confirming that stores it as a
    // label, after which the list no longer follows the text.
    const QString initial = object->label.isEmpty() ? kindDefaultName(object->kind) : object->label;
    bool confirmed = false;
    const QString entered =
        QInputDialog::getText(this, tr("Rename object"), tr("Name"), QLineEdit::Normal, initial, &confirmed);
    if (!confirmed)
        return;
    // The dialog ran the event loop, in which another theme may have been loaded: the name
    // goes to the object it was asked for, or nowhere.
    const QList<CanvasObject>& objects = canvas->objects();
    const auto found = std::find_if(objects.cbegin(), objects.cend(),
                                    [&id](const CanvasObject& candidate) { return candidate.id == id; });
    if (found == objects.cend())
        return;
    // An empty or blank entry clears the label, and the list returns to the name taken from the
    // kind or the text.
    canvas->objectAt(int(found - objects.cbegin()))->label = entered.trimmed();
    emit canvas->committed();
    rebuildObjectList();
}

} // namespace ryx
