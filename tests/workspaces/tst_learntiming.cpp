// The learn-timing dialog on a real engine over a fresh library, driven by real keys and
// clicks: what it opens with, where Space places marks with and without a playhead,
// deleting and marking again, the bounded history, zoom bounds, stored timings it opens
// and what Save and Cancel leave in the settings store, a cue removed under it, buttons
// that never take Space or Return, and the playhead of a real recogniser locked on a song.
#include "workspaces/timing/LearnTimingDialog.h"
#include "workspaces/timing/TimelineCanvas.h"

#include "detection/SongAudio.h"
#include "detection/acoustic/SongBank.h"
#include "detection/acoustic/SongRecognizer.h"
#include "engine/EngineTestSupport.h"
#include "model/service/SongTiming.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Slide numbers in code count from 0, so five slides are 0 to 4, while the dialog's captions count
// from 1: slide 1 is shown as "Mark Slide 2".
constexpr int kFiveSlides = 5;
// Tests that seed or read the settings store use this key, which holds only while the cue comes
// from namedCue(1, …) with its title unchanged; the slide count plays no part in it.
const QString kStoredKey = u"t:cue 1"_s; // songTimingKey of enginetest::namedCue(1, …)

// Finds a push button by its exact caption and gives null when none has it. Tool buttons are a
// separate Qt class and are found by toolButton() instead.
QPushButton* button(QWidget* dialog, const QString& text)
{
    for (QPushButton* each : dialog->findChildren<QPushButton*>())
        if (each->text() == text)
            return each;
    return nullptr;
}

// The mark button renames itself after each mark, so it is found by either form of its caption,
// "Mark Slide N" or "All placed".
QPushButton* markButton(QWidget* dialog)
{
    for (QPushButton* each : dialog->findChildren<QPushButton*>())
        if (each->text().startsWith(u"Mark Slide"_s) || each->text() == u"All placed"_s)
            return each;
    return nullptr;
}

// Undo and redo are looked up by tooltip, shortcut text included, so changing a tooltip means
// changing the strings passed here.
QToolButton* toolButton(QWidget* dialog, const QString& toolTip)
{
    for (QToolButton* each : dialog->findChildren<QToolButton*>())
        if (each->toolTip() == toolTip)
            return each;
    return nullptr;
}

// The pattern is a regular expression anchored at both ends, so it has to cover the whole label
// and literal parentheses must be escaped. The first matching label wins, and null means none
// matched.
QLabel* labelMatching(QWidget* dialog, const QString& pattern)
{
    const QRegularExpression expression(u"^"_s + pattern + u"$"_s);
    for (QLabel* each : dialog->findChildren<QLabel*>())
        if (expression.match(each->text()).hasMatch())
            return each;
    return nullptr;
}

// Gives an empty string when no label matches, so a comparison fails with readable text instead of
// dereferencing null.
QString labelText(QWidget* dialog, const QString& pattern)
{
    QLabel* label = labelMatching(dialog, pattern);
    return label ? label->text() : QString();
}

// The slide list's rows now in its layout (removed rows wait there to be deleted).
QList<QWidget*> slideRows(QWidget* dialog)
{
    // Rows are looked up as SlideRow0, SlideRow1 and so on until an index has no row in the
    // layout. A refresh can leave old and new rows with the same name under the dialog, and
    // indexOf() gives -1 for the ones already taken out.
    QList<QWidget*> rows;
    for (int i = 0;; ++i) {
        QWidget* found = nullptr;
        for (QWidget* each : dialog->findChildren<QWidget*>(u"SlideRow%1"_s.arg(i)))
            if (each->parentWidget()->layout()->indexOf(each) >= 0)
                found = each;
        if (!found)
            return rows;
        rows.append(found);
    }
}

// The tail is the label that shows a row's state: the start time once the slide is placed, "NEXT"
// for the one the next mark takes, or a dash.
QString rowTail(QWidget* row)
{
    auto* tail = row->findChild<QLabel*>(u"SlideRowTail"_s);
    return tail ? tail->text() : QString();
}

// Keeps the order of the list it is given, so clips() yields the order of marking and
// sortedClips() the order of time.
QList<double> starts(const TimingClips& clips)
{
    QList<double> result;
    for (const TimingClip& clip : clips)
        result.append(clip.start);
    return result;
}

QList<int> slides(const TimingClips& clips)
{
    QList<int> result;
    for (const TimingClip& clip : clips)
        result.append(clip.slide);
    return result;
}

// Keys go where a person's keys go: to the widget holding focus, else the window.
void press(QWidget* dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Focus is looked up anew for each key, since a click or a refresh just before may have moved
    // it.
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : dialog, key, modifiers);
}

// Reads through a new QSettings object and returns the raw bytes, so callers compare the exact
// stored text. A missing key gives an empty array.
QByteArray storedBytes(const QString& key)
{
    return QSettings().value(songTimingSettingsKey(key)).toByteArray();
}

// Starts are sums of doubles such as 30.5 + 0.1, so they are compared within 1e-9 and not exactly.
// The size check comes first because a mismatch returns before the loop could index past the
// shorter list. A failing check leaves only this helper; the calling test runs on but is still
// recorded as failed.
void compareStarts(const QList<double>& actual, const QList<double>& expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i)
        QVERIFY2(qAbs(actual.at(i) - expected.at(i)) < 1e-9,
                 qPrintable(u"start %1: %2, not %3"_s.arg(i).arg(actual.at(i)).arg(expected.at(i))));
}

} // namespace

// Each test function, and each of its data rows, gets its own engine and dialog through init() and
// cleanup(). Most tests follow one path: add a cue, open() the dialog over it, set the playhead
// with answer(), then send keys or clicks and read the state back from the dialog.
class LearnTimingTest : public QObject {
    Q_OBJECT

private slots:
    // QSettings built without arguments takes its location from the application's names, so these
    // are set once before any test touches a setting.
    void initTestCase() { enginetest::useApplicationNames(); }
    void init()
    {
        // The library is reset before the engine is constructed, so that no engine from this test
        // is running on it while it is cleared.
        enginetest::resetLibrary();
        m_engine = std::make_unique<KelvaneEngine>();
    }
    void cleanup()
    {
        // The dialog was given a raw pointer to the engine, so it has to be destroyed first. Qt
        // Test calls cleanup() after a failed test as well, so the order holds there too.
        m_dialog.reset();
        m_engine.reset();
    }

    void opensWithoutTiming();
    void marksAtThePlayhead_data();
    void marksAtThePlayhead();
    void deleteAndMarkAgainSavesInTimeOrder_data();
    void deleteAndMarkAgainSavesInTimeOrder();
    void historyKeepsAHundredSteps();
    void zoomStopsAtItsBounds_data();
    void zoomStopsAtItsBounds();
    void opensStoredTimingWithoutSlides();
    void cancelStoresNothing_data();
    void cancelStoresNothing();
    void cueRemovedWhileOpen();
    void unknownCueSavesNothing();
    void buttonsLeaveSpaceAndReturnToTheDialog_data();
    void buttonsLeaveSpaceAndReturnToTheDialog();
    void playheadTick();
    void realRecogniserGivesThePlayhead();

private:
    // The dialog over the cue, shown and active; the position function answers with the
    // given positions in turn (the last one from then on), -1 when there are none.
    LearnTimingDialog* open(const QString& cueId, SongRecognizer* recognizer = nullptr);
    // Call this after open(), because it installs the function on the current dialog. Calling it
    // again replaces the positions.
    void answer(const QList<double>& positions);
    QString addFiveSlideCue(int count = kFiveSlides);

    // Declared before m_dialog so that the dialog is also destroyed first when the members are
    // torn down.
    std::unique_ptr<KelvaneEngine> m_engine;
    std::unique_ptr<LearnTimingDialog> m_dialog;
    // Belongs to the test object, not the dialog, because the position function reads it through
    // this each time the dialog asks.
    QList<double> m_positions;
};

QString LearnTimingTest::addFiveSlideCue(int count)
{
    m_engine->appendCue(enginetest::namedCue(1, count, CueKind::Song));
    // The id is read back from the end of the running order, where the cue was just appended;
    // open() needs it to find the cue.
    return m_engine->runningOrder.constLast().id;
}

LearnTimingDialog* LearnTimingTest::open(const QString& cueId, SongRecognizer* recognizer)
{
    // Assigning the new dialog destroys any earlier one, so pointers from a previous open() are no
    // longer valid.
    m_dialog = std::make_unique<LearnTimingDialog>(m_engine.get(), recognizer, cueId);
    m_dialog->show();
    // Key presses depend on which widget has focus, so the window should be active first. Failing
    // to activate only warns, because press() falls back to the dialog itself when nothing has
    // focus.
    if (!QTest::qWaitForWindowActive(m_dialog.get()))
        qWarning("the dialog did not become active");
    return m_dialog.get();
}

void LearnTimingTest::answer(const QList<double>& positions)
{
    m_positions = positions;
    m_dialog->setPositionFunction([this] {
        // -1 stands for no playhead, the same value playheadPosition() gives without a recogniser.
        if (m_positions.isEmpty())
            return -1.0;
        // The last position is kept, not taken, so the dialog can ask any number of times. It also
        // asks between key presses, to update its status label, so a longer list could be used up
        // before a mark reads it; the tests here pass one position at a time.
        return m_positions.size() > 1 ? m_positions.takeFirst() : m_positions.constFirst();
    });
}

void LearnTimingTest::opensWithoutTiming()
{
    Cue cue = enginetest::namedCue(1, kFiveSlides, CueKind::Song);
    // Markup in the title serves two checks: the key turns it into plain words, and the label must
    // show the tags literally.
    cue.title = u"<b>Cue</b> 1"_s;
    m_engine->appendCue(cue);
    LearnTimingDialog* dialog = open(cue.id);

    QCOMPARE(dialog->windowTitle(), u"Learn Timing"_s);
    QVERIFY(dialog->clips().isEmpty());
    // Case is folded, and the angle brackets and slash act as separators: "<b>Cue</b> 1" becomes
    // "b cue b 1" behind the "t:" prefix.
    QCOMPARE(dialog->timingKey(), u"t:b cue b 1"_s);
    QCOMPARE(labelText(dialog, u".* slides"_s), u"0 / 5 slides"_s);
    QCOMPARE(markButton(dialog)->text(), u"Mark Slide 1"_s);
    QVERIFY(markButton(dialog)->isEnabled());
    QVERIFY(!button(dialog, u"Save"_s)->isEnabled());
    QVERIFY(!button(dialog, u"Reset"_s)->isEnabled());
    QVERIFY(!button(dialog, u"Delete clip"_s)->isEnabled());
    QVERIFY(!toolButton(dialog, u"Undo (Ctrl+Z)"_s)->isEnabled());
    QVERIFY(!toolButton(dialog, u"Redo (Ctrl+Shift+Z)"_s)->isEnabled());
    QCOMPARE(labelText(dialog, u"\\d+ px/s"_s), u"12 px/s"_s);

    // The title is shown as typed, not as markup.
    QLabel* title = dialog->findChild<QLabel*>(u"CueTitle"_s);
    QCOMPARE(title->text(), u"<b>Cue</b> 1"_s);
    QCOMPARE(title->textFormat(), Qt::PlainText);

    const QList<QWidget*> rows = slideRows(dialog);
    QCOMPARE(rows.size(), kFiveSlides);
    QCOMPARE(rowTail(rows.at(0)), u"NEXT"_s);
    QVERIFY(rows.at(0)->styleSheet().contains(u"rgba(200,16,46,0.16)"_s));
    for (int i = 1; i < kFiveSlides; ++i) {
        QCOMPARE(rowTail(rows.at(i)), u"—"_s);
        QVERIFY(rows.at(i)->styleSheet().contains(u"transparent"_s));
    }
    // As a person sees them: the NEXT row on the accent's tint, the others on the list's grey.
    const auto reddish = [](QWidget* row) {
        // The pixel is taken near the left edge at mid-height. Over a grey g, the tint of
        // 200,16,46 at 0.16 gives red 0.84g + 32, green 0.84g + 2.6 and blue 0.84g + 7.4, so red
        // leads by about 29 and 25. Both clear the margin of 15, while a plain grey leads by 0.
        const QColor seen = row->grab().toImage().pixelColor(3, row->height() / 2);
        return seen.red() > seen.green() + 15 && seen.red() > seen.blue() + 15;
    };
    QVERIFY(reddish(rows.at(0)));
    QVERIFY(!reddish(rows.at(1)));
    // Row numbers are two digits counted from 1, so the row at index 2 shows "03".
    QVERIFY(labelMatching(rows.at(2), u"03"_s));
    QVERIFY(labelMatching(rows.at(2), enginetest::slideName(1, 2)));

    // Without a recogniser there is no playhead.
    QCOMPARE(dialog->playheadPosition(), -1.0);
    QVERIFY(labelMatching(dialog, u"start detection \\(acoustic ID on\\) and play the recording"_s));
}

void LearnTimingTest::marksAtThePlayhead_data()
{
    QTest::addColumn<QList<double>>("positions"); // what the playhead answers, mark by mark
    QTest::addColumn<QList<double>>("placed");

    // Each new clip must start at least 0.1 s after the latest one. The second 30.5 therefore
    // lands at 30.6, while 44.0 is far enough on to be used as it is.
    QTest::newRow("playhead; a repeated position is pushed on")
        << QList<double>{12.0, 30.5, 30.5, 44.0, 61.2} << QList<double>{12.0, 30.5, 30.6, 44.0, 61.2};
    // With no clips yet the first mark falls at 0.9, and each later one a second after the one
    // before: 1.9, then 2.9.
    QTest::newRow("no playhead: a second after the latest") << QList<double>{} << QList<double>{0.9, 1.9, 2.9};
    // The -1 falls back to a second after the latest, 20.0 + 1 = 21.0. The playhead then returns
    // at 3.0, which is behind that clip, so the mark goes to 21.1.
    QTest::newRow("playhead lost mid-way") << QList<double>{20.0, -1.0, 3.0}
                                           << QList<double>{20.0, 21.0, 21.1};
    QTest::newRow("playhead before the latest clip") << QList<double>{40.0, 10.0} << QList<double>{40.0, 40.1};
}

void LearnTimingTest::marksAtThePlayhead()
{
    QFETCH(QList<double>, positions);
    QFETCH(QList<double>, placed);
    LearnTimingDialog* dialog = open(addFiveSlideCue());
    answer({});

    for (qsizetype i = 0; i < placed.size(); ++i) {
        // Only the row without positions runs past its list; there the empty answer set before the
        // loop stays in force and each mark falls back to the latest clip.
        if (i < positions.size())
            answer({positions.at(i)});
        press(dialog, Qt::Key_Space);
        // A new mark becomes the selection, which lets Delete straight after a mark remove that
        // same clip.
        QCOMPARE(dialog->selectedClipId(), dialog->clips().constLast().id);
    }
    compareStarts(starts(dialog->clips()), placed);
    QList<int> expectedSlides;
    for (int i = 0; i < placed.size(); ++i)
        expectedSlides.append(i);
    QCOMPARE(slides(dialog->clips()), expectedSlides);
    QCOMPARE(labelText(dialog, u".* slides"_s), u"%1 / 5 slides"_s.arg(placed.size()));

    const QList<QWidget*> rows = slideRows(dialog);
    QCOMPARE(rowTail(rows.at(0)), formatTimelineTime(placed.at(0)));
    if (placed.size() == kFiveSlides) {
        QCOMPARE(markButton(dialog)->text(), u"All placed"_s);
        QVERIFY(!markButton(dialog)->isEnabled());
        // With no slide left, Space must do nothing: the disabled button does not cover the key,
        // which reaches the dialog by its own way.
        press(dialog, Qt::Key_Space);
        QCOMPARE(dialog->clips().size(), kFiveSlides);
    } else {
        QCOMPARE(markButton(dialog)->text(), u"Mark Slide %1"_s.arg(placed.size() + 1));
        QCOMPARE(rowTail(rows.at(placed.size())), u"NEXT"_s);
    }
    // Ids are handed out once each, from 1.
    for (qsizetype i = 0; i < dialog->clips().size(); ++i)
        QCOMPARE(dialog->clips().at(i).id, qint64(i + 1));
}

void LearnTimingTest::deleteAndMarkAgainSavesInTimeOrder_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Delete") << u"Delete"_s;
    QTest::newRow("Backspace") << u"Backspace"_s;
    QTest::newRow("Delete clip button") << u"button"_s;
}

void LearnTimingTest::deleteAndMarkAgainSavesInTimeOrder()
{
    QFETCH(QString, how);
    LearnTimingDialog* dialog = open(addFiveSlideCue());
    for (const double at : {10.0, 15.0, 20.0, 30.0, 40.0}) {
        answer({at});
        press(dialog, Qt::Key_Space);
    }

    // A click in the middle of slide 2's clip selects it.
    TimelineCanvas* canvas = dialog->canvas();
    // Slide 2's clip runs from 15 to 20, where the next one starts, so 17.5 is its middle. At the
    // opening scale of 12 px/s that is x = 210. The scale is read from the canvas so that the
    // point follows a changed default.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(int(17.5 * canvas->pixelsPerSecond()), 100));
    QCOMPARE(dialog->selectedClipId(), dialog->clips().at(1).id);
    QVERIFY(button(dialog, u"Delete clip"_s)->isEnabled());
    QVERIFY(slideRows(dialog).at(1)->styleSheet().contains(u"rgba(90,140,255,0.25)"_s));

    if (how == u"Delete"_s)
        press(dialog, Qt::Key_Delete);
    else if (how == u"Backspace"_s)
        press(dialog, Qt::Key_Backspace);
    else
        QTest::mouseClick(button(dialog, u"Delete clip"_s), Qt::LeftButton);
    QCOMPARE(dialog->clips().size(), 4);
    // -1 means no clip is selected; real ids start at 1.
    QCOMPARE(dialog->selectedClipId(), qint64(-1));
    QVERIFY(!button(dialog, u"Delete clip"_s)->isEnabled());
    // The lowest slide without a clip comes next, not the one after the last mark: slides 2, 3 and
    // 4 are still placed, so index 1 is due again.
    QCOMPARE(dialog->nextUnplacedSlide(), 1);
    QCOMPARE(markButton(dialog)->text(), u"Mark Slide 2"_s);
    QCOMPARE(rowTail(slideRows(dialog).at(1)), u"NEXT"_s);
    // Nothing selected: another delete changes nothing and records no step.
    const qsizetype depth = dialog->undoDepth();
    press(dialog, Qt::Key_Delete);
    QCOMPARE(dialog->clips().size(), 4);
    QCOMPARE(dialog->undoDepth(), depth);

    answer({50.0});
    press(dialog, Qt::Key_Space);
    QCOMPARE(dialog->clips().constLast().slide, 1);
    // Ids 1 to 5 went to the first marks, and the deleted clip's id 2 is not given out again.
    QCOMPARE(dialog->clips().constLast().id, qint64(6));
    // clips() holds the order of marking, while sortedClips() orders by start. Slide 1 now starts
    // at 50 and so comes last.
    QCOMPARE(slides(dialog->sortedClips()), (QList<int>{0, 2, 3, 4, 1}));

    QTest::mouseClick(button(dialog, u"Save"_s), Qt::LeftButton);
    // Accepting only hides the dialog. m_dialog still owns it, so its result can be read after the
    // save.
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(!dialog->isVisible());
    // Compared byte for byte, so the key order and whole numbers written without a decimal point
    // count as part of the stored form. The two arrays run in step: slide 1 starts at 50.
    QCOMPARE(storedBytes(kStoredKey), QByteArray(R"({"slides":[0,2,3,4,1],"starts":[10,20,30,40,50]})"));
}

void LearnTimingTest::historyKeepsAHundredSteps()
{
    // Twenty slides stay placed through the delete-and-mark rounds, so the final mark needs a
    // twenty-first.
    LearnTimingDialog* dialog = open(addFiveSlideCue(21));
    answer({});
    // 101 edits: 20 marks, 40 times deleting the new clip and marking its slide again, and
    // one mark more.
    for (int i = 0; i < 20; ++i)
        press(dialog, Qt::Key_Space);
    for (int i = 0; i < 40; ++i) {
        // The clip just marked is still selected, so this removes it and its slide becomes the
        // next one due.
        press(dialog, Qt::Key_Delete);
        press(dialog, Qt::Key_Space);
    }
    press(dialog, Qt::Key_Space);
    QCOMPARE(dialog->clips().size(), 21);
    // The count is 20 + 40 × 2 + 1 = 101 edits against a limit of 100, so exactly one step, the
    // first mark, falls off.
    QCOMPARE(dialog->undoDepth(), qsizetype(LearnTimingDialog::kHistoryLimit));
    QVERIFY(toolButton(dialog, u"Undo (Ctrl+Z)"_s)->isEnabled());

    // The oldest step is gone: a hundred undos go back to one clip, not none.
    for (int i = 0; i < 105; ++i)
        press(dialog, Qt::Key_Z, Qt::ControlModifier);
    // The loop asks for 105 undos but only 100 steps exist; the last five must change nothing and
    // add nothing to redo.
    QCOMPARE(dialog->clips().size(), 1);
    QCOMPARE(dialog->undoDepth(), 0);
    QCOMPARE(dialog->redoDepth(), 100);
    QVERIFY(!toolButton(dialog, u"Undo (Ctrl+Z)"_s)->isEnabled());
    QVERIFY(toolButton(dialog, u"Redo (Ctrl+Shift+Z)"_s)->isEnabled());

    press(dialog, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    press(dialog, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(dialog->clips().size(), 3);
    QCOMPARE(dialog->redoDepth(), 98);
    // Going through the history clears the selection, so a following Delete would not hit a clip
    // by surprise.
    QCOMPARE(dialog->selectedClipId(), qint64(-1));

    // A change after an undo empties redo; the new clip takes a fresh id.
    press(dialog, Qt::Key_Z, Qt::ControlModifier);
    press(dialog, Qt::Key_Space);
    QCOMPARE(dialog->redoDepth(), 0);
    QVERIFY(!toolButton(dialog, u"Redo (Ctrl+Shift+Z)"_s)->isEnabled());
    // The run of marks used ids 1 to 61: 20, then 40, then 1. Undo does not wind the counter back,
    // so an id is never shared with a clip from a discarded step.
    QCOMPARE(dialog->clips().constLast().id, qint64(62));
    // Two redos gave three clips and one undo left two, on slides 0 and 1, so the new mark takes
    // slide 2.
    QCOMPARE(dialog->clips().constLast().slide, 2);

    // Reset is one step too.
    QTest::mouseClick(button(dialog, u"Reset"_s), Qt::LeftButton);
    QVERIFY(dialog->clips().isEmpty());
    QVERIFY(!button(dialog, u"Reset"_s)->isEnabled());
    press(dialog, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(dialog->clips().size(), 3);
}

void LearnTimingTest::zoomStopsAtItsBounds_data()
{
    QTest::addColumn<bool>("zoomIn");
    QTest::addColumn<bool>("byKeys");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<double>("bound");

    // The captions fit steps of a factor 1.4 with the fraction dropped: 12 becomes 8.57, 6.12 and
    // 4.37, shown as 8, 6 and 4. The next step would be 3.1 and stops at 4.0, and the last one
    // shows that the bound holds.
    const QStringList out{u"8 px/s"_s, u"6 px/s"_s, u"4 px/s"_s, u"4 px/s"_s, u"4 px/s"_s};
    // By the same steps 12 becomes 16.8, 23.5, 32.9 and 46.1. The next would be 64.5 and stops at
    // 48, and one more press leaves it there.
    const QStringList in{u"16 px/s"_s, u"23 px/s"_s, u"32 px/s"_s, u"46 px/s"_s, u"48 px/s"_s, u"48 px/s"_s};
    QTest::newRow("Ctrl+-") << false << true << out << 4.0;
    QTest::newRow("Ctrl+=") << true << true << in << 48.0;
    // The button's caption is the minus sign, not the hyphen on the keyboard, and the lookup in
    // the test has to use the same character.
    QTest::newRow("− button") << false << false << out << 4.0;
    QTest::newRow("+ button") << true << false << in << 48.0;
}

void LearnTimingTest::zoomStopsAtItsBounds()
{
    QFETCH(bool, zoomIn);
    QFETCH(bool, byKeys);
    QFETCH(QStringList, captions);
    QFETCH(double, bound);
    LearnTimingDialog* dialog = open(addFiveSlideCue());
    QStringList seen;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        if (byKeys)
            press(dialog, zoomIn ? Qt::Key_Equal : Qt::Key_Minus, Qt::ControlModifier);
        else
            QTest::mouseClick(button(dialog, zoomIn ? u"+"_s : u"−"_s), Qt::LeftButton);
        seen.append(labelText(dialog, u"\\d+ px/s"_s));
    }
    QCOMPARE(seen, captions);
    // The exact scale is checked because a caption cannot tell 4.37 from 4.0; both read "4 px/s".
    QCOMPARE(dialog->canvas()->pixelsPerSecond(), bound);
    // The canvas widens with the scale: 390 × 4 + 40 = 1600 pixels at the lower bound and 390 × 48
    // + 40 = 18760 at the upper.
    QCOMPARE(dialog->canvas()->minimumWidth(), int(390 * bound) + 40);
    // Zooming is not an edit.
    QCOMPARE(dialog->undoDepth(), 0);
}

void LearnTimingTest::opensStoredTimingWithoutSlides()
{
    // Stored before the dialog is opened, since it loads the timing as it is built. Without a
    // "slides" array the starts belong to slides 0, 1, 2 in order.
    QSettings().setValue(songTimingSettingsKey(kStoredKey), QByteArray(R"({"starts":[5,10.5,15]})"));
    LearnTimingDialog* dialog = open(addFiveSlideCue());
    QCOMPARE(slides(dialog->clips()), (QList<int>{0, 1, 2}));
    compareStarts(starts(dialog->clips()), {5, 10.5, 15});
    QCOMPARE(dialog->clips().constLast().id, qint64(3));
    QCOMPARE(labelText(dialog, u".* slides"_s), u"3 / 5 slides"_s);
    QCOMPARE(markButton(dialog)->text(), u"Mark Slide 4"_s);
    QVERIFY(button(dialog, u"Save"_s)->isEnabled());
    // Loading is not an edit, so there is nothing to undo back to an empty timeline.
    QCOMPARE(dialog->undoDepth(), 0);
    const QList<QWidget*> rows = slideRows(dialog);
    // The row shows whole seconds, rounded: 10.5 reads 0:11, while the clip itself keeps 10.5.
    QCOMPARE(rowTail(rows.at(1)), u"0:11"_s);
    QVERIFY(rows.at(1)->styleSheet().contains(u"rgba(255,255,255,0.04)"_s));
    QCOMPARE(rowTail(rows.at(3)), u"NEXT"_s);

    // A mark goes a second after the latest; the next id follows the loaded ones.
    answer({});
    press(dialog, Qt::Key_Space);
    QCOMPARE(dialog->clips().constLast().start, 16.0);
    QCOMPARE(dialog->clips().constLast().id, qint64(4));
}

void LearnTimingTest::cancelStoresNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << u"Cancel"_s;
    QTest::newRow("Escape") << u"Escape"_s;
    QTest::newRow("closing the window") << u"close"_s;
}

void LearnTimingTest::cancelStoresNothing()
{
    QFETCH(QString, how);
    // The slides are stored out of order on purpose, so a rewrite from the new marks, which run 0,
    // 1, 2, could not produce the same bytes.
    const QByteArray before(R"({"slides":[1,0],"starts":[2.5,7]})");
    QSettings().setValue(songTimingSettingsKey(kStoredKey), before);
    LearnTimingDialog* dialog = open(addFiveSlideCue());
    answer({});
    // Reset and the three marks make the dialog's clips differ from the stored ones, so an
    // unwanted write would show up in the comparison.
    QTest::mouseClick(button(dialog, u"Reset"_s), Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        press(dialog, Qt::Key_Space);

    if (how == u"Cancel"_s)
        QTest::mouseClick(button(dialog, u"Cancel"_s), Qt::LeftButton);
    else if (how == u"Escape"_s)
        press(dialog, Qt::Key_Escape);
    else
        dialog->close();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(storedBytes(kStoredKey), before);
}

void LearnTimingTest::cueRemovedWhileOpen()
{
    const QString cueId = addFiveSlideCue();
    QSettings().setValue(songTimingSettingsKey(kStoredKey), QByteArray(R"({"slides":[0,1,2],"starts":[4,8,12]})"));
    LearnTimingDialog* dialog = open(cueId);
    QCOMPARE(dialog->slideText(0), enginetest::slideName(1, 0));

    // The engine drops the cue while the dialog still holds its id, so each later lookup of the
    // cue finds nothing. The clips and the key were taken at opening and stay.
    m_engine->removeCue(cueId);
    QVERIFY(m_engine->runningOrder.isEmpty());
    press(dialog, Qt::Key_Equal, Qt::ControlModifier); // any refresh
    // The placed count comes from the clips and the total from the cue, so with the cue gone it
    // reads 3 of 0.
    QCOMPARE(labelText(dialog, u".* slides"_s), u"3 / 0 slides"_s);
    QCOMPARE(markButton(dialog)->text(), u"All placed"_s);
    QVERIFY(!markButton(dialog)->isEnabled());
    QVERIFY(slideRows(dialog).isEmpty());
    QCOMPARE(dialog->nextUnplacedSlide(), -1);
    QCOMPARE(dialog->slideText(0), u"—"_s);
    press(dialog, Qt::Key_Space);
    QCOMPARE(dialog->clips().size(), 3);

    // The clips can still be edited and are saved under the cue's key.
    TimelineCanvas* canvas = dialog->canvas();
    // The first clip runs from 4 to 8, so 6 s is inside it. The scale must be read here, because
    // the Ctrl+= above has changed it.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(int(6 * canvas->pixelsPerSecond()), 100));
    press(dialog, Qt::Key_Delete);
    QCOMPARE(dialog->clips().size(), 2);
    QTest::mouseClick(button(dialog, u"Save"_s), Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(storedBytes(kStoredKey), QByteArray(R"({"slides":[1,2],"starts":[8,12]})"));
}

void LearnTimingTest::unknownCueSavesNothing()
{
    // No cue with the id: no key, so nothing is read or written, not even under the bare
    // prefix every stored timing lives below.
    addFiveSlideCue();
    // A value sits at the prefix itself, where a lookup with an empty key could find it; the
    // dialog must still open empty.
    QSettings().setValue(u"songTimings"_s, QByteArray(R"({"slides":[0,1],"starts":[1,2]})"));
    LearnTimingDialog* dialog = open(u"no such cue"_s);
    QVERIFY(dialog->timingKey().isEmpty());
    QVERIFY(dialog->clips().isEmpty());
    QCOMPARE(labelText(dialog, u".* slides"_s), u"0 / 0 slides"_s);
    QCOMPARE(markButton(dialog)->text(), u"All placed"_s);
    QVERIFY(!button(dialog, u"Save"_s)->isEnabled());

    // Removed so that anything found under the prefix at the end can only have come from save().
    QSettings().remove(u"songTimings"_s);
    // clips() gives a writable reference, so this goes round marking and the history. The fields
    // are slide, start and id, and refresh() is needed afterwards for the buttons to take notice.
    dialog->clips() = {{0, 1.0, 1}, {1, 2.0, 2}};
    dialog->refresh();
    QVERIFY(!button(dialog, u"Save"_s)->isEnabled());
    // Called directly because the disabled button would swallow a click; save() has to refuse an
    // empty key by itself and leave the dialog open.
    dialog->save();
    QVERIFY(dialog->isVisible());
    QVERIFY(QSettings().allKeys().filter(u"songTimings"_s).isEmpty());
}

void LearnTimingTest::buttonsLeaveSpaceAndReturnToTheDialog_data()
{
    QTest::addColumn<QString>("clicked");
    for (const QString& text : {u"Reset"_s, u"Undo"_s, u"−"_s, u"+"_s, u"Mark"_s, u"Delete clip"_s})
        QTest::newRow(qPrintable(text)) << text;
}

void LearnTimingTest::buttonsLeaveSpaceAndReturnToTheDialog()
{
    QFETCH(QString, clicked);
    LearnTimingDialog* dialog = open(addFiveSlideCue());
    answer({});
    // Two marks make each button under test usable: there is something to reset, undo and delete,
    // and slides remain to be marked. Even after clicking Mark only three of five are placed, so
    // the later Space can still add one.
    press(dialog, Qt::Key_Space);
    press(dialog, Qt::Key_Space);

    QAbstractButton* target = nullptr;
    if (clicked == u"Undo"_s)
        target = toolButton(dialog, u"Undo (Ctrl+Z)"_s);
    else if (clicked == u"Mark"_s)
        target = markButton(dialog);
    else
        target = button(dialog, clicked);
    QVERIFY(target && target->isEnabled());
    QTest::mouseClick(target, Qt::LeftButton);
    // A focused button would take the next Space as a click on itself instead of leaving it to the
    // dialog as a mark.
    QVERIFY(!target->hasFocus());

    const TimingClips before = dialog->clips();
    const qsizetype depth = dialog->undoDepth();
    press(dialog, Qt::Key_Return);
    press(dialog, Qt::Key_Enter);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->clips(), before);
    QCOMPARE(dialog->undoDepth(), depth);

    press(dialog, Qt::Key_Space);
    QCOMPARE(dialog->clips().size(), before.size() + 1);

    for (QAbstractButton* each : dialog->findChildren<QAbstractButton*>()) {
        QCOMPARE(each->focusPolicy(), Qt::NoFocus);
        // In a QDialog, Return presses an auto-default or default button even if it has no focus,
        // and push buttons there are auto-default unless told otherwise. NoFocus alone would not
        // stop that, so both flags must be off.
        if (auto* push = qobject_cast<QPushButton*>(each))
            QVERIFY(!push->autoDefault() && !push->isDefault());
    }
}

void LearnTimingTest::playheadTick()
{
    LearnTimingDialog* dialog = open(addFiveSlideCue());
    QLabel* dot = nullptr;
    // The status dot has no text or name to look for, so its 8 by 8 size identifies it. Another
    // label of that size would make the search ambiguous.
    for (QLabel* each : dialog->findChildren<QLabel*>())
        if (each->size() == QSize(8, 8))
            dot = each;
    QVERIFY(dot);
    QVERIFY(dot->styleSheet().contains(u"#404040"_s));

    answer({75.4});
    // No key is pressed here: the dialog's own periodic update has to pick up the new position, so
    // the check retries for up to a second. 75.4 s is 1:15, while the canvas keeps the fraction.
    QTRY_VERIFY_WITH_TIMEOUT(labelMatching(dialog, u"playhead 1:15"_s), 1000);
    QLabel* status = labelMatching(dialog, u"playhead 1:15"_s);
    QVERIFY(status->styleSheet().contains(u"rgba(255,255,255,217)"_s));
    QVERIFY(dot->styleSheet().contains(u"#22c55e"_s));
    QCOMPARE(dialog->canvas()->playheadSeconds(), 75.4);

    answer({-1.0});
    QTRY_VERIFY_WITH_TIMEOUT(labelMatching(dialog, u"start detection \\(acoustic ID on\\) and play the recording"_s),
                             1000);
    QVERIFY(labelMatching(dialog, u"start detection.*"_s)->styleSheet().contains(u"#f59e0b"_s));
    QVERIFY(dot->styleSheet().contains(u"#404040"_s));
}

void LearnTimingTest::realRecogniserGivesThePlayhead()
{
    // A bank of two recordings written as files, the way the recogniser's own tests build one.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SongBank bank;
    std::vector<std::vector<float>> songs;
    for (int s = 0; s < 2; ++s) {
        // The seeds differ, giving two distinct melodies, so the recogniser has a wrong song to
        // reject. At 40 s each is long enough for the excerpt that ends at 28 s.
        songs.push_back(songaudio::melody(quint32(300 + s), songaudio::kSongRate, 40.0));
        const QString path = dir.filePath(u"Song %1.wav"_s.arg(s));
        songaudio::writeWav(path, songs.back(), songaudio::kSongRate);
        QString error;
        QVERIFY2(bank.addRecording(path, &error), qPrintable(error));
    }

    // The clock counts in milliseconds and moves only when the test moves it. It is declared
    // before the recogniser, whose clock function refers to it, so it outlives that function;
    // being atomic, it can be read from another thread.
    std::atomic<qint64> now{1000};
    SongRecognizer recognizer;
    recognizer.setSongBank(bank);
    recognizer.setClock([&now] { return now.load(); });
    recognizer.start();
    // The test ticks, not the recogniser's one-second timer.
    auto* timer = recognizer.findChild<QTimer*>();
    QVERIFY(timer);
    timer->stop();
    QSignalSpy identified(&recognizer, &SongRecognizer::identified);
    QSignalSpy attempted(&recognizer, &SongRecognizer::attempted);

    // 8 s of song 1 from 20 s in: the locked position is where the excerpt ends.
    constexpr double kExcerptEnd = 28.0;
    songaudio::pushInBuffers(recognizer, songaudio::excerpt(songs[1], 20.0, 8.0, 16000, 1.0,
                                                            std::numeric_limits<double>::infinity(), 1),
                             16000);
    for (int i = 0; i < 6 && identified.isEmpty(); ++i) {
        // An attempt finishes later and reports through a signal, so the count is taken before the
        // tick and the event loop runs until it grows. The events handled afterwards deliver an
        // identified signal that arrives just behind it.
        const qsizetype before = attempted.size();
        recognizer.tick();
        QVERIFY(QTest::qWaitFor([&] { return attempted.size() > before; }, 60000));
        QCoreApplication::processEvents();
    }
    QCOMPARE(identified.size(), 1);
    // The position runs on with the clock after the lock: 400 ms later it should be near 28.4 s.
    now += 400;
    const double position = recognizer.songPosition();
    QVERIFY2(qAbs(position - (kExcerptEnd + 0.4)) < 0.2, qPrintable(QString::number(position)));

    LearnTimingDialog* dialog = open(addFiveSlideCue(), &recognizer);
    // Exact equality works because the test's clock stands still, so both calls compute from the
    // same moment.
    QCOMPARE(dialog->playheadPosition(), position);
    QTRY_VERIFY_WITH_TIMEOUT(labelMatching(dialog, u"playhead \\d+:\\d\\d"_s), 1000);
    // "playhead " is nine characters, so mid(9) leaves the minutes and seconds. A display of 0:28
    // or 0:29 both pass the one-second margin.
    const QStringList parts = labelText(dialog, u"playhead \\d+:\\d\\d"_s).mid(9).split(u':');
    const int shown = parts.at(0).toInt() * 60 + parts.at(1).toInt();
    QVERIFY2(qAbs(shown - kExcerptEnd) <= 1.0, qPrintable(QString::number(shown)));

    press(dialog, Qt::Key_Space);
    QCOMPARE(dialog->clips().size(), 1);
    QVERIFY(qAbs(dialog->clips().constFirst().start - recognizer.songPosition()) < 1e-9);
    QVERIFY(qAbs(dialog->clips().constFirst().start - kExcerptEnd) < 1.0);
    // The recogniser is local to this function and would be gone before cleanup() runs, so the
    // dialog holding a pointer to it is destroyed here first.
    m_dialog.reset();
    recognizer.stop();
}

// Written out instead of using QTEST_MAIN, because the media backend has to be chosen in the
// environment before Qt Multimedia loads one.
int main(int argc, char** argv)
{
    // The program's one media backend, which the song bank decodes its recordings with.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    LearnTimingTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_learntiming.moc"
