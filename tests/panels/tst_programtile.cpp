// The PROGRAM tile seen as the operator sees it (grab() of the preview, the header and the
// title), driven by a real engine on a faked clock: what it previews for each live state
// and hidden layer, that a burst of refreshes paints the canvas once and never replays
// the slide, and the live-video transport under real clicks and slider drags.
#include "common/PulseSinks.h"
#include "PanelTestSupport.h"
#include "common/SliderHandle.h"

#include "engine/media/MediaDecoder.h"
#include "engine/screens/ScreenLayerOverrides.h"
#include "output/LayerOverrides.h"
#include "output/OutputBus.h"
#include "output/overlays/OverlayBus.h"
#include "output/overlays/OverlayCompositor.h"
#include "panels/PanelColors.h"
#include "panels/PlainText.h"
#include "panels/output/ProgramTile.h"
#include "panels/output/VideoTransportRow.h"
#include "render/canvas/SlideCanvasWidget.h"
#include "render/slides/SlideLayerCache.h"
#include "render/widgets/TintedSvg.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

const QColor kThemeBlue(0, 0, 200);
const QColor kIconWhite(255, 255, 255, 200);

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    finishPreparedSlideLayers();
    QCoreApplication::processEvents();
}

int brightPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200 ? 1 : 0;
        }
    }
    return n;
}

bool near(QRgb pixel, const QColor& colour, int tolerance = 16)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance
           && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// A run-time override, as the layer buttons make them.
void hideOnAudience(const QString& layer)
{
    screenLayerOverrides()[u"audience"_s].insert(layer);
}

Slide textSlide(const QString& line)
{
    Slide slide;
    slide.lines = {line};
    return slide;
}

Slide videoSlide()
{
    Slide slide;
    slide.kind = SlideKind::Video;
    slide.source = u"file:///nowhere/clip.mp4"_s;
    return slide;
}

Slide scriptureSlide()
{
    Slide slide;
    slide.kind = SlideKind::Scripture;
    slide.verses = {u"In the beginning was the Word"_s};
    slide.reference = u"John 1:1"_s;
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

QImage redFrame(QSize size = QSize(64, 36))
{
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(QColor(255, 0, 0));
    return frame;
}

bool iconIs(const QToolButton* button, const QString& name, const QColor& colour)
{
    const QImage shown = button->icon().pixmap(QSize(13, 13), 2.0).toImage();
    const QImage wanted = tintedSvgPixmap(name, colour, 13).toImage();
    return !wanted.isNull()
           && shown.convertToFormat(QImage::Format_ARGB32) == wanted.convertToFormat(QImage::Format_ARGB32);
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The engine with the screen "main" carrying "audience", a blue theme, a clock the test
// moves, and the tile in a visible host of the panel's content width, refreshed on the
// signals the panel forwards to it.
struct Fixture {
    explicit Fixture(int hostWidth = 424)
        : engine(paneltest::freshEngine())
    {
        engine->clock = [this] { return nowMs; };
        editThemes([](Theme& theme) { theme.background = kThemeBlue; });
        Screen screen;
        screen.id = u"main"_s;
        screen.outputAssignments = {{u"audience"_s, {}}};
        engine->screenModel.screens = {screen};

        tile = new ProgramTile(engine.get(), &host);
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(tile);
        layout->addStretch();
        host.resize(hostWidth, 520);
        for (auto signal : {&KelvaneEngine::liveChanged, &KelvaneEngine::songCreditPlacementChanged,
                            &KelvaneEngine::themeChanged})
            QObject::connect(engine.get(), signal, tile, &ProgramTile::refreshProgram);
        QObject::connect(OutputBus::instance(), &OutputBus::changed, tile, &ProgramTile::refreshProgram);
        host.show();
        tile->refreshProgram();
        settle();
    }
    template <typename Edit>
    void editThemes(Edit edit)
    {
        for (Theme& theme : engine->themes)
            edit(theme);
        edit(engine->activeTheme);
    }
    void goLive(const QList<Cue>& cues, int cue = 0, int slide = 0)
    {
        engine->runningOrder = cues;
        engine->goLiveAt(cue, slide);
        settle();
    }
    QImage preview() const
    {
        settle();
        return tile->programCanvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The canvas alone, without the overlay over it.
    QImage canvasOnly() const
    {
        settle();
        SlideCanvasWidget* canvas = tile->programCanvas();
        QImage image(canvas->size(), QImage::Format_RGB32);
        canvas->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    }
    QToolButton* mute() const { return tile->videoTransport()->muteButton(); }
    // Every slide's text fades in over 500 ms (the canvas times builds in real time).
    void textFadesIn()
    {
        editThemes([](Theme& theme) {
            theme.buildContentTemplates();
            for (ContentTemplate& layout : theme.slides) {
                for (ThemeObject& object : layout.objects) {
                    object.buildStyle = BuildStyle::FadeIn;
                    object.buildDurationMs = 500;
                    object.buildDelayMs = 0;
                }
            }
        });
    }

    qint64 nowMs = 1'000'000;
    std::unique_ptr<KelvaneEngine> engine;
    QWidget host;
    ProgramTile* tile = nullptr;
};

} // namespace

class ProgramTileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { paneltest::useApplicationNames(); }
    void init() { screenLayerOverrides().clear(); }
    void cleanup() { screenLayerOverrides().clear(); }

    void previewFollowsLiveState();
    void quickScreenRoutes_data();
    void quickScreenRoutes();
    void titleElidedInTheMiddle_data();
    void titleElidedInTheMiddle();
    void framesAndUnrelatedSignalsLeaveTheFade();
    void clearThenAllClearPaintsOnce();
    void refreshWithoutChangePaintsNothing();
    void lowerThirdKeepsTheSettledSlide();
    void sameLookingSlideReplaysTheEntrance();
    void transportIconsAndDots();
    void transportDragSeeks();
    void transportWithoutDuration();
    void minutesSeconds_data();
    void minutesSeconds();
};

// One state after the other, as the operator meets them.
void ProgramTileTest::previewFollowsLiveState()
{
    enum Setup { NothingLive, Live, Blanked, BibleHidden, MediaHiddenVideo, Video, ContentLowerThird };
    struct Case {
        const char* name;
        Setup setup;
        bool captionLive;
        bool hint;
        bool canvasText;
        bool transport;
        bool redFrame;
    };
    const QList<Case> cases{
        {"nothing live", NothingLive, false, true, false, false, false},
        {"live", Live, true, false, true, false, false},
        {"blanked", Blanked, false, false, false, false, false},
        {"audience hides bible", BibleHidden, true, false, false, false, false},
        {"audience hides media, video live", MediaHiddenVideo, true, false, false, true, false},
        {"video live", Video, true, false, false, true, true},
        {"content lower third", ContentLowerThird, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        screenLayerOverrides().clear();
        Fixture f;
        switch (c.setup) {
        case NothingLive:
            break;
        case Live:
            f.goLive({cueOf(u"Welcome"_s, {textSlide(u"Welcome home"_s)})});
            break;
        case Blanked:
            f.goLive({cueOf(u"Welcome"_s, {textSlide(u"Welcome home"_s)})});
            f.engine->setBlank(true);
            break;
        case BibleHidden:
            hideOnAudience(u"bible"_s);
            f.goLive({cueOf(u"Reading"_s, {scriptureSlide()}, CueKind::Scripture)});
            break;
        case MediaHiddenVideo:
            hideOnAudience(u"media"_s);
            f.goLive({cueOf(u"Clip"_s, {videoSlide()}, CueKind::Media)});
            break;
        case Video:
            f.goLive({cueOf(u"Clip"_s, {videoSlide()}, CueKind::Media)});
            break;
        case ContentLowerThird:
            f.editThemes([](Theme& theme) {
                theme.contentLowerThirds.emplace();
                theme.contentLowerThirds->enabled = true;
            });
            f.goLive({cueOf(u"Song"_s, {textSlide(u"Amazing grace how sweet"_s)}, CueKind::Song)});
            QVERIFY(f.engine->showsContentLowerThird(u"main"_s));
            break;
        }
        f.nowMs += 5000; // crossfades and entrances are over
        if (c.setup == Video || c.setup == MediaHiddenVideo)
            emit MediaDecoder::primary()->frameReady(redFrame(), MediaFit::Fill);
        const QImage canvas = f.canvasOnly();

        QVERIFY2(f.tile->statusCaption()->text() == (c.captionLive ? u"LIVE"_s : u"IDLE"_s), c.name);
        const QString dot = c.captionLive ? kPanelAccentColor.name(QColor::HexRgb) : u"rgba(255,255,255,0.2)"_s;
        QVERIFY2(f.tile->statusDot()->styleSheet().contains(dot), c.name);
        QVERIFY2(f.tile->emptyHint()->isVisible() == c.hint, c.name);
        QVERIFY2((brightPixels(canvas) > 20) == c.canvasText, c.name);
        QVERIFY2(f.tile->videoTransport()->isVisible() == c.transport, c.name);
        const QRgb middle = canvas.pixel(canvas.width() / 2, canvas.height() / 2);
        QVERIFY2(near(middle, QColor(255, 0, 0)) == c.redFrame, c.name);
        if (c.setup == ContentLowerThird) // the overlay paints the slide as a lower third
            QVERIFY(brightPixels(f.preview()) > 20);
    }
}

void ProgramTileTest::quickScreenRoutes_data()
{
    QTest::addColumn<int>("route");
    QTest::addColumn<bool>("shown");
    QTest::newRow("all outputs") << 0 << true;
    QTest::newRow("stage only") << 1 << false;
    QTest::newRow("audience only") << 2 << true;
}

void ProgramTileTest::quickScreenRoutes()
{
    QFETCH(int, route);
    QFETCH(bool, shown);
    Fixture f;
    f.goLive({cueOf(u"Welcome"_s, {textSlide(u"Welcome home"_s)})});
    f.nowMs += 5000;
    const QImage quiet = f.preview();
    f.engine->showQuickScreen(u"Please welcome our guests"_s, route);
    f.nowMs += 5000;
    QCOMPARE(f.preview() != quiet, shown);
    f.engine->clearQuickScreen();
    QCOMPARE(f.preview(), quiet);
}

void ProgramTileTest::titleElidedInTheMiddle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("elided");
    QTest::newRow("short") << u"Welcome"_s << false;
    QTest::newRow("markup stays text") << u"<b>Tea & Coffee</b>"_s << false;
    QTest::newRow("long") << u"Opening <song> of the morning — Great Is Thy Faithfulness, all four verses and the "
                             "chorus twice at the end"_s
                          << true;
}

void ProgramTileTest::titleElidedInTheMiddle()
{
    QFETCH(QString, title);
    QFETCH(bool, elided);
    Fixture f;
    f.goLive({cueOf(title, {textSlide(u"Line"_s)})});
    QLabel* label = f.tile->liveTitle();
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->width() > 40);
    if (!elided) {
        QCOMPARE(label->text(), title);
        QCOMPARE(label->toolTip(), QString());
        return;
    }
    const QString shown = label->text();
    QVERIFY(shown.contains(QChar(0x2026)));
    QVERIFY(title.startsWith(shown.section(QChar(0x2026), 0, 0)));
    QVERIFY(title.endsWith(shown.section(QChar(0x2026), 1)));
    QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->width());
    QCOMPARE(label->toolTip(), plainToolTip(title));
    QVERIFY(label->toolTip().contains(u"&lt;song&gt;"_s));
}

// Halfway through the preview's crossfade (the cue's own 1000 ms is the outputs'; the
// preview fades over the engine's preview time) and 500 ms after the change: frames
// of a video not on air, a background with no picture and signals that change nothing
// shown must not restart the fade nor replay the slide.
void ProgramTileTest::framesAndUnrelatedSignalsLeaveTheFade()
{
    Fixture f;
    Cue cue = cueOf(u"Announcements"_s, {textSlide(u"Coffee after the service"_s), textSlide(u"Youth tonight"_s)});
    cue.transition = CueTransition{TransitionStyle::Crossfade, 1000};
    f.goLive({cue});
    f.nowMs += 5000;
    settle();

    const qint64 changedAt = f.nowMs;
    f.engine->goLiveAt(0, 1);
    const int fadeMs = f.engine->outputTransitionMs(u"main"_s, true);
    QVERIFY(fadeMs > 0);
    QImage previous;
    for (const qint64 after : {qint64(fadeMs / 2), qint64(500)}) {
        f.nowMs = changedAt + after;
        const QImage before = f.preview();
        emit MediaDecoder::primary()->frameReady(redFrame(QSize(1920, 1080)), MediaFit::Fill);
        emit MediaDecoder::secondary()->frameReady(QImage(), MediaFit::Fill);
        QCOMPARE(f.preview(), before);
        emit f.engine->themesChanged();
        emit f.engine->looksChanged();
        emit f.engine->activeLookChanged();
        emit f.engine->lowerThirdsChanged();
        emit f.engine->songCreditPlacementChanged();
        emit f.engine->videoStateChanged(false, 0, 0);
        emit OverlayBus::instance()->changed();
        emit OutputBus::instance()->changed(u"ndiOverlays"_s);
        QCOMPARE(f.preview(), before);
        if (!previous.isNull())
            QVERIFY(previous != before); // the first grab was mid-fade
        previous = before;
    }
}

// A real burst: CLEAR's engine call with a lower third on air, then ALL CLR's calls
// (clear, the quick screen, both screens' layer resets, each announced). The preview's
// fade and the lower third's exit are over by the time the pass runs: one paint is left.
void ProgramTileTest::clearThenAllClearPaintsOnce()
{
    Fixture f;
    f.goLive({cueOf(u"Welcome"_s, {textSlide(u"Welcome home"_s)})});
    const LowerThird lowerThird = paneltest::addLowerThird(*f.engine, u"Anna Berg"_s, u"Worship leader"_s);
    f.engine->fireLowerThird(lowerThird.id);
    screenLayerOverrides()[u"audience"_s] = {u"media"_s};
    screenLayerOverrides()[u"stage"_s] = {u"slide"_s};
    emit OutputBus::instance()->changed(u"stage"_s);
    f.nowMs += 10'000;
    settle();
    QVERIFY(brightPixels(f.preview()) > 20);

    PaintCounter counter;
    f.tile->programCanvas()->installEventFilter(&counter);
    QSignalSpy bus(OutputBus::instance(), &OutputBus::changed);
    f.engine->clear(); // CLEAR
    f.engine->clearQuickScreen();
    f.engine->clear(); // ALL CLR
    f.engine->clearQuickScreen();
    resetScreenLayerOverrides(u"audience"_s);
    resetScreenLayerOverrides(u"stage"_s);
    QCOMPARE(bus.count(), 2);
    f.nowMs += 10'000;
    settle();
    QTest::qWait(100);
    QCOMPARE(counter.paints, 1);
    QCOMPARE(brightPixels(f.preview()), 0);
    QVERIFY(f.tile->emptyHint()->isVisible());
}

// Refreshes that change neither slide, theme nor overlay (the overlay repaints the canvas
// under it) leave the canvas unpainted.
void ProgramTileTest::refreshWithoutChangePaintsNothing()
{
    Fixture f;
    f.goLive({cueOf(u"Welcome"_s, {textSlide(u"Welcome home"_s)})});
    f.nowMs += 5000;
    QTest::qWait(50); // the crossfade's last tick
    settle();
    PaintCounter counter;
    f.tile->programCanvas()->installEventFilter(&counter);
    emit f.engine->looksChanged();
    emit f.engine->songCreditPlacementChanged();
    emit f.engine->liveChanged();
    f.tile->refreshProgram();
    settle();
    QTest::qWait(50);
    QCOMPARE(counter.paints, 0);
}

// The slide's text builds in over 500 ms; once it has settled a lower third going on air
// leaves the text as it stands, as on the audience screen.
void ProgramTileTest::lowerThirdKeepsTheSettledSlide()
{
    Fixture f;
    f.textFadesIn();
    f.goLive({cueOf(u"Welcome"_s, {textSlide(u"Welcome home"_s)})});
    const QImage entering = f.canvasOnly();
    QTest::qWait(800);
    f.nowMs += 800;
    const QImage settled = f.canvasOnly();
    QVERIFY(brightPixels(settled) > brightPixels(entering));

    const LowerThird lowerThird = paneltest::addLowerThird(*f.engine, u"Anna Berg"_s);
    f.engine->fireLowerThird(lowerThird.id);
    QCOMPARE(f.canvasOnly(), settled);
}

// The chorus again: a live change to a slide that looks like the one on air replays its
// entrance in the preview, as on the audience screen.
void ProgramTileTest::sameLookingSlideReplaysTheEntrance()
{
    Fixture f;
    f.textFadesIn();
    f.goLive({cueOf(u"Refrain"_s, {textSlide(u"Sing it again"_s), textSlide(u"Sing it again"_s)})});
    QTest::qWait(800);
    f.nowMs += 5000;
    const QImage settled = f.canvasOnly();
    QVERIFY(brightPixels(settled) > 20);

    f.engine->goLiveAt(0, 1);
    f.nowMs += 5000; // the crossfade is over; the text has only begun to fade in
    QVERIFY(brightPixels(f.canvasOnly()) < brightPixels(settled));
    QTest::qWait(800);
    QCOMPARE(brightPixels(f.canvasOnly()), brightPixels(settled));
}

void ProgramTileTest::transportIconsAndDots()
{
    Fixture f;
    Slide video = videoSlide();
    video.loops = false;
    video.muted = false;
    f.goLive({cueOf(u"Clip"_s, {video}, CueKind::Media)});
    VideoTransportRow* row = f.tile->videoTransport();
    QVERIFY(row->isVisible());
    auto dots = [row] {
        QStringList styles;
        for (int i = 0; i < 5; ++i)
            styles.append(row->levelWidget()->findChild<QLabel*>(u"LevelDot%1"_s.arg(i))->styleSheet());
        return styles;
    };
    const QString amber = u"color:#f59e0b;background:transparent;"_s;
    const QString dim = u"color:rgba(255,255,255,0.18);background:transparent;"_s;

    f.engine->reportVideoState(true, 1000, 90'000);
    QVERIFY(iconIs(row->playPauseButton(), u"pause.fill"_s, kIconWhite));
    QVERIFY(iconIs(row->loopButton(), u"repeat"_s, kIconWhite));
    QVERIFY(iconIs(row->muteButton(), u"speaker.wave.2"_s, kIconWhite));
    QCOMPARE(dots(), QStringList(5, amber));
    f.engine->reportVideoState(false, 1000, 90'000);
    QVERIFY(iconIs(row->playPauseButton(), u"play.fill"_s, kIconWhite));

    QSignalSpy toggles(f.engine.get(), &KelvaneEngine::videoTogglePlayRequested);
    QTest::mouseClick(row->playPauseButton(), Qt::LeftButton);
    QCOMPARE(toggles.count(), 1);

    QTest::mouseClick(row->muteButton(), Qt::LeftButton);
    QVERIFY(f.engine->liveSlide().muted);
    QVERIFY(iconIs(row->muteButton(), u"speaker.slash"_s, kPanelAccentColor));
    QCOMPARE(dots(), QStringList(5, dim));
    QTest::mouseClick(row->loopButton(), Qt::LeftButton);
    QVERIFY(f.engine->liveSlide().loops);
    QVERIFY(iconIs(row->loopButton(), u"repeat"_s, kPanelAccentColor));

    // The dots only show the volume.
    QTest::mouseClick(row->levelWidget(), Qt::LeftButton);
    QVERIFY(f.engine->liveSlide().muted);
    QCOMPARE(dots(), QStringList(5, dim));
}

void ProgramTileTest::transportDragSeeks()
{
    Fixture f(2400); // a slider long enough for every thousandth to have its pixel
    f.goLive({cueOf(u"Clip"_s, {videoSlide()}, CueKind::Media)});
    f.engine->reportVideoState(true, 0, 90'000);
    QSlider* slider = f.tile->videoTransport()->scrubSlider();
    QVERIFY(slider->isVisible() && slider->isEnabled());

    const QRect handle = ryx::test::sliderHandleRect(slider);
    QVERIFY(handle.isValid());
    QSignalSpy seeks(f.engine.get(), &KelvaneEngine::videoSeekRequested);

    QTest::mousePress(slider, Qt::LeftButton, {}, handle.center());
    QVERIFY(f.tile->videoTransport()->isScrubbing());
    int x = handle.center().x();
    while (slider->value() < 500 && x < slider->width()) {
        QTest::mouseMove(slider, QPoint(++x, handle.center().y()));
    }
    QVERIFY2(slider->value() == 500,
             qPrintable(u"value %1 of a %2 px slider"_s.arg(slider->value()).arg(slider->width())));
    QVERIFY(!seeks.isEmpty());
    QCOMPARE(seeks.last().at(0).toLongLong(), 45'000);

    const qsizetype seeksSoFar = seeks.count();
    f.engine->reportVideoState(true, 10'000, 90'000); // the player reports while held
    QCOMPARE(slider->value(), 500);
    QCOMPARE(seeks.count(), seeksSoFar);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(x, handle.center().y()));
    QVERIFY(!f.tile->videoTransport()->isScrubbing());

    f.engine->reportVideoState(true, 20'000, 90'000);
    QCOMPARE(slider->value(), 222);
    QCOMPARE(seeks.count(), seeksSoFar);
    QCOMPARE(f.tile->videoTransport()->elapsedLabel()->text(), u"0:20"_s);
    QCOMPARE(f.tile->videoTransport()->remainingLabel()->text(), u"-1:10"_s);
}

void ProgramTileTest::transportWithoutDuration()
{
    Fixture f;
    f.goLive({cueOf(u"Clip"_s, {videoSlide()}, CueKind::Media)});
    f.engine->reportVideoState(true, 4000, 0);
    VideoTransportRow* row = f.tile->videoTransport();
    QSlider* slider = row->scrubSlider();
    QVERIFY(!slider->isEnabled());
    QCOMPARE(slider->value(), 0);
    QCOMPARE(row->elapsedLabel()->text(), u"0:04"_s);
    QCOMPARE(row->remainingLabel()->text(), u"-0:00"_s);
    QSignalSpy seeks(f.engine.get(), &KelvaneEngine::videoSeekRequested);
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, slider->height() / 2));
    QTest::mouseMove(slider, QPoint(slider->width() - 4, slider->height() / 2));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() - 4, slider->height() / 2));
    QCOMPARE(seeks.count(), 0);

    f.engine->reportVideoState(false, 0, 0);
    QCOMPARE(row->elapsedLabel()->text(), u"0:00"_s);
    QCOMPARE(row->remainingLabel()->text(), u"-0:00"_s);
    f.engine->reportVideoState(false, 0, 59'999);
    QCOMPARE(row->remainingLabel()->text(), u"-0:59"_s);
    f.engine->reportVideoState(false, 70'000, 60'000); // past the end
    QCOMPARE(row->remainingLabel()->text(), u"-0:00"_s);
}

void ProgramTileTest::minutesSeconds_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("65 s") << qint64(65'000) << u"1:05"_s;
    QTest::newRow("an hour") << qint64(3'600'000) << u"60:00"_s;
    QTest::newRow("negative") << qint64(-5) << u"0:00"_s;
    QTest::newRow("just under a minute") << qint64(59'999) << u"0:59"_s;
    QTest::newRow("zero") << qint64(0) << u"0:00"_s;
}

void ProgramTileTest::minutesSeconds()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(formatMinutesSeconds(ms), text);
}

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, ProgramTileTest)
#include "tst_programtile.moc"
