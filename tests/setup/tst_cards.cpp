// The output cards of the screen setup over a real engine: adding, the card states,
// selection by colour, inline rename, and removal whose undo restores the stores exactly.
#include "../common/DialogDriver.h"
#include "../engine/EngineTestSupport.h"

#include "engine/screens/ScreenModelEdits.h"
#include "output/OutputSettings.h"
#include "setup/ScreenSetupDialog.h"
#include "setup/ScreenSetupModelEdits.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using ryx::ScreenSetupDialog;
using R = ryx::ScreenRole;

namespace {

// Builds a screen whose name equals its id, with one default-mode assignment per output id. The
// ids aren't checked against any output list, which lets cardStatus() assign a "ghost" that has no
// record.
ryx::Screen screen(const QString& id, R role, const QStringList& outputs)
{
    ryx::Screen s;
    s.id = s.name = id;
    s.role = role;
    for (const QString& output : outputs)
        s.outputAssignments << ryx::OutputAssignment{output, {}};
    return s;
}

// An empty name falls back to the id, so output("c") is named "c". The default kind is
// Placeholder, whose card reads unassigned; tests that need a live or display output pass the
// kind.
ryx::Output output(const QString& id, const QString& name = {}, ryx::OutputKind kind = ryx::OutputKind::Placeholder)
{
    ryx::Output o;
    o.id = id;
    o.name = name.isEmpty() ? id : name;
    o.kind = kind;
    return o;
}

// An engine on a fresh library holding exactly this model, saved, with a shown dialog on it.
struct Fixture {
    // The engine is declared before the dialog because the dialog is built with a pointer to it.
    // Members are destroyed in reverse order, so the dialog goes first and doesn't outlive the
    // engine it points to.
    ryx::KelvaneEngine engine;
    ScreenSetupDialog dialog{nullptr, &engine};

    // The order matters: the model is replaced directly in memory, persistScreens() then brings
    // the stores in line with it, and rebuildList() makes the already constructed dialog show it.
    // Without the save, the first stores() snapshot would not match the model under test.
    Fixture(const QList<ryx::Screen>& screens, const QList<ryx::Output>& outputs)
    {
        engine.screenModel.screens = screens;
        engine.screenModel.outputs = outputs;
        engine.persistScreens();
        dialog.rebuildList();
        dialog.show();
        QCoreApplication::processEvents();
    }

    // The cards now on show, in the order findChildren() returns them. Pending events are handled
    // first so that the last action has taken effect, and cards hidden within the dialog are left
    // out even while they are still children of the list pane.
    QList<QToolButton*> cards()
    {
        QCoreApplication::processEvents();
        QList<QToolButton*> shown;
        for (auto* card : dialog.m_listPane->findChildren<QToolButton*>(u"OutputCard"_s))
            if (card->isVisibleTo(&dialog))
                shown << card;
        return shown;
    }
    // Finds a card by the output id it carries as a property, not by its label, so a rename
    // doesn't matter. It gives nullptr when no shown card has the id, which the removal tests use
    // as proof that the card is gone. Callers look a card up again after a change instead of
    // keeping the pointer.
    QToolButton* card(const QString& id)
    {
        for (QToolButton* c : cards())
            if (c->property("ryxOutputId").toString() == id)
                return c;
        return nullptr;
    }
    // Both arguments are positions, not enum values: role counts the visible add buttons (0 is
    // audience and 1 is stage in these tests), and entry counts the actions of that button's menu
    // (0 adds a screen, 1 adds an output to an existing one where there is one). QList::value()
    // turns a position out of range into nullptr.
    QAction* addEntry(int role, int entry)
    {
        QCoreApplication::processEvents();
        QList<QToolButton*> buttons;
        for (auto* b : dialog.m_listPane->findChildren<QToolButton*>(u"RoleAddButton"_s))
            if (b->isVisibleTo(&dialog))
                buttons << b;
        return buttons.value(role) ? buttons.value(role)->menu()->actions().value(entry) : nullptr;
    }
    // Finds the button by its text whether or not the toast is showing, so a result that isn't
    // null doesn't mean there is something to undo. Callers that depend on that test isVisibleTo()
    // as well.
    QPushButton* undoButton()
    {
        for (auto* b : dialog.m_undoToast->findChildren<QPushButton*>())
            if (b->text() == u"Undo"_s)
                return b;
        return nullptr;
    }
    // What the stores hold: the saved model and every setting, as text.
    QString stores()
    {
        QSettings settings;
        QString text = engine.store.loadValue(u"screens"_s) + u"\n"_s + engine.store.loadValue(u"outputs"_s);
        QStringList keys = settings.allKeys();
        // Sorted so that two snapshots of the same settings give the same text, whatever order the
        // keys come in. The undo tests compare these texts whole, so one key left over or missing
        // after an undo fails them.
        keys.sort();
        for (const QString& key : keys)
            text += u"\n%1=%2"_s.arg(key, settings.value(key).toString());
        return text;
    }
};

// A card without a status label gives a null string. QString treats null and empty as equal, so
// the "spout" row, which expects QString(), passes with an empty label as well as with none.
QString statusOf(QToolButton* card)
{
    auto* status = card->findChild<QLabel*>(u"CardStatus"_s);
    return status ? status->text() : QString();
}

// Ids in model order, so comparing two of these lists also checks that a restored screen came back
// at its old position.
QStringList screenIds(const ryx::ScreenModel& model)
{
    QStringList ids;
    for (const ryx::Screen& s : model.screens)
        ids << s.id;
    return ids;
}

// A pixel's colour well inside a widget's left margin, as grab() paints the dialog.
QColor pixelAt(QWidget* root, QWidget* widget, int x)
{
    // The grabbed image is in device pixels while mapTo() answers in logical ones, hence the
    // multiplication by the image's ratio below. At a ratio of 2, logical (3, 40) is read at (6,
    // 80). The root must be an ancestor of the widget for mapTo() to work.
    const QImage image = root->grab().toImage();
    const QPoint p = widget->mapTo(root, QPoint(x, widget->height() / 2));
    return image.pixelColor(p * image.devicePixelRatio());
}

// Three steps per channel absorb the rounding of the blend. The colours to be told apart lie much
// further from each other: a selected audience card has a red of about 53, an unselected one has
// 8.
bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
}

} // namespace

class SetupCardsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { enginetest::useApplicationNames(); }
    // QTest calls this before each test function and again before each data row, so resetLibrary()
    // runs between the rows of one table too.
    void init() { enginetest::resetLibrary(); }

    void addEntries_data();
    void addEntries();
    void cardStatus_data();
    void cardStatus();
    void selectedCardShowsTheRoleColour();
    void doubleClickRenamesInPlace();
    void contextMenuStartsRename();
    void longNameStoredWholeColumnStays();
    void removalUndoIsExact_data();
    void removalUndoIsExact();
    void removalTouchesOnlyWhatItMust();
    void unknownIdChangesNothing();
    void reusedIdStartsClean();
    void randomEditsKeepIdsUniqueAndUndoExact();
};

// The first four columns are the input: the model, then the two positions for addEntry(). The last
// four are expectations: all screen ids in order, the screen that owns the new output, and the new
// output's id and name.
void SetupCardsTest::addEntries_data()
{
    QTest::addColumn<QList<ryx::Screen>>("screens");
    QTest::addColumn<QList<ryx::Output>>("outputs");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("screenIds");
    QTest::addColumn<QString>("newScreen");
    QTest::addColumn<QString>("newId");
    QTest::addColumn<QString>("newName");

    const QList<ryx::Output> one{output(u"audience"_s, u"Audience Output"_s)};
    // Entry 0 makes a new screen. "audience-main" is taken, so the screen becomes
    // "audience-main-2". The output id gets a number of its own, "audience-1", and the name
    // "Audience Output" is already in use, so the new one ends in 2.
    QTest::newRow("new screen beside audience-main")
        << QList<ryx::Screen>{screen(u"audience-main"_s, R::Audience, {u"audience"_s})} << one << 0 << 0
        << QStringList{u"audience-main"_s, u"audience-main-2"_s} << u"audience-main-2"_s << u"audience-1"_s
        << u"Audience Output 2"_s;
    // Entry 1 normally extends an existing screen, but the stage role has none here, so
    // "stage-main" is created to hold the output. No output is called "Stage Output" yet, so the
    // name carries no number.
    QTest::newRow("another output, role without a screen")
        << QList<ryx::Screen>{screen(u"audience-main"_s, R::Audience, {u"audience"_s})} << one << 1 << 1
        << QStringList{u"audience-main"_s, u"stage-main"_s} << u"stage-main"_s << u"stage-1"_s
        << u"Stage Output"_s;
    // Both screens have the audience role. The expected owner is "a1", the earlier one in the
    // list, and the list of screens stays as it was.
    QTest::newRow("another output goes to the first of two screens")
        << QList<ryx::Screen>{screen(u"a1"_s, R::Audience, {u"audience"_s}), screen(u"a2"_s, R::Audience, {u"x"_s})}
        << QList<ryx::Output>{output(u"audience"_s, u"Audience Output"_s), output(u"x"_s)} << 0 << 1
        << QStringList{u"a1"_s, u"a2"_s} << u"a1"_s << u"audience-1"_s << u"Audience Output 2"_s;
}

void SetupCardsTest::addEntries()
{
    QFETCH(QList<ryx::Screen>, screens);
    QFETCH(QList<ryx::Output>, outputs);
    QFETCH(int, role);
    QFETCH(int, entry);
    Fixture f(screens, outputs);
    QSignalSpy changed(&f.engine, &ryx::KelvaneEngine::screensChanged);
    // Set by hand so that the last check can tell whether adding moves the selection. With nothing
    // selected beforehand, a selection that stayed put would prove little.
    f.dialog.m_selectedOutputId = u"audience"_s;

    QAction* action = f.addEntry(role, entry);
    QVERIFY(action);
    action->trigger();

    QCOMPARE(changed.count(), 1);
    QTEST(screenIds(f.engine.screenModel), "screenIds");
    QFETCH(QString, newId);
    QTEST(ryx::screenIdOfOutput(f.engine.screenModel, newId), "newScreen");
    const auto index = ryx::findOutputIndex(f.engine.screenModel, newId);
    // The index is an optional and is dereferenced on the next line, so the test has to stop here
    // if the output isn't in the model.
    QVERIFY(index);
    QTEST(f.engine.screenModel.outputs.at(*index).name, "newName");
    // Reads the store rather than the model: the addition has to be saved at once, not just held
    // in memory.
    QVERIFY(f.engine.store.loadValue(u"outputs"_s).contains(newId));
    // The new card reads unassigned; the selection stays where it was.
    QToolButton* card = f.card(newId);
    QVERIFY(card);
    QCOMPARE(statusOf(card), u"UNASSIGNED  —"_s);
    QVERIFY(!card->isChecked());
    QCOMPARE(f.dialog.m_selectedOutputId, u"audience"_s);
}

// The kind travels as an int and is cast back in cardStatus(). NDI and SDI count as live without a
// display. A placeholder stays unassigned even with a display name. An HDMI output needs a chosen
// display, and one that is chosen but not connected still reads live, with a dash where the detail
// would be.
void SetupCardsTest::cardStatus_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("status");
    QTest::newRow("ndi") << int(ryx::OutputKind::Ndi) << QString() << u"LIVE  NDI"_s;
    QTest::newRow("sdi") << int(ryx::OutputKind::Sdi) << QString() << u"LIVE  SDI"_s;
    QTest::newRow("placeholder with a display name") << int(ryx::OutputKind::Placeholder) << u"X"_s
                                                     << u"UNASSIGNED  —"_s;
    QTest::newRow("display, none chosen") << int(ryx::OutputKind::Hdmi) << QString() << u"UNASSIGNED  —"_s;
    QTest::newRow("display not connected") << int(ryx::OutputKind::Hdmi) << u"Nowhere"_s << u"LIVE  —"_s;
    QTest::newRow("spout") << int(ryx::OutputKind::Spout) << QString() << QString();
}

void SetupCardsTest::cardStatus()
{
    QFETCH(int, kind);
    QFETCH(QString, display);
    ryx::Output o = output(u"o"_s, u"Name"_s, ryx::OutputKind(kind));
    o.displayUUID = display;
    Fixture f({screen(u"s"_s, R::Audience, {u"o"_s, u"ghost"_s})}, {o});
    QCOMPARE(f.cards().size(), 1); // an assignment naming no output has no card
    QToolButton* card = f.card(u"o"_s);
    QTEST(statusOf(card), "status");
    QCOMPARE(card->findChild<QLabel*>(u"CardName"_s)->text(), u"Name"_s);
}

void SetupCardsTest::selectedCardShowsTheRoleColour()
{
    // Two outputs on one audience screen show that the highlight belongs to a card and not to its
    // screen or role. The stage output gives a second role colour to check.
    Fixture f({screen(u"a"_s, R::Audience, {u"a1"_s, u"a2"_s}), screen(u"s"_s, R::Stage, {u"s1"_s})},
              {output(u"a1"_s), output(u"a2"_s), output(u"s1"_s)});
    // The role colour at 60 of 255 over the column's near-black.
    const auto over = [](QColor c) {
        // The blend, channel by channel, is 8 + (c - 8) * 60 / 255. Audience red (200, 16, 46)
        // comes to about (53, 10, 17), and stage green (34, 197, 94) to about (14, 52, 28).
        const double a = 60 / 255.0;
        return QColor::fromRgbF(float((8 + (c.red() - 8) * a) / 255), float((8 + (c.green() - 8) * a) / 255),
                                float((8 + (c.blue() - 8) * a) / 255));
    };
    QTest::mouseClick(f.card(u"a2"_s), Qt::LeftButton);
    QCOMPARE(f.dialog.m_selectedOutputId, u"a2"_s);
    QCOMPARE(f.dialog.m_selectedRole, u"audience"_s);
    QVERIFY(f.card(u"a2"_s)->isChecked());
    QColor seen = pixelAt(&f.dialog, f.card(u"a2"_s), 3);
    QVERIFY2(near(seen, over(QColor(200, 16, 46))), qPrintable(seen.name()));
    // "a1" shares the screen and the role of the selected card, yet its margin must still show the
    // bare column colour.
    seen = pixelAt(&f.dialog, f.card(u"a1"_s), 3);
    QVERIFY2(near(seen, QColor(8, 8, 8)), qPrintable(seen.name()));

    QTest::mouseClick(f.card(u"s1"_s), Qt::LeftButton);
    QCOMPARE(f.dialog.m_selectedRole, u"stage"_s);
    seen = pixelAt(&f.dialog, f.card(u"s1"_s), 3);
    QVERIFY2(near(seen, over(QColor(34, 197, 94))), qPrintable(seen.name()));
    QVERIFY(!f.card(u"a2"_s)->isChecked());
}

void SetupCardsTest::doubleClickRenamesInPlace()
{
    // "solo" has a single output and "pair" has two, because a rename treats them differently: the
    // screen takes the new name only when the output is its only one.
    Fixture f({screen(u"solo"_s, R::Audience, {u"a"_s}), screen(u"pair"_s, R::Audience, {u"b"_s, u"c"_s})},
              {output(u"a"_s, u"Left"_s), output(u"b"_s), output(u"c"_s)});
    QSignalSpy changed(&f.engine, &ryx::KelvaneEngine::screensChanged);

    QTest::mouseDClick(f.card(u"a"_s), Qt::LeftButton);
    QCoreApplication::processEvents();
    auto* editor = f.dialog.m_listPane->findChild<QLineEdit*>(u"RenameEditor"_s);
    QVERIFY(editor);
    // Focus can arrive some turns of the event loop after the editor is created, so this polls
    // instead of checking once. Key clicks sent to an editor that isn't ready could be lost.
    QTRY_VERIFY(editor->hasFocus());
    // The old name must be fully selected, since the typing below relies on replacing it. Without
    // the selection the result would contain "Left" as well.
    QCOMPARE(editor->selectedText(), u"Left"_s);
    // The blanks at both ends are there to be trimmed: the stored name is expected to be "Main
    // Wall".
    QTest::keyClicks(editor, u"  Main Wall  "_s);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1); // the editing-finished after Return commits nothing more
    QCOMPARE(f.engine.screenModel.outputs.at(0).name, u"Main Wall"_s);
    QCOMPARE(f.engine.screenModel.screens.at(0).name, u"Main Wall"_s); // its only output
    QVERIFY(f.dialog.m_renamingOutputId.isEmpty());
    QVERIFY(f.card(u"a"_s));

    // One of two outputs: the screen keeps its name; a blank name only ends the rename.
    f.dialog.commitRename(u"b"_s, u"Side"_s);
    QCOMPARE(f.engine.screenModel.screens.at(1).name, u"pair"_s);
    QCOMPARE(f.engine.screenModel.outputs.at(1).name, u"Side"_s);
    // Puts the dialog in the state of an open rename on "c" without building an editor, so that
    // commitRename() runs as it would for a field left blank.
    f.dialog.m_renamingOutputId = u"c"_s;
    f.dialog.commitRename(u"c"_s, u"   "_s);
    QCOMPARE(f.engine.screenModel.outputs.at(2).name, u"c"_s);
    // One change for "Main Wall" and one for "Side". The blank name adds none.
    QCOMPARE(changed.count(), 2);
}

void SetupCardsTest::contextMenuStartsRename()
{
    Fixture f({screen(u"s"_s, R::Audience, {u"a"_s})}, {output(u"a"_s)});
    QToolButton* card = f.card(u"a"_s);
    ryx::test::DialogDriver driver;
    // The choice is set up before the signal is emitted, because the line after the emit already
    // expects the rename to have begun.
    driver.chooseMenu({u"Rename…"_s});
    emit card->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(f.dialog.m_renamingOutputId, u"a"_s);
    QCoreApplication::processEvents();
    QVERIFY(f.dialog.m_listPane->findChild<QLineEdit*>(u"RenameEditor"_s));
}

void SetupCardsTest::longNameStoredWholeColumnStays()
{
    Fixture f({screen(u"s"_s, R::Audience, {u"a"_s})}, {output(u"a"_s)});
    const QString name = QString(10000, u'W');
    // The name is long enough to burst the column if it were laid out whole, and it ends in
    // markup, so the same string tests both eliding and escaping.
    f.dialog.commitRename(u"a"_s, name + u"<b>"_s);
    QVERIFY(f.engine.store.loadValue(u"outputs"_s).contains(name + u"<b>"_s));
    QCoreApplication::processEvents();
    QCOMPARE(f.dialog.m_listPane->width(), 240);
    QToolButton* card = f.card(u"a"_s);
    QVERIFY(card->width() <= 240);
    auto* label = card->findChild<QLabel*>(u"CardName"_s);
    // Plain text makes the label show "<b>" as typed. A tooltip has no such setting and treats
    // text that looks like HTML as rich text, which is why the last check expects the escaped form
    // there.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->text().endsWith(u"…"_s));
    QVERIFY(label->toolTip().contains(name + u"&lt;b&gt;"_s));
}

void SetupCardsTest::removalUndoIsExact_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("screensAfter");
    QTest::addColumn<QString>("selectedAfter");
    // "a2" remains on the screen, so the screen stays and the selection passes to that neighbour.
    QTest::newRow("first of two on the first screen") << u"a1"_s << QStringList{u"one"_s, u"two"_s, u"st"_s}
                                                      << u"a2"_s;
    // Screen "two" is emptied while "one" still serves the audience role, so the screen goes with
    // its output and the selection falls to "a1".
    QTest::newRow("only output of the second screen") << u"b"_s << QStringList{u"one"_s, u"st"_s} << u"a1"_s;
    // "st" is the only stage screen, so it stays in the model although it has no outputs left.
    QTest::newRow("only output of a role's first screen") << u"s1"_s << QStringList{u"one"_s, u"two"_s, u"st"_s}
                                                          << u"a1"_s;
}

void SetupCardsTest::removalUndoIsExact()
{
    QFETCH(QString, id);
    // Pin, colours, display, grouped mode with its offset and multiview sources are all set away
    // from their defaults. An undo that rebuilt the output or the screen from id and name alone
    // would lose them, and the snapshot would differ.
    ryx::Output pinned = output(u"a1"_s, u"Front"_s, ryx::OutputKind::Hdmi);
    pinned.displayUUID = u"Nowhere"_s;
    pinned.cornerPin = ryx::CornerPin{QPointF(0.1, 0), QPointF(0.9, 0.05), QPointF(1, 1), QPointF(0, 0.95)};
    pinned.colorAdjustments = ryx::ColorAdjustments{0.2, 1.1, 0.9};
    ryx::Screen second = screen(u"two"_s, R::Audience, {u"b"_s});
    second.outputAssignments[0].mode = {ryx::OutputAssignmentKind::Grouped, u"g"_s, 12.5};
    second.multiviewSourceScreenIDs = QStringList{u"one"_s};
    Fixture f({screen(u"one"_s, R::Audience, {u"a1"_s, u"a2"_s}), second, screen(u"st"_s, R::Stage, {u"s1"_s})},
              {pinned, output(u"a2"_s), output(u"b"_s), output(u"s1"_s)});
    // Gives one output on each screen, which are the three ids the rows remove, its own display
    // key, colour key and settings record. These live outside the saved model, so undo has to
    // bring them back separately.
    for (const QString& o : {u"a1"_s, u"b"_s, u"s1"_s}) {
        QSettings().setValue(u"screen/%1Display"_s.arg(o), u"OFF-%1"_s.arg(o));
        QSettings().setValue(u"screen/%1Color"_s.arg(o), u"#102030"_s);
        // Read, change, write: the whole record is written back, so starting from the stored one
        // keeps its other members.
        ryx::Output record = ryx::readOutputSettings(o);
        record.cornerPin = pinned.cornerPin;
        ryx::writeOutputSettings(o, record);
    }
    const QString before = f.stores();
    // A copy, not a reference. The removal below edits the engine's model, and a reference would
    // end up comparing that model with itself.
    const ryx::ScreenModel model = f.engine.screenModel;

    // "Front" is passed for every row, including those whose output has another name. The toast is
    // expected to show this argument rather than look the name up.
    f.dialog.removeOutputWithUndo(id, u"Front"_s);
    QTEST(screenIds(f.engine.screenModel), "screensAfter");
    QTEST(f.dialog.m_selectedOutputId, "selectedAfter");
    QVERIFY(!f.card(id));
    QVERIFY(f.dialog.m_undoToast->isVisibleTo(&f.dialog));
    QCOMPARE(f.dialog.m_undoToast->findChild<QLabel*>(u"UndoMessage"_s)->text(), u"Removed “Front”"_s);

    QTest::mouseClick(f.undoButton(), Qt::LeftButton);
    QCOMPARE(f.stores(), before);
    QCOMPARE(screenIds(f.engine.screenModel), screenIds(model));
    QCOMPARE(f.dialog.m_selectedOutputId, id);
    QVERIFY(f.card(id)->isChecked());
    QVERIFY(!f.dialog.m_undoToast->isVisibleTo(&f.dialog));
}

// Calls removeOutput() on a bare model, with no dialog or engine. "x" is assigned twice to "a-x",
// and both assignments must go. That empties "a-x", and other audience screens exist, so it is
// removed. "a" and "a-empty" had no outputs to begin with and stay.
void SetupCardsTest::removalTouchesOnlyWhatItMust()
{
    ryx::ScreenModel model;
    model.screens = {screen(u"a"_s, R::Audience, {}), screen(u"mv"_s, R::Multiview, {}),
                     screen(u"a-empty"_s, R::Audience, {}), screen(u"a-x"_s, R::Audience, {u"x"_s, u"x"_s}),
                     screen(u"cf"_s, R::Confidence, {u"y"_s})};
    model.outputs = {output(u"x"_s), output(u"y"_s)};
    const QList<ryx::RemovedScreen> removed = ryx::removeOutput(model, u"x"_s);
    QCOMPARE(screenIds(model), (QStringList{u"a"_s, u"mv"_s, u"a-empty"_s, u"cf"_s}));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().screen.id, u"a-x"_s);
    // The index is the screen's place in the list before the removal, which is what an undo needs
    // to insert it again between "a-empty" and "cf".
    QCOMPARE(removed.first().index, 3);
    // The only screen of its role stays even when emptied.
    QVERIFY(ryx::removeOutput(model, u"y"_s).isEmpty());
    QCOMPARE(screenIds(model), (QStringList{u"a"_s, u"mv"_s, u"a-empty"_s, u"cf"_s}));
    QVERIFY(model.outputs.isEmpty());
}

void SetupCardsTest::unknownIdChangesNothing()
{
    Fixture f({screen(u"s"_s, R::Audience, {u"a"_s})}, {output(u"a"_s)});
    // An id that isn't in the model must end the removal early: no signal, no undo entry, no toast
    // and not a byte changed in the stores.
    QSignalSpy changed(&f.engine, &ryx::KelvaneEngine::screensChanged);
    const QString before = f.stores();
    f.dialog.removeOutputWithUndo(u"nope"_s, u"nope"_s);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.dialog.m_undo.kind, int(ScreenSetupDialog::UndoEntry::None));
    QVERIFY(!f.dialog.m_undoToast->isVisibleTo(&f.dialog));
    QCOMPARE(f.stores(), before);
}

void SetupCardsTest::reusedIdStartsClean()
{
    // "audience-1" is the id the add menu gives first when it is free, so removing this output and
    // adding another one makes the same id come up again.
    Fixture f({screen(u"audience-main"_s, R::Audience, {u"audience-1"_s})}, {output(u"audience-1"_s, u"Old"_s)});
    QSettings().setValue(u"screen/audience-1Display"_s, u"OFF-A"_s);
    QSettings().setValue(u"screen/audience-1Color"_s, u"#ff0000"_s);
    ryx::Output record = ryx::readOutputSettings(u"audience-1"_s);
    // Values that differ from a fresh record. If the settings of the removed output survived, the
    // new one would start disabled and with its "props" layer hidden.
    record.enabled = false;
    record.hiddenLayers = QStringList{u"props"_s};
    ryx::writeOutputSettings(u"audience-1"_s, record);

    f.dialog.removeOutputWithUndo(u"audience-1"_s, u"Old"_s);
    QCOMPARE(f.dialog.m_undo.kind, int(ScreenSetupDialog::UndoEntry::RemovedOutput));
    f.addEntry(0, 1)->trigger();

    // Confirms that the id really was reused. Had the new output got another id, the checks that
    // follow would say nothing about leftovers.
    QVERIFY(ryx::findOutputIndex(f.engine.screenModel, u"audience-1"_s));
    const ryx::Output fresh = ryx::readOutputSettings(u"audience-1"_s);
    QVERIFY(fresh.enabled);
    QVERIFY(!fresh.hiddenLayers);
    QVERIFY(!ryx::storedHiddenLayers(u"audience-1"_s));
    QVERIFY(!QSettings().contains(u"screen/audience-1Display"_s));
    QVERIFY(!QSettings().contains(u"screen/audience-1Color"_s));
    // The removal's undo is gone with its id.
    QCOMPARE(f.dialog.m_undo.kind, int(ScreenSetupDialog::UndoEntry::None));
    QVERIFY(!f.dialog.m_undoToast->isVisibleTo(&f.dialog));
}

void SetupCardsTest::randomEditsKeepIdsUniqueAndUndoExact()
{
    Fixture f({screen(u"audience-main"_s, R::Audience, {u"audience"_s}), screen(u"stage-main"_s, R::Stage, {})},
              {output(u"audience"_s, u"Audience Output"_s)});
    // The fixed seed repeats the same run of edits, so a step number in a failure message can be
    // reached again.
    QRandomGenerator random(86);
    QString beforeRemoval; // the stores just before the pending removal, while nothing else changed
    for (int step = 0; step < 300; ++step) {
        const ryx::ScreenModel& model = f.engine.screenModel;
        // 0 adds, 1 removes, 2 renames, 3 and 4 undo. When there are no outputs left, 3 adds
        // instead, while 1 and 2 fall through to the undo branch, which does nothing unless the
        // toast is showing.
        const int op = random.bounded(5);
        if (op == 0 || (op == 3 && model.outputs.isEmpty())) {
            f.addEntry(random.bounded(2), random.bounded(2))->trigger();
            beforeRemoval.clear();
        } else if (op == 1 && !model.outputs.isEmpty()) {
            // Copied, because the removal takes the element out of the very list a reference would
            // point into.
            const ryx::Output victim = model.outputs.at(random.bounded(int(model.outputs.size())));
            // The value carries the step number and is written just before the snapshot, so undo
            // has to restore the setting as it was at the removal and not an earlier one.
            QSettings().setValue(u"screen/%1Display"_s.arg(victim.id), u"D%1"_s.arg(step));
            beforeRemoval = f.stores();
            f.dialog.removeOutputWithUndo(victim.id, victim.name);
        } else if (op == 2 && !model.outputs.isEmpty()) {
            const ryx::Output target = model.outputs.at(random.bounded(int(model.outputs.size())));
            f.dialog.commitRename(target.id, u"Name %1"_s.arg(step));
            beforeRemoval.clear();
        } else if (f.undoButton()->isVisibleTo(&f.dialog)) {
            // Read before the click, since the undo uses up the entry. An undo of another kind is
            // still clicked, but it has no snapshot to be compared with.
            const bool removal = f.dialog.m_undo.kind == ScreenSetupDialog::UndoEntry::RemovedOutput;
            QTest::mouseClick(f.undoButton(), Qt::LeftButton);
            if (removal && !beforeRemoval.isEmpty())
                QCOMPARE(f.stores(), beforeRemoval);
            beforeRemoval.clear();
        }
        // Checked after each step, whichever branch ran: no id occurs twice, and each assignment
        // names an output that exists. The ids are gathered first because the second loop looks
        // them up.
        QSet<QString> ids;
        for (const ryx::Output& o : f.engine.screenModel.outputs) {
            QVERIFY2(!ids.contains(o.id), qPrintable(u"step %1: %2 twice"_s.arg(step).arg(o.id)));
            ids.insert(o.id);
        }
        for (const ryx::Screen& s : f.engine.screenModel.screens)
            for (const ryx::OutputAssignment& a : s.outputAssignments)
                QVERIFY2(ids.contains(a.outputID), qPrintable(u"step %1: %2 dangling"_s.arg(step).arg(a.outputID)));
    }
}

QTEST_MAIN(SetupCardsTest)
#include "tst_cards.moc"
