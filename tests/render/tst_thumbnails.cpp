/*
 * Checks the pictures shown on slide tiles: the colour picked for a section or slide, the cached
 * thumbnail image, drawing in workers, and the tile widget's size, mouse handling and painting.
 * Image tests compare QImage::cacheKey(), which copies share, to tell one kept picture from two
 * that merely look alike; painting tests grab the widget and read single pixels. The thumbnail
 * cache outlives a single test slot, so the slot that needs a picture not drawn yet uses a text
 * that appears nowhere else. A tile takes a cached picture in its constructor; otherwise it starts
 * without one, and finishSlideThumbnails() returns once it has been handed over.
 */
#include "RenderFixtures.h"

#include "render/canvas/SlideThumbWidget.h"
#include "render/slides/SlideLayerCache.h"
#include "render/slides/SlideRenderer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// A flat background gives pixel tests one known colour to expect, and two themes built from the
// same colour give equal thumbnail keys.
Theme solidTheme(QColor colour)
{
    Theme theme;
    theme.background = colour;
    theme.backgroundMode = BackgroundMode::Solid;
    return theme;
}

// Compares channel by channel and ignores alpha. The tolerance is inclusive, so with the default
// of 12 a red of 200 matches 188 to 212; this absorbs small shifts from scaling and antialiasing
// while red, blue and black stay far apart.
bool near(QRgb actual, QColor expected, int tolerance = 12)
{
    return std::abs(qRed(actual) - expected.red()) <= tolerance &&
           std::abs(qGreen(actual) - expected.green()) <= tolerance &&
           std::abs(qBlue(actual) - expected.blue()) <= tolerance;
}

// Stands in for the card under a tile and counts the presses that reach it. It declares no signals
// or slots, so it works without Q_OBJECT.
class PressRecorder : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Counted in the handler itself, so a press swallowed by a child widget leaves the number
        // at 0.
        ++presses;
        event->accept();
    }
};

} // namespace

class ThumbnailsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots, so the application is set up before a slide is drawn or a
    // setting is written.
    void initTestCase() { fixture::setUpApplication(); }

    void sectionColours_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("hex");
        // The five section colours are told apart by a word found anywhere in the label, in any
        // letter case; accent is the fallback for a label that holds none of them, the empty one
        // included.
        const QString blue = QStringLiteral("#6699FF"), green = QStringLiteral("#66D980"),
                      orange = QStringLiteral("#FFB34D"), violet = QStringLiteral("#BF8CFF"),
                      olive = QStringLiteral("#D9D966"), accent = QStringLiteral("#C8102E");
        QTest::newRow("Verse 2") << u"Verse 2"_s << blue;
        QTest::newRow("VERSE") << u"VERSE"_s << blue;
        QTest::newRow("verse") << u"verse"_s << blue;
        QTest::newRow("Pre-Chorus") << u"Pre-Chorus"_s << green;
        QTest::newRow("Chorus 2") << u"Chorus 2"_s << green;
        // Both words are present, so this row fixes the order of the tests: verse is looked for
        // before chorus, although chorus stands first in the label.
        QTest::newRow("verse tried first") << u"Chorus Verse"_s << blue;
        QTest::newRow("Bridge") << u"Bridge"_s << orange;
        QTest::newRow("Instrumental Break") << u"Instrumental Break"_s << violet;
        QTest::newRow("Interlude") << u"Interlude"_s << violet;
        QTest::newRow("Intro") << u"Intro"_s << olive;
        QTest::newRow("Outro") << u"Outro"_s << olive;
        QTest::newRow("Tag") << u"Tag"_s << accent;
        QTest::newRow("Ending") << u"Ending"_s << accent;
        QTest::newRow("empty") << u""_s << accent;
    }
    void sectionColours()
    {
        QFETCH(QString, label);
        QFETCH(QString, hex);
        const QColor colour = sectionLabelColor(label);
        QCOMPARE(colour.name(QColor::HexRgb).toUpper(), hex);
        // name(HexRgb) drops alpha, so opacity needs its own check.
        QCOMPARE(colour.alpha(), 255);
    }

    void tileColours_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("labelColor");
        QTest::addColumn<QColor>("expected");
        // The enum travels through the data table as an int, which needs no metatype registration;
        // tileColours() casts it back.
        const int text = int(SlideKind::Text), scripture = int(SlideKind::Scripture);
        QTest::newRow("section decides") << text << u"Chorus"_s << u""_s << u""_s << QColor(102, 217, 128);
        QTest::newRow("own hex colour wins") << text << u"Chorus"_s << u""_s << u"#112233"_s << QColor(0x11, 0x22, 0x33);
        QTest::newRow("own hex without sign") << text << u"Verse"_s << u""_s << u"445566"_s << QColor(0x44, 0x55, 0x66);
        // The eight-digit form is red, green, blue, alpha. QColor's own parser reads eight digits
        // as alpha first and would give alpha 0x11 and red 0x22 here.
        QTest::newRow("alpha last") << text << u"Verse"_s << u""_s << u"#11223380"_s << QColor(0x11, 0x22, 0x33, 0x80);
        // Only hex digits count as an own colour. A name QColor would accept is passed over, and
        // the section decides: Bridge gives orange, not green.
        QTest::newRow("colour name ignored") << text << u"Bridge"_s << u""_s << u"green"_s << QColor(255, 179, 77);
        // For scripture the reference is searched instead of the section label: "Verse" would give
        // blue, but "John 3:16" holds no known word and falls to the accent colour.
        QTest::newRow("scripture by reference") << scripture << u"Verse"_s << u"John 3:16"_s << u""_s << QColor(200, 16, 46);
        QTest::newRow("scripture reference word") << scripture << u""_s << u"Intro to Romans"_s << u""_s << QColor(217, 217, 102);
    }
    void tileColours()
    {
        QFETCH(int, kind);
        QFETCH(QString, section);
        QFETCH(QString, reference);
        QFETCH(QString, labelColor);
        QFETCH(QColor, expected);
        Slide slide;
        slide.kind = SlideKind(kind);
        slide.sectionLabel = section;
        slide.reference = reference;
        slide.labelColor = labelColor;
        QCOMPARE(slideTileColor(slide), expected);
    }

    // Equal keys are served from one cache entry: the image handed out is the kept one.
    void cacheEntries()
    {
        const Theme theme = solidTheme(QColor(20, 40, 60));
        const Slide base = fixture::textSlide({QStringLiteral("Amazing grace"), QStringLiteral("How sweet")}, QStringLiteral("Verse 1"));
        // Held until the end of the slot as the yardstick: a later image with the same cacheKey()
        // shares this very pixel data instead of being an equal redraw.
        const QImage first = slideThumbnailImage(base, theme);
        QCOMPARE(first.size(), QSize(640, 360));

        struct Variant {
            // Used as the failure message, since every variant runs through the same two checks.
            const char* name;
            std::function<void(Slide&, Theme&)> change;
            // True when the change must not affect the key, because the field has no influence on
            // the picture; false when it must lead to a separate picture.
            bool shared;
        };
        // A field wrongly left out of the key would show a stale picture, and one wrongly included
        // would draw the same picture again. New fields that alter the drawing belong here as
        // false rows.
        const Variant variants[] = {
            {"disabled", [](Slide& s, Theme&) { s.disabled = true; }, true},
            {"licensed", [](Slide& s, Theme&) { s.isLicensed = true; }, true},
            {"label colour", [](Slide& s, Theme&) { s.labelColor = QStringLiteral("#112233"); }, true},
            {"id", [](Slide& s, Theme&) { s.id = QStringLiteral("other"); }, true},
            {"loops and mute", [](Slide& s, Theme&) { s.loops = !s.loops; s.muted = !s.muted; }, true},
            {"one line", [](Slide& s, Theme&) { s.lines[1] = QStringLiteral("How sweet the sound"); }, false},
            {"fit", [](Slide& s, Theme&) { s.fit = MediaFit::Fit; }, false},
            {"section", [](Slide& s, Theme&) { s.sectionLabel = QStringLiteral("Verse 2"); }, false},
            {"credit", [](Slide& s, Theme&) { s.creditLine = QStringLiteral("Words: J. Newton"); }, false},
            {"theme colour", [](Slide&, Theme& t) { t.textColor = QColor(250, 250, 0); }, false},
            {"theme size", [](Slide&, Theme& t) { t.lineFontSize = 60; }, false},
        };
        for (const Variant& variant : variants) {
            // Fresh copies for each variant keep one change from leaking into the next comparison.
            Slide slide = base;
            Theme changed = theme;
            variant.change(slide, changed);
            // Key and image are checked separately: the first shows what the key covers, the
            // second that the cache really goes by it.
            const bool sameKey = slideThumbnailKey(slide, changed) == slideThumbnailKey(base, theme);
            QVERIFY2(sameKey == variant.shared, variant.name);
            const QImage image = slideThumbnailImage(slide, changed);
            QVERIFY2((image.cacheKey() == first.cacheKey()) == variant.shared, variant.name);
        }
        // The key has a fixed length of 20 bytes, however much text the slide holds.
        QCOMPARE(slideThumbnailKey(base, theme).size(), 20);
    }

    // What the renderer reads beside the slide and theme gives a new picture: the licence
    // number on a song's slide, and a background file written again under the same path.
    void outsideChangesGiveANewPicture()
    {
        Slide song = fixture::textSlide({u"Amazing grace"_s, u"How sweet the sound"_s}, u"Verse 1"_s);
        // The licence number matters to the picture of a song's slide, so the flag is set before
        // the first key is taken.
        song.isSongSlide = true;
        const Theme plain = solidTheme(QColor(20, 40, 60));
        QSettings().setValue(u"prefs/ccli"_s, u"1234567"_s);
        // The slide and theme stay untouched between the two keys; only the stored setting
        // differs, so the key has to read it at each call.
        const QByteArray firstLicenceKey = slideThumbnailKey(song, plain);
        const QImage firstLicence = slideThumbnailImage(song, plain);
        QSettings().setValue(u"prefs/ccli"_s, u"7654321"_s);
        QVERIFY(slideThumbnailKey(song, plain) != firstLicenceKey);
        const QImage secondLicence = slideThumbnailImage(song, plain);
        QVERIFY(secondLicence.cacheKey() != firstLicence.cacheKey());
        // Different cache keys alone would also result from a needless redraw. Comparing the
        // pixels shows that the number is really drawn.
        QVERIFY(secondLicence != firstLicence);
        // The settings outlast this slot, so the number is removed to keep it out of later
        // pictures.
        QSettings().remove(u"prefs/ccli"_s);

        QTemporaryDir dir;
        const QString path = dir.filePath(u"background.png"_s);
        QImage red(64, 36, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(path));
        Theme pictured = solidTheme(Qt::black);
        pictured.backgroundMode = BackgroundMode::Image;
        pictured.backgroundImagePath = path;
        const QByteArray redKey = slideThumbnailKey(song, pictured);
        // This puts the red picture in the cache, without which the later blue result would prove
        // nothing about replacing an old entry.
        QVERIFY(near(slideThumbnailImage(song, pictured).pixel(5, 5), Qt::red));

        QImage blue(64, 36, QImage::Format_RGB32); // the same size: only the time tells
        blue.fill(Qt::blue);
        QVERIFY(blue.save(path));
        QFile file(path);
        // setFileTime() works only on an open file.
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Both saves can fall within one step of the file system's clock. Moving the time 60
        // seconds ahead makes the difference certain without waiting.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(slideThumbnailKey(song, pictured) != redKey);
        QVERIFY(near(slideThumbnailImage(song, pictured).pixel(5, 5), Qt::blue));
        // A tile asking for it gets the new picture too.
        SlideThumbWidget tile(song, pictured);
        // No wait is needed: the call above has already cached the blue picture, so the
        // constructor finds it.
        QVERIFY(!tile.image.isNull());
        QVERIFY(near(tile.image.pixel(5, 5), Qt::blue));
    }

    // A tile of a slide not drawn yet asks a worker for its picture and shows it once it is
    // handed over; a tile gone by then is skipped, and the picture stays in the cache.
    void newPictureDrawnInAWorker()
    {
        const Slide slide = fixture::textSlide({QStringLiteral("Drawn in a worker")});
        const Theme theme = solidTheme(QColor(10, 120, 40));
        // Held by pointer so that it can be destroyed while its request is still open. Both tiles
        // ask for the same picture, one to be dropped and one to be served.
        auto gone = std::make_unique<SlideThumbWidget>(slide, theme);
        SlideThumbWidget tile(slide, theme);
        // An empty image here shows that the constructor did not draw in place; it would also fail
        // if another test had already cached this text.
        QVERIFY(tile.image.isNull());
        // Has to come before finishSlideThumbnails(), otherwise the picture would be handed to a
        // living tile and the skipped case would not occur.
        gone.reset();
        finishSlideThumbnails();
        QCOMPARE(tile.image.size(), QSize(640, 360));
        QCOMPARE(tile.image.cacheKey(), slideThumbnailImage(slide, theme).cacheKey());
        SlideThumbWidget again(slide, theme);
        QCOMPARE(again.image.cacheKey(), tile.image.cacheKey());
    }

    // A song's worth of tiles, drawn here or in workers, leaves the kept slide layers as they
    // were, so the layer an output drew ahead stays; a tile is that layer scaled down.
    void tilesLeaveTheKeptLayers()
    {
        // Other slots may have left layers behind; the counts of 1 below hold only from an empty
        // store.
        clearKeptSlideLayers();
        const Theme theme = solidTheme(QColor(60, 20, 90));
        const Slide ahead = fixture::textSlide({QStringLiteral("Drawn ahead")});
        const QImage frame = renderSlideFrame(ahead, theme);
        QCOMPARE(keptSlideLayerUsage().layers, 1);
        // Declared outside the loop so that it outlives the requests, which are still pending when
        // the loop ends.
        QObject receiver;
        // Alternates both ways of drawing: the 13 even numbers are drawn here, the 12 odd ones in
        // workers. Each has its own text, so none is served from the thumbnail cache.
        for (int i = 0; i < 25; ++i) {
            const Slide tile = fixture::textSlide({QStringLiteral("Tile %1").arg(i)});
            if (i % 2 == 0)
                QVERIFY(!slideThumbnailImage(tile, theme).isNull());
            else
                requestSlideThumbnail(tile, theme, &receiver, [](const QImage&) {});
        }
        finishSlideThumbnails();
        QCOMPARE(keptSlideLayerUsage().layers, 1);
        // The count alone could hide a swapped layer. An equal cache key shows that the frame
        // drawn ahead is still the one served.
        QCOMPARE(renderSlideFrame(ahead, theme).cacheKey(), frame.cacheKey());

        const QImage tile = slideThumbnailImage(ahead, theme);
        QCOMPARE(tile, frame.scaled(QSize(640, 360), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    void sizes()
    {
        SlideThumbWidget tile(fixture::textSlide({QStringLiteral("Line")}), Theme());
        QCOMPARE(tile.heightForWidth(400), 225);
        // 101 * 9 / 16 is 56.8, and the height is cut down to 56, not rounded up to 57.
        QCOMPARE(tile.heightForWidth(101), 56);
        QVERIFY(tile.hasHeightForWidth());
        QCOMPARE(tile.minimumSizeHint(), QSize(96, 54));
        QCOMPARE(tile.sizeHint(), QSize(320, 180));
        QCOMPARE(tile.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QVERIFY(tile.sizePolicy().hasHeightForWidth());
        finishSlideThumbnails();
        QCOMPARE(tile.image.size(), QSize(640, 360));
        QCOMPARE(tile.cornerRadius, 4);
        QVERIFY(!tile.live && tile.liveOutline && tile.roundBottomCorners);

        // Laid out in a column, a 400-pixel-wide tile is 225 pixels tall.
        QWidget column;
        auto* layout = new QVBoxLayout(&column);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* inColumn = new SlideThumbWidget(fixture::textSlide({QStringLiteral("Line")}), Theme());
        layout->addWidget(inColumn);
        // The stretch takes the remaining 375 of 600 pixels, so the tile's height comes from
        // heightForWidth() and not from filling the column.
        layout->addStretch(1);
        column.resize(400, 600);
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        QCOMPARE(inColumn->size(), QSize(400, 225));
    }

    void mouseGoesThrough()
    {
        PressRecorder card;
        card.resize(200, 120);
        auto* tile = new SlideThumbWidget(fixture::textSlide({QStringLiteral("Line")}), Theme(), &card);
        tile->setGeometry(10, 10, 160, 90);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        // childAt() passes over widgets that are transparent for mouse events, so the point,
        // though inside the tile's 10 to 169 by 10 to 99 area, reports no child.
        QCOMPARE(card.childAt(QPoint(50, 50)), nullptr);
        // Sent to the window, so Qt has to find the receiving widget by position. A click sent
        // straight to the card would arrive even if the tile blocked it.
        QTest::mouseClick(card.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(card.presses, 1);
    }

    // Corners of a tile without a picture: black inside the shape, the window's own
    // colour where a corner is rounded away.
    void corners_data()
    {
        QTest::addColumn<int>("radius");
        QTest::addColumn<bool>("roundBottom");
        QTest::addColumn<bool>("topLeftBlack");
        QTest::addColumn<bool>("bottomLeftBlack");
        QTest::newRow("all rounded") << 8 << true << false << false;
        QTest::newRow("square bottom") << 8 << false << false << true;
        QTest::newRow("plain rectangle") << 0 << false << true << true;
    }
    void corners()
    {
        QFETCH(int, radius);
        QFETCH(bool, roundBottom);
        QFETCH(bool, topLeftBlack);
        QFETCH(bool, bottomLeftBlack);
        SlideThumbWidget tile(fixture::textSlide({QStringLiteral("Line")}), Theme());
        // The constructor may have found this slide in the cache; dropping the picture leaves the
        // black ground as the thing to be seen.
        tile.image = QImage();
        tile.cornerRadius = radius;
        tile.roundBottomCorners = roundBottom;
        QPalette palette = tile.palette();
        // Magenta is far from black, so a corner that is cut away cannot pass for a filled one.
        palette.setColor(QPalette::Window, QColor(255, 0, 255));
        tile.setPalette(palette);
        tile.resize(160, 90);
        const QImage shown = tile.grab().toImage();
        QCOMPARE(near(shown.pixel(0, 0), Qt::black, 2), topLeftBlack);
        // Row 89 is the last of the 90, so this is the bottom left corner pixel.
        QCOMPARE(near(shown.pixel(0, 89), Qt::black, 2), bottomLeftBlack);
        QVERIFY(near(shown.pixel(80, 45), Qt::black, 2));
    }

    void liveMarks_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<bool>("outline");
        QTest::addColumn<bool>("badgeShown");
        QTest::addColumn<bool>("outlineShown");
        // The outline is switched on but the slide is not live: liveOutline alone must draw
        // nothing.
        QTest::newRow("idle") << false << true << false << false;
        QTest::newRow("live") << true << true << true << true;
        QTest::newRow("live without outline") << true << false << true << false;
    }
    void liveMarks()
    {
        QFETCH(bool, live);
        QFETCH(bool, outline);
        QFETCH(bool, badgeShown);
        QFETCH(bool, outlineShown);
        const QColor blue(30, 60, 200);
        const QColor red(200, 16, 46);
        // No text lines, so the probed spots show plain blue wherever no mark covers them.
        SlideThumbWidget tile(fixture::textSlide({}), solidTheme(blue));
        finishSlideThumbnails();
        tile.live = live;
        tile.liveOutline = outline;
        tile.resize(320, 180);
        const QImage shown = tile.grab().toImage();

        // The badge's right end sits 5 px from the right edge, its top 5 px from the top.
        QCOMPARE(near(shown.pixel(320 - 5 - 2, 5 + 1), red), badgeShown);
        // Column 317 lies in the gap between the badge and the right edge: with the outline it is
        // red, without it the picture must show through, which also proves the badge stops short.
        QVERIFY(near(shown.pixel(320 - 3, 5 + 1), outlineShown ? red : blue));
        QVERIFY(near(shown.pixel(320 - 5 - 2, 1), outlineShown ? red : blue));
        // The left and bottom edges are far from the badge, so red there can come only from the
        // outline.
        QCOMPARE(near(shown.pixel(1, 90), red), outlineShown);
        QCOMPARE(near(shown.pixel(160, 178), red), outlineShown);
        QVERIFY(near(shown.pixel(160, 90), blue));
    }
};

// Widgets need a full QApplication, which this macro creates. The moc file is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ThumbnailsTest)
#include "tst_thumbnails.moc"
