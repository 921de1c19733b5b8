// The Cue Plan page on a real engine: the service controls, the PREV / NOW / NEXT strip with
// NEXT UP, the status pill and item count, and the run sheet of the live cue with its PVW,
// PGM and playlist menu, driven with real clicks.
#include "panels/PanelTestSupport.h"

#include "engine/media/SlideMediaPictures.h"
#include "engine/media/SlideMediaThumbnail.h"
#include "model/service/Slide.h"
#include "render/canvas/SlideCanvasWidget.h"
#include "workspaces/cueplan/CuePlanWorkspace.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Stands for the picture expected in PREV or NEXT when the live slide has no neighbour there;
// apart from its kind it keeps the defaults of Slide.
Slide blank()
{
    Slide slide;
    slide.kind = SlideKind::Blank;
    return slide;
}

// The slide with that one line anywhere in the running order, or a blank slide for "blank".
Slide named(const KelvaneEngine& engine, const QString& name)
{
    // The match is on the whole line list, so a slide with a second line is passed over. The
    // search runs over stored slides, not arranged positions, which means a chorus sung twice is
    // found once and serves for both of its places.
    for (const Cue& cue : engine.runningOrder)
        for (const Slide& slide : cue.slides)
            if (slide.lines == QStringList{name})
                return slide;
    // Reached for "blank" and equally for a name that no slide carries, so the names in the test
    // rows have to follow the cue and slide numbering of enginetest::namedCue(), such as "c1s0".
    return blank();
}

// Whether the canvas shows the slide: its picture against one drawn on its own.
bool shows(SlideCanvasWidget* canvas, const Slide& slide, const Theme& theme)
{
    // Image equality covers size as well as pixels, so the reference takes the size of the canvas
    // and the theme before it is drawn. It is never shown; grab() renders a hidden widget too.
    SlideCanvasWidget reference;
    reference.resize(canvas->size());
    reference.setTheme(theme);
    reference.setSlide(slide);
    return canvas->grab().toImage() == reference.grab().toImage();
}

// Bundles the engine and the page built on it. The page is created by open() and not by the
// constructor, so a test can fill the running order before the page exists or while it is
// watching. The finders below go through the workspace pointer and need open() to have run.
struct Page {
    explicit Page(std::unique_ptr<KelvaneEngine> owned)
        : engine(std::move(owned))
    {
    }

    // A failing QVERIFY here leaves open() but not the test that called it. The workspace is
    // already set by then, so the finders still have a widget to search while the failure is
    // recorded.
    void open()
    {
        workspace = std::make_unique<CuePlanWorkspace>(engine.get());
        workspace->resize(1100, 760);
        workspace->show();
        QVERIFY(QTest::qWaitForWindowExposed(workspace.get()));
        paneltest::settle();
    }

    // Finds a button by the text it has at the moment, hidden ones included. After a click has
    // turned HOLD into RESUME, a search for "HOLD" comes back null, which is why serviceControls()
    // holds on to the pointer.
    QToolButton* button(const QString& text) const
    {
        for (QToolButton* found : workspace->findChildren<QToolButton*>())
            if (found->text() == text)
                return found;
        return nullptr;
    }
    QToolButton* goOnAir() const { return workspace->findChild<QToolButton*>(u"GoOnAir"_s); }
    QLabel* labelWithText(const QString& text) const
    {
        // Settling first puts a change just made to the engine on screen. The visibility test is
        // relative to the workspace, so a label under a hidden parent counts as absent even if it
        // still has the text.
        paneltest::settle();
        for (QLabel* label : workspace->findChildren<QLabel*>())
            if (label->text() == text && label->isVisibleTo(workspace.get()))
                return label;
        return nullptr;
    }
    // The item count: the top bar's label in the 12-pixel interface font.
    QLabel* itemCount() const
    {
        // The label is recognised by its exact style sheet, so another colour or even another
        // spelling of the same colour makes this return null, and itemCount() dereferences the
        // result without a check.
        for (QLabel* label : workspace->findChildren<QLabel*>())
            if (label->styleSheet() == u"color:rgba(255,255,255,0.6);"_s)
                return label;
        return nullptr;
    }
    QLabel* status() const
    {
        // The word alone would be ambiguous, since a live tile's badge also reads "LIVE". The pill
        // is told apart by its parent, whose first label is the dot.
        for (const QString& word : {u"IDLE"_s, u"LIVE"_s, u"BLANKED"_s})
            for (QLabel* label : workspace->findChildren<QLabel*>())
                if (label->text() == word && label->parentWidget()->findChild<QLabel*>() &&
                    label->parentWidget()->findChild<QLabel*>()->text() == u"●"_s)
                    return label;
        return nullptr;
    }
    // Relies on status() having found the pill; statusPill() verifies that before it asks for the
    // dot.
    QLabel* statusDot() const { return status()->parentWidget()->findChild<QLabel*>(); }
    // Climbs three parents from the PREV canvas: the first is the frame that takes the clicks, the
    // third the widget that is hidden while nothing is live. A layer added to or taken from that
    // nesting has to be matched here.
    QWidget* strip() const { return prev()->parentWidget()->parentWidget()->parentWidget(); }
    // PREV, NOW and NEXT are told apart by position alone, so the strip's canvases have to be the
    // first three that findChildren() meets, in that order.
    QList<SlideCanvasWidget*> canvases() const { return workspace->findChildren<SlideCanvasWidget*>(); }
    SlideCanvasWidget* prev() const { return canvases().at(0); }
    SlideCanvasWidget* now() const { return canvases().at(1); }
    SlideCanvasWidget* next() const { return canvases().at(2); }
    QWidget* nextUp() const { return workspace->findChild<QWidget*>(u"NextUpBar"_s); }
    QString nextUpCaption() const { return nextUp()->findChildren<QLabel*>().at(0)->text(); }
    QLabel* nextUpText() const { return nextUp()->findChildren<QLabel*>().at(1); }

    // The run sheet's tiles on screen, in grid order.
    QList<QFrame*> tiles() const
    {
        // Tiles can be replaced when the running order changes, so tests call this again after
        // each such step instead of keeping an old list. Hidden tiles are left out.
        paneltest::settle();
        QList<QFrame*> result;
        for (QFrame* tile : workspace->findChildren<QFrame*>(u"RunTile"_s))
            if (tile->isVisibleTo(workspace.get()))
                result.append(tile);
        return result;
    }
    // Looks at push buttons only, so the "PVW" button is not confused with the badge, a label that
    // can carry the same text.
    static QPushButton* tileButton(QFrame* tile, const QString& text)
    {
        for (QPushButton* found : tile->findChildren<QPushButton*>())
            if (found->text() == text)
                return found;
        return nullptr;
    }
    // "LIVE", "PVW" or "" for the tile's badge.
    static QString badge(QFrame* tile)
    {
        // A badge label may exist while hidden, so its text counts only if it would show within
        // the tile.
        for (QLabel* label : tile->findChildren<QLabel*>())
            if ((label->text() == u"LIVE"_s || label->text() == u"PVW"_s) && label->isVisibleTo(tile))
                return label->text();
        return {};
    }
    static QString border(QFrame* tile)
    {
        // Cuts out the value between "border:" and the next semicolon. With "border:3px solid
        // #c8102e;" the name starts at 0 and the semicolon is at 24, so 24 - 0 - 7 = 17 characters
        // are taken from position 7: "3px solid #c8102e". The colon in the search text keeps
        // "border-radius:" from matching.
        const QString sheet = tile->styleSheet();
        const qsizetype at = sheet.indexOf(u"border:"_s);
        return sheet.mid(at + 7, sheet.indexOf(u';', at) - at - 7);
    }

    // The order of these two members matters: they are destroyed in reverse, so the workspace goes
    // first and never outlives the engine whose raw pointer it was given.
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<CuePlanWorkspace> workspace;
};

// A named cue with an auto-advance time; 0 seconds makes a cue that the item count does not list
// as advancing.
Cue timed(int cue, int count, int seconds)
{
    Cue result = enginetest::namedCue(cue, count);
    result.autoAdvanceSeconds = seconds;
    return result;
}

} // namespace

// Each test builds its own engine and page, so the order of the tests does not matter to them. The
// exception is SlideMediaPictures::shared(), one object for the whole process: a test that changes
// its settings or holds its reads puts them back through a scope guard.
class CuePlanTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { paneltest::useApplicationNames(); }

    void serviceControls();
    void itemCount_data();
    void itemCount();
    void statusPill_data();
    void statusPill();
    void strip_data();
    void strip();
    void stripClicks();
    void nothingLive();
    void sheetLayout_data();
    void sheetLayout();
    void repeatedChorus();
    void previewMarks();
    void mediaTiles_data();
    void mediaTiles();
    void mediaPictureFollowsFile();
    void mediaPictureReadOffThread();
    void mediaTilesBeyondTheBudgetSettle();
    void playlistMenu();
    void slideStepKeepsTiles();
};

void CuePlanTest::serviceControls()
{
    Page page(paneltest::freshEngine());
    page.open();
    KelvaneEngine& engine = *page.engine;
    QSignalSpy states(&engine, &KelvaneEngine::serviceStateChanged);

    // An empty order: GO ON AIR changes nothing.
    QTest::mouseClick(page.goOnAir(), Qt::LeftButton);
    QCOMPARE(engine.serviceState, 0);
    QCOMPARE(states.count(), 0);
    QVERIFY(!engine.liveCue());

    // Thirty seconds arms the auto-advance timer yet is far longer than the test needs, so the
    // live slide does not move on by itself between the checks.
    for (int i = 0; i < 3; ++i)
        engine.appendCue(timed(i, 2, 30));
    QTest::mouseClick(page.goOnAir(), Qt::LeftButton);
    QCOMPARE(engine.serviceState, 1);
    QCOMPARE(enginetest::liveName(engine), u"c0s0"_s);
    QVERIFY(!page.goOnAir()->isVisible());
    // Both pointers are fetched once and used to the end, because the HOLD button changes its text
    // and a later search by text would miss it.
    QToolButton* hold = page.button(u"HOLD"_s);
    QToolButton* end = page.button(u"END SERVICE"_s);
    QVERIFY(hold && hold->isVisible());
    QVERIFY(end && end->isVisible());
    QVERIFY(engine.autoAdvanceTimer.isActive());

    QTest::mouseClick(hold, Qt::LeftButton);
    QCOMPARE(hold->text(), u"RESUME"_s);
    // The service state runs 0 before the start, 1 on air, 2 on hold. Holding stops the timer but
    // leaves the live slide where it was.
    QCOMPARE(engine.serviceState, 2);
    QVERIFY(!engine.autoAdvanceTimer.isActive());
    QCOMPARE(enginetest::liveName(engine), u"c0s0"_s);
    QTest::mouseClick(hold, Qt::LeftButton);
    QCOMPARE(hold->text(), u"HOLD"_s);
    QCOMPARE(engine.serviceState, 1);
    QVERIFY(engine.autoAdvanceTimer.isActive());
    // interval() is the period set, not the time left, so 30 seconds x 1000 shows the timer armed
    // again with the cue's full time after the resume.
    QCOMPARE(engine.autoAdvanceTimer.interval(), 30000);

    QTest::mouseClick(end, Qt::LeftButton);
    paneltest::settle();
    // Ending the service returns the state to 0 but also blanks the outputs, so the pill reads
    // BLANKED and not IDLE as it does on a page where nothing has been live.
    QCOMPARE(engine.serviceState, 0);
    QVERIFY(!engine.liveCue());
    QVERIFY(engine.blank);
    QCOMPARE(page.status()->text(), u"BLANKED"_s);
    QVERIFY(!page.strip()->isVisible());
    QVERIFY(!page.nextUp()->isVisible());
    QVERIFY(page.goOnAir()->isVisible());
    QVERIFY(!hold->isVisible());
    QVERIFY(!end->isVisible());
    // One signal for each real change: start, hold, resume and end. The first click on the empty
    // order adds none, or this would be 5.
    QCOMPARE(states.count(), 4);
}

void CuePlanTest::itemCount_data()
{
    QTest::addColumn<int>("cues");
    QTest::addColumn<int>("advancing");
    QTest::addColumn<QString>("text");
    // The rows cover the three forms of the text: a sentence for an empty order, "item" against
    // "items", and an auto-advance part that is left out when its number is 0.
    QTest::newRow("empty") << 0 << 0 << u"No items in the order of service yet"_s;
    QTest::newRow("one") << 1 << 0 << u"1 item"_s;
    QTest::newRow("two") << 2 << 0 << u"2 items"_s;
    QTest::newRow("one advancing") << 1 << 1 << u"1 item · 1 auto-advance"_s;
    QTest::newRow("three, two advancing") << 3 << 2 << u"3 items · 2 auto-advance"_s;
}

void CuePlanTest::itemCount()
{
    QFETCH(int, cues);
    QFETCH(int, advancing);
    QFETCH(QString, text);
    Page page(paneltest::freshEngine());
    page.open();
    // The page is already open, so the label has to follow each append. The first cues get 10
    // seconds and the rest 0: with 3 cues and 2 advancing, cues 0 and 1 count and cue 2 does not,
    // giving "3 items · 2 auto-advance".
    for (int i = 0; i < cues; ++i)
        page.engine->appendCue(timed(i, 1, i < advancing ? 10 : 0));
    QCOMPARE(page.itemCount()->text(), text);
}

void CuePlanTest::statusPill_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("dot");
    QTest::addColumn<QString>("pill");
    // Colours are written #AARRGGBB. In each row the pill is the dot's colour at alpha 2E, that is
    // 46 of 255 or about 18 percent, so a new state needs the two values changed together.
    QTest::newRow("idle") << u"none"_s << u"IDLE"_s << u"#66FFFFFF"_s << u"#2EFFFFFF"_s;
    QTest::newRow("live") << u"live"_s << u"LIVE"_s << u"#FF22C55E"_s << u"#2E22C55E"_s;
    QTest::newRow("live, blanked") << u"blank"_s << u"BLANKED"_s << u"#FFF59E0B"_s << u"#2EF59E0B"_s;
    QTest::newRow("cleared") << u"clear"_s << u"BLANKED"_s << u"#FFF59E0B"_s << u"#2EF59E0B"_s;
}

void CuePlanTest::statusPill()
{
    QFETCH(QString, step);
    QFETCH(QString, word);
    QFETCH(QString, dot);
    QFETCH(QString, pill);
    Page page(paneltest::freshEngine());
    page.engine->appendCue(enginetest::namedCue(0, 2));
    page.open();
    // The blank and clear steps go live first as well, so both begin from a slide on air; only
    // "none" leaves the engine untouched. The page is open throughout and must follow the changes.
    if (step != u"none"_s)
        page.engine->goLive(0, 0);
    if (step == u"blank"_s)
        page.engine->setBlank(true);
    if (step == u"clear"_s)
        page.engine->clear();
    QLabel* status = page.status();
    QVERIFY(status);
    QCOMPARE(status->text(), word);
    QCOMPARE(page.statusDot()->styleSheet(), u"color:%1;font-size:9px;"_s.arg(dot));
    QCOMPARE(status->parentWidget()->styleSheet(), u"background:%1;border-radius:9px;"_s.arg(pill));
}

void CuePlanTest::strip_data()
{
    // "counts" gives the number of slides of each cue in turn. "prev" and "next" are slide names
    // for named(), while "caption" and "text" are what the NEXT UP bar must read.
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<int>("liveCue");
    QTest::addColumn<int>("liveSlide");
    QTest::addColumn<bool>("blanked");
    QTest::addColumn<QString>("prev");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    const QList<int> two{2, 3};
    QTest::newRow("first slide") << two << 1 << 0 << false << u"blank"_s << u"c1s1"_s << u"NEXT UP"_s << u"c1s1"_s;
    QTest::newRow("middle") << two << 1 << 1 << false << u"c1s0"_s << u"c1s2"_s << u"NEXT UP"_s << u"c1s2"_s;
    // With cue 0 holding two slides, slide 1 is its last, so NEXT crosses into cue 1. Of these
    // rows it is the one where the caption names the cue to come in place of "NEXT UP".
    QTest::newRow("last slide, next cue") << two << 0 << 1 << false << u"c0s0"_s << u"c1s0"_s << u"CUE 1"_s
                                          << u"c1s0"_s;
    QTest::newRow("end of plan") << two << 1 << 2 << false << u"c1s1"_s << u"blank"_s << u"NEXT UP"_s
                                 << u"End of plan"_s;
    // Cue 2 does have a slide, but the empty cue 1 lies between. NEXT looks no further than the
    // cue that follows directly, so the plan counts as ended here.
    QTest::newRow("following cue without slides") << QList<int>{2, 0, 1} << 0 << 1 << false << u"c0s0"_s
                                                  << u"blank"_s << u"NEXT UP"_s << u"End of plan"_s;
    // Same position as the "middle" row and the same neighbours: blanking changes what NOW shows
    // but not the place in the plan.
    QTest::newRow("blanked") << two << 1 << 1 << true << u"c1s0"_s << u"c1s2"_s << u"NEXT UP"_s << u"c1s2"_s;
}

void CuePlanTest::strip()
{
    QFETCH(QList<int>, counts);
    QFETCH(int, liveCue);
    QFETCH(int, liveSlide);
    QFETCH(bool, blanked);
    QFETCH(QString, prev);
    QFETCH(QString, next);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    Page page(paneltest::freshEngine());
    KelvaneEngine& engine = *page.engine;
    for (int i = 0; i < counts.size(); ++i)
        engine.appendCue(enginetest::namedCue(i, counts.at(i)));
    page.open();
    // Cues in the running order are not enough to bring up the strip; it stays hidden until one of
    // them is live.
    QVERIFY(!page.strip()->isVisible());
    QVERIFY(!page.nextUp()->isVisible());
    engine.goLive(liveCue, liveSlide);
    if (blanked)
        engine.setBlank(true);
    // Nothing settles the event loop between goLive() and these checks, so the page has to update
    // itself before the engine call returns.
    QVERIFY(page.strip()->isVisible());
    QVERIFY(page.nextUp()->isVisible());
    const Theme theme = engine.activeTheme;
    QVERIFY(shows(page.prev(), named(engine, prev), theme));
    QVERIFY(shows(page.next(), named(engine, next), theme));
    // NOW is what the outputs show: a blank picture while blanked.
    QVERIFY(shows(page.now(), engine.liveSlide(), theme));
    // liveSlide() itself turns into a blank slide while blanked, although the live position stays
    // as it was. The named slides are of another kind, so the comparison holds in both directions.
    QCOMPARE(engine.liveSlide().kind == SlideKind::Blank, blanked);
    QCOMPARE(page.nextUpCaption(), caption);
    QCOMPARE(page.nextUpText()->text(), text);
    QCOMPARE(page.nextUpText()->styleSheet(), text == u"End of plan"_s ? u"color:rgba(255,255,255,0.4);"_s
                                                                        : u"color:rgba(255,255,255,0.75);"_s);
}

void CuePlanTest::stripClicks()
{
    Page page(paneltest::freshEngine());
    KelvaneEngine& engine = *page.engine;
    engine.appendCue(enginetest::namedCue(0, 2));
    // Verse 1, chorus, verse 2, chorus.
    engine.appendCue(enginetest::arrangedCue(1, 3, {0, 1, 2, 1}));
    page.open();
    engine.goLive(1, 0);
    // The clicks go to the frame around each canvas, not to the canvas, since the frame is what
    // reacts to them.
    QFrame* prevFrame = qobject_cast<QFrame*>(page.prev()->parentWidget());
    QFrame* nextFrame = qobject_cast<QFrame*>(page.next()->parentWidget());
    // PREV is blank on the first slide, and still goes to the previous cue's last slide.
    QVERIFY(shows(page.prev(), blank(), engine.activeTheme));
    QTest::mouseClick(prevFrame, Qt::LeftButton);
    QCOMPARE(enginetest::liveName(engine), u"c0s1"_s);
    // The strip answers the right button too. From c0s1, the last slide of cue 0, NEXT steps to
    // cue 1 at position 0.
    QTest::mouseClick(nextFrame, Qt::RightButton);
    QCOMPARE(engine.liveCueIndex, 1);
    QCOMPARE(engine.liveSlideIndex, 0);

    // In the arranged order the neighbours of verse 2 are both the chorus, where the
    // clicks go.
    engine.goLive(1, 2);
    QVERIFY(shows(page.prev(), named(engine, u"c1s1"_s), engine.activeTheme));
    QVERIFY(shows(page.next(), named(engine, u"c1s1"_s), engine.activeTheme));
    QCOMPARE(page.nextUpText()->text(), u"c1s1"_s);
    QTest::mouseClick(nextFrame, Qt::LeftButton);
    QCOMPARE(engine.liveSlideIndex, 3);
    QCOMPARE(enginetest::liveName(engine), u"c1s1"_s);
    QCOMPARE(page.nextUpText()->text(), u"End of plan"_s);
    // The step back goes by position: 3 - 1 = 2. Looking the live chorus up by its slide would
    // find position 1 first and end on 0 instead.
    QTest::mouseClick(prevFrame, Qt::LeftButton);
    QCOMPARE(engine.liveSlideIndex, 2);

    // The NOW tile takes no clicks.
    QTest::mouseClick(page.now()->parentWidget(), Qt::LeftButton);
    QCOMPARE(engine.liveSlideIndex, 2);
}

void CuePlanTest::nothingLive()
{
    Page page(paneltest::freshEngine());
    page.engine->appendCue(enginetest::namedCue(0, 2));
    page.open();
    // The order already has a cue, so the hint depends on nothing being live and not on an empty
    // plan. Once the cue goes live the hint makes way for one tile per slide.
    QVERIFY(page.labelWithText(u"Nothing live yet"_s));
    QVERIFY(page.labelWithText(u"Click a cue in the sidebar to go live, drop one in from the Library workspace, or "
                               u"use \"Add Cue\" at the bottom of the rail to create one."_s));
    QVERIFY(page.tiles().isEmpty());
    QVERIFY(!page.labelWithText(u"CUE 0"_s));
    page.engine->goLive(0, 0);
    paneltest::settle();
    QVERIFY(!page.labelWithText(u"Nothing live yet"_s));
    QCOMPARE(page.tiles().size(), 2);
}

void CuePlanTest::sheetLayout_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("slides");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QList<int>>("rows");
    // A song counts its slides as "sections", the other kinds as "slides". Rows fill up to three
    // tiles before a new one starts, so 7 slides give 3 + 3 + 1.
    QTest::newRow("song of 7") << int(CueKind::Song) << 7 << u"7 sections"_s << QList<int>{3, 3, 1};
    QTest::newRow("announcement of 2") << int(CueKind::Announcement) << 2 << u"2 slides"_s << QList<int>{2};
    QTest::newRow("scripture of 3") << int(CueKind::Scripture) << 3 << u"3 slides"_s << QList<int>{3};
    QTest::newRow("empty") << int(CueKind::Custom) << 0 << u"0 slides"_s << QList<int>{};
}

void CuePlanTest::sheetLayout()
{
    QFETCH(int, kind);
    QFETCH(int, slides);
    QFETCH(QString, count);
    QFETCH(QList<int>, rows);
    Page page(paneltest::freshEngine());
    Cue cue = enginetest::namedCue(0, slides, CueKind(kind));
    // The heading is upper-cased with its ampersand left single, unlike the playlist menu, where
    // the same character has to be doubled.
    cue.title = u"Be Thou & My Vision"_s;
    page.engine->appendCue(cue);
    page.open();
    page.engine->goLive(0, 0);
    QVERIFY(page.labelWithText(u"BE THOU & MY VISION"_s));
    QVERIFY(page.labelWithText(count));
    QList<int> seen;
    int lastY = -1;
    const QList<QFrame*> tiles = page.tiles();
    // A row's tiles share their middle (the live one is taller by its badge).
    for (QFrame* tile : tiles) {
        // A tile opens a new row when its middle lies more than 4 pixels from that of the tile
        // before. For seven tiles the counter grows to 3, a jump starts the next at 0, and so on
        // to {3, 3, 1}. The first tile always opens a row, so last() has an entry to count up;
        // without tiles the list stays empty, as the "empty" row expects.
        const int middle = tile->geometry().center().y();
        if (lastY < 0 || std::abs(middle - lastY) > 4)
            seen.append(0);
        ++seen.last();
        lastY = middle;
    }
    QCOMPARE(seen, rows);
    // The columns share the width evenly.
    if (tiles.size() >= 3)
        QVERIFY(std::abs(tiles.at(0)->width() - tiles.at(2)->width()) <= 1);
}

void CuePlanTest::repeatedChorus()
{
    Page page(paneltest::freshEngine());
    // The chorus is stored once and placed twice, so the sheet must show four tiles for three
    // slides and mark as live only the position that is.
    Cue cue = enginetest::arrangedCue(0, 3, {0, 1, 2, 1});
    cue.kind = CueKind::Song;
    const QStringList labels{u"Verse 1"_s, u"Chorus"_s, u"Verse 2"_s};
    for (int s = 0; s < 3; ++s)
        cue.slides[s].sectionLabel = labels.at(s);
    page.engine->appendCue(cue);
    page.open();
    page.engine->goLive(0, 3);
    QList<QFrame*> tiles = page.tiles();
    QCOMPARE(tiles.size(), 4);
    QStringList badges;
    QStringList sections;
    for (QFrame* tile : tiles) {
        badges.append(Page::badge(tile));
        // Labels are picked out regardless of case but collected as displayed, so a section shown
        // in the wrong case still reaches the comparison below and fails it.
        for (QLabel* label : tile->findChildren<QLabel*>())
            if (labels.contains(label->text(), Qt::CaseInsensitive))
                sections.append(label->text());
    }
    // Tile 1 shows the same chorus slide as tile 3 and yet has no badge: the sheet marks the live
    // position, not each tile with the live slide.
    QCOMPARE(badges, (QStringList{{}, {}, {}, u"LIVE"_s}));
    QCOMPARE(sections, (QStringList{u"VERSE 1"_s, u"CHORUS"_s, u"VERSE 2"_s, u"CHORUS"_s}));
    QCOMPARE(Page::border(tiles.at(3)), u"3px solid #c8102e"_s);

    // PGM on the second tile takes the first chorus live.
    QTest::mouseClick(Page::tileButton(tiles.at(1), u"PGM"_s), Qt::LeftButton);
    QCOMPARE(page.engine->liveSlideIndex, 1);
    tiles = page.tiles();
    QCOMPARE(Page::badge(tiles.at(1)), u"LIVE"_s);
    QCOMPARE(Page::badge(tiles.at(3)), QString());
}

void CuePlanTest::previewMarks()
{
    Page page(paneltest::freshEngine());
    page.engine->appendCue(enginetest::namedCue(0, 4));
    page.engine->appendCue(enginetest::namedCue(1, 4));
    page.open();
    page.engine->goLive(0, 0);

    // A left click on a tile marks it; another button does not.
    QTest::mouseClick(page.tiles().at(2), Qt::RightButton);
    QCOMPARE(Page::badge(page.tiles().at(2)), QString());
    QTest::mouseClick(page.tiles().at(2), Qt::LeftButton);
    QList<QFrame*> tiles = page.tiles();
    QCOMPARE(Page::badge(tiles.at(2)), u"PVW"_s);
    QCOMPARE(Page::border(tiles.at(2)), u"2px solid #f59e0b"_s);
    QCOMPARE(Page::border(tiles.at(1)), u"1px solid #2a2a2a"_s);

    // Its button moves the mark; the live tile's marks nothing visible.
    QTest::mouseClick(Page::tileButton(tiles.at(3), u"PVW"_s), Qt::LeftButton);
    tiles = page.tiles();
    QCOMPARE(Page::badge(tiles.at(2)), QString());
    QCOMPARE(Page::badge(tiles.at(3)), u"PVW"_s);
    // The mark leaves tile 3 for the live tile, where the LIVE badge takes precedence. That is why
    // no tile reads PVW afterwards.
    QTest::mouseClick(Page::tileButton(tiles.at(0), u"PVW"_s), Qt::LeftButton);
    tiles = page.tiles();
    QStringList badges;
    for (QFrame* tile : tiles)
        badges.append(Page::badge(tile));
    QCOMPARE(badges, (QStringList{u"LIVE"_s, {}, {}, {}}));

    // The mark stays on its position in another live cue, until PGM.
    QTest::mouseClick(Page::tileButton(tiles.at(1), u"PVW"_s), Qt::LeftButton);
    // The mark is a position and not a slide. Set on tile 1 of cue 0, it appears on tile 1 of cue
    // 1 as soon as that cue is live.
    page.engine->goLive(1, 0);
    tiles = page.tiles();
    QCOMPARE(Page::badge(tiles.at(1)), u"PVW"_s);
    QTest::mouseClick(Page::tileButton(tiles.at(2), u"PGM"_s), Qt::LeftButton);
    QCOMPARE(enginetest::liveName(*page.engine), u"c1s2"_s);
    badges.clear();
    for (QFrame* tile : page.tiles())
        badges.append(Page::badge(tile));
    // PGM on tile 2 takes that slide live and drops the mark, although the mark was on another
    // tile, so tile 1 has lost its PVW.
    QCOMPARE(badges, (QStringList{{}, {}, u"LIVE"_s, {}}));
}

void CuePlanTest::mediaTiles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("thumbnail");
    QTest::addColumn<QString>("text"); // empty: a picture
    // The %1 in these paths is replaced by the test's temporary folder. Each row names either a
    // picture that can be read or the summary word the tile has to fall back to.
    QTest::newRow("image by upper-case file URL") << int(SlideKind::Image) << u"FILE:///%1/x.png"_s << QString()
                                                  << QString();
    QTest::newRow("image by plain path") << int(SlideKind::Image) << u"%1/x.png"_s << QString() << QString();
    QTest::newRow("image missing") << int(SlideKind::Image) << u"%1/gone.png"_s << QString() << u"Image"_s;
    QTest::newRow("video with thumbnail") << int(SlideKind::Video) << u"%1/clip.mp4"_s << u"%1/x.png"_s
                                          << QString();
    QTest::newRow("video without thumbnail") << int(SlideKind::Video) << u"%1/clip.mp4"_s << QString()
                                             << u"Video"_s;
    QTest::newRow("image corrupt") << int(SlideKind::Image) << u"%1/broken.png"_s << QString() << u"Image"_s;
    QTest::newRow("video thumbnail missing") << int(SlideKind::Video) << u"%1/clip.mp4"_s << u"%1/gone.png"_s
                                             << u"Video"_s;
    QTest::newRow("video thumbnail corrupt") << int(SlideKind::Video) << u"%1/clip.mp4"_s << u"%1/broken.png"_s
                                             << u"Video"_s;
}

void CuePlanTest::mediaTiles()
{
    QFETCH(int, kind);
    QFETCH(QString, source);
    QFETCH(QString, thumbnail);
    QFETCH(QString, text);
    QTemporaryDir files;
    QImage picture(320, 180, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(files.filePath(u"x.png"_s)));
    // This file exists but cannot be decoded, which sets the corrupt rows apart from the missing
    // ones, whose gone.png is never written.
    QFile broken(files.filePath(u"broken.png"_s));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    QString folder = files.path();
    if (folder.startsWith(u'/') && source.startsWith(u"FILE:///"_s))
        folder.remove(0, 1);
    Page page(paneltest::freshEngine());
    KelvaneEngine& engine = *page.engine;
    MediaAsset asset;
    asset.id = u"ma-clip"_s;
    // The library entry has the same path as the video slide's source, which links the slide to
    // its thumbnail. The clip itself is never written, so a picture in a video row can come only
    // from the thumbnail.
    asset.url = files.filePath(u"clip.mp4"_s);
    asset.thumbnailPath = thumbnail.isEmpty() ? QString() : thumbnail.arg(files.path());
    engine.mediaLibrary.assets = {asset};
    Cue cue = enginetest::namedCue(0, 0, CueKind::Media);
    Slide slide;
    slide.kind = SlideKind(kind);
    slide.source = source.arg(folder);
    cue.slides = {slide};
    engine.appendCue(cue);
    page.open();
    engine.goLive(0, 0);
    const QList<QFrame*> tiles = page.tiles();
    QCOMPARE(tiles.size(), 1);
    QLabel* shown = tiles.first()->findChild<QLabel*>(u"RunTilePicture"_s);
    QVERIFY(shown);
    // Read off the GUI thread; once the read is over the tile shows what it found.
    QTRY_VERIFY(!SlideMediaPictures::shared()->busy());
    QCOMPARE(shown->text(), text);
    // Text and picture exclude each other: a tile has either its summary word or a pixmap. The 320
    // x 180 source is scaled to 160 wide, hence 160 x 90.
    QCOMPARE(shown->pixmap().isNull(), !text.isEmpty());
    if (text.isEmpty())
        QCOMPARE(shown->pixmap().size(), QSize(160, 90));
}

void CuePlanTest::mediaPictureFollowsFile()
{
    QTemporaryDir files;
    // A BMP of fixed dimensions takes the same number of bytes whatever its colour. The red and
    // blue versions therefore agree in size, and the modification time alone can tell them apart.
    const QString path = files.filePath(u"x.bmp"_s);
    auto save = [&](const QColor& colour, const QDateTime& modified) {
        QImage picture(320, 180, QImage::Format_RGB32);
        picture.fill(colour);
        QVERIFY(picture.save(path));
        // Saving stamps the file with the current time, so it is opened again afterwards to set
        // the time the test wants.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    const QDateTime stamp = QDateTime::currentDateTime().addSecs(-60);
    save(Qt::red, stamp);
    // Every rebuild tests the file's time again.
    SlideMediaPictures* pictures = SlideMediaPictures::shared();
    // The old recheck time is captured before it is changed below. The guard is declared ahead of
    // the page, so it runs after the page is gone, and it also runs when a check returns early.
    const auto restore = qScopeGuard([pictures, kept = pictures->recheckAfterMs()] {
        pictures->setRecheckAfterMs(kept);
        pictures->setReadsHeld(false);
    });
    pictures->setRecheckAfterMs(0);
    Page page(paneltest::freshEngine());
    KelvaneEngine& engine = *page.engine;
    Cue cue = enginetest::namedCue(0, 0, CueKind::Media);
    Slide slide;
    slide.kind = SlideKind::Image;
    slide.source = path;
    cue.slides = {slide};
    engine.appendCue(cue);
    page.open();
    engine.goLive(0, 0);
    // Reads the middle of the 160 x 90 picture. The tile is looked up on each call because
    // updateCue() may have replaced it since the last one.
    auto shownColour = [&] {
        const QLabel* picture = page.tiles().first()->findChild<QLabel*>(u"RunTilePicture"_s);
        return picture->pixmap().toImage().pixelColor(80, 45);
    };
    QTRY_COMPARE(shownColour(), QColor(Qt::red));
    QTRY_VERIFY(!pictures->busy()); // no test of the file still under way while it is rewritten

    // Rewritten under the same time and size, the kept picture stays: a rebuild decodes no file.
    save(Qt::blue, stamp);
    engine.updateCue(engine.runningOrder.first());
    // Checked twice: once straight after the rebuild, then again when the test of the file is
    // over. The file is blue by now, so red shows that the kept picture was used both times.
    QCOMPARE(shownColour(), QColor(Qt::red));
    QTRY_VERIFY(!pictures->busy());
    QCOMPARE(shownColour(), QColor(Qt::red));
    // A new file time is a new picture; the kept one shows while the file is read again.
    save(Qt::blue, stamp.addSecs(10));
    // Holding the reads makes the state in between observable. Otherwise the blue picture might
    // arrive before the check that red is still shown.
    pictures->setReadsHeld(true);
    engine.updateCue(engine.runningOrder.first());
    QCOMPARE(shownColour(), QColor(Qt::red));
    pictures->setReadsHeld(false);
    QTRY_COMPARE(shownColour(), QColor(Qt::blue));
}

// A read that does not end keeps neither the page nor the event loop waiting: the tile
// shows its summary until the picture arrives, and a page closed meanwhile is no harm.
void CuePlanTest::mediaPictureReadOffThread()
{
    QTemporaryDir files;
    const QString path = files.filePath(u"x.png"_s);
    QImage drawn(320, 180, QImage::Format_RGB32);
    drawn.fill(Qt::darkCyan);
    QVERIFY(drawn.save(path));
    SlideMediaPictures* pictures = SlideMediaPictures::shared();
    pictures->setReadsHeld(true);
    // The holder is shared by the whole process, so reads have to be released even if a check
    // returns early; otherwise a later test would wait for pictures that never come.
    const auto release = qScopeGuard([pictures] { pictures->setReadsHeld(false); });
    Page page(paneltest::freshEngine());
    KelvaneEngine& engine = *page.engine;
    Cue cue = enginetest::namedCue(0, 0, CueKind::Media);
    Slide slide;
    slide.kind = SlideKind::Image;
    slide.source = path;
    cue.slides = {slide};
    engine.appendCue(cue);
    // The counter runs on across tests, so it is compared with its value before the page opened
    // and not with 1.
    const int queuedBefore = pictures->readsQueued();
    page.open();
    engine.goLive(0, 0);
    QCOMPARE(page.tiles().size(), 1);
    engine.updateCue(engine.runningOrder.first()); // a rebuild while the read is held starts no other
    QCOMPARE(page.tiles().size(), 1);
    QCOMPARE(pictures->readsQueued(), queuedBefore + 1);

    bool posted = false;
    bool timed = false;
    // A queued call and a zero timer both need a turning event loop. If they run while busy()
    // still holds, the GUI thread was not waiting for the read.
    QMetaObject::invokeMethod(this, [&] { posted = true; }, Qt::QueuedConnection);
    QTimer::singleShot(0, this, [&] { timed = true; });
    QTRY_VERIFY(posted && timed);
    QVERIFY(pictures->busy());
    QFrame* tile = page.tiles().first();
    QLabel* shown = tile->findChild<QLabel*>(u"RunTilePicture"_s);
    // Counts the pixels of the drawn colour in a grab of the whole tile, which proves the picture
    // is painted and not merely set on the label.
    auto cyanPixels = [&] {
        const QImage seen = tile->grab().toImage();
        int count = 0;
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x)
                count += seen.pixelColor(x, y) == QColor(Qt::darkCyan);
        return count;
    };
    QCOMPARE(shown->text(), u"Image"_s);
    QCOMPARE(cyanPixels(), 0);

    pictures->setReadsHeld(false);
    // The 160 x 90 picture, as much of it as the tile's row shows.
    QTRY_VERIFY(cyanPixels() >= 160 * std::min(90, shown->height()));
    QVERIFY(shown->text().isEmpty());

    // A page closed while its read is held: the read ends into a cache that outlives it.
    clearSlideMediaThumbnails();
    pictures->setReadsHeld(true);
    engine.updateCue(engine.runningOrder.first());
    QVERIFY(pictures->busy());
    // Only the page goes; the engine lives on, so the last check can ask for the thumbnail without
    // a page and find the finished read in the cache.
    page.workspace.reset();
    pictures->setReadsHeld(false);
    QTRY_VERIFY(!pictures->busy());
    QVERIFY(!slideMediaThumbnail(engine, slide, 160).isNull());
}

// Tiles that together ask for more pictures than the shared cache keeps settle: a tile
// whose picture the cache let go of keeps showing it, and reading it back tells no one,
// so no notice has every tile ask again and no tile falls back to its summary.
void CuePlanTest::mediaTilesBeyondTheBudgetSettle()
{
    constexpr int kTiles = 12;
    QTemporaryDir files;
    SlideMediaPictures* pictures = SlideMediaPictures::shared();
    // Both settings are captured before they change. Emptying the cache at the end keeps this
    // test's pictures from taking up the room of those in later tests.
    const auto restore = qScopeGuard([pictures, budget = pictures->budgetKiB(), kept = pictures->recheckAfterMs()] {
        pictures->setBudgetKiB(budget);
        pictures->setRecheckAfterMs(kept);
        clearSlideMediaThumbnails();
    });
    clearSlideMediaThumbnails();
    pictures->setRecheckAfterMs(3'600'000); // only the pictures' own reads count
    // At four bytes a pixel 160 x 90 comes to 57,600 bytes or 56.25 KiB, rounded up to 57. The
    // budget is 456 KiB, while twelve pictures would need 684.
    pictures->setBudgetKiB(8 * 57);         // eight 160 x 90 pictures of the twelve
    Page page(paneltest::freshEngine());
    KelvaneEngine& engine = *page.engine;
    Cue cue = enginetest::namedCue(0, 0, CueKind::Media);
    cue.slides.clear();
    for (int i = 0; i < kTiles; ++i) {
        QImage drawn(320, 180, QImage::Format_RGB32);
        drawn.fill(QColor::fromHsv(i * 30, 200, 200));
        const QString path = files.filePath(u"tile-%1.png"_s.arg(i));
        QVERIFY(drawn.save(path));
        Slide slide;
        slide.kind = SlideKind::Image;
        slide.source = path;
        cue.slides.append(slide);
    }
    engine.appendCue(cue);
    page.open();
    engine.goLive(0, 0);
    // These label pointers are used to the end of the test, so nothing below may change the
    // running order and have the tiles rebuilt.
    QList<QLabel*> labels;
    for (QFrame* tile : page.tiles())
        labels.append(tile->findChild<QLabel*>(u"RunTilePicture"_s));
    QCOMPARE(labels.size(), kTiles);
    const auto allShown = [&] {
        return std::all_of(labels.cbegin(), labels.cend(), [](const QLabel* l) { return !l->pixmap().isNull(); });
    };
    QTRY_VERIFY(allShown());
    QTRY_VERIFY(!pictures->busy());
    // All twelve tiles show a picture although the cache holds eight at most, so a tile has to
    // keep its own pixmap and not depend on the cached one.
    QVERIFY(pictures->usedKiB() <= 8 * 57);

    // Another picture arrives and evicts one of theirs; its notice has every tile ask again.
    bool flipped = false;
    QTimer watch;
    // A zero timer fires on each turn of the event loop, so a tile that falls back to its summary
    // for a moment is noticed even if it has recovered by the final check.
    connect(&watch, &QTimer::timeout, this, [&] { flipped = flipped || !allShown(); });
    watch.start(0);
    const int settled = pictures->readsQueued();
    QImage other(320, 180, QImage::Format_RGB32);
    other.fill(Qt::white);
    QVERIFY(other.save(files.filePath(u"other.png"_s)));
    // The first request returns a null picture and queues the read. Its arrival is what pushes the
    // full cache over its budget.
    QVERIFY(pictures->picture(files.filePath(u"other.png"_s), 160).isNull());
    QTRY_VERIFY(!pictures->busy());
    // An endless round of evicting and reading back would show in this pause, either as a busy
    // reader or as a growing count.
    QTest::qWait(300);
    QVERIFY(!pictures->busy());
    // One read for the new picture and at most one for each tile asking again: 1 + 12 = 13 more
    // than before.
    QVERIFY(pictures->readsQueued() <= settled + 1 + kTiles);
    QVERIFY(!flipped);
    QVERIFY(allShown());
}

void CuePlanTest::playlistMenu()
{
    Page page(paneltest::freshEngine());
    KelvaneEngine& engine = *page.engine;
    const QString folder = engine.createPlaylist(u"Folder"_s, PlaylistKind::Folder, {}, {});
    const QString walk = engine.createPlaylist(u"Walk & Talk"_s, PlaylistKind::Playlist, {}, {});
    engine.createPlaylist(u"Loops"_s, PlaylistKind::Smart, {}, u"/tmp"_s);
    engine.appendCue(enginetest::namedCue(0, 2));
    page.open();
    engine.goLive(0, 0);
    const QString slideId = engine.runningOrder.first().slides.at(1).id;
    // The slide starts with a folder as its trigger, a kind the submenu does not offer. The first
    // reading therefore expects no entry to be checked, not even "None".
    engine.setSlidePlaylistTrigger(slideId, folder);

    // What the submenu lists and checks, read while it is open, then closed.
    auto openMenu = [&] {
        // The event is sent straight to the second tile, looked up afresh on each call, with the
        // same point in tile and screen coordinates.
        QFrame* tile = page.tiles().at(1);
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(20, 20), tile->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(tile, &request);
    };
    QStringList entries;
    QTimer reader;
    reader.setInterval(10);
    // The reader is started before the menu opens, so it works whether the menu returns at once or
    // runs an event loop of its own until it is closed.
    connect(&reader, &QTimer::timeout, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Until the menu and its first submenu are up this returns with the timer still running,
        // and the next tick 10 ms later tries again.
        if (!menu || menu->actions().isEmpty() || !menu->actions().first()->menu())
            return;
        reader.stop();
        for (QAction* action : menu->actions().first()->menu()->actions())
            entries.append(action->isSeparator() ? u"-"_s
                                                 : action->text() + (action->isChecked() ? u" [x]"_s : QString()));
        menu->close();
    });
    reader.start();
    openMenu();
    QTRY_VERIFY(!entries.isEmpty());
    // The ampersand is doubled because a single one in a menu text marks a shortcut key. The
    // folder is missing, while the ordinary and the smart playlist are listed.
    QCOMPARE(entries, (QStringList{u"None"_s, u"-"_s, u"Walk && Talk"_s, u"Loops"_s}));
    QTRY_VERIFY(!QApplication::activePopupWidget());

    test::DialogDriver driver;
    // The driver gets its choices before the menu opens, since it has to answer while the menu is
    // up. It is given the name with a single ampersand.
    driver.chooseMenu({u"Start Media Playlist"_s, u"Walk & Talk"_s});
    openMenu();
    QVERIFY(driver.waitAnswered());
    QCOMPARE(engine.runningOrder.first().slides.at(1).playlistTrigger, walk);
    QCOMPARE(engine.runningOrder.first().slides.at(0).playlistTrigger, QString());

    // The wait below ends as soon as the list has entries, so the old ones must go first or they
    // would be taken for the new reading.
    entries.clear();
    reader.start();
    openMenu();
    QTRY_VERIFY(!entries.isEmpty());
    QCOMPARE(entries, (QStringList{u"None"_s, u"-"_s, u"Walk && Talk [x]"_s, u"Loops"_s}));
    QTRY_VERIFY(!QApplication::activePopupWidget());

    driver.chooseMenu({u"Start Media Playlist"_s, u"None"_s});
    openMenu();
    QVERIFY(driver.waitAnswered());
    QCOMPARE(engine.runningOrder.first().slides.at(1).playlistTrigger, QString());
}

void CuePlanTest::slideStepKeepsTiles()
{
    Page page(paneltest::freshEngine());
    KelvaneEngine& engine = *page.engine;
    engine.appendCue(enginetest::namedCue(0, 5));
    engine.appendCue(enginetest::namedCue(1, 2));
    page.open();
    engine.goLive(0, 0);
    QList<QFrame*> before = page.tiles();
    // A QPointer turns null when its tile is deleted. Comparing raw pointers alone could be fooled
    // by a new tile created at the address of an old one.
    QList<QPointer<QFrame>> kept(before.cbegin(), before.cend());
    QCOMPARE(before.size(), 5);

    engine.next();
    QList<QFrame*> after = page.tiles();
    // A step within the cue keeps the same widgets in the same order; only badge and border move
    // from tile 0 to tile 1.
    QCOMPARE(after, before);
    for (const QPointer<QFrame>& tile : kept)
        QVERIFY(tile);
    QCOMPARE(Page::badge(after.at(0)), QString());
    QCOMPARE(Page::border(after.at(0)), u"1px solid #2a2a2a"_s);
    QCOMPARE(Page::badge(after.at(1)), u"LIVE"_s);
    QCOMPARE(Page::border(after.at(1)), u"3px solid #c8102e"_s);
    QVERIFY(shows(page.prev(), named(engine, u"c0s0"_s), engine.activeTheme));
    QCOMPARE(page.nextUpText()->text(), u"c0s2"_s);

    // A change of the cue's slides builds the sheet anew, as does another cue.
    Cue edited = engine.runningOrder.first();
    edited.slides[4].lines = {u"changed"_s};
    // The edited slide is not the live one, yet the whole sheet is replaced, so the first old tile
    // is gone as well. The live position 1 survives the edit.
    engine.updateCue(edited);
    QList<QFrame*> rebuilt = page.tiles();
    QCOMPARE(rebuilt.size(), 5);
    QVERIFY(!kept.first());
    QCOMPARE(Page::badge(rebuilt.at(1)), u"LIVE"_s);
    QList<QPointer<QFrame>> second(rebuilt.cbegin(), rebuilt.cend());
    engine.goLive(1, 0);
    QCOMPARE(page.tiles().size(), 2);
    QVERIFY(!second.first());
}

// The test class is declared in this source file and not in a header, so its meta-object code has
// to be included here, after the full declaration.
QTEST_MAIN(CuePlanTest)
#include "tst_cueplan.moc"
