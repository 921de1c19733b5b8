// The Stage page on a real engine: the header, the NEXT bar, the strip of the live cue's
// slides and the canvas fed by the two shared decoders.
#include "PanelTestSupport.h"
#include "common/MediaClips.h"

#include "engine/media/MediaDecoder.h"
#include "panels/PlainText.h"
#include "panels/workspaces/StageWorkspace.h"
#include "render/canvas/SlideCanvasWidget.h"
#include "render/canvas/SlideThumbWidget.h"
#include "render/widgets/Fonts.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Compares each channel on its own and ignores alpha. With the default tolerance of 10, a red of
// 190 to 210 matches an expected 200. The slack absorbs rounding from blending and scaling, so a
// caller telling two close fills apart must pass a smaller value.
bool near(QRgb actual, QColor expected, int tolerance = 10)
{
    return std::abs(qRed(actual) - expected.red()) <= tolerance &&
           std::abs(qGreen(actual) - expected.green()) <= tolerance &&
           std::abs(qBlue(actual) - expected.blue()) <= tolerance;
}

QImage solid(QColor colour)
{
    QImage image(64, 36, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// Leaves source and reference at their defaults; tests that need a media path or a scripture
// reference set them on the returned slide.
Slide kindSlide(SlideKind kind, const QStringList& lines = {}, const QString& label = {})
{
    Slide slide;
    slide.kind = kind;
    slide.lines = lines;
    slide.sectionLabel = label;
    return slide;
}

Cue cueOf(const QString& title, const QList<Slide>& slides, CueKind kind = CueKind::Custom)
{
    Cue cue;
    cue.title = title;
    cue.kind = kind;
    cue.slides = slides;
    return cue;
}

// Pixels of the picture that are nearly white: the slide's text.
int whitePixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qRed(image.pixel(x, y)) > 220 && qGreen(image.pixel(x, y)) > 220 && qBlue(image.pixel(x, y)) > 220;
    return n;
}

// Serves as a probe for a running entrance animation. The search is recursive but finds only
// QTimer objects, so an animation driven in another way would count as 0.
int activeTimers(const QObject& object)
{
    int n = 0;
    const QList<QTimer*> timers = object.findChildren<QTimer*>();
    for (const QTimer* timer : timers)
        n += timer->isActive() ? 1 : 0;
    return n;
}

// A shown Stage page on its own engine, with its named parts.
struct Page {
    // Builds the engine, shows the page and looks up its parts while nothing is live yet. That
    // order matters: the placeholder is recognised by its idle text, and the pointers then stay
    // valid for the later steps of a test.
    Page()
        : engine(paneltest::freshEngine())
        , stage(std::make_unique<StageWorkspace>(engine.get()))
    {
        stage->resize(1000, 640);
        stage->show();
        QVERIFY(QTest::qWaitForWindowExposed(stage.get()));
        const QList<QLabel*> labels = stage->findChildren<QLabel*>();
        for (QLabel* label : labels) {
            if (label->text() == u"No cue live"_s)
                placeholderText = label;
        }
        strip = stage->findChild<QListWidget*>();
        canvas = stage->findChild<SlideCanvasWidget*>();
        // The header's labels in layout order: icon, title, section, counter; then NEXT's.
        QList<QLabel*> mono;
        // Keeps only labels whose direct parent is named CenterStage. The indexes below depend on
        // the order in which findChildren returns them, so adding or reordering a label in that
        // widget shifts them all. Index 4 is deliberately not kept.
        for (QLabel* label : labels) {
            if (label->parentWidget() && label->parentWidget()->objectName() == u"CenterStage"_s)
                mono.append(label);
        }
        // value() gives a null pointer for an index out of range where at() would assert, so a
        // missing label shows up in a null check.
        kindIcon = mono.value(0);
        title = mono.value(1);
        section = mono.value(2);
        counter = mono.value(3);
        nextText = mono.value(5);
        nextCue = mono.value(6);
    }
    QImage canvasPicture() const
    {
        // Delivers pending events first, so that queued signals and layout changes have reached
        // the canvas before it is grabbed.
        QCoreApplication::processEvents();
        return canvas->grab().toImage();
    }
    QRgb tilePixel(int row, QPoint at) const
    {
        const QIcon icon = strip->item(row)->icon();
        // Scaling back to 140 by 80 makes the sample points independent of the pixmap's real size,
        // for instance on a screen with a device pixel ratio of 2.
        return icon.pixmap(QSize(140, 80)).toImage().scaled(140, 80).pixel(at);
    }

    // Must stay declared before the stage, which is constructed from its raw pointer. Members are
    // destroyed in reverse order, so the page also goes away while its engine still exists.
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<StageWorkspace> stage;
    QLabel* placeholderText = nullptr;
    QListWidget* strip = nullptr;
    SlideCanvasWidget* canvas = nullptr;
    QLabel* kindIcon = nullptr;
    QLabel* title = nullptr;
    QLabel* section = nullptr;
    QLabel* counter = nullptr;
    QLabel* nextText = nullptr;
    QLabel* nextCue = nullptr;
};

} // namespace

// Each test slot builds its own Page and so starts with a fresh engine and an empty running order.
// The decoders and the registered fonts are shared by the whole process.
class StageWorkspaceTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the application names and fonts are in
    // place before the first page is built.
    void initTestCase()
    {
        paneltest::useApplicationNames();
        registerBundledFonts();
    }

    void nothingLive()
    {
        Page page;
        // Checks the looked-up parts before anything dereferences them. nextCue has the highest
        // label index, so if it is set, the labels before it were found too.
        QVERIFY(page.placeholderText && page.strip && page.canvas && page.nextCue);
        QVERIFY(page.placeholderText->isVisible());
        QCOMPARE(page.title->text(), QString());
        QCOMPARE(page.section->text(), QString());
        QCOMPARE(page.counter->text(), u"\u2014"_s);
        QCOMPARE(page.nextText->text(), QString());
        QCOMPARE(page.nextCue->text(), QString());
        QCOMPARE(page.strip->count(), 0);
        QVERIFY(page.kindIcon->pixmap().isNull());

        // The texts lie above the canvas, which paints over its whole area.
        QWidget* area = page.canvas->parentWidget();
        // childAt() expects coordinates of the canvas's parent, so the label's centre is mapped
        // there. The point is kept for the second check, made once the label is hidden.
        const QPoint textCentre = page.placeholderText->mapTo(area, page.placeholderText->rect().center());
        QWidget* top = area->childAt(textCentre);
        QVERIFY(top == page.placeholderText);

        // Going live hides the placeholder; clearing the running order shows it again.
        paneltest::addCue(*page.engine, u"Welcome"_s);
        // The checks after this call do not spin the event loop, so the page has to react to
        // goLive() synchronously.
        page.engine->goLive(0, 0);
        QVERIFY(!page.placeholderText->isVisible());
        QVERIFY(area->childAt(textCentre) == page.canvas);
    }

    void liveSongHeaderAndStrip()
    {
        Page page;
        QList<QPair<QString, QStringList>> sections;
        for (int i = 0; i < 12; ++i)
            sections.append({i == 2 ? u"Chorus"_s : u"Verse %1"_s.arg(i + 1), {u"Line %1 of the song"_s.arg(i + 1)}});
        const Song song = paneltest::addSong(*page.engine, u"Grace & Peace"_s, {}, sections);
        paneltest::addSongCue(*page.engine, song);
        page.engine->goLive(0, 2);

        QCOMPARE(page.title->text(), u"GRACE & PEACE"_s);
        // With plain text, a title that happens to contain markup is shown literally and not
        // rendered as rich text.
        QCOMPARE(page.title->textFormat(), Qt::PlainText);
        QCOMPARE(page.section->text(), u"\u00B7  CHORUS"_s);
        QCOMPARE(page.counter->text(), u"3 / 12"_s);
        QVERIFY(!page.kindIcon->pixmap().isNull());
        QCOMPARE(page.strip->count(), 12);
        QCOMPARE(page.strip->currentRow(), 2);
        QVERIFY(page.strip->item(2)->isSelected());
        QCOMPARE(page.strip->item(2)->toolTip(), plainToolTip(u"Chorus"_s));
        QCOMPARE(page.nextText->text(), u"Line 4 of the song"_s);

        // Live colours: the accent over a darker fill, and the accent border.
        const QColor liveFill(15 + (200 - 15) * 38 / 255, 15 + (16 - 15) * 38 / 255, 15 + (46 - 15) * 38 / 255);
        // A tolerance of 4 is needed here: the live red of 42 and the idle 26 differ by only 16,
        // so a wide one could blur the two states.
        QVERIFY(near(page.tilePixel(2, {120, 66}), liveFill, 4));
        QVERIFY(near(page.tilePixel(1, {120, 66}), QColor(26, 26, 26), 4));
        // y = 79 is the last row of the 80-pixel tile, where the border runs. The live tile gets a
        // wide tolerance of 40, which still excludes the idle grey of 42.
        QVERIFY(near(page.tilePixel(2, {70, 79}), QColor(200, 16, 46), 40));
        QVERIFY(near(page.tilePixel(1, {70, 79}), QColor(42, 42, 42), 8));
        // The colour bar down the left edge in the section's colour.
        QVERIFY(near(page.tilePixel(2, {2, 40}), QColor(102, 217, 128), 6));
        QVERIFY(near(page.tilePixel(1, {2, 40}), QColor(102, 153, 255), 6));
    }

    // "live" is the index of the slide that goes live; "expected" describes the one after it. The
    // "video" row, for example, makes slide 0 live because slide 1 is the video.
    void nextText_data()
    {
        QTest::addColumn<int>("live");
        QTest::addColumn<QString>("expected");
        QTest::newRow("video") << 0 << u"\u25B6 Video"_s;
        QTest::newRow("blank") << 1 << u"\u2014"_s;
        // Only the first two lines are joined with a space; the third is dropped.
        QTest::newRow("three lines") << 2 << u"First line Second line"_s;
        // A scripture slide is announced by its reference, not by its text.
        QTest::newRow("scripture") << 3 << u"John 3:16"_s;
        QTest::newRow("image") << 4 << u"\U0001F5BC Image"_s;
    }
    void nextText()
    {
        QFETCH(int, live);
        QFETCH(QString, expected);
        Page page;
        Slide video = kindSlide(SlideKind::Video);
        video.source = u"/nowhere/clip.mp4"_s;
        Slide scripture = kindSlide(SlideKind::Scripture, {u"For God so loved"_s});
        scripture.reference = u"John 3:16"_s;
        Slide image = kindSlide(SlideKind::Image);
        const QList<Slide> slides{kindSlide(SlideKind::Text, {u"Opening"_s}),
                                  video,
                                  kindSlide(SlideKind::Blank),
                                  kindSlide(SlideKind::Text, {u"First line"_s, u"Second line"_s, u"Third line"_s}),
                                  scripture,
                                  image};
        page.engine->appendCue(cueOf(u"Mixed"_s, slides));
        // A following cue exists in every row, so the empty nextCue below shows that the next cue
        // is named only once the live cue has no slide left.
        page.engine->appendCue(cueOf(u"After"_s, {kindSlide(SlideKind::Text, {u"x"_s})}));
        page.engine->goLive(0, live);
        QCOMPARE(page.nextText->text(), expected);
        QCOMPARE(page.nextCue->text(), QString());
    }

    void endOfCue()
    {
        Page page;
        paneltest::addCue(*page.engine, u"Welcome"_s, CueKind::Custom, 3);
        paneltest::addCue(*page.engine, u"Offering"_s, CueKind::Custom, 2);
        // Index 2 is the last of three slides, so NEXT switches from slide text to the following
        // cue's title in capitals.
        page.engine->goLive(0, 2);
        QCOMPARE(page.nextText->text(), QString());
        QCOMPARE(page.nextCue->text(), u"OFFERING"_s);
        // The style sheet must hold the accent with alpha 217, which HexArgb writes as #d9c8102e,
        // alpha first.
        QVERIFY(page.nextCue->styleSheet().contains(QColor(200, 16, 46, 217).name(QColor::HexArgb)));

        // Last slide of the last cue: nothing follows, so both NEXT labels are empty.
        page.engine->goLive(1, 1);
        QCOMPARE(page.nextText->text(), QString());
        QCOMPARE(page.nextCue->text(), QString());
        QCOMPARE(page.counter->text(), u"2 / 2"_s);
    }

    // The title and NEXT follow a reorder and a rename without anything going live.
    void reorderUpdatesNext()
    {
        Page page;
        paneltest::addCue(*page.engine, u"Welcome"_s, CueKind::Custom, 1);
        paneltest::addCue(*page.engine, u"Offering"_s, CueKind::Custom, 1);
        paneltest::addCue(*page.engine, u"Sermon"_s, CueKind::Custom, 1);
        page.engine->goLive(0, 0);
        QCOMPARE(page.nextCue->text(), u"OFFERING"_s);

        // Moves Sermon from index 2 to 1 and pushes Offering to 2. The live cue stays at 0, so
        // only what follows it changes.
        page.engine->moveCue(2, 1);
        QCOMPARE(page.engine->runningOrder.at(1).title, u"Sermon"_s);
        QCOMPARE(page.nextCue->text(), u"SERMON"_s);

        Cue renamed = page.engine->runningOrder.at(0);
        renamed.title = u"Greeting"_s;
        page.engine->updateCue(renamed);
        QCOMPARE(page.title->text(), u"GREETING"_s);
        // The strip still holds the cue's single slide, so refreshing after the rename has not
        // appended a second tile.
        QCOMPARE(page.strip->count(), 1);
    }

    void clickThumbnail()
    {
        Page page;
        paneltest::addCue(*page.engine, u"Welcome"_s, CueKind::Custom, 6);
        page.engine->goLive(0, 0);
        QListWidgetItem* fifth = page.strip->item(4);
        QVERIFY(fifth);
        // The click goes to the viewport because visualItemRect() is in viewport coordinates and
        // the viewport is what receives a list's mouse events.
        QTest::mouseClick(page.strip->viewport(), Qt::LeftButton, {}, page.strip->visualItemRect(fifth).center());
        QCOMPARE(page.engine->liveCueIndex, 0);
        // The click has to travel through the engine: its live index changes, and the counter and
        // the strip's current row follow.
        QCOMPARE(page.engine->liveSlideIndex, 4);
        QCOMPARE(page.counter->text(), u"5 / 6"_s);
        QCOMPARE(page.strip->currentRow(), 4);
    }

    void blanking()
    {
        Page page;
        paneltest::addCue(*page.engine, u"Welcome"_s, CueKind::Custom, 3);
        Cue cue = page.engine->runningOrder.at(0);
        cue.slides[1].sectionLabel = u"Verse 1"_s;
        // Wide letters give plenty of near-white pixels, well over the threshold of 50 used below.
        cue.slides[1].lines = {u"WWWWWWWW WWWWWWWW"_s};
        page.engine->updateCue(cue);
        page.engine->goLive(0, 1);
        QTRY_VERIFY(whitePixels(page.canvasPicture()) > 50);
        QCOMPARE(page.section->text(), u"\u00B7  VERSE 1"_s);

        page.engine->setBlank(true);
        // Blanking removes the slide's text from the canvas and empties the section label, while
        // title, counter, NEXT and strip keep showing the position to return to.
        QTRY_COMPARE(whitePixels(page.canvasPicture()), 0);
        QCOMPARE(page.section->text(), QString());
        QCOMPARE(page.title->text(), u"WELCOME"_s);
        QCOMPARE(page.counter->text(), u"2 / 3"_s);
        QCOMPARE(page.nextText->text(), u"c0s2"_s);
        QCOMPARE(page.strip->count(), 3);
        QCOMPARE(page.strip->currentRow(), 1);

        page.engine->setBlank(false);
        QTRY_VERIFY(whitePixels(page.canvasPicture()) > 50);
        QCOMPARE(page.section->text(), u"\u00B7  VERSE 1"_s);
    }

    void liveVideoFrames()
    {
        Page page;
        Slide video = kindSlide(SlideKind::Video);
        // No clip is needed at these paths: the frames come from the test emitting the decoder's
        // signal by hand.
        video.source = u"/nowhere/clip.mp4"_s;
        Slide second = video;
        second.source = u"/nowhere/other.mp4"_s;
        page.engine->appendCue(cueOf(u"Clips"_s, {kindSlide(SlideKind::Text, {u"x"_s}), video, second}));
        page.engine->goLive(0, 0);
        // Sampling at the centre of the target rectangle stays inside the slide's area, whatever
        // margins the canvas has around it.
        const QPoint centre = page.canvas->targetRect().center();
        const auto centrePixel = [&] { return page.canvasPicture().pixel(centre); };

        // Before its first frame the video shows no picture (the text slide cleared it).
        page.engine->goLive(0, 1);
        QVERIFY(!near(centrePixel(), Qt::green));
        emit MediaDecoder::primary()->frameReady(solid(Qt::green), MediaFit::Stretch);
        QTRY_VERIFY(near(centrePixel(), Qt::green));

        // The next video keeps the last picture until its own first frame.
        page.engine->goLive(0, 2);
        QVERIFY(near(centrePixel(), Qt::green));

        // Hidden, the page takes no live-video frames.
        page.stage->hide();
        // Blue is sent while the page is hidden. Green still showing afterwards proves the frame
        // was dropped, not kept for the next show.
        emit MediaDecoder::primary()->frameReady(solid(Qt::blue), MediaFit::Stretch);
        page.stage->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.stage.get()));
        QVERIFY(near(centrePixel(), Qt::green));

        // A null frame clears the picture; so does a slide that is not a video.
        emit MediaDecoder::primary()->frameReady(QImage(), MediaFit::Stretch);
        QTRY_VERIFY(!near(centrePixel(), Qt::green));
        emit MediaDecoder::primary()->frameReady(solid(Qt::green), MediaFit::Stretch);
        QTRY_VERIFY(near(centrePixel(), Qt::green));
        // Green was restored just before, so its disappearance here can be put down to the change
        // to a text slide.
        page.engine->goLive(0, 0);
        QTRY_VERIFY(!near(centrePixel(), Qt::green));
    }

    // Background media frames reach the canvas even while the page is hidden.
    void backgroundFrames()
    {
        Page page;
        // A blank slide puts no text over the sampled centre, so the background colour can be read
        // there.
        page.engine->appendCue(cueOf(u"Blank"_s, {kindSlide(SlideKind::Blank)}));
        page.engine->goLive(0, 0);
        const QPoint centre = page.canvas->targetRect().center();
        page.stage->hide();
        // Sent while hidden, as in the live-video test, but from the secondary decoder and with
        // the opposite result: this frame must be visible after the show.
        emit MediaDecoder::secondary()->frameReady(solid(Qt::red), MediaFit::Stretch);
        page.stage->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.stage.get()));
        QTRY_VERIFY(near(page.canvasPicture().pixel(centre), Qt::red));
        emit MediaDecoder::secondary()->frameReady(QImage(), MediaFit::Stretch);
        QTRY_VERIFY(!near(page.canvasPicture().pixel(centre), Qt::red));
    }

    // Signals that change neither the slide nor the theme restart no entrance animation.
    void unrelatedChangesKeepTheEntrance()
    {
        Page page;
        ThemeObject text;
        text.buildStyle = BuildStyle::FadeIn;
        text.buildDurationMs = 150;
        // The theme is set before anything goes live, so the first slide already enters with the
        // 150 ms fade.
        page.engine->activeTheme.objects = {text};
        paneltest::addCue(*page.engine, u"Welcome"_s, CueKind::Custom, 2);
        page.engine->goLive(0, 0);
        QCOMPARE(activeTimers(*page.canvas), 1);
        // The fade must end first; otherwise a timer still running from goLive() could not be told
        // from one restarted by the signals below. Up to 3000 ms leaves room on a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(activeTimers(*page.canvas), 0, 3000);

        // Emitted with the theme unchanged: the signal alone must not start the fade again.
        emit page.engine->themeChanged();
        paneltest::addCue(*page.engine, u"Offering"_s);
        QCOMPARE(page.nextText->text(), u"c0s1"_s);
        QCOMPARE(activeTimers(*page.canvas), 0);

        // A real slide change does start the animation, which shows that the zero above was not
        // due to the fade having stopped working altogether.
        page.engine->goLive(0, 1);
        QCOMPARE(activeTimers(*page.canvas), 1);
    }

    // A picture slide's tile shows the picture, through the shared thumbnail cache: drawn
    // in a worker the first time, the tile meanwhile showing without it.
    void pictureTile()
    {
        // Declared before the page, so the directory and its picture are removed only after the
        // page is destroyed.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"red.png"_s);
        ryx::test::makeSolidPicture(path, QColor(220, 30, 30));
        Page page;
        Slide picture = kindSlide(SlideKind::Image, {}, u"Welcome"_s);
        picture.source = path;
        page.engine->appendCue(cueOf(u"Pictures"_s, {picture, kindSlide(SlideKind::Text, {u"After"_s})}));
        // Makes the text slide live, so the picture's tile in row 0 has the idle fill (26, 26, 26)
        // until its thumbnail arrives.
        page.engine->goLive(0, 1);
        QVERIFY(near(page.tilePixel(0, {100, 60}), QColor(26, 26, 26), 4));
        finishSlideThumbnails();
        // Retried because the tile is redrawn through the event loop once the thumbnail is ready.
        // The tolerance of 12 allows for scaling the picture.
        QTRY_VERIFY(near(page.tilePixel(0, {100, 60}), QColor(220, 30, 30), 12));
        // The same live fill as in the song test, (42, 15, 19): the tile beside the picture keeps
        // its own look when the thumbnail arrives.
        QVERIFY(near(page.tilePixel(1, {120, 66}), QColor(15 + 185 * 38 / 255, 15, 15 + 31 * 38 / 255), 4));
    }
};

// The page connects to the process-wide decoders, which need the media back-end the
// program itself chooses.
int main(int argc, char** argv)
{
    // Has to be set before the first use of Qt Multimedia, which reads the variable when it loads
    // its back-end. That is why main() is written out here and not generated by QTEST_MAIN.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    StageWorkspaceTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_stageworkspace.moc"
