// The application-wide transport keys, pressed as a person would (through the window the
// key is typed into) on the main window over a filled running order: which keys step the
// presentation, which stay with the widget that has the focus, and the outside click that
// gives the keys back after a search field.
#include "ShellTestSupport.h"

#include "appcommon/DeleteRouter.h"
#include "engine/KelvaneEngine.h"
#include "panels/output/OutputPanel.h"

#include "../common/PulseSinks.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using ryx::KelvaneEngine;
using ryx::ShellWindow;
using shelltest::KeyRecorder;

namespace {

// An aggregate, so {Qt::Key_Space} in a test is a press without modifiers, and the key lists can
// put Qt::AltModifier second where they need it.
struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Types the key into the window, the way the platform hands it over.
void press(QWidget* window, Press key)
{
    // A bare B goes in as a character. Ctrl+B has to take the other branch, or its modifier would
    // be lost and the row would test plain B.
    if (key.key == Qt::Key_B && key.modifiers == Qt::NoModifier)
        QTest::keyClick(window->windowHandle(), 'B'); // a capital B, with its text
    else
        QTest::keyClick(window->windowHandle(), key.key, key.modifiers);
}

// A dialog of an active window counts as active before it is: wait for the application.
bool activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    // Gives false when the window has not become the active one before the wait runs out. The
    // tests wrap the call in QVERIFY, because keys typed into an inactive window would prove
    // nothing about focus.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Cue 0 of eight slides, cue 1 of three; cue 0 live at `slide`.
void fillRunningOrder(KelvaneEngine& engine, int slide = 0)
{
    // The cues go in first because goLiveAt names a cue by its index. Eight slides make c0s7 the
    // last one of cue 0, and from slide 4 a step of three either way stays inside the cue: c0s1 or
    // c0s7.
    engine.appendCue(enginetest::namedCue(0, 8));
    engine.appendCue(enginetest::namedCue(1, 3));
    engine.goLiveAt(0, slide);
}

QLineEdit* librarySearch(ShellWindow& window)
{
    // The field is found by its placeholder text, so changing that text in the window, or running
    // in another language, ends in nullptr here.
    const QList<QLineEdit*> edits = window.findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
        if (edit->placeholderText() == u"Search title or lyrics..."_s)
            return edit;
    }
    return nullptr;
}

// A widget of the window that takes no text: the focus for the keys that act.
QWidget* focusOutsideInputs(ShellWindow& window)
{
    // Returning the panel lets a caller set the focus and attach a KeyRecorder in one expression.
    // Calling it again later also takes the focus back out of a search field.
    QWidget* panel = window.outputPanel();
    panel->setFocus(Qt::OtherFocusReason);
    return panel;
}

Press pressFromRow(int key, int modifiers)
{
    // The data tables store key and modifiers as int columns, so both are cast back here.
    return Press{Qt::Key(key), Qt::KeyboardModifiers(modifiers)};
}

} // namespace

// A function ending in _data fills the table for the test of the same name, which then runs once
// per row. The tests open a window of their own, so engine state does not carry over from row to
// row; the DeleteRouter singleton does, and cleanup() resets it.
class TransportKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shelltest::prepareApplication(); }
    void cleanup();

    void keysWithoutAnInput_data();
    void keysWithoutAnInput();
    void keysInASearchField_data();
    void keysInASearchField();
    void spinAndComboBoxesKeepEveryKey();
    void dialogsKeepEveryKey_data();
    void dialogsKeepEveryKey();
    void rowStepHook_data();
    void rowStepHook();
    void spaceTogglesALiveVideoOnly_data();
    void spaceTogglesALiveVideoOnly();
    void deleteReachesTheCurrentContextWhileItsOwnerLives();
    void clickOutsideASearchFieldGivesTheKeysBack_data();
    void clickOutsideASearchFieldGivesTheKeysBack();
    void clickInADialogLeavesItsFieldAlone();
};

void TransportKeysTest::cleanup()
{
    // The router outlives every window: leave it as the next test expects it.
    ryx::DeleteRouter& router = ryx::DeleteRouter::instance();
    // Qt Test runs cleanup() after a failed row too, where a QCOMPARE has already returned from
    // the test. That is why the router is reset here and not at the end of the test that uses it.
    router.registerContext(ryx::DeleteRouter::MediaBin, nullptr, {});
    router.setCurrentContext(ryx::DeleteRouter::NoContext);
}

void TransportKeysTest::keysWithoutAnInput_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("startSlide");
    // The slide expected to be live after the press, written as cue and slide: c0s2 is slide 2 of
    // cue 0.
    QTest::addColumn<QString>("live");
    QTest::addColumn<bool>("blank");
    // True when the press must be taken before the focused widget sees it, false when the widget
    // must receive it.
    QTest::addColumn<bool>("consumed");
    const int none = Qt::NoModifier;
    QTest::newRow("Right") << int(Qt::Key_Right) << none << 1 << u"c0s2"_s << false << true;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << 1 << u"c0s2"_s << false << true;
    QTest::newRow("Left") << int(Qt::Key_Left) << none << 1 << u"c0s0"_s << false << true;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << 1 << u"c0s0"_s << false << true;
    // Slide 7 is the last of the eight, so the step forward crosses into cue 1 and lands on its
    // first slide.
    QTest::newRow("Right at the cue's end") << int(Qt::Key_Right) << none << 7 << u"c1s0"_s << false << true;
    // Down from slide 1 gives 1 + 3 = 4, and Up in the next row gives 4 - 3 = 1: the vertical keys
    // move by a grid row of three, not by one slide.
    QTest::newRow("Down: three slides on") << int(Qt::Key_Down) << none << 1 << u"c0s4"_s << false << true;
    QTest::newRow("Up: three slides back") << int(Qt::Key_Up) << none << 4 << u"c0s1"_s << false << true;
    QTest::newRow("B") << int(Qt::Key_B) << none << 1 << u"c0s1"_s << true << true;
    // Qt marks keypad keys with a modifier of their own. It must not count as a held modifier, so
    // the result equals that of the plain Right row.
    QTest::newRow("keypad Right") << int(Qt::Key_Right) << int(Qt::KeypadModifier) << 1 << u"c0s2"_s << false << true;
    // From here on the presses must change nothing and reach the widget. A real modifier turns a
    // transport key back into an ordinary one, and the last row does the same for a key with no
    // transport meaning.
    QTest::newRow("Shift+Right") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << 1 << u"c0s1"_s << false << false;
    QTest::newRow("Ctrl+B") << int(Qt::Key_B) << int(Qt::ControlModifier) << 1 << u"c0s1"_s << false << false;
    QTest::newRow("Alt+Right") << int(Qt::Key_Right) << int(Qt::AltModifier) << 1 << u"c0s1"_s << false << false;
    QTest::newRow("Alt+Shift+Down")
        << int(Qt::Key_Down) << int(Qt::AltModifier | Qt::ShiftModifier) << 1 << u"c0s1"_s << false << false;
    QTest::newRow("N") << int(Qt::Key_N) << none << 1 << u"c0s1"_s << false << false;
}

void TransportKeysTest::keysWithoutAnInput()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, startSlide);
    QFETCH(QString, live);
    QFETCH(bool, blank);
    QFETCH(bool, consumed);
    auto window = shelltest::openWindow();
    KelvaneEngine& engine = *window->engine();
    fillRunningOrder(engine, startSlide);
    QVERIFY(activate(window.get()));
    // The recorder sits on the widget that has the focus, so an empty list after the press means
    // that the key was taken on the way there.
    KeyRecorder reached(focusOutsideInputs(*window));

    press(window.get(), pressFromRow(key, modifiers));
    QCOMPARE(enginetest::liveName(engine), live);
    QCOMPARE(engine.blank, blank);
    QCOMPARE(reached.keys.isEmpty(), consumed);
    // B is a toggle: the first press blanked the output, and a second one has to bring it back.
    // The Ctrl+B row expects no blank and skips this.
    if (key == Qt::Key_B && blank) {
        press(window.get(), pressFromRow(key, modifiers));
        QVERIFY(!engine.blank);
    }
}

void TransportKeysTest::keysInASearchField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("live");
    QTest::addColumn<QString>("textAfter");
    // The field starts empty or with "grace", and the keys are pressed with slide 1 live, so an
    // unchanged show reads c0s1 and a step shows in either direction.
    QTest::addColumn<int>("cursorAfter"); // -1: wherever the field puts it
    // The cursor starts at the text's start.
    QTest::newRow("empty: Right advances") << QString() << int(Qt::Key_Right) << u"c0s2"_s << QString() << 0;
    // An empty field has no cursor to move, so the arrow and page keys go through to the
    // presentation even though the field has the focus.
    QTest::newRow("empty: Left goes back") << QString() << int(Qt::Key_Left) << u"c0s0"_s << QString() << 0;
    QTest::newRow("empty: Down steps the grid") << QString() << int(Qt::Key_Down) << u"c0s4"_s << QString() << 0;
    QTest::newRow("empty: Page Down advances") << QString() << int(Qt::Key_PageDown) << u"c0s2"_s << QString() << 0;
    // A letter is input even for an empty field. B therefore ends up in the text and must not
    // blank the output.
    QTest::newRow("empty: B types B") << QString() << int(Qt::Key_B) << u"c0s1"_s << u"B"_s << 1;
    QTest::newRow("text: Right moves the cursor") << u"grace"_s << int(Qt::Key_Right) << u"c0s1"_s << u"grace"_s << 1;
    // The field may move its cursor on Down, so -1 leaves the position unchecked; what matters is
    // that the show stays on c0s1.
    QTest::newRow("text: Down stays") << u"grace"_s << int(Qt::Key_Down) << u"c0s1"_s << u"grace"_s << -1;
    QTest::newRow("text: B types B") << u"grace"_s << int(Qt::Key_B) << u"c0s1"_s << u"Bgrace"_s << 1;
    // With the cursor at 0, Delete removes the "g" to its right, which leaves "race" and the
    // cursor where it was.
    QTest::newRow("text: Delete deletes") << u"grace"_s << int(Qt::Key_Delete) << u"c0s1"_s << u"race"_s << 0;
}

void TransportKeysTest::keysInASearchField()
{
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, live);
    QFETCH(QString, textAfter);
    QFETCH(int, cursorAfter);
    auto window = shelltest::openWindow();
    KelvaneEngine& engine = *window->engine();
    fillRunningOrder(engine, 1);
    QVERIFY(activate(window.get()));
    QLineEdit* search = librarySearch(*window);
    QVERIFY(search);
    search->setFocus(Qt::MouseFocusReason);
    search->setText(text);
    // setText leaves the cursor at the end, where Right could not move it. From 0 the step to 1
    // can be seen.
    search->setCursorPosition(0);
    // Without the focus in the field the key would go to some other widget, and the row would pass
    // or fail for the wrong reason.
    QCOMPARE(QApplication::focusWidget(), search);

    press(window.get(), pressFromRow(key, Qt::NoModifier));
    QCOMPARE(enginetest::liveName(engine), live);
    QCOMPARE(search->text(), textAfter);
    if (cursorAfter >= 0)
        QCOMPARE(search->cursorPosition(), cursorAfter);
    // Checked for all rows, but it matters for the two that type B: a letter that reaches the text
    // must not blank the output as well.
    QVERIFY(!engine.blank);
}

void TransportKeysTest::spinAndComboBoxesKeepEveryKey()
{
    auto window = shelltest::openWindow();
    KelvaneEngine& engine = *window->engine();
    // Slide 4 leaves room on both sides, so a navigation key that leaked through would change the
    // live slide: Left to 3, Right to 5, Up to 1, Down to 7.
    fillRunningOrder(engine, 4);
    // Another window of the program: the keys are the application's, not the main window's.
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* spin = new QSpinBox;
    spin->setRange(0, 100);
    // The middle of the range, so the box can step both up and down.
    spin->setValue(50);
    auto* fraction = new QDoubleSpinBox;
    fraction->setSpecialValueText(u" "_s); // its text reads empty at the minimum
    auto* editable = new QComboBox;
    editable->setEditable(true);
    // The first item is empty and becomes the current one, so this input also starts without text.
    // Like the blank special value above, it shows that the exception for empty search fields does
    // not extend to these inputs.
    editable->addItems({QString(), u"One"_s, u"Two"_s});
    auto* choice = new QComboBox;
    choice->addItems({u"One"_s, u"Two"_s, u"Three"_s});
    // Adding the inputs to the layout makes them children of host, which deletes them when it goes
    // out of scope.
    for (QWidget* input : QList<QWidget*>{spin, fraction, editable, choice})
        layout->addWidget(input);
    QVERIFY(activate(&host));

    // Alt+Down and Alt+Up are included because they are shortcuts for the row step hook elsewhere,
    // while a combo box uses them for its list.
    const QList<Press> keys{{Qt::Key_Right}, {Qt::Key_Left}, {Qt::Key_Down}, {Qt::Key_Up}, {Qt::Key_PageDown},
                            {Qt::Key_PageUp}, {Qt::Key_B}, {Qt::Key_Delete}, {Qt::Key_Backspace},
                            {Qt::Key_Down, Qt::AltModifier}, {Qt::Key_Up, Qt::AltModifier}};
    QList<int> codes;
    // The recorder's list holds key codes without modifiers, so the expected list drops them too:
    // Key_Down and Key_Up appear twice in it.
    for (const Press& key : keys)
        codes << key.key;
    for (QWidget* input : QList<QWidget*>{spin, fraction, editable, choice}) {
        input->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), input); // not the line edit inside
        KeyRecorder reached(input);
        for (const Press& key : keys) {
            // An open list is a popup and takes the keyboard, so the next press would not arrive
            // at the input being recorded.
            if (QApplication::activePopupWidget())
                QApplication::activePopupWidget()->close(); // Alt+Down opens a combo's list
            press(&host, key);
        }
        // Comparing whole lists checks the order as well, and that no key arrived twice or went
        // missing.
        QCOMPARE(reached.keys, codes);
        QCOMPARE(enginetest::liveName(engine), u"c0s4"_s);
        QVERIFY(!engine.blank);
    }
}

void TransportKeysTest::dialogsKeepEveryKey_data()
{
    QTest::addColumn<int>("kind");
    // The number is the kind the test builds: 0 and 1 are a QDialog with and without setModal, 2
    // is a plain QWidget made application modal.
    QTest::newRow("modal dialog") << 0;
    QTest::newRow("dialog without modality") << 1;
    QTest::newRow("modal window that is no dialog") << 2;
}

void TransportKeysTest::dialogsKeepEveryKey()
{
    QFETCH(int, kind);
    auto window = shelltest::openWindow();
    KelvaneEngine& engine = *window->engine();
    fillRunningOrder(engine, 4);
    // One pointer type for all three kinds. It is declared after the window, so the sheet is
    // destroyed before its parent.
    std::unique_ptr<QWidget> sheet;
    if (kind == 2) {
        // The Qt::Window flag makes this a window of its own although it has a parent; without it
        // the widget would be embedded in the main window.
        sheet = std::make_unique<QWidget>(window.get(), Qt::Window);
        sheet->setWindowModality(Qt::ApplicationModal);
    } else {
        auto dialog = std::make_unique<QDialog>(window.get());
        dialog->setModal(kind == 0);
        sheet = std::move(dialog);
    }
    // A list has its own use for arrows, page keys and Space, which is what the transport would
    // take away from it.
    auto* list = new QListWidget(sheet.get());
    list->addItems({u"One"_s, u"Two"_s, u"Three"_s});
    QVERIFY(activate(sheet.get()));
    list->setFocus(Qt::OtherFocusReason);
    KeyRecorder reached(list);

    // Space, Delete and Alt+Down are pressed as well, so the play toggle, the delete routing and
    // the row step are held to the same rule as the slide keys.
    const QList<Press> keys{{Qt::Key_Right}, {Qt::Key_PageDown}, {Qt::Key_Left}, {Qt::Key_Down}, {Qt::Key_Up},
                            {Qt::Key_B}, {Qt::Key_Space}, {Qt::Key_Delete}, {Qt::Key_Down, Qt::AltModifier}};
    QList<int> codes;
    for (const Press& key : keys) {
        press(sheet.get(), key);
        codes << key.key;
    }
    QCOMPARE(reached.keys, codes);
    QCOMPARE(enginetest::liveName(engine), u"c0s4"_s);
    QVERIFY(!engine.blank);
}

void TransportKeysTest::rowStepHook_data()
{
    // With slide 4 live, a declined or missing hook lets the plain keys make their normal step of
    // three: Down to c0s7, Up to c0s1. A hook that answers true replaces that step, so the slide
    // stays at c0s4.
    QTest::addColumn<int>("hook"); // -1 none, 0 answers false, 1 answers true
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("live");
    QTest::addColumn<bool>("consumed");
    // Down asks with step 1 and Up with -1; the second number is 1 when Alt is held. An empty
    // string means that the hook must not be called.
    QTest::addColumn<QString>("asked"); // "step,alternate" of every call, all alike
    const int none = Qt::NoModifier;
    const int alt = Qt::AltModifier;
    QTest::newRow("Down, no hook") << -1 << int(Qt::Key_Down) << none << u"c0s7"_s << true << QString();
    QTest::newRow("Down, hook declines") << 0 << int(Qt::Key_Down) << none << u"c0s7"_s << true << u"1,0"_s;
    QTest::newRow("Down, hook takes it") << 1 << int(Qt::Key_Down) << none << u"c0s4"_s << true << u"1,0"_s;
    QTest::newRow("Up, hook declines") << 0 << int(Qt::Key_Up) << none << u"c0s1"_s << true << u"-1,0"_s;
    QTest::newRow("Up, hook takes it") << 1 << int(Qt::Key_Up) << none << u"c0s4"_s << true << u"-1,0"_s;
    // Alt with an arrow has no step of its own. Without a hook that takes it, the key is left to
    // the widget and the slide does not move.
    QTest::newRow("Alt+Down, no hook") << -1 << int(Qt::Key_Down) << alt << u"c0s4"_s << false << QString();
    QTest::newRow("Alt+Down, hook declines") << 0 << int(Qt::Key_Down) << alt << u"c0s4"_s << false << u"1,1"_s;
    QTest::newRow("Alt+Down, hook takes it") << 1 << int(Qt::Key_Down) << alt << u"c0s4"_s << true << u"1,1"_s;
    QTest::newRow("Alt+Up, hook declines") << 0 << int(Qt::Key_Up) << alt << u"c0s4"_s << false << u"-1,1"_s;
    QTest::newRow("Alt+Up, hook takes it") << 1 << int(Qt::Key_Up) << alt << u"c0s4"_s << true << u"-1,1"_s;
}

void TransportKeysTest::rowStepHook()
{
    QFETCH(int, hook);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, live);
    QFETCH(bool, consumed);
    QFETCH(QString, asked);
    auto window = shelltest::openWindow();
    KelvaneEngine& engine = *window->engine();
    fillRunningOrder(engine, 4);
    QStringList calls;
    // For -1 the engine keeps the hook it was created with, which is the "no hook" case.
    if (hook >= 0) {
        // The arguments are stored in the same "step,alternate" form as the asked column, so the
        // two can be compared as text.
        engine.rowStepHook = [&calls, hook](int step, bool alternate) {
            calls << u"%1,%2"_s.arg(step).arg(int(alternate));
            return hook == 1;
        };
    }
    QVERIFY(activate(window.get()));
    KeyRecorder reached(focusOutsideInputs(*window));

    press(window.get(), pressFromRow(key, modifiers));
    QCOMPARE(enginetest::liveName(engine), live);
    QCOMPARE(reached.keys.isEmpty(), consumed);
    // Catches both mistakes: a hook that should have been asked and was not, and a call where none
    // was expected.
    QCOMPARE(calls.isEmpty(), asked.isEmpty());
    // A declined key travels on to the widgets, which may ask again: never anything else.
    for (const QString& call : std::as_const(calls))
        QCOMPARE(call, asked);
    // A key that was taken does not travel on, so there is no second place that could ask about
    // it.
    if (consumed)
        QVERIFY(calls.size() <= 1);
    // The call list goes out of scope before the window does, so the lambda that refers to it is
    // taken off the engine first.
    engine.rowStepHook = {};
}

void TransportKeysTest::spaceTogglesALiveVideoOnly_data()
{
    QTest::addColumn<bool>("video");
    QTest::addColumn<bool>("blanked");
    // Stands for two results: the play request is sent, and the key is kept from the widget. Where
    // it is false, Space must arrive at the widget instead.
    QTest::addColumn<bool>("toggled");
    QTest::newRow("live video") << true << false << true;
    QTest::newRow("live video, blanked") << true << true << false;
    QTest::newRow("live text") << false << false << false;
}

void TransportKeysTest::spaceTogglesALiveVideoOnly()
{
    QFETCH(bool, video);
    QFETCH(bool, blanked);
    QFETCH(bool, toggled);
    auto window = shelltest::openWindow();
    KelvaneEngine& engine = *window->engine();
    fillRunningOrder(engine);
    engine.appendCue(shelltest::videoClipCue());
    // The clip was appended after the two cues of the running order, so its index is 2.
    engine.goLiveAt(video ? 2 : 0, 0);
    // Comes after going live, so that the blank state is the last thing set before the key.
    engine.setBlank(blanked);
    QVERIFY(activate(window.get()));
    KeyRecorder reached(focusOutsideInputs(*window));
    QSignalSpy toggles(&engine, &KelvaneEngine::videoTogglePlayRequested);

    // The request is counted through the engine's signal; no clip has to play for the test.
    press(window.get(), {Qt::Key_Space});
    QCOMPARE(toggles.count(), toggled ? 1 : 0);
    QCOMPARE(reached.keys.isEmpty(), toggled);
    QCOMPARE(engine.blank, blanked);
}

void TransportKeysTest::deleteReachesTheCurrentContextWhileItsOwnerLives()
{
    auto window = shelltest::openWindow();
    KelvaneEngine& engine = *window->engine();
    fillRunningOrder(engine);
    QVERIFY(activate(window.get()));
    KeyRecorder reached(focusOutsideInputs(*window));
    ryx::DeleteRouter& router = ryx::DeleteRouter::instance();
    auto owner = std::make_unique<QObject>();
    int deleted = 0;
    // The context is registered but not yet current, so the first press below must still go to the
    // widget.
    router.registerContext(ryx::DeleteRouter::MediaBin, owner.get(), [&deleted] { ++deleted; });

    // No current context: the key goes to the widget.
    press(window.get(), {Qt::Key_Delete});
    // The handler runs from the event loop. Without this turn a call queued by mistake would not
    // have run yet, and the count of 0 would mean nothing.
    QCoreApplication::processEvents();
    QCOMPARE(deleted, 0);
    QCOMPARE(reached.keys, QList<int>{Qt::Key_Delete});

    // The handler runs on the next turn, after the key has been taken (a press handed to
    // the widget straight away: the window's path turns the loop once after each press).
    router.setCurrentContext(ryx::DeleteRouter::MediaBin);
    // Both keys must behave alike. The count is compared right after the press, while it is still
    // unchanged, and again once the loop has run, so it goes 0, 1, 2 over the two keys.
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        const int before = deleted;
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(deleted, before);
        QTRY_COMPARE(deleted, before + 1);
    }
    // Still the one press from before the context was current: the two routed keys did not reach
    // the panel.
    QCOMPARE(reached.keys.size(), 1);

    // In a search field with text both keys edit the text.
    QLineEdit* search = librarySearch(*window);
    search->setFocus(Qt::MouseFocusReason);
    // setText leaves the cursor at the end, so Backspace removes the "b". The context is still
    // current, and the text field has to win over it.
    search->setText(u"ab"_s);
    press(window.get(), {Qt::Key_Backspace});
    QCoreApplication::processEvents();
    QCOMPARE(search->text(), u"a"_s);
    QCOMPARE(deleted, 2);

    // An owner gone before its turn: nothing runs, then the key passes.
    QTest::keyClick(focusOutsideInputs(*window), Qt::Key_Delete);
    // The owner goes between the press, which has queued the handler, and the loop turn that would
    // run it. A queued call must not outlive its owner.
    owner.reset();
    QCoreApplication::processEvents();
    QCOMPARE(deleted, 2);
    press(window.get(), {Qt::Key_Delete});
    QCoreApplication::processEvents();
    QCOMPARE(deleted, 2);
    // The first press and the last one. The press made while the owner was still alive was taken,
    // although its handler did not run afterwards.
    QCOMPARE(reached.keys, (QList<int>{Qt::Key_Delete, Qt::Key_Delete}));
    QCOMPARE(enginetest::liveName(engine), u"c0s0"_s);
}

void TransportKeysTest::clickOutsideASearchFieldGivesTheKeysBack_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("button");
    // Whether the field must lose the focus. The right button leaves it, even on a label where the
    // left button would take it away.
    QTest::addColumn<bool>("cleared");
    QTest::newRow("a label of the window") << u"label"_s << int(Qt::LeftButton) << true;
    QTest::newRow("the status bar") << u"status"_s << int(Qt::LeftButton) << true;
    QTest::newRow("the field itself") << u"field"_s << int(Qt::LeftButton) << false;
    QTest::newRow("right button on a label") << u"label"_s << int(Qt::RightButton) << false;
}

void TransportKeysTest::clickOutsideASearchFieldGivesTheKeysBack()
{
    QFETCH(QString, where);
    QFETCH(int, button);
    QFETCH(bool, cleared);
    auto window = shelltest::openWindow();
    KelvaneEngine& engine = *window->engine();
    fillRunningOrder(engine);
    QVERIFY(activate(window.get()));
    QLineEdit* search = librarySearch(*window);
    search->setFocus(Qt::MouseFocusReason);
    search->setText(u"grace"_s);
    QWidget* target = search;
    if (where == u"status"_s) {
        target = window->statusBar();
    } else if (where == u"label"_s) {
        // One that is no part of a button, which would open a menu.
        for (QLabel* label : window->findChildren<QLabel*>()) {
            bool inButton = false;
            // Starts at the label itself and climbs to the window, so a label nested several
            // levels deep in a button is found out too.
            for (QWidget* w = label; w; w = w->parentWidget())
                inButton = inButton || qobject_cast<QAbstractButton*>(w);
            // The click goes to (2, 2), so the label has to be visible and wider than that for the
            // point to lie inside it.
            if (label->isVisible() && label->width() > 4 && !inButton) {
                target = label;
                break;
            }
        }
        // Fails the row if no label qualified; otherwise the click would land on the search field
        // and test something else.
        QVERIFY(target != search);
    }

    QTest::mouseClick(target, Qt::MouseButton(button), {}, QPoint(2, 2));
    // The press itself is delivered as it was: the focus goes on the next turn.
    QVERIFY(search->hasFocus());
    QCoreApplication::processEvents();
    // The field keeps its text in all rows. Only the focus may change.
    QCOMPARE(search->hasFocus(), !cleared);

    // The visible effect for the user: without the focus in the field, Right moves the show from
    // c0s0 to c0s1. With it, "grace" is not empty, so the key stays with the field.
    press(window.get(), {Qt::Key_Right});
    QCOMPARE(enginetest::liveName(engine), cleared ? u"c0s1"_s : u"c0s0"_s);
}

void TransportKeysTest::clickInADialogLeavesItsFieldAlone()
{
    auto window = shelltest::openWindow();
    // On the stack after the window, so it is destroyed first and its parent does not delete it
    // again.
    QDialog dialog(window.get());
    auto* layout = new QVBoxLayout(&dialog);
    auto* field = new QLineEdit;
    auto* label = new QLabel(u"Name"_s);
    layout->addWidget(label);
    layout->addWidget(field);
    QVERIFY(activate(&dialog));
    field->setFocus(Qt::MouseFocusReason);
    // The same left click on a label takes the focus from the search field in the main window. In
    // a dialog it must not, even after the loop has turned.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
    QCoreApplication::processEvents();
    QVERIFY(field->hasFocus());
}

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, TransportKeysTest)
#include "tst_transportkeys.moc"
