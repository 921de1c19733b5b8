/*
 * Checks that pictures handed out by the slide layer cache equal the same slide painted straight
 * onto an image. The reference comes from drawnDirectly, which calls paintSlide on its own
 * picture, and sameFrame or differing judges the pair. The cache and the licence setting outlive a
 * single test, so init() resets both before each test and each data row. Pictures drawn ahead come
 * from a worker: a test waits with finishPreparedSlideLayers before it relies on one, and lets the
 * event loop run before it counts deliveries.
 */
#include "GoldenImage.h"
#include "RenderFixtures.h"

#include "model/theme/ThemeObject.h"
#include "render/canvas/SlideCanvasWidget.h"
#include "render/slides/ImageCache.h"
#include "render/slides/SlideLayerCache.h"
#include "render/slides/SlideRenderer.h"

#include <QApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

// QTest::addColumn and QFETCH carry values in a QVariant, which needs both types registered. The
// macro has to stand at global scope, outside any namespace and ahead of the first use.
Q_DECLARE_METATYPE(ryx::Slide)
Q_DECLARE_METATYPE(ryx::Theme)

namespace {

// The slide drawn straight onto a picture, as the outputs drew it before layers were
// kept: the reference every kept layer must equal.
QImage drawnDirectly(const Slide& slide, const Theme& theme, QSize size, bool background, QColor fill)
{
    // differing() rejects a pair in unlike formats, so the reference has to use the same
    // premultiplied format as the pictures it is held against.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory. The fill also stays visible wherever the background
    // is left out or see-through, so it is part of the expected picture.
    image.fill(fill);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Painting works in 1920 x 1080 units whatever the picture size. Each axis has its own factor:
    // 1001 x 563 gives about 0.52135 across and 0.52130 down, a slight stretch that the kept layer
    // has to share.
    painter.scale(size.width() / 1920.0, size.height() / 1080.0);
    paintSlide(painter, slide, theme, background, -1);
    return image;
}

// Pixels not bit for bit equal; -1 for another size or format.
int differing(const QImage& a, const QImage& b)
{
    // The loops below walk b with the width and height of a, so unequal sizes must leave here. Two
    // null images agree in both and give 0.
    if (a.size() != b.size() || a.format() != b.format())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Reading pixels as QRgb takes 32 bits for each, which fits the 32-bit format used here.
        // constScanLine reads without detaching a shared image.
        const QRgb* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            n += ra[x] != rb[x] ? 1 : 0;
    }
    return n;
}

// The same picture: bit for bit, or else as the goldens compare (a quarter of the size,
// the goldens' tolerance). Qt's rasteriser does not always repeat text bit for bit: not
// across threads, nor the first drawing of a font at a size and the later ones, by a
// level or two at glyph edges. Another slide's picture is far beyond that.
bool sameFrame(const QImage& a, const QImage& b)
{
    const int exact = differing(a, b);
    if (exact == 0)
        return true;
    // Rejected before the reduced comparison: another size or format is a failure however alike
    // the two pictures look.
    if (exact < 0)
        return false;
    // The tolerance lies in what golden::differingPixels counts as different, not in how many may
    // differ: a single counted pixel fails.
    return golden::differingPixels(golden::reduced(a), golden::reduced(b)) == 0;
}

QColor randomColour(QRandomGenerator& random, bool mayBeSeeThrough)
{
    // About a quarter of the colours that may be see-through get a random alpha, the rest 255.
    // Without permission the short circuit skips bounded(4), so the two kinds of call advance the
    // generator by different amounts.
    const int alpha = mayBeSeeThrough && random.bounded(4) == 0 ? random.bounded(256) : 255;
    // C++ leaves the order of argument evaluation open, so one seed may deal the channels out
    // differently under another compiler. Both pictures of a case use the same colour, so the
    // comparison does not depend on it.
    return QColor(random.bounded(256), random.bounded(256), random.bounded(256), alpha);
}

QString randomWords(QRandomGenerator& random, int count)
{
    // Latin, Cyrillic, Greek, Hebrew and Han words stand beside a dash and a placeholder, so a
    // single line can mix scripts, writing directions and fonts. Words may repeat.
    static const QStringList words = {u"grace"_s, u"amazing"_s, u"sound"_s, u"Lord"_s, u"светлый"_s, u"ἀγάπη"_s,
                                      u"שלום"_s,  u"愛"_s,      u"hope"_s,  u"{{section}}"_s, u"—"_s, u"joy,"_s};
    QStringList picked;
    for (int i = 0; i < count; ++i)
        picked << words.at(random.bounded(int(words.size())));
    return picked.join(u' ');
}

// Every draw comes from the one generator passed in, so adding, removing or reordering a draw here
// changes all objects and cases that follow under the same seed.
ThemeObject randomObject(QRandomGenerator& random)
{
    ThemeObject object;
    object.kind = random.bounded(3) == 0 ? ThemeObjectKind::Shape : ThemeObjectKind::Text;
    // As fractions of the slide, x stays below 0.5 and the width below 0.7, so a right edge can
    // come close to 1.2: objects that run off the slide are compared too.
    object.rect = QRectF(random.bounded(0.5), random.bounded(0.5), 0.1 + random.bounded(0.6), 0.1 + random.bounded(0.5));
    const QStringList texts = {u"{{lyrics}}"_s, u"{{section}}"_s, u"{{verse}}"_s, u"{{reference}}"_s, u"Welcome"_s};
    object.text = texts.at(random.bounded(int(texts.size())));
    object.color = randomColour(random, true);
    object.fillColor = randomColour(random, true);
    object.fontSize = 12 + random.bounded(140);
    // bounded(3) gives 0, 1 or 2, cast straight to the enum. A further alignment would go untried
    // until the bound is raised.
    object.alignment = HorizontalAlignment(random.bounded(3));
    object.bold = random.bounded(2) == 1;
    object.italic = random.bounded(4) == 0;
    object.allCaps = random.bounded(4) == 0;
    // One object in four is tilted, by -20 up to 20 degrees; the others stay exactly upright.
    object.rotation = random.bounded(4) == 0 ? random.bounded(40.0) - 20 : 0;
    object.opacity = random.bounded(4) == 0 ? random.bounded(1.0) : 1;
    object.strokeWidth = random.bounded(3) == 0 ? random.bounded(8.0) : 0;
    // Two objects in three get a fully transparent shadow colour, while radius and offset below
    // still vary, so the cache also meets shadow settings under a shadow with no colour.
    object.shadowColor = random.bounded(3) == 0 ? randomColour(random, false) : QColor(0, 0, 0, 0);
    object.shadowRadius = random.bounded(10.0);
    object.shadowDx = random.bounded(8.0);
    // Five values for up to four objects make ties likely, so the stacking of objects with an
    // equal zIndex is compared as well.
    object.zIndex = random.bounded(5);
    return object;
}

// One random set of painting inputs. The members stand in the order in which the tests pass them
// on in the brace lists for prepareSlideLayer and keptSlideLayer.
struct Case {
    Slide slide;
    Theme theme;
    QSize size;
    bool background = true;
    QColor fill;
};

Case randomCase(QRandomGenerator& random)
{
    Case c;
    // Of the five kinds 0 to 2 are lyric slides, 3 is scripture and 4 is blank, so about three
    // cases in five carry lyrics.
    const int kind = random.bounded(5);
    if (kind <= 2) {
        QStringList lines;
        // Kind 2 may have up to 30 lines where kinds 0 and 1 stop at 6, so crowded slides come up
        // beside short ones.
        const int n = 1 + random.bounded(kind == 2 ? 30 : 6);
        for (int i = 0; i < n; ++i)
            lines << randomWords(random, 1 + random.bounded(8));
        c.slide = fixture::textSlide(lines, random.bounded(2) == 1 ? u"Verse %1"_s.arg(random.bounded(9)) : QString());
    } else if (kind == 3) {
        QStringList verses;
        const int n = 1 + random.bounded(3);
        for (int i = 0; i < n; ++i)
            verses << randomWords(random, 5 + random.bounded(25));
        // The label with three names needs at least two verses. With exactly two it names one more
        // than there are, an uneven pairing that both ways of drawing must treat alike.
        c.slide = fixture::scriptureSlide(verses, u"John 3:%1"_s.arg(random.bounded(40)),
                                          n > 1 && random.bounded(2) == 1 ? u"KJV · NIV · NLT"_s : u"KJV"_s);
    } else {
        c.slide.kind = SlideKind::Blank;
    }
    // Set whatever the kind, so scripture and blank slides may carry a credit line too.
    c.slide.isSongSlide = random.bounded(3) == 0;
    c.slide.creditLine = c.slide.isSongSlide ? randomWords(random, 12) : QString();

    Theme& t = c.theme;
    // All four values 0 to 3 are cast to the enum. The other background fields are filled in
    // regardless, so a case may hold a gradient end or an image path that its mode does not call
    // for.
    t.backgroundMode = BackgroundMode(random.bounded(4));
    t.background = randomColour(random, true);
    t.gradientEnd = randomColour(random, true);
    t.gradientAngle = random.bounded(360.0);
    // Half of the themes name a file that does not exist, the other half none. In image mode the
    // kept and the direct picture must agree on what appears without a picture.
    t.backgroundImagePath = random.bounded(2) == 1 ? u"/nonexistent/background.png"_s : QString();
    t.textColor = randomColour(random, true);
    t.lineFontSize = 10 + random.bounded(150);
    t.textAlign = HorizontalAlignment(random.bounded(3));
    t.verseFontSize = 10 + random.bounded(120);
    t.referenceFontSize = 10 + random.bounded(60);
    t.scriptureAlign = HorizontalAlignment(random.bounded(3));
    // A third of the themes get a content template. A quarter of the rest, a sixth of all, get two
    // loose objects, which leaves half with neither.
    if (random.bounded(3) == 0) {
        ContentTemplate layout;
        // Chosen without regard to the slide's kind, so a scripture slide may meet a theme that
        // has only a lyrics template.
        layout.name = random.bounded(2) == 1 ? u"Lyrics"_s : u"Bible"_s;
        const int n = 1 + random.bounded(4);
        for (int i = 0; i < n; ++i)
            layout.objects << randomObject(random);
        t.slides = {layout};
    } else if (random.bounded(4) == 0) {
        t.objects = {randomObject(random), randomObject(random)};
    }

    // The last size has odd sides and is not quite 16:9, which brings in uneven scaling and edges
    // that fall between pixels.
    const QList<QSize> sizes = {QSize(480, 270), QSize(960, 540), QSize(640, 360), QSize(1001, 563)};
    c.size = sizes.at(random.bounded(int(sizes.size())));
    c.background = random.bounded(4) != 0;
    // Transparent, opaque and half see-through: where the fill shows, a layer kept for one fill
    // must not be served for another.
    const QList<QColor> fills = {QColor(Qt::transparent), QColor(Qt::black), QColor(20, 40, 60, 128)};
    c.fill = fills.at(random.bounded(int(fills.size())));
    return c;
}

} // namespace

// The kept layers of slides against the same slides drawn straight onto a picture: same
// pixels whether drawn now, found kept, drawn ahead in a worker or shown by an output.
class TestKeptLayers : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before any data function. goldenSlides_data puts picturePath_ into
    // its rows, so the picture has to be saved by then.
    void initTestCase()
    {
        fixture::setUpApplication();
        QVERIFY(pictures_.isValid());
        picturePath_ = pictures_.filePath(u"sunrise.png"_s);
        QVERIFY(fixture::widePicture().save(picturePath_));
    }

    // Runs before every row as well as every test. Without the removal, the licence number stored
    // by the credit row would still be there for the next row; without the clearing, a test could
    // find pictures left by an earlier one.
    void init()
    {
        QSettings().remove(u"prefs/ccli"_s);
        clearKeptSlideLayers();
    }

    void goldenSlides_data()
    {
        // The values streamed into each row must follow the order of these columns. The last
        // column tells the test to store a licence number before it draws.
        QTest::addColumn<Slide>("slide");
        QTest::addColumn<Theme>("theme");
        QTest::addColumn<bool>("credit");

        const Theme plain;
        QTest::newRow("lyric that fits") << fixture::textSlide(fixture::fourLines(), u"Verse 1"_s) << plain << false;
        QTest::newRow("lyric at the floor") << fixture::textSlide(fixture::longLyric(), u"Bridge"_s) << plain << false;
        QTest::newRow("scripture") << fixture::scriptureSlide(fixture::johnVerses().mid(0, 1), u"John 3:16"_s, u"KJV"_s)
                                   << plain << false;
        QTest::newRow("compare three") << fixture::scriptureSlide(fixture::johnVerses(), u"John 3:16"_s,
                                                                   u"KJV · NIV · NLT"_s)
                                       << plain << false;

        Slide image;
        image.kind = SlideKind::Image;
        image.source = picturePath_;
        image.fit = MediaFit::Fit;
        QTest::newRow("image slide, fit") << image << plain << false;

        Theme gradient;
        gradient.backgroundMode = BackgroundMode::Gradient;
        gradient.background = QColor(200, 16, 46);
        gradient.gradientEnd = QColor(10, 20, 90);
        gradient.gradientAngle = 90;
        QTest::newRow("gradient") << fixture::textSlide(fixture::fourLines()) << gradient << false;

        Theme dimmed;
        dimmed.backgroundMode = BackgroundMode::Image;
        dimmed.backgroundImagePath = picturePath_;
        dimmed.backgroundDim = 0.5;
        QTest::newRow("image background with dim") << fixture::textSlide(fixture::fourLines(), u"Chorus"_s) << dimmed
                                                   << false;

        Slide song = fixture::textSlide(fixture::fourLines(), u"Verse 1"_s);
        song.isSongSlide = true;
        song.creditLine = u"Amazing Grace — Words: John Newton (1779), Music: traditional American melody"_s;
        QTest::newRow("song with credit") << song << plain << true;

        Theme templated;
        templated.background = QColor(70, 90, 130);
        ContentTemplate lyrics;
        lyrics.name = u"Lyrics"_s;
        ThemeObject panel;
        panel.kind = ThemeObjectKind::Shape;
        panel.rect = QRectF(0.04, 0.62, 0.92, 0.32);
        panel.fillColor = QColor(0, 0, 0, 150);
        panel.strokeColor = QColor(200, 16, 46);
        panel.strokeWidth = 4;
        ThemeObject words;
        words.rect = QRectF(0.06, 0.7, 0.88, 0.22);
        words.bold = true;
        words.fontSize = 64;
        words.strokeColor = QColor(200, 16, 46);
        words.strokeWidth = 6;
        words.shadowColor = QColor(0, 0, 0, 200);
        words.shadowRadius = 6;
        words.shadowDx = 6;
        words.shadowDy = 6;
        words.zIndex = 2;
        // The words stand before the panel in the list; their zIndex of 2, not the list order, is
        // there to put them on top.
        lyrics.objects = {words, panel};
        templated.slides = {lyrics};
        QTest::newRow("template with outline and shadow") << fixture::textSlide(fixture::fourLines(), u"Verse 2"_s)
                                                          << templated << false;

        Theme scene;
        scene.backgroundMode = BackgroundMode::Transparent;
        // The copy keeps the bold face, outline, shadow and zIndex of the words; only what is set
        // below differs.
        ThemeObject banner = words;
        banner.rect = QRectF(0.1, 0.1, 0.8, 0.3);
        banner.text = u"Welcome {{section}}"_s;
        banner.fontSize = 120;
        banner.rotation = 4;
        scene.objects = {banner};
        QTest::newRow("theme object scene, transparent") << fixture::textSlide({u"One line"_s}, u"Intro"_s) << scene
                                                         << false;
    }

    // Every golden slide of the renderer, at the sizes the outputs use, with and without
    // its background, drawn, found kept and drawn ahead.
    void goldenSlides()
    {
        QFETCH(Slide, slide);
        QFETCH(Theme, theme);
        QFETCH(bool, credit);
        // Stored before the first drawing because painting reads the number: set later, the frame
        // and its reference could be drawn with different credits.
        if (credit)
            QSettings().setValue(u"prefs/ccli"_s, u"1234567"_s);

        const QImage frame = renderSlideFrame(slide, theme);
        QVERIFY(sameFrame(frame, drawnDirectly(slide, theme, {1920, 1080}, true, Qt::black)));
        // cacheKey() identifies the pixel data and is shared by copies of one QImage. Equal keys
        // therefore show that the same picture came back, where equal pixels could also come from
        // drawing it again.
        QCOMPARE(renderSlideFrame(slide, theme).cacheKey(), frame.cacheKey()); // found kept
        QVERIFY(sameFrame(renderSlideOverlay(slide, theme, -1),
                          drawnDirectly(slide, theme, {1920, 1080}, false, Qt::transparent)));
        // Scale factors of 1, 2 and 4/3, so text and edges are checked at whole and at fractional
        // scaling.
        for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160), QSize(2560, 1440)}) {
            // The fill has to match the one in the params below, since it shows through a theme
            // with a transparent background.
            const QImage direct = drawnDirectly(slide, theme, size, true, Qt::transparent);
            const QString where = u"%1 x %2"_s.arg(size.width()).arg(size.height());
            // Ask, wait, fetch: without the wait the worker might still be drawing when the
            // picture is asked for.
            prepareSlideLayer({slide, theme, size, true, Qt::transparent});
            finishPreparedSlideLayers();
            const QImage ahead = drawnSlideLayer({slide, theme, size, true, Qt::transparent});
            QVERIFY2(sameFrame(ahead, direct), qPrintable(where));
            // The ordinary request must hand back the very picture the worker drew, so drawing
            // ahead and drawing on demand have to build the same key.
            QCOMPARE(keptSlideLayer({slide, theme, size, true, Qt::transparent}).cacheKey(), ahead.cacheKey());
        }
    }

    // 200 seeded random slides and themes, all kept first and compared after, so a key
    // that leaves out something drawn shows as another slide's picture.
    void randomSlides()
    {
        // A fixed seed makes a failure repeatable: the case number in the message leads to the
        // same slide on the next run.
        QRandomGenerator random(20261226);
        QList<Case> cases;
        for (int i = 0; i < 200; ++i)
            cases << randomCase(random);
        for (qsizetype i = 0; i < cases.size(); i += 2) // every other one drawn ahead in a worker
            prepareSlideLayer({cases[i].slide, cases[i].theme, cases[i].size, cases[i].background, cases[i].fill});
        // Nothing waits between the two loops, so a request may meet a picture that a worker is
        // still drawing. The results are dropped here because the comparison comes in a second
        // pass.
        for (const Case& c : std::as_const(cases))
            keptSlideLayer({c.slide, c.theme, c.size, c.background, c.fill});
        finishPreparedSlideLayers();
        int index = 0;
        for (const Case& c : std::as_const(cases)) {
            const QImage kept = keptSlideLayer({c.slide, c.theme, c.size, c.background, c.fill});
            const QImage direct = drawnDirectly(c.slide, c.theme, c.size, c.background, c.fill);
            // An even number in the message means the case was also drawn ahead, an odd one that
            // it was not.
            QVERIFY2(sameFrame(kept, direct), qPrintable(u"case %1"_s.arg(index)));
            ++index;
        }
    }

    // What the painting does not read keeps one layer: a cue's disabled or looping slide
    // on an output finds the picture drawn for it.
    void fieldsThatDrawNothingShareTheKey()
    {
        const Slide plain = fixture::textSlide(fixture::fourLines());
        Slide flagged = plain;
        flagged.id = u"another"_s;
        flagged.isLicensed = true;
        // Negating the plain slide's value guarantees a difference whatever the defaults are.
        flagged.loops = !plain.loops;
        flagged.muted = !plain.muted;
        flagged.disabled = !plain.disabled;
        flagged.playlistTrigger = u"walk-in"_s;
        flagged.labelColor = u"#ff0000"_s;
        const Theme theme;
        const SlideLayerParams a{plain, theme, {1920, 1080}, true, Qt::black};
        const SlideLayerParams b{flagged, theme, {1920, 1080}, true, Qt::black};
        QCOMPARE(slideLayerKey(a), slideLayerKey(b));
        // The counter-check: a key that ignored the slide altogether would pass the comparison
        // above, but not this one.
        Slide other = plain;
        other.lines.first() += u"!"_s;
        QVERIFY(slideLayerKey(a) != slideLayerKey({other, theme, {1920, 1080}, true, Qt::black}));
    }

    // What else the painting reads: a changed licence or picture file is a new layer.
    void outsideInputsChangeTheKey()
    {
        Slide song = fixture::textSlide(fixture::fourLines());
        song.isSongSlide = true;
        // init() has removed the licence number, so this frame is drawn without one. No credit
        // line is set, which leaves the number as the only thing that changes between the two
        // frames.
        const QImage before = renderSlideFrame(song, Theme());
        QSettings().setValue(u"prefs/ccli"_s, u"7654321"_s);
        const QImage licensed = renderSlideFrame(song, Theme());
        // Greater than 0 rules out an unchanged picture, which gives 0, and also one of another
        // size or format, which gives -1.
        QVERIFY(differing(before, licensed) > 0);
        QVERIFY(sameFrame(licensed, drawnDirectly(song, Theme(), {1920, 1080}, true, Qt::black)));

        QTemporaryDir dir;
        const QString path = dir.filePath(u"changing.png"_s);
        // Both 64 x 36 and 80 x 45 are 16:9 like the frame, so the picture can cover it without
        // bars, and the corner pixel read below is plain background away from the text.
        QImage red(64, 36, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(path));
        Theme theme;
        theme.backgroundMode = BackgroundMode::Image;
        theme.backgroundImagePath = path;
        const Slide slide = fixture::textSlide({u"Hello"_s});
        QCOMPARE(QColor(renderSlideFrame(slide, theme).pixel(10, 10)), QColor(Qt::red));
        QImage green(80, 45, QImage::Format_RGB32); // another size: a new stamp whatever the clock
        green.fill(Qt::green);
        QVERIFY(green.save(path));
        // Slide, theme and path are the same as in the first request; only the file behind the
        // path has changed.
        QCOMPARE(QColor(renderSlideFrame(slide, theme).pixel(10, 10)), QColor(Qt::green));
    }

    // The classic shrink finds the size that trying every size in turn finds.
    void classicFitMatchesStepByStep_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<double>("size");
        QTest::newRow("fits at once") << fixture::fourLines() << 72.0;
        QTest::newRow("ends at the floor") << fixture::longLyric() << 72.0;
        QTest::newRow("shrinks part way") << fixture::longLyric().mid(0, 14) << 96.0;
        QStringList wide;
        for (int i = 0; i < 8; ++i)
            wide << u"A long line that wraps once or twice at larger sizes, number %1"_s.arg(i);
        QTest::newRow("wrapping lines") << wide << 140.0;
        // Nine empty lines above the only word: they take up height although nothing is drawn in
        // them, so a search that measured only visible text would settle on too large a size.
        QStringList empty = {u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"last"_s};
        QTest::newRow("empty lines") << empty << 120.0;
        QStringList trailing = fixture::longLyric().mid(0, 9);
        trailing << u""_s << u""_s << u""_s;
        QTest::newRow("empty lines at the end") << trailing << 100.0;
        QStringList fallback;
        for (int i = 0; i < 12; ++i)
            fallback << u"愛と恵み %1 — 主の御名"_s.arg(i);
        QTest::newRow("characters of another face") << fallback << 110.0;
    }

    void classicFitMatchesStepByStep()
    {
        QFETCH(QStringList, lines);
        QFETCH(double, size);
        // A 1920 x 1080 slide with 5 % margins left and right and 10 % above and below: 96 + 1728
        // + 96 and 108 + 864 + 108.
        const QRectF area(96, 108, 1728, 864);
        const QString text = lines.join(u'\n');
        const int flags = Qt::TextWordWrap | Qt::AlignVCenter | Qt::AlignHCenter;
        QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.setFont(semiBoldFont(int(size)));
        int expected = int(size);
        // Tries the start size and then every second one below it while above 20. From 72 that is
        // 72, 70 and so on down to 22.
        for (double s = size; s > 20; s -= 2) {
            QFont font = semiBoldFont(int(size));
            font.setPixelSize(int(s));
            painter.setFont(font);
            const QRectF bounds = painter.boundingRect(area, flags, text);
            // Noted before the size is judged, so that when even 22 is too large the answer is 20,
            // a floor that is taken without being measured.
            expected = int(s - 2);
            // Width counts as well as height, since wrapping at words cannot narrow a single word
            // that is wider than the area.
            if (bounds.height() <= area.height() && bounds.width() <= area.width()) {
                expected = int(s);
                break;
            }
        }
        // The loop leaves the last size it tried on the painter, so the starting font is put back
        // before the call under test.
        painter.setFont(semiBoldFont(int(size)));
        QCOMPARE(fittedLinesPixelSize(painter, area, text, flags, size), expected);
    }

    // A crossfade composes the kept layers: mid-fade the output shows the two slides
    // drawn directly and blended, within the goldens' tolerance.
    void crossfadeBlendsKeptLayers()
    {
        Theme theme;
        theme.backgroundMode = BackgroundMode::Gradient;
        const Slide first = fixture::textSlide(fixture::fourLines(), u"Verse 1"_s);
        const Slide second = fixture::textSlide({u"Through many dangers, toils and snares"_s}, u"Verse 2"_s);

        SlideCanvasWidget canvas;
        canvas.resize(960, 540);
        canvas.setDrawsAhead(true);
        qint64 now = 0;
        // Time stands still unless the test changes `now`, so the fade is caught at a chosen
        // moment however slow the machine is.
        canvas.setClock([&now] { return now; });
        canvas.setTheme(theme);
        canvas.setSlide(first);
        finishPreparedSlideLayers();
        // Painting once puts the first slide on show, so the fade that begins next has a picture
        // to leave.
        canvas.grab();
        canvas.beginCrossfade(0, 500);
        canvas.setSlide(second);
        finishPreparedSlideLayers();
        // Half of the 500 ms fade. The second slide has been waited for above, so both pictures
        // are ready to be blended.
        now = 250;
        const QImage shown = canvas.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const double a = canvas.outgoingOpacity();
        // A range leaves the curve of the fade open, yet makes sure that both slides contribute.
        // At 0 or 1 the comparison would see only one of them.
        QVERIFY(a > 0.2 && a < 0.8);

        const QImage from = drawnDirectly(first, theme, {1920, 1080}, true, Qt::transparent);
        const QImage to = drawnDirectly(second, theme, {1920, 1080}, true, Qt::transparent);
        QImage expected(shown.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::black);
        {
            // The inner block ends the painter before the picture is read. The new slide goes in
            // whole and the old one over it at opacity a, so opaque pixels become a * from + (1 -
            // a) * to.
            QPainter p(&expected);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(expected.rect(), to);
            p.setOpacity(a);
            p.drawImage(expected.rect(), from);
        }
        QCOMPARE(golden::differingPixels(shown, expected), 0);
    }

    // Drawing ahead, an output shows either the last whole picture or the new one, never
    // a part; the slide asked for last is the one that stays.
    void drawingAheadShowsWholePicturesInOrder()
    {
        const Theme theme;
        const QList<Slide> slides = {fixture::textSlide(fixture::fourLines(), u"Verse 1"_s),
                                     fixture::textSlide(fixture::longLyric(), u"Bridge"_s),
                                     fixture::textSlide({u"Amen"_s}, u"Ending"_s)};
        QList<QImage> pictures;
        for (const Slide& slide : slides)
            pictures << drawnDirectly(slide, theme, {1920, 1080}, true, Qt::transparent);

        SlideCanvasWidget canvas;
        canvas.resize(1920, 1080);
        canvas.setDrawsAhead(true);
        canvas.setTheme(theme);
        canvas.setSlide(slides.at(0));
        // Renders the widget at its own size onto a transparent picture in the references' format,
        // so sameFrame can compare the two without scaling.
        const auto shown = [&canvas] {
            QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            canvas.render(&image);
            return image;
        };
        QVERIFY(sameFrame(shown(), pictures.at(0))); // nothing shown before: drawn at once

        // Empties the cache so that neither of the next slides is found ready. The second request
        // then replaces the first before anything is painted.
        clearKeptSlideLayers();
        canvas.setSlide(slides.at(1));
        canvas.setSlide(slides.at(2));
        const QImage during = shown();
        // Which of the two appears depends on how far the worker has got; the skipped middle slide
        // is not accepted.
        QVERIFY(sameFrame(during, pictures.at(0)) || sameFrame(during, pictures.at(2)));
        // Keeps the other checks meaningful: if the tolerance took these two for the same picture,
        // finding either would prove nothing.
        QVERIFY(!sameFrame(pictures.at(0), pictures.at(2)));
        finishPreparedSlideLayers();
        // QTRY_VERIFY keeps the event loop running while it waits, which lets the finished picture
        // reach the canvas.
        QTRY_VERIFY(!canvas.layersPending());
        QVERIFY(sameFrame(shown(), pictures.at(2)));
        QCoreApplication::processEvents(); // a late delivery of the skipped slide changes nothing
        QVERIFY(sameFrame(shown(), pictures.at(2)));
    }

    // A receiver asking again and again while the picture is drawn (as an output does at
    // every paint) gets it once, through the `ready` it gave last; each receiver gets it.
    void oneDeliveryPerReceiver()
    {
        // It starts without a permit, so `paint` blocks and the picture stays unfinished through
        // all four requests. The one permit released later lets a single drawing through; a second
        // one for the same key would stay blocked.
        QSemaphore release;
        const auto paint = [&release] {
            release.acquire();
            QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::red);
            return image;
        };
        const QByteArray key = "test:one delivery per receiver";
        QObject output, preview;
        QList<int> outputCalls, previewCalls;
        for (int i = 0; i < 3; ++i) {
            // Each round passes its own i, so the list shows which callback ran. A failing
            // QCOMPARE returns from the lambda before i is added, which then shows in the list
            // too.
            const QImage now = requestKeptPicture(key, paint, &output, [&outputCalls, i](const QImage& image) {
                QCOMPARE(image.size(), QSize(4, 4));
                outputCalls << i;
            });
            QVERIFY(now.isNull());
        }
        QVERIFY(requestKeptPicture(key, paint, &preview, [&previewCalls](const QImage&) { previewCalls << 0; }).isNull());
        release.release();
        finishPreparedSlideLayers();
        // The wait ends when the drawing is done; the callbacks are run from the event loop, so it
        // has to turn once before they are counted.
        QCoreApplication::processEvents();
        QCOMPARE(outputCalls, QList<int>{2});
        QCOMPARE(previewCalls, QList<int>{0});
        QCOMPARE(drawnKeptPicture(key).size(), QSize(4, 4));
    }

    // Stepping through 2,000 different slides, the kept layers stay within their limit.
    void memoryStaysBounded()
    {
        const Theme theme;
        qint64 most = 0;
        int mostLayers = 0;
        for (int i = 0; i < 2000; ++i) {
            // Small pictures find the bound on the number of layers; a 1080p one every
            // 40 slides the bound on bytes.
            const QSize size = i % 40 == 0 ? QSize(1920, 1080) : QSize(96, 54);
            // The number in the text makes each slide a new layer. At 4 bytes a pixel the small
            // ones take 20,736 bytes and the 1080p ones 8,294,400.
            keptSlideLayer({fixture::textSlide({u"Line %1"_s.arg(i)}), theme, size, true, Qt::transparent});
            const KeptSlideLayerUsage usage = keptSlideLayerUsage();
            most = std::max(most, usage.bytes);
            mostLayers = std::max(mostLayers, usage.layers);
            QVERIFY(usage.bytes <= usage.limitBytes);
        }
        // A cache that kept only the latest layer would meet both limits, so more than one must
        // have been held at some moment.
        QVERIFY(mostLayers > 1);
        QVERIFY(mostLayers <= 64);
        // These forty pictures need 40 x 8,294,400 = 331,776,000 bytes together, which puts the
        // limit on bytes to the test rather than the one on layers.
        for (int i = 0; i < 40; ++i)
            keptSlideLayer({fixture::textSlide({u"Big %1"_s.arg(i)}), theme, {1920, 1080}, true, Qt::transparent});
        const KeptSlideLayerUsage usage = keptSlideLayerUsage();
        QVERIFY(usage.bytes <= usage.limitBytes);
        QVERIFY(usage.bytes > usage.limitBytes / 2); // it does keep what fits
    }

private:
    // The directory is deleted along with the test object, so the picture in it lasts through all
    // tests.
    QTemporaryDir pictures_;
    QString picturePath_;
};

// The canvas is a widget and needs a QApplication, which this main creates. The moc file is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestKeptLayers)
#include "tst_keptlayers.moc"
