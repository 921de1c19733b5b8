/*
 * Keeps one output's picture current by turning engine and settings signals into calls on a slide
 * canvas and three overlay layers. Slide, theme and look changes end in refreshFromEngine, which
 * weighs the live slide against the hidden layers and passes a theme and a slide through the feed.
 * Live video frames arrive on their own path and are painted only while the last refresh left
 * m_showingLiveVideo set. The refresh and both frame handlers call syncCrossfade first, so the
 * fade begins before new content. Placement is separate: showOnDisplay picks display and window
 * mode, and the show, hide and close events manage the keep-awake hold.
 */
#include "output/windows/LiveOutputWindow.h"

#include "engine/EngineClock.h"
#include "engine/KelvaneEngine.h"
#include "engine/audio/AudioRouter.h"
#include "engine/media/MediaDecoder.h"
#include "engine/onair/ShownCountdown.h"
#include "engine/screens/ScreenResolution.h"
#include "model/service/Slide.h"
#include "model/theme/Theme.h"
#include "output/OutputBus.h"
#include "output/OutputSettings.h"
#include "output/ScreenScene.h"
#include "output/windows/ConnectedDisplays.h"
#include "output/grade/OutputGradeEffect.h"
#include "output/overlays/OverlayBus.h"
#include "output/overlays/OverlayCompositor.h"
#include "output/power/KeepAwake.h"
#include "render/canvas/SlideCanvasWidget.h"

#include <QAudioOutput>
#include <QCloseEvent>
#include <QColor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMediaDevices>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kDisplayKey = u"screen/audienceDisplay"_s;
// The screen colour: the output's own key, else the one the audience output has always read.
const QString kFallbackColorKey = u"screen/audienceColor"_s;

// The first screen in the model's order with a matching assignment wins. An empty result means no
// screen carries the output, and visibleLayers then falls back to the base set.
QString screenCarrying(const KelvaneEngine& engine, const QString& outputId)
{
    for (const Screen& screen : engine.screenModel.screens) {
        for (const OutputAssignment& assignment : screen.outputAssignments) {
            if (assignment.outputID == outputId)
                return screen.id;
        }
    }
    return {};
}

// With no saved choice: the first display that is not the primary one.
QString unassignedDisplayName()
{
    // With displays A (primary) and B the answer is B; with A alone the loop finds nothing and A
    // is returned. The loop passes over displays without a name.
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QString primaryName = primary ? primary->name() : QString();
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        if (!screen->name().isEmpty() && screen->name() != primaryName)
            return screen->name();
    }
    // Without a primary name the first listed display stands in. With no display at all the name
    // stays empty, and showOnDisplay then leaves the geometry as it is.
    if (primaryName.isEmpty() && !screens.isEmpty())
        return screens.first()->name();
    return primaryName;
}

} // namespace

// Builds the widgets, connects the signals, then fills everything once by hand, because signals
// report only later changes. The closing applyOutputConfig finds the window still hidden and so
// leaves the window mode alone.
LiveOutputWindow::LiveOutputWindow(KelvaneEngine* engine, QWidget* parent, const QString& outputId)
    : QWidget(parent, Qt::Window)
    , m_engine(engine)
    , m_outputId(outputId.isEmpty() ? u"audience"_s : outputId)
{
    setWindowTitle(tr("Kelvane Output"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"background:#000;"_s);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_container = new QWidget(this);
    layout->addWidget(m_container);
    auto* containerLayout = new QVBoxLayout(m_container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    m_canvas = new SlideCanvasWidget(m_container);
    // Until here the feed holds a null canvas, which it uses unchecked, so this must come before
    // the first theme or slide is given.
    m_feed = LiveCanvasFeed(m_canvas);
    containerLayout->addWidget(m_canvas);
    m_canvas->setMotionEnabled(true);
    m_canvas->setDrawsAhead(true);
    m_canvas->setClock(engineClock(m_engine));
    // Counting the current change as seen keeps the first refresh from fading in something that
    // went live before this window existed.
    m_lastChangeSerial = m_engine->latestLiveChange.serial;

    m_gradeEffect = new OutputGradeEffect(this);
    // Set on the container and not on the canvas, so that the overlay layers, which are its
    // children too, pass through the same effect.
    m_container->setGraphicsEffect(m_gradeEffect);

    m_liveVideoAudio = MediaDecoder::primary()->audioOutput();
    applyAudioRoute();

    // The layers belong to no layout, so they take the container's rectangle by hand here and
    // again in resizeEvent. Each is raised over the one before it.
    for (OverlayCompositor** layer : {&m_sceneLayer, &m_messageLayer, &m_brandingLayer}) {
        *layer = new OverlayCompositor(m_container);
        (*layer)->setGeometry(m_container->rect());
        (*layer)->raise();
    }
    m_messageLayer->setObjectName(u"MessagesLayer"_s);
    // The scene is laid out on the engine clock, like every other output.
    m_sceneLayer->setClock(engineClock(m_engine));

    connect(AudioRouter::instance(), &AudioRouter::changed, this, &LiveOutputWindow::applyAudioRoute);
    connect(MediaDecoder::primary(), &MediaDecoder::frameReady, this, &LiveOutputWindow::onLiveVideoFrame);
    connect(MediaDecoder::secondary(), &MediaDecoder::frameReady, this, &LiveOutputWindow::onBackgroundFrame);
    for (auto signal : {&KelvaneEngine::quickScreenChanged, &KelvaneEngine::timersChanged,
                        &KelvaneEngine::activeLookChanged, &KelvaneEngine::looksChanged,
                        &KelvaneEngine::screensChanged, &KelvaneEngine::liveChanged})
        connect(m_engine, signal, this, &LiveOutputWindow::refreshLaneMessages);
    // The signal's output id is dropped here: a change for another output refreshes the messages
    // too, while the handler below acts on this output's id alone.
    connect(OutputBus::instance(), &OutputBus::changed, this, &LiveOutputWindow::refreshLaneMessages);
    connect(OverlayBus::instance(), &OverlayBus::changed, this, [this] {
        m_brandingLayer->reloadSettings();
        // The licence line is drawn into the slide's text layer, and the feed passes on only
        // a changed slide or theme: the same theme again has the layers drawn anew.
        m_canvas->setTheme(themeForScreen(*m_engine, screenIdForOutput()));
        raiseLayers();
    });
    // Connected after the lambda above, so this refresh runs once the branding layer has reloaded
    // and the canvas has its theme again.
    connect(OverlayBus::instance(), &OverlayBus::changed, this, &LiveOutputWindow::refreshFromEngine);
    connect(OutputBus::instance(), &OutputBus::changed, this, [this](const QString& id) {
        if (id == m_outputId)
            applyOutputConfig();
    });
    connect(m_engine, &KelvaneEngine::liveChanged, this, &LiveOutputWindow::refreshFromEngine);
    connect(m_engine, &KelvaneEngine::backgroundMediaChanged, this, &LiveOutputWindow::syncCrossfade);
    for (auto signal : {&KelvaneEngine::songCreditPlacementChanged, &KelvaneEngine::themeChanged,
                        &KelvaneEngine::activeLookChanged, &KelvaneEngine::looksChanged,
                        &KelvaneEngine::screensChanged})
        connect(m_engine, signal, this, &LiveOutputWindow::refreshFromEngine);
    for (auto signal : {&KelvaneEngine::lowerThirdStateChanged, &KelvaneEngine::lowerThirdsChanged,
                        &KelvaneEngine::themeChanged, &KelvaneEngine::activeLookChanged,
                        &KelvaneEngine::looksChanged, &KelvaneEngine::screensChanged,
                        &KelvaneEngine::themesChanged})
        connect(m_engine, signal, this, &LiveOutputWindow::refreshOverlayObjects);
    connect(m_engine, &KelvaneEngine::themesChanged, this, &LiveOutputWindow::refreshFromEngine);

    refreshFromEngine();
    m_brandingLayer->reloadSettings();
    raiseLayers();
    refreshOverlayObjects();
    refreshLaneMessages();
    applyOutputConfig();
}

LiveOutputWindow::~LiveOutputWindow()
{
    // The reason contains this window's address, so a hold left behind could later be taken for
    // that of another window at the same address.
    setKeepAwakeHeld(false);
}

QString LiveOutputWindow::screenIdForOutput() const
{
    // A direct assignment wins. Otherwise "audience-mirror-2" has the marker at position 8 and is
    // cut to "audience", whose screen is used. A marker at position 0 leaves no origin id, hence
    // the test for more than zero.
    const QString direct = screenCarrying(*m_engine, m_outputId);
    if (!direct.isEmpty())
        return direct;
    const qsizetype mirror = m_outputId.indexOf(u"-mirror-"_s);
    if (mirror > 0)
        return screenCarrying(*m_engine, m_outputId.left(mirror));
    return {};
}

// The address keeps two windows on the same output from releasing each other's hold. The text is
// rebuilt for each call, so it must not change during the window's life; the output id is set only
// in the constructor.
QString LiveOutputWindow::keepAwakeReason() const
{
    return u"output:%1:%2"_s.arg(m_outputId).arg(quintptr(this), 0, 16);
}

// An output that no screen carries has no look to ask the engine for.
LayerSet LiveOutputWindow::visibleLayers(const QString& screenId) const
{
    return screenId.isEmpty() ? kBaseLayerSet : m_engine->visibleLayersForScreen(screenId);
}

// Either switch is enough to hide media: this output's own setting, or a layer set that lacks the
// media layer.
bool LiveOutputWindow::mediaHidden(LayerSet layers) const
{
    return isLayerHidden(m_outputId, u"media"_s) || !layers.contains(Layer::Media);
}

// May run as often as signals arrive, since the feed drops a slide or theme that is already shown.
// It ends in one of three branches: a suppressed slide, a slide without live video, or live video.
void LiveOutputWindow::refreshFromEngine()
{
    syncCrossfade();
    const Slide slide = m_engine->liveSlide();
    const QString screenId = screenIdForOutput();
    const LayerSet layers = visibleLayers(screenId);

    const bool noMedia = mediaHidden(layers);
    const bool scriptureHidden = isLayerHidden(m_outputId, u"bible"_s);
    const bool slideHidden = isLayerHidden(m_outputId, u"slide"_s) || !layers.contains(Layer::Slide);
    const bool isMedia = slide.kind == SlideKind::Image || slide.kind == SlideKind::Video;
    // Each switch stops its own kind of slide: media stops images and videos, "bible" stops
    // Scripture, and "slide" stops text. A blank slide is not suppressed, having nothing to hide.
    const bool suppressed = (noMedia && isMedia) || (scriptureHidden && slide.kind == SlideKind::Scripture)
                            || (slideHidden && slide.kind == SlideKind::Text);

    // Taken from the decoder's current frame as well as from onBackgroundFrame, so that a still
    // background, or one whose layer was just switched back on, appears without waiting for
    // another frame.
    const QImage background = MediaDecoder::secondary()->currentFrame();
    if (noMedia || background.isNull())
        m_canvas->clearMediaFrame();
    else
        m_canvas->setMediaFrame(background, MediaDecoder::secondary()->currentFit());

    const Theme& theme = themeForScreen(*m_engine, screenId);
    if (suppressed) {
        m_showingLiveVideo = false;
        m_canvas->clearBackgroundImage();
        m_feed.giveTheme(theme);
        // An empty slide takes the previous one off the canvas. The live change goes with it, so
        // the feed's remembered serial keeps pace while the slide is suppressed.
        m_feed.giveSlide(Slide(), m_engine->latestLiveChange);
    } else if (slide.kind != SlideKind::Video || slide.source.isEmpty()) {
        m_showingLiveVideo = false;
        m_canvas->clearBackgroundImage();
        m_gradeEffect->setEnabled(true);
        m_feed.giveTheme(theme);
        const bool contentLowerThird = !screenId.isEmpty() && m_engine->showsContentLowerThird(screenId);
        // While the screen shows the content as a lower third, the canvas gets an empty slide in
        // place of the full one.
        m_feed.giveSlide(contentLowerThird ? Slide() : slide, m_engine->latestLiveChange);
    } else {
        // The frames are painted in the canvas, so the grade, the wall slice and the
        // corner pin stay on for video as for every other picture.
        m_gradeEffect->setEnabled(true);
        // Lets onLiveVideoFrame paint. The other two branches clear the flag, so a frame that
        // arrives after the video has left the air is not drawn over the next slide.
        m_showingLiveVideo = true;
        m_feed.giveTheme(theme);
        m_feed.giveSlide(slide, m_engine->latestLiveChange);
        if (m_liveVideoAudio)
            m_liveVideoAudio->setMuted(slide.muted);
        // Shows the frame already decoded; a paused video may not deliver another one for a long
        // time.
        const QImage frame = MediaDecoder::primary()->currentFrame();
        if (!frame.isNull())
            m_canvas->setBackgroundImage(frame, slide.fit);
    }
    raiseLayers();
}

void LiveOutputWindow::onLiveVideoFrame(const QImage& image, MediaFit fit)
{
    // A frame of the new video may get here before the liveChanged refresh. Starting the fade now
    // keeps the frame from replacing the old picture before the fade has begun.
    syncCrossfade();
    if (m_showingLiveVideo && !image.isNull())
        m_canvas->setBackgroundImage(image, fit);
    else
        m_canvas->clearBackgroundImage();
}

void LiveOutputWindow::onBackgroundFrame(const QImage& image, MediaFit fit)
{
    syncCrossfade();
    // The layers are looked up for each frame, so a background hidden by the look or the output
    // stays off while its decoder keeps running.
    if (image.isNull() || mediaHidden(visibleLayers(screenIdForOutput())))
        m_canvas->clearMediaFrame();
    else
        m_canvas->setMediaFrame(image, fit);
}

void LiveOutputWindow::syncCrossfade()
{
    // Starts one fade per live change, whichever caller comes first. With serial 7 remembered,
    // change 8 begins a fade and further calls with 8 return at once. The fade counts from the
    // change's own start time, not from when this window noticed it.
    const LiveChange& change = m_engine->latestLiveChange;
    if (change.serial == m_lastChangeSerial)
        return;
    m_lastChangeSerial = change.serial;
    m_canvas->beginCrossfade(change.startedAtMs, m_engine->outputTransitionMs(screenIdForOutput(), false));
}

void LiveOutputWindow::refreshOverlayObjects()
{
    const QString screenId = screenIdForOutput();
    const LayerSet layers = visibleLayers(screenId);
    // The slide objects need both the look and this output's switch. Props ask only the look here,
    // because the output's "props" switch hides the whole scene layer in applyOutputConfig.
    const bool slideOn = layers.contains(Layer::Slide) && !isLayerHidden(m_outputId, u"slide"_s);
    const bool propsOn = layers.contains(Layer::Props);
    m_sceneLayer->setOverlayObjects(buildScreenScene(*m_engine, screenId, propsOn, slideOn));
}

void LiveOutputWindow::refreshLaneMessages()
{
    if (!m_messageLayer)
        return;
    const LayerSet layers = visibleLayers(screenIdForOutput());
    const bool messagesOn = layers.contains(Layer::Messages) && !isLayerHidden(m_outputId, u"messages"_s);
    const QuickScreen& quick = m_engine->quickScreen;
    // Target 1 keeps the message off this picture, just as target 2 keeps it off the stage window;
    // other values show it on both. An empty text replaces a message that is no longer wanted.
    m_messageLayer->setMessage(messagesOn && quick.shown && quick.target != 1 ? quick.text : QString());
    // The countdown's route is the value it was started with (its style field).
    const CountdownTimer countdown = shownCountdown(*m_engine);
    m_brandingLayer->setCountdown(countdown.active && countdown.style != 1 ? std::optional(countdown)
                                                                          : std::nullopt);
    raiseLayers();
}

void LiveOutputWindow::applyOutputConfig()
{
    const Output output = readOutputSettings(m_outputId);
    m_gradeEffect->setColorAdjustments(output.colorAdjustments);
    m_gradeEffect->setCornerPin(output.cornerPin);
    m_sceneLayer->setVisible(!isLayerHidden(m_outputId, u"props"_s));
    // For the output "audience" both keys are screen/audienceColor; an output "lobby" would try
    // screen/lobbyColor first. With neither set the canvas is black.
    QString colour = outputSettingsValue(u"screen/%1Color"_s.arg(m_outputId)).toString();
    if (colour.isEmpty())
        colour = outputSettingsValue(kFallbackColorKey).toString();
    m_canvas->setBackgroundColor(colour.isEmpty() ? QColor(Qt::black) : QColor::fromString(colour));
    // The per-output layer switches are read in the refresh, so a settings change needs it even
    // when the engine has not changed.
    refreshFromEngine();
    // A hidden window gets its mode from showOnDisplay, which reads the settings itself; going
    // full screen here would show it unasked.
    if (!isVisible())
        return;
    const bool windowed = output.fullscreenMode == FullscreenMode::Windowed;
    if (windowed == m_shownWindowed)
        return;
    m_shownWindowed = windowed;
    if (!windowed && !isFullScreen())
        showFullScreen();
    else if (windowed && isFullScreen())
        showNormal();
}

void LiveOutputWindow::applyAudioRoute()
{
    if (!m_liveVideoAudio)
        return;
    QAudioDevice device = AudioRouter::instance()->deviceForRole(FrontOfHouse);
    // With no device for this role, or one that is gone, the sound goes to the system's default
    // output.
    if (device.isNull())
        device = QMediaDevices::defaultAudioOutput();
    m_liveVideoAudio->setDevice(device);
}

void LiveOutputWindow::setWallSlice(const WallSlice& slice)
{
    // Kept as given so that wallSlice() can return it, while the grade receives no slice at all
    // when it is invalid.
    m_wallSlice = slice;
    m_gradeEffect->setWallSlice(slice.isValid() ? std::optional(slice) : std::nullopt);
}

void LiveOutputWindow::showOnDisplay(QScreen* screen)
{
    m_placed = true;
    // Read even when a display is passed in, because without a saved choice the window comes up as
    // a normal window and not full screen.
    const QString assigned = QSettings().value(kDisplayKey).toString();
    QScreen* display = screen;
    if (!display) {
        QString name;
        if (assigned.isEmpty()) {
            name = unassignedDisplayName();
        } else if (connectedDisplayNamed(assigned)) {
            name = assigned;
        } else {
            // A saved display that is not connected is not replaced by another one. The window
            // hides, and the signal carries the missing name to its listeners.
            m_holdsKeepAwake = false;
            hide();
            emit assignedDisplayMissing(assigned);
            return;
        }
        display = connectedDisplayNamed(name);
    }
    if (display) {
        setGeometry(display->geometry());
        // The native window exists only once it has been created; before that, the geometry alone
        // decides the display.
        if (QWindow* native = windowHandle())
            native->setScreen(display);
    }

    const Output output = readOutputSettings(m_outputId);
    m_shownWindowed = output.fullscreenMode == FullscreenMode::Windowed;
    if (assigned.isEmpty() || output.fullscreenMode == FullscreenMode::Windowed) {
        // Set before showing, because showEvent takes or releases the hold by this flag.
        m_holdsKeepAwake = false;
        showNormal();
        return;
    }
    m_holdsKeepAwake = true;
    showFullScreen();
    // Going full screen can leave the window with another geometry, so the display's rectangle is
    // compared and applied once more.
    if (display && display->geometry() != geometry()) {
        setGeometry(display->geometry());
        if (QWindow* native = windowHandle())
            native->setGeometry(display->geometry());
    }
    // A window that was already visible gets no show event, so its hold is taken here.
    setKeepAwakeHeld(true);
}

void LiveOutputWindow::raiseLayers()
{
    m_sceneLayer->raise();
    m_messageLayer->raise();
    m_brandingLayer->raise();
}

void LiveOutputWindow::setKeepAwakeHeld(bool held)
{
    KeepAwake::shared().setHeld(keepAwakeReason(), held);
}

void LiveOutputWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        m_engine->nextOrStepVerse();
        return;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        m_engine->previousOrStepVerse();
        return;
    case Qt::Key_B:
        m_engine->toggleBlank();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void LiveOutputWindow::resizeEvent(QResizeEvent* event)
{
    for (OverlayCompositor* layer : {m_sceneLayer, m_messageLayer, m_brandingLayer}) {
        layer->setGeometry(m_container->rect());
        layer->raise();
    }
    QWidget::resizeEvent(event);
}

void LiveOutputWindow::closeEvent(QCloseEvent* event)
{
    // The flag is cleared before the signal, so receivers of closed() already find isPlaced()
    // false. Closing again, or closing a window that was not placed, sends nothing.
    const bool wasPlaced = std::exchange(m_placed, false);
    setKeepAwakeHeld(false);
    QWidget::closeEvent(event);
    if (wasPlaced)
        emit closed();
}

void LiveOutputWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    setKeepAwakeHeld(m_holdsKeepAwake);
}

void LiveOutputWindow::hideEvent(QHideEvent* event)
{
    // Releases the hold but leaves m_holdsKeepAwake as it is, so showing the window again takes
    // the hold back.
    setKeepAwakeHeld(false);
    QWidget::hideEvent(event);
}

} // namespace ryx
