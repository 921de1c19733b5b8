/*
 * Sets pictures, slides and themes on a SlideCanvasWidget, then reads single pixels of what it
 * paints or counts its running timers to learn whether an animation is under way. The fade tests
 * use Canvas, whose clock is a plain number, so a fade can stand at an exact point without
 * waiting. Their order matters: beginCrossfade comes before the new picture is set, because it
 * keeps what is on screen at that moment as the outgoing side. Build motion runs in real time, and
 * its test waits for the timer to stop.
 */
#include "RenderFixtures.h"
#include "common/OffscreenDisplay.h"

#include "model/theme/Theme.h"
#include "render/canvas/SlideCanvasWidget.h"

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QtTest>

using namespace ryx;

namespace {

QImage solid(QColor colour, QSize size = QSize(64, 36))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// Alpha is not compared. The tolerance takes up the rounding of scaling and blending, where half
// of 255 may come out as 127 or 128.
bool near(QRgb actual, QColor expected, int tolerance = 3)
{
    return std::abs(qRed(actual) - expected.red()) <= tolerance &&
           std::abs(qGreen(actual) - expected.green()) <= tolerance &&
           std::abs(qBlue(actual) - expected.blue()) <= tolerance;
}

QString describe(QRgb p)
{
    return QStringLiteral("%1 %2 %3").arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p));
}

// Finds a timer only if it is a QTimer with the object above it in the parent tree. An animation
// driven in another way would count as 0 and pass for stopped.
int activeTimers(const QObject& object)
{
    int n = 0;
    const QList<QTimer*> timers = object.findChildren<QTimer*>();
    for (const QTimer* t : timers)
        n += t->isActive() ? 1 : 0;
    return n;
}

// A canvas of exactly one 16:9 picture, on a clock the test moves.
struct Canvas {
    Canvas()
    {
        widget.resize(320, 180);
        widget.setClock([this] { return nowMs; });
    }
    QImage shown() { return widget.grab().toImage(); }
    qint64 nowMs = 0;
    // Declared after nowMs, so it is destroyed before the value its clock reads.
    SlideCanvasWidget widget;
};

Theme themeWithBuild(BuildStyle style, int durationMs)
{
    Theme theme;
    ThemeObject text;
    text.buildStyle = style;
    text.buildDurationMs = durationMs;
    theme.objects = {text};
    return theme;
}

} // namespace

class SlideCanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizing();
    void outgoingOpacity_data();
    void outgoingOpacity();
    void cutsInsteadOfFading_data();
    void cutsInsteadOfFading();
    void interruptedFadeContinuesFromScreen();
    void backdropFits_data();
    void backdropFits();
    void cachedPicturesFollowChanges();
    void buildMotionTimer();
    void renderSizeFollowsPixelRatio_data();
    void renderSizeFollowsPixelRatio();
};

void SlideCanvasTest::initTestCase()
{
    fixture::setUpApplication();
}

void SlideCanvasTest::sizing()
{
    SlideCanvasWidget canvas;
    QCOMPARE(canvas.heightForWidth(100), 56);
    QCOMPARE(canvas.sizeHint(), QSize(384, 216));
    QVERIFY(canvas.hasHeightForWidth());
    QVERIFY(canvas.sizePolicy().hasHeightForWidth());
    QCOMPARE(canvas.minimumSize(), QSize(160, 90));
    canvas.resize(400, 300);
    // At full width the picture is 400 x 9 / 16 = 225 high. Half of the 75 rows left over is 37.5,
    // cut to 37.
    QCOMPARE(canvas.targetRect(), QRect(0, 37, 400, 225));
}

void SlideCanvasTest::outgoingOpacity_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("opacity");
    QTest::newRow("p 0") << 0.0 << 1.0;
    // The curve is 1 - 4p³ in the first half and 4(1 - p)³ in the second: 0.9375 at 0.25, 0.0625
    // at 0.75, and both give 0.5 in the middle.
    QTest::newRow("p 0.25") << 0.25 << 1 - 4 * 0.25 * 0.25 * 0.25;
    QTest::newRow("p 0.5") << 0.5 << 0.5;
    QTest::newRow("p 0.75") << 0.75 << 0.0625;
    QTest::newRow("p 1") << 1.0 << 0.0;
    // The clock stands 200 ms before the start. Progress is held at 0; put into the formula as it
    // is, -0.5 would give an opacity of 1.5.
    QTest::newRow("before the start") << -0.5 << 1.0;
}

void SlideCanvasTest::outgoingOpacity()
{
    QFETCH(double, p);
    QFETCH(double, opacity);
    Canvas c;
    c.nowMs = 10'000;
    c.widget.beginCrossfade(10'000, 400);
    QCOMPARE(activeTimers(c.widget), 1);
    c.nowMs = 10'000 + qint64(p * 400);
    QCOMPARE(c.widget.outgoingOpacity(), opacity);
}

void SlideCanvasTest::cutsInsteadOfFading_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<int>("duration");
    QTest::newRow("duration 0") << qint64(10'000) << 0;
    QTest::newRow("negative duration") << qint64(10'000) << -5;
    // 9000 + 1000 is exactly the clock's 10 000, so a fade that reaches its end at this moment
    // counts as over.
    QTest::newRow("started longer ago than it lasts") << qint64(9'000) << 1000;
    QTest::newRow("started long ago") << qint64(0) << 500;
}

void SlideCanvasTest::cutsInsteadOfFading()
{
    QFETCH(qint64, start);
    QFETCH(int, duration);
    Canvas c;
    c.nowMs = 10'000;
    c.widget.setBackgroundImage(solid(Qt::red), MediaFit::Stretch);
    c.widget.beginCrossfade(10'000, 1000); // a fade already running
    c.widget.setBackgroundImage(solid(Qt::blue), MediaFit::Stretch);
    // Without a fade running here, the zero checked below would prove nothing.
    QVERIFY(c.widget.outgoingOpacity() > 0);
    c.widget.beginCrossfade(start, duration);
    QCOMPARE(c.widget.outgoingOpacity(), 0.0);
    QCOMPARE(activeTimers(c.widget), 0);
    const QImage shown = c.shown();
    QVERIFY2(near(shown.pixel(160, 90), Qt::blue), qPrintable(describe(shown.pixel(160, 90))));
}

void SlideCanvasTest::interruptedFadeContinuesFromScreen()
{
    Canvas c;
    c.widget.setBackgroundImage(solid(QColor(255, 0, 0)), MediaFit::Stretch);
    c.widget.beginCrossfade(0, 1000);
    c.widget.setBackgroundImage(solid(QColor(0, 255, 0)), MediaFit::Stretch);
    c.nowMs = 500; // red and green half and half on screen
    QVERIFY(near(c.shown().pixel(160, 90), QColor(128, 128, 0)));
    // Called while the clock reads 500, so the blend on screen becomes the outgoing picture.
    // Setting blue first would mix blue into it.
    c.widget.beginCrossfade(500, 1000);
    c.widget.setBackgroundImage(solid(QColor(0, 0, 255)), MediaFit::Stretch);
    // The new fade starts from the blend, not from the green alone.
    QRgb p = c.shown().pixel(160, 90);
    QVERIFY2(near(p, QColor(128, 128, 0)), qPrintable(describe(p)));
    // Halfway again: half of (128, 128, 0) plus half of (0, 0, 255) is (64, 64, 128).
    c.nowMs = 1000;
    p = c.shown().pixel(160, 90);
    QVERIFY2(near(p, QColor(64, 64, 128)), qPrintable(describe(p)));
    c.nowMs = 1500;
    // Moving nowMs stops nothing by itself. The timer notices the end at a tick, so the event loop
    // has to run.
    QTRY_COMPARE(activeTimers(c.widget), 0);
    QVERIFY(near(c.shown().pixel(160, 90), QColor(0, 0, 255)));
}

void SlideCanvasTest::backdropFits_data()
{
    QTest::addColumn<int>("fit");
    QTest::addColumn<bool>("withMediaFrame");
    QTest::addColumn<QColor>("edge");   // at the target's left edge
    QTest::addColumn<QColor>("centre");
    const QColor red(255, 0, 0);
    const QColor black(0, 0, 0);
    // A square red picture in a 16:9 target: contained it leaves bars at the sides.
    QTest::newRow("fill covers") << int(MediaFit::Fill) << false << red << red;
    QTest::newRow("tile is drawn as fill") << int(MediaFit::Tile) << false << red << red;
    QTest::newRow("stretch covers") << int(MediaFit::Stretch) << false << red << red;
    // 50 x 50 contained in 320 x 180 becomes 180 x 180 with 70 px bars, so x = 3 lies in a bar and
    // x = 160 in the picture.
    QTest::newRow("fit leaves bars") << int(MediaFit::Fit) << false << black << red;
    QTest::newRow("blur fill is drawn as fit") << int(MediaFit::BlurFill) << false << black << red;
    // Black and not green at the edge: the background image hides the media frame even behind its
    // own bars.
    QTest::newRow("background image over media frame") << int(MediaFit::Fit) << true << black << red;
}

void SlideCanvasTest::backdropFits()
{
    QFETCH(int, fit);
    QFETCH(bool, withMediaFrame);
    QFETCH(QColor, edge);
    QFETCH(QColor, centre);
    Canvas c;
    if (withMediaFrame)
        c.widget.setMediaFrame(solid(Qt::green), MediaFit::Fill);
    c.widget.setBackgroundImage(solid(QColor(255, 0, 0), QSize(50, 50)), MediaFit(fit));
    const QImage shown = c.shown();
    QVERIFY2(near(shown.pixel(3, 90), edge), qPrintable(describe(shown.pixel(3, 90))));
    QVERIFY2(near(shown.pixel(160, 90), centre), qPrintable(describe(shown.pixel(160, 90))));

    c.widget.clearBackgroundImage();
    if (withMediaFrame)
        QVERIFY(near(c.shown().pixel(3, 90), Qt::green));
}

// Fill crops the overhang equally on both sides; caches never show an older picture.
void SlideCanvasTest::cachedPicturesFollowChanges()
{
    Canvas c;
    QImage wide(32, 9, QImage::Format_ARGB32_Premultiplied);
    wide.fill(Qt::red);
    // Blue fills just the part that Fill cuts off: 32 x 9 scaled to 180 rows is 640 wide, so 160
    // px go at each side, which is 8 source columns.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 8; ++x)
            wide.setPixel(x, y, qRgb(0, 0, 255));
    c.widget.setMediaFrame(wide, MediaFit::Fill);
    QVERIFY(near(c.shown().pixel(1, 90), Qt::red));
    c.widget.clearMediaFrame();

    // Without a backdrop the settled render is cached; a new theme or slide replaces it.
    c.widget.setSlide(fixture::textSlide({QStringLiteral("Hello")}));
    Theme theme;
    theme.background = QColor(0, 0, 200);
    c.widget.setTheme(theme);
    QVERIFY(near(c.shown().pixel(3, 3), QColor(0, 0, 200)));
    theme.background = QColor(0, 200, 0);
    c.widget.setTheme(theme);
    QVERIFY(near(c.shown().pixel(3, 3), QColor(0, 200, 0)));
    c.widget.setHighlighted(true);
    QVERIFY(c.shown().pixel(0, 90) != c.shown().pixel(3, 3));
}

void SlideCanvasTest::buildMotionTimer()
{
    SlideCanvasWidget canvas;
    canvas.resize(320, 180);
    canvas.setMotionEnabled(true);
    const Slide slide = fixture::textSlide({QStringLiteral("Grace")});
    canvas.setTheme(themeWithBuild(BuildStyle::None, 400));
    canvas.setSlide(slide);
    QCOMPARE(activeTimers(canvas), 0);

    // A build runs until its end, then the timer stops itself.
    canvas.setTheme(themeWithBuild(BuildStyle::FadeIn, 60));
    canvas.setSlide(slide);
    QCOMPARE(activeTimers(canvas), 1);
    QTRY_COMPARE_WITH_TIMEOUT(activeTimers(canvas), 0, 2000);

    // Switching motion off stops it at the next tick.
    canvas.setTheme(themeWithBuild(BuildStyle::SlideUp, 60'000));
    canvas.setSlide(slide);
    QCOMPARE(activeTimers(canvas), 1);
    canvas.setMotionEnabled(false);
    QTRY_COMPARE_WITH_TIMEOUT(activeTimers(canvas), 0, 1000);

    // An image slide has no objects to build.
    canvas.setMotionEnabled(true);
    Slide image;
    image.kind = SlideKind::Image;
    canvas.setSlide(image);
    QCOMPARE(activeTimers(canvas), 0);
}

void SlideCanvasTest::renderSizeFollowsPixelRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QSize>("render");
    // The render size is the target in device pixels, held between 1920 x 1080 and 7680 x 4320. 4K
    // at ratio 3 would be 11520 x 6480 and is brought down to the upper bound.
    QTest::newRow("small at ratio 1") << qreal(1) << QSize(320, 180) << QSize(1920, 1080);
    QTest::newRow("1080p at ratio 1") << qreal(1) << QSize(1920, 1080) << QSize(1920, 1080);
    QTest::newRow("4K at ratio 2") << qreal(2) << QSize(3840, 2160) << QSize(7680, 4320);
    QTest::newRow("4K at ratio 3") << qreal(3) << QSize(3840, 2160) << QSize(7680, 4320);
    QTest::newRow("1080p at ratio 3") << qreal(3) << QSize(1920, 1080) << QSize(5760, 3240);
}

void SlideCanvasTest::renderSizeFollowsPixelRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, target);
    QFETCH(QSize, render);
    // Nothing in this class sets the display back, and the other tests read fixed pixels such as
    // (160, 90), the centre only at ratio 1. Qt Test runs slots in declaration order, so this one
    // belongs last.
    QVERIFY(test::setOffscreenDisplay(QSize(3840, 2160), ratio));
    SlideCanvasWidget canvas;
    canvas.resize(target);
    QCOMPARE(canvas.devicePixelRatioF(), ratio);
    QCOMPARE(canvas.renderSize(), render);

    // What is painted is at device pixels.
    canvas.resize(320, 180);
    canvas.setBackgroundImage(solid(QColor(255, 0, 0)), MediaFit::Stretch);
    const QImage shown = canvas.grab().toImage();
    QCOMPARE(shown.size(), QSize(320, 180) * ratio);
    QVERIFY(near(shown.pixel(shown.width() / 2, shown.height() / 2), QColor(255, 0, 0)));
    // Fixed at 0, the clock holds the fade at its first moment, where the outgoing red covers the
    // cleared background. With a clock past 100 this fade would be a cut.
    canvas.setClock([] { return qint64(0); });
    canvas.beginCrossfade(0, 100);
    canvas.clearBackgroundImage();
    QVERIFY(near(canvas.grab().toImage().pixel(shown.width() / 2, shown.height() / 2), QColor(255, 0, 0)));
}

QTEST_MAIN(SlideCanvasTest)
#include "tst_slidecanvas.moc"
