// The slide edit and slide grid dialogs on a real engine over a fresh library, through
// real typing and clicks: what the edit dialog opens with and hands back, the grid's
// counts and captions, which slide a thumbnail click takes live (also after the running
// order changed under the open grid), and the icons the Edit workspace draws.
#include "workspaces/edit/CueKindIcon.h"
#include "workspaces/edit/SlideEditDialog.h"
#include "workspaces/edit/SlideGridDialog.h"

#include "common/DialogDriver.h"
#include "common/ProgramCatalogue.h"
#include "engine/EngineTestSupport.h"
#include "render/canvas/SlideCanvasWidget.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Every icon the Edit workspace's rail, detail and dialogs ask the icon set for.
const QStringList kEditIconNames{
    u"pencil"_s,           u"record.circle"_s,   u"music.note"_s,       u"book.closed"_s,
    u"play.rectangle"_s,   u"megaphone"_s,       u"text.bubble"_s,      u"rectangle.on.rectangle"_s,
    u"text.below.photo"_s, u"hands.sparkles"_s,  u"dollarsign.circle"_s, u"timer"_s,
    u"rectangle.dashed"_s, u"photo"_s,
};

// Sets just the three members the edit dialog tests look at; the rest of the slide keeps its
// defaults.
Slide slideOf(SlideKind kind, const QStringList& lines, const QString& label)
{
    Slide slide;
    slide.kind = kind;
    slide.lines = lines;
    slide.sectionLabel = label;
    return slide;
}

// Matches the whole visible text, so the buttons are found by their English captions. The result
// is null when no button has that text, and callers hand it straight to the click.
QPushButton* button(QWidget* dialog, const QString& text)
{
    for (QPushButton* each : dialog->findChildren<QPushButton*>())
        if (each->text() == text)
            return each;
    return nullptr;
}

// Searches all levels below the parent, so captions inside the grid's tiles are listed along with
// the dialog's own headings.
QStringList labelTexts(QWidget* parent)
{
    QStringList texts;
    for (QLabel* each : parent->findChildren<QLabel*>())
        texts.append(each->text());
    return texts;
}

// Tests index this list by stored slide position, relying on the tiles being found in the order of
// the slides; gridCounts checks that against their places on screen.
QList<QToolButton*> tiles(QWidget* dialog)
{
    return dialog->findChildren<QToolButton*>(u"SlideTile"_s);
}

// Types into the entry; a line feed is the Return key.
void typeLines(QPlainTextEdit* edit, const QString& text)
{
    edit->setFocus();
    // Return is pressed between parts, not after them: "a\nb\n" splits into "a", "b" and an empty
    // part, giving two Returns and a trailing empty line. An empty text gives one empty part and
    // types nothing.
    const QStringList parts = text.split(u'\n');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, parts.at(i));
    }
}

// "<cue position>:<played position>:<slide line>", "-" when nothing is live.
QString live(const KelvaneEngine& engine)
{
    // The indices say nothing useful without a live cue, so this case gets a text of its own that
    // no live slide can produce.
    if (!engine.liveCue())
        return u"-"_s;
    // The middle number counts played slides, while the name tells which stored slide it is.
    // "1:1:c1s2" is the cue at position 1, its second played slide, showing stored slide 2; the
    // two differ once slides are disabled or arranged.
    return u"%1:%2:%3"_s.arg(engine.liveCueIndex).arg(engine.liveSlideIndex).arg(enginetest::liveName(engine));
}

} // namespace

class SlideDialogsTest : public QObject {
    Q_OBJECT

private:
    // Built anew for each test function and data row. The dialogs are locals of the test
    // functions, so they are gone before cleanup() drops the engine whose pointer they were given.
    std::unique_ptr<KelvaneEngine> m_engine;

private slots:
    void initTestCase()
    {
        enginetest::useApplicationNames();
        // Qt takes plural forms from a loaded catalogue, so "1 slide" and "2 slides" need one even
        // in English.
        QVERIFY(installEnglishCatalogue());
    }
    void init()
    {
        // The library is emptied before the engine is constructed, so that cues from an earlier
        // row cannot show up in its running order.
        enginetest::resetLibrary();
        m_engine = std::make_unique<KelvaneEngine>();
    }
    void cleanup() { m_engine.reset(); }

    // A text slide fills the entry with its lines joined by line feeds. The other kinds keep their
    // section label but open with an empty entry, so their lines are not offered for editing. The
    // markup row checks that tags reach both entries as typed characters.
    void editOpensWith_data()
    {
        QTest::addColumn<Slide>("slide");
        QTest::addColumn<QString>("entry");
        QTest::newRow("text slide") << slideOf(SlideKind::Text, {u"First line"_s, u"Second line"_s}, u"Verse 1"_s)
                                    << u"First line\nSecond line"_s;
        QTest::newRow("scripture slide") << slideOf(SlideKind::Scripture, {u"For God so loved"_s}, u"John 3:16"_s)
                                         << QString();
        QTest::newRow("image slide") << slideOf(SlideKind::Image, {u"caption"_s}, u"Welcome"_s) << QString();
        QTest::newRow("markup stays text") << slideOf(SlideKind::Text, {u"<b>x</b>"_s}, u"<i>Tag</i>"_s)
                                           << u"<b>x</b>"_s;
    }
    void editOpensWith()
    {
        QFETCH(Slide, slide);
        QFETCH(QString, entry);
        SlideEditDialog dialog(slide);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), u"Edit Slide"_s);
        const QStringList texts = labelTexts(&dialog);
        QVERIFY(texts.contains(u"Only text slides are editable from this dialog."_s));
        QVERIFY(texts.contains(u"SECTION LABEL (OPTIONAL)"_s));
        QVERIFY(texts.contains(u"LINES"_s));

        auto* label = dialog.findChild<QLineEdit*>();
        auto* lines = dialog.findChild<QPlainTextEdit*>();
        QCOMPARE(label->text(), slide.sectionLabel);
        QCOMPARE(label->placeholderText(), u"e.g. Verse 1"_s);
        // Plain text is compared, so a tag that had been interpreted as formatting would be
        // missing here and fail the markup row.
        QCOMPARE(lines->toPlainText(), entry);
        QCOMPARE(dialog.sectionLabel(), slide.sectionLabel);
        // Untouched, a text slide hands back its own lines; any other kind one empty line.
        QCOMPARE(dialog.lines(), entry.split(u'\n'));
    }

    // The label loses blanks at both ends, the lines lose nothing: "a\nb\n" comes back as three
    // entries, the last one empty. Leading blank lines are kept as well, and an entry left empty
    // still counts as one line.
    void editHandsBack_data()
    {
        QTest::addColumn<QString>("typedLabel");
        QTest::addColumn<QString>("typedLines");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("blanks trimmed, trailing line feed kept")
            << u"  Chorus 2 \t"_s << u"a\nb\n"_s << u"Chorus 2"_s << QStringList{u"a"_s, u"b"_s, u""_s};
        QTest::newRow("empty entries") << u"   "_s << QString() << QString() << QStringList{QString()};
        QTest::newRow("blank lines inside") << u"Bridge"_s << u"\n\nx"_s << u"Bridge"_s
                                            << QStringList{QString(), QString(), u"x"_s};
    }
    void editHandsBack()
    {
        QFETCH(QString, typedLabel);
        QFETCH(QString, typedLines);
        QFETCH(QString, label);
        QFETCH(QStringList, lines);
        // A scripture slide without a label opens with both entries empty, so whatever comes back
        // was typed here. Finding "withheld" in the result would mean the slide's own lines had
        // leaked through.
        SlideEditDialog dialog(slideOf(SlideKind::Scripture, {u"withheld"_s}, QString()));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* labelEdit = dialog.findChild<QLineEdit*>();
        labelEdit->setFocus();
        QTest::keyClicks(labelEdit, typedLabel);
        typeLines(dialog.findChild<QPlainTextEdit*>(), typedLines);
        // Both values are read before Save is clicked: they reflect the entries as they stand and
        // do not depend on the dialog being accepted.
        QCOMPARE(dialog.sectionLabel(), label);
        QCOMPARE(dialog.lines(), lines);
        // The dialog was opened with show(), so there is no return value from exec to check; the
        // stored result and the hidden window stand in for it.
        QTest::mouseClick(button(&dialog, u"Save"_s), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    void editCloses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("Save") << u"Save"_s << int(QDialog::Accepted);
        QTest::newRow("Return in the label is Save") << u"Return"_s << int(QDialog::Accepted);
        QTest::newRow("Cancel") << u"Cancel"_s << int(QDialog::Rejected);
        QTest::newRow("Escape") << u"Escape"_s << int(QDialog::Rejected);
    }
    void editCloses()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        ryx::test::DialogDriver driver;
        // Registered ahead of exec(), which does not return until the dialog closes; the typing
        // and the closing action happen while it is running.
        driver.drive<SlideEditDialog>([&](SlideEditDialog* dialog) {
            auto* label = dialog->findChild<QLineEdit*>();
            label->setFocus();
            // The label opens as "V", so one typed character makes it "Vx". That value is checked
            // after each way of closing, including Cancel and Escape.
            QTest::keyClicks(label, u"x"_s);
            if (how == u"Return"_s)
                QTest::keyClick(label, Qt::Key_Return);
            else if (how == u"Escape"_s)
                QTest::keyClick(label, Qt::Key_Escape);
            else
                QTest::mouseClick(button(dialog, how), Qt::LeftButton);
        });
        SlideEditDialog dialog(slideOf(SlideKind::Text, {u"one"_s}, u"V"_s));
        QCOMPARE(dialog.exec(), result);
        QVERIFY(driver.failure().isEmpty());
        // Whatever closed it, the dialog only collected: the values are there to take or leave.
        QCOMPARE(dialog.sectionLabel(), u"Vx"_s);
    }

    // The title column is the heading inside the dialog, not the window title, which is the same
    // for every row. An id the engine does not know falls back to the heading "Slide Grid" and a
    // count of zero, although the running order does hold a cue with three slides.
    void gridCounts_data()
    {
        QTest::addColumn<int>("slides");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("count");
        QTest::newRow("one slide") << 1 << false << u"Cue 0"_s << u"1 slide"_s;
        QTest::newRow("no slides") << 0 << false << u"Cue 0"_s << u"0 slides"_s;
        QTest::newRow("two slides") << 2 << false << u"Cue 0"_s << u"2 slides"_s;
        QTest::newRow("seven slides") << 7 << false << u"Cue 0"_s << u"7 slides"_s;
        QTest::newRow("unknown cue") << 3 << true << u"Slide Grid"_s << u"0 slides"_s;
    }
    void gridCounts()
    {
        QFETCH(int, slides);
        QFETCH(bool, missing);
        QFETCH(QString, title);
        QFETCH(QString, count);
        m_engine->appendCue(enginetest::namedCue(0, slides));
        // The cue is appended in either case, so the unknown id is tested against a running order
        // that is not empty.
        const QString id = missing ? u"no-such-cue"_s : m_engine->runningOrder.last().id;
        SlideGridDialog dialog(m_engine.get(), id);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), u"Slide Grid"_s);
        const QStringList texts = labelTexts(&dialog);
        QVERIFY2(texts.contains(title), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.contains(count), qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(u"Click a slide to take it live."_s));

        const QList<QToolButton*> shown = tiles(&dialog);
        // No tile may come from some other cue when the id is unknown.
        QCOMPARE(shown.size(), missing ? 0 : slides);
        // Three to a row, in stored order.
        for (int j = 1; j < shown.size(); ++j) {
            const QRect before = shown.at(j - 1)->geometry();
            const QRect here = shown.at(j)->geometry();
            // Tiles 0, 3 and 6 start a row. With seven slides, tile 3 must lie below tile 2 and
            // line up with tile 0 on the left, while tile 4 shares tile 3's top. With no slide or
            // a single one the loop has nothing to compare.
            if (j % 3 == 0) {
                QVERIFY(here.top() > before.bottom());
                QCOMPARE(here.left(), shown.at(0)->geometry().left());
            } else {
                QCOMPARE(here.top(), before.top());
                QVERIFY(here.left() > before.right());
            }
        }
        // Done accepts the dialog; the slides have gone live by then through the clicks
        // themselves, so there is no choice to confirm.
        QTest::mouseClick(button(&dialog, u"Done"_s), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    // Languages with more than two plural forms: the count is one whole message, not an
    // English "s" glued on.
    void gridCountsTranslated_data()
    {
        // Russian picks the form by the last digits: 1 and 21 share one, 3 takes a second and 5 a
        // third. A rule that only asks whether the count is one would get 21 and either 3 or 5
        // wrong.
        QTest::addColumn<int>("slides");
        QTest::addColumn<QString>("count");
        QTest::newRow("one") << 1 << u"1 слайд"_s;
        QTest::newRow("three") << 3 << u"3 слайда"_s;
        QTest::newRow("five") << 5 << u"5 слайдов"_s;
        QTest::newRow("twenty-one") << 21 << u"21 слайд"_s;
    }
    void gridCountsTranslated()
    {
        QFETCH(int, slides);
        QFETCH(QString, count);
        QTranslator russian;
        QVERIFY(loadProgramCatalogue(russian, u"ru"_s));
        QCoreApplication::installTranslator(&russian);
        m_engine->appendCue(enginetest::namedCue(0, slides));
        SlideGridDialog dialog(m_engine.get(), m_engine->runningOrder.last().id);
        // The dialog takes its texts while it is constructed and keeps them, so the translator is
        // needed only that long. Removing it before the check also keeps it from outliving the
        // dialog's construction into tests that compare English texts.
        QCoreApplication::removeTranslator(&russian);
        const QStringList texts = labelTexts(&dialog);
        QVERIFY2(texts.contains(count), qPrintable(texts.join(u'|')));
    }

    void gridCaptions()
    {
        Cue cue = enginetest::namedCue(0, 3);
        // Both the tags and the ampersand must come through unchanged, the ampersand being a
        // character that Qt can also read as a shortcut mark.
        cue.title = u"<b>Amazing</b> & Grace"_s;
        cue.slides[0].sectionLabel = u"Verse 1"_s;
        cue.slides[1].sectionLabel = u"<i>Chorus</i>"_s;
        m_engine->appendCue(cue);
        SlideGridDialog dialog(m_engine.get(), m_engine->runningOrder.last().id);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QStringList captions;
        // Only the first two slides are given a label above; the third falls back to its position
        // counted from one, hence "Slide 3".
        for (QToolButton* tile : tiles(&dialog)) {
            auto* caption = tile->findChild<QLabel*>();
            // The text alone would not reveal a problem: a label left to detect the format itself
            // returns the same string but would draw the tags as italics.
            QCOMPARE(caption->textFormat(), Qt::PlainText);
            captions.append(caption->text());
        }
        QCOMPARE(captions, (QStringList{u"Verse 1"_s, u"<i>Chorus</i>"_s, u"Slide 3"_s}));
        // Each thumbnail draws its slide: the canvas shows more than one colour.
        for (SlideCanvasWidget* canvas : dialog.findChildren<SlideCanvasWidget*>()) {
            const QImage picture = canvas->grab().toImage();
            // The corner stands for the background. One sampled pixel of another colour is enough,
            // and the flag in both loop conditions ends the search there; looking at every third
            // pixel in each direction keeps it short.
            const QRgb corner = picture.pixel(0, 0);
            bool drawn = false;
            for (int y = 0; y < picture.height() && !drawn; y += 3)
                for (int x = 0; x < picture.width() && !drawn; x += 3)
                    drawn = picture.pixel(x, y) != corner;
            QVERIFY(drawn);
        }
        // Without this flag the test would pass when no label carried the title, as the format
        // check inside the loop would then never run.
        bool titleShown = false;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == cue.title) {
                QCOMPARE(label->textFormat(), Qt::PlainText);
                titleShown = true;
            }
        QVERIFY(titleShown);
    }

    // Clicks name tiles by stored slide position, and each is paired with the live text expected
    // right after it. An empty change leaves the running order as it was when the grid opened.
    void gridClicks_data()
    {
        QTest::addColumn<QList<int>>("arrangement"); // empty: none
        QTest::addColumn<QList<int>>("disabled");
        QTest::addColumn<QString>("change"); // what happens to the running order once the grid is open
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QStringList>("liveAfter"); // after each click
        // The grid's cue is "Cue 1" at position 1, behind a one-slide "Cue 0".
        QTest::newRow("no arrangement") << QList<int>{} << QList<int>{} << QString() << QList<int>{2, 0}
                                        << QStringList{u"1:2:c1s2"_s, u"1:0:c1s0"_s};
        // Disabled slides are left out of the played positions: with slide 1 disabled, tile 2 goes
        // live at played position 1 and tile 3 at position 2.
        QTest::newRow("second slide disabled")
            << QList<int>{} << QList<int>{1} << QString() << QList<int>{2, 3}
            << QStringList{u"1:1:c1s2"_s, u"1:2:c1s3"_s};
        // The first click finds nothing live and leaves it so; the last one shows that a disabled
        // tile does not take away what an earlier click put live.
        QTest::newRow("a disabled tile takes nothing live")
            << QList<int>{} << QList<int>{1} << QString() << QList<int>{1, 2, 1}
            << QStringList{u"-"_s, u"1:1:c1s2"_s, u"1:1:c1s2"_s};
        // The arrangement plays slide 3, then slide 0. Tile 0 is therefore live at position 1,
        // tile 1 is not played and leaves c1s0 up, and tile 3 goes live at position 0.
        QTest::newRow("outside the arrangement takes nothing live")
            << QList<int>{3, 0} << QList<int>{} << QString() << QList<int>{0, 1, 3}
            << QStringList{u"1:1:c1s0"_s, u"1:1:c1s0"_s, u"1:0:c1s3"_s};
        // Slide 0 is played at positions 0 and 2, and its tile takes the first. Slide 2 comes last
        // in the arrangement, so tile 2 goes live at position 3.
        QTest::newRow("a repeated slide goes live at its first place")
            << QList<int>{0, 1, 0, 2} << QList<int>{} << QString() << QList<int>{2, 0, 1}
            << QStringList{u"1:3:c1s2"_s, u"1:0:c1s0"_s, u"1:1:c1s1"_s};
        // The cue now sits at position 0, so the first number changes from 1 to 0. A grid that had
        // remembered the position it opened with would take the other cue live.
        QTest::newRow("cue moved to the front while open")
            << QList<int>{} << QList<int>{} << u"move"_s << QList<int>{3}
            << QStringList{u"0:3:c1s3"_s};
        // Another cue put in front moves this one from position 1 to 2.
        QTest::newRow("cue pushed back while open")
            << QList<int>{} << QList<int>{} << u"insert"_s << QList<int>{1}
            << QStringList{u"2:1:c1s1"_s};
        // Two slides are left but four tiles are still shown. Tile 3 has no slide behind it any
        // more and does nothing, while tile 1 works as before.
        QTest::newRow("slides cut while open") << QList<int>{} << QList<int>{} << u"cut"_s << QList<int>{3, 1}
                                               << QStringList{u"-"_s, u"1:1:c1s1"_s};
        QTest::newRow("cue removed while open") << QList<int>{} << QList<int>{} << u"remove"_s << QList<int>{0, 2}
                                                << QStringList{u"-"_s, u"-"_s};
    }
    void gridClicks()
    {
        QFETCH(QList<int>, arrangement);
        QFETCH(QList<int>, disabled);
        QFETCH(QString, change);
        QFETCH(QList<int>, clicks);
        QFETCH(QStringList, liveAfter);
        m_engine->appendCue(enginetest::namedCue(0, 1));
        Cue cue = arrangement.isEmpty() ? enginetest::namedCue(1, 4) : enginetest::arrangedCue(1, 4, arrangement);
        for (int index : disabled)
            cue.slides[index].disabled = true;
        m_engine->appendCue(cue);
        // Read from the engine after the cue was added, because the grid is opened by id and must
        // find the cue by it again once its position has changed.
        const QString id = m_engine->runningOrder.at(1).id;

        SlideGridDialog dialog(m_engine.get(), id);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Collected before the running order changes and clicked afterwards, so the open grid has
        // to keep these very buttons rather than build new ones.
        const QList<QToolButton*> shown = tiles(&dialog);
        // Disabled slides and slides outside the arrangement get a tile too; they only fail to go
        // live.
        QCOMPARE(shown.size(), 4);

        if (change == u"move"_s) {
            m_engine->moveCue(1, 0);
        } else if (change == u"insert"_s) {
            // The new cue is appended at position 2 and then moved to the front, so it ends up
            // ahead of both others.
            m_engine->appendCue(enginetest::namedCue(2, 2));
            m_engine->moveCue(2, 0);
        } else if (change == u"cut"_s) {
            // An edited copy with the same id is handed back, so the engine replaces the cue under
            // the grid instead of adding a second one.
            Cue cut = *m_engine->cueById(id);
            cut.slides.resize(2);
            m_engine->updateCue(cut);
        } else if (change == u"remove"_s) {
            m_engine->removeCue(id);
        }

        // Created after the change, so signals sent by moving, cutting or removing the cue are not
        // counted against the clicks.
        QSignalSpy liveChanged(m_engine.get(), &KelvaneEngine::liveChanged);
        QStringList seen;
        for (int tile : clicks) {
            // Each click is judged against the state just before it. In the disabled row the last
            // click leaves "1:1:c1s2" standing, so it must send no signal, though the click before
            // it did.
            const QString before = live(*m_engine);
            liveChanged.clear();
            QTest::mouseClick(shown.at(tile), Qt::LeftButton);
            seen.append(live(*m_engine));
            // A click that takes nothing live tells nobody anything.
            if (seen.last() == before)
                QCOMPARE(liveChanged.count(), 0);
            else
                QVERIFY(liveChanged.count() > 0);
            // The grid must also survive a click that finds its cue gone.
            QVERIFY(dialog.isVisible());
        }
        QCOMPARE(seen, liveAfter);
    }

    // Run as its caller runs it: the grid stays open through clicks, one slide after
    // another goes live, and only "Done" ends exec.
    void gridStaysOpen()
    {
        m_engine->appendCue(enginetest::namedCue(0, 3));
        const QString id = m_engine->runningOrder.last().id;
        QStringList seen;
        ryx::test::DialogDriver driver;
        driver.drive<SlideGridDialog>([&](SlideGridDialog* dialog) {
            const QList<QToolButton*> shown = tiles(dialog);
            for (int tile : {0, 2, 1}) {
                QTest::mouseClick(shown.at(tile), Qt::LeftButton);
                // Lets the event loop run, so that a close queued by the click would have taken
                // effect before the visibility is noted.
                QTest::qWait(20);
                seen.append(live(*m_engine) + (dialog->isVisible() ? u" open"_s : u" closed"_s));
            }
            // Nothing else in this handler closes the grid; without this click exec() below would
            // not return.
            QTest::mouseClick(button(dialog, u"Done"_s), Qt::LeftButton);
        });
        SlideGridDialog dialog(m_engine.get(), id);
        dialog.exec();
        QVERIFY(driver.failure().isEmpty());
        // The clicks go to tiles 0, 2 and 1, so the order recorded shows that each one took its
        // own slide live, not merely the next.
        QCOMPARE(seen, (QStringList{u"0:0:c0s0 open"_s, u"0:2:c0s2 open"_s, u"0:1:c0s1 open"_s}));
    }

    // One list of names, each drawn from the real icon set; the rail's kind icons are on it.
    void editIconsExist()
    {
        // An icon name the set does not have shows up as a null pixmap, and the name is printed so
        // that the missing one can be told from the rest.
        for (const QString& name : kEditIconNames)
            QVERIFY2(!tintedSvgPixmap(name, defaultAccentColor(), 13).isNull(), qPrintable(name));
        // Each number from -1 to 12 must map to a name on the list, -1 included. The loop above
        // has already shown that every listed name can be drawn, so together the two loops prove
        // that none of these kinds is left without a picture.
        for (int kind = -1; kind <= 12; ++kind)
            QVERIFY2(kEditIconNames.contains(cueKindIcon(kind)), qPrintable(cueKindIcon(kind)));
    }
};

QTEST_MAIN(SlideDialogsTest)
#include "tst_slidedialogs.moc"
