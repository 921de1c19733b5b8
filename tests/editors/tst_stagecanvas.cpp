// The stage layout canvas driven by real mouse presses: the geometry of the shown canvas and
// its marks, picking, moving and resizing with their clamps, when `changed` comes, the
// Ctrl-click multi-selection and its deletion, the handle cursor, and what a person sees.
#include "editors/StageLayoutCanvas.h"
#include "render/stage/StageLayoutPainting.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Sets just the id and the frame; type, text, colours and sizes stay at the StageElement defaults,
// so a test that needs more sets it on the result.
StageElement slot(const QString& id, const QRectF& frame)
{
    StageElement element;
    element.id = id;
    element.frame = frame;
    return element;
}

// The canvas size is left at the StageLayout default. The pixel arithmetic in Canvas and in
// geometry() rests on that default being 1920 x 1080. The list order matters too, since it gives
// the indices and decides which of two overlapping slots is hit.
StageLayout layoutOf(const QList<StageElement>& objects)
{
    StageLayout layout;
    layout.objects = objects;
    return layout;
}

// 640 x 360 shows a 1920 x 1080 canvas at a third: canvas unit c sits at pixel c / 3.
struct Canvas {
    StageLayoutCanvas widget;
    explicit Canvas(const StageLayout& layout)
    {
        widget.resize(640, 360);
        widget.setLayout(layout);
        widget.show();
        // QVERIFY leaves by returning, which a constructor allows: a failed wait marks the test as
        // failed while the caller's body still goes on.
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
    }
    // Holds just while the widget is 640 x 360 and the layout 1920 x 1080; after a resize, tests
    // give raw pixels instead. Multiples of 3 land exactly (750 is pixel 250), others go to the
    // nearest pixel (950 / 3 = 316.67 is pixel 317).
    QPoint at(double x, double y) const { return QPoint(qRound(x / 3), qRound(y / 3)); }
    QRectF frame(int i) const { return widget.layout().objects[i].frame; }
};

// The pointer jumps to the end in one move, so a clamp meets the whole offset at once. The release
// comes at the same point as the move and adds no travel.
void drag(QWidget& widget, QPoint from, QPoint to, Qt::KeyboardModifiers keys = {})
{
    QTest::mousePress(&widget, Qt::LeftButton, keys, from);
    QTest::mouseMove(&widget, to);
    QTest::mouseRelease(&widget, Qt::LeftButton, keys, to);
}

} // namespace

// Qt Test runs the private slots in turn; one ending in _data fills the rows that the slot of the
// same name is then run with, once per row. The class lives in a .cpp file, so its moc output has
// to be included at the end.
class StageCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void geometry();
    void picking();
    void moveClamps_data();
    void moveClamps();
    void resizeKeepsTheMinimum_data();
    void resizeKeepsTheMinimum();
    void changedOnlyAfterRealMovement();
    void ctrlClickDelete_data();
    void ctrlClickDelete();
    void handleCursor();
    void setLayoutClearsTheSelection();
    void grabMatchesTheStageDrawing();
    void damagedValuesPaintAndDrag();
};

void StageCanvasTest::geometry()
{
    StageLayoutCanvas canvas;
    // At 640 wide the scale is 640 / 1920, a third, and 1080 / 3 = 360 rows are needed. The 40
    // rows left over are split into two bands, which puts the canvas at y = 20.
    canvas.resize(640, 400);
    canvas.setLayout(layoutOf({slot(u"a"_s, {80, 180, 1760, 380})}));
    QCOMPARE(canvas.canvasRect(), QRectF(0, 20, 640, 360));
    const QRectF marked = canvas.elementRect(canvas.layout().objects.first());
    // Each value is a third of the canvas one: 80 / 3 = 26.67, 1760 / 3 = 586.67, 380 / 3 =
    // 126.67. The top also takes in the band: 20 + 180 / 3 = 80, which is exact and needs no
    // tolerance.
    QVERIFY(qAbs(marked.x() - 26.6667) < 0.01);
    QCOMPARE(marked.y(), 80.0);
    QVERIFY(qAbs(marked.width() - 586.6667) < 0.01);
    QVERIFY(qAbs(marked.height() - 126.6667) < 0.01);
    // The way back takes the band off before scaling: (200 - 20) * 3 = 540.
    QCOMPARE(canvas.toCanvasPoint(QPointF(320, 200)), QPointF(960, 540));
    // 641 * 9 / 16 is 360.56, so the fraction is dropped; rounding to the nearest would give 361.
    QCOMPARE(canvas.heightForWidth(641), 360);
    QVERIFY(canvas.hasHeightForWidth());
}

void StageCanvasTest::picking()
{
    // The two slots share the square from (600, 600) to (900, 900). The point (750, 750) lies in
    // both and must go to the later one in the list, while (450, 450) lies in "under" alone.
    Canvas c(layoutOf({slot(u"under"_s, {300, 300, 600, 600}), slot(u"over"_s, {600, 600, 600, 300})}));
    QSignalSpy selection(&c.widget, &StageLayoutCanvas::selectionChanged);
    QSignalSpy changed(&c.widget, &StageLayoutCanvas::changed);
    QTest::mouseClick(&c.widget, Qt::LeftButton, {}, c.at(750, 750));
    QCOMPARE(c.widget.selectedIndex(), 1);
    QTest::mouseClick(&c.widget, Qt::LeftButton, {}, c.at(450, 450));
    QCOMPARE(c.widget.selectedIndex(), 0);
    // Selecting the same one again still tells.
    QTest::mouseClick(&c.widget, Qt::LeftButton, {}, c.at(450, 450));
    QTest::mouseClick(&c.widget, Qt::LeftButton, {}, c.at(1800, 100));
    QCOMPARE(c.widget.selectedIndex(), -1);
    QCOMPARE(c.widget.selectedElement(), nullptr);
    // Four clicks, four signals: the repeated click on index 0 counts, and the click on empty
    // canvas reports -1.
    QCOMPARE(selection.size(), 4);
    QCOMPARE(selection.at(0).at(0).toInt(), 1);
    QCOMPARE(selection.at(2).at(0).toInt(), 0);
    QCOMPARE(selection.at(3).at(0).toInt(), -1);
    // Picking leaves the layout as it was, so `changed` stays silent.
    QCOMPARE(changed.size(), 0);
}

void StageCanvasTest::moveClamps_data()
{
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<QPointF>("by");
    QTest::addColumn<QPointF>("topLeft");
    // The furthest top-left is the canvas size less the slot size: 1920 - 300 = 1620 across and
    // 1080 - 300 = 780 down. The near limit is 0.
    QTest::newRow("left past the edge") << QRectF(300, 300, 300, 300) << QPointF(-600, 0) << QPointF(0, 300);
    QTest::newRow("right past the edge") << QRectF(300, 300, 300, 300) << QPointF(1800, 0) << QPointF(1620, 300);
    QTest::newRow("down past the edge") << QRectF(300, 300, 300, 300) << QPointF(0, 1200) << QPointF(300, 780);
    // Here 1920 - 2400 is negative, so the far limit lies before the near one; the near one has to
    // win, or the slot would jump to -480.
    QTest::newRow("larger than the canvas sits at 0") << QRectF(0, 0, 2400, 300) << QPointF(300, 0)
                                                      << QPointF(0, 0);
}

void StageCanvasTest::moveClamps()
{
    QFETCH(QRectF, frame);
    QFETCH(QPointF, by);
    QFETCH(QPointF, topLeft);
    Canvas c(layoutOf({slot(u"a"_s, frame)}));
    // 150 units are 50 pixels, which keeps the press well clear of the corner handles, so the drag
    // moves the slot and doesn't resize it.
    const QPointF grip = frame.topLeft() + QPointF(150, 150);
    QSignalSpy changed(&c.widget, &StageLayoutCanvas::changed);
    // The end point may lie outside the widget: in the first row 450 - 600 = -150, which is pixel
    // -50.
    drag(c.widget, c.at(grip.x(), grip.y()), c.at(grip.x() + by.x(), grip.y() + by.y()));
    QCOMPARE(c.frame(0).topLeft(), topLeft);
    QCOMPARE(c.frame(0).size(), frame.size());
    // In the last row the slot ends where it began, yet one `changed` is expected: the signal goes
    // by the travel of the mouse, not by whether the clamped frame differs.
    QCOMPARE(changed.size(), 1);
}

void StageCanvasTest::resizeKeepsTheMinimum_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QPointF>("by");
    QTest::addColumn<QRectF>("result");
    // A 100 x 100 slot at (900, 450): pulled 80 and 90 units inward.
    QTest::newRow("bottom-right keeps the top-left") << 3 << QPointF(-81, -90) << QRectF(900, 450, 40, 30);
    // The edges opposite the handle stay at 1000 and 550, so the smallest size of 40 x 30 puts the
    // top-left at 1000 - 40 = 960 and 550 - 30 = 520. Clamping the size without moving the origin
    // back would shift the slot.
    QTest::newRow("top-left keeps the bottom-right") << 0 << QPointF(81, 90) << QRectF(960, 520, 40, 30);
    // Unlike a move, a resize isn't held to the canvas: the width grows to 100 + 3000, and the top
    // goes to 450 - 3000 = -2550 over a fixed bottom of 550.
    QTest::newRow("top-right outward is not held in") << 1 << QPointF(3000, -3000)
                                                      << QRectF(900, -2550, 3100, 3100);
}

void StageCanvasTest::resizeKeepsTheMinimum()
{
    QFETCH(int, corner);
    QFETCH(QPointF, by);
    QFETCH(QRectF, result);
    Canvas c(layoutOf({slot(u"a"_s, {900, 450, 100, 100})}));
    // Handles answer on the selected slot alone, so it is selected first by a click near its
    // centre.
    QTest::mouseClick(&c.widget, Qt::LeftButton, {}, c.at(950, 500));
    const QRectF start = c.widget.elementRect(c.widget.layout().objects[0]);
    // The order here is the handle numbering that handleAt() returns: top-left 0, top-right 1,
    // bottom-left 2, bottom-right 3.
    const QPointF corners[] = {start.topLeft(), start.topRight(), start.bottomLeft(), start.bottomRight()};
    // The right edge is at pixel 333.33 and the press goes to 333. The outward row still ends at
    // exactly 3100 wide, so the resize must add the offset since the press; following the
    // pointer's own position would give 3099.
    const QPoint from = corners[corner].toPoint();
    QCOMPARE(c.widget.handleAt(from), corner);
    // Pixels are 3 units; the offsets are whole pixels.
    drag(c.widget, from, from + QPoint(qRound(by.x() / 3), qRound(by.y() / 3)));
    QCOMPARE(c.frame(0), result);
}

void StageCanvasTest::changedOnlyAfterRealMovement()
{
    Canvas c(layoutOf({slot(u"a"_s, {900, 450, 300, 300})}));
    // The one spy counts through the whole test, so the 0 further down covers the two clicks and
    // both short drags together.
    QSignalSpy changed(&c.widget, &StageLayoutCanvas::changed);
    QTest::mouseClick(&c.widget, Qt::LeftButton, {}, c.at(1050, 600));
    // Press and release on a handle.
    QTest::mouseClick(&c.widget, Qt::LeftButton, {}, c.at(900, 450));
    QCOMPARE(c.frame(0), QRectF(900, 450, 300, 300));
    // 1.5 units in all: the slot follows, nothing is announced.
    StageLayoutCanvas& w = c.widget;
    w.resize(1920, 1080); // one unit a pixel, so the travel can be below a pixel's third
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(1050, 600));
    QTest::mouseMove(&w, QPoint(1051, 600));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(1051, 600));
    // The short drag isn't undone: the slot keeps its shift of one unit although no signal came.
    QCOMPARE(c.frame(0).x(), 901.0);
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(1050, 600));
    // The two steps are 1 and about 1.4 units long, more than 2 together, but the pointer is never
    // over 1.5 units from the press. The steps mustn't be added up.
    QTest::mouseMove(&w, QPoint(1050, 601));
    QTest::mouseMove(&w, QPoint(1051, 600));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(1051, 600));
    QCOMPARE(changed.size(), 0);
    // Once more than 2 units: announced on release only.
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(1050, 600));
    QTest::mouseMove(&w, QPoint(1053, 600));
    QCOMPARE(changed.size(), 0);
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(1053, 600));
    QCOMPARE(changed.size(), 1);
}

void StageCanvasTest::ctrlClickDelete_data()
{
    QTest::addColumn<bool>("firstWithCtrl");
    QTest::addColumn<QStringList>("left");
    // The column holds the ids that should be left, in their order. A Ctrl-click puts a slot into
    // the multi-selection, and deletion takes that whole set.
    QTest::newRow("ctrl A, ctrl B: both go") << true << QStringList{u"c"_s};
    // The plain click makes A the selected one without putting it into the multi-selection. The
    // Ctrl-click on B then starts a set of B alone, and the set goes before the single selection.
    QTest::newRow("click A, ctrl B: only B goes") << false << QStringList{u"a"_s, u"c"_s};
}

void StageCanvasTest::ctrlClickDelete()
{
    QFETCH(bool, firstWithCtrl);
    QFETCH(QStringList, left);
    Canvas c(layoutOf({slot(u"a"_s, {0, 0, 300, 300}), slot(u"b"_s, {600, 0, 300, 300}),
                       slot(u"c"_s, {1200, 0, 300, 300})}));
    QTest::mouseClick(&c.widget, Qt::LeftButton, firstWithCtrl ? Qt::ControlModifier : Qt::NoModifier,
                      c.at(150, 150));
    QTest::mouseClick(&c.widget, Qt::LeftButton, Qt::ControlModifier, c.at(750, 150));
    QCOMPARE(c.widget.selectedIndex(), 1);
    // The spies come after the clicks, so their counts belong to the deletion: one signal of each
    // kind, even when two slots go.
    QSignalSpy selection(&c.widget, &StageLayoutCanvas::selectionChanged);
    QSignalSpy changed(&c.widget, &StageLayoutCanvas::changed);
    c.widget.deleteSelected();
    QStringList ids;
    for (const StageElement& element : c.widget.layout().objects)
        ids.append(element.id);
    QCOMPARE(ids, left);
    QCOMPARE(c.widget.selectedIndex(), -1);
    QCOMPARE(selection.size(), 1);
    QCOMPARE(changed.size(), 1);
    // Nothing selected: nothing more happens.
    c.widget.deleteSelected();
    QCOMPARE(changed.size(), 1);
}

void StageCanvasTest::handleCursor()
{
    Canvas c(layoutOf({slot(u"a"_s, {300, 300, 300, 300}), slot(u"b"_s, {1200, 300, 300, 300})}));
    // Nothing is selected yet, so the corner of a slot is no handle and the arrow stays.
    QTest::mouseMove(&c.widget, c.at(300, 300));
    QCOMPARE(c.widget.cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(&c.widget, Qt::LeftButton, {}, c.at(450, 450));
    for (const QPoint& corner : {c.at(300, 300), c.at(600, 300), c.at(300, 600), c.at(600, 600)}) {
        // Three pixels off the corner in both directions still counts as on the handle. The four
        // corners share one cursor shape.
        QTest::mouseMove(&c.widget, corner + QPoint(3, 3));
        QCOMPARE(c.widget.cursor().shape(), Qt::SizeFDiagCursor);
    }
    // A corner of the other slot, which isn't selected, while the first one is.
    QTest::mouseMove(&c.widget, c.at(1200, 300));
    QCOMPARE(c.widget.cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(&c.widget, c.at(450, 450));
    QCOMPARE(c.widget.cursor().shape(), Qt::ArrowCursor);
    // A second Ctrl-click leaves it primary but out of the multi-selection.
    QTest::mouseClick(&c.widget, Qt::LeftButton, Qt::ControlModifier, c.at(1350, 450));
    QTest::mouseClick(&c.widget, Qt::LeftButton, Qt::ControlModifier, c.at(1350, 450));
    QCOMPARE(c.widget.selectedIndex(), 1);
    QVERIFY(c.widget.multiSelection().isEmpty());
}

void StageCanvasTest::setLayoutClearsTheSelection()
{
    Canvas c(layoutOf({slot(u"a"_s, {0, 0, 300, 300}), slot(u"b"_s, {600, 0, 300, 300})}));
    // Ctrl-clicks fill both the selected index and the multi-selection, so the checks below see
    // each of them cleared.
    QTest::mouseClick(&c.widget, Qt::LeftButton, Qt::ControlModifier, c.at(150, 150));
    QTest::mouseClick(&c.widget, Qt::LeftButton, Qt::ControlModifier, c.at(750, 150));
    QSignalSpy selection(&c.widget, &StageLayoutCanvas::selectionChanged);
    QSignalSpy changed(&c.widget, &StageLayoutCanvas::changed);
    // The new slots lie where the old ones were: an index left over from before would still point
    // at a valid slot and be drawn as selected. Loading counts as no edit, hence no `changed`.
    c.widget.setLayout(layoutOf({slot(u"x"_s, {0, 0, 300, 300}), slot(u"y"_s, {600, 0, 300, 300})}));
    QCOMPARE(selection.size(), 1);
    QCOMPARE(selection.first().first().toInt(), -1);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(c.widget.selectedIndex(), -1);
    QVERIFY(c.widget.multiSelection().isEmpty());
    // No red anywhere: nothing is marked as selected.
    const QImage seen = c.widget.grab().toImage();
    for (int y = 0; y < seen.height(); y += 2)
        for (int x = 0; x < seen.width(); x += 2) {
            const QColor p = seen.pixelColor(x, y);
            // Strong red with little green catches the marking colour but lets white, grey and
            // black through, since their green is as high as their red.
            QVERIFY2(!(p.red() > 100 && p.green() < 60), qPrintable(u"red at %1,%2"_s.arg(x).arg(y)));
        }
}

void StageCanvasTest::grabMatchesTheStageDrawing()
{
    // One slot with its own text and one linked to a source. The linked one gets its words from
    // sampleStageText, so the expected picture has to be given the same function.
    StageElement text = slot(u"t"_s, {300, 300, 900, 200});
    text.text = u"Hello"_s;
    StageElement live = slot(u"l"_s, {0, 600, 1920, 300});
    live.type = StageElementType::LinkedText;
    live.source = StageObjectSource::CurrentSlide;
    StageLayout layout = layoutOf({text, live});
    layout.backgroundColor = QColor(10, 40, 90);
    Canvas c(layout);
    // 40 rows more than the canvas needs, which gives the 20-pixel bands checked at the end.
    c.widget.resize(640, 400);
    const QImage seen = c.widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The same size and format as the grab, so pixel values compare directly. The loops also take
    // image pixels for widget pixels, which holds at a device pixel ratio of 1.
    QImage expected(seen.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::black);
    {
        QPainter painter(&expected);
        paintStageLayout(painter, QRectF(0, 20, 640, 360), layout, sampleStageText, {});
    }
    // Inside the canvas rectangle away from the slot outlines, pixel for pixel.
    int compared = 0;
    for (int y = 21; y < 379; ++y)
        for (int x = 1; x < 639; ++x) {
            const QPointF p(x, y);
            bool nearEdge = false;
            for (const StageElement& e : layout.objects) {
                const QRectF r = c.widget.elementRect(e);
                // A strip 2 pixels to either side of the slot's edge is left out, because the
                // editor draws its outlines there and paintStageLayout() doesn't.
                if (r.adjusted(-2, -2, 2, 2).contains(p) && !r.adjusted(2, 2, -2, -2).contains(p))
                    nearEdge = true;
            }
            if (nearEdge)
                continue;
            ++compared;
            QCOMPARE(seen.pixel(x, y), expected.pixel(x, y));
        }
    // The loops visit 358 * 638 = 228404 pixels and the strips take a few thousand. The floor
    // keeps the test from passing because nearly everything was skipped.
    QVERIFY(compared > 200000);
    // The bands outside are black, not the background.
    QCOMPARE(seen.pixelColor(320, 5), QColor(Qt::black));
}

void StageCanvasTest::damagedValuesPaintAndDrag()
{
    // Overflowing, negative and NaN frames, on a canvas whose own size is no better. No result is
    // expected of them beyond coming through painting, dragging, selecting and deleting.
    StageLayout layout = layoutOf({slot(u"huge"_s, {1e300, -1e300, 1e300, 1e300}),
                                   slot(u"negative"_s, {100, 100, -100, -100}),
                                   slot(u"nan"_s, {qQNaN(), 0, 100, 100})});
    layout.canvasWidth = -5;
    layout.canvasHeight = 1e300;
    Canvas c(layout);
    QVERIFY(!c.widget.grab().isNull());
    // Raw pixels, since at() has no meaning for a canvas of this size.
    drag(c.widget, QPoint(10, 10), QPoint(200, 200));
    QTest::mouseClick(&c.widget, Qt::LeftButton, Qt::ControlModifier, QPoint(300, 100));
    c.widget.deleteSelected();
    QVERIFY(!c.widget.grab().isNull());
}

QTEST_MAIN(StageCanvasTest)
#include "tst_stagecanvas.moc"
