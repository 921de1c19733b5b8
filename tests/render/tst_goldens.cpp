/*
 * Renders slides through renderSlideFrame() and hands the frames to golden::matches(), which
 * compares them with stored pictures or rewrites those. initTestCase() prepares fonts, settings
 * and one picture file that the image tests share. Before every test function and data row, init()
 * clears the licence number, so a test that needs one sets it itself. The golden names are file
 * names in a single directory and have to differ across the whole class.
 */
#include "GoldenImage.h"
#include "RenderFixtures.h"

#include "model/theme/ThemeObject.h"
#include "render/slides/ImageCache.h"
#include "render/slides/SlideRenderer.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

// Whole slides rendered offscreen with the bundled fonts, against the pictures in data/.
class TestGoldens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        fixture::setUpApplication();
        // Checked before the path is used: without a directory the image tests would render a
        // missing picture and fail with misleading differences.
        QVERIFY(pictures_.isValid());
        picturePath_ = pictures_.filePath(u"sunrise.png"_s);
        QVERIFY(fixture::widePicture().save(picturePath_));
    }

    // songSlideWithCredit() stores a number, and without this it would stay in the settings for
    // the tests that run after it.
    void init() { QSettings().remove(u"prefs/ccli"_s); }

    void classicSlides_data()
    {
        // The column names and types have to agree with the QFETCH lines of classicSlides(), which
        // runs once per row.
        QTest::addColumn<Slide>("slide");
        QTest::addColumn<QString>("name");
        QTest::newRow("lyric that fits") << fixture::textSlide(fixture::fourLines(), u"Verse 1"_s) << u"lyric-fits"_s;
        QTest::newRow("lyric at the floor") << fixture::textSlide(fixture::longLyric(), u"Bridge"_s) << u"lyric-floor"_s;
        // johnVerses() starts with the KJV, then the NIV and the NLT, so mid(0, n) has to go with
        // the first n names.
        QTest::newRow("scripture") << fixture::scriptureSlide(fixture::johnVerses().mid(0, 1), u"John 3:16"_s, u"KJV"_s)
                                   << u"scripture-reference"_s;
        QTest::newRow("compare two") << fixture::scriptureSlide(fixture::johnVerses().mid(0, 2), u"John 3:16"_s,
                                                                 u"KJV · NIV"_s)
                                     << u"compare-two"_s;
        QTest::newRow("compare three") << fixture::scriptureSlide(fixture::johnVerses(), u"John 3:16"_s,
                                                                   u"KJV · NIV · NLT"_s)
                                       << u"compare-three"_s;
    }

    void classicSlides()
    {
        QFETCH(Slide, slide);
        QFETCH(QString, name);
        // A default Theme keeps these pictures tied to the defaults: changing one that shows means
        // regenerating the goldens.
        QVERIFY(golden::matches(renderSlideFrame(slide, Theme()), name));
    }

    void imageSlides_data()
    {
        QTest::addColumn<MediaFit>("fit");
        QTest::addColumn<QString>("name");
        QTest::newRow("fill") << MediaFit::Fill << u"image-fill"_s;
        QTest::newRow("fit") << MediaFit::Fit << u"image-fit"_s;
        QTest::newRow("stretch") << MediaFit::Stretch << u"image-stretch"_s;
    }

    void imageSlides()
    {
        QFETCH(MediaFit, fit);
        QFETCH(QString, name);
        Slide slide;
        slide.kind = SlideKind::Image;
        slide.source = picturePath_;
        slide.fit = fit;
        Theme theme;
        // A leak would show most with fit: at 1920 wide the 2:1 picture is 960 high, which leaves
        // 60 rows above and below it on a 1080 high frame.
        theme.background = QColor(255, 0, 0); // never shows under an image slide
        QVERIFY(golden::matches(renderSlideFrame(slide, theme), name));
    }

    void gradients_data()
    {
        // Two angles a quarter turn apart, so that swapped axes or an ignored angle cannot match
        // both pictures.
        QTest::addColumn<double>("angle");
        QTest::addColumn<QString>("name");
        QTest::newRow("0 degrees") << 0.0 << u"gradient-0"_s;
        QTest::newRow("90 degrees") << 90.0 << u"gradient-90"_s;
    }

    void gradients()
    {
        QFETCH(double, angle);
        QFETCH(QString, name);
        Theme theme;
        theme.backgroundMode = BackgroundMode::Gradient;
        // The two colours are far apart in red, 200 against 10, well beyond the tolerance of 20
        // per channel, so a gradient running the wrong way is noticed.
        theme.background = QColor(200, 16, 46);
        theme.gradientEnd = QColor(10, 20, 90);
        theme.gradientAngle = angle;
        QVERIFY(golden::matches(renderSlideFrame(fixture::textSlide(fixture::fourLines()), theme), name));
    }

    void imageBackgroundWithDim()
    {
        Theme theme;
        theme.backgroundMode = BackgroundMode::Image;
        theme.backgroundImagePath = picturePath_;
        theme.backgroundFit = BackgroundFit::Fill;
        // Strictly between 0 and 1, so that both a dim that is ignored and one that blacks out the
        // picture differ from the golden.
        theme.backgroundDim = 0.5;
        QVERIFY(golden::matches(renderSlideFrame(fixture::textSlide(fixture::fourLines(), u"Chorus"_s), theme),
                                u"background-dim"_s));
    }

    void songSlideWithCredit()
    {
        // Set after init() has cleared it and before the frame is rendered. The spaces around the
        // number are part of the test.
        QSettings().setValue(u"prefs/ccli"_s, u"  1234567  "_s);
        Slide slide = fixture::textSlide(fixture::fourLines(), u"Verse 1"_s);
        slide.isSongSlide = true;
        // The pieces join into one literal, so the u of the first and the _s of the last hold for
        // the whole text.
        slide.creditLine = u"Amazing Grace — Words: John Newton (1779), Music: traditional American melody, "
                           "arranged by Edwin Othello Excell (1900); public domain in most countries; additional "
                           "verses collected in 1829 by an unknown editor and sung to many other tunes since then, "
                           "among them New Britain, Gallaher, St. Mary's, Arlington and Hephzibah, as noted in "
                           "the hymnals of the nineteenth century"_s;
        // One frame serves both comparisons. At a quarter, 16 pixels melt into one, and a change
        // in thin letters can stay within the tolerance, hence the second look at rows 960 to 1079
        // in full size.
        const QImage frame = renderSlideFrame(slide, Theme());
        QVERIFY(golden::matches(frame, u"song-credit"_s));
        // The credit's second line ends in an ellipsis; the small print is compared at full size.
        QVERIFY(golden::matches(frame.copy(0, 960, 1920, 120), u"song-credit-lines"_s, golden::Scale::Full));
    }

    void templateWithTokensShadowAndOutline()
    {
        Theme theme;
        theme.background = QColor(70, 90, 130); // light enough for the shadow to show
        ContentTemplate lyrics;
        lyrics.name = u"Lyrics"_s;

        ThemeObject panel;
        panel.kind = ThemeObjectKind::Shape;
        // Rectangles are fractions of the frame: this one runs from 0.04 to 0.96 across and from
        // 0.62 to 0.94 down, behind both text boxes.
        panel.rect = QRectF(0.04, 0.62, 0.92, 0.32);
        panel.fillColor = QColor(0, 0, 0, 150);
        panel.strokeColor = QColor(200, 16, 46);
        panel.strokeWidth = 4;
        // Below the 2 of both texts. The panel also stands after the words in the object list, so
        // painting in list order would lay it over them and darken them.
        panel.zIndex = 0;

        ThemeObject section;
        section.rect = QRectF(0.06, 0.64, 0.5, 0.06);
        // One known token and one unknown, side by side, so the golden also fixes what becomes of
        // a token nobody fills.
        section.text = u"{{section}}{{unknown_token}}"_s;
        section.fontFamily = u"Geist Mono"_s;
        section.fontSize = 30;
        section.color = QColor(255, 210, 120);
        section.alignment = HorizontalAlignment::Leading;
        section.vAlign = VerticalAlignment::Top;
        section.zIndex = 2;

        ThemeObject words;
        words.rect = QRectF(0.06, 0.7, 0.88, 0.22);
        words.text = u"{{lyrics}}"_s;
        words.fontFamily = u"Geist"_s;
        words.bold = true;
        words.fontSize = 64;
        words.color = QColor(255, 255, 255);
        words.strokeColor = QColor(200, 16, 46);
        words.strokeWidth = 6;
        words.shadowColor = QColor(0, 0, 0, 200);
        words.shadowRadius = 6;
        words.shadowDx = 6;
        words.shadowDy = 6;
        words.lineSpacing = 16;
        // The same level as the section label. The boxes meet at 0.7 and do not overlap, so the
        // picture hardly depends on which is painted first.
        words.zIndex = 2;

        lyrics.objects = {words, panel, section};
        theme.slides = {lyrics};

        // The lyric holds a token of its own: it goes on air as written.
        const Slide slide = fixture::textSlide({u"Amazing grace, how {{section}} sweet"_s, u"the sound that saved me"_s},
                                               u"Verse 2"_s);
        // The section label is "Verse 2", so replacing tokens a second time in the filled-in text
        // would print "how Verse 2 sweet" and miss the golden.
        const QImage frame = renderSlideFrame(slide, theme);
        QVERIFY(golden::matches(frame, u"template-tokens"_s));
        // Shadow and outline at full size.
        QVERIFY(golden::matches(frame.copy(340, 770, 1240, 110), u"template-tokens-detail"_s, golden::Scale::Full));
    }

private:
    // A member, because the directory is deleted with this object and the picture has to last
    // through all the tests.
    QTemporaryDir pictures_;
    QString picturePath_;
};

// Supplies main() with the application object that fonts and rendering need. The moc include after
// it is required because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestGoldens)
#include "tst_goldens.moc"
