/*
 * Checks lower-third scenes from construction to pixels: items are built by hand or from lower
 * thirds and theme content, queried for their timing at chosen moments, then painted onto
 * transparent images whose pixels are read back. The current time is always an argument, so
 * nothing waits on a clock. Item times are in milliseconds, while layout durations are in seconds
 * and layout rectangles are fractions of the target. Later tests cover the pieces the painter
 * relies on, namely shapes, fonts, animated text and shadows, and finally thumbnails and the cache
 * of overflow answers.
 */
#include "GoldenImage.h"
#include "RenderFixtures.h"

#include "model/theme/ContentTemplate.h"
#include "model/service/LowerThird.h"
#include "model/theme/Theme.h"
#include "model/theme/ThemeContent.h"
#include "render/scene/SceneComposition.h"
#include "render/scene/ScenePainter.h"
#include "render/scene/Shapes.h"
#include "render/scene/TextMeasure.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <limits>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Builds a filled shape already placed by the layout: the rectangle goes into the laid-out object,
// in fractions of the target, and not into the theme object inside it.
LaidOutObject shape(const QRectF& rect, const QColor& fill, const QString& path = u"rect"_s)
{
    LaidOutObject o;
    o.object.kind = ThemeObjectKind::Shape;
    o.object.fillColor = fill;
    o.object.shapePath = path;
    o.rect = rect;
    return o;
}

// Durations are in seconds. The defaults of 0 give a layout that appears and leaves at once and
// does not loop.
ThemeLayout look(QList<LaidOutObject> objects, double in = 0, double out = 0, double loop = 0)
{
    ThemeLayout l;
    l.id = u"look"_s;
    l.objects = std::move(objects);
    l.inDuration = in;
    l.outDuration = out;
    l.loopDuration = loop;
    return l;
}

// Start and leave are in milliseconds; without a leave time the item stays on.
SceneItem item(const QString& id, const ThemeLayout& l, qint64 start, std::optional<qint64> leave = {})
{
    SceneItem i;
    i.id = id;
    i.layout = l;
    i.startMs = start;
    i.leaveMs = leave;
    return i;
}

// A new QImage has uninitialised pixels, so the fill is what makes the later checks for alpha 0
// meaningful.
QImage transparent(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A lower third reaching down to 0.90 and a content lower third from 0.85 on.
ThemeLayout lowerThirdBar() { return look({shape(QRectF(0.1, 0.8, 0.5, 0.1), QColor(220, 40, 40))}); }
// This bar starts at 0.85 while the other ends at 0.90, so they overlap by 0.05 of the height. The
// lift tests below build on that number.
ThemeLayout contentBar() { return look({shape(QRectF(0.05, 0.85, 0.9, 0.1), QColor(40, 80, 220))}); }

} // namespace

// QtTest calls initTestCase once before the other slots, so the application set-up holds for all
// of them.
class TestScene : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fixture::setUpApplication(); }

    void lowerThirdItems()
    {
        LowerThird current;
        current.id = u"lt1"_s;
        current.title = u"Jane Doe"_s;
        current.autoHideSeconds = 8;
        // The arguments pair each lower third with its time: the current one and when it was
        // fired, then the leaving one and when it began to leave.
        Scene scene = lowerThirdSceneItems(&current, 1000, std::nullopt, 0, {});
        QCOMPARE(scene.size(), 1);
        QCOMPARE(scene[0].id, u"in-lt1-1000"_s);
        QCOMPARE(scene[0].startMs, 1000);
        // 8 seconds after the start at 1000: 1000 + 8 x 1000 = 9000.
        QCOMPARE(scene[0].leaveMs, std::optional<qint64>(9000));
        QVERIFY(!scene[0].layout.objects.isEmpty());

        // Without an auto-hide the current item gets no leave time, as the last check of this
        // group shows.
        current.autoHideSeconds.reset();
        LowerThird leaving = current;
        leaving.id = u"lt0"_s;
        scene = lowerThirdSceneItems(&current, 1000, leaving, 5000, {});
        QCOMPARE(scene.size(), 2);
        QCOMPARE(scene[0].id, u"out-lt0-5000"_s);
        // The leaving item is given a start one hour before its leave time, 5000 - 3,600,000, so
        // its entrance is long over when the exit begins.
        QCOMPARE(scene[0].startMs, -3'595'000);
        QCOMPARE(scene[0].leaveMs, std::optional<qint64>(5000));
        QCOMPARE(scene[1].id, u"in-lt1-1000"_s);
        QVERIFY(!scene[1].leaveMs);

        // An absurd auto-hide from a stored file saturates instead of overflowing.
        current.autoHideSeconds = 1e300;
        // The auto-hide alone comes to 1e303 ms, and the start is only 5 below the largest qint64,
        // so both the conversion and the sum would leave the range without clamping.
        scene = lowerThirdSceneItems(&current, std::numeric_limits<qint64>::max() - 5, std::nullopt, 0, {});
        QCOMPARE(scene[0].leaveMs, std::optional<qint64>(std::numeric_limits<qint64>::max()));
    }

    void contentItems()
    {
        Theme theme;
        theme.id = u"t"_s;
        ThemeContent a;
        a.kind = u"lyrics"_s;
        a.lyrics = u"Amazing grace"_s;
        ThemeContent b = a;
        b.lyrics = u"How sweet the sound"_s;
        // The change from a to b is dated 0, before the start at 2000, and the item carries no
        // previous content.
        Scene scene = contentLowerThirdSceneItems(b, 2000, a, 0, std::nullopt, 0, theme);
        QCOMPARE(scene.size(), 1);
        QCOMPARE(scene[0].id, u"content-lyrics-2000"_s);
        QVERIFY(!scene[0].previous);
        // Now the change at 2500 falls after the start, so the item keeps the old content and the
        // time of the change. The content that left at 1500 adds an item of its own, placed first.
        scene = contentLowerThirdSceneItems(b, 2000, a, 2500, a, 1500, theme);
        QCOMPARE(scene.size(), 2);
        QCOMPARE(scene[0].id, u"content-out-1500"_s);
        QCOMPARE(scene[0].startMs, 1500 - 3'600'000);
        QVERIFY(scene[1].previous);
        QCOMPARE(scene[1].previous->changedAtMs, 2500);
    }

    void timing()
    {
        // Half a second in, a quarter out.
        const ThemeLayout l = look({shape(QRectF(0, 0.8, 1, 0.1), Qt::white)}, 0.5, 0.25);

        // An auto-hidden lower third fired at 1000 leaving at 9000.
        const Scene autoHidden{item(u"in-a-1000"_s, l, 1000, 9000)};
        // Active ranges are the stretches with motion: the entrance from 1000 for 500 ms and the
        // exit from 9000 for 250 ms. Between them the picture stands still.
        QCOMPARE(sceneItemActiveRanges(autoHidden[0]), (QList<QPair<qint64, qint64>>{{1000, 1500}, {9000, 9250}}));
        QVERIFY(sceneIsAnimating(autoHidden, 1200));
        QVERIFY(!sceneIsAnimating(autoHidden, 5000));
        // From the quiet middle the next change is the leave time; before the start it is the
        // start itself.
        QCOMPARE(nextSceneChangeTime(autoHidden, 5000), std::optional<qint64>(9000));
        QCOMPARE(nextSceneChangeTime(autoHidden, 500), std::optional<qint64>(1000));
        // The exit ends at 9250, so the scene is still open at 9100, and at 9300 it is finished
        // with no further change to wait for.
        QVERIFY(!sceneFinished(autoHidden, 9100));
        QVERIFY(sceneFinished(autoHidden, 9300));
        QVERIFY(!nextSceneChangeTime(autoHidden, 9300));

        // A leaving item starts an hour before it leaves; an item leaving before its start
        // has no entrance.
        const SceneItem leaving = item(u"out-a-5000"_s, l, 5000 - 3'600'000, 5000);
        QCOMPARE(sceneItemActiveRanges(leaving).first().first, 5000 - 3'600'000);
        // Leaving at the very moment of its start, the item keeps only its exit range.
        QCOMPARE(sceneItemActiveRanges(item(u"x"_s, l, 5000, 5000)), (QList<QPair<qint64, qint64>>{{5000, 5250}}));

        // Settled and not looping: nothing will change.
        const Scene settled{item(u"s"_s, l, 0)};
        QVERIFY(!nextSceneChangeTime(settled, 10'000));
        QVERIFY(!sceneIsAnimating(settled, 10'000));
        // A loop keeps it moving and wakes the caller where the loop starts.
        const Scene looping{item(u"l"_s, look(l.objects, 0.5, 0.25, 2), 0)};
        QVERIFY(sceneIsAnimating(looping, 10'000));
        // The loop begins once the 500 ms entrance is over, so a caller asking at 100 is told 500.
        QCOMPARE(nextSceneChangeTime(looping, 100), std::optional<qint64>(500));

        // The settled scene drops the leaving item and puts the rest 1 ms past the entrance.
        const Scene mixed{leaving, item(u"in"_s, l, 5000)};
        const Scene still = settledScene(mixed, 5100);
        QCOMPARE(still.size(), 1);
        QCOMPARE(still[0].id, u"in"_s);
        // 5100 - 500 - 1 = 4599: the entrance then ended at 5099, one millisecond before the
        // moment asked for. Without the extra millisecond the item would sit right on the
        // boundary.
        QCOMPARE(still[0].startMs, 5100 - 500 - 1);
        QCOMPARE(sceneItemPhase(l, 5100, still[0].startMs, still[0].leaveMs).kind, ScenePhase::Shown);

        // A still item is already shown at time 0 even though its layout has an entrance, which is
        // why other tests can paint one at 0.
        const SceneItem s = stillSceneItem(l);
        QCOMPARE(s.id, u"still"_s);
        QCOMPARE(sceneItemPhase(l, 0, s.startMs, s.leaveMs).kind, ScenePhase::Shown);

        // Items without objects do not hold a scene open.
        QVERIFY(sceneFinished(Scene{item(u"e"_s, look({}), 0)}, 100));
        QVERIFY(sceneFinished(Scene{}, 0));
        QVERIFY(!sceneIsAnimating(Scene{}, 0));
    }

    void obstacles()
    {
        const Scene lower{item(u"in-a-0"_s, lowerThirdBar(), 0)};
        // No content, or content whose layout is empty, puts nothing in the way of the lower
        // third.
        QCOMPARE(addSceneObstacles(lower, {}).first().obstacles.size(), 0);
        QCOMPARE(addSceneObstacles(lower, Scene{item(u"e"_s, look({}), 0)}).first().obstacles.size(), 0);

        // The content bar enters over a second and leaves at 10000 over a second.
        const Scene content{item(u"content-lyrics-0"_s, look(contentBar().objects, 1, 1), 0, 10'000)};
        const Scene lifted = addSceneObstacles(lower, content);
        QCOMPARE(lifted.first().obstacles.size(), 1);
        // The overlap includes a margin: 0.90 - 0.85 = 0.05, plus 0.018 of clearance, gives 0.068.
        QVERIFY(qAbs(lifted.first().obstacles.first().overlap - 0.068) < 1e-9);
        // The lift follows the obstacle: none as it starts to enter, partial at 500, the full
        // 0.068 once it has settled, and none again after its exit, which ends at 11,000.
        QCOMPARE(sceneItemLift(lifted.first(), 0), 0.0);
        QVERIFY(sceneItemLift(lifted.first(), 500) > 0);
        QVERIFY(qAbs(sceneItemLift(lifted.first(), 5000) - 0.068) < 1e-9);
        QCOMPARE(sceneItemLift(lifted.first(), 20'000), 0.0);
        // The obstacle's entrance and exit make the lower third move too.
        QVERIFY(sceneIsAnimating(lifted, 10'500));
        // The lower third has no durations of its own, so this change at 10,000 can only come from
        // the obstacle's leave time.
        QCOMPARE(nextSceneChangeTime(lifted, 5000), std::optional<qint64>(10'000));
    }

    void obstaclePainted()
    {
        const Scene content{item(u"content-lyrics-0"_s, contentBar(), 0)};
        Scene scene = content;
        // The obstacles are computed against the content on its own, and the lifted lower third is
        // then added to the same scene for painting.
        scene.append(addSceneObstacles(Scene{item(u"in-a-0"_s, lowerThirdBar(), 0)}, content));
        QImage image = transparent(960, 540);
        {
            // The painter sits in its own block so that painting has ended before the pixels are
            // read.
            QPainter p(&image);
            paintScene(p, QRectF(0, 0, 960, 540), scene, 5000);
        }
        // Lifted by 0.068: the red bar spans 0.732..0.832, the blue one starts at 0.85.
        QCOMPARE(image.pixelColor(300, int(0.74 * 540)), QColor(220, 40, 40));
        // Row 453 lies in the clearance: the red bar ends at 0.832 x 540 = 449.3 and the blue one
        // starts at 459.
        QCOMPARE(image.pixelColor(300, int(0.84 * 540)).alpha(), 0);
        QCOMPARE(image.pixelColor(300, int(0.86 * 540)), QColor(40, 80, 220));
        QVERIFY(golden::matches(image, u"scene-obstacle-lift"_s, golden::Scale::Full));
    }

    void targetMapping()
    {
        // On the 960 x 540 target this square covers 480 up to 720 across and 270 up to 405 down.
        // The checks take its first and last pixels and two pixels just outside, so a shift by one
        // pixel is noticed.
        const Scene scene{stillSceneItem(look({shape(QRectF(0.5, 0.5, 0.25, 0.25), Qt::white)}))};
        QImage image = transparent(960, 540);
        {
            QPainter p(&image);
            paintScene(p, QRectF(0, 0, 960, 540), scene, 0);
        }
        QCOMPARE(image.pixelColor(480, 270), QColor(Qt::white));
        QCOMPARE(image.pixelColor(719, 404), QColor(Qt::white));
        QCOMPARE(image.pixelColor(479, 300).alpha(), 0);
        QCOMPARE(image.pixelColor(600, 405).alpha(), 0);

        // A gone item draws nothing; an empty target draws nothing.
        QImage gone = transparent(960, 540);
        {
            QPainter p(&gone);
            // With no exit duration the item is gone as soon as it leaves at 100, well before 200.
            paintScene(p, QRectF(0, 0, 960, 540), Scene{item(u"g"_s, scene[0].layout, 0, 100)}, 200);
            paintScene(p, QRectF(0, 0, 0, 0), scene, 0);
        }
        QCOMPARE(gone, transparent(960, 540));

        // A real lower third from its built-in preset, mid-entrance and settled, draws ink.
        LowerThird lt;
        lt.id = u"lt"_s;
        lt.title = u"Jane Doe"_s;
        lt.subtitle = u"Welcome"_s;
        const Scene real = lowerThirdSceneItems(&lt, 0, std::nullopt, 0, {});
        // One moment shortly after the start and one a minute later. Only the presence of ink is
        // checked, so the preset's look may change freely.
        for (qint64 t : {qint64(150), qint64(60'000)}) {
            QImage frame = transparent(960, 540);
            {
                QPainter p(&frame);
                paintScene(p, QRectF(0, 0, 960, 540), real, t);
            }
            QVERIFY(frame != transparent(960, 540));
        }
    }

    void motionFaults()
    {
        // inf and NaN in evaluated motion, a huge blur: drawn sanely or not at all.
        const LaidOutObject o = shape(QRectF(0.1, 0.1, 0.2, 0.2), Qt::white);
        QImage image = transparent(192, 108);
        QPainter p(&image);
        // Scene objects are painted in 1920 x 1080 canvas units; the scale of 0.1 maps them onto
        // this 192 x 108 image.
        p.scale(0.1, 0.1);
        MotionState bad;
        bad.offsetX = std::numeric_limits<double>::quiet_NaN();
        bad.scaleX = std::numeric_limits<double>::infinity();
        bad.rotation = std::numeric_limits<double>::quiet_NaN();
        bad.blur = 1e12;
        paintSceneObject(p, o, bad, ScenePhase{ScenePhase::Shown, 0}, QPointF(0.5, 0.5));
        // The NaN opacity gets a call of its own, so that the first call meets the other bad
        // values with a normal opacity. Both calls must simply return.
        bad.opacity = std::numeric_limits<double>::quiet_NaN();
        paintSceneObject(p, o, bad, ScenePhase{ScenePhase::Shown, 0}, QPointF(0.5, 0.5));
        MotionState blurred;
        blurred.blur = 12;
        paintSceneObject(p, o, blurred, ScenePhase{ScenePhase::Shown, 0}, QPointF(0.5, 0.5));
        p.end();
        // The shape's bottom edge is at 0.3 x 108 = 32.4, so row 32 holds the edge that the blur
        // softens.
        QVERIFY(image.pixelColor(38, 32).alpha() > 0);
    }

    void shapeRadii_data()
    {
        // Each row names one pixel that must be filled and one that must stay clear; together they
        // bracket the corner radius.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("filled");
        QTest::addColumn<QPoint>("empty");
        // Pill 400x100: radius 50 (a radius 12 would fill (10, 10)).
        QTest::newRow("pill") << u"pill"_s << QSize(400, 100) << QPoint(16, 16) << QPoint(10, 10);
        // For radius 50 the corner's centre is (50, 50). The middle of pixel (16, 16) is about 47
        // away and so inside; that of (10, 10) is about 56 away and outside. The capital letter
        // shows that case is ignored.
        QTest::newRow("capsule") << u"Capsule"_s << QSize(400, 100) << QPoint(16, 16) << QPoint(10, 10);
        // Rounded 400x20: radius 10, not 12.
        QTest::newRow("rounded") << u"rounded"_s << QSize(400, 20) << QPoint(3, 3) << QPoint(1, 1);
        // At a height of 40 the radius stays at 12 and does not grow to half the height: with 20,
        // pixel (5, 5) would fall outside the corner.
        QTest::newRow("roundedrect") << u"roundedRect"_s << QSize(400, 40) << QPoint(5, 5) << QPoint(2, 2);
        QTest::newRow("circle") << u"Circle"_s << QSize(100, 100) << QPoint(50, 2) << QPoint(8, 8);
        // A rectangle has no clear corner, so -1 marks that there is no empty pixel to test.
        QTest::newRow("rect") << u"rect"_s << QSize(100, 100) << QPoint(0, 0) << QPoint(-1, -1);
    }

    void shapeRadii()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(QPoint, filled);
        QFETCH(QPoint, empty);
        ThemeObject o;
        o.kind = ThemeObjectKind::Shape;
        o.shapePath = path;
        o.fillColor = Qt::white;
        QImage image = transparent(size.width(), size.height());
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            drawShapeObject(p, o, QRectF(QPointF(0, 0), size));
        }
        QVERIFY(image.pixelColor(filled).alpha() > 200);
        if (empty.x() >= 0)
            QCOMPARE(image.pixelColor(empty).alpha(), 0);
    }

    void strokeInset()
    {
        ThemeObject o;
        o.kind = ThemeObjectKind::Shape;
        o.strokeWidth = 10;
        o.strokeColor = Qt::red;
        // The path itself keeps the full rectangle despite the stroke width; keeping the stroke
        // inside is left to the drawing below.
        QCOMPARE(shapePath(o, QRectF(5, 5, 90, 90)).boundingRect(), QRectF(5, 5, 90, 90));
        QImage image = transparent(120, 120);
        {
            QPainter p(&image);
            drawShapeObject(p, o, QRectF(10, 10, 100, 100));
        }
        // The stroke of 10 lies wholly inside the rectangle from 10 to 110: columns 10 to 19 on
        // the left, ending with 109 on the right. Centred on the edge it would reach out to column
        // 5.
        QCOMPARE(image.pixelColor(9, 60).alpha(), 0);
        QCOMPARE(image.pixelColor(10, 60), QColor(Qt::red));
        QCOMPARE(image.pixelColor(19, 60), QColor(Qt::red));
        QCOMPARE(image.pixelColor(21, 60).alpha(), 0);
        QCOMPARE(image.pixelColor(110, 60).alpha(), 0);
        QCOMPARE(image.pixelColor(109, 60), QColor(Qt::red));

        // "fadeUp" in any case fades from transparent at the top to the fill at the bottom.
        o.shapePath = u"FADEUP"_s;
        o.fillColor = Qt::white;
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            drawShapeObject(p, o, QRectF(0, 0, 120, 120));
        }
        // The object still has its red stroke of 10, which would cover this row, so the low alpha
        // also shows that the stroke is not drawn for this shape.
        QVERIFY(image.pixelColor(60, 1).alpha() < 10);
        QVERIFY(image.pixelColor(60, 118).alpha() > 240);
    }

    void fonts()
    {
        ThemeObject o;
        o.fontSize = 0.4;
        // QFont needs a pixel size above zero, so a size that would round down to 0 is raised to
        // 1.
        QCOMPARE(themeObjectFont(o).pixelSize(), 1);
        o.fontSize = 40;
        QCOMPARE(themeObjectFont(o).letterSpacing(), 0.0);
        o.letterSpacing = 20;
        QCOMPARE(themeObjectFont(o).letterSpacingType(), QFont::PercentageSpacing);
        // The spacing is a percentage added to the normal 100, not pixels: 20 gives 120 whatever
        // the font size.
        QCOMPARE(themeObjectFont(o).letterSpacing(), 120.0);
        o.letterSpacing = 0;
        const QString text = u"Amazing grace"_s;
        // A width of 0 is treated as 1. Such a narrow box breaks the text into more lines, so it
        // measures taller than a box of 2000.
        QCOMPARE(measureText(o, text, 0), measureText(o, text, 1));
        QVERIFY(measureText(o, text, 0).height() > measureText(o, text, 2000).height());
    }

    void textBuild()
    {
        ThemeObject o;
        o.fontSize = 60;
        o.color = Qt::white;
        TextAnimation rise;
        rise.style = TextAnimationStyle::Rise;
        const QRectF rect(0, 0, 400, 100);
        QImage image = transparent(400, 100);
        {
            QPainter p(&image);
            drawTextBuild(p, o, rect, u"Grace"_s, rise, 0);
        }
        QCOMPARE(image, transparent(400, 100)); // every unit at progress 0: invisible
        {
            QPainter p(&image);
            // Ten seconds is far past the end of the build, so this stands for the settled state.
            drawTextBuild(p, o, rect, u"Grace"_s, rise, 10);
        }
        QVERIFY(image != transparent(400, 100));
        // Settled, the units sit where plain text puts its glyphs across; half-way risen,
        // they are lower than settled.
        const auto inkRows = [](const QImage& img) {
            // The bounds start inverted and shrink onto pixels with alpha above 40, which leaves
            // out faint antialiased edges. Both corners are inclusive, and an image without ink
            // would give an invalid rectangle.
            int top = img.height(), bottom = -1, left = img.width(), right = -1;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixelColor(x, y).alpha() > 40) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            return QRect(QPoint(left, top), QPoint(right, bottom));
        };
        o.alignment = HorizontalAlignment::Center;
        const QRect settled = inkRows(image = [&] {
            QImage i = transparent(400, 100);
            QPainter p(&i);
            drawTextBuild(p, o, rect, u"Grace"_s, rise, 10);
            return i;
        }());
        QImage plain = transparent(400, 100);
        {
            QPainter p(&plain);
            p.setFont(themeObjectFont(o));
            drawPlainText(p, o, rect, u"Grace"_s);
        }
        // The units are drawn one by one, so their outer edges may differ from text drawn in one
        // go by up to 2 pixels.
        QVERIFY(qAbs(inkRows(plain).left() - settled.left()) <= 2);
        QVERIFY(qAbs(inkRows(plain).right() - settled.right()) <= 2);
        TextAnimation linear = rise;
        linear.easing = Easing::linear();
        // Without a stagger all units share the same progress, so the topmost ink row measures the
        // rise of the whole word.
        linear.stagger = 0;
        QImage half = transparent(400, 100);
        {
            QPainter p(&half);
            drawTextBuild(p, o, rect, u"Grace"_s, linear, 0.2); // progress 0.5: 18 px low
        }
        QVERIFY(qAbs(inkRows(half).top() - settled.top() - 18) <= 2);

        // Only whitespace: drawn plainly, which shows nothing either.
        QImage blank = transparent(400, 100);
        {
            QPainter p(&blank);
            drawTextBuild(p, o, rect, u"   "_s, rise, 0);
        }
        QCOMPARE(blank, transparent(400, 100));
    }

    void shadows()
    {
        // Radius 1: one copy moved 0.35 right; radius 10: eight copies at a third of the alpha.
        ThemeObject o;
        o.fontSize = 60;
        // The text itself is fully transparent, so whatever ink is found belongs to the shadow.
        o.color = QColor(0, 0, 0, 0);
        o.shadowColor = QColor(255, 0, 0, 255);
        o.shadowRadius = 10;
        QImage image = transparent(400, 100);
        {
            QPainter p(&image);
            drawPlainText(p, o, QRectF(0, 0, 400, 100), u"I"_s);
        }
        int maxAlpha = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 400; ++x)
                maxAlpha = std::max(maxAlpha, image.pixelColor(x, y).alpha());
        QVERIFY(maxAlpha > 0);
        // Even where all eight copies overlap, the alpha only nears the maximum: 255 x (1 -
        // (2/3)^8) is about 245.
        QVERIFY(maxAlpha < 255); // overlapping copies of 85 each, never fully opaque in one
    }

    void thumbnail()
    {
        const QImage empty = renderLowerThirdThumbnail(look({}), QSize(160, 90), 2);
        // The size is given in logical pixels, so a ratio of 2 turns 160 x 90 into 320 x 180.
        QCOMPARE(empty.size(), QSize(320, 180));
        QCOMPARE(empty.pixelColor(10, 0), QColor(56, 56, 56));
        // The backdrop runs from 56 at the top to about 97 at the bottom and is even along a row.
        // The tolerance of 1 allows for the rounding of the gradient.
        QVERIFY(qAbs(empty.pixelColor(10, 179).red() - 97) <= 1);
        QCOMPARE(empty.pixelColor(100, 90).red(), empty.pixelColor(300, 90).red());
        // Zoomed onto a narrow bar: it fills most of the thumbnail's width.
        const QImage bar = renderLowerThirdThumbnail(look({shape(QRectF(0.1, 0.8, 0.3, 0.1), Qt::white)}), QSize(160, 90), 1);
        // Without the zoom the bar would cover only columns 16 to 64 and rows 72 to 81, and both
        // of these pixels would miss it.
        QCOMPARE(bar.pixelColor(80, 45), QColor(Qt::white));
        QCOMPARE(bar.pixelColor(20, 45), QColor(Qt::white));
    }

    void overflowCache()
    {
        Theme theme;
        theme.id = u"t"_s;
        ContentTemplate tmpl;
        tmpl.id = u"lyr"_s;
        tmpl.role = u"lowerThird"_s;
        tmpl.lowerThirdContent = u"lyrics"_s;
        ThemeObject text;
        text.text = u"{{lyrics}}"_s;
        text.fontSize = 40;
        tmpl.objects = {text};
        theme.slides = {tmpl};
        ThemeContent content;
        content.kind = u"lyrics"_s;
        content.lyrics = u"Amazing grace"_s;

        // Sizes are compared with this starting value, so entries left behind by earlier tests do
        // not matter.
        const qsizetype before = contentOverflowCacheSize();
        const bool first = contentLowerThirdOverflows(content, theme);
        QCOMPARE(contentOverflowCacheSize(), before + 1);
        // Asking again for the same content and theme gives the same answer without a new entry.
        QCOMPARE(contentLowerThirdOverflows(content, theme), first);
        QCOMPARE(contentOverflowCacheSize(), before + 1);
        // An edited template is judged afresh.
        theme.slides[0].objects[0].fontSize = 300;
        contentLowerThirdOverflows(content, theme);
        // The entry for the old font size stays in the cache beside the new one, hence 2.
        QCOMPARE(contentOverflowCacheSize(), before + 2);

        // Past the bound the cache is emptied before the new answer goes in.
        for (int i = 0; contentOverflowCacheSize() <= kOverflowCacheLimit; ++i) {
            // Each pass needs new lyrics, because a repeated text would be answered from the cache
            // and the loop would not end.
            content.lyrics = u"Line %1"_s.arg(i);
            contentLowerThirdOverflows(content, theme);
        }
        // The limit is tested before an insertion, so the size can reach one above it. The next
        // unknown content then finds the cache too full, clears it and leaves a single entry.
        QCOMPARE(contentOverflowCacheSize(), kOverflowCacheLimit + 1);
        content.lyrics = u"One more"_s;
        contentLowerThirdOverflows(content, theme);
        QCOMPARE(contentOverflowCacheSize(), 1);
    }
};

// Fonts and text drawing need a GUI application, so the main function must be the one that creates
// it.
QTEST_MAIN(TestScene)
#include "tst_scene.moc"
