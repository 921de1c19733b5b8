// The free-form stage editor driven like a person would: double-clicks in its object list,
// clicks and drags on its canvas, typing in its inspector, the undo and redo keys and
// Make Live, over what "stage/customLayout" holds.
#include "editors/StageEditorDialog.h"
#include "render/canvas/ObjectCanvasWidget.h"

#include "common/DialogDriver.h"

#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The setting that the dialog reads when it opens and that Make Live writes; store() and stored()
// go round the dialog to reach it.
const QString kKey = u"stage/customLayout"_s;

// The dialog takes its objects from the setting as it is constructed, so a test calls store()
// first and makes its Editor afterwards.
struct Editor {
    StageEditorDialog dialog;
    Editor()
    {
        dialog.show();
        dialog.activateWindow();
        // Focus and key presses need an active window, so nothing is typed before it is.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }
    ObjectCanvasWidget* canvas() const { return dialog.canvas(); }
    // A reference to the canvas's own list, which shows later edits too. A test that wants the
    // state from before an edit has to copy it.
    const QList<CanvasObject>& objects() const { return dialog.canvas()->objects(); }

    // Adding takes two snapshots: first the object with its starting content, which for a text
    // entry is {{lyrics}}, then the same object with the content of the chosen entry. The history
    // counts in the tests below rest on this.
    void add(const QString& entry)
    {
        auto* list = dialog.findChild<QListWidget*>(u"objectList"_s);
        const QList<QListWidgetItem*> items = list->findItems(entry, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        // The item's rectangle is in viewport coordinates, which is why the clicks go to the
        // viewport and not to the list itself.
        const QPoint at = list->visualItemRect(items.first()).center();
        // A double-click is a click and a second press: the view opens the row it pressed.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    // Object rectangles are fractions of the canvas, such as 0.4 by 0.15, and toWidget() turns
    // them into pixels.
    QPoint centreOf(int index) const { return canvas()->toWidget(objects().at(index).rect).center().toPoint(); }
    void select(int index) { QTest::mouseClick(canvas(), Qt::LeftButton, {}, centreOf(index)); }
    // The offset is in widget pixels. The move goes through the halfway point, as a hand would,
    // and the release is at the full offset.
    void drag(int index, const QPoint& by)
    {
        const QPoint from = centreOf(index);
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas(), from + by / 2);
        QTest::mouseMove(canvas(), from + by);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, from + by);
    }
    // The key goes to the dialog itself, not to whichever field has the focus.
    void undo() { QTest::keyClick(&dialog, Qt::Key_Z, Qt::ControlModifier); }
    void redo() { QTest::keyClick(&dialog, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    // Returns null when no visible widget has the name, and tests read that as "this row isn't
    // shown". The inspector replaces its rows, so a pointer should be fetched again after the
    // selection changes.
    template <class T>
    T* field(const QString& name) const
    {
        // New rows show, and old ones go, once events run; only the shown ones count.
        QCoreApplication::processEvents();
        for (T* widget : dialog.findChildren<T*>(name)) {
            if (widget->isVisible())
                return widget;
        }
        return nullptr;
    }
    bool showsHint() const
    {
        QCoreApplication::processEvents();
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->isVisible() && label->text() == u"Select an object to edit, or add one from the sidebar."_s)
                return true;
        return false;
    }
    // The button must be showing: field() gives null otherwise, so an object has to be selected
    // before "delete" or "color" is clicked.
    void click(const QString& button) { QTest::mouseClick(field<QPushButton>(button), Qt::LeftButton); }
};

// Takes raw bytes, so that broken JSON can be stored as well as good.
void store(const QByteArray& bytes)
{
    QSettings().setValue(kKey, bytes);
}

// Gives an empty array when the value is missing, isn't JSON or holds something other than an
// array.
QJsonArray stored()
{
    return QJsonDocument::fromJson(QSettings().value(kKey).toByteArray()).array();
}

// The texts in list order; a shape adds an empty string. This is enough to tell the states of the
// history apart.
QStringList texts(const QList<CanvasObject>& objects)
{
    QStringList out;
    for (const CanvasObject& o : objects)
        out << o.text;
    return out;
}

} // namespace

class StageEditorTest : public QObject {
    Q_OBJECT

private slots:
    // The names must be set before the first QSettings(), which picks its storage by them. An
    // application name of its own keeps the clear() calls to this test's settings.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"KelvaneStageEditorTest"_s);
    }
    // Runs before each test and before each data row, so a dialog opens empty unless the test
    // stores something.
    void init() { QSettings().clear(); }
    void cleanupTestCase() { QSettings().clear(); }

    void undoAndRedoAtTheEnds();
    void commitAfterUndoDropsRedo_data();
    void commitAfterUndoDropsRedo();
    void undoWithAFocusedFieldKeepsRedo();
    void historyKeepsTheNewestHundred();
    void clockAddedAndUndoneTwice();
    void makeLiveAndReopen();
    void damagedSettingOpensEmpty_data();
    void damagedSettingOpensEmpty();
    void loneShapeTakesDefaults();
    void inspectorRowsByKind_data();
    void inspectorRowsByKind();
    void storedNumbersShownInRange_data();
    void storedNumbersShownInRange();
    void colourPickedOrCancelled();
};

void StageEditorTest::undoAndRedoAtTheEnds()
{
    store(R"([{"kind":0,"text":"A"}])");
    Editor e;
    // The opened objects are the first snapshot, so the history starts with one entry at index 0
    // and there is nothing to undo or redo.
    QCOMPARE(e.dialog.historySize(), 1);
    QCOMPARE(e.dialog.historyIndex(), 0);
    e.undo();
    e.redo();
    QCOMPARE(texts(e.objects()), QStringList{u"A"_s});
    QCOMPARE(e.dialog.historyIndex(), 0);

    e.add(u"Text"_s);
    QCOMPARE(texts(e.objects()), (QStringList{u"A"_s, u"Text"_s}));
    e.redo();
    // Two snapshots from one add take the index from 0 to 2, and a redo at the newest one leaves
    // it there.
    QCOMPARE(e.dialog.historyIndex(), 2);
    e.undo();
    e.undo();
    // One undo more than there are steps, to show that the index stops at 0.
    e.undo();
    QCOMPARE(texts(e.objects()), QStringList{u"A"_s});
    QCOMPARE(e.dialog.historyIndex(), 0);
    QTest::mouseClick(e.dialog.findChild<QWidget*>(u"redo"_s), Qt::LeftButton);
    QTest::mouseClick(e.dialog.findChild<QWidget*>(u"redo"_s), Qt::LeftButton);
    QCOMPARE(texts(e.objects()), (QStringList{u"A"_s, u"Text"_s}));
    // A single undo lands on the snapshot inside the add, where the new object still has its
    // starting text.
    QTest::mouseClick(e.dialog.findChild<QWidget*>(u"undo"_s), Qt::LeftButton);
    QCOMPARE(texts(e.objects()), (QStringList{u"A"_s, u"{{lyrics}}"_s}));
}

void StageEditorTest::commitAfterUndoDropsRedo_data()
{
    // The name picks a branch in the test body. Each branch makes one kind of edit while there are
    // undone snapshots ahead of the index.
    QTest::addColumn<QString>("commit");
    QTest::newRow("inspector edit finished") << u"edit"_s;
    QTest::newRow("drag") << u"drag"_s;
    QTest::newRow("add") << u"add"_s;
    QTest::newRow("delete") << u"delete"_s;
}

void StageEditorTest::commitAfterUndoDropsRedo()
{
    QFETCH(QString, commit);
    Editor e;
    e.add(u"Shape"_s);
    e.add(u"Clock"_s);
    // The empty canvas and two snapshots for each of the two adds. Two undos then take the whole
    // clock away, which leaves index 2 with two snapshots ahead.
    QCOMPARE(e.dialog.historySize(), 5);
    e.undo();
    e.undo();
    QCOMPARE(e.objects().size(), 1);
    QCOMPARE(e.dialog.historyIndex(), 2);
    // The inspector's fields and its delete button appear once an object is selected.
    e.select(0);
    QCOMPARE(e.canvas()->selection(), 0);

    // Copied, because the list behind objects() changes with the edit.
    const QRectF before = e.objects()[0].rect;
    if (commit == "edit"_L1) {
        QDoubleSpinBox* x = e.field<QDoubleSpinBox>(u"X"_s);
        x->setFocus();
        QTest::keyClick(x, Qt::Key_Up);
        QTest::keyClick(x, Qt::Key_Return);
        // Key Up is one step of the field, 0.01 of the canvas width; Return is what finishes the
        // edit and takes the snapshot.
        QCOMPARE(e.objects()[0].rect.left(), before.left() + 0.01);
    } else if (commit == "drag"_L1) {
        e.drag(0, QPoint(30, 20));
        // The drag is given in pixels and the rectangle in fractions, so just the direction is
        // checked.
        QVERIFY(e.objects()[0].rect.left() > before.left());
    } else if (commit == "add"_L1) {
        e.add(u"Next Cue"_s);
    } else {
        e.click(u"delete"_s);
        QVERIFY(e.objects().isEmpty());
    }
    const QList<CanvasObject> now = e.objects();
    const int index = e.dialog.historyIndex();
    // The new snapshot is the last one, so nothing is left to redo.
    QCOMPARE(index, int(e.dialog.historySize()) - 1);
    // From index 2 an add reaches 4 and the other edits 3. A higher index would mean that the
    // dropped snapshots were still being counted.
    QVERIFY(index <= 4);
    e.redo();
    QCOMPARE(e.dialog.historyIndex(), index);
    QCOMPARE(texts(e.objects()), texts(now));
    QVERIFY(!texts(e.objects()).contains(u"{{clock}}"_s));
    // The snapshots hold what was there: undoing the commit brings back the one shape.
    e.undo();
    // An add took two snapshots and needs a second undo to get back to the lone shape.
    if (commit == "add"_L1)
        e.undo();
    QCOMPARE(e.objects().size(), 1);
    QCOMPARE(e.objects()[0].rect, before);
}

void StageEditorTest::undoWithAFocusedFieldKeepsRedo()
{
    Editor e;
    e.add(u"Text"_s);
    QLineEdit* text = e.field<QLineEdit>(u"text"_s);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_End);
    QTest::keyClicks(text, u" here"_s);
    // Return is what turns the typed letters into one snapshot; together with the empty canvas and
    // the two from the add that makes 4.
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(e.objects()[0].text, u"Text here"_s);
    // Enter ends the edit and presses no button.
    QVERIFY(e.dialog.isVisible());
    // Had Enter pressed Make Live, the setting would exist by now.
    QVERIFY(!QSettings().contains(kKey));
    QCOMPARE(e.dialog.historySize(), 4);

    QSpinBox* size = e.field<QSpinBox>(u"size"_s);
    // Undo changes the rows while one of them has the focus. The field that loses it mustn't
    // commit its value, because a new snapshot would drop "Text here" and leave the redo below
    // with nothing to bring back.
    size->setFocus();
    QVERIFY(size->hasFocus());
    e.undo();
    QCOMPARE(e.objects()[0].text, u"Text"_s);
    QCOMPARE(e.dialog.historySize(), 4);
    e.redo();
    QCOMPARE(e.objects()[0].text, u"Text here"_s);
}

void StageEditorTest::historyKeepsTheNewestHundred()
{
    Editor e;
    // The empty canvas, then two snapshots per added shape: 101 in all.
    for (int i = 0; i < 50; ++i)
        e.add(u"Shape"_s);
    // One snapshot over the limit, so the oldest one, the empty canvas, has been dropped and the
    // index is that of the newest kept.
    QCOMPARE(e.objects().size(), 50);
    QCOMPARE(e.dialog.historySize(), StageEditorDialog::kHistoryLimit);
    QCOMPARE(e.dialog.historyIndex(), StageEditorDialog::kHistoryLimit - 1);
    // More undos than the 99 steps there are; the surplus does nothing.
    for (int i = 0; i < 120; ++i)
        e.undo();
    QCOMPARE(e.dialog.historyIndex(), 0);
    // The oldest snapshot left is the first of the first add, so one shape remains and the empty
    // canvas can't be reached any more.
    QCOMPARE(e.objects().size(), 1);
}

void StageEditorTest::clockAddedAndUndoneTwice()
{
    Editor e;
    e.add(u"Clock"_s);
    QCOMPARE(e.objects().size(), 1);
    // A clock is a text object whose text is a token, not a kind of its own.
    QCOMPARE(e.objects()[0].kind, 0);
    QCOMPARE(e.objects()[0].text, u"{{clock}}"_s);
    // The field is there without a click on the canvas: adding an object selects it too.
    QCOMPARE(e.field<QLineEdit>(u"text"_s)->text(), u"{{clock}}"_s);
    e.undo();
    QCOMPARE(texts(e.objects()), QStringList{u"{{lyrics}}"_s});
    e.undo();
    QVERIFY(e.objects().isEmpty());
    QVERIFY(e.showsHint());
}

void StageEditorTest::makeLiveAndReopen()
{
    // Declared outside the block so that it outlives the first dialog, which must be gone before
    // the second one opens.
    QList<CanvasObject> written;
    {
        Editor e;
        e.add(u"Cue Title"_s);
        e.add(u"Shape"_s);
        e.drag(1, QPoint(-40, 25));
        QList<CanvasObject> objects = e.objects();
        // The alpha, bold, label and zIndex are set because the setting doesn't hold them; the
        // checks after reopening expect them back at their defaults. The size 61.25 has an exact
        // binary form and survives the trip unrounded.
        objects[0].color = QColor(0x12, 0x34, 0x56, 90);
        objects[0].fontSize = 61.25;
        objects[0].bold = true;
        objects[0].label = u"Title"_s;
        objects[1].zIndex = 7;
        e.canvas()->setObjects(objects);
        // Copied from the canvas after setObjects(), so the comparison is with what the dialog
        // really held.
        written = e.objects();

        // Found once by its text and then kept, because the text changes to the live mark after
        // the click.
        QPushButton* live = nullptr;
        for (auto* button : e.dialog.findChildren<QPushButton*>())
            if (button->text() == u"Make Live"_s)
                live = button;
        QVERIFY(live);
        QTest::mouseClick(live, Qt::LeftButton);
        QCOMPARE(live->text(), u"Live ✓"_s);
        // Later edits neither reset the mark nor reach the setting: two objects are stored,
        // although the undo leaves a third on the canvas.
        e.add(u"Text"_s);
        e.undo();
        QCOMPARE(live->text(), u"Live ✓"_s);
    }
    const QByteArray bytes = QSettings().value(kKey).toByteArray();
    // QJsonObject writes its keys in sorted order, so color, fontSize and h come first, and the
    // colour is written without its alpha of 90.
    QVERIFY(bytes.startsWith(R"([{"color":"#123456","fontSize":61.25,"h":)"));
    QVERIFY(!bytes.contains('\n'));
    QCOMPARE(stored().size(), 2);

    Editor e;
    QCOMPARE(e.objects().size(), 2);
    QCOMPARE(e.dialog.historySize(), 1);
    for (int i = 0; i < 2; ++i) {
        const CanvasObject& back = e.objects()[i];
        QCOMPARE(back.kind, written[i].kind);
        QCOMPARE(back.text, written[i].text);
        QCOMPARE(back.rect, written[i].rect);
        // rgb() drops the alpha on the way through QColor, so the expected colour is the opaque
        // one.
        QCOMPARE(back.color, QColor(written[i].color.rgb()));
        QCOMPARE(back.fontSize, written[i].fontSize);
        // The id comes back too: windows open at once tell objects apart by it.
        QVERIFY(!back.id.isEmpty());
        QCOMPARE(back.id, written[i].id);
        QVERIFY(!back.bold);
        QVERIFY(back.label.isEmpty());
        QCOMPARE(back.zIndex, 0);
    }
    QCOMPARE(e.objects()[0].text, u"{{cue.title}}"_s);
    QCOMPARE(e.objects()[1].kind, 1);
}

void StageEditorTest::damagedSettingOpensEmpty_data()
{
    // No value, text that breaks off, an object where an array is needed, and an array with
    // nothing in it. They should open alike, as an empty canvas with one snapshot.
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("[{\"kind\":");
    QTest::newRow("object") << QByteArray(R"({"kind":1,"text":"x"})");
    QTest::newRow("empty array") << QByteArray("[]");
}

void StageEditorTest::damagedSettingOpensEmpty()
{
    QFETCH(QByteArray, bytes);
    store(bytes);
    Editor e;
    QVERIFY(e.objects().isEmpty());
    QCOMPARE(e.dialog.historySize(), 1);
    // The dialog also has to work after such a start, not just open.
    e.add(u"Next Cue"_s);
    QCOMPARE(texts(e.objects()), QStringList{u"{{next}}"_s});
}

void StageEditorTest::loneShapeTakesDefaults()
{
    store(R"([{"kind":1}])");
    Editor e;
    QCOMPARE(e.objects().size(), 1);
    const CanvasObject& shape = e.objects()[0];
    QCOMPARE(shape.kind, 1);
    // A missing position counts as 0, a missing size as 0.4 by 0.15 of the canvas.
    QCOMPARE(shape.rect, QRectF(0, 0, 0.4, 0.15));
    QCOMPARE(shape.text, QString());
    QCOMPARE(shape.color, QColor(Qt::white));
    QCOMPARE(shape.fontSize, 48.0);

    // An empty colour counts as missing; one that is no colour is written back black.
    store(R"([{"color":""},{"color":"not a colour","text":"T"}])");
    Editor again;
    QCOMPARE(again.objects()[0].color, QColor(Qt::white));
    // The unreadable colour stays invalid in memory and becomes black when it is written, whereas
    // the empty one was white from the start.
    QVERIFY(!again.objects()[1].color.isValid());
    again.dialog.makeLive();
    QCOMPARE(stored()[0].toObject().value("color"_L1).toString(), u"#ffffff"_s);
    QCOMPARE(stored()[1].toObject().value("color"_L1).toString(), u"#000000"_s);
    // Objects stored without an id are named by their place.
    QCOMPARE(stored()[1].toObject().keys(),
             (QStringList{u"color"_s, u"fontSize"_s, u"h"_s, u"id"_s, u"kind"_s, u"text"_s, u"w"_s, u"x"_s, u"y"_s}));
    // The place is counted from one, so index 1 becomes object-2.
    QCOMPARE(stored()[1].toObject().value("id"_L1).toString(), u"object-2"_s);
}

void StageEditorTest::inspectorRowsByKind_data()
{
    QTest::addColumn<int>("kind");
    // Whether the rows for text and size show; colour and the four frame fields are there for each
    // of the three kinds.
    QTest::addColumn<bool>("textRows");
    QTest::newRow("text") << 0 << true;
    QTest::newRow("shape") << 1 << false;
    QTest::newRow("image") << 2 << false;
}

void StageEditorTest::inspectorRowsByKind()
{
    QFETCH(int, kind);
    QFETCH(bool, textRows);
    store(u"[{\"kind\":%1,\"x\":0.2,\"y\":0.3,\"w\":0.5,\"h\":0.25,\"text\":\"Hi\"}]"_s.arg(kind).toUtf8());
    Editor e;
    // Opening selects nothing, so there is a hint where the fields would be, and no delete button.
    QVERIFY(e.showsHint());
    QVERIFY(!e.field<QPushButton>(u"delete"_s));
    e.select(0);
    QVERIFY(!e.showsHint());
    QCOMPARE(e.field<QLineEdit>(u"text"_s) != nullptr, textRows);
    QCOMPARE(e.field<QSpinBox>(u"size"_s) != nullptr, textRows);
    QVERIFY(e.field<QPushButton>(u"color"_s));
    QCOMPARE(e.field<QDoubleSpinBox>(u"X"_s)->value(), 0.2);
    QCOMPARE(e.field<QDoubleSpinBox>(u"Y"_s)->value(), 0.3);
    QCOMPARE(e.field<QDoubleSpinBox>(u"W"_s)->value(), 0.5);
    QCOMPARE(e.field<QDoubleSpinBox>(u"H"_s)->value(), 0.25);

    // X moves the left edge keeping the width; W keeps the left edge.
    QDoubleSpinBox* x = e.field<QDoubleSpinBox>(u"X"_s);
    // Selecting first makes the typed digits replace the old value. X gets no Return of its own,
    // yet the rectangle below has its 0.1: a value is applied as it is typed.
    x->selectAll();
    QTest::keyClicks(x, u"0.1"_s);
    QDoubleSpinBox* w = e.field<QDoubleSpinBox>(u"W"_s);
    w->selectAll();
    QTest::keyClicks(w, u"0.6"_s);
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(e.objects()[0].rect, QRectF(0.1, 0.3, 0.6, 0.25));

    e.click(u"delete"_s);
    QVERIFY(e.objects().isEmpty());
    QVERIFY(!e.field<QPushButton>(u"delete"_s));
    // The deletion is one step back, and what returns is the edited rectangle, so the typed values
    // had been committed before it.
    e.undo();
    QCOMPARE(e.objects()[0].rect, QRectF(0.1, 0.3, 0.6, 0.25));
}

void StageEditorTest::storedNumbersShownInRange_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("w");
    // The size field shows whole numbers and drops the fraction: 48.7 is shown as 48.
    QTest::newRow("48.7") << QByteArray(R"({"fontSize":48.7,"x":0.25,"w":0.5})") << 48 << 0.25 << 0.5;
    // The fields hold what they show within limits, 8 to 200 for the size and 0 to 1 for X and W.
    QTest::newRow("huge") << QByteArray(R"({"fontSize":1e300,"x":1e300,"w":1e300})") << 200 << 1.0 << 1.0;
    QTest::newRow("negative") << QByteArray(R"({"fontSize":-5,"x":-3,"w":-100})") << 8 << 0.0 << 0.0;
}

void StageEditorTest::storedNumbersShownInRange()
{
    QFETCH(QByteArray, object);
    QFETCH(int, size);
    QFETCH(double, x);
    QFETCH(double, w);
    store("[" + object + "]");
    Editor e;
    // A copy, to compare with once the fields have been filled.
    const CanvasObject stored = e.objects()[0];
    // Selected directly, since the middle of a rectangle 1e300 wide is nowhere a mouse could
    // click.
    e.canvas()->setSelection(0);
    QCOMPARE(e.field<QSpinBox>(u"size"_s)->value(), size);
    QCOMPARE(e.field<QDoubleSpinBox>(u"X"_s)->value(), x);
    QCOMPARE(e.field<QDoubleSpinBox>(u"W"_s)->value(), w);
    // Showing a value writes nothing back.
    QCOMPARE(e.objects()[0].fontSize, stored.fontSize);
    QCOMPARE(e.objects()[0].rect, stored.rect);
    QVERIFY(QTest::qWaitFor([&] { return e.canvas()->grab().size() == e.canvas()->size(); }));

    QSpinBox* spin = e.field<QSpinBox>(u"size"_s);
    spin->setFocus();
    // At the top limit a step up would change nothing, so that row steps down.
    QTest::keyClick(spin, size == 200 ? Qt::Key_Down : Qt::Key_Up);
    // The step starts from the shown value, not the stored one: 48.7 gives 49, and 1e300 gives
    // 199.
    QCOMPARE(e.objects()[0].fontSize, double(size == 200 ? 199 : size + 1));
    // Editing the size writes the size alone; the rectangle keeps its stored numbers, even those
    // outside the range of the fields.
    QCOMPARE(e.objects()[0].rect, stored.rect);
}

void StageEditorTest::colourPickedOrCancelled()
{
    Editor e;
    e.add(u"Shape"_s);
    const qsizetype before = e.dialog.historySize();
    ryx::test::DialogDriver driver;
    // The answers are lined up before the clicks, because a click doesn't return while the modal
    // colour dialog is open. They are used in this order: the first click is cancelled, the second
    // picks.
    driver.cancelColor();
    driver.pickColor(QColor(0x33, 0x66, 0x99));
    e.click(u"color"_s);
    QCOMPARE(e.objects()[0].color, QColor(Qt::white));
    // Cancelling takes no snapshot, while a picked colour takes exactly one.
    QCOMPARE(e.dialog.historySize(), before);
    e.click(u"color"_s);
    QVERIFY(driver.waitAnswered());
    // The offscreen platform hands activation back to no one after a modal window.
    e.dialog.activateWindow();
    // The undo key below needs the window active again.
    QVERIFY(QTest::qWaitForWindowActive(&e.dialog));
    QCOMPARE(e.objects()[0].color, QColor(0x33, 0x66, 0x99));
    QVERIFY(e.field<QPushButton>(u"color"_s)->styleSheet().contains(u"#336699"_s));
    QCOMPARE(e.dialog.historySize(), before + 1);
    e.undo();
    QCOMPARE(e.objects()[0].color, QColor(Qt::white));
}

QTEST_MAIN(StageEditorTest)
#include "tst_stageeditor.moc"
