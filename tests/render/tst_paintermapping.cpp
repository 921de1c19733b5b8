// Slides painted through every way a caller maps the 1920 x 1080 canvas onto its target
// (the painter's scale, its window, a letterboxed viewport, a device pixel ratio of 2, and
// mappings that do more than scale: a mirror and a quarter turn) look like the full frame
// resampled to that target: pictures keep their size, place, orientation and fine detail,
// and text objects anywhere on the canvas are drawn.
#include "GoldenImage.h"
#include "RenderFixtures.h"

#include "model/theme/ContentTemplate.h"
#include "model/theme/ThemeObject.h"
#include "render/slides/ImageCache.h"
#include "render/slides/SlideRenderer.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

enum class Mapping { Scale, Window, Letterbox, PixelRatio2, Mirrored, QuarterTurn };
enum class Content { ImageBackground, ImageSlide, QuarterTexts };

const QRgb kOutside = qRgb(90, 20, 90); // the target before painting

// A 2:1 picture: the sky and sun of the shared fixture on the left, and on the right a band
// of two-pixel stripes that only a picture scaled once, at device resolution, keeps.
QImage detailedPicture()
{
    QImage image = fixture::widePicture(2400, 1200);
    QPainter painter(&image);
    for (int x = 1440; x < 2400; x += 4)
        painter.fillRect(QRect(x, 0, 2, 1200), Qt::white);
    for (int x = 1442; x < 2400; x += 4)
        painter.fillRect(QRect(x, 0, 2, 1200), Qt::black);
    return image;
}

ThemeObject quarterText(const QRectF& rect, const QString& text, const QColor& color)
{
    ThemeObject object;
    object.kind = ThemeObjectKind::Text;
    object.rect = rect;
    object.text = text;
    object.fontSize = 220;
    object.bold = true;
    object.color = color;
    return object;
}

// The pixels of `actual` whose channels differ from `expected` by more than the goldens'
// tolerance, as a share of all pixels.
double differingShare(const QImage& actual, const QImage& expected)
{
    const int differing = golden::differingPixels(actual, expected);
    return differing < 0 ? 1.0 : double(differing) / double(actual.width() * actual.height());
}

} // namespace

class TestPainterMapping : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        fixture::setUpApplication();
        QVERIFY(files_.isValid());
        picture_ = files_.filePath(u"detail.png"_s);
        QVERIFY(detailedPicture().save(picture_));
    }

    void init() { clearImageCache(); }

    void matchesTheResampledFrame_data()
    {
        QTest::addColumn<Mapping>("mapping");
        QTest::addColumn<Content>("content");
        const std::pair<const char*, Mapping> mappings[] = {{"scale", Mapping::Scale},
                                                            {"window", Mapping::Window},
                                                            {"letterboxed viewport", Mapping::Letterbox},
                                                            {"pixel ratio 2", Mapping::PixelRatio2},
                                                            // Neither only scales: the picture is drawn transformed.
                                                            {"mirrored", Mapping::Mirrored},
                                                            {"quarter turn", Mapping::QuarterTurn}};
        const std::pair<const char*, Content> contents[] = {{"image background", Content::ImageBackground},
                                                            {"image slide", Content::ImageSlide},
                                                            {"texts in four quarters", Content::QuarterTexts}};
        for (const auto& [mappingName, mapping] : mappings) {
            for (const auto& [contentName, content] : contents)
                QTest::addRow("%s, %s", mappingName, contentName) << mapping << content;
        }
    }

    void matchesTheResampledFrame()
    {
        QFETCH(Mapping, mapping);
        QFETCH(Content, content);

        Slide slide = fixture::textSlide({u"words"_s});
        Theme theme;
        switch (content) {
        case Content::ImageBackground:
            slide.kind = SlideKind::Blank;
            theme.backgroundMode = BackgroundMode::Image;
            theme.backgroundImagePath = picture_;
            theme.backgroundFit = BackgroundFit::Fill; // cut at the left and right
            break;
        case Content::ImageSlide:
            slide.kind = SlideKind::Image;
            slide.source = picture_;
            slide.fit = MediaFit::Fit; // bars above and below
            break;
        case Content::QuarterTexts: {
            theme.background = QColor(20, 30, 60);
            ContentTemplate lyrics;
            lyrics.name = u"Lyrics"_s;
            lyrics.objects = {quarterText(QRectF(0.02, 0.02, 0.46, 0.46), u"NW"_s, QColor(255, 220, 60)),
                              quarterText(QRectF(0.52, 0.02, 0.46, 0.46), u"NE"_s, QColor(80, 230, 120)),
                              quarterText(QRectF(0.02, 0.52, 0.46, 0.46), u"SW"_s, QColor(90, 170, 255)),
                              quarterText(QRectF(0.52, 0.52, 0.46, 0.46), u"SE"_s, QColor(255, 110, 110))};
            theme.slides = {lyrics};
            break;
        }
        }

        // The target, and where on it (in its pixels) the canvas lands.
        QImage target;
        QRect canvasPixels;
        switch (mapping) {
        case Mapping::Scale:
        case Mapping::Window:
        case Mapping::Mirrored:
            target = QImage(960, 540, QImage::Format_ARGB32_Premultiplied);
            canvasPixels = target.rect();
            break;
        case Mapping::Letterbox:
            target = QImage(960, 720, QImage::Format_ARGB32_Premultiplied); // 4:3
            canvasPixels = QRect(0, 90, 960, 540);
            break;
        case Mapping::PixelRatio2:
            target = QImage(1920, 1080, QImage::Format_ARGB32_Premultiplied);
            target.setDevicePixelRatio(2);
            canvasPixels = target.rect();
            break;
        case Mapping::QuarterTurn:
            target = QImage(540, 960, QImage::Format_ARGB32_Premultiplied);
            canvasPixels = target.rect();
            break;
        }
        target.fill(kOutside);
        {
            QPainter painter(&target);
            // The canvas starts black, as a frame does; what is outside it must stay as it was.
            painter.save();
            painter.resetTransform();
            painter.fillRect(QRectF(canvasPixels.topLeft() / target.devicePixelRatio(),
                                    canvasPixels.size() / target.devicePixelRatio()),
                             Qt::black);
            painter.restore();
            switch (mapping) {
            case Mapping::Scale:
            case Mapping::PixelRatio2:
                painter.scale(0.5, 0.5);
                break;
            case Mapping::Window:
                painter.setWindow(0, 0, 1920, 1080);
                break;
            case Mapping::Letterbox:
                painter.setViewport(canvasPixels);
                painter.setWindow(0, 0, 1920, 1080);
                break;
            case Mapping::Mirrored:
                painter.translate(960, 0);
                painter.scale(-0.5, 0.5);
                break;
            case Mapping::QuarterTurn:
                painter.translate(540, 0);
                painter.rotate(90);
                painter.scale(0.5, 0.5);
                break;
            }
            paintSlide(painter, slide, theme, true, -1);
        }

        QImage frame = renderSlideFrame(slide, theme).convertToFormat(QImage::Format_ARGB32);
        if (mapping == Mapping::Mirrored)
            frame = frame.mirrored(true, false);
        else if (mapping == Mapping::QuarterTurn)
            frame = frame.transformed(QTransform().rotate(90));
        const QImage expected = frame.scaled(canvasPixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImage actual = target.copy(canvasPixels);
        actual.setDevicePixelRatio(1);
        // A transformed picture is sampled, not averaged, so its fine stripes alias: those
        // mappings are compared for place and orientation, on a grid a quarter as fine.
        const bool transformed = mapping == Mapping::Mirrored || mapping == Mapping::QuarterTurn;
        const double share = transformed ? differingShare(golden::reduced(actual), golden::reduced(expected))
                                         : differingShare(actual, expected);
        if (share > 0.001) { // beside the build for inspection, as the goldens do
            const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u", "_s, u"-"_s).replace(u' ', u'-');
            actual.save(u"mapping-"_s + name + u"-actual.png"_s);
            expected.save(u"mapping-"_s + name + u"-expected.png"_s);
        }
        QVERIFY2(share <= 0.001, qPrintable(u"%1 % of the pixels differ"_s.arg(100 * share, 0, 'f', 3)));

        // Nothing spills out of the viewport.
        if (mapping == Mapping::Letterbox) {
            for (int x = 0; x < target.width(); x += 5) {
                QCOMPARE(target.pixel(x, 89), kOutside);
                QCOMPARE(target.pixel(x, 630), kOutside);
            }
        }
    }

private:
    QTemporaryDir files_;
    QString picture_;
};

QTEST_MAIN(TestPainterMapping)
#include "tst_paintermapping.moc"
