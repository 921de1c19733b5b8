/*
 * Checks the colour grade, wall slice and corner pin, both as plain image functions and through an
 * OutputGradeEffect installed on a widget tree. Most image tests run the code on a generated
 * picture and compare the result with a reference from the literal helpers, or with the separate
 * stages run one after another. Effect tests build a Holder, install the effect on its content
 * holder and grab the window, so the result passes through Qt's own painting. Only the repaint
 * test shows the window and waits for real frames. The display's pixel ratio is shared state, set
 * again before each test.
 */
#include "common/LiteralOutputGrade.h"
#include "common/OffscreenDisplay.h"

#include "output/grade/OutputGradeEffect.h"
#include "output/grade/OutputGradeStages.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QWidget>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace ryx;

namespace {

// Fills itself with a picture stretched over its size.
class PictureWidget : public QWidget
{
public:
    // The picture is stretched to the widget's rectangle, so it is drawn pixel for pixel only when
    // both have the same size at ratio 1. The tests that compare exact pixels rely on that match.
    explicit PictureWidget(const QImage& picture, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_picture(picture)
    {
        // Like the slide canvas: it covers the content holder, which then is not repainted
        // by its own update.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(rect(), m_picture);
    }

private:
    QImage m_picture;
};

// An output window: black, with the content holder the effect is installed on.
struct Holder {
    // Members are initialised in declaration order, so window must stay declared before holder and
    // content, whose constructors use it. Holder and content are owned through Qt's parent chain
    // and go with the window; the raw pointers must not be deleted separately.
    explicit Holder(const QImage& picture, QSize size = QSize(200, 100))
        : holder(new QWidget(&window))
        , content(new PictureWidget(picture, holder))
    {
        window.setStyleSheet(QStringLiteral("background:#000;"));
        // No layout is involved: window, holder and content all get the same rectangle, so a pixel
        // of the grab at ratio 1 is the same pixel of the content.
        window.resize(size);
        holder->setGeometry(QRect(QPoint(0, 0), size));
        content->setGeometry(QRect(QPoint(0, 0), size));
    }
    // What the display would show, in one format whatever the effect hands back.
    QImage shown() { return window.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }
    QWidget window;
    QWidget* holder;
    PictureWidget* content;
};

// Counts the frames the effect draws.
class CountingEffect : public OutputGradeEffect
{
public:
    using OutputGradeEffect::OutputGradeEffect;
    // Grows with each rendering through the effect, grabs by shown() included. Tests therefore
    // compare it before and after a step instead of expecting an absolute value.
    int draws = 0;

protected:
    void draw(QPainter* painter) override
    {
        ++draws;
        OutputGradeEffect::draw(painter);
    }
};

// The right half takes the odd column: a width of 5 gives 2 left and 3 right. The two rectangles
// cover the whole image, which starts uninitialised, so both colours must be opaque; a translucent
// one would blend with whatever was in memory.
QImage halves(int w, int h, QColor left, QColor right)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.fillRect(0, 0, w / 2, h, left);
    p.fillRect(w / 2, 0, w - w / 2, h, right);
    return image;
}

// The pixels are made as straight ARGB with random alpha and converted afterwards. Writing random
// bits straight into a premultiplied image would give channels larger than their alpha, which is
// not a valid premultiplied colour. Converting to RGB32 makes the picture opaque.
QImage randomImage(QRandomGenerator& random, int w, int h, QImage::Format format)
{
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, random.generate());
    return image.convertToFormat(format);
}

// The reference for gradedImage: the grade is applied in place to a straight-alpha image made from
// the source, and the result stays straight. Compare it with premultiplied output only after
// converting it.
QImage literallyGraded(const QImage& source, const ColorAdjustments& a)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    test::literalGrade(image, a);
    return image;
}

// Premultiplied channels of a pixel against straight expectations, within tolerance.
bool near(QRgb actual, QColor expected, int tolerance)
{
    // Callers pass a straight colour and a premultiplied pixel. Red at alpha 128 becomes (128, 0,
    // 0, 128) here, and at alpha 0 all channels are 0, so the hue of a fully faded pixel does not
    // matter.
    const QRgb e = qPremultiply(expected.rgba());
    return std::abs(qRed(actual) - qRed(e)) <= tolerance && std::abs(qGreen(actual) - qGreen(e)) <= tolerance &&
           std::abs(qBlue(actual) - qBlue(e)) <= tolerance && std::abs(qAlpha(actual) - qAlpha(e)) <= tolerance;
}

// Centre of the pixels brighter than half.
QPointF brightCentre(const QImage& image)
{
    double sx = 0;
    double sy = 0;
    double n = 0;
    const QImage img = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const int v = qGreen(img.pixel(x, y));
            if (v > 127) {
                // Half a pixel is added because a pixel covers an area: columns 60 to 63 average
                // to 62, the same centre as a QRectF from 60 to 64.
                sx += (x + 0.5) * v;
                sy += (y + 0.5) * v;
                n += v;
            }
        }
    }
    return n > 0 ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

// Window updates are delivered at the display's next frame.
void settle()
{
    // Runs the event loop for 60 ms, long enough for several frames at usual refresh rates. Draw
    // counts read without this wait would miss updates that are still queued.
    QTest::qWait(60);
}

} // namespace

// Functions ending in _data fill the table for the test of the same name, which then runs once per
// row and reads the columns with QFETCH by name and exact type.
class GradeTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void neutralEffectChangesNothing_data();
    void neutralEffectChangesNothing();
    void gradeMatchesFormulaOnRandomPictures();
    void gradeEdgeValues_data();
    void gradeEdgeValues();
    void slices_data();
    void slices();
    void panPastTheWallShowsTheNeighbour();
    void effectAtPixelRatio_data();
    void effectAtPixelRatio();
    void pinMovesMarker_data();
    void pinMovesMarker();
    void collinearPinDrawsUnwarped();
    void allThreeInOrder();
    void gradeBeforeSliceEqualsTheStagesInTurn_data();
    void gradeBeforeSliceEqualsTheStagesInTurn();
    void heldFrameSurvivesTheNext();
    void wallSliceRepaints();
};

// Runs before every test and every data row, so a ratio of 2 left by an earlier row does not leak
// into the next one.
void GradeTest::init()
{
    QVERIFY(test::setOffscreenDisplay(QSize(1920, 1080), 1));
}

// Each flag sets one correction to a value that must have no effect. The slice is part 0 of 1 with
// a blend of 0.1: a wall of one slice has no neighbour to blend with, so even its blend must not
// show.
void GradeTest::neutralEffectChangesNothing_data()
{
    QTest::addColumn<bool>("neutralColour");
    QTest::addColumn<bool>("identityPin");
    QTest::addColumn<bool>("invalidSlice");
    QTest::newRow("nothing set") << false << false << false;
    QTest::newRow("neutral colour") << true << false << false;
    QTest::newRow("identity pin") << false << true << false;
    QTest::newRow("single-slice wall") << false << false << true;
    QTest::newRow("all three") << true << true << true;
}

void GradeTest::neutralEffectChangesNothing()
{
    QFETCH(bool, neutralColour);
    QFETCH(bool, identityPin);
    QFETCH(bool, invalidSlice);
    QRandomGenerator random(7);
    // Random pixels make any shift, resampling or rounding visible, where a plain picture could
    // hide a move by one pixel.
    Holder holder(randomImage(random, 200, 100, QImage::Format_ARGB32_Premultiplied));
    // Taken before the effect is installed, so the comparison is against Qt painting the widgets
    // directly.
    const QImage plain = holder.shown();
    auto* effect = new OutputGradeEffect(&holder.window);
    if (neutralColour)
        effect->setColorAdjustments(ColorAdjustments{});
    if (identityPin)
        effect->setCornerPin(CornerPin{});
    if (invalidSlice)
        effect->setWallSlice(WallSlice{0, 1, 0, 0, 0, 0.1});
    holder.holder->setGraphicsEffect(effect);
    QCOMPARE(holder.shown(), plain);
}

void GradeTest::gradeMatchesFormulaOnRandomPictures()
{
    // The fixed seed repeats the same pictures and adjustments on every run, so the round number
    // in a failure message is enough to reproduce it.
    QRandomGenerator random(2026);
    const QImage::Format formats[] = {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32, QImage::Format_ARGB32};
    for (int round = 0; round < 24; ++round) {
        // Sizes run from 37x29 to 152x98, and widths go up 5 at a time, so many row lengths are
        // covered that are not multiples of a power of two. The three formats take turns, 8 rounds
        // each.
        const QImage source = randomImage(random, 37 + round * 5, 29 + round * 3, formats[round % 3]);
        const auto within = [&random](double lo, double hi) { return lo + random.bounded(hi - lo); };
        // The ranges reach past the neutral values on both sides and below zero for saturation and
        // contrast, so clamping is exercised too. Values in braces are evaluated left to right,
        // which keeps the random sequence the same everywhere.
        const ColorAdjustments a{within(-1.3, 1.3), within(-0.5, 2.5), within(-0.5, 2.5)};
        const QImage expected = literallyGraded(source, a);
        const QImage graded = gradedImage(source, a, QImage::Format_ARGB32);
        QVERIFY2(graded == expected, qPrintable(QStringLiteral("round %1: %2 %3 %4")
                                                    .arg(round)
                                                    .arg(a.brightness)
                                                    .arg(a.saturation)
                                                    .arg(a.contrast)));
        // What is drawn is the same picture premultiplied.
        QCOMPARE(gradedImage(source, a, QImage::Format_ARGB32_Premultiplied),
                 expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    // A picture tall enough to be split over the worker threads.
    const QImage tall = randomImage(random, 64, 1500, QImage::Format_ARGB32_Premultiplied);
    const ColorAdjustments a{0.13, 1.37, 0.71};
    QCOMPARE(gradedImage(tall, a, QImage::Format_ARGB32), literallyGraded(tall, a));
}

void GradeTest::gradeEdgeValues_data()
{
    // Pixel and expected are straight colours; the test itself converts the pixel to premultiplied
    // before grading.
    QTest::addColumn<ColorAdjustments>("adjustments");
    QTest::addColumn<QRgb>("pixel"); // straight
    QTest::addColumn<QRgb>("expected");
    const QRgb colour = qRgba(200, 40, 90, 255);
    const auto luma = [](QRgb p) {
        return int(std::round(0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p)));
    };
    // For (200, 40, 90) this is 59.8 + 23.48 + 10.26 = 93.54, rounded to 94.
    const int y = luma(colour);
    // Contrast scales the distance from mid-grey, so at 0 each channel lands on the middle
    // whatever it was before.
    QTest::newRow("contrast 0 is grey 128") << ColorAdjustments{0, 1, 0} << colour << qRgba(128, 128, 128, 255);
    QTest::newRow("contrast 0 whatever the saturation")
        << ColorAdjustments{0, 1.7, 0} << colour << qRgba(128, 128, 128, 255);
    QTest::newRow("saturation 0 is luma") << ColorAdjustments{0, 0, 1} << colour << qRgba(y, y, y, 255);
    QTest::newRow("brightness 1 is white") << ColorAdjustments{1, 1, 1} << colour << qRgba(255, 255, 255, 255);
    QTest::newRow("brightness -1 is black") << ColorAdjustments{-1, 1, 1} << colour << qRgba(0, 0, 0, 255);
    // Brightness adds its value times 255, here 25.5: 100, 50 and 0 become 125.5, 75.5 and 25.5,
    // which round up to 126, 76 and 26. Alpha stays 128.
    QTest::newRow("translucent keeps alpha")
        << ColorAdjustments{0.1, 1, 1} << qRgba(100, 50, 0, 128) << qRgba(126, 76, 26, 128);
    // The brightness overflows a double to infinity once scaled to 255, and infinity times
    // contrast 0 is NaN. Converting NaN to an integer is undefined in C++, so the result of 0 has
    // to be chosen on purpose.
    QTest::newRow("NaN channels end as 0")
        << ColorAdjustments{1e308, 1, 0} << colour << qRgba(0, 0, 0, 255);
    // Saturation scales the distance from luma, 93.54 here. Red at 200 lies above and goes to 255;
    // green at 40 and blue at 90 lie below and go to 0.
    QTest::newRow("infinite saturation") << ColorAdjustments{0, std::numeric_limits<double>::infinity(), 1} << colour
                                         << qRgba(255, 0, 0, 255);
}

void GradeTest::gradeEdgeValues()
{
    QFETCH(ColorAdjustments, adjustments);
    QFETCH(QRgb, pixel);
    QFETCH(QRgb, expected);
    QImage straight(3, 2, QImage::Format_ARGB32);
    straight.fill(pixel);
    // Graded from the straight colour even when handed premultiplied.
    const QImage source = straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage graded = gradedImage(source, adjustments, QImage::Format_ARGB32);
    const QImage unpremultiplied = source.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(graded, literallyGraded(source, adjustments));
    // Premultiplying rounds, so a translucent colour may not come back as it was, and the expected
    // colour only holds if it does. (100, 50, 0) at alpha 128 is stored as (50, 25, 0) and returns
    // as (100, 50, 0), so it is compared in full. Otherwise only alpha is checked.
    if (qAlpha(pixel) == 255 || unpremultiplied.pixel(0, 0) == pixel)
        QCOMPARE(QColor::fromRgba(graded.pixel(2, 1)), QColor::fromRgba(expected));
    else
        QCOMPARE(qAlpha(graded.pixel(2, 1)), qAlpha(expected));
}

// The first three slice values are the index, the number of slices and the axis, then come two
// pans and the blend. The lists at and expected are read in step, so they must have the same
// length.
void GradeTest::slices_data()
{
    QTest::addColumn<WallSlice>("slice");
    QTest::addColumn<QList<double>>("at");       // fraction across the slice
    QTest::addColumn<QList<QColor>>("expected"); // straight colour there
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    const auto faded = [](QColor c, int alpha) {
        c.setAlpha(alpha);
        return c;
    };
    // The picture: red left half, blue right half.
    QTest::newRow("left half") << WallSlice{0, 2, 0, 0, 0, 0} << QList<double>{0.002, 0.5, 0.99}
                               << QList<QColor>{red, red, red};
    QTest::newRow("right half") << WallSlice{1, 2, 0, 0, 0, 0} << QList<double>{0.01, 0.5, 0.998}
                                << QList<QColor>{blue, blue, blue};
    // The ramp covers a tenth of the slice at each end, so 0.05 and 0.95 are halfway and give
    // alpha 128. The middle slice is centred on the picture, so red turns to blue at its middle.
    QTest::newRow("middle of three, blend 0.1")
        << WallSlice{1, 3, 0, 0, 0, 0.1} << QList<double>{0.0, 0.05, 0.1, 0.3, 0.9, 0.95, 0.9999}
        << QList<QColor>{faded(red, 0), faded(red, 128), red, red, blue, faded(blue, 128), faded(blue, 0)};
    // Fades belong only to edges that have a neighbour: the first slice keeps its left edge solid,
    // and the last one its right edge.
    QTest::newRow("first of three fades right only")
        << WallSlice{0, 3, 0, 0, 0, 0.1} << QList<double>{0.0, 0.5, 0.95, 0.9999}
        << QList<QColor>{red, red, faded(red, 128), faded(red, 0)};
    QTest::newRow("last of three fades left only")
        << WallSlice{2, 3, 0, 0, 0, 0.1} << QList<double>{0.0, 0.05, 0.5, 0.998}
        << QList<QColor>{faded(blue, 0), faded(blue, 128), blue, blue};
    QTest::newRow("blend 0 is hard") << WallSlice{1, 3, 0, 0, 0, 0} << QList<double>{0.0, 0.998}
                                     << QList<QColor>{red, blue};
    // Stacked along the other axis, the slice still spans the full width, so red and blue both
    // appear at full strength in the sampled middle row.
    QTest::newRow("stacked slices keep the width")
        << WallSlice{1, 2, 1, 0, 0, 0.2} << QList<double>{0.002, 0.998} << QList<QColor>{red, blue};
}

void GradeTest::slices()
{
    QFETCH(WallSlice, slice);
    QFETCH(QList<double>, at);
    QFETCH(QList<QColor>, expected);
    const QImage source = halves(600, 100, QColor(255, 0, 0), QColor(0, 0, 255));
    const QImage sliced = slicedWallImage(source, slice);
    QCOMPARE(sliced.size(), source.size());
    for (int i = 0; i < at.size(); ++i) {
        // The fraction becomes a column, capped at the last one so that a value of 1.0 would still
        // be inside the image. 0.05 gives column 30, the middle of a 60-pixel ramp.
        const int x = std::min(int(at[i] * 600), 599);
        const QRgb p = sliced.pixel(x, 50);
        // On that ramp one column changes alpha by 255 / 60, about 4 levels, so a tolerance of 7
        // allows for the pixel's centre lying beside the exact fraction.
        QVERIFY2(near(p, expected[i], 7), qPrintable(QStringLiteral("x %1: %2 %3 %4 %5")
                                                        .arg(x)
                                                        .arg(qRed(p))
                                                        .arg(qGreen(p))
                                                        .arg(qBlue(p))
                                                        .arg(qAlpha(p))));
    }
    // The same picture as the formula drawn on straight alpha, within rounding of the ramp.
    const QImage literal = test::literalSlice(source.convertToFormat(QImage::Format_ARGB32), slice)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // near() premultiplies what it is given, so the reference pixel is unpremultiplied first. A
    // step of 7 still lands several times on each 60-pixel ramp.
    for (int x = 0; x < 600; x += 7)
        QVERIFY2(near(sliced.pixel(x, 50), QColor::fromRgba(qUnpremultiply(literal.pixel(x, 50))), 4),
                 qPrintable(QStringLiteral("%1: %2 vs %3").arg(x).arg(sliced.pixel(x, 50), 8, 16).arg(literal.pixel(x, 50), 8, 16)));
    // A stacked slice ramps down its height instead.
    if (slice.axis == 1) {
        // The one stacked row has blend 0.2, so its ramp is 20 of the 100 rows: the top row is
        // almost clear and row 50 is past the ramp. A stacked row with index 0 or without blend
        // has no fade at the top and would fail here.
        QVERIFY(qAlpha(sliced.pixel(10, 0)) < 8);
        QCOMPARE(qAlpha(sliced.pixel(10, 50)), 255);
    }
}

void GradeTest::panPastTheWallShowsTheNeighbour()
{
    const QImage source = halves(400, 100, QColor(255, 0, 0), QColor(0, 0, 255));
    // Blend above 0.3 acts as 0.3.
    QCOMPARE(slicedWallImage(source, WallSlice{1, 3, 0, 0, 0, 0.5}),
             slicedWallImage(source, WallSlice{1, 3, 0, 0, 0, 0.3}));
    // Pan is a fraction of the whole picture, not of the slice: the first of two slices panned by
    // 0.5 shows exactly what the second shows unpanned.
    const QImage unpanned = slicedWallImage(source, WallSlice{1, 2, 0, 0, 0, 0});
    const QImage panned = slicedWallImage(source, WallSlice{0, 2, 0, 0.5, 0, 0});
    for (int x = 0; x < 400; x += 13)
        QVERIFY(near(panned.pixel(x, 50), QColor::fromRgba(unpanned.pixel(x, 50)), 2));
    // The second half moved by another 0.5 starts where the picture ends. It must be opaque black,
    // since qRgb sets alpha to 255, and not transparent.
    const QImage past = slicedWallImage(source, WallSlice{1, 2, 0, 0.5, 0, 0});
    for (int x = 0; x < 400; x += 13)
        QCOMPARE(past.pixel(x, 50), qRgb(0, 0, 0));
    // A picture without pixels passes through.
    QVERIFY(slicedWallImage(QImage(), WallSlice{0, 2, 0, 0, 0, 0}).isNull());
}

void GradeTest::effectAtPixelRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << qreal(1);
    QTest::newRow("ratio 2") << qreal(2);
}

// Grade and slice through the installed effect: the picture taken at device pixels, the
// result handed back at the same ratio.
void GradeTest::effectAtPixelRatio()
{
    QFETCH(qreal, ratio);
    // Replaces the ratio of 1 set by init(), and does so before the window is created.
    QVERIFY(test::setOffscreenDisplay(QSize(1920, 1080), ratio));
    Holder holder(halves(200, 100, QColor(200, 40, 90), QColor(20, 160, 60)));
    auto* effect = new OutputGradeEffect(&holder.window);
    holder.holder->setGraphicsEffect(effect);
    const QImage plain = holder.shown();
    QCOMPARE(plain.size(), QSize(200, 100) * ratio);
    QCOMPARE(plain.devicePixelRatio(), ratio);

    const ColorAdjustments adjust{0.1, 0.5, 1.2};
    effect->setColorAdjustments(adjust);
    const QImage graded = holder.shown();
    QCOMPARE(graded.devicePixelRatio(), ratio);
    QCOMPARE(graded.convertToFormat(QImage::Format_ARGB32),
             literallyGraded(plain, adjust).convertToFormat(QImage::Format_ARGB32));

    // The grade is removed first, so the slice below can be checked against the original colours.
    effect->setColorAdjustments(std::nullopt);
    effect->setWallSlice(WallSlice{1, 2, 0, 0, 0, 0.2});
    const QImage sliced = holder.shown();
    QCOMPARE(sliced.size(), QSize(200, 100) * ratio);
    const int w = sliced.width();
    // The right half stretched; the ramp over the first fifth fades to the black window.
    QVERIFY(near(sliced.pixel(w / 2, 10), QColor(20, 160, 60), 3));
    const QRgb ramp = sliced.pixel(w / 10, 10);
    // The ramp covers 0.2 of the width, so w / 10 is its middle: (20, 160, 60) at half strength
    // over black gives (10, 80, 30). Using fractions of w keeps these checks the same at both
    // ratios.
    QVERIFY2(near(ramp, QColor(10, 80, 30), 4), qPrintable(QStringLiteral("%1 %2 %3 %4").arg(qRed(ramp)).arg(qGreen(ramp)).arg(qBlue(ramp)).arg(qAlpha(ramp))));
    QVERIFY(near(sliced.pixel(0, 10), QColor(0, 0, 0), 4));
}

void GradeTest::pinMovesMarker_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<CornerPin>("pin");
    // Corners run clockwise from the top left, as fractions of the picture. The shift pin is a
    // pure move by 0.2 and 0.1, so the marker's centre goes from (62, 42) to (102, 52).
    const CornerPin keystone{QPointF(0.1, 0.05), QPointF(0.95, 0.12), QPointF(0.88, 0.9), QPointF(0.03, 0.97)};
    const CornerPin shift{QPointF(0.2, 0.1), QPointF(1.2, 0.1), QPointF(1.2, 1.1), QPointF(0.2, 1.1)};
    QTest::newRow("keystone") << qreal(1) << keystone;
    QTest::newRow("shift") << qreal(1) << shift;
    QTest::newRow("keystone at ratio 2") << qreal(2) << keystone;
}

void GradeTest::pinMovesMarker()
{
    QFETCH(qreal, ratio);
    QFETCH(CornerPin, pin);
    QVERIFY(test::setOffscreenDisplay(QSize(1920, 1080), ratio));
    QImage picture(200, 100, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    const QRect marker(60, 40, 4, 4);
    QPainter(&picture).fillRect(marker, Qt::white);
    Holder holder(picture);
    auto* effect = new OutputGradeEffect(&holder.window);
    holder.holder->setGraphicsEffect(effect);
    effect->setCornerPin(pin);
    const QImage warped = holder.shown();

    // Pin corners are fractions of the picture whatever its ratio.
    const auto transform = cornerPinTransform(QSizeF(200, 100), pin);
    QVERIFY(transform);
    // The rectangle is made a QRectF first because QRect::center() works in whole pixels and gives
    // (61, 41) instead of (62, 42). The transform works in logical pixels while the grab is in
    // device pixels, hence the factor.
    const QPointF expected = transform->map(QRectF(marker).center()) * ratio;
    const QPointF found = brightCentre(warped);
    QVERIFY2(QLineF(found, expected).length() <= 1.0,
             qPrintable(QStringLiteral("found %1,%2 expected %3,%4")
                            .arg(found.x())
                            .arg(found.y())
                            .arg(expected.x())
                            .arg(expected.y())));
}

void GradeTest::collinearPinDrawsUnwarped()
{
    QRandomGenerator random(11);
    Holder holder(randomImage(random, 200, 100, QImage::Format_RGB32));
    const QImage plain = holder.shown();
    // The first three corners lie on the diagonal, so the four points do not form a quadrilateral
    // and no transform exists. The effect must then leave the picture as it is instead of drawing
    // nothing.
    const CornerPin collinear{QPointF(0, 0), QPointF(0.5, 0.5), QPointF(1, 1), QPointF(0, 1)};
    QVERIFY(!cornerPinTransform(QSizeF(200, 100), collinear));
    auto* effect = new OutputGradeEffect(&holder.window);
    holder.holder->setGraphicsEffect(effect);
    effect->setCornerPin(collinear);
    QCOMPARE(holder.shown().convertToFormat(QImage::Format_RGB32),
             plain.convertToFormat(QImage::Format_RGB32));
}

// Grade before slicing, the ramp not graded, and the pin warping the slice with its ramp:
// the whole picture as the literal formula draws it, within filtering.
void GradeTest::allThreeInOrder()
{
    Holder holder(halves(200, 100, QColor(200, 40, 90), QColor(20, 160, 60)));
    const QImage plain = holder.shown();
    const ColorAdjustments colour{-0.1, 1.4, 1.3};
    // The second of two slices panned by 0.1 covers 0.6 to 1.1 of the picture, so its last fifth
    // is black. This is the line that the tolerance further down refers to.
    const WallSlice slice{1, 2, 0, 0.1, 0, 0.25};
    const CornerPin pin{QPointF(0.05, 0.1), QPointF(0.9, 0.0), QPointF(1.0, 0.95), QPointF(0.1, 0.9)};
    auto* effect = new OutputGradeEffect(&holder.window);
    holder.holder->setGraphicsEffect(effect);
    effect->setColorAdjustments(colour);
    effect->setWallSlice(slice);
    effect->setCornerPin(pin);
    const QImage shown = holder.shown();

    QImage expected(plain.size(), QImage::Format_ARGB32_Premultiplied);
    // Black stands in for the window behind the effect, which shows through the ramp and around
    // the pinned shape.
    expected.fill(Qt::black);
    QPainter p(&expected);
    test::literalCorrection(p, QPoint(0, 0), plain, &colour, &slice, &pin);
    // The painter must finish before the image's pixels are read.
    p.end();
    int differing = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            differing += near(shown.pixel(x, y), QColor::fromRgba(qUnpremultiply(expected.pixel(x, y))), 6) ? 0 : 1;
    // The slice is warped in one draw, sampled once: only a line where the panned picture
    // meets black may be filtered differently.
    QVERIFY2(differing <= 2 * 100, qPrintable(QString::number(differing)));
    // The ramp is warped with the picture: the slice's left edge is dark, its middle not.
    const QPointF leftEdge = cornerPinTransform(QSizeF(200, 100), pin)->map(QPointF(1, 50));
    // The ramp is 0.25 of 200 pixels, so a point 1 pixel in has about 1/50 of full strength, far
    // below 40 whatever the graded green is.
    QVERIFY(qGreen(shown.pixel(leftEdge.toPoint())) < 40);
}

void GradeTest::gradeBeforeSliceEqualsTheStagesInTurn_data()
{
    QTest::addColumn<WallSlice>("slice");
    QTest::addColumn<std::optional<CornerPin>>("pin");
    // Data rows must match the column type exactly, so pins are wrapped and the empty case is a
    // typed optional; a bare CornerPin or nullopt would be a different type.
    const std::optional<CornerPin> none;
    const CornerPin keystone{QPointF(0.03, 0.02), QPointF(0.98, 0.04), QPointF(0.96, 0.97), QPointF(0.02, 0.99)};
    const CornerPin shrunk{QPointF(0.4, 0.4), QPointF(0.55, 0.42), QPointF(0.6, 0.6), QPointF(0.42, 0.58)};
    const CornerPin outward{QPointF(-0.2, -0.1), QPointF(1.3, 0.1), QPointF(1.1, 1.2), QPointF(0.1, 0.9)};
    QTest::newRow("middle of three, panned") << WallSlice{1, 3, 0, 0.02, 0.01, 0.1} << none;
    QTest::newRow("first, panned left") << WallSlice{0, 4, 0, -0.05, 0, 0} << none;
    QTest::newRow("stacked, panned") << WallSlice{1, 2, 1, 0.03, 0.04, 0.2} << none;
    QTest::newRow("past the wall") << WallSlice{1, 2, 0, 0.5, 0, 0} << none;
    QTest::newRow("warped middle") << WallSlice{1, 3, 0, 0.02, 0, 0.1} << std::optional(keystone);
    QTest::newRow("warped last, stacked") << WallSlice{2, 3, 1, 0, -0.02, 0.1} << std::optional(keystone);
    QTest::newRow("warped small") << WallSlice{1, 3, 0, 0, 0, 0.1} << std::optional(shrunk);
    // About 9 pixels wide in a 301-pixel picture, so many source pixels fall on each drawn one.
    const CornerPin tiny{QPointF(0.5, 0.5), QPointF(0.53, 0.5), QPointF(0.53, 0.53), QPointF(0.5, 0.52)};
    QTest::newRow("warped tiny") << WallSlice{1, 2, 0, 0, 0, 0.1} << std::optional(tiny);
    QTest::newRow("warped past the picture") << WallSlice{0, 2, 0, 0.01, 0, 0} << std::optional(outward);
}

// The slice reads only part of the graded picture: what it shows must be exactly the
// slice of the whole picture graded.
void GradeTest::gradeBeforeSliceEqualsTheStagesInTurn()
{
    QFETCH(WallSlice, slice);
    QFETCH(std::optional<CornerPin>, pin);
    QRandomGenerator random(7);
    // Opaque rows above (read directly), translucent ones below (converted).
    QImage source = randomImage(random, 301, 170, QImage::Format_ARGB32_Premultiplied);
    // Drawing an opaque picture replaces the upper 85 of the 170 rows, so one source holds both
    // kinds of row and the slice crosses from one to the other.
    QPainter(&source).drawImage(0, 0, randomImage(random, 301, 85, QImage::Format_RGB32));
    const ColorAdjustments colour{0.05, 1.3, 0.8};
    const QImage graded = gradedImage(source, colour, QImage::Format_ARGB32_Premultiplied);
    const auto transform = pin ? cornerPinTransform(QSizeF(source.size()), *pin) : std::nullopt;
    // Makes sure each pin in the table has a transform; without this a degenerate one would
    // quietly test the unpinned path instead.
    QCOMPARE(bool(transform), bool(pin));
    const QImage expected =
        transform ? slicedPinnedImage(graded, slice, *transform) : slicedWallImage(graded, slice);
    QCOMPARE(correctedImage(source, colour, slice, pin), expected);
}

// Frame images are drawn into again once let go: one still held must not change.
void GradeTest::heldFrameSurvivesTheNext()
{
    QRandomGenerator random(5);
    const QImage first = randomImage(random, 160, 90, QImage::Format_ARGB32_Premultiplied);
    const QImage second = randomImage(random, 160, 90, QImage::Format_ARGB32_Premultiplied);
    const ColorAdjustments colour{0.1, 1.2, 0.9};
    const WallSlice slice{0, 2, 0, 0, 0, 0.1};
    const CornerPin pin{QPointF(0.05, 0.02), QPointF(0.97, 0.05), QPointF(0.95, 0.96), QPointF(0.02, 0.98)};
    // The three arrays are read together by index: case 0 is the grade alone, case 1 slice and pin
    // without a grade, case 2 all three.
    const std::optional<ColorAdjustments> colours[] = {colour, std::nullopt, colour};
    const std::optional<WallSlice> slices[] = {std::nullopt, slice, slice};
    const std::optional<CornerPin> pins[] = {std::nullopt, pin, pin};
    for (int i = 0; i < 3; ++i) {
        const QImage shown = correctedImage(first, colours[i], slices[i], pins[i]);
        // copy() duplicates the pixels. A plain assignment would share them with shown, so a
        // change to the held frame would alter both and go unnoticed.
        const QImage copy = shown.copy();
        const QImage next = correctedImage(second, colours[i], slices[i], pins[i]);
        QVERIFY(next != copy);
        QCOMPARE(shown, copy);
        // The next frame's own picture is whole too, whether drawn afresh or into a kept one.
        QCOMPARE(correctedImage(second, colours[i], slices[i], pins[i]), next);
        // A frame fed back in as the source is read, not drawn over.
        const QImage again = correctedImage(next, colours[i], slices[i], pins[i]);
        // Computed again from second, so it shows whether next was altered while it served as the
        // source of again.
        QCOMPARE(next, correctedImage(second, colours[i], slices[i], pins[i]));
        QVERIFY(!again.isNull());
    }
}

void GradeTest::wallSliceRepaints()
{
    Holder holder(halves(200, 100, QColor(255, 0, 0), QColor(0, 0, 255)));
    auto* effect = new CountingEffect(&holder.window);
    holder.holder->setGraphicsEffect(effect);
    holder.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder.window));
    settle();
    // Counts the draws caused by one call. The counter is read afresh each time, so the grabs made
    // by shown() between calls do not disturb the result.
    const auto drawsAfter = [&](const std::optional<WallSlice>& slice) {
        const int before = effect->draws;
        effect->setWallSlice(slice);
        settle();
        return effect->draws - before;
    };
    // Setting no slice when none is set, or the only slice of a one-slice wall, leaves the picture
    // unchanged and must not cost a repaint.
    QCOMPARE(drawsAfter(std::nullopt), 0);
    QCOMPARE(drawsAfter(WallSlice{0, 1, 0, 0, 0, 0}), 0);
    QCOMPARE(drawsAfter(WallSlice{1, 2, 0, 0, 0, 0}), 1);
    // Column 10 is red in the whole picture and blue only in the second slice, so this shows that
    // the new slice was really drawn.
    QVERIFY(near(holder.shown().pixel(10, 50), QColor(0, 0, 255), 2));
    QCOMPARE(drawsAfter(WallSlice{0, 2, 0, 0, 0, 0}), 1);
    // Giving up the slice repaints once and shows the whole picture again.
    QCOMPARE(drawsAfter(WallSlice{0, 1, 0, 0, 0, 0}), 1);
    QVERIFY(near(holder.shown().pixel(190, 50), QColor(0, 0, 255), 2));
    QCOMPARE(drawsAfter(WallSlice{0, 1, 0, 0, 0, 0}), 0);
    // An index outside the wall counts as no slice, and since none is in use at this point,
    // nothing is repainted.
    QCOMPARE(drawsAfter(WallSlice{5, 2, 0, 0, 0, 0}), 0);
    QCOMPARE(drawsAfter(WallSlice{-1, 2, 0, 0, 0, 0}), 0);
    // The other corrections repaint on every call, even under an opaque child.
    const int before = effect->draws;
    // Neutral adjustments leave the picture unchanged but still repaint, unlike a slice that
    // changes nothing.
    effect->setColorAdjustments(ColorAdjustments{});
    settle();
    QCOMPARE(effect->draws - before, 1);
}

// The macro specialises a Qt template, so it must stand at global scope and not inside a
// namespace.
Q_DECLARE_METATYPE(ryx::ColorAdjustments)
Q_DECLARE_METATYPE(ryx::WallSlice)
Q_DECLARE_METATYPE(std::optional<ryx::CornerPin>)

QTEST_MAIN(GradeTest)
#include "tst_grade.moc"
