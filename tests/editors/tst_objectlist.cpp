// The theme editor's OBJECTS list on a real engine: rows topmost first with their names,
// picking rows with plain, Ctrl and Shift clicks, renaming by double-click, the raise, lower
// and hide buttons with their undo steps, and a canvas drag that leaves the rows alone.
#include "editors/theme/ThemeEditorDialog.h"
#include "engine/KelvaneEngine.h"
#include "render/canvas/ObjectCanvasWidget.h"

#include "common/DialogDriver.h"
#include "engine/EngineTestSupport.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The rows' style sheets are compared with these strings character by character, so a change in
// the dialog's wording has to be repeated here. Colours are written alpha first: a picked row has
// the same red as the current one, but with alpha 5a instead of 3c, and a border.
const QString kAccentSelected = u"background:#5ac8102e;border-radius:4px;border:1px solid #c8102e;"_s;
const QString kAccentCurrent = u"background:#3cc8102e;border-radius:4px;"_s;
const QString kPlain = u"background:transparent;"_s;

// The members are filled by position in the test data, so their order matters. An empty label
// makes the row fall back to the text or the kind. Kinds 0, 1 and 2 are listed as Text, Shape and
// Image.
struct ObjectDesc {
    QString label;
    int zIndex = 0;
    int kind = 0;
    QString text = u"{{lyrics}}"_s;
};

QList<CanvasObject> makeObjects(const QList<ObjectDesc>& descs)
{
    QList<CanvasObject> objects;
    for (int i = 0; i < descs.size(); ++i) {
        CanvasObject object;
        // The id follows the position in the list, so it stays unique even when labels are empty
        // or equal.
        object.id = u"object-%1"_s.arg(i);
        object.kind = descs[i].kind;
        object.label = descs[i].label;
        object.text = descs[i].text;
        object.zIndex = descs[i].zIndex;
        // Each object starts 0.15 further right and is 0.12 wide, which leaves a gap of 0.03. As
        // they never overlap, a press at one object's centre cannot hit another.
        object.rect = QRectF(0.05 + 0.15 * i, 0.1, 0.12, 0.2);
        objects.append(object);
    }
    return objects;
}

// Objects A, B, C ... with the given zIndex values, labelled so rows are found by name.
QList<CanvasObject> lettered(const QList<int>& zIndices)
{
    QList<ObjectDesc> descs;
    // The values {0, 2, 0} give A at 0, B at 2 and C at 0. Labels are single letters, which
    // clicksPickRows relies on when it takes the last character of a step as the row name.
    for (int i = 0; i < zIndices.size(); ++i)
        descs.append({QString(QChar(u'A' + i)), zIndices[i]});
    return makeObjects(descs);
}

// Runs the dialog on a real engine and reaches into its members for state that has no control of
// its own. Widget pointers from rows(), row() and button() can go stale when the list is rebuilt,
// so tests fetch them again after a change.
struct Editor {
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<ThemeEditorDialog> dialog;

    Editor()
    {
        // The order matters: the library is reset before the engine is built, and the engine
        // exists before the dialog that receives its pointer.
        enginetest::resetLibrary();
        engine = std::make_unique<KelvaneEngine>();
        dialog = std::make_unique<ThemeEditorDialog>(engine.get());
        dialog->show();
        dialog->activateWindow();
        // Key presses, shortcuts and focus need an active window, so the tests wait for it here.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }
    // The dialog was built on the engine's pointer, so it has to go first.
    ~Editor() { dialog.reset(); }

    ObjectCanvasWidget* canvas() const { return dialog->canvas; }

    // The objects as a freshly shown template holds them: one undo step, nothing picked.
    void load(const QList<CanvasObject>& objects)
    {
        canvas()->setObjects(objects);
        // Picks, anchor and history are emptied so that nothing from an earlier load counts. The
        // position goes back to -1, before any step, and the snapshot then becomes the only one.
        // After load() a history size of 2 therefore means exactly one edit.
        dialog->selectedObjectIds.clear();
        dialog->selectionAnchorId.clear();
        dialog->undoHistory.clear();
        dialog->undoPosition = -1;
        dialog->pushUndoSnapshot();
        dialog->rebuildObjectList();
        settle();
    }
    static void settle()
    {
        // Widgets handed to deleteLater are destroyed by this call. processEvents alone does not
        // do that when no event loop is running, and replaced rows would stay alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Goes through the layout and not the child widgets, because the layout gives the order from
    // top to bottom. Spacers and widgets without a name label, such as the caption of an empty
    // list, are left out.
    QList<QWidget*> rows() const
    {
        QList<QWidget*> result;
        QVBoxLayout* layout = dialog->objectListLayout;
        for (int i = 0; i < layout->count(); ++i) {
            QWidget* widget = layout->itemAt(i)->widget();
            if (widget && nameOf(widget))
                result.append(widget);
        }
        return result;
    }
    // The tooltip tells the name from the row's other labels. A null result means that the widget
    // is not an object row, and rows() filters by that.
    static QLabel* nameOf(QWidget* row)
    {
        for (QLabel* label : row->findChildren<QLabel*>()) {
            if (label->toolTip() == u"Double-click to rename"_s)
                return label;
        }
        return nullptr;
    }
    QStringList names() const
    {
        QStringList result;
        for (QWidget* row : rows())
            result.append(nameOf(row)->text());
        return result;
    }
    // Returns the first row with this name, or null. Names need not be unique, so tests that look
    // up rows this way use distinct labels.
    QWidget* row(const QString& name) const
    {
        for (QWidget* candidate : rows()) {
            if (nameOf(candidate)->text() == name)
                return candidate;
        }
        return nullptr;
    }
    // Looks for the tooltip, which changes between "Hide" and "Show" with the object's visibility.
    // A null result is thus also used to check that a button is not offered.
    static QToolButton* button(QWidget* row, const QString& tooltip)
    {
        for (QToolButton* candidate : row->findChildren<QToolButton*>()) {
            if (candidate->toolTip() == tooltip)
                return candidate;
        }
        return nullptr;
    }
    // A press on the row's left margin, outside its glyph and name.
    void click(const QString& name, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* target = row(name);
        QVERIFY2(target, qPrintable(name));
        QTest::mouseClick(target, Qt::LeftButton, modifiers, QPoint(3, target->height() / 2));
        settle();
    }
    // The index in the canvas's own list, which is not the row number: rows are sorted by zIndex.
    // It is -1 if no object has the label.
    int objectIndex(const QString& label) const
    {
        const QList<CanvasObject>& objects = canvas()->objects();
        for (int i = 0; i < objects.size(); ++i) {
            if (objects[i].label == label)
                return i;
        }
        return -1;
    }
    // Turns the picked ids into labels for readable comparisons. An id without an object is
    // dropped here, so a check for leftover ids has to read selectedObjectIds itself.
    QSet<QString> picked() const
    {
        QSet<QString> labels;
        for (const CanvasObject& object : canvas()->objects()) {
            if (dialog->selectedObjectIds.contains(object.id))
                labels.insert(object.label);
        }
        return labels;
    }
};

} // namespace

// Each test makes its own Editor and loads its own objects, so the undo counts start from the
// single snapshot that load() leaves.
class TestObjectList : public QObject {
    Q_OBJECT

private slots:
    void rowsAreOrderedAndNamed_data();
    void rowsAreOrderedAndNamed();
    void emptyTemplateSaysSo();
    void clicksPickRows_data();
    void clicksPickRows();
    void ctrlPickedRowsGoTogetherOnDelete();
    void doubleClickRenames();
    void zOrderButtonsMoveToTheEnds_data();
    void zOrderButtonsMoveToTheEnds();
    void hidingDimsTheRow();
    void canvasDragRebuildsNoRow();
};

void TestObjectList::rowsAreOrderedAndNamed_data()
{
    QTest::addColumn<QList<ObjectDesc>>("descs");
    QTest::addColumn<QStringList>("expected");

    // B has the highest zIndex and comes first. A and C tie at 0 and follow in the order of the
    // canvas list.
    QTest::newRow("equal zIndex keeps canvas order") << QList<ObjectDesc>{{u"A"_s, 0}, {u"B"_s, 2}, {u"C"_s, 0}}
                                                     << QStringList{u"B"_s, u"A"_s, u"C"_s};
    // The extremes are here because comparing by subtraction would overflow: INT_MAX minus INT_MIN
    // does not fit an int. The expected order is INT_MAX, 0, -5, INT_MIN.
    QTest::newRow("negative and large zIndex")
        << QList<ObjectDesc>{{u"A"_s, -5}, {u"B"_s, INT_MAX}, {u"C"_s, INT_MIN}, {u"D"_s, 0}}
        << QStringList{u"B"_s, u"D"_s, u"A"_s, u"C"_s};
    QTest::newRow("text cut at 20 characters")
        << QList<ObjectDesc>{{{}, 0, 0, u"Amazing grace how sweet the sound"_s}} << QStringList{u"Amazing grace how sw"_s};
    // Without a label or text the kind supplies the name. The shape does have a text, but it is
    // not used, as only text objects are named by theirs.
    QTest::newRow("kind defaults") << QList<ObjectDesc>{{{}, 3, 0, {}}, {{}, 2, 1, u"ignored"_s}, {{}, 1, 2, {}}}
                                   << QStringList{u"Text"_s, u"Shape"_s, u"Image"_s};
    QTest::newRow("label wins over text") << QList<ObjectDesc>{{u"Verse"_s, 0, 0, u"{{lyrics}}"_s}}
                                          << QStringList{u"Verse"_s};
    QTest::newRow("markup shows as typed") << QList<ObjectDesc>{{u"<img src=x.png><b>bold</b>"_s}}
                                           << QStringList{u"<img src=x.png><b>bold</b>"_s};
}

void TestObjectList::rowsAreOrderedAndNamed()
{
    QFETCH(QList<ObjectDesc>, descs);
    QFETCH(QStringList, expected);
    Editor editor;
    editor.load(makeObjects(descs));
    QCOMPARE(editor.names(), expected);
    for (QWidget* row : editor.rows()) {
        // With automatic detection a QLabel would take a name such as "<b>bold</b>" for rich text
        // and draw it that way.
        QCOMPARE(Editor::nameOf(row)->textFormat(), Qt::PlainText);
        QVERIFY(Editor::button(row, u"Bring forward"_s));
        QVERIFY(Editor::button(row, u"Send backward"_s));
        QVERIFY(Editor::button(row, u"Hide"_s));
        QCOMPARE(row->cursor().shape(), Qt::PointingHandCursor);
    }
    // What a person sees: markup as its characters, not a picture or bold type.
    for (QWidget* row : editor.rows()) {
        QLabel* name = Editor::nameOf(row);
        QLabel typed(name->text());
        typed.setTextFormat(Qt::PlainText);
        typed.setFont(name->font());
        // The reference label has the same text and font and is forced to plain text. If the row's
        // label interpreted the tags, they would take up no room as characters and the widths
        // would differ.
        QCOMPARE(name->sizeHint().width(), typed.sizeHint().width());
    }
}

void TestObjectList::emptyTemplateSaysSo()
{
    Editor editor;
    // Two rows are loaded first, so that the caption has to replace existing rows and not just
    // appear in a list that was empty from the start.
    editor.load(lettered({0, 1}));
    QCOMPARE(editor.rows().size(), 2);
    editor.load({});
    QVERIFY(editor.rows().isEmpty());
    QVBoxLayout* layout = editor.dialog->objectListLayout;
    // The caption is the only item left, so neither old rows nor spacers remain in the layout.
    QCOMPARE(layout->count(), 1);
    auto* caption = qobject_cast<QLabel*>(layout->itemAt(0)->widget());
    QVERIFY(caption);
    QCOMPARE(caption->text(), u"No objects yet"_s);
}

// Rows listed A..E (zIndex descending); each step clicks a row with modifiers.
void TestObjectList::clicksPickRows_data()
{
    QTest::addColumn<QStringList>("clicks");   // row name, prefixed "^" for Ctrl, "+" for Shift
    QTest::addColumn<QSet<QString>>("picked"); // the multi-selection afterwards
    QTest::addColumn<QString>("current");      // the canvas's selected object afterwards

    QTest::newRow("plain click selects on the canvas") << QStringList{u"C"_s} << QSet<QString>{} << u"C"_s;
    // Ctrl clicks change only the picks. The canvas keeps A, which the plain click selected.
    QTest::newRow("ctrl toggles, canvas stays") << QStringList{u"A"_s, u"^B"_s, u"^D"_s} << QSet<QString>{u"B"_s, u"D"_s}
                                                << u"A"_s;
    QTest::newRow("ctrl twice takes it out") << QStringList{u"A"_s, u"^B"_s, u"^D"_s, u"^B"_s}
                                             << QSet<QString>{u"D"_s} << u"A"_s;
    // A plain click leaves no anchor behind, so Shift has nothing to extend from. D simply becomes
    // the current object.
    QTest::newRow("shift without anchor is a plain click") << QStringList{u"A"_s, u"+D"_s} << QSet<QString>{} << u"D"_s;
    // The Ctrl click on B sets the anchor. Shift on D then picks everything from B to D, while A
    // stays current on the canvas.
    QTest::newRow("shift after ctrl adds the range") << QStringList{u"A"_s, u"^B"_s, u"+D"_s}
                                                     << QSet<QString>{u"B"_s, u"C"_s, u"D"_s} << u"A"_s;
    // The anchor E lies below the clicked row C, so the range has to work in both directions. A is
    // current only because the test selects it before the first click.
    QTest::newRow("shift upwards") << QStringList{u"^E"_s, u"+C"_s} << QSet<QString>{u"C"_s, u"D"_s, u"E"_s}
                                   << u"A"_s;
    QTest::newRow("plain click empties the picks") << QStringList{u"^B"_s, u"^C"_s, u"E"_s} << QSet<QString>{} << u"E"_s;
}

void TestObjectList::clicksPickRows()
{
    QFETCH(QStringList, clicks);
    QFETCH(QSet<QString>, picked);
    QFETCH(QString, current);
    Editor editor;
    editor.load(lettered({9, 7, 5, 3, 1}));
    // A is the starting selection. The steps that begin with a Ctrl click never change it and
    // expect it at the end.
    editor.canvas()->setSelection(0);
    editor.settle();
    for (const QString& step : clicks) {
        Qt::KeyboardModifiers modifiers;
        if (step.startsWith(u'^'))
            modifiers = Qt::ControlModifier;
        else if (step.startsWith(u'+'))
            modifiers = Qt::ShiftModifier;
        // Only the last character is the row name, so a "^" or "+" in front is dropped.
        editor.click(step.right(1), modifiers);
    }
    QCOMPARE(editor.picked(), picked);
    QCOMPARE(editor.canvas()->selection(), editor.objectIndex(current));
    QCOMPARE(editor.names(), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}));
    for (QWidget* row : editor.rows()) {
        const QString name = Editor::nameOf(row)->text();
        // Picked is tested before current. In the data the current object is never among the
        // picks, so each row has exactly one of the three looks.
        const QString sheet = picked.contains(name) ? kAccentSelected : name == current ? kAccentCurrent : kPlain;
        QCOMPARE(row->styleSheet(), sheet);
    }
}

void TestObjectList::ctrlPickedRowsGoTogetherOnDelete()
{
    Editor editor;
    editor.load(lettered({0, 1, 2}));
    const qsizetype steps = editor.dialog->undoHistory.size();
    editor.click(u"A"_s, Qt::ControlModifier);
    editor.click(u"C"_s, Qt::ControlModifier);
    QCOMPARE(editor.picked(), (QSet<QString>{u"A"_s, u"C"_s}));
    QCOMPARE(editor.dialog->undoHistory.size(), steps); // picking is no edit

    // The key goes to the canvas, while the picks live in the dialog's list. Delete must still
    // remove the picked rows and not only the canvas's own selection.
    editor.canvas()->setFocus();
    QTest::keyClick(editor.canvas(), Qt::Key_Delete);
    editor.settle();
    QCOMPARE(editor.names(), QStringList{u"B"_s});
    QVERIFY(editor.dialog->selectedObjectIds.isEmpty());
    // Two objects went, but as one step, so the single undo below brings both back at their old
    // depth.
    QCOMPARE(editor.dialog->undoHistory.size(), steps + 1);

    QTest::keyClick(editor.dialog.get(), Qt::Key_Z, Qt::ControlModifier);
    editor.settle();
    QCOMPARE(editor.names(), (QStringList{u"C"_s, u"B"_s, u"A"_s}));

    // Picks of objects that are gone are forgotten with the rows.
    editor.click(u"A"_s, Qt::ControlModifier);
    // A made-up id stands in for an object that has been removed. The rebuild must drop it and
    // keep the pick of A, which is object 0 again after the undo.
    editor.dialog->selectedObjectIds.insert(u"no-such-object"_s);
    editor.dialog->rebuildObjectList();
    QCOMPARE(editor.dialog->selectedObjectIds, QSet<QString>{editor.canvas()->objects().at(0).id});

    // A plain click ends the multi-selection: it clears the anchor along with the picks, so a
    // following Shift click would start afresh.
    editor.click(u"B"_s);
    QVERIFY(editor.dialog->selectedObjectIds.isEmpty());
    QVERIFY(editor.dialog->selectionAnchorId.isEmpty());
    QCOMPARE(editor.canvas()->selection(), editor.objectIndex(u"B"_s));
}

void TestObjectList::doubleClickRenames()
{
    Editor editor;
    const QString verse = u"Amazing grace how sweet the sound"_s;
    // The unlabelled text has zIndex 0 and the shape 1, so the text is object 0 on the canvas but
    // the last row in the list. That is why the loop uses rows().last().
    editor.load(makeObjects({{{}, 0, 0, verse}, {{}, 1, 1}}));
    const QString shown = verse.left(20);

    // One round of the dialog: what is typed, what the dialog should offer at first, and the
    // stored label and row name afterwards.
    struct Answer {
        QString typed; // empty: cancel
        QString offered;
        QString label;
        QString name;
    };
    // The rounds build on each other. The first is trimmed to "Verse one", which the second is
    // offered and cancels. The third enters only spaces, which clears the label, so the row shows
    // the first 20 characters of the text again.
    const QList<Answer> answers{
        {u"  Verse one  "_s, u"Text"_s, u"Verse one"_s, u"Verse one"_s},
        {{}, u"Verse one"_s, u"Verse one"_s, u"Verse one"_s},
        {u"   "_s, u"Verse one"_s, {}, shown},
    };
    const qsizetype steps = editor.dialog->undoHistory.size();
    qsizetype expectedSteps = steps;
    for (const Answer& answer : answers) {
        QWidget* target = editor.rows().last();
        // While there is no label, the dialog offers "Text" but the row shows the beginning of the
        // text. Every other round has the same name in both places.
        QCOMPARE(Editor::nameOf(target)->text(), answer.offered == u"Text"_s ? shown : answer.offered);
        // The press of a double-click selects first, as a click does.
        editor.click(Editor::nameOf(target)->text());
        // Fetched again because selecting may have rebuilt the list and destroyed the row found
        // above.
        target = editor.rows().last();
        QString offered;
        QString title;
        QString caption;
        test::DialogDriver driver;
        // The handler is set up before the double-click, since a modal dialog keeps the test
        // inside that call until it is closed. What it sees is stored in variables and compared
        // afterwards.
        driver.drive<QInputDialog>([&](QInputDialog* dialog) {
            offered = dialog->textValue();
            title = dialog->windowTitle();
            caption = dialog->labelText();
            // Only a truly empty string cancels. The answer of three spaces is typed and confirmed
            // like any other.
            if (answer.typed.isEmpty()) {
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            auto* edit = dialog->findChild<QLineEdit*>();
            QVERIFY(edit);
            // The offered name has to be selected first, otherwise the typed text would be added
            // to it.
            edit->selectAll();
            QTest::keyClicks(edit, answer.typed);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QLabel* name = Editor::nameOf(target);
        QTest::mouseDClick(name, Qt::LeftButton, {}, name->rect().center());
        editor.settle();
        QCOMPARE(title, u"Rename object"_s);
        QCOMPARE(caption, u"Name"_s);
        QCOMPARE(offered, answer.offered);
        QCOMPARE(editor.canvas()->objects().at(0).label, answer.label);
        QCOMPARE(Editor::nameOf(editor.rows().last())->text(), answer.name);
        // A cancelled dialog records nothing, so the count rises by one, stays, and rises by one
        // again over the three rounds.
        if (!answer.typed.isEmpty())
            ++expectedSteps;
        QCOMPARE(editor.dialog->undoHistory.size(), expectedSteps);
        // The input dialog took the activation, so the editor has to get it back before the next
        // round.
        editor.dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor.dialog.get()));
    }

    // A shape is offered its kind.
    QString offered;
    {
        test::DialogDriver driver;
        driver.drive<QInputDialog>([&](QInputDialog* dialog) {
            offered = dialog->textValue();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        editor.click(u"Shape"_s);
        // The name label is looked up after the click and not before it, for the same reason as in
        // the loop.
        QLabel* name = Editor::nameOf(editor.row(u"Shape"_s));
        QTest::mouseDClick(name, Qt::LeftButton, {}, name->rect().center());
    }
    QCOMPARE(offered, u"Shape"_s);
}

void TestObjectList::zOrderButtonsMoveToTheEnds_data()
{
    QTest::addColumn<QList<int>>("zIndices"); // of A, B, C ...
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<int>("zIndex");
    QTest::addColumn<QStringList>("order");

    // The object goes past all others in one click: the highest zIndex is 2, so C gets 3.
    QTest::newRow("forward from the bottom") << QList<int>{0, 2, 0} << u"C"_s << u"Bring forward"_s << 3
                                             << QStringList{u"C"_s, u"B"_s, u"A"_s};
    // The object's own zIndex counts towards the highest, so B goes from 2 to 3 although it is
    // already on top.
    QTest::newRow("forward on top still climbs") << QList<int>{0, 2, 0} << u"B"_s << u"Bring forward"_s << 3
                                                 << QStringList{u"B"_s, u"A"_s, u"C"_s};
    QTest::newRow("backward from the top") << QList<int>{0, 2, 0} << u"B"_s << u"Send backward"_s << -1
                                           << QStringList{u"A"_s, u"C"_s, u"B"_s};
    // The lowest value is -4, so B gets -5. The result follows the existing minimum and is not
    // held at 0.
    QTest::newRow("backward below a negative") << QList<int>{-4, 1} << u"B"_s << u"Send backward"_s << -5
                                               << QStringList{u"A"_s, u"B"_s};
    // One above INT_MAX would overflow, so the value stays there. B then ties with A and is listed
    // after it, because ties keep the canvas order.
    QTest::newRow("forward stops at the int range") << QList<int>{INT_MAX, 0} << u"B"_s << u"Bring forward"_s
                                                    << INT_MAX << QStringList{u"A"_s, u"B"_s};
    QTest::newRow("backward stops at the int range") << QList<int>{0, INT_MIN} << u"A"_s << u"Send backward"_s
                                                     << INT_MIN << QStringList{u"A"_s, u"B"_s};
}

void TestObjectList::zOrderButtonsMoveToTheEnds()
{
    QFETCH(QList<int>, zIndices);
    QFETCH(QString, object);
    QFETCH(QString, tooltip);
    QFETCH(int, zIndex);
    QFETCH(QStringList, order);
    Editor editor;
    editor.load(lettered(zIndices));
    // A copy taken before the click, which gives the undo check at the end its old zIndex.
    const QList<CanvasObject> before = editor.canvas()->objects();
    const int index = editor.objectIndex(object);
    // A different object from the one being moved is selected, so a button press that also
    // selected its own row would be noticed.
    editor.canvas()->setSelection(index == 0 ? 1 : 0);
    editor.settle();
    const int selected = editor.canvas()->selection();

    QTest::mouseClick(Editor::button(editor.row(object), tooltip), Qt::LeftButton);
    editor.settle();
    QCOMPARE(editor.canvas()->objects().at(index).zIndex, zIndex);
    QCOMPARE(editor.names(), order);
    QCOMPARE(editor.canvas()->selection(), selected);
    // One snapshot from load() and one from the button.
    QCOMPARE(editor.dialog->undoHistory.size(), 2);

    QTest::keyClick(editor.dialog.get(), Qt::Key_Z, Qt::ControlModifier);
    editor.settle();
    QCOMPARE(editor.canvas()->objects().at(index).zIndex, before.at(index).zIndex);
}

void TestObjectList::hidingDimsTheRow()
{
    Editor editor;
    editor.load(lettered({1, 0}));
    // The visible and the hidden name differ only in the alpha of their white: dc against 5a.
    QCOMPARE(Editor::nameOf(editor.row(u"B"_s))->styleSheet(), u"color:#dcffffff;background:transparent;border:none;"_s);
    QTest::mouseClick(Editor::button(editor.row(u"B"_s), u"Hide"_s), Qt::LeftButton);
    editor.settle();
    QVERIFY(!editor.canvas()->objects().at(1).visible);
    QVERIFY(editor.canvas()->objects().at(0).visible);
    // Fetched again, since hiding changes what the row shows and the old widget may have been
    // replaced.
    QWidget* hidden = editor.row(u"B"_s);
    QCOMPARE(Editor::nameOf(hidden)->styleSheet(), u"color:#5affffff;background:transparent;border:none;"_s);
    // The same place now offers only the opposite action, so the old tooltip must be gone.
    QVERIFY(!Editor::button(hidden, u"Hide"_s));
    QToolButton* show = Editor::button(hidden, u"Show"_s);
    QVERIFY(show);
    // The slashed eye, not the open one that the visible row shows.
    const QImage openEye = Editor::button(editor.row(u"A"_s), u"Hide"_s)->icon().pixmap(14, 14).toImage();
    QVERIFY(show->icon().pixmap(14, 14).toImage() != openEye);
    QCOMPARE(editor.dialog->undoHistory.size(), 2);

    QTest::mouseClick(show, Qt::LeftButton);
    editor.settle();
    QVERIFY(editor.canvas()->objects().at(1).visible);
    QVERIFY(Editor::button(editor.row(u"B"_s), u"Hide"_s));
    // Showing the object again is an edit of its own and not an undo: the history holds the loaded
    // state, the hiding and the showing.
    QCOMPARE(editor.dialog->undoHistory.size(), 3);
}

void TestObjectList::canvasDragRebuildsNoRow()
{
    Editor editor;
    editor.load(lettered({2, 1, 0}));
    editor.canvas()->setSelection(1);
    editor.settle();
    // A QPointer turns null when its widget is destroyed. Plain pointers could not tell a kept row
    // from a new one created at the same address.
    QList<QPointer<QWidget>> before;
    for (QWidget* row : editor.rows())
        before.append(row);
    ObjectCanvasWidget* canvas = editor.canvas();
    const QRectF start = canvas->objects().at(1).rect;
    // The object's rect is in the canvas's own units and has to be mapped to widget pixels before
    // the mouse can aim at it.
    const QPoint from = canvas->toWidget(start).center().toPoint();
    const QPoint by(40, 25);
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    // Four moves, the last one at the full (40, 25). Each of them may report a change, and none
    // may rebuild the list.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(canvas, from + by * step / 4);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, from + by);
    editor.settle();
    QVERIFY(canvas->objects().at(1).rect.left() > start.left());
    QCOMPARE(editor.rows().size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        // First that the old row still exists, then that the list still holds that very widget at
        // the same place.
        QVERIFY(before[i]);
        QCOMPARE(editor.rows().at(i), before[i].data());
        QVERIFY(before[i]->isVisible());
    }
    // The whole drag adds one step to the snapshot from load(), however many moves it had.
    QCOMPARE(editor.dialog->undoHistory.size(), 2);
    // A change the list does show still rebuilds it.
    canvas->objectAt(1)->label = u"Moved"_s;
    // The label was written straight into the object, so the change is announced by hand.
    emit canvas->objectsChanged();
    editor.settle();
    QCOMPARE(editor.names(), (QStringList{u"A"_s, u"Moved"_s, u"C"_s}));
    // The old row is gone, which shows that the pointers above do notice a rebuild and that the
    // earlier checks could have failed.
    QVERIFY(!before[1]);
}

QTEST_MAIN(TestObjectList)
#include "tst_objectlist.moc"
