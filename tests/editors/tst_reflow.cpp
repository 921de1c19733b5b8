// The reflow editor on a real engine over a fresh library, through real typing and
// clicks: what it opens with, what the debounced save writes (and keeps), the timing of
// that save, the arrangements under random edits, and the cues it must leave alone.
#include "editors/ReflowEditorDialog.h"

#include "ReflowTestSupport.h"
#include "engine/EngineTestSupport.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

using reflowtest::settle;
using reflowtest::shown;
using reflowtest::texts;
using reflowtest::typeAtEnd;

// Widgets come back in the order findChildren meets them, which the tests take as top to bottom,
// so index 0 is the first section's label. The list is a snapshot: fetch it again after a row is
// added or deleted.
QList<QLineEdit*> labels(QWidget* dialog)
{
    settle();
    return dialog->findChildren<QLineEdit*>();
}

// Told apart by tooltip, since the dialog may hold other tool buttons. Callers use position i as
// the button of row i, so the tooltip text here has to match the dialog's exactly.
QList<QToolButton*> deleteButtons(QWidget* dialog)
{
    settle();
    QList<QToolButton*> buttons;
    for (QToolButton* each : dialog->findChildren<QToolButton*>())
        if (each->toolTip() == u"Delete this section"_s)
            buttons.append(each);
    return buttons;
}

// Matches the whole caption and gives the first hit, or null when there is none. Callers hand the
// result straight to QTest::mouseClick, so a caption changed in the dialog has to be changed in
// the tests as well.
QPushButton* button(QWidget* dialog, const QString& text)
{
    for (QPushButton* each : dialog->findChildren<QPushButton*>())
        if (each->text() == text)
            return each;
    return nullptr;
}

// Sets just the label and the lines; kind and the other fields keep their defaults. Tests that
// need a slide's id read it from the engine's copy after appendCue, not from the value built here.
Slide textSlide(const QString& label, const QStringList& lines)
{
    Slide slide;
    slide.sectionLabel = label;
    slide.lines = lines;
    return slide;
}

} // namespace

// A typical case puts a cue into the engine, opens the dialog on its id, starts a spy on
// presentationChanged once the setup is done, sends real input, and reads the cue back by id.
// Starting the spy late matters: the counts then hold the dialog's saves and not the signals of
// the setup.
class ReflowTest : public QObject {
    Q_OBJECT

private:
    // Dialogs get this as a raw pointer. They are locals of the test functions, so they are gone
    // before cleanup() destroys the engine.
    std::unique_ptr<KelvaneEngine> m_engine;

    // "Song" with Verse 1 (two lines) and Chorus (three lines).
    Cue addSong()
    {
        Cue cue;
        cue.title = u"Song"_s;
        cue.kind = CueKind::Song;
        cue.slides = {textSlide(u"Verse 1"_s, {u"v one"_s, u"v two"_s}),
                      textSlide(u"Chorus"_s, {u"c one"_s, u"c two"_s, u"c three"_s})};
        m_engine->appendCue(cue);
        // The engine's own copy is returned, not the local one, because the tests compare ids and
        // open the dialog by the id the engine knows.
        return m_engine->runningOrder.last();
    }
    // The dialog has no parent, so the returned pointer is its sole owner. An empty cueId asks for
    // the live cue, which the "no live cue" row and liveCueEditedAndRenameMeanwhileKept() rely on.
    std::unique_ptr<ReflowEditorDialog> open(const QString& cueId)
    {
        auto dialog = std::make_unique<ReflowEditorDialog>(m_engine.get(), nullptr, cueId);
        dialog->show();
        return dialog;
    }
    // Returns a copy that later saves leave alone. An unknown id gives a default Cue, so
    // comparisons fail normally instead of following a null pointer; a caller that indexes the
    // slides still needs the cue to exist.
    Cue stored(const QString& id) const
    {
        const Cue* cue = m_engine->cueById(id);
        return cue ? *cue : Cue();
    }

private slots:
    void initTestCase() { enginetest::useApplicationNames(); }
    // Qt Test runs this before each test function and again before each data row, so no cue
    // carries over. The library is reset while no engine exists, and the new engine then starts on
    // the emptied one.
    void init()
    {
        enginetest::resetLibrary();
        m_engine = std::make_unique<KelvaneEngine>();
    }
    // Runs after a failed test too, so the old engine is gone before the next init() resets the
    // library.
    void cleanup() { m_engine.reset(); }

    // A second save compares with what the first one wrote: deleting the first of three
    // sections, then editing the last, keeps the middle one and the last one's id.
    void secondSaveAfterADeletion()
    {
        Cue cue;
        cue.title = u"Three"_s;
        cue.kind = CueKind::Song;
        cue.slides = {textSlide(u"A"_s, {u"a"_s}), textSlide(u"B"_s, {u"b"_s}), textSlide(u"C"_s, {u"c"_s})};
        Arrangement arrangement;
        // Plays A, B, C, B. The repeated B shows that duplicates are renumbered one by one and not
        // merged.
        arrangement.order = {0, 1, 2, 1};
        cue.arrangements = {arrangement};
        m_engine->appendCue(cue);
        // Kept as a copy from before both saves: its ids are the reference for the checks at the
        // end.
        const Cue before = m_engine->runningOrder.last();
        auto dialog = open(before.id);
        QSignalSpy changed(m_engine.get(), &KelvaneEngine::presentationChanged);
        QTest::mouseClick(deleteButtons(dialog.get()).at(0), Qt::LeftButton);
        // The first save has to be over before typing starts. Otherwise the deletion and the
        // typing would fall into one pause and be written together, and the second comparison
        // would never be exercised.
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 2000);
        typeAtEnd(texts(dialog.get()).last(), u"!"_s);
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 2000);
        const Cue saved = stored(before.id);
        QCOMPARE(shown(saved), (QStringList{u"B: b"_s, u"C: c!"_s}));
        // B moved from position 1 to 0 and C from 2 to 1, both under their old ids.
        QCOMPARE(saved.slides.at(0).id, before.slides.at(1).id);
        QCOMPARE(saved.slides.at(1).id, before.slides.at(2).id);
        // From {0, 1, 2, 1} the entry for A goes and the others move down by one: 1 becomes 0, 2
        // becomes 1, 1 becomes 0.
        QCOMPARE(saved.arrangements.first().order, (QList<int>{0, 1, 0}));
    }

    void edits_data()
    {
        QTest::addColumn<QString>("action");
        // One string per slide as shown() renders it: the label, a colon and a space, then the
        // lines joined by a bar. A bar at the end therefore means an empty last line.
        QTest::addColumn<QStringList>("after");
        // Which old slide ids the new slides carry, by old position; -1 for a new id.
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("edit the chorus") << u"edit chorus"_s
                                         << QStringList{u"Verse 1: v one|v two"_s, u"Chorus: c one|c two|c three!"_s}
                                         << QList<int>{0, 1};
        QTest::newRow("relabel the verse") << u"relabel verse"_s
                                           << QStringList{u"Verse 1b: v one|v two"_s, u"Chorus: c one|c two|c three"_s}
                                           << QList<int>{0, 1};
        // A cue is not left without slides: with both rows gone, a single unlabelled slide holding
        // the cue's title "Song" is saved, under a new id.
        QTest::newRow("delete every row") << u"delete all"_s << QStringList{u": Song"_s} << QList<int>{-1};
        // A section added and left blank is saved as well, with an empty label and empty text,
        // behind the two old ones.
        QTest::newRow("add section alone")
            << u"add"_s << QStringList{u"Verse 1: v one|v two"_s, u"Chorus: c one|c two|c three"_s, u": "_s}
            << QList<int>{0, 1, -1};
        // Enter at the end of "v two" gives a third, empty line, and the save must not trim it.
        QTest::newRow("trailing line feed") << u"line feed"_s
                                            << QStringList{u"Verse 1: v one|v two|"_s, u"Chorus: c one|c two|c three"_s}
                                            << QList<int>{0, 1};
        // The chorus moves up to position 0 but keeps the id it had at position 1, hence the list
        // {1}.
        QTest::newRow("delete the verse") << u"delete verse"_s << QStringList{u"Chorus: c one|c two|c three"_s}
                                          << QList<int>{1};
    }
    void edits()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, after);
        QFETCH(QList<int>, ids);
        const Cue before = addSong();
        auto dialog = open(before.id);
        // What the dialog opens with: one row per slide, the label in its own field, and the
        // slide's lines joined by line feeds.
        QCOMPARE(texts(dialog.get()).size(), 2);
        QCOMPARE(labels(dialog.get()).at(0)->text(), u"Verse 1"_s);
        QCOMPARE(texts(dialog.get()).at(1)->toPlainText(), u"c one\nc two\nc three"_s);

        QSignalSpy changed(m_engine.get(), &KelvaneEngine::presentationChanged);
        // A data row whose action matches no branch makes no edit at all and then fails at the
        // wait for the save.
        if (action == u"edit chorus"_s) {
            typeAtEnd(texts(dialog.get()).at(1), u"!"_s);
        } else if (action == u"relabel verse"_s) {
            QLineEdit* label = labels(dialog.get()).at(0);
            label->setFocus();
            // Moves the cursor to the end without selecting, so that "b" turns "Verse 1" into
            // "Verse 1b" instead of replacing marked text.
            label->end(false);
            QTest::keyClicks(label, u"b"_s);
        } else if (action == u"delete all"_s) {
            // The buttons are collected once, before the first click. That works as long as
            // deleting one row leaves the buttons of the other rows alive.
            for (QToolButton* each : deleteButtons(dialog.get()))
                QTest::mouseClick(each, Qt::LeftButton);
        } else if (action == u"delete verse"_s) {
            QTest::mouseClick(deleteButtons(dialog.get()).at(0), Qt::LeftButton);
        } else if (action == u"add"_s) {
            QTest::mouseClick(button(dialog.get(), u"Add section"_s), Qt::LeftButton);
        } else if (action == u"line feed"_s) {
            typeAtEnd(texts(dialog.get()).at(0), u"\n"_s);
        }
        // Checked before the event loop gets time for the pause: an edit must not be written on
        // the spot. The next line then runs the loop for up to two seconds until the save arrives.
        QCOMPARE(changed.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 2000);
        const Cue saved = stored(before.id);
        QCOMPARE(shown(saved), after);
        QCOMPARE(saved.title, u"Song"_s);
        QCOMPARE(saved.kind, CueKind::Song);
        // For {0, 1, -1}, slides 0 and 1 must carry the old ids at 0 and 1, while slide 2 must
        // differ from both old ids. The comparison with "after" has already fixed the number of
        // slides, so the indexing stays in range.
        for (int i = 0; i < ids.size(); ++i) {
            if (ids.at(i) >= 0)
                QCOMPARE(saved.slides.at(i).id, before.slides.at(ids.at(i)).id);
            else
                for (const Slide& old : before.slides)
                    QVERIFY(saved.slides.at(i).id != old.id);
            QCOMPARE(saved.slides.at(i).kind, SlideKind::Text);
        }
        // Long enough for a second, needless save to show up, for instance one set off by the
        // dialog hearing of its own change.
        QTest::qWait(500);
        QCOMPARE(changed.count(), 1);
    }

    // Timestamps the last key and the first save on one clock and looks at the gap. A timer
    // started by the first key and not restarted by later ones would fire in the middle of the
    // typing and make the gap negative.
    void burstOfTypingSavesOnceAfterThePause()
    {
        const Cue before = addSong();
        auto dialog = open(before.id);
        QPlainTextEdit* edit = texts(dialog.get()).at(0);
        QElapsedTimer clock;
        clock.start();
        qint64 lastKey = 0;
        // -1 stands for "not saved yet".
        qint64 savedAt = -1;
        connect(m_engine.get(), &KelvaneEngine::presentationChanged, this, [&] {
            // Keeps the first save alone; a later one would otherwise overwrite the time of a save
            // that came too early.
            if (savedAt < 0)
                savedAt = clock.elapsed();
        });
        QSignalSpy changed(m_engine.get(), &KelvaneEngine::presentationChanged);
        edit->setFocus();
        edit->moveCursor(QTextCursor::End);
        // Keys for well over a second, each well inside the pause.
        while (clock.elapsed() < 1200) {
            QTest::keyClicks(edit, u"la "_s);
            // Read after the keys have been delivered, so the time spent typing does not count
            // towards the pause.
            lastKey = clock.elapsed();
            QTest::qWait(60);
        }
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 3000);
        QVERIFY2(savedAt - lastKey >= 400, qPrintable(u"saved %1 ms after the last key"_s.arg(savedAt - lastKey)));
        QTest::qWait(600);
        QCOMPARE(changed.count(), 1);
        // The final space is part of the check: the save holds the text up to the last key,
        // untrimmed.
        QVERIFY(stored(before.id).slides.first().lines.last().endsWith(u"la la "_s));
    }

    // Each slide carries something that neither its label nor its lines hold: a reference and
    // verses, an image source and the disabled flag, a playlist trigger. A save that rebuilt
    // slides from the visible rows would lose these.
    void editingKeepsOtherKindsWhole()
    {
        Cue cue;
        cue.title = u"Mixed"_s;
        Slide scripture = textSlide(u"John 3:16"_s, {u"For God so loved"_s});
        scripture.kind = SlideKind::Scripture;
        scripture.reference = u"John 3:16"_s;
        scripture.verses = {u"16"_s};
        Slide image;
        image.kind = SlideKind::Image;
        image.source = u"/media/cross.png"_s;
        image.disabled = true;
        Slide words = textSlide(u"Verse"_s, {u"one"_s});
        words.playlistTrigger = u"bells"_s;
        cue.slides = {scripture, image, words};
        Arrangement order;
        order.order = {2, 0, 1, 2};
        cue.arrangements = {order};
        m_engine->appendCue(cue);
        const Cue before = m_engine->runningOrder.last();

        auto dialog = open(before.id);
        // The image slide has a row too, though it has no lines, so rows and slides share their
        // numbering.
        QCOMPARE(texts(dialog.get()).size(), 3);
        typeAtEnd(texts(dialog.get()).at(2), u" two"_s);
        QTest::mouseClick(button(dialog.get(), u"Done"_s), Qt::LeftButton); // the pending edit is saved
        // Read without waiting, so the click on Done has to save at once and not leave the edit to
        // the timer.
        const Cue saved = stored(before.id);
        QCOMPARE(saved.slides.size(), 3);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(saved.slides.at(i).id, before.slides.at(i).id);
            // Comparing the JSON covers the fields that slideToJson writes in one go, without
            // listing them here.
            QCOMPARE(slideToJson(saved.slides.at(i)), slideToJson(before.slides.at(i)));
        }
        QCOMPARE(saved.slides.at(2).id, before.slides.at(2).id);
        QCOMPARE(saved.slides.at(2).lines, QStringList{u"one two"_s});
        QCOMPARE(saved.slides.at(2).playlistTrigger, u"bells"_s); // a text slide keeps its fields
        QCOMPARE(saved.arrangements.first().order, (QList<int>{2, 0, 1, 2}));

        // An edited slide of another kind becomes text under its id.
        auto again = open(before.id);
        typeAtEnd(texts(again.get()).at(0), u" the world"_s);
        // Called directly instead of through the button: accepting the dialog must write a pending
        // edit as well.
        again->accept();
        const Cue twice = stored(before.id);
        QCOMPARE(twice.slides.at(0).id, before.slides.at(0).id);
        QCOMPARE(twice.slides.at(0).kind, SlideKind::Text);
        QCOMPARE(twice.slides.at(0).lines, QStringList{u"For God so loved the world"_s});
        // The edited words no longer match the passage, so the reference goes along with the kind,
        // while the id stays.
        QCOMPARE(twice.slides.at(0).reference, QString());
        QCOMPARE(slideToJson(twice.slides.at(1)), slideToJson(before.slides.at(1)));
    }

    // Random deletions, additions and edits: every arrangement stays in range and every
    // entry still plays the section it played, or goes with its section.
    void arrangementsFollowTheirSections()
    {
        // The fixed seed makes the run repeatable, and a failure message with the round number can
        // be reproduced as it stands.
        QRandomGenerator random(90210);
        for (int round = 0; round < 25; ++round) {
            // bounded(6) gives 0 to 5, so a cue has 1 to 6 sections.
            const int count = 1 + int(random.bounded(6));
            Cue cue;
            cue.title = u"Round %1"_s.arg(round);
            for (int s = 0; s < count; ++s)
                cue.slides.append(textSlide(u"S%1"_s.arg(s), {u"line %1"_s.arg(s)}));
            for (int a = 0; a < 2; ++a) {
                Arrangement arrangement;
                // Zero to seven entries, each from 0 to count - 1. Empty arrangements and repeated
                // sections both occur.
                for (int e = 0, n = int(random.bounded(8)); e < n; ++e)
                    arrangement.order.append(int(random.bounded(count)));
                cue.arrangements.append(arrangement);
            }
            m_engine->appendCue(cue);
            const Cue before = m_engine->runningOrder.last();

            auto dialog = open(before.id);
            QStringList kept; // ids of the surviving original rows, top to bottom
            for (const Slide& slide : before.slides)
                kept.append(slide.id);
            for (int step = 0, steps = 1 + int(random.bounded(5)); step < steps; ++step) {
                const int choice = int(random.bounded(3));
                // Fetched in each step, as the step before may have added or removed rows.
                const QList<QPlainTextEdit*> rows = texts(dialog.get());
                if (choice == 0 && !rows.isEmpty()) {
                    const int row = int(random.bounded(rows.size()));
                    QTest::mouseClick(deleteButtons(dialog.get()).at(row), Qt::LeftButton);
                    // Added rows sit below the original ones, so an index beyond "kept" is an
                    // added row. With three originals left and one added, row 3 is the new one and
                    // nothing is struck from the list.
                    if (row < kept.size())
                        kept.removeAt(row);
                } else if (choice == 1) {
                    QTest::mouseClick(button(dialog.get(), u"Add section"_s), Qt::LeftButton);
                } else if (!rows.isEmpty()) {
                    // A deletion drawn with no rows left ends up at this condition too and does
                    // nothing.
                    typeAtEnd(rows.at(int(random.bounded(rows.size()))), u"x"_s);
                }
            }
            QTest::mouseClick(button(dialog.get(), u"Done"_s), Qt::LeftButton);
            dialog.reset();

            const Cue saved = stored(before.id);
            // Holds even when the steps deleted every row, because the save then puts in one slide
            // of its own.
            QVERIFY(!saved.slides.isEmpty());
            for (int a = 0; a < before.arrangements.size(); ++a) {
                // Compared by id, since positions shift. With sections S0, S1, S2, the order {2,
                // 0, 2} and S0 deleted, the expected ids are S2, S2, stored as {1, 1}. If all
                // original sections are gone the list is empty, although the cue still has a
                // slide.
                QStringList expected; // the ids the arrangement played that are still there
                for (const int entry : before.arrangements.at(a).order)
                    if (kept.contains(before.slides.at(entry).id))
                        expected.append(before.slides.at(entry).id);
                QStringList played;
                for (const int entry : saved.arrangements.at(a).order) {
                    // The range is checked before at(), which would stop the whole program on a
                    // bad index in a debug build.
                    QVERIFY2(entry >= 0 && entry < saved.slides.size(), qPrintable(u"round %1"_s.arg(round)));
                    played.append(saved.slides.at(entry).id);
                }
                QCOMPARE(played, expected);
            }
        }
    }

    void cuesItMustLeaveAlone_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("no live cue") << u"no live cue"_s;
        QTest::newRow("unknown id") << u"unknown id"_s;
        QTest::newRow("cue deleted while open") << u"deleted"_s;
    }
    void cuesItMustLeaveAlone()
    {
        QFETCH(QString, situation);
        const Cue song = addSong();
        // Nothing is live in this test, so the empty id of "no live cue" finds no cue, just as
        // "nope" does.
        const QString id = situation == u"deleted"_s ? song.id : situation == u"unknown id"_s ? u"nope"_s : QString();
        auto dialog = open(id);
        if (situation == u"deleted"_s) {
            // The rows were filled from a cue that existed; it disappears under the open dialog in
            // the next step.
            QCOMPARE(texts(dialog.get()).size(), 2);
            m_engine->removeCue(song.id);
        } else {
            QVERIFY(dialog->findChild<QLabel*>());
            bool noLiveCue = false;
            // An unknown id gets the same caption as having no live cue.
            for (QLabel* label : dialog->findChildren<QLabel*>())
                noLiveCue = noLiveCue || label->text() == u"· (no live cue)"_s;
            QVERIFY(noLiveCue);
            QCOMPARE(texts(dialog.get()).size(), 0);
        }
        const QList<Cue> order = m_engine->runningOrder;
        // Created after removeCue(), whose own signal must not count.
        QSignalSpy changed(m_engine.get(), &KelvaneEngine::presentationChanged);
        // The dialog still takes input without a cue to write to. Both ways of saving are then
        // tried: the wait outlasts the pause, and Done would write what is pending.
        QTest::mouseClick(button(dialog.get(), u"Add section"_s), Qt::LeftButton);
        typeAtEnd(texts(dialog.get()).last(), u"words"_s);
        QTest::qWait(600);
        QTest::mouseClick(button(dialog.get(), u"Done"_s), Qt::LeftButton);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_engine->runningOrder.size(), order.size());
        // The cue is missing exactly in the "deleted" case: a late save must not bring it back,
        // and in the other cases it must not vanish.
        QVERIFY(!m_engine->cueById(song.id) == (situation == u"deleted"_s));
        if (situation != u"deleted"_s)
            QCOMPARE(shown(stored(song.id)), shown(song));
    }

    // The cue is changed elsewhere while the dialog is open: rebuilt with new slides (as a
    // phone's song route or the song editor does), or one section edited while another is
    // being typed here. The dialog takes the change in with its notice, and its own save
    // keeps both: nothing the dialog did not see is written over.
    // The cue is changed elsewhere while the dialog is open: rebuilt with new slide ids (as
    // a phone's song route or the song editor does), or one section edited in place. The
    // dialog takes the change in with its notice, and its own save keeps both; an edit here
    // to the very section changed elsewhere gives way, and the notice names it. Nothing the
    // dialog did not see is written over.
    void outsideChangeWhileOpen_data()
    {
        QTest::addColumn<QString>("outside"); // rebuild | verse | chorus
        QTest::addColumn<bool>("typedFirst"); // typed here before the outside change
        QTest::addColumn<int>("row");         // the row typed into
        QTest::addColumn<QStringList>("saved");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<bool>("gaveWay");
        const QStringList rebuilt{u"Verse 1: V ONE|v two"_s, u"Bridge: b"_s, u"Chorus: c one|c two|c three"_s};
        // The "!" lands in the verse as rebuilt, "V ONE|v two", so the dialog must have replaced
        // its rows before the typing. The order {0, 2, 1, 2} is the one set outside.
        QTest::newRow("rebuilt with new slides, then typed")
            << u"rebuild"_s << false << 0
            << QStringList{u"Verse 1: V ONE|v two!"_s, u"Bridge: b"_s, u"Chorus: c one|c two|c three"_s}
            << QList<int>{0, 2, 1, 2} << false;
        // The hard case: the chorus is typed into at row 1, then comes back with a new slide at
        // position 2 behind the bridge. The pending "!" has to follow it there, so neither the old
        // position nor the old id is enough to find it.
        QTest::newRow("typed, then rebuilt with new slides")
            << u"rebuild"_s << true << 1
            << QStringList{u"Verse 1: V ONE|v two"_s, u"Bridge: b"_s, u"Chorus: c one|c two|c three!"_s}
            << QList<int>{0, 2, 1, 2} << false;
        QTest::newRow("typed, then another section edited in place")
            << u"verse"_s << true << 1 << QStringList{u"Verse 1: V ONE|v two"_s, u"Chorus: c one|c two|c three!"_s}
            << QList<int>{0, 1, 0, 1} << false;
        // Both sides changed the chorus. The outside text "C ONE" stays, the "!" typed here is
        // dropped, and the notice has to name the section.
        QTest::newRow("typed, then the same section edited elsewhere")
            << u"chorus"_s << true << 1 << QStringList{u"Verse 1: v one|v two"_s, u"Chorus: C ONE|c two|c three"_s}
            << QList<int>{0, 1, 0, 1} << true;
    }

    void outsideChangeWhileOpen()
    {
        QFETCH(QString, outside);
        QFETCH(bool, typedFirst);
        QFETCH(int, row);
        QFETCH(QStringList, saved);
        QFETCH(QList<int>, order);
        QFETCH(bool, gaveWay);
        Cue song = addSong();
        Arrangement arrangement;
        arrangement.order = {0, 1, 0, 1};
        song.arrangements = {arrangement};
        // Gives the song an arrangement before the dialog opens, so the dialog sees it from the
        // start and no notice is due yet.
        m_engine->updateCue(song);
        auto dialog = open(song.id);
        // Found by object name. If it is missing, both visibility flags stay false and the check
        // at the end fails rather than crashing.
        QWidget* notice = dialog->findChild<QWidget*>(u"ReflowNotice"_s);
        const bool noticeAtOpen = notice && notice->isVisible();

        Cue changed = stored(song.id);
        if (outside == u"rebuild"_s) {
            changed.slides = {textSlide(u"Verse 1"_s, {u"V ONE"_s, u"v two"_s}), textSlide(u"Bridge"_s, {u"b"_s}),
                              textSlide(u"Chorus"_s, {u"c one"_s, u"c two"_s, u"c three"_s})};
            // Indexes into the new slides: verse, chorus, bridge, chorus.
            changed.arrangements.first().order = {0, 2, 1, 2};
        } else if (outside == u"verse"_s) {
            changed.slides[0].lines = {u"V ONE"_s, u"v two"_s};
        } else {
            changed.slides[1].lines = {u"C ONE"_s, u"c two"_s, u"c three"_s};
        }
        QSignalSpy announced(m_engine.get(), &KelvaneEngine::presentationChanged);
        if (typedFirst)
            typeAtEnd(texts(dialog.get()).at(row), u"!"_s);
        m_engine->updateCue(changed); // before the dialog's pause is over
        // Read straight after updateCue(), with no event processing between, so the notice has to
        // appear in the same call. The text is taken now as well, before the dialog's own save can
        // change it.
        const bool noticeShown = notice && notice->isVisible();
        const QString noticeText = notice ? notice->property("text").toString() : QString();
        if (!typedFirst)
            typeAtEnd(texts(dialog.get()).at(row), u"!"_s);
        QTRY_COMPARE_WITH_TIMEOUT(announced.count(), 2, 2000); // the outside change, then the dialog's save
        const Cue now = stored(song.id);
        QCOMPARE(shown(now), saved);
        QCOMPARE(now.arrangements.first().order, order);
        QStringList rows;
        for (QPlainTextEdit* text : texts(dialog.get()))
            rows << text->toPlainText().replace(u'\n', u'|');
        QStringList lines;
        // Cuts off the label: "Verse 1: V ONE|v two" becomes "V ONE|v two". The open rows must
        // show the same text as the stored cue, or the next save would undo the merge.
        for (const QString& each : saved)
            lines << each.section(u": "_s, 1);
        QCOMPARE(rows, lines);
        QVERIFY(!noticeAtOpen && noticeShown);
        // An equality, so it works both ways: the chorus is named when its edit gave way and must
        // not be named otherwise.
        QCOMPARE(noticeText.contains(u"“Chorus”"_s), gaveWay);
    }

    void liveCueEditedAndRenameMeanwhileKept()
    {
        const Cue song = addSong();
        m_engine->appendCue(enginetest::namedCue(1, 1));
        // Cue 0 is the song and slide 0 its verse; the second cue is there so that the song is not
        // the sole candidate.
        m_engine->goLiveAt(0, 0);
        auto dialog = open(QString());
        bool titled = false;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            titled = titled || label->text() == u"· Song"_s;
        QVERIFY(titled);
        // Renamed elsewhere (a phone, say) while the dialog is open.
        Cue renamed = song;
        renamed.title = u"Song (renamed)"_s;
        m_engine->updateCue(renamed);
        // Starts after the rename, so that a signal from updateCue() cannot pass for the dialog's
        // save.
        QSignalSpy live(m_engine.get(), &KelvaneEngine::liveChanged);
        typeAtEnd(texts(dialog.get()).at(0), u"!"_s);
        QTRY_VERIFY_WITH_TIMEOUT(live.count() >= 1, 2000);
        const Cue saved = stored(song.id);
        // The dialog opened under the old title. Its save has to start from the cue as it is now
        // and must not put "Song" back.
        QCOMPARE(saved.title, u"Song (renamed)"_s);
        QCOMPARE(saved.slides.at(0).lines, (QStringList{u"v one"_s, u"v two!"_s}));
        // The slide on air has to take over the edit too, not just the stored cue.
        QCOMPARE(m_engine->rawLiveSlide().lines, (QStringList{u"v one"_s, u"v two!"_s}));
    }
};

QTEST_MAIN(ReflowTest)
#include "tst_reflow.moc"
