// The output panel's pages against a real engine: the tab strip, the page stack and
// the rail together, the CUE page's lyric presentation with a real drag of the speed
// slider, and the LANES page's rows and toggles.
#include "PanelTestSupport.h"
#include "common/SliderHandle.h"

#include "panels/output/OutputPanel.h"
#include "render/widgets/Fonts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Index in this list is also the page's index in the stack and the tab's index in the strip: the
// tests click tab i and expect stack index i, so kLanesPage (3) and kCuePage (5) must move along
// if the order changes.
const QStringList kTabLabels = {u"TIMERS"_s, u"MESSAGES"_s, u"MACROS"_s, u"LANES"_s, u"ZONES"_s, u"CUE"_s};
// Kept in the order of the Lane values, because lanesInTheCue turns a position into a Lane with a
// cast: target 2 has to light the row "Stream Graphic", target 4 "Audio / Translation".
const QStringList kLaneLabels = {u"Audience Visual"_s, u"Stage Confidence"_s, u"Stream Graphic"_s, u"Utility"_s,
                                 u"Audio / Translation"_s};
constexpr int kCuePage = 5;
constexpr int kLanesPage = 3;

using paneltest::settle;
using paneltest::shown;

// The order of the labels is kept, since some tests compare the whole list; an extra, missing or
// reordered label fails them.
QStringList shownTexts(QWidget* page)
{
    QStringList texts;
    for (QLabel* label : shown<QLabel>(page))
        texts.append(label->text());
    return texts;
}

// Ends the run through qFatal rather than returning null, so callers can use the result unchecked.
// Pages may build their controls again on a change, so look the button up afresh after one instead
// of keeping the pointer.
QToolButton* shownButton(QWidget* page, const QString& text)
{
    for (QToolButton* button : shown<QToolButton>(page)) {
        if (button->text() == text)
            return button;
    }
    qFatal("no button reads \"%s\"", qPrintable(text));
}

// The row of one lane on the LANES page: its dot, label, M and S.
struct LaneRow {
    QLabel* dot = nullptr;
    QLabel* label = nullptr;
    QToolButton* mute = nullptr;
    QToolButton* solo = nullptr;
};

// Finds the row by its label text, then takes the siblings under the same parent. The pointers
// last only as long as the row does; muteAndSolo shows rows being replaced, so it calls this again
// after each change.
LaneRow laneRow(QWidget* page, const QString& laneLabel)
{
    for (QLabel* label : shown<QLabel>(page)) {
        if (label->text() != laneLabel)
            continue;
        QWidget* row = label->parentWidget();
        // Direct children only, so that widgets nested deeper in the row cannot upset the counts
        // and positions checked below.
        const QList<QLabel*> labels = row->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        const QList<QToolButton*> buttons = row->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
        // The children come in the order they were added to the row, so position 0 is taken as the
        // dot or M and position 1 as the label or S. Checking counts and button texts makes a
        // changed row layout stop here instead of clicking the wrong button.
        if (labels.size() != 2 || buttons.size() != 2 || buttons.at(0)->text() != u"M"_s
            || buttons.at(1)->text() != u"S"_s)
            qFatal("the row of \"%s\" is not dot, label, M, S", qPrintable(laneLabel));
        return {labels.at(0), label, buttons.at(0), buttons.at(1)};
    }
    qFatal("no lane row \"%s\"", qPrintable(laneLabel));
}

} // namespace

class PageStackTest : public QObject {
    Q_OBJECT

    std::unique_ptr<KelvaneEngine> m_engine;
    // Declared after the engine so that it is destroyed before it; the panel is built on a raw
    // pointer to that engine.
    std::unique_ptr<OutputPanel> m_panel;

    // Builds the panel on the current engine state, so a test chooses whether its cue goes live
    // before the panel exists or while it is watching. Waiting for exposure matters because the
    // tests rely on visibility, real mouse events and laid-out sizes.
    OutputPanel& showPanel(int height = 900)
    {
        m_panel = std::make_unique<OutputPanel>(m_engine.get());
        m_panel->resize(448, height);
        m_panel->show();
        if (!QTest::qWaitForWindowExposed(m_panel.get()))
            qFatal("the output panel was not exposed");
        return *m_panel;
    }

    // Looked up anew on each call and returned in strip order. The count is guarded by qFatal
    // because QCOMPARE returns without a value on failure and so does not fit a function that
    // returns one.
    QList<QToolButton*> tabs() const
    {
        const QList<QToolButton*> found = m_panel->findChildren<QToolButton*>(u"InspectorTab"_s);
        if (found.size() != kTabLabels.size())
            qFatal("%d page tabs", int(found.size()));
        return found;
    }

    QList<QToolButton*> rail() const { return m_panel->findChildren<QToolButton*>(u"RailBtn"_s); }

    QStackedWidget* stack() const { return m_panel->findChild<QStackedWidget*>(); }

    // Each stack entry is a scroll area and the page proper is the widget inside it. The index
    // must be a valid page, as neither the cast nor the lookup is checked.
    QWidget* page(int index) const { return qobject_cast<QScrollArea*>(stack()->widget(index))->widget(); }

    // Opens page `index` through its tab, as the operator does.
    QWidget* openPage(int index) const
    {
        // Clicking the tab of a page that is already open closes the stack, as tabsAndRail shows,
        // so call this only while another page or none is open.
        QTest::mouseClick(tabs().at(index), Qt::LeftButton);
        settle();
        return page(index);
    }

    // The live song cue, in slide cuts or scrolling.
    void songLive(bool scrolling)
    {
        const Cue cue = paneltest::addSongCue(*m_engine, paneltest::addSong(*m_engine, u"Amazing Grace"_s));
        // Set before going live, so the cue already has its lyric mode when it reaches the page.
        m_engine->setCueLyricScrolling(cue.id, scrolling);
        // The new cue is the last in the running order: with one cue the size is 1 and index 0
        // goes live.
        m_engine->goLive(int(m_engine->runningOrder.size()) - 1);
    }

private slots:
    // Runs once, ahead of the tests. The default-constructed QSettings used in tabLetterSpacing
    // finds its store through the application's names.
    void initTestCase() { paneltest::useApplicationNames(); }

    // Runs before each test and each data row, so no cue, speed or lane state carries over.
    void init() { m_engine = paneltest::freshEngine(); }

    // Runs after each test, even a failed one. The panel goes first because it points at the
    // engine.
    void cleanup()
    {
        m_panel.reset();
        m_engine.reset();
    }

    void tabsAndRail()
    {
        OutputPanel& panel = showPanel();
        QCOMPARE(tabs().size(), 6);
        for (int index = 0; index < kTabLabels.size(); ++index)
            QCOMPARE(tabs().at(index)->text(), kTabLabels.at(index));

        // Each step, then the page that is open afterwards (-1: the page stack is closed).
        enum Kind { Tab, Rail, Stream };
        // For a Stream step the index is unused; applyStreamLayout() takes no page.
        struct Step {
            Kind kind;
            int index;
            int openPage;
        };
        // The steps build on each other. A tab toggles: tab 0 opens page 0, closes it, then opens
        // it again. A rail button only opens: rail 1 with page 1 already open leaves it open. The
        // stream layout opens page 2 from another page and also from a closed stack, and tab 2
        // closes it in between.
        const QList<Step> steps = {
            {Tab, 0, 0},  {Tab, 0, -1}, {Tab, 0, 0},  {Tab, 1, 1},  {Rail, 1, 1},  {Rail, 3, 3},
            {Tab, 5, 5},  {Tab, 4, 4},  {Tab, 4, -1}, {Rail, 4, 4}, {Stream, 0, 2}, {Tab, 2, -1},
            {Stream, 0, 2},
        };
        // Checks that the stack, the tabs and the rail agree on one open page. With open at -1 no
        // index matches, so no tab may be checked and no rail button marked. A failed check leaves
        // only this lambda, so the remaining steps still run and the step number tells them apart.
        auto verifyOpen = [&](int open, int step) {
            const QByteArray where = "step " + QByteArray::number(step);
            QVERIFY2(stack()->isVisible() == (open >= 0), where);
            if (open >= 0)
                QVERIFY2(stack()->currentIndex() == open, where);
            for (int index = 0; index < tabs().size(); ++index)
                QVERIFY2(tabs().at(index)->isChecked() == (index == open), where);
            // The rail's mark is read from its style sheet: only the open page's button carries a
            // left border.
            for (int index = 0; index < rail().size(); ++index)
                QVERIFY2(rail().at(index)->styleSheet().contains(u"border-left"_s) == (index == open), where);
        };

        verifyOpen(-1, -1);
        // Read while the stack is still closed: the ZONES page has its heading, count and hint
        // before it is first opened.
        QCOMPARE(shownTexts(page(4)),
                 (QStringList{u"ZONES"_s, u"0 zones"_s,
                              u"No zones yet. Open Output → Venues… (Ctrl+Shift+V), Initialize a room model, Add "
                              "Zone, then Switch to this venue."_s}));
        for (int step = 0; step < steps.size(); ++step) {
            const Step& s = steps.at(step);
            if (s.kind == Tab)
                QTest::mouseClick(tabs().at(s.index), Qt::LeftButton);
            else if (s.kind == Rail)
                QTest::mouseClick(rail().at(s.index), Qt::LeftButton);
            else
                panel.applyStreamLayout();
            verifyOpen(s.openPage, step);
        }
    }

    // Arabic letters join, and spacing between them would break the words apart, so only the
    // English tabs are spaced, by one pixel.
    void tabLetterSpacing_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("spacing");
        QTest::newRow("english") << u"en"_s << 1.0;
        QTest::newRow("arabic") << u"ar"_s << 0.0;
    }

    void tabLetterSpacing()
    {
        QFETCH(QString, language);
        QFETCH(double, spacing);
        // The language has to be stored and the remembered one forgotten before the panel is
        // built, as the tab fonts are examined straight afterwards.
        QSettings().setValue(u"prefs/language"_s, language);
        forgetInterfaceLanguage();
        showPanel();
        for (QToolButton* tab : tabs()) {
            QCOMPARE(tab->font().letterSpacing(), spacing);
            // A font without spacing of its own reports 0 as a percentage, so the absolute type is
            // required only where spacing is set.
            if (spacing > 0)
                QCOMPARE(tab->font().letterSpacingType(), QFont::AbsoluteSpacing);
        }
        // The setting outlives the engine and the panel, so it is taken out here for the tests
        // that follow.
        QSettings().remove(u"prefs/language"_s);
        forgetInterfaceLanguage();
    }

    void tallPageScrollsVerticallyOnly()
    {
        // A short panel leaves the stack its minimum height, less than the five lane rows need.
        showPanel(400);
        openPage(kLanesPage);
        auto* area = qobject_cast<QScrollArea*>(stack()->currentWidget());
        QVERIFY(area);
        // The content must really be taller than the viewport, otherwise the scroll bar checks
        // below would prove nothing.
        QVERIFY(area->widget()->height() > area->viewport()->height());
        QVERIFY(area->verticalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->maximum() > 0);
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        // The page takes exactly the width left beside the vertical bar, which is why no
        // horizontal bar is needed.
        QCOMPARE(area->widget()->width(), area->viewport()->width());
    }

    // Only a song brings the LYRICS row with its two mode buttons. Scripture and media cues show
    // their title with the hint, and without a live cue the hint stands alone under the heading.
    void cuePageShows_data()
    {
        QTest::addColumn<int>("live"); // -1 nothing, else the cue kind
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("modeRow");
        const QString hint = u"Select a song cue to edit lyric presentation."_s;
        QTest::newRow("no live cue") << -1 << QStringList{u"CUE"_s, hint} << false;
        QTest::newRow("scripture") << int(CueKind::Scripture) << QStringList{u"CUE"_s, u"John 3:16"_s, hint} << false;
        QTest::newRow("media") << int(CueKind::Media) << QStringList{u"CUE"_s, u"John 3:16"_s, hint} << false;
        QTest::newRow("song in slide cuts") << int(CueKind::Song)
                                            << QStringList{u"CUE"_s, u"Amazing Grace"_s, u"LYRICS"_s} << true;
    }

    void cuePageShows()
    {
        QFETCH(int, live);
        QFETCH(QStringList, texts);
        QFETCH(bool, modeRow);
        showPanel();
        QWidget* cuePage = openPage(kCuePage);
        // The cue goes live after the page is open, so this covers the page following the engine,
        // not just its first build.
        if (live == int(CueKind::Song)) {
            songLive(false);
        } else if (live >= 0) {
            paneltest::addCue(*m_engine, u"John 3:16"_s, CueKind(live), 1);
            m_engine->goLive(0);
        }
        settle();
        QCOMPARE(shownTexts(cuePage), texts);
        // Holds for the song row too: in slide cuts there is no speed to set.
        QVERIFY(shown<QSlider>(cuePage).isEmpty());
        QCOMPARE(shown<QToolButton>(cuePage).size(), modeRow ? 2 : 0);
        if (modeRow) {
            QVERIFY(shownButton(cuePage, u"Slide cuts"_s)->isChecked());
            QVERIFY(!shownButton(cuePage, u"Scrolling"_s)->isChecked());
        }
    }

    void clickingScrollingShowsTheSpeedRow()
    {
        songLive(false);
        // The id is copied so that the cue can be looked up again after each click, whatever
        // happens to the object behind liveCue().
        const QString cueId = m_engine->liveCue()->id;
        showPanel();
        QWidget* cuePage = openPage(kCuePage);
        // Created after songLive(), so going live is not counted and the signal must come from the
        // click.
        QSignalSpy liveChanged(m_engine.get(), &KelvaneEngine::liveChanged);
        QTest::mouseClick(shownButton(cuePage, u"Scrolling"_s), Qt::LeftButton);
        QVERIFY(liveChanged.count() >= 1);
        // Checked before settle(): the click changes the engine at once, while the page is given
        // time to catch up.
        QVERIFY(m_engine->cueById(cueId)->lyricsScroll);
        settle();
        QVERIFY(shownButton(cuePage, u"Scrolling"_s)->isChecked());
        QCOMPARE(shown<QSlider>(cuePage).size(), 1);
        QVERIFY(shownTexts(cuePage).contains(u"SPEED"_s));
        QVERIFY(shownTexts(cuePage).contains(u"Lines per second. At 0 the lyrics follow the singing."_s));

        // Back to slide cuts takes the speed row away again.
        QTest::mouseClick(shownButton(cuePage, u"Slide cuts"_s), Qt::LeftButton);
        settle();
        QVERIFY(!m_engine->cueById(cueId)->lyricsScroll);
        QVERIFY(shown<QSlider>(cuePage).isEmpty());
    }

    // The slider counts tenths of a line per second and ends at 30. 1.25 lies between two steps
    // and shows as 12 and "1.2 l/s"; 7.5 would be 75 and is held at 30, so the label reads "3.0
    // l/s"; 0 reads "auto".
    void speedShown_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("label");
        QTest::newRow("1.25") << 1.25 << 12 << u"1.2 l/s"_s;
        QTest::newRow("auto") << 0.0 << 0 << u"auto"_s;
        QTest::newRow("top") << 3.0 << 30 << u"3.0 l/s"_s;
        QTest::newRow("beyond the slider") << 7.5 << 30 << u"3.0 l/s"_s;
    }

    void speedShown()
    {
        QFETCH(double, speed);
        QFETCH(int, slider);
        QFETCH(QString, label);
        songLive(true);
        showPanel();
        QWidget* cuePage = openPage(kCuePage);
        m_engine->setScrollSpeed(speed);
        settle();
        const QList<QSlider*> sliders = shown<QSlider>(cuePage);
        QCOMPARE(sliders.size(), 1);
        QCOMPARE(sliders.first()->value(), slider);
        QVERIFY(shownTexts(cuePage).contains(label));
        // Showing the speed is not choosing one.
        QCOMPARE(m_engine->scrollSpeed, speed);
    }

    void dragTheSpeedSlider()
    {
        songLive(true);
        // Starts at 0 so that the handle lies where the press below expects it.
        m_engine->setScrollSpeed(0.0);
        showPanel();
        QWidget* cuePage = openPage(kCuePage);
        const QList<QSlider*> sliders = shown<QSlider>(cuePage);
        QCOMPARE(sliders.size(), 1);
        // A guarded pointer turns null if the slider is deleted, so a page that rebuilds itself on
        // a speed change mid-drag is caught rather than read after deletion.
        QPointer<QSlider> slider = sliders.first();
        QCOMPARE(slider->value(), 0);

        QList<double> speeds;
        QList<int> expected;
        // The press must land on the handle itself; on the groove it would not start a drag.
        QTest::mousePress(slider, Qt::LeftButton, {}, ryx::test::sliderHandleRect(slider, 0).center());
        // One slider step per move, with the engine read after each: value 7 must already have set
        // 0.7 while the button is still down, not only at release.
        for (int value = 1; value <= 15; ++value) {
            QTest::mouseMove(slider, ryx::test::sliderHandleRect(slider, value).center());
            QVERIFY2(slider && slider->isVisible(), "the slider went away under the pointer");
            speeds.append(m_engine->scrollSpeed);
            expected.append(value);
        }
        QTest::mouseRelease(slider, Qt::LeftButton, {}, ryx::test::sliderHandleRect(slider, 15).center());
        settle();

        QVERIFY(slider);
        QList<int> tenths;
        // Rounded to whole tenths, so a floating-point remainder in a speed such as 0.7 does not
        // count as a difference.
        for (double speed : speeds)
            tenths.append(qRound(speed * 10));
        QCOMPARE(tenths, expected);
        QCOMPARE(m_engine->scrollSpeed, 1.5);
        QCOMPARE(slider->value(), 15);
        QVERIFY(shownTexts(cuePage).contains(u"1.5 l/s"_s));

        // A new slide of the same cue keeps the controls; another cue brings new ones.
        m_engine->goLive(0, 1);
        // value(0) gives null for an empty list, so a slider that went away fails the comparison
        // instead of reading past the end. The same object is required, not just an equal one.
        QCOMPARE(shown<QSlider>(cuePage).value(0), slider.data());
        paneltest::addCue(*m_engine, u"Notices"_s, CueKind::Announcement, 1);
        // The song holds index 0 and the announcement just added index 1; an announcement has no
        // lyric controls.
        m_engine->goLive(1);
        QVERIFY(shown<QSlider>(cuePage).isEmpty());
    }

    void heldSliderIsLeftAlone()
    {
        songLive(true);
        // Puts the handle at step 5, where the press below lands.
        m_engine->setScrollSpeed(0.5);
        showPanel();
        QWidget* cuePage = openPage(kCuePage);
        QSlider* slider = shown<QSlider>(cuePage).value(0);
        QVERIFY(slider);
        QTest::mousePress(slider, Qt::LeftButton, {}, ryx::test::sliderHandleRect(slider, 5).center());
        QTest::mouseMove(slider, ryx::test::sliderHandleRect(slider, 8).center());
        QCOMPARE(m_engine->scrollSpeed, 0.8);

        // A speed set elsewhere mid-drag does not move the handle under the pointer ...
        m_engine->setScrollSpeed(2.0);
        // Here the engine (2.0) and the slider (8) differ on purpose: moving the handle now would
        // pull it from under the pointer.
        QCOMPARE(slider->value(), 8);
        QVERIFY(slider->isSliderDown());
        // ... and shows once the slider is let go.
        QTest::mouseRelease(slider, Qt::LeftButton, {}, ryx::test::sliderHandleRect(slider, 8).center());
        settle();
        QCOMPARE(shown<QSlider>(cuePage).value(0), slider);
        // The release must not send the held 8 back as 0.8. The engine's 2.0 wins and the same
        // slider moves to 20.
        QCOMPARE(slider->value(), 20);
        QCOMPARE(m_engine->scrollSpeed, 2.0);
        QVERIFY(shownTexts(cuePage).contains(u"2.0 l/s"_s));
    }

    void lanesInTheCue_data()
    {
        QTest::addColumn<int>("live"); // 0 nothing live, 1 a cue without target lanes, 2 with the list below
        QTest::addColumn<QList<int>>("targets");
        QTest::addColumn<QList<bool>>("inCue");
        QTest::newRow("no live cue") << 0 << QList<int>{} << QList<bool>{false, false, false, false, false};
        // A cue with no target list goes to the first two lanes, Audience Visual and Stage
        // Confidence. That differs from the next row, where a list is set but empty and no lane is
        // in the cue.
        QTest::newRow("no target lanes") << 1 << QList<int>{} << QList<bool>{true, true, false, false, false};
        QTest::newRow("empty target list") << 2 << QList<int>{} << QList<bool>{false, false, false, false, false};
        QTest::newRow("stream and audio") << 2 << QList<int>{2, 4} << QList<bool>{false, false, true, false, true};
    }

    void lanesInTheCue()
    {
        QFETCH(int, live);
        QFETCH(QList<int>, targets);
        QFETCH(QList<bool>, inCue);
        paneltest::addCue(*m_engine, u"Welcome"_s, CueKind::Announcement, 1);
        showPanel();
        QWidget* lanesPage = openPage(kLanesPage);
        if (live == 2) {
            QList<Lane> lanes;
            // The plain number becomes a Lane, so {2, 4} expects the third and fifth flags to be
            // true.
            for (int lane : targets)
                lanes.append(Lane(lane));
            // Written straight into the running order, before goLive(0), so the targets are in
            // place when the cue goes live.
            m_engine->runningOrder[0].targetLanes = lanes;
        }
        if (live > 0)
            m_engine->goLive(0);
        settle();
        for (int lane = 0; lane < kLaneLabels.size(); ++lane) {
            const LaneRow row = laneRow(lanesPage, kLaneLabels.at(lane));
            const QByteArray where = kLaneLabels.at(lane).toUtf8();
            // In the cue and nothing muted or soloed: on air, so green.
            const QString dot = inCue.at(lane) ? u"#ff22c55e"_s : u"#26ffffff"_s;
            // Compared whole, as the colour carries the meaning. The first two digits are opacity:
            // ff is solid green, 26 is white at about 15 percent.
            QVERIFY2(row.dot->styleSheet() == u"color:%1;font-size:8px;"_s.arg(dot), where);
            // The label is bright (f2, about 95 percent) for a lane in the cue and dim (73, about
            // 45 percent) otherwise.
            QVERIFY2(row.label->styleSheet().contains(inCue.at(lane) ? u"#f2ffffff"_s : u"#73ffffff"_s), where);
            QVERIFY2(row.mute->styleSheet().contains(u"background:transparent"_s), where);
            QVERIFY2(row.solo->styleSheet().contains(u"background:transparent"_s), where);
        }
    }

    // Each row's translucent box is painted once, under the dot and the label as beside them.
    void laneRowBoxPaintedOnce()
    {
        showPanel();
        QWidget* lanesPage = openPage(kLanesPage);
        const LaneRow row = laneRow(lanesPage, u"Utility"_s);
        QWidget* box = row.dot->parentWidget();
        const QImage picture = lanesPage->grab().toImage();
        // The samples avoid the lettering: four pixels inside the box's left edge, and one pixel
        // below the top of the dot and of the label. If a child painted the translucent box again,
        // its colour would add up and differ from the margin.
        const QPoint margin = box->mapTo(lanesPage, QPoint(4, box->height() / 2));
        const QPoint overDot = row.dot->mapTo(lanesPage, QPoint(row.dot->width() / 2, 1));
        const QPoint overLabel = row.label->mapTo(lanesPage, QPoint(row.label->width() - 1, 1));
        const QColor background = picture.pixelColor(margin);
        QCOMPARE(picture.pixelColor(overDot), background);
        QCOMPARE(picture.pixelColor(overLabel), background);
    }

    void muteAndSolo()
    {
        paneltest::addCue(*m_engine, u"Welcome"_s, CueKind::Announcement, 1);
        // Utility is the lane that gets muted and Audience Visual the one soloed; both must be in
        // the cue for their dots to start green.
        m_engine->runningOrder[0].targetLanes = QList<Lane>{Lane::AudienceVisual, Lane::Utility};
        m_engine->goLive(0);
        showPanel();
        QWidget* lanesPage = openPage(kLanesPage);
        QCOMPARE(laneRow(lanesPage, u"Utility"_s).dot->styleSheet(), u"color:#ff22c55e;font-size:8px;"_s);

        // One spy counts through the test: 1 after the mute and 2 after the solo, so each click
        // announces exactly one change.
        QSignalSpy lanesChanged(m_engine.get(), &KelvaneEngine::lanesChanged);
        QTest::mouseClick(laneRow(lanesPage, u"Utility"_s).mute, Qt::LeftButton);
        QCOMPARE(lanesChanged.count(), 1);
        QVERIFY(m_engine->laneState(Lane::Utility).mute);
        QVERIFY(!m_engine->laneState(Lane::Utility).solo);
        QVERIFY(!m_engine->laneState(Lane::StreamGraphic).mute);
        settle();

        // Muted: M drawn amber with white text, and the lane, though in the cue, is not green.
        const LaneRow utility = laneRow(lanesPage, u"Utility"_s);
        QVERIFY(utility.mute->styleSheet().contains(u"color:white;background:#f59e0b;"_s));
        QVERIFY(utility.solo->styleSheet().contains(u"background:transparent"_s));
        // A third dot colour, white at 40 percent (66), marks a lane that is in the cue but off
        // the air. The label stays bright because muting does not take the lane out of the cue.
        QCOMPARE(utility.dot->styleSheet(), u"color:#66ffffff;font-size:8px;"_s);
        QVERIFY(utility.label->styleSheet().contains(u"#f2ffffff"_s));
        // The style sheet alone does not prove what is painted, so a pixel left of the letter is
        // read as well. #f59e0b is 245, 158, 11, and each channel may be off by less than 24.
        const QColor seen = utility.mute->grab().toImage().pixelColor(4, utility.mute->height() / 2);
        QVERIFY2(qAbs(seen.red() - 245) < 24 && qAbs(seen.green() - 158) < 24 && qAbs(seen.blue() - 11) < 24,
                 qPrintable(seen.name()));

        // S on Audience Visual soloes it: the other in-cue lanes leave the air.
        QTest::mouseClick(laneRow(lanesPage, u"Audience Visual"_s).solo, Qt::LeftButton);
        QCOMPARE(lanesChanged.count(), 2);
        QVERIFY(m_engine->laneState(Lane::AudienceVisual).solo);
        settle();
        const LaneRow audience = laneRow(lanesPage, u"Audience Visual"_s);
        QVERIFY(audience.solo->styleSheet().contains(u"color:white;background:#c8102e;"_s));
        QCOMPARE(audience.dot->styleSheet(), u"color:#ff22c55e;font-size:8px;"_s);

        // A second M click unmutes.
        QTest::mouseClick(laneRow(lanesPage, u"Utility"_s).mute, Qt::LeftButton);
        QVERIFY(!m_engine->laneState(Lane::Utility).mute);
        settle();
        // M follows the lane's own mute, so it clears even though Audience Visual is still soloed.
        QVERIFY(laneRow(lanesPage, u"Utility"_s).mute->styleSheet().contains(u"background:transparent"_s));

        // A live change that leaves every lane as it was keeps the rows; one that changes
        // what they show builds them again.
        const QPointer<QToolButton> kept = laneRow(lanesPage, u"Utility"_s).mute;
        // Emitted by hand with nothing changed, to see that the rows are compared before they are
        // rebuilt. The guarded pointer to one button stands for its whole row.
        emit m_engine->liveChanged();
        settle();
        QVERIFY(kept);
        QCOMPARE(laneRow(lanesPage, u"Utility"_s).mute, kept.data());
        // Assigning the targets is followed by liveChanged() by hand, which tells the page to look
        // again. Utility leaves the cue and Stream Graphic joins it, so the rows differ.
        m_engine->runningOrder[0].targetLanes = QList<Lane>{Lane::StreamGraphic};
        emit m_engine->liveChanged();
        // Widgets released with deleteLater() stay alive until their deferred delete event is
        // handled; sending those events here lets the old button be gone by the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        QVERIFY(!kept);
        QVERIFY(laneRow(lanesPage, u"Stream Graphic"_s).label->styleSheet().contains(u"#f2ffffff"_s));
    }
};

// Supplies a main with an application object and runs the private slots as tests. The moc output
// is included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(PageStackTest)
#include "tst_pagestack.moc"
