/*
 * Paints small stage layouts into off-screen images and checks the pixels, so the behaviour of
 * paintStageLayout and its text fitting is pinned by what reaches the target. Helpers build
 * elements, wrap them in a layout with a dark blue background and paint it over a bright green
 * prefill. The resulting image is then probed at points, searched for ink or compared with a
 * second image. Linked elements get their text and pictures from provider callbacks, which some
 * tests count to show when they are asked. initTestCase has to run first, as it sets up the
 * application and writes the files that the media rows name.
 */
#include "RenderFixtures.h"

#include "common/MediaClips.h"
#include "render/slides/ImageCache.h"
#include "render/slides/TextFitting.h"
#include "render/stage/StageLayoutPainting.h"
#include "render/widgets/Fonts.h"

#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// One expected colour at one pixel of the target image, in target pixels and not canvas units.
struct Probe {
    QPoint at;
    QColor expected;
};

// The ink helpers compare with this colour exactly, so a pixel counts as empty just when the
// layout's background was painted there and nothing else touched it.
const QColor kBackground(0, 0, 64);
// It differs from the background, so a pixel the layout fails to cover counts as ink and also
// fails a background probe.
const QColor kPrefill(0, 255, 0); // what was on the target before the layout
const QString kLongLyric = u"Amazing grace how sweet the sound that saved a wretch like me I once was lost but now "
                            "am found was blind but now I see"_s;

// The default canvas makes a 960 x 540 target exactly half scale and a 96 x 54 target exactly
// 1/20, which keeps the probe positions easy to work out.
StageLayout layoutOf(const QList<StageElement>& elements, double width = 1920, double height = 1080)
{
    StageLayout layout;
    layout.canvasWidth = width;
    layout.canvasHeight = height;
    layout.backgroundColor = kBackground;
    layout.objects = elements;
    return layout;
}

// An empty fill is not the same as a transparent one: the painter then picks its own colour, which
// the row "shape without fill" checks.
StageElement shape(const QRectF& frame, std::optional<QColor> fill, double opacity = 1)
{
    StageElement e;
    e.type = StageElementType::Shape;
    e.frame = frame;
    e.fill = fill;
    e.opacity = opacity;
    return e;
}

// An empty path stands for an element that has no file, a path to a removed file for one whose
// file is missing.
StageElement media(StageElementType type, const QString& path, const QRectF& frame)
{
    StageElement e;
    e.type = type;
    e.frame = frame;
    e.src = path;
    return e;
}

// A source can be set on a static text too, so that tests can show it is ignored. Scaling stays
// unset, which leaves the choice of fit to effectiveStageTextFit.
StageElement textElement(StageElementType type, std::optional<StageObjectSource> source, const QString& text,
                         double fontSize, const QRectF& frame = {0, 0, 1920, 200})
{
    StageElement e;
    e.type = type;
    e.source = source;
    e.text = text;
    e.fontSize = fontSize;
    e.frame = frame;
    return e;
}

// Tallies how often the painter called each provider; the lambdas hold it by reference, so it has
// to outlive the paint call.
struct Counted {
    int texts = 0;
    int pictures = 0;
};

// The target rectangle is the whole image, so the bands around a canvas of another shape are
// painted and can be probed as well.
QImage paint(const StageLayout& layout, QSize size, const StageTextProvider& text,
             const StagePixmapProvider& pixmap = {})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(kPrefill);
    QPainter painter(&image);
    paintStageLayout(painter, QRectF(QPointF(0, 0), QSizeF(size)), layout, text, pixmap);
    return image;
}

// Shorthand for layouts without a picture provider; a linked text would read "live" whatever its
// source.
QImage paint(const StageLayout& layout, QSize size = {960, 540})
{
    return paint(layout, size, [](StageObjectSource) { return u"live"_s; });
}

// Compares channel by channel and ignores alpha. The slack takes up rounding when colours are
// blended: 30 % of white over the background gives 76.5, 76.5, 121.3, which the image has to store
// as whole numbers.
bool close(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Pixels that differ from the background.
int inkIn(const QImage& image)
{
    // The comparison yields 0 or 1, so the sum is a pixel count. It has no tolerance, which means
    // faint antialiased edges count too.
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixelColor(x, y) != kBackground;
    return ink;
}

// The rows that carry ink, first and last; (-1, -1) when none do.
std::pair<int, int> inkRows(const QImage& image)
{
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != kBackground) {
                // The first row with ink sets first once, while last moves down with each later
                // row; one inked pixel settles a row, so the scan leaves it there.
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

} // namespace

// QtTest stores table columns by meta type, so both types need this before addColumn and QFETCH
// can use them. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(ryx::StageLayout)
Q_DECLARE_METATYPE(QList<Probe>)

class TestStageLayout : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_picture; // left half red, right half blue, square
    QString m_video;
    // Path of a picture that was written and then removed, so the folder exists but the file does
    // not.
    QString m_deleted;

private slots:
    void initTestCase()
    {
        fixture::setUpApplication();
        QVERIFY(m_dir.isValid());
        QImage square(100, 100, QImage::Format_RGB32);
        square.fill(Qt::blue);
        // The painter is a temporary that ends with this statement, so the picture is no longer
        // being painted on when it is saved below.
        QPainter(&square).fillRect(0, 0, 50, 100, Qt::red);
        m_picture = m_dir.filePath(u"square.png"_s);
        QVERIFY(square.save(m_picture));
        m_video = m_dir.filePath(u"clip.mp4"_s);
        ryx::test::makeVideo(m_video, {64, 36, 10, 0.3, false});
        m_deleted = m_dir.filePath(u"gone.png"_s);
        QVERIFY(square.save(m_deleted));
        // Saving first and removing afterwards proves that the path itself was usable; the missing
        // file is then the one reason left for the load to fail.
        QVERIFY(QFile::remove(m_deleted));
    }

    // QtTest runs this before each test function and each data row, so no row can pass on a
    // picture cached by an earlier one.
    void init() { clearImageCache(); }

    // QtTest calls this after initTestCase, so the file paths are already filled in when the rows
    // copy them.
    void pixels_data()
    {
        QTest::addColumn<StageLayout>("layout");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QList<Probe>>("probes");

        const QColor red(255, 0, 0), green(0, 200, 0), blue(0, 0, 255);
        const QRectF band(80, 180, 1760, 380); // at scale 0.5: (40, 90, 880, 190)
        // The probes sit on both sides of the edges: the band covers columns 40 to 919 and rows 90
        // to 279, so 919 is red and 920 is background. The two corner probes show that the rest of
        // the target is covered.
        const QList<Probe> bandProbes{{{40, 90}, red},          {{919, 279}, red},        {{39, 150}, kBackground},
                                      {{920, 150}, kBackground}, {{400, 89}, kBackground}, {{400, 280}, kBackground},
                                      {{0, 0}, kBackground},     {{959, 539}, kBackground}};
        QTest::newRow("half scale") << layoutOf({shape(band, red)}) << QSize(960, 540) << bandProbes;
        // Sizes of zero or less cannot give a scale, so the painter has to fall back to the
        // default canvas; the same probes then hold.
        QTest::newRow("canvas 0 x -5 reads as 1920 x 1080")
            << layoutOf({shape(band, red)}, 0, -5) << QSize(960, 540) << bandProbes;
        // Scale 1000 / 1920: the canvas is 562.5 high, from y 218.75.
        QTest::newRow("bands above and below")
            << layoutOf({shape({0, 0, 1920, 1080}, red)}) << QSize(1000, 1000)
            << QList<Probe>{{{500, 5}, kBackground},
                            {{500, 217}, kBackground},
                            {{500, 220}, red},
                            {{500, 779}, red},
                            {{500, 782}, kBackground},
                            {{500, 995}, kBackground}};
        // The height limits the scale here: 281 / 1080 = 0.26, so the canvas is about 499.6 wide
        // and runs from x 250.2 to 749.8. The bands take the layout's background, not the prefill.
        QTest::newRow("bands beside") << layoutOf({shape({0, 0, 1920, 1080}, red)}) << QSize(1000, 281)
                                      << QList<Probe>{{{5, 140}, kBackground}, {{500, 140}, red}, {{995, 140}, kBackground}};

        const QRectF whole(0, 0, 1920, 1080);
        // Values above 1 have to act like 1, so the red arrives unmixed.
        QTest::newRow("opacity 1.5 draws opaque") << layoutOf({shape(whole, red, 1.5)}) << QSize(96, 54)
                                                  << QList<Probe>{{{48, 27}, red}};
        // 30 % of white over the dark blue background.
        QTest::newRow("opacity 0.3") << layoutOf({shape(whole, QColor(Qt::white), 0.3)}) << QSize(96, 54)
                                     << QList<Probe>{{{48, 27}, QColor(77, 77, 121)}};
        // At scale 0.05 the red covers x 0 to 60 and the green x 30 to 96. Pixel 45 lies in both,
        // so its green shows that list order is paint order.
        QTest::newRow("later on top") << layoutOf({shape({0, 0, 1200, 1080}, red), shape({600, 0, 1320, 1080}, green)})
                                      << QSize(96, 54)
                                      << QList<Probe>{{{10, 27}, red}, {{45, 27}, green}, {{90, 27}, green}};
        // With no fill a shape is still drawn, in a dark grey of its own.
        QTest::newRow("shape without fill") << layoutOf({shape(whole, std::nullopt)}) << QSize(96, 54)
                                            << QList<Probe>{{{48, 27}, QColor(51, 51, 51)}};
        // A type outside the known values has to draw nothing, even with a frame and a fill that
        // would show.
        QTest::newRow("element type out of range")
            << layoutOf({[&] {
                   StageElement e = shape(whole, red);
                   e.type = StageElementType(9);
                   return e;
               }()})
            << QSize(96, 54) << QList<Probe>{{{48, 27}, kBackground}};
        // NaN and infinite values have to be replaced before they reach the painter. The frame
        // ends up covering the canvas, shown by probes near two opposite corners, and the NaN
        // opacity counts as opaque.
        QTest::newRow("broken numbers stay on the canvas")
            << layoutOf({shape({-1e300, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                1e308},
                               red, std::numeric_limits<double>::quiet_NaN())})
            << QSize(96, 54) << QList<Probe>{{{1, 1}, red}, {{94, 52}, red}};

        // Image slots at scale 1; the outline is crisp on half-pixel frames.
        const QRectF slot(100.5, 100.5, 400, 200);
        // At scale 0.1 the frame is 192 x 54, so the square picture is stretched and its colours
        // meet at x 96. The probes at 94 and 98 keep clear of the smoothed seam, and y 80 lies
        // below the frame.
        QTest::newRow("image stretched over its frame")
            << layoutOf({media(StageElementType::Image, m_picture, {0, 0, 1920, 540})}) << QSize(192, 108)
            << QList<Probe>{{{2, 27}, red}, {{94, 27}, red}, {{98, 27}, blue}, {{189, 27}, blue}, {{96, 80}, kBackground}};
        // A one-pixel line centred on 100.5 fills column 100 exactly, so column 99 stays
        // background and the inside stays empty. The outline colour equals about 15.7 % white over
        // the background: 40, 40, 94.
        QTest::newRow("missing image outlined")
            << layoutOf({media(StageElementType::Image, m_deleted, slot)}) << QSize(1920, 1080)
            << QList<Probe>{{{100, 200}, QColor(40, 40, 94)},
                            {{300, 100}, QColor(40, 40, 94)},
                            {{99, 200}, kBackground},
                            {{300, 200}, kBackground}};
        // The outline does not depend on the element type: a video without a path gets it as well.
        // Column 500 is the right edge, 100.5 + 400.
        QTest::newRow("image without a file outlined")
            << layoutOf({media(StageElementType::Video, QString(), slot)}) << QSize(1920, 1080)
            << QList<Probe>{{{500, 200}, QColor(40, 40, 94)}, {{300, 200}, kBackground}};
        // The file exists, so there is no outline either; both edges and the middle have to stay
        // background.
        QTest::newRow("video file draws nothing")
            << layoutOf({media(StageElementType::Video, m_video, slot)}) << QSize(1920, 1080)
            << QList<Probe>{{{100, 200}, kBackground}, {{300, 100}, kBackground}, {{300, 200}, kBackground}};
    }

    void pixels()
    {
        QFETCH(StageLayout, layout);
        QFETCH(QSize, target);
        QFETCH(QList<Probe>, probes);
        const QImage image = paint(layout, target);
        for (const Probe& probe : probes) {
            const QColor got = image.pixelColor(probe.at);
            QVERIFY2(close(got, probe.expected),
                     qPrintable(u"(%1, %2): %3, expected %4"_s.arg(probe.at.x())
                                    .arg(probe.at.y())
                                    .arg(got.name(), probe.expected.name())));
        }
    }

    // Checks the order of the two providers: the picture is asked for first, and the text is used
    // if that gives nothing.
    void providerPictureLetterboxed()
    {
        // A square picture in the next slide's full-canvas frame: 540 x 540 from x 210.
        QPixmap square(40, 40);
        square.fill(Qt::red);
        Counted counted;
        const StageLayout layout = layoutOf({textElement(StageElementType::LinkedText, StageObjectSource::NextSlide,
                                                         {}, 96, {0, 0, 1920, 1080})});
        const QImage image = paint(
            layout, {960, 540},
            [&](StageObjectSource) {
                ++counted.texts;
                return u"text"_s;
            },
            [&](StageObjectSource source) {
                ++counted.pictures;
                // Answering for one source alone means that a request with the wrong source gets
                // no picture, falls back to text and fails the counts below.
                return source == StageObjectSource::NextSlide ? square : QPixmap();
            });
        // One request per element, and none for text once a picture was found.
        QCOMPARE(counted.pictures, 1);
        QCOMPARE(counted.texts, 0);
        // The picture covers x 210 to 749, so these points lie just inside two opposite corners
        // and in the middle.
        for (const QPoint at : {QPoint(211, 1), QPoint(480, 270), QPoint(748, 538)})
            QVERIFY2(close(image.pixelColor(at), Qt::red), qPrintable(image.pixelColor(at).name()));
        // Compared exactly: beside the picture there must be background with no smoothed edge and
        // no stretched picture.
        for (const QPoint at : {QPoint(100, 270), QPoint(208, 270), QPoint(752, 270), QPoint(900, 270)})
            QCOMPARE(image.pixelColor(at), kBackground);

        // A null picture goes on to the text.
        const QImage text = paint(layout, {960, 540}, [](StageObjectSource) { return u"text"_s; },
                                  [](StageObjectSource) { return QPixmap(); });
        QVERIFY(inkIn(text) > 0);
    }

    // The element carries a source on purpose; its type alone has to decide that its own text is
    // drawn.
    void staticTextNeverAsksProviders()
    {
        Counted counted;
        const StageLayout layout = layoutOf(
            {textElement(StageElementType::Text, StageObjectSource::CurrentSlide, u"Welcome"_s, 96)});
        const QImage image = paint(
            layout, {960, 540},
            [&](StageObjectSource) {
                ++counted.texts;
                // An empty answer makes a wrong call visible twice, in the count and in the
                // missing ink.
                return QString();
            },
            [&](StageObjectSource) {
                ++counted.pictures;
                return QPixmap();
            });
        QCOMPARE(counted.texts, 0);
        QCOMPARE(counted.pictures, 0);
        QVERIFY(inkIn(image) > 0);
    }

    void emptyLinkedTextDrawsNothing()
    {
        // The element also has text of its own, so a fallback from the empty live text to "own"
        // would leave ink.
        StageElement e = textElement(StageElementType::LinkedText, StageObjectSource::StageMessage, u"own"_s, 96);
        e.fill = Qt::red; // a text element has no fill to draw
        const QImage image = paint(layoutOf({e}), {960, 540}, [](StageObjectSource) { return QString(); });
        QCOMPARE(inkIn(image), 0);
        QCOMPARE(inkIn(paint(layoutOf({e}), {960, 540}, StageTextProvider())), 0); // no provider: no throw

    }

    void fitsOnlySlideAndVerseTexts_data()
    {
        // Sources travel as int and are cast back in the test, so the table needs no meta type for
        // the enum.
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("current_slide") << int(StageObjectSource::CurrentSlide) << true;
        QTest::newRow("next_scripture_verse") << int(StageObjectSource::NextScriptureVerse) << true;
        QTest::newRow("system_clock") << int(StageObjectSource::SystemClock) << false;
    }

    // The long text at 120 canvas units overflows its 1920 x 200 frame; shrinking brings it
    // within, measured in canvas units, so the half-size target draws the same size at half.
    void fitsOnlySlideAndVerseTexts()
    {
        QFETCH(int, source);
        QFETCH(bool, shrinks);
        const StageElement linked =
            textElement(StageElementType::LinkedText, StageObjectSource(source), {}, 120, {0, 170, 1920, 200});
        const QImage image = paint(layoutOf({linked}), {960, 540}, [](StageObjectSource) { return kLongLyric; });

        // Works out the expected size separately, with the frame in canvas units and 120 as the
        // upper start. Fitting against the half-size target instead would give another size.
        const double fitted = fitFontSize(FitTextSpec{kLongLyric, uiFontFamily(), false, false, 0, 0}, 120,
                                          QSizeF(1920, 200), TextFit{TextFitMode::Down, 18, 400});
        // Guards the test itself: if the text hardly had to shrink, the fitted picture and the one
        // at 120 could look alike and the rows would prove little.
        QVERIFY(fitted < 100);
        const double expectedSize = shrinks ? fitted : 120;
        // A static text is not fitted unless scaling is set, so this draws the expected size as
        // given and the two images have to match pixel for pixel.
        const QImage same = paint(layoutOf({textElement(StageElementType::Text, std::nullopt, kLongLyric, expectedSize,
                                                        {0, 170, 1920, 200})}));
        QCOMPARE(image, same);
        // The image differs from the one at 120 exactly when the source is one that shrinks; for
        // the clock they have to be equal.
        QCOMPARE(image != paint(layoutOf({textElement(StageElementType::Text, std::nullopt, kLongLyric, 120,
                                                      {0, 170, 1920, 200})})),
                 shrinks);
        const auto [first, last] = inkRows(image); // cut at the frame's edges, rows 85 to 184
        QVERIFY(first >= 85);
        QVERIFY(last <= 184);
    }

    void effectiveFit_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("source"); // -1: none
        QTest::addColumn<int>("mode");
        // The numbers are raw enum values: type 1 is a linked text and 0 a static one. Slide and
        // verse sources get mode 3, while the others, and a static text with such a source, get
        // mode 0.
        QTest::newRow("linked current_slide") << 1 << int(StageObjectSource::CurrentSlide) << 3;
        QTest::newRow("linked next_slide") << 1 << int(StageObjectSource::NextSlide) << 3;
        QTest::newRow("linked scripture_verse") << 1 << int(StageObjectSource::ScriptureVerse) << 3;
        QTest::newRow("linked timer") << 1 << int(StageObjectSource::Timer) << 0;
        QTest::newRow("linked without source") << 1 << -1 << 0;
        QTest::newRow("static with current_slide") << 0 << int(StageObjectSource::CurrentSlide) << 0;
    }

    void effectiveFit()
    {
        QFETCH(int, type);
        QFETCH(int, source);
        QFETCH(int, mode);
        StageElement e;
        e.type = StageElementType(type);
        if (source >= 0)
            e.source = StageObjectSource(source);
        // Scaling is unset here, so this is the default for the type and source. The limits 18 and
        // 400 come back even when the mode is 0.
        const TextFit fit = effectiveStageTextFit(e);
        QCOMPARE(int(fit.mode), mode);
        QCOMPARE(fit.minFontSize, 18.0);
        QCOMPARE(fit.maxFontSize, 400.0);
        // Scaling set on the element has to win in each row, those with a default of 3 included.
        e.scaling = TextFit{TextFitMode::Up, 30, 90};
        QCOMPARE(int(effectiveStageTextFit(e).mode), int(TextFitMode::Up));
        QCOMPARE(effectiveStageTextFit(e).minFontSize, 30.0);
    }

    // The weight is matched by exact case. "Bold" and "BOLD" have to give the same image as
    // "regular", and the ink count shows that "bold" is really heavier and not just different.
    void onlyLowercaseBoldIsBold()
    {
        const auto withWeight = [](const QString& weight) {
            StageElement e = textElement(StageElementType::Text, std::nullopt, u"Amazing grace"_s, 160);
            e.fontWeight = weight;
            return paint(layoutOf({e}));
        };
        const QImage regular = withWeight(u"regular"_s);
        QCOMPARE(withWeight(u"Bold"_s), regular);
        QCOMPARE(withWeight(u"BOLD"_s), regular);
        const QImage bold = withWeight(u"bold"_s);
        QVERIFY(bold != regular);
        QVERIFY(inkIn(bold) > inkIn(regular));
    }

    void brokenFontSizesPaint_data()
    {
        QTest::addColumn<double>("fontSize");
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
        QTest::newRow("1e300") << 1e300;
        QTest::newRow("negative") << -50.0;
    }

    void brokenFontSizesPaint()
    {
        QFETCH(double, fontSize);
        // Both types are tried because they take different paths: the static text uses the size as
        // given, while the linked one goes through the fit first.
        for (const StageElementType type : {StageElementType::Text, StageElementType::LinkedText}) {
            const StageElement e = textElement(type, StageObjectSource::CurrentSlide, kLongLyric, fontSize);
            const QImage image = paint(layoutOf({e}), {960, 540}, [](StageObjectSource) { return kLongLyric; });
            // The frame ends at canvas y 200, row 100 here, so ink at row 500 would mean that a
            // huge size escaped the clipping.
            QCOMPARE(image.pixelColor(480, 500), kBackground); // stays in its frame
        }
    }

    void leavesThePainterAsFound()
    {
        QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        // Opacity, pen and transform get values that are not the defaults, so a reset to defaults
        // would be caught as well as a leak.
        painter.setOpacity(0.5);
        painter.setPen(Qt::green);
        painter.translate(3, 4);
        // The shape brings its own opacity and the text needs a pen, so painting them gives the
        // painter's state cause to change.
        const StageLayout layout = layoutOf({shape({0, 0, 1920, 1080}, Qt::red, 0.3),
                                             textElement(StageElementType::Text, std::nullopt, u"x"_s, 96)});
        paintStageLayout(painter, QRectF(0, 0, 100, 50), layout, sampleStageText, {});
        QCOMPARE(painter.opacity(), 0.5);
        QCOMPARE(painter.pen().color(), QColor(Qt::green));
        QCOMPARE(painter.transform(), QTransform::fromTranslate(3, 4));
        // This hint is off in a new painter, so finding it on would mean that the layout left it
        // behind.
        QVERIFY(!painter.testRenderHint(QPainter::SmoothPixmapTransform));
    }

    void sampleTexts()
    {
        // One line break means the sample slide has two lines.
        QCOMPARE(sampleStageText(StageObjectSource::CurrentSlide).count(u'\n'), 1);
        QCOMPARE(sampleStageText(StageObjectSource::ScriptureVerse), u"For God so loved the world\u2026"_s);
        QCOMPARE(sampleStageText(StageObjectSource::AiConfidence), u"\u25CF 92%"_s);
        QVERIFY(sampleStageText(StageObjectSource::StageMessage).isEmpty());
        // The count used as a source is past the valid values and has to give an empty text.
        QVERIFY(sampleStageText(StageObjectSource(kStageObjectSourceCount)).isEmpty());
    }
};

// Supplies main() and runs the slots. The moc output is included below because the Q_OBJECT class
// is declared in this source file.
QTEST_MAIN(TestStageLayout)
#include "tst_stagelayout.moc"
