/*
 * Edits a list of canvas objects in a dialog and stores it as a JSON array in the application
 * settings. The canvas holds the working objects; inspector controls change its selected object
 * directly, and finished edits reach pushHistory through the canvas's committed signal, which
 * snapshots the whole list for undo and redo. Nothing is written to the settings until makeLive,
 * which first calls takeInOutsideChange to merge whatever another window stored since
 * m_loadedRecord was taken. That merge compares records built by layoutRecord, so every list must
 * pass through the same JSON conversion before it is compared.
 */
#include "editors/StageEditorDialog.h"

#include "model/RecordMerge.h"
#include "panels/PanelWidgets.h"
#include "render/canvas/ObjectCanvasWidget.h"
#include "render/widgets/DialogChrome.h"
#include "render/widgets/OutsideChangeNotice.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The value under this key is the bare JSON array as bytes, without the "objects" wrapper that
// layoutRecord adds in memory. readCustomLayout and makeLive must agree on that form.
const QString kCustomLayoutKey = u"stage/customLayout"_s;
const QColor kAccent(0xc8, 0x10, 0x2e);
constexpr int kMinFontSize = 8;
constexpr int kMaxFontSize = 200;

// Stored numbers may be anything (1e300, -5, infinity); the spin boxes get values in range.
int shownFontSize(double size)
{
    // Infinity becomes 200; minus infinity and NaN become 8, because a comparison with NaN is
    // false.
    if (!std::isfinite(size))
        return size > 0 ? kMaxFontSize : kMinFontSize;
    // The clamp runs on doubles, before the conversion, because turning an out-of-range double
    // such as 1e300 into an int is undefined. 47.9 is cut to 47, 1e300 gives 200 and -5 gives 8.
    return int(std::clamp(std::trunc(size), double(kMinFontSize), double(kMaxFontSize)));
}

// Brings a stored coordinate or size into the 0 to 1 range of the position fields: 1.4 shows as 1,
// -0.2 as 0, and NaN or either infinity as 0. Only the shown number is limited; the object keeps
// its own value until the field is edited.
double shownFraction(double value)
{
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

QLabel* caption(const QString& text)
{
    return makeMonoLabel(text, 9, 1, QColor(255, 255, 255, 140));
}

// The colour is written as #rrggbb, so transparency does not show in the swatch, and an invalid
// colour appears as black.
QString swatchStyle(const QColor& color)
{
    return u"background:%1;border:1px solid #2a2a2a;"_s.arg(color.name());
}

// Enter finishes a field's edit; as a dialog's default button it would also press
// "Make Live" or "Close".
QPushButton* plainButton(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setAutoDefault(false);
    return button;
}

// The name doubles as the style sheet's id selector, which keeps the dark background on the column
// itself and off the widgets inside it. The column's layout is always a QVBoxLayout, and the
// constructor's static_casts depend on that.
QWidget* sidebarColumn(const char* name, int width, int margins)
{
    auto* column = new QWidget;
    column->setObjectName(QString::fromLatin1(name));
    column->setFixedWidth(width);
    column->setStyleSheet(u"#%1{background:#1a1a1a;}"_s.arg(QString::fromLatin1(name)));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(margins, margins, margins, margins);
    layout->setSpacing(8);
    return column;
}

// The stored objects; those stored without an id are named by their place, so every window
// that reads the same layout names them alike.
QList<CanvasObject> readCustomLayout()
{
    QList<CanvasObject> objects;
    const QByteArray saved = QSettings().value(kCustomLayoutKey).toByteArray();
    if (saved.isEmpty())
        return objects;
    // Bytes that do not parse give a null document, whose array is empty, so a damaged value reads
    // the same as an unset one. An entry that is no object still becomes an object with the
    // default values and takes up a place in the list.
    for (const QJsonValue& value : QJsonDocument::fromJson(saved).array()) {
        CanvasObject object = stageEditorObjectFromJson(value.toObject());
        // The number is the place in the list, counted from 1: a third entry without an id becomes
        // "object-3" even when the first two have ids of their own.
        if (object.id.isEmpty())
            object.id = u"object-%1"_s.arg(objects.size() + 1);
        objects.append(object);
    }
    return objects;
}

// Wraps the list in one object, the form mergeRecord is given. Going through
// stageEditorObjectToJson also evens out spelling: a colour stored as "red" and one stored as
// "#ff0000" give equal records, so such a difference does not count as a change.
QJsonObject layoutRecord(const QList<CanvasObject>& objects)
{
    QJsonArray array;
    for (const CanvasObject& object : objects)
        array.append(stageEditorObjectToJson(object));
    return QJsonObject{{u"objects"_s, array}};
}

// The inverse of layoutRecord, used to put a merged record back on the canvas. Unlike
// readCustomLayout it does not name objects that lack an id.
QList<CanvasObject> objectsOfRecord(const QJsonObject& record)
{
    QList<CanvasObject> objects;
    for (const QJsonValue& value : record.value("objects"_L1).toArray())
        objects.append(stageEditorObjectFromJson(value.toObject()));
    return objects;
}

} // namespace

// Reads one object, with a default for each missing or wrongly typed number: kind 0, position 0,0,
// size 0.4 by 0.15 and font size 48. A missing colour leaves the one CanvasObject starts with,
// while a text that names no colour gives an invalid QColor. Numbers are not range-checked here;
// the inspector limits what it shows.
CanvasObject stageEditorObjectFromJson(const QJsonObject& object)
{
    CanvasObject o;
    o.id = object.value("id"_L1).toString();
    o.kind = object.value("kind"_L1).toInt(0);
    o.text = object.value("text"_L1).toString();
    o.rect = QRectF(object.value("x"_L1).toDouble(0), object.value("y"_L1).toDouble(0),
                    object.value("w"_L1).toDouble(0.4), object.value("h"_L1).toDouble(0.15));
    const QString color = object.value("color"_L1).toString();
    if (!color.isEmpty())
        o.color = QColor::fromString(color);
    o.fontSize = object.value("fontSize"_L1).toDouble(48);
    return o;
}

// Writes the keys that stageEditorObjectFromJson reads. The colour is saved without its alpha, and
// an empty id is left out rather than stored as an empty text.
QJsonObject stageEditorObjectToJson(const CanvasObject& object)
{
    // An invalid colour's name is "#000000".
    QJsonObject json{
        {u"kind"_s, object.kind},
        {u"text"_s, object.text},
        {u"x"_s, object.rect.x()},
        {u"y"_s, object.rect.y()},
        {u"w"_s, object.rect.width()},
        {u"h"_s, object.rect.height()},
        {u"color"_s, object.color.name(QColor::HexRgb)},
        {u"fontSize"_s, object.fontSize},
    };
    if (!object.id.isEmpty())
        json.insert(u"id"_s, object.id);
    return json;
}

StageEditorDialog::StageEditorDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Stage Editor"));
    setMinimumSize(1200, 720);
    setStyleSheet(dialogStyleSheet(kDialogBackgroundDeep));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(12, 8, 12, 8);
    top->addWidget(makeMonoLabel(tr("Stage Editor"), 13, 2, QColor(255, 255, 255, 150)));
    top->addStretch();
    // Takes the slot as a member pointer, so one helper serves both undo and redo, and returns the
    // button so that the caller can give it an object name.
    auto toolButton = [&](const QString& icon, const QString& tip, void (StageEditorDialog::*action)()) {
        auto* button = new QToolButton;
        button->setIcon(tintedSvgIcon(icon, QColor(255, 255, 255, 180), 14));
        button->setToolTip(tip);
        button->setStyleSheet(u"border:none;background:transparent;"_s);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QToolButton::clicked, this, action);
        top->addWidget(button);
        return button;
    };
    toolButton(u"arrow.counterclockwise"_s, tr("Undo (Ctrl+Z)"), &StageEditorDialog::undo)->setObjectName(u"undo"_s);
    toolButton(u"arrow.clockwise"_s, tr("Redo (Ctrl+Shift+Z)"), &StageEditorDialog::redo)->setObjectName(u"redo"_s);
    m_makeLive = plainButton(tr("Make Live"));
    m_makeLive->setStyleSheet(
        u"background:%1;color:white;border:none;border-radius:6px;padding:5px 12px;"_s.arg(kAccent.name()));
    connect(m_makeLive, &QPushButton::clicked, this, &StageEditorDialog::makeLive);
    top->addWidget(m_makeLive);
    auto* close = plainButton(tr("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    top->addWidget(close);
    outer->addLayout(top);
    m_notice = makeOutsideChangeNoticeLabel(u"StageEditorNotice"_s);
    outer->addWidget(m_notice);
    outer->addWidget(makeDivider(true));

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    outer->addLayout(body, 1);

    QWidget* sidebar = sidebarColumn("Sidebar", 240, 8);
    auto* side = static_cast<QVBoxLayout*>(sidebar->layout());
    side->addWidget(caption(tr("LAYOUTS")));
    auto* layouts = new QListWidget;
    layouts->setObjectName(u"layoutList"_s);
    layouts->addItem(tr("Default"));
    side->addWidget(layouts, 1);
    side->addWidget(caption(tr("OBJECTS")));
    auto* objects = new QListWidget;
    objects->setObjectName(u"objectList"_s);
    // The English texts stay in the item data: addObjectFromList recognises them there.
    const char* entries[] = {QT_TR_NOOP("Current Slide"), QT_TR_NOOP("Next Cue"), QT_TR_NOOP("Cue Title"),
                             QT_TR_NOOP("Clock"),         QT_TR_NOOP("Text"),     QT_TR_NOOP("Shape")};
    for (const char* entry : entries) {
        auto* item = new QListWidgetItem(tr(entry), objects);
        item->setData(Qt::UserRole, QString::fromLatin1(entry));
    }
    side->addWidget(objects, 1);
    body->addWidget(sidebar);
    body->addWidget(makeDivider(false));

    auto* centre = new QWidget;
    centre->setObjectName(u"CenterStage"_s);
    centre->setStyleSheet(u"#CenterStage{background:#080808;}"_s);
    auto* centreLayout = new QVBoxLayout(centre);
    centreLayout->setContentsMargins(24, 24, 24, 24);
    m_canvas = new ObjectCanvasWidget;
    m_canvas->setMinimumHeight(360);
    m_canvas->backgroundColor = Qt::black;
    centreLayout->addWidget(m_canvas);
    body->addWidget(centre, 1);
    body->addWidget(makeDivider(false));

    QWidget* right = sidebarColumn("Inspector", 280, 12);
    auto* rightLayout = static_cast<QVBoxLayout*>(right->layout());
    rightLayout->addWidget(makeMonoLabel(tr("INSPECTOR"), 10, 2, kAccent));
    m_inspector = new QVBoxLayout;
    m_inspector->setContentsMargins(0, 0, 0, 0);
    m_inspector->setSpacing(8);
    rightLayout->addLayout(m_inspector);
    rightLayout->addStretch();
    body->addWidget(right);

    const QList<CanvasObject> loaded = readCustomLayout();
    // With nothing stored the canvas stays as it was created, while the base record below is that
    // of an empty list, which is what a later read of the still unset key also gives.
    if (!loaded.isEmpty())
        m_canvas->setObjects(loaded);
    m_loadedRecord = layoutRecord(loaded);

    connect(objects, &QListWidget::itemDoubleClicked, this, &StageEditorDialog::addObjectFromList);
    connect(m_canvas, &ObjectCanvasWidget::selectionChanged, this, &StageEditorDialog::rebuildInspector);
    connect(m_canvas, &ObjectCanvasWidget::committed, this, &StageEditorDialog::pushHistory);
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, &StageEditorDialog::undo);
    connect(new QShortcut(QKeySequence::Redo, this), &QShortcut::activated, this, &StageEditorDialog::redo);

    rebuildInspector();
    // The history starts over with a single snapshot of the canvas as opened. It sits at index 0,
    // where undo stops, so the opening state can always be returned to until the history limit
    // pushes it out.
    m_history.clear();
    m_historyIndex = -1;
    pushHistory();
}

StageEditorDialog::~StageEditorDialog()
{
    // Hidden while still whole: the focused field's closing edit must not reach a half
    // destroyed dialog, and is no commit.
    m_clearing = true;
    hide();
}

// Adds an object of kind 1 for "Shape" and of kind 0 for every other entry, then fills in the
// text. It relies on addObject leaving the new object selected, since the text goes to whatever is
// selected afterwards.
void StageEditorDialog::addObjectFromList(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString entry = item->data(Qt::UserRole).toString();
    m_canvas->addObject(entry == "Shape"_L1 ? 1 : 0);
    CanvasObject* object = m_canvas->selectedObject();
    if (!object)
        return;
    if (entry == "Current Slide"_L1)
        object->text = u"{{lyrics}}"_s;
    else if (entry == "Next Cue"_L1)
        object->text = u"{{next}}"_s;
    else if (entry == "Cue Title"_L1)
        object->text = u"{{cue.title}}"_s;
    else if (entry == "Clock"_L1)
        object->text = u"{{clock}}"_s;
    else if (entry == "Text"_L1)
        object->text = u"Text"_s;
    // The inspector was built for the canvas's text; an edit there would overwrite the token.
    rebuildInspector();
    m_canvas->update();
    // Emitted only after the text is set, so that the snapshot pushHistory takes here holds the
    // token and a redo brings it back.
    emit m_canvas->committed();
}

// Throws away the inspector's controls and builds new ones for the selected object. Controls write
// to the object while the user types or steps, but a snapshot is taken only when editing finishes,
// so typing a word does not leave one undo step per letter. It must run again whenever the object
// is changed from elsewhere, as the controls do not follow it.
void StageEditorDialog::rebuildInspector()
{
    // Hiding a focused field ends its edit; that is no commit, and after an undo it would
    // drop the redo steps.
    m_clearing = true;
    clearLayout(m_inspector);
    m_clearing = false;
    const CanvasObject* selected = m_canvas->selectedObject();
    if (!selected) {
        auto* hint = makeEditorLabel(tr("Select an object to edit, or add one from the sidebar."), 12,
                                     QColor(255, 255, 255, 140), true);
        m_inspector->addWidget(hint);
        return;
    }
    // Each control edits whatever is selected when it fires, never a captured pointer.
    auto edit = [this](auto&& change) {
        if (CanvasObject* object = m_canvas->selectedObject()) {
            change(*object);
            m_canvas->update();
        }
    };
    auto commit = [this] {
        if (!m_clearing && m_canvas->selectedObject())
            emit m_canvas->committed();
    };

    if (selected->kind == 0) {
        m_inspector->addWidget(caption(tr("TEXT")));
        auto* text = new QLineEdit(selected->text);
        text->setObjectName(u"text"_s);
        connect(text, &QLineEdit::textEdited, this,
                [edit](const QString& value) { edit([&](CanvasObject& o) { o.text = value; }); });
        connect(text, &QLineEdit::editingFinished, this, commit);
        m_inspector->addWidget(text);

        auto* sizeRow = new QHBoxLayout;
        sizeRow->addWidget(caption(tr("SIZE")));
        auto* size = new QSpinBox;
        size->setObjectName(u"size"_s);
        size->setRange(kMinFontSize, kMaxFontSize);
        // Set before valueChanged is connected, so building the control does not write the limited
        // number back. An object with size 47.5 shows 47 and keeps 47.5 until the user changes the
        // field.
        size->setValue(shownFontSize(selected->fontSize));
        connect(size, &QSpinBox::valueChanged, this,
                [edit](int value) { edit([&](CanvasObject& o) { o.fontSize = value; }); });
        connect(size, &QSpinBox::editingFinished, this, commit);
        sizeRow->addWidget(size);
        m_inspector->addLayout(sizeRow);
    }

    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(caption(tr("COLOR")));
    colorRow->addStretch();
    auto* swatch = plainButton(QString());
    swatch->setObjectName(u"color"_s);
    swatch->setFixedSize(40, 18);
    swatch->setCursor(Qt::PointingHandCursor);
    swatch->setStyleSheet(swatchStyle(selected->color));
    connect(swatch, &QPushButton::clicked, this, [this, swatch] {
        const CanvasObject* object = m_canvas->selectedObject();
        if (!object)
            return;
        const QColor chosen = QColorDialog::getColor(object->color, this, tr("Object Color"));
        // The picker may outlive a selection change; apply to what is selected now.
        CanvasObject* current = m_canvas->selectedObject();
        // Cancelling the picker returns an invalid colour, which leaves the object as it was and
        // adds no undo step.
        if (!chosen.isValid() || !current)
            return;
        current->color = chosen;
        swatch->setStyleSheet(swatchStyle(chosen));
        m_canvas->update();
        emit m_canvas->committed();
    });
    colorRow->addWidget(swatch);
    m_inspector->addLayout(colorRow);

    m_inspector->addWidget(caption(tr("POSITION")));
    // Pairs each field with the way it changes the rectangle. X and Y move it and keep its size:
    // setting X to 0.5 on a rectangle from 0.1 to 0.4 gives 0.5 to 0.8. W and H keep the left and
    // top edges in place.
    struct Field {
        const char* name;
        double value;
        void (*apply)(QRectF&, double);
    };
    const QRectF r = selected->rect;
    const Field fields[] = {
        {"X", r.left(), [](QRectF& rect, double v) { rect.moveLeft(v); }},
        {"Y", r.top(), [](QRectF& rect, double v) { rect.moveTop(v); }},
        {"W", r.width(), [](QRectF& rect, double v) { rect.setWidth(v); }},
        {"H", r.height(), [](QRectF& rect, double v) { rect.setHeight(v); }},
    };
    for (const Field& field : fields) {
        auto* row = new QHBoxLayout;
        row->addWidget(makeMonoLabel(QString::fromLatin1(field.name), 9, 0, QColor(255, 255, 255, 120)));
        auto* spin = new QDoubleSpinBox;
        spin->setObjectName(QString::fromLatin1(field.name));
        spin->setRange(0, 1);
        spin->setSingleStep(0.01);
        // The decimals must be set before the value, because the spin box rounds on setValue and
        // starts with two decimals: 0.125 would otherwise lose its last digit.
        spin->setDecimals(3);
        spin->setValue(shownFraction(field.value));
        connect(spin, &QDoubleSpinBox::valueChanged, this, [edit, apply = field.apply](double value) {
            edit([&](CanvasObject& o) { apply(o.rect, value); });
        });
        connect(spin, &QDoubleSpinBox::editingFinished, this, commit);
        row->addWidget(spin);
        m_inspector->addLayout(row);
    }

    auto* remove = plainButton(tr("Delete object"));
    remove->setObjectName(u"delete"_s);
    remove->setCursor(Qt::PointingHandCursor);
    remove->setStyleSheet(
        u"color:%1;background:transparent;border:1px solid %1;border-radius:4px;padding:4px;"_s.arg(kAccent.name()));
    // The canvas does the deletion itself; the dialog learns of it only through the canvas's
    // signals.
    connect(remove, &QPushButton::clicked, m_canvas, &ObjectCanvasWidget::deleteSelected);
    m_inspector->addWidget(remove);
}

// Called after a change, with the canvas already in its new state. Snapshots after the current one
// are dropped first: at index 2 of 5 the list shrinks to 3, the new one makes 4 and the index
// becomes 3. Past kHistoryLimit the oldest snapshot goes, so the index is taken from the final
// size instead of being counted up.
void StageEditorDialog::pushHistory()
{
    if (m_historyIndex >= 0 && m_historyIndex < m_history.size() - 1)
        m_history.resize(m_historyIndex + 1);
    m_history.append(m_canvas->objects());
    if (m_history.size() > kHistoryLimit)
        m_history.removeFirst();
    m_historyIndex = int(m_history.size()) - 1;
}

void StageEditorDialog::undo()
{
    if (m_historyIndex < 1)
        return;
    --m_historyIndex;
    showSnapshot();
}

void StageEditorDialog::redo()
{
    if (m_historyIndex >= m_history.size() - 1)
        return;
    ++m_historyIndex;
    showSnapshot();
}

// Shows the snapshot at m_historyIndex, which the caller has already moved within range. It takes
// no new snapshot, because pushHistory would cut off the steps that redo still needs. The
// inspector is rebuilt since its fields still show the replaced objects' values.
void StageEditorDialog::showSnapshot()
{
    m_canvas->setObjects(m_history[m_historyIndex]);
    rebuildInspector();
}

// Stores the canvas's objects unless an overlapping outside change was just merged in. In that
// case nothing is written and the user sees the merged canvas first; pressing the button again
// then stores it, provided the stored layout has not changed once more.
void StageEditorDialog::makeLive()
{
    if (!takeInOutsideChange())
        return;
    // Read only after the merge, which may have replaced the canvas's objects.
    const QJsonObject record = layoutRecord(m_canvas->objects());
    QSettings().setValue(kCustomLayoutKey,
                         QJsonDocument(record.value("objects"_L1).toArray()).toJson(QJsonDocument::Compact));
    // Moves the base to what was just written, so the next check does not take this window's own
    // save for an outside change.
    m_loadedRecord = record;
    m_makeLive->setText(tr("Live ✓"));
}

// Three-way merge of the layout last known here, the canvas and the stored layout. Returns true
// when the caller may write, and does nothing when the stored layout still equals the known one.
bool StageEditorDialog::takeInOutsideChange()
{
    const QJsonObject theirs = layoutRecord(readCustomLayout());
    if (theirs == m_loadedRecord)
        return true;
    const QJsonObject mine = layoutRecord(m_canvas->objects());
    const RecordMerge merge = mergeRecord(m_loadedRecord, mine, theirs);
    // Must be worked out while m_loadedRecord is still the old base, before it is replaced below.
    const bool editedHere = mine != m_loadedRecord;
    m_canvas->setObjects(objectsOfRecord(merge.merged));
    // The merged objects are one more undo step, so undo can go back to the edits alone.
    pushHistory();
    // The stored layout becomes the new base even when the changes overlapped. That is what lets a
    // second attempt through: the stored record then equals the base and the canvas is written
    // over it.
    m_loadedRecord = theirs;
    OutsideChangeOutcome outcome = OutsideChangeOutcome::Shown;
    if (editedHere)
        outcome = merge.overlapped ? OutsideChangeOutcome::Overlapped : OutsideChangeOutcome::SavedTogether;
    m_notice->setText(outsideChangeNotice(tr("This stage screen"), outcome));
    m_notice->setVisible(true);
    return !merge.overlapped;
}

} // namespace ryx
