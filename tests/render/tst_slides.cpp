/*
 * Renders slides to 1920 x 1080 frames and checks their pixels: colours at chosen points, and the
 * rectangle of ink that stands out from a plain ground. Where two slides have to look alike, whole
 * frames are compared. Other tests call the layers below directly: the picture caches, the scaled
 * file reader and the fitting of font sizes. initTestCase has to succeed first, since it saves the
 * picture that several tests share, and init clears the stored licence number, which changes how a
 * song is drawn.
 */
#include "RenderFixtures.h"

#include "model/theme/BuiltInThemes.h"
#include "render/slides/ImageCache.h"
#include "render/slides/ScaledImageRead.h"
#include "render/slides/SlideRenderer.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Requires full opacity as well as the colour, so a frame with a transparent hole fails even where
// its channels match.
bool near(QRgb actual, const QColor& expected, int tolerance)
{
    return std::abs(qRed(actual) - expected.red()) <= tolerance && std::abs(qGreen(actual) - expected.green()) <= tolerance
        && std::abs(qBlue(actual) - expected.blue()) <= tolerance && qAlpha(actual) == 255;
}

// Every pixel of the picture is the colour.
bool filledWith(const QImage& image, QRgb colour)
{
    // Samples every seventh row and column, 275 x 155 points in a full frame, and allows no
    // tolerance. A picture without pixels counts as filled, because the loops never run.
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) {
            if (image.pixel(x, y) != colour)
                return false;
        }
    }
    return true;
}

} // namespace

class TestSlides : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        fixture::setUpApplication();
        QVERIFY(files_.isValid());
        picture_ = files_.filePath(u"wide.png"_s);
        QVERIFY(fixture::widePicture().save(picture_));
    }

    // Qt Test calls this before each test function and each data row. Stored settings outlive the
    // test that writes them, and a number left behind would spoil the comparison of a song without
    // a licence.
    void init() { QSettings().remove(u"prefs/ccli"_s); }

    // The audience's classic song slide carries its section label in each built-in look,
    // in the look's own label colour, above the lyric; a slide without one shows none.
    void sectionLabelShowsInEveryBuiltInLook()
    {
        const QRect band(96, 40, 1728, 48);
        for (const Theme& theme : builtInThemes()) {
            const QImage labelled = renderSlideFrame(fixture::textSlide(fixture::fourLines(), u"Chorus"_s), theme);
            // Ink is whatever differs from the one background colour, so the test relies on each
            // look being plain within the band. The rectangle is relative to the cropped band,
            // which is why band.x() and band.y() are added back below.
            const QRect ink = fixture::inkBounds(labelled.copy(band), theme.background.rgb());
            QVERIFY2(!ink.isEmpty(), qPrintable(theme.id));
            bool inLabelColour = false;
            for (int y = ink.top(); y <= ink.bottom() && !inLabelColour; ++y) {
                for (int x = ink.left(); x <= ink.right() && !inLabelColour; ++x) {
                    const QRgb p = labelled.pixel(band.x() + x, band.y() + y);
                    const QColor c = theme.sectionLabelColor;
                    // The edges of letters blend with the ground and few pixels carry the full
                    // colour, so one pixel is enough whose three channel differences add up to
                    // less than 40.
                    inLabelColour = std::abs(qRed(p) - c.red()) + std::abs(qGreen(p) - c.green())
                                        + std::abs(qBlue(p) - c.blue()) < 40;
                }
            }
            QVERIFY2(inLabelColour, qPrintable(theme.id));
            const QImage plain = renderSlideFrame(fixture::textSlide(fixture::fourLines()), theme);
            QVERIFY2(fixture::inkBounds(plain.copy(band), theme.background.rgb()).isEmpty(), qPrintable(theme.id));
        }
    }

    void blankSlideDrawsOnlyTheBackground()
    {
        Slide blank;
        blank.kind = SlideKind::Blank;
        Theme theme;
        theme.background = QColor(30, 60, 90);
        QVERIFY(filledWith(renderSlideFrame(blank, theme), qRgb(30, 60, 90)));
        QVERIFY(fixture::isTransparent(renderSlideOverlay(blank, theme, 0)));
    }

    void imageSlidesCoverTheBackground()
    {
        Slide slide;
        slide.kind = SlideKind::Image;
        slide.source = picture_;
        slide.fit = MediaFit::Fit;
        Theme theme;
        theme.background = QColor(255, 0, 0);
        const QImage frame = renderSlideFrame(slide, theme);
        QCOMPARE(frame.pixel(960, 10), qRgb(0, 0, 0)); // the bars show the frame, never the theme
        QVERIFY(near(frame.pixel(960, 540), QColor(255, 230, 80), 2));
        QVERIFY(fixture::isTransparent(renderSlideOverlay(slide, theme, 0)));
    }

    void mediaWithoutAPictureShowsTheCard_data()
    {
        QTest::addColumn<SlideKind>("kind");
        QTest::addColumn<QString>("file");
        QTest::newRow("video file") << SlideKind::Video << u"clip.mp4"_s;
        QTest::newRow("image without source") << SlideKind::Image << QString();
        QTest::newRow("unreadable image") << SlideKind::Image << u"broken.png"_s;
    }

    void mediaWithoutAPictureShowsTheCard()
    {
        QFETCH(SlideKind, kind);
        QFETCH(QString, file);
        Slide slide;
        slide.kind = kind;
        if (!file.isEmpty()) {
            slide.source = files_.filePath(file);
            QFile out(slide.source);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // The length is given because the bytes begin with zeros, where a plain C string would
            // end. The literal is split because the f that follows would otherwise be read as a
            // further hex digit of \x18. The file is closed at the end of this block, so the bytes
            // are on disk before the slide is rendered.
            out.write("\x00\x00\x00\x18" "ftypmp42 not a picture", 26);
        }
        const QImage frame = renderSlideFrame(slide, Theme());
        // The card has its own ground of 20, 20, 20. The default theme's ground, which other tests
        // here expect, is 8, 8, 8, so this pixel tells a card from an empty slide.
        QCOMPARE(frame.pixel(5, 5), qRgb(20, 20, 20));
        const QRect ink = fixture::inkBounds(frame, qRgb(20, 20, 20));
        QVERIFY(!ink.isEmpty());
        QVERIFY(ink.contains(960, 540) || std::abs(ink.center().x() - 960) < 10);
    }

    void gradientFollowsItsLine_data()
    {
        QTest::addColumn<double>("angle");
        QTest::newRow("0") << 0.0;
        QTest::newRow("90") << 90.0;
        QTest::newRow("45") << 45.0;
        QTest::newRow("-135") << -135.0;
    }

    void gradientFollowsItsLine()
    {
        QFETCH(double, angle);
        Theme theme;
        theme.backgroundMode = BackgroundMode::Gradient;
        theme.background = QColor(250, 10, 10);
        theme.gradientEnd = QColor(10, 10, 250);
        theme.gradientAngle = angle;
        Slide blank;
        blank.kind = SlideKind::Blank;
        const QImage frame = renderSlideFrame(blank, theme);

        // The colour at a point is the stop at its projection on the line through the centre.
        const double a = angle * std::numbers::pi / 180;
        // Half the frame's diagonal, about 1101.5, whatever the angle. The gradient line is
        // therefore longer than the frame is wide, and at angle 0 the left and right edges do not
        // reach the pure end colours.
        const double r = std::hypot(1920.0, 1080.0) / 2;
        const QPointF direction(std::cos(a), std::sin(a));
        const QPointF start = QPointF(960, 540) - r * direction;
        for (const QPoint p : {QPoint(0, 0), QPoint(960, 0), QPoint(1919, 1079), QPoint(960, 540), QPoint(200, 900)}) {
            // The half pixel moves the point to the pixel's centre, where the painter takes its
            // colour.
            const QPointF d = QPointF(p) + QPointF(0.5, 0.5) - start;
            // At angle 0 the line starts at x = -141.5, so pixel (0, 0) lies 142 along its 2202.9,
            // t is 0.064 and the expected colour is (235, 10, 25). The frame's centre has t close
            // to 0.5 and gives (130, 10, 130).
            const double t = std::clamp((d.x() * direction.x() + d.y() * direction.y()) / (2 * r), 0.0, 1.0);
            const QColor expected(int(std::lround(250 - 240 * t)), 10, int(std::lround(10 + 240 * t)));
            QVERIFY2(near(frame.pixel(p), expected, 2),
                     qPrintable(u"%1,%2: %3 vs %4"_s.arg(p.x()).arg(p.y()).arg(QColor(frame.pixel(p)).name(), expected.name())));
        }
    }

    void imageBackgroundDims_data()
    {
        QTest::addColumn<double>("dim");
        QTest::addColumn<int>("alpha"); // of the black veil
        QTest::newRow("none") << 0.0 << 0;
        // 0.5 x 255 is 127.5, cut to 127. The picture keeps 1 - 127 / 255 = 0.502 of its light, so
        // (255, 230, 80) becomes about (128, 115, 40).
        QTest::newRow("half, truncated") << 0.5 << 127;
        QTest::newRow("beyond one is opaque") << 2.0 << 255;
    }

    void imageBackgroundDims()
    {
        QFETCH(double, dim);
        QFETCH(int, alpha);
        Theme theme;
        theme.backgroundMode = BackgroundMode::Image;
        theme.backgroundImagePath = picture_;
        theme.backgroundFit = BackgroundFit::Stretch;
        theme.backgroundDim = dim;
        Slide blank;
        blank.kind = SlideKind::Blank;
        const QRgb centre = renderSlideFrame(blank, theme).pixel(960, 540);
        const double keep = 1 - alpha / 255.0;
        QVERIFY2(near(centre, QColor(int(255 * keep), int(230 * keep), int(80 * keep)), 2),
                 qPrintable(QColor(centre).name()));
    }

    void unreadableBackgroundLeavesThePlainColour()
    {
        Theme theme;
        theme.backgroundMode = BackgroundMode::Image;
        theme.background = QColor(40, 80, 120);
        theme.backgroundImagePath = files_.filePath(u"missing.jpg"_s);
        theme.backgroundDim = 0.8;
        Slide blank;
        blank.kind = SlideKind::Blank;
        // The dim belongs to the picture: when none can be read, no veil is drawn either. With a
        // veil of 0.8 the colour would drop to about (8, 16, 24).
        QVERIFY(filledWith(renderSlideFrame(blank, theme), qRgb(40, 80, 120)));
    }

    void changedPicturesAreReadAgain()
    {
        const QString path = files_.filePath(u"changing.png"_s);
        QImage red(64, 32, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(path));
        // Both caches are asked while the file is red, so that each holds an older picture to
        // replace once the same path is written again.
        QCOMPARE(cachedImage(path).pixel(1, 1), qRgb(255, 0, 0));
        QCOMPARE(cachedScaledImage(path, QSize(16, 16)).pixel(1, 1), qRgb(255, 0, 0));
        QImage green(32, 32, QImage::Format_RGB32); // another size, so the change shows whatever the clock
        green.fill(Qt::green);
        QVERIFY(green.save(path));
        QCOMPARE(cachedImage(path).size(), QSize(32, 32));
        const QImage scaled = cachedScaledImage(path, QSize(16, 16));
        QCOMPARE(scaled.size(), QSize(16, 16));
        QCOMPARE(scaled.pixel(1, 1), qRgb(0, 255, 0));
        QVERIFY(cachedImage(files_.filePath(u"nothing-here.png"_s)).isNull());
        // A box without width, or one as wide as 100000, gives a null image although the file
        // itself can be read.
        QVERIFY(cachedScaledImage(path, QSize(0, 10)).isNull());
        QVERIFY(cachedScaledImage(path, QSize(100000, 10)).isNull());
    }

    // A 200 x 100 photo, red on its left and blue on its right, stored with or without a
    // quarter turn to apply when shown; fitted within the box, or covering it unenlarged.
    // The size check reads what a full decode would allocate: a PNG is decoded whole, so
    // one past the limit is refused; a JPEG is decoded at the scaled size, so it is read.
    void scaledReadWithinTheLimit_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("png past the limit") << QByteArray("png") << QSize();
        QTest::newRow("jpeg past the limit") << QByteArray("jpeg") << QSize(100, 100);
    }
    void scaledReadWithinTheLimit()
    {
        QFETCH(QByteArray, format);
        QFETCH(QSize, expected);
        QImage photo(1024, 1024, QImage::Format_RGB32); // 4 MiB decoded against a 1 MiB limit
        photo.fill(Qt::darkGreen);
        const QString path = files_.filePath(u"large."_s + QString::fromLatin1(format));
        QVERIFY(photo.save(path, format.constData()));
        const QImage read = readScaledImage(path, QSize(100, 100), EmbeddedOrientation::Ignored, 1);
        // An empty expected size stands for a refusal, so the read has to be null exactly in that
        // row.
        QCOMPARE(read.isNull(), expected.isEmpty());
        if (!read.isNull())
            QCOMPARE(read.size(), expected);
    }

    void scaledReadFitsTheShownPicture_data()
    {
        QTest::addColumn<bool>("turned");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<bool>("cover");
        QTest::newRow("plain") << false << true << QSize(100, 100) << QSize(100, 50) << false;
        QTest::newRow("turn ignored") << true << false << QSize(100, 100) << QSize(100, 50) << false;
        // With the turn applied the photo counts as 100 x 200, and the smaller of the two scales
        // wins. In the 100 x 40 box that is 40 / 200, giving 20 x 40; in the 30 x 400 box it is 30
        // / 100, giving 30 x 60.
        QTest::newRow("turn applied") << true << true << QSize(100, 100) << QSize(50, 100) << false;
        QTest::newRow("turn applied, wide box") << true << true << QSize(100, 40) << QSize(20, 40) << false;
        QTest::newRow("turn applied, tall box") << true << true << QSize(30, 400) << QSize(30, 60) << false;
        QTest::newRow("empty box") << false << true << QSize(0, 100) << QSize() << false;
        QTest::newRow("enlarged within") << false << true << QSize(400, 400) << QSize(400, 200) << false;
        // Covering takes the larger scale: 80 / 200 = 0.4 beats 20 / 100 = 0.2, giving 80 x 40,
        // which overhangs the box in height. The scale stops at 1, so the 400 x 100 box gets the
        // photo at its own 200 x 100.
        QTest::newRow("cover, wide box") << false << true << QSize(80, 20) << QSize(80, 40) << true;
        QTest::newRow("cover, tall box") << false << true << QSize(20, 80) << QSize(160, 80) << true;
        QTest::newRow("cover, turn applied") << true << true << QSize(40, 40) << QSize(40, 80) << true;
        QTest::newRow("cover never enlarges") << false << true << QSize(400, 100) << QSize(200, 100) << true;
        QTest::newRow("cover, empty box") << false << true << QSize(100, 0) << QSize() << true;
    }
    void scaledReadFitsTheShownPicture()
    {
        QFETCH(bool, turned);
        QFETCH(bool, applied);
        QFETCH(QSize, box);
        QFETCH(QSize, expected);
        QFETCH(bool, cover);
        QImage photo(200, 100, QImage::Format_RGB32);
        photo.fill(Qt::blue);
        // The temporary painter ends with this statement, so the red is finished before the photo
        // is saved.
        QPainter(&photo).fillRect(0, 0, 100, 100, Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(photo.save(&buffer, "jpeg", 95));
        if (turned) {
            // An Exif segment right after the start marker: one entry, orientation 6.
            const QByteArray exif = QByteArray::fromHex("ffe10022") + QByteArray("Exif\0\0", 6)
                + QByteArray::fromHex("4d4d002a00000008" "0001" "011200030000000100060000" "00000000");
            // Offset 2 is just past the two bytes of the JPEG start marker. The zeros inside the
            // segment are why its text is built with an explicit length of 6.
            bytes.insert(2, exif);
        }
        // The name carries 0 or 1 for the turn, so rows that share a file also write the same
        // bytes to it.
        const QString path = files_.filePath(u"photo-%1.jpg"_s.arg(turned));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const QImage read =
            readScaledImage(path, box, applied ? EmbeddedOrientation::Applied : EmbeddedOrientation::Ignored,
                            kScaledReadLimitMiB, cover ? ScaledFit::CoverUnenlarged : ScaledFit::Within);
        if (expected.isEmpty()) {
            QVERIFY(read.isNull());
            return;
        }
        QCOMPARE(read.size(), expected);
        // Turned a quarter clockwise, the photo's left half is on top.
        const QPoint redAt = turned && applied ? QPoint(read.width() / 2, read.height() / 4)
                                               : QPoint(read.width() / 4, read.height() / 2);
        const QColor red = read.pixelColor(redAt);
        // JPEG does not keep colours exactly, so the check asks for clearly red instead of (255,
        // 0, 0). The point lies in the middle of the red half, away from the border with the blue.
        QVERIFY2(red.red() > 200 && red.blue() < 60, qPrintable(red.name()));
    }

    void shrinksTheClassicBlockToItsFloor_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("pixels");
        const QStringList fits = fixture::fourLines();
        const QStringList tooLong = fixture::longLyric();
        QTest::newRow("fits") << fits << 72.0 << 72;
        // A size above 20 goes down in steps of 2 until the text fits or the size is 20 or less,
        // and the fraction is cut at the end. So 72 ends at 20, 71 at 19, and 72.5 goes past 20.5
        // to 18.5, which gives 18.
        QTest::newRow("even start, never fits") << tooLong << 72.0 << 20;
        QTest::newRow("odd start, never fits") << tooLong << 71.0 << 19;
        QTest::newRow("fractional start") << tooLong << 72.5 << 18;
        QTest::newRow("small size used as it is") << tooLong << 20.0 << 20;
        QTest::newRow("smaller still") << tooLong << 15.0 << 15;
        // Stepping down from here would take half a billion measurements. The result still has to
        // be the one those steps lead to: 20 from an even start, 19 from an odd one.
        QTest::newRow("huge even size") << tooLong << 1e9 << 20;
        QTest::newRow("huge odd size") << tooLong << 1e9 + 1 << 19;
        // Taking 2 from 1e300 leaves a double unchanged, so plain stepping would never end. Which
        // size fits depends on the font, so the test accepts 21 to 199 and measures the text again
        // at that size.
        QTest::newRow("huge size that fits once small") << fits << 1e300 << 0; // 0: some size below 100 that fits
        // NaN and negative sizes end at 1, the smallest pixel size a font accepts.
        QTest::newRow("not a number") << fits << std::nan("") << 1;
        QTest::newRow("negative") << fits << -40.0 << 1;
    }

    void shrinksTheClassicBlockToItsFloor()
    {
        QFETCH(QStringList, lines);
        QFETCH(double, size);
        QFETCH(int, pixels);
        // The picture is left unfilled because none of its pixels are read; the painter is needed
        // for measuring text.
        QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.setFont(semiBoldFont(40));
        const QRectF area(96, 108, 1728, 864);
        const int flags = Qt::TextWordWrap | Qt::AlignVCenter | Qt::AlignHCenter;
        const int result = fittedLinesPixelSize(painter, area, lines.join(u'\n'), flags, size);
        if (pixels > 0) {
            QCOMPARE(result, pixels);
        } else {
            QVERIFY(result > 20 && result < 200);
            painter.setFont(semiBoldFont(result));
            QVERIFY(painter.boundingRect(area, flags, lines.join(u'\n')).height() <= area.height());
        }
    }

    // Each part drawn alone in its own colour, the other in the background's: the ink of
    // the verses never reaches the reference line's, whatever the theme's sizes.
    void versesStayClearOfTheReference_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::addColumn<int>("verses");
        for (const Theme& theme : builtInThemes()) {
            for (int n = 1; n <= 6; ++n)
                QTest::addRow("%s, %d verses", qPrintable(theme.id), n) << theme << n;
        }
    }

    void versesStayClearOfTheReference()
    {
        QFETCH(Theme, theme);
        QFETCH(int, verses);
        const Slide slide = fixture::scriptureSlide(fixture::johnPassage().mid(0, verses),
                                                    verses == 1 ? u"John 3:16"_s : u"John 3:16-%1"_s.arg(15 + verses),
                                                    u"KJV"_s);
        Theme versesOnly = theme;
        // The reference is hidden by its colour and not removed, because it has to keep its place
        // in the layout. Without it the verses might be laid out differently, and the two
        // measurements would not belong to the same slide.
        versesOnly.referenceColor = theme.background;
        Theme referenceOnly = theme;
        referenceOnly.verseColor = theme.background;
        const QRect text = fixture::inkBounds(renderSlideFrame(slide, versesOnly), theme.background.rgb());
        const QRect reference = fixture::inkBounds(renderSlideFrame(slide, referenceOnly), theme.background.rgb());
        QVERIFY(!text.isEmpty());
        QVERIFY(!reference.isEmpty());
        // More than 12 px have to lie between the lowest ink of the verses and the highest ink of
        // the reference.
        QVERIFY2(text.bottom() + 12 < reference.top(),
                 qPrintable(u"verses end at %1, the reference starts at %2"_s.arg(text.bottom()).arg(reference.top())));
    }

    void comparesInColumns()
    {
        const QStringList verses = fixture::johnVerses().mid(0, 2);
        const QImage two = renderSlideFrame(fixture::scriptureSlide(verses, u"John 3:16"_s, u"KJV · NIV"_s), Theme());
        // Two columns of 840 px, 48 px apart: nothing is drawn in the gap below the header.
        const QImage gap = two.copy(96 + 840 + 2, 200, 44, 700);
        // The columns span 96 to 936 and 984 to 1824. The crop runs from 938 to 982, leaving 2 px
        // at each side for letter edges that spill over.
        QVERIFY(fixture::inkBounds(gap, qRgb(8, 8, 8)).isEmpty());
        QVERIFY(!fixture::inkBounds(two.copy(96, 200, 840, 700), qRgb(8, 8, 8)).isEmpty());
        QVERIFY(!fixture::inkBounds(two.copy(984, 200, 840, 700), qRgb(8, 8, 8)).isEmpty());
        // A third label without a third verse text draws no third column.
        QCOMPARE(renderSlideFrame(fixture::scriptureSlide(verses, u"John 3:16"_s, u"KJV · NIV · NLT"_s), Theme()), two);
    }

    void oneVerseWithTwoLabelsIsAClassicVerse()
    {
        const QStringList verse = fixture::johnVerses().mid(0, 1);
        // A single verse text makes no columns, whatever number of labels comes with it. The
        // labels then join the reference after a dot with two spaces on each side, so writing that
        // line by hand has to give the same frame.
        const QImage labelled = renderSlideFrame(fixture::scriptureSlide(verse, u"John 3:16"_s, u"KJV · NIV"_s), Theme());
        const QImage written = renderSlideFrame(fixture::scriptureSlide(verse, u"John 3:16  ·  KJV · NIV"_s, QString()), Theme());
        QCOMPARE(labelled, written);
    }

    void creditLinesNeedALicenceNumber()
    {
        Slide song = fixture::textSlide(fixture::fourLines());
        song.isSongSlide = true;
        song.creditLine = u"Words and music: traditional"_s;
        Slide plain = song;
        plain.isSongSlide = false;
        const QImage withoutLicence = renderSlideFrame(song, Theme());
        // The copy differs only in its song flag and keeps the credit line, so equal frames show
        // that the credit is held back until a licence number is set.
        QCOMPARE(withoutLicence, renderSlideFrame(plain, Theme()));

        QSettings().setValue(u"prefs/ccli"_s, u" 424242  "_s);
        const QImage licensed = renderSlideFrame(song, Theme());
        const QRect ink = fixture::inkBounds(licensed.copy(0, 980, 1920, 100), qRgb(8, 8, 8), 20);
        // The bounds enclose all ink in the bottom 100 rows, so one rectangle that reaches both
        // margins shows that something is drawn at each end.
        QVERIFY(ink.left() < 60 && ink.right() > 1860); // the credit at the left, the CCLI line at the right
        QSettings().setValue(u"prefs/ccli"_s, u"424242"_s);
        QCOMPARE(renderSlideFrame(song, Theme()), licensed); // the number is trimmed

        Slide scripture = fixture::scriptureSlide({u"v"_s}, u"R"_s, QString());
        scripture.isSongSlide = true;
        scripture.creditLine = song.creditLine;
        Slide scriptureAlone = scripture;
        scriptureAlone.isSongSlide = false;
        // The licence number is still set here, so it is the scripture slide itself that keeps the
        // credit out, even with the song flag on.
        QCOMPARE(renderSlideFrame(scripture, Theme()), renderSlideFrame(scriptureAlone, Theme()));
    }

    void leavesTheRenderHintsOn()
    {
        QImage image(192, 108, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        // Brings the 1920 x 1080 coordinates of a slide down to this 192 x 108 picture.
        painter.scale(0.1, 0.1);
        paintSlide(painter, fixture::textSlide({u"a"_s}), Theme(), true, -1);
        const auto hints = QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;
        // The hints have to be on after the call as well, so a caller can go on drawing with the
        // same painter. Wrapping the whole of paintSlide in save and restore would lose them.
        // Further hints are allowed.
        QCOMPARE(painter.renderHints() & hints, hints);
    }

private:
    // Shared by all tests and removed with the object. Each test that writes here uses its own
    // file names, and missing.jpg and nothing-here.png must never be created, since two tests need
    // them absent.
    QTemporaryDir files_;
    QString picture_;
};

// Defines main, so these tests form a program of their own. The moc code is included after it
// because the class is declared in a .cpp and has to be complete by then.
QTEST_MAIN(TestSlides)
#include "tst_slides.moc"
