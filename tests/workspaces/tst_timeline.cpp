// The learn-timing dialog's timeline on a real engine over a fresh library, driven by the
// real mouse: its length and ruler, which clip a press grabs and how far a drag may take
// it, the drag threshold against the history, and what grab() shows of clips, the
// selection and the playhead, also when only part of the canvas is painted.
#include "workspaces/timing/LearnTimingDialog.h"
#include "workspaces/timing/TimelineCanvas.h"

#include "engine/EngineTestSupport.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The slide text occupies rows up to about 87 and a clip's body spans rows 40 to 160, so row 100
// shows plain fill, outline, handle or playhead.
constexpr int kMidY = 100; // inside every clip, below the slide text

// Ids count from 1 in list order, so the clip at list index 1 has id 2. The list is not sorted
// here; hitTest() relies on that to pass starts out of order.
TimingClips clipsAt(const QList<double>& starts)
{
    TimingClips clips;
    for (qsizetype i = 0; i < starts.size(); ++i)
        clips.append(TimingClip{int(i), starts.at(i), qint64(i + 1)});
    return clips;
}

QList<double> startsOf(const TimingClips& clips)
{
    QList<double> starts;
    for (const TimingClip& clip : clips)
        starts.append(clip.start);
    return starts;
}

// Renders through grab(), so the result does not depend on what the window shows. The fixed format
// makes pixels and whole images comparable, alpha included. Callers index the image with widget
// coordinates, which holds at a device pixel ratio of 1.
QImage grabbed(QWidget* widget, const QRect& area)
{
    return widget->grab(area).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Near-white: the selected outline.
bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200 && qAlpha(pixel) > 200;
}

// Text in white on a clip: far lighter than the accent fill or a trim handle.
bool anyText(const QImage& image, const QRect& area)
{
    // QRect::bottom() and right() name the last row and column inside the rectangle, hence <= in
    // both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGreen(image.pixel(x, y)) > 150)
                return true;
    return false;
}

// Collects the rectangles the canvas is asked to paint.
class PaintLog : public QObject {
public:
    // Regions rather than bounding rectangles: two separate strips painted in one event stay two
    // strips, where a rectangle would also cover the gap between them.
    QList<QRegion> regions;

protected:
    // Returning false lets the event go on to the canvas, so logging does not stop it from
    // painting.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

} // namespace

// Each test, and each data row, gets its own engine with one song from init() and then opens the
// dialog itself through openDialog(). Positions are written as pixels at the opening zoom of 12
// px/s, so 20 s is x 240. Vertically, the band covers rows 34 to 166 and the ruler lies above it.
class TimelineTest : public QObject {
    Q_OBJECT

    std::unique_ptr<KelvaneEngine> m_engine;
    // Holds a plain pointer to the engine, so it must go first; it is also declared after m_engine
    // for that reason.
    std::unique_ptr<LearnTimingDialog> m_dialog;
    // Belongs to the dialog. Valid from openDialog() until cleanup() destroys the dialog.
    TimelineCanvas* m_canvas = nullptr;

    // Opens the dialog on the song from init() with the given clips, in the state the tests
    // assume: nothing selected, no playhead and an empty history.
    void openDialog(const QList<double>& starts)
    {
        m_dialog = std::make_unique<LearnTimingDialog>(m_engine.get(), nullptr, m_engine->runningOrder.first().id);
        // A negative position means no playhead. Without this, a green line could cross the pixels
        // a test samples.
        m_dialog->setPositionFunction([] { return -1.0; });
        // clips() hands out the dialog's own list, so this assignment makes no undo step and the
        // tests can count from a depth of 0. The refresh() below brings the widgets in line with
        // it.
        m_dialog->clips() = clipsAt(starts);
        m_canvas = m_dialog->canvas();
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        m_dialog->refresh();
    }

    QPoint at(double seconds, int y = kMidY) const { return QPoint(int(seconds * m_canvas->pixelsPerSecond()), y); }

private slots:
    void initTestCase() { enginetest::useApplicationNames(); }
    void init()
    {
        // The library is reset before the engine is built, so the engine starts without anything
        // an earlier test left behind.
        enginetest::resetLibrary();
        m_engine = std::make_unique<KelvaneEngine>();
        // openDialog() takes the first entry of the running order, so there must be at least one
        // cue.
        Cue song = enginetest::namedCue(1, 6, CueKind::Song);
        song.title = u"Grace"_s;
        m_engine->appendCue(song);
    }
    void cleanup()
    {
        // The dialog points at the engine, so it is destroyed while the engine still exists.
        m_dialog.reset();
        m_engine.reset();
    }

    void formatsTime_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << u"0:00"_s;
        QTest::newRow("just under a half") << 0.49 << u"0:00"_s;
        QTest::newRow("a half rounds up") << 0.5 << u"0:01"_s;
        QTest::newRow("3:07") << 187.0 << u"3:07"_s;
        // Rounding to whole seconds comes before the split into minutes: 59.6 becomes 60 and then
        // 1:00. Rounding only the seconds part would give 0:60.
        QTest::newRow("rounds into the next minute") << 59.6 << u"1:00"_s;
        QTest::newRow("12:45") << 765.2 << u"12:45"_s;
        QTest::newRow("an hour stays minutes") << 3600.0 << u"60:00"_s;
        QTest::newRow("negative") << -3.0 << u"0:00"_s;
        // NaN compares false with everything, so a plain test for values below zero would let it
        // through; it needs its own row.
        QTest::newRow("not a number") << std::nan("") << u"0:00"_s;
    }
    void formatsTime()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(formatTimelineTime(seconds), text);
    }

    // The length is the greater of 390 s and the latest start plus 30 s. At 12 px/s, 390 s is 4680
    // px, and the canvas adds 40 px beyond the band: 4720.
    void emptyTimelineIsSixAndAHalfMinutes()
    {
        openDialog({});
        QCOMPARE(m_canvas->pixelsPerSecond(), 12.0);
        QCOMPARE(m_canvas->timelineSeconds(), 390.0);
        QCOMPARE(m_canvas->minimumWidth(), 4720);
        // The minimum is only a lower bound, since a wide window may stretch the canvas further.
        QVERIFY(m_canvas->width() >= 4720);
        QCOMPARE(m_canvas->minimumHeight(), 186);
        const QImage image = grabbed(m_canvas, m_canvas->rect());
        // The band ends at 4680 pixels: inside it the dark fill, beyond it nothing.
        QVERIFY(qAlpha(image.pixel(4670, kMidY)) > 60);
        QCOMPARE(qAlpha(image.pixel(4690, kMidY)), 0);
        // The last ruler line is 6:30's, at the band's end.
        QVERIFY(qAlpha(image.pixel(4680, 30)) > 0);
        // Three pixels on, the line must be over, which shows that no further line is drawn past
        // the end.
        QCOMPARE(qAlpha(image.pixel(4683, 30)), 0);
        // Clips later than six minutes lengthen it to 30 s beyond the latest.
        m_dialog->clips() = clipsAt({10, 400.5});
        // 400.5 + 30 = 430.5. This is read before refresh(), so the length follows the clip list
        // at once, while the minimum width is checked only after the refresh.
        QCOMPARE(m_canvas->timelineSeconds(), 430.5);
        m_dialog->refresh();
        QCOMPARE(m_canvas->minimumWidth(), int(430.5 * 12) + 40);
    }

    // 7.9 and 8 px/s pin the switch from 30 s to 15 s. The lines stay readable apart: 30 s at 4
    // px/s is 120 px, 15 s at 8 px/s is 120 px, and 5 s at 16 px/s is 80 px.
    void rulerStepFollowsZoom_data()
    {
        QTest::addColumn<double>("pixelsPerSecond");
        QTest::addColumn<int>("step");
        QTest::newRow("4 px/s") << 4.0 << 30;
        QTest::newRow("7.9 px/s") << 7.9 << 30;
        QTest::newRow("8 px/s") << 8.0 << 15;
        QTest::newRow("12 px/s") << 12.0 << 15;
        QTest::newRow("16 px/s") << 16.0 << 5;
        QTest::newRow("48 px/s") << 48.0 << 5;
    }
    void rulerStepFollowsZoom()
    {
        QFETCH(double, pixelsPerSecond);
        QFETCH(int, step);
        openDialog({});
        m_canvas->setPixelsPerSecond(pixelsPerSecond);
        const QImage image = grabbed(m_canvas, m_canvas->rect());
        // Ruler lines show between their top (26) and the band (34).
        auto lineAt = [&](int seconds) { return qAlpha(image.pixel(int(seconds * pixelsPerSecond), 30)) > 0; };
        QVERIFY(lineAt(0));
        QVERIFY(lineAt(step));
        QVERIFY(lineAt(2 * step));
        // Only steps finer than the expected one are looked for: 5 and 15 when the step is 30, 5
        // when it is 15, and none when it is 5.
        for (int finer : {5, 15})
            if (finer < step)
                QVERIFY2(!lineAt(finer), qPrintable(u"a line at %1 s"_s.arg(finer)));
        // Each line has its label to the right, over the line's top.
        auto labelAt = [&](int seconds) {
            // Starts 4 px right of the line and looks at rows 4 to 15, above the line's top at 26,
            // so the line itself cannot pass for a label.
            const int x = int(seconds * pixelsPerSecond) + 4;
            for (int y = 4; y <= 15; ++y)
                for (int dx = 0; dx < 16; ++dx)
                    if (qAlpha(image.pixel(x + dx, y)) > 40)
                        return true;
            return false;
        };
        QVERIFY(labelAt(step));
        QVERIFY(labelAt(2 * step));
    }

    // Requests outside 4 to 48 px/s are clamped to the nearer limit, not refused. The inside row
    // is 12 * 1.4 * 1.4, two zoom steps up from the opening zoom.
    void zoomIsBounded_data()
    {
        QTest::addColumn<double>("asked");
        QTest::addColumn<double>("kept");
        QTest::newRow("below") << 1.0 << 4.0;
        QTest::newRow("inside") << 23.52 << 23.52;
        QTest::newRow("above") << 60.0 << 48.0;
    }
    void zoomIsBounded()
    {
        QFETCH(double, asked);
        QFETCH(double, kept);
        openDialog({});
        m_canvas->setPixelsPerSecond(asked);
        QCOMPARE(m_canvas->pixelsPerSecond(), kept);
        // The width must follow the zoom that was kept, not the one asked for: a request for 60
        // gives 390 * 48 + 40 = 18760.
        QCOMPARE(m_canvas->minimumWidth(), int(390 * kept) + 40);
    }

    // A clip reaches to the start of the next one. Its trim edge is the last 7 px up to and
    // including the boundary, so for a boundary at 360 it is x 353 to 360, and 361 is the next
    // clip.
    void hitTest_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("onRightEdge");
        // Clips at 10, 20, 30 and 40 s (120, 240, 360, 480 px); a 4-px clip at 50 s
        // (600 px) whose neighbour starts 0.1 s (1.2 px) later; the last runs to 390 s.
        QTest::newRow("before the first") << QPoint(100, kMidY) << -1 << false;
        QTest::newRow("first pixel of clip 1") << QPoint(120, kMidY) << 0 << false;
        QTest::newRow("middle of clip 2") << QPoint(300, kMidY) << 1 << false;
        QTest::newRow("8 px left of a boundary") << QPoint(352, kMidY) << 1 << false;
        QTest::newRow("7 px left of a boundary") << QPoint(353, kMidY) << 1 << true;
        QTest::newRow("3 px left of a boundary") << QPoint(357, kMidY) << 1 << true;
        QTest::newRow("the boundary belongs to the left clip") << QPoint(360, kMidY) << 1 << true;
        QTest::newRow("just past the boundary") << QPoint(361, kMidY) << 2 << false;
        QTest::newRow("top of the band") << QPoint(300, 34) << 1 << false;
        QTest::newRow("bottom of the band") << QPoint(300, 166) << 1 << false;
        QTest::newRow("on the ruler") << QPoint(300, 33) << -1 << false;
        QTest::newRow("below the band") << QPoint(300, 167) << -1 << false;
        // The clip starting at 600 does not own that pixel: the boundary counts as the right edge
        // of the clip before it, even with a tiny clip following.
        QTest::newRow("boundary before the 4-px clip") << QPoint(600, kMidY) << 3 << true;
        // By time this clip is only 1.2 px wide. It still answers over 4 px, 601 to 604, all of it
        // trim edge, and takes those pixels from its neighbour, which answers from 605.
        QTest::newRow("4-px clip, left") << QPoint(601, kMidY) << 4 << true;
        QTest::newRow("4-px clip, right") << QPoint(604, kMidY) << 4 << true;
        QTest::newRow("after the 4-px clip") << QPoint(605, kMidY) << 5 << false;
        QTest::newRow("end of the last clip") << QPoint(4677, kMidY) << 5 << false;
        QTest::newRow("past the timeline") << QPoint(4685, kMidY) << -1 << false;
    }
    void hitTest()
    {
        QFETCH(QPoint, point);
        QFETCH(int, index);
        QFETCH(bool, onRightEdge);
        // Deliberately out of order: the expected indices count clips by start time, so index 0 is
        // the clip at 10 s although 40 comes first here.
        openDialog({40, 10, 30, 20, 50, 50.1});
        QCOMPARE(m_canvas->timelineSeconds(), 390.0);
        // Starts as the opposite of the expected value, so a clipAt() that left it unwritten would
        // fail the comparison.
        bool edge = !onRightEdge;
        QCOMPARE(m_canvas->clipAt(point, &edge), index);
        QCOMPARE(edge, onRightEdge);
        // The edge argument is optional, and leaving it out must not change the index.
        QCOMPARE(m_canvas->clipAt(point), index);
    }

    // The drag distance is added to the start the clip had at the press, then limited. Pressing a
    // right edge grabs the following clip, because moving that clip's start is what moves the
    // boundary: 357 to 417 is 60 px or 5 s, so clip 3 goes from 30 to 35.
    void dragKeepsClipBetweenNeighbours_data()
    {
        QTest::addColumn<int>("pressX");
        QTest::addColumn<int>("releaseX");
        QTest::addColumn<qint64>("grabbed");
        QTest::addColumn<QList<double>>("starts");
        // Clips 1..4 at 10, 20, 30 and 40 s at 12 px/s; the boundary of 2 and 3 at 360 px.
        QTest::newRow("3 px left of a boundary moves the next clip")
            << 357 << 417 << qint64(3) << QList<double>{10, 20, 35, 40};
        QTest::newRow("...no closer than 0.1 s to its left neighbour")
            << 357 << 0 << qint64(3) << QList<double>{10, 20, 20.1, 40};
        // The mouse asks for about 303 s more, but the clip stops 0.1 s before the next start at
        // 40.
        QTest::newRow("...nor to its right one") << 357 << 4000 << qint64(3) << QList<double>{10, 20, 39.9, 40};
        QTest::newRow("middle of clip 2 moves clip 2") << 300 << 324 << qint64(2) << QList<double>{10, 22, 30, 40};
        QTest::newRow("8 px left of a boundary moves that clip")
            << 352 << 328 << qint64(2) << QList<double>{10, 18, 30, 40};
        QTest::newRow("clip 2 stays after clip 1") << 300 << 0 << qint64(2) << QList<double>{10, 10.1, 30, 40};
        // 150 px to the left is 12.5 s, which would put the start at -2.5; with no clip before it,
        // the limit is 0.
        QTest::newRow("the first clip stops at 0") << 150 << 0 << qint64(1) << QList<double>{0, 20, 30, 40};
    }
    void dragKeepsClipBetweenNeighbours()
    {
        QFETCH(int, pressX);
        QFETCH(int, releaseX);
        QFETCH(qint64, grabbed);
        QFETCH(QList<double>, starts);
        openDialog({10, 20, 30, 40});
        QTest::mousePress(m_canvas, Qt::LeftButton, {}, QPoint(pressX, kMidY));
        // The press alone selects the clip and arms the drag, before any movement.
        QCOMPARE(m_dialog->selectedClipId(), grabbed);
        QCOMPARE(m_canvas->dragClipId(), grabbed);
        // A first step of 5 px crosses the drag threshold in the direction of travel; the next
        // move then goes straight to the target.
        QTest::mouseMove(m_canvas, QPoint(pressX + (releaseX > pressX ? 5 : -5), kMidY));
        QTest::mouseMove(m_canvas, QPoint(releaseX, kMidY));
        QTest::mouseRelease(m_canvas, Qt::LeftButton, {}, QPoint(releaseX, kMidY));
        const QList<double> moved = startsOf(m_dialog->clips());
        QCOMPARE(moved.size(), starts.size());
        // Limits such as 10 + 0.1 are computed in floating point, so the starts are compared with
        // a tolerance.
        for (qsizetype i = 0; i < starts.size(); ++i)
            QVERIFY2(qAbs(moved.at(i) - starts.at(i)) < 1e-9,
                     qPrintable(u"clip %1 at %2, not %3"_s.arg(i + 1).arg(moved.at(i)).arg(starts.at(i))));
        QCOMPARE(m_dialog->selectedClipId(), grabbed);
        QCOMPARE(m_canvas->dragClipId(), qint64(-1));
        // Two moves and a release still make one history entry.
        QCOMPARE(m_dialog->undoDepth(), 1);
    }

    void draggingTheLastClipLengthensTheTimeline()
    {
        openDialog({10, 40});
        // Clip 2 starts at 480 px; the press lands 5 s into it, clear of the first clip's trim
        // edge.
        const int pressX = 40 * 12 + 60;
        QTest::mousePress(m_canvas, Qt::LeftButton, {}, QPoint(pressX, kMidY));
        QCOMPARE(m_dialog->selectedClipId(), qint64(2));
        // One long jump stops 0.1 s short of the timeline's end as it was ...
        const QPoint far(pressX + 400 * 12, kMidY);
        QTest::mouseMove(m_canvas, far);
        // The mouse asks for 40 + 400 = 440 s, but the timeline ends at 390, so the start is held
        // at 389.9.
        QCOMPARE(m_dialog->clips().at(1).start, 389.9);
        // ... which then lies 30 s further, so holding the mouse there keeps going.
        QTest::mouseMove(m_canvas, far);
        // The timeline now ends at 389.9 + 30 = 419.9, which allows 419.8.
        QCOMPARE(m_dialog->clips().at(1).start, 419.8);
        for (int i = 0; i < 3; ++i)
            QTest::mouseMove(m_canvas, far);
        // The next limit, 449.8, lies beyond the 440 s asked for, so the first of these moves
        // arrives and the others show that it stays there.
        QCOMPARE(m_dialog->clips().at(1).start, 440.0);
        QCOMPARE(m_canvas->timelineSeconds(), 470.0);
        QCOMPARE(m_canvas->minimumWidth(), 470 * 12 + 40);
        QTest::mouseRelease(m_canvas, Qt::LeftButton, {}, far);
        QCOMPARE(m_dialog->undoDepth(), 1);
    }

    void lastClipHasNoTrimEdge()
    {
        openDialog({10, 20});
        const int end = int(m_canvas->timelineSeconds() * 12); // 4680
        // Preset to true, so clipAt() has to clear it.
        bool edge = true;
        QCOMPARE(m_canvas->clipAt(QPoint(end - 3, kMidY), &edge), 1);
        QVERIFY(!edge);
        // Its right end grabs the clip itself, never one after it.
        QTest::mousePress(m_canvas, Qt::LeftButton, {}, QPoint(end - 3, kMidY));
        QCOMPARE(m_dialog->selectedClipId(), qint64(2));
        // 60 px to the left is 5 s, taking the clip from 20 to 15 and the boundary to 180 px. The
        // hover and handle checks below use that new boundary.
        QTest::mouseMove(m_canvas, QPoint(end - 63, kMidY));
        QTest::mouseRelease(m_canvas, Qt::LeftButton, {}, QPoint(end - 63, kMidY));
        QCOMPARE(startsOf(m_dialog->clips()), (QList<double>{10, 15}));

        // Hovering: the resize cursor over the first clip's right edge only.
        QTest::mouseMove(m_canvas, QPoint(176, kMidY));
        QCOMPARE(m_canvas->cursor().shape(), Qt::SizeHorCursor);
        QTest::mouseMove(m_canvas, QPoint(150, kMidY));
        QCOMPARE(m_canvas->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseMove(m_canvas, QPoint(end - 3, kMidY));
        QCOMPARE(m_canvas->cursor().shape(), Qt::ArrowCursor);

        // The handle: the last 6 pixels of the first clip are lighter than its middle; the
        // last clip's end is not.
        m_dialog->setSelectedClipId(-1);
        m_dialog->refresh();
        const QImage image = grabbed(m_canvas, m_canvas->rect());
        const int handleX = int(15 * 12) - 3;
        QVERIFY(qGreen(image.pixel(handleX, kMidY)) > qGreen(image.pixel(150, kMidY)) + 20);
        // Both samples are on the same row because the fill fades from top to bottom; along a row
        // it should be even.
        QVERIFY(qAbs(qGreen(image.pixel(end - 3, kMidY)) - qGreen(image.pixel(end - 200, kMidY))) < 5);
    }

    void smallMovesOnlySelect()
    {
        openDialog({10, 20, 30});
        const QList<double> before = startsOf(m_dialog->clips());
        QTest::mousePress(m_canvas, Qt::LeftButton, {}, QPoint(300, kMidY));
        // The moves add up to 10 px of travel but never get more than 2 px from the press. The
        // threshold measures that distance, not the path.
        for (int dx : {1, 2, -2, 0, 2})
            QTest::mouseMove(m_canvas, QPoint(300 + dx, kMidY));
        QTest::mouseRelease(m_canvas, Qt::LeftButton, {}, QPoint(302, kMidY));
        QCOMPARE(m_dialog->selectedClipId(), qint64(2));
        QCOMPARE(startsOf(m_dialog->clips()), before);
        QCOMPARE(m_dialog->undoDepth(), 0);
    }

    void aDragIsOneUndoStep()
    {
        openDialog({10, 20, 30});
        const TimingClips before = m_dialog->clips();
        QTest::mousePress(m_canvas, Qt::LeftButton, {}, QPoint(300, kMidY));
        // Past the threshold once, after which every move applies, also back near the press.
        for (int dx : {3, 10, 40, 60, -30, 1})
            QTest::mouseMove(m_canvas, QPoint(300 + dx, kMidY));
        QTest::mouseRelease(m_canvas, Qt::LeftButton, {}, QPoint(301, kMidY));
        QCOMPARE(m_dialog->undoDepth(), 1);
        // The release is 1 px from the press, so the result is the original start plus a twelfth
        // of a second, whatever happened in between.
        QCOMPARE(m_dialog->clips().at(1).start, 20 + 1.0 / 12);
        m_dialog->undo();
        QCOMPARE(m_dialog->clips(), before);
        QCOMPARE(m_dialog->undoDepth(), 0);
        // Undo also drops the selection that the press made.
        QCOMPARE(m_dialog->selectedClipId(), qint64(-1));
    }

    // Delete while the mouse is still down takes the dragged clip away: the drag ends, and
    // further moves change nothing.
    void dragEndsWhenItsClipIsDeleted()
    {
        openDialog({10, 20, 30});
        QTest::mousePress(m_canvas, Qt::LeftButton, {}, QPoint(300, kMidY));
        QCOMPARE(m_canvas->dragClipId(), qint64(2));
        QTest::mouseMove(m_canvas, QPoint(312, kMidY));
        // Sent to the dialog, which deletes the selected clip; the press above selected clip 2,
        // the one being dragged.
        QTest::keyClick(m_dialog.get(), Qt::Key_Delete);
        QTest::mouseMove(m_canvas, QPoint(340, kMidY));
        QTest::mouseRelease(m_canvas, Qt::LeftButton, {}, QPoint(340, kMidY));
        QCOMPARE(m_canvas->dragClipId(), qint64(-1));
        // Had the drag lived on, the move to 340 could have shifted a clip that took the deleted
        // one's place.
        QCOMPARE(startsOf(m_dialog->clips()), (QList<double>{10, 30}));
    }

    void pressOffClipsClearsSelection_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::newRow("empty timeline before the first clip") << QPoint(60, kMidY);
        QTest::newRow("the ruler") << QPoint(300, 20);
        QTest::newRow("below the band") << QPoint(300, 175);
        QTest::newRow("past the timeline") << QPoint(4700, kMidY);
    }
    void pressOffClipsClearsSelection()
    {
        QFETCH(QPoint, point);
        openDialog({10, 20, 30});
        // Something must be selected beforehand, or the cleared selection below would prove
        // nothing.
        m_dialog->setSelectedClipId(2);
        QTest::mouseClick(m_canvas, Qt::RightButton, {}, QPoint(300, kMidY));
        QCOMPARE(m_dialog->selectedClipId(), qint64(2));
        QTest::mouseClick(m_canvas, Qt::LeftButton, {}, point);
        QCOMPARE(m_dialog->selectedClipId(), qint64(-1));
        QCOMPARE(m_canvas->dragClipId(), qint64(-1));
        // A press off the clips must not arm a drag either, so moving afterwards leaves the starts
        // alone.
        QTest::mouseMove(m_canvas, QPoint(point.x() + 40, point.y()));
        QCOMPARE(startsOf(m_dialog->clips()), (QList<double>{10, 20, 30}));
    }

    // The slide text appears somewhere between 45.9 px, still too narrow, and 3 * 16.8 = 50.4 px,
    // the width after one zoom step.
    void clipTextNeedsRoom_data()
    {
        QTest::addColumn<double>("pixelsPerSecond");
        QTest::addColumn<bool>("text");
        // A clip 3 s long.
        QTest::newRow("36 px") << 12.0 << false;
        QTest::newRow("45.9 px") << 15.3 << false;
        QTest::newRow("50 px after one zoom step") << 12 * 1.4 << true;
        QTest::newRow("about 70 px after two") << 12 * 1.4 * 1.4 << true;
    }
    void clipTextNeedsRoom()
    {
        QFETCH(double, pixelsPerSecond);
        QFETCH(bool, text);
        openDialog({10, 13, 100});
        m_canvas->setPixelsPerSecond(pixelsPerSecond);
        // Rounded up to get the first whole pixel inside the clip when its start falls between two
        // pixels.
        const int left = int(std::ceil(10 * pixelsPerSecond));
        const int width = int(3 * pixelsPerSecond);
        const QImage image = grabbed(m_canvas, m_canvas->rect());
        // Number and start always; the text band under the number only with room.
        QVERIFY(anyText(image, QRect(left + 6, 40 + 5, 12, 10)));
        QVERIFY(anyText(image, QRect(left + 5, 160 - 13, 20, 8)));
        // Looks at rows 59 to 86, from 6 px inside the left edge to 8 px short of the right one,
        // so neither the outline nor the 6 px trim handle is sampled.
        QCOMPARE(anyText(image, QRect(left + 6, 40 + 19, width - 14, 28)), text);
    }

    void selectedClipIsOutlinedWhite()
    {
        openDialog({10, 20, 30});
        QTest::mouseClick(m_canvas, Qt::LeftButton, {}, QPoint(300, kMidY));
        const QImage image = grabbed(m_canvas, m_canvas->rect());
        // Top edge (y 40) of clip 2 against clip 3's; left edge likewise.
        QVERIFY(isWhite(image.pixel(300, 40)));
        // Clip 3 starts at 360 px and is not selected, so x 420 shows an ordinary top edge for
        // comparison.
        QVERIFY(!isWhite(image.pixel(420, 40)));
        QVERIFY(qGreen(image.pixel(420, 40)) < 120);
        QVERIFY(isWhite(image.pixel(240, kMidY)));
        // The fill runs from the strong accent at the top to a fainter one at the bottom.
        const QRgb top = image.pixel(420, 50);
        const QRgb bottom = image.pixel(420, 150);
        // Both samples come from the unselected clip 3. The accent shows as red well above green,
        // and the fade downwards is in the alpha.
        QVERIFY(qRed(top) > qGreen(top) + 100);
        QVERIFY(qAlpha(top) > qAlpha(bottom) + 40);
    }

    void playheadIsDrawnAtThePosition()
    {
        openDialog({10, 20});
        double position = -1;
        // Captures by reference, so the test moves the playhead by assigning to position and
        // calling updatePlayhead(), which reads it.
        m_dialog->setPositionFunction([&position] { return position; });
        auto green = [](QRgb pixel) {
            return qGreen(pixel) > 150 && qRed(pixel) < 80 && qBlue(pixel) < 140 && qAlpha(pixel) > 200;
        };
        m_canvas->updatePlayhead();
        // The same canvas without a playhead, kept as the baseline for the pixel comparison below.
        const QImage without = grabbed(m_canvas, m_canvas->rect());
        QVERIFY(!green(without.pixel(360, kMidY)));
        position = 30.0;
        m_canvas->updatePlayhead();
        QCOMPARE(m_canvas->playheadSeconds(), 30.0);
        const QImage image = grabbed(m_canvas, m_canvas->rect());
        QVERIFY(green(image.pixel(360, kMidY)));
        // 30 s is x 360; the line also covers 361 and runs down into the clips. The knob at the
        // top is wider, so 364 is green at row 4 but not at kMidY.
        QVERIFY(green(image.pixel(361, 160)));
        QVERIFY(green(image.pixel(361, 4)));   // the knob
        QVERIFY(green(image.pixel(364, 4)));
        QVERIFY(!green(image.pixel(364, kMidY)));
        QVERIFY(!green(image.pixel(361, 170)));
        // Everything the playhead changes lies in its strip, which the tick repaints.
        const QRect strip = TimelineCanvas::playheadStrip(360);
        int changed = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != without.pixel(x, y)) {
                    // A changed pixel outside the strip would be left behind on screen when the
                    // playhead moves on, since the tick repaints nothing else.
                    QVERIFY2(strip.contains(x, y), qPrintable(u"changed at %1,%2"_s.arg(x).arg(y)));
                    ++changed;
                }
            }
        }
        QVERIFY(changed > 2 * 160);
        position = -1;
        m_canvas->updatePlayhead();
        QVERIFY(!green(grabbed(m_canvas, m_canvas->rect()).pixel(360, kMidY)));
    }

    // The tick asks for the strips of the old and the new playhead and nothing else, and a
    // playhead that stays on its pixel asks for nothing.
    void playheadTickRepaintsOnlyItsStrips()
    {
        openDialog({10, 20});
        double position = 20.0;
        m_dialog->setPositionFunction([&position] { return position; });
        m_dialog->updatePlayhead();
        // Lets the paints still pending from opening the dialog finish, so the log below holds
        // only what the tick causes.
        QCoreApplication::sendPostedEvents();
        QTest::qWait(20);
        PaintLog log;
        m_canvas->installEventFilter(&log);
        position = 20.05; // 240.6 px: the same pixel column
        m_dialog->updatePlayhead();
        QTest::qWait(20);
        QVERIFY(log.regions.isEmpty());
        position = 25.0;
        m_dialog->updatePlayhead();
        // A repaint is delivered through the event loop some time after the request, so this waits
        // for it.
        QTRY_VERIFY(!log.regions.isEmpty());
        // The two strips may arrive in one paint event or in several, so the regions are united
        // before comparing.
        QRegion painted;
        for (const QRegion& region : std::as_const(log.regions))
            painted += region;
        const QRegion strips = QRegion(TimelineCanvas::playheadStrip(240)) + TimelineCanvas::playheadStrip(300);
        // An exact match: painting too much fails as well as painting too little. The old
        // position, 20 s, is x 240 and the new one, 25 s, is x 300.
        QCOMPARE(painted, strips);
        m_canvas->removeEventFilter(&log);
    }

    // A part painted alone looks as it does in a whole paint, whatever it cuts through.
    void partialPaintMatchesWholePaint_data()
    {
        QTest::addColumn<QRect>("area");
        // The 15 s line is at x 180 and its label starts about 4 px further right, so an area from
        // 186 cuts into the text.
        QTest::newRow("through a ruler label") << QRect(186, 0, 40, 186);
        // Spans x 170 to 180, which leaves the 15 s line on the very last column.
        QTest::newRow("a ruler line on the right edge") << QRect(170, 20, 11, 20);
        QTest::newRow("inside a clip") << QRect(250, 50, 60, 80);
        // The boundary is at x 240, with the first clip's handle just left of it and the selected
        // clip's outline starting on it.
        QTest::newRow("across a boundary and handle") << QRect(230, 30, 30, 140);
        QTest::newRow("the last pixels of a clip") << QRect(238, 30, 10, 140);
        QTest::newRow("a playhead strip") << TimelineCanvas::playheadStrip(300);
        QTest::newRow("the band's end") << QRect(4660, 0, 60, 186);
    }
    void partialPaintMatchesWholePaint()
    {
        QFETCH(QRect, area);
        openDialog({10, 20, 30});
        // The selection and the playhead at x 300 are switched on so that the outline and the
        // green line are also cut by some of the areas.
        m_dialog->setSelectedClipId(2);
        m_dialog->setPositionFunction([] { return 25.0; });
        m_canvas->updatePlayhead();
        // The whole canvas is painted and then cut, while the next grab paints the area alone; the
        // two must agree pixel for pixel.
        const QImage whole = grabbed(m_canvas, m_canvas->rect()).copy(area);
        const QImage part = grabbed(m_canvas, area);
        QCOMPARE(part, whole);
    }
};

QTEST_MAIN(TimelineTest)
#include "tst_timeline.moc"
