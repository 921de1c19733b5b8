/*
 * Builds the preview and keeps it in step with the engine and the two media decoders. Engine
 * signals set dirty flags and queue one pass, runPass, which brings the canvas, the overlay scene
 * and the quick message up to date; decoder frames skip that queue and go straight to the canvas.
 * Both routes begin with syncProgramCrossfade, so whichever runs first after a live change starts
 * the fade before it hands over new content. The video and media pictures last given are
 * remembered by image key, and the give and drop methods return early when nothing would change.
 */
#include "panels/output/ProgramTile.h"

#include "engine/EngineClock.h"
#include "engine/KelvaneEngine.h"
#include "engine/audio/AudioTransportBar.h"
#include "engine/media/MediaDecoder.h"
#include "engine/screens/ScreenResolution.h"
#include "output/OutputBus.h"
#include "output/ScreenScene.h"
#include "output/overlays/OverlayBus.h"
#include "output/overlays/OverlayCompositor.h"
#include "panels/PanelColors.h"
#include "panels/PanelWidgets.h"
#include "panels/PlainText.h"
#include "panels/output/LayoutSpy.h"
#include "panels/output/VideoTransportRow.h"
#include "render/canvas/SlideCanvasWidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Layer visibility is looked up under this name whichever screen programScreenId returns.
const QString kAudience = u"audience"_s;
const QString kDimDot = u"rgba(255,255,255,0.2)"_s;

} // namespace

// The overlay scene and message are applied directly during construction, but the slide and theme
// reach the canvas only with the pass queued by the first refreshProgram.
ProgramTile::ProgramTile(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
    , m_engine(engine)
{
    setObjectName(u"RightPanel"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(8);

    buildHeader(layout);

    m_canvas = new SlideCanvasWidget(this);
    m_feed = LiveCanvasFeed(m_canvas);
    m_canvas->setHighlighted(true);
    m_canvas->setMotionEnabled(true);
    // A new slide's text is drawn in a worker, shared with the audience window drawing the
    // same; until it is handed over the preview keeps its last picture, so the GUI thread
    // never waits for it.
    m_canvas->setDrawsAhead(true);
    m_canvas->setClock(engineClock(m_engine));
    // Taking over the current serial means a slide that is already live when the tile is built
    // does not count as a new change, so it gets no crossfade.
    m_lastLiveChange = m_engine->latestLiveChange.serial;
    connect(MediaDecoder::primary(), &MediaDecoder::frameReady, this, &ProgramTile::showProgramVideoFrame);
    connect(MediaDecoder::secondary(), &MediaDecoder::frameReady, this, &ProgramTile::showProgramMediaFrame);
    layout->addWidget(m_canvas);

    m_overlay = new OverlayCompositor(m_canvas);
    m_overlay->attachTo(m_canvas);
    // Lower thirds are timed on the engine clock, as on the outputs.
    m_overlay->setClock(engineClock(m_engine));
    for (auto signal : {&KelvaneEngine::lowerThirdStateChanged, &KelvaneEngine::lowerThirdsChanged,
                        &KelvaneEngine::themeChanged, &KelvaneEngine::themesChanged,
                        &KelvaneEngine::activeLookChanged})
        connect(m_engine, signal, m_overlay, [this] { refreshProgramOverlay(); });
    connect(OutputBus::instance(), &OutputBus::changed, m_overlay, [this] { refreshProgramOverlay(); });
    // Three of these signals also mark the overlay in the loop above. Both halves are needed,
    // because a look or lower-third change can move the slide between canvas and overlay (see
    // previewedSlide).
    for (auto signal : {&KelvaneEngine::themesChanged, &KelvaneEngine::activeLookChanged,
                        &KelvaneEngine::looksChanged, &KelvaneEngine::lowerThirdStateChanged})
        connect(m_engine, signal, this, &ProgramTile::refreshProgram);

    applyOverlayObjects();
    connect(m_engine, &KelvaneEngine::quickScreenChanged, m_overlay, [this] { refreshProgramMessage(); });
    applyMessage();

    auto* overlayLayout = new QVBoxLayout(m_overlay);
    overlayLayout->setContentsMargins(0, 0, 0, 0);
    m_emptyHint = makePanelCaption(tr("(empty)"), 10, 0, QColor(255, 255, 255, 77), false);
    // The hint lies over the canvas, so it must let mouse events through to what is beneath it.
    m_emptyHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlayLayout->addWidget(m_emptyHint, 0, Qt::AlignCenter);

    m_overlay->reloadSettings();
    m_overlay->raise();
    connect(OverlayBus::instance(), &OverlayBus::changed, this, [this] {
        m_overlay->reloadSettings();
        m_overlay->raise();
    });

    // Stays hidden until refreshProgram finds a video slide with a source.
    m_transport = new VideoTransportRow(m_engine, this);
    m_transport->hide();
    layout->addWidget(m_transport);
    connect(m_engine, &KelvaneEngine::videoStateChanged, this, &ProgramTile::refreshVideoTransport);
    connect(m_transport, &VideoTransportRow::refreshRequested, this, &ProgramTile::refreshProgram);

    m_audioBar = new AudioTransportBar(this);
    layout->addWidget(m_audioBar);

    m_title = makePanelCaption(QString(), 9, 0, QColor(255, 255, 255, 140), false);
    m_title->setFixedHeight(14);
    // Ignored: a long title never widens the panel; it is elided to the width it gets.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_title->installEventFilter(this);
    layout->addWidget(m_title);
}

void ProgramTile::buildHeader(QVBoxLayout* tileLayout)
{
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(makeIconLabel(u"tv"_s, kPanelAccentColor, 13));
    header->addWidget(makePanelCaption(tr("PROGRAM"), 11, 2.0, QColor(255, 255, 255, 140), false));
    header->addStretch();
    m_statusDot = new QLabel;
    m_statusDot->setFixedSize(6, 6);
    m_statusDot->setStyleSheet(u"background:%1;border-radius:3px;"_s.arg(kDimDot));
    header->addWidget(m_statusDot);
    m_statusCaption = makePanelCaption(tr("IDLE"), 9, 1.0, QColor(255, 255, 255, 77), false);
    header->addWidget(m_statusCaption);
    tileLayout->addLayout(header);
}

SlideCanvasWidget* ProgramTile::programCanvas() const
{
    return m_canvas;
}

void ProgramTile::refreshProgram()
{
    writeLayoutSpy(m_canvas);
    const Slide slide = previewedSlide(programScreenId(*m_engine));
    // The previewed slide is tested, not the engine's live one, so a slide that the overlay paints
    // as a lower third is judged here as the empty slide. updateCanvas applies the same test for
    // m_showingLiveVideo; keep the two alike.
    const bool video = slide.kind == SlideKind::Video && !slide.source.isEmpty();
    m_transport->setVisible(video);
    if (video)
        m_transport->refresh();
    updateLabels();
    m_canvasDirty = true;
    schedulePass();
}

// The hint and title depend on there being a live cue, the dot and caption also on the output not
// being blanked. A blanked cue therefore reads IDLE with a dim dot, yet keeps its title and shows
// no "(empty)".
void ProgramTile::updateLabels()
{
    const Cue* cue = m_engine->liveCue();
    const bool live = cue && !m_engine->blank;
    setStyleSheetIfChanged(m_statusDot, u"background:%1;border-radius:3px;"_s.arg(
                                            live ? kPanelAccentColor.name(QColor::HexRgb) : kDimDot));
    m_emptyHint->setVisible(!cue);
    m_statusCaption->setText(live ? tr("LIVE") : tr("IDLE"));
    m_fullTitle = cue ? cue->title : QString();
    elideTitle();
}

void ProgramTile::elideTitle()
{
    // A label 200 pixels wide elides to 198; one 20 wide, as before the layout has settled, still
    // elides to 40.
    const int width = std::max(m_title->width() - 2, 40);
    const QString shown = m_title->fontMetrics().elidedText(m_fullTitle, Qt::ElideMiddle, width);
    setPlainLabelText(m_title, shown);
    // The tooltip carries the full title only when the label had to shorten it.
    m_title->setToolTip(shown != m_fullTitle ? plainToolTip(m_fullTitle) : QString());
}

// Eliding inside the resize does not set off another one: the label's height is fixed and its
// Ignored width policy keeps the text from influencing the layout.
bool ProgramTile::eventFilter(QObject* watched, QEvent* event)
{
    // The title is elided to the label's width, which the layout settles after a refresh.
    if (watched == m_title && event->type() == QEvent::Resize)
        elideTitle();
    return QWidget::eventFilter(watched, event);
}

// With an empty screen id there is no screen to ask about lower thirds, so the live slide is
// previewed as it is.
Slide ProgramTile::previewedSlide(const QString& screenId) const
{
    if (!screenId.isEmpty() && m_engine->showsContentLowerThird(screenId))
        return m_emptySlide; // the overlay paints the slide as a lower third
    return m_engine->liveSlide();
}

void ProgramTile::schedulePass()
{
    if (m_passQueued)
        return;
    m_passQueued = true;
    // A posted call runs before the paint Qt posts at low priority, so the pass's changes
    // join the paint of the labels changed just before.
    QMetaObject::invokeMethod(this, &ProgramTile::runPass, Qt::QueuedConnection);
}

// Each flag is cleared before its work runs, so a request made during that work queues a further
// pass and is not lost. A pass queued for the message alone leaves canvas and overlay scene
// untouched.
void ProgramTile::runPass()
{
    m_passQueued = false;
    if (m_canvasDirty) {
        m_canvasDirty = false;
        updateCanvas();
    }
    if (m_overlayDirty) {
        m_overlayDirty = false;
        applyOverlayObjects();
    }
    if (m_messageDirty) {
        m_messageDirty = false;
        applyMessage();
    }
}

// Passes and frames both call this, and the stored serial lets only the first call after a change
// start the fade. The fade gets the time of the change, not of the call: for a change at 1000 ms
// handled at 1016 ms, the canvas is still told 1000.
void ProgramTile::syncProgramCrossfade()
{
    const LiveChange& change = m_engine->latestLiveChange;
    if (change.serial == m_lastLiveChange)
        return;
    m_lastLiveChange = change.serial;
    m_canvas->beginCrossfade(change.startedAtMs, m_engine->outputTransitionMs(programScreenId(*m_engine), true));
}

void ProgramTile::updateCanvas()
{
    // Must come before the theme, slide and pictures below, while the canvas still holds what it
    // is to fade from.
    syncProgramCrossfade();
    const QString screenId = programScreenId(*m_engine);
    m_feed.giveTheme(screenId.isEmpty() ? m_engine->activeTheme : themeForScreen(*m_engine, screenId));

    const Slide slide = previewedSlide(screenId);
    const bool mediaHidden = isLayerHidden(kAudience, u"media"_s);
    const bool bibleHidden = isLayerHidden(kAudience, u"bible"_s);
    const bool textHidden = isLayerHidden(kAudience, u"slide"_s);
    const bool isMedia = slide.kind == SlideKind::Image || slide.kind == SlideKind::Video;
    // Each hidden layer blanks only its own slide kinds: hiding "slide" empties a Text slide but
    // leaves a Scripture one showing.
    const bool suppressed = (mediaHidden && isMedia) || (bibleHidden && slide.kind == SlideKind::Scripture)
                            || (textHidden && slide.kind == SlideKind::Text);
    m_feed.giveSlide(suppressed ? m_emptySlide : slide, m_engine->latestLiveChange);

    // Hiding the media layer removes both pictures. With the layer visible and no current frame in
    // the secondary decoder, the media picture is left alone here; showProgramMediaFrame removes
    // it when a null frame arrives.
    if (mediaHidden) {
        dropMediaFrame();
        dropBackgroundImage();
    } else if (const QImage media = MediaDecoder::secondary()->currentFrame(); !media.isNull()) {
        // A background picture sent while the layer was hidden comes back with the layer.
        giveMediaFrame(media, MediaDecoder::secondary()->currentFit());
    }

    // Taken from the slide before suppression, so it stays true while the media layer is hidden
    // and the video's frames are accepted again once the layer returns.
    m_showingLiveVideo = slide.kind == SlideKind::Video && !slide.source.isEmpty();
    if (m_showingLiveVideo) {
        // Fetching the decoder's current frame shows a paused video without waiting for the next
        // frameReady.
        const QImage frame = MediaDecoder::primary()->currentFrame();
        if (!mediaHidden && !frame.isNull())
            giveBackgroundImage(frame, slide.fit);
    } else {
        dropBackgroundImage();
    }
}

void ProgramTile::giveBackgroundImage(const QImage& frame, MediaFit fit)
{
    // Copies of a QImage share a cache key, so this compares no pixels. The fit counts too: the
    // same frame with another fit is handed over again.
    if (m_backgroundKey == frame.cacheKey() && m_backgroundFit == fit)
        return;
    m_backgroundKey = frame.cacheKey();
    m_backgroundFit = fit;
    m_canvas->setBackgroundImage(frame, fit);
}

void ProgramTile::dropBackgroundImage()
{
    if (m_backgroundKey == 0)
        return;
    // With the key back at 0, the same frame counts as new if it is given again.
    m_backgroundKey = 0;
    m_canvas->clearBackgroundImage();
}

void ProgramTile::giveMediaFrame(const QImage& frame, MediaFit fit)
{
    if (m_mediaKey == frame.cacheKey() && m_mediaFit == fit)
        return;
    m_mediaKey = frame.cacheKey();
    m_mediaFit = fit;
    m_canvas->setMediaFrame(frame, fit);
}

void ProgramTile::dropMediaFrame()
{
    if (m_mediaKey == 0)
        return;
    m_mediaKey = 0;
    m_canvas->clearMediaFrame();
}

void ProgramTile::showProgramVideoFrame(const QImage& frame, MediaFit fit)
{
    syncProgramCrossfade();
    // A hidden canvas is spared the video's frames; the next updateCanvas fetches the current one.
    if (!m_canvas->isVisible())
        return;
    // Only the live video's frames: one still on its way after the slide moved on would
    // put a picture behind a slide the audience sees without one.
    if (frame.isNull() || !m_showingLiveVideo || isLayerHidden(kAudience, u"media"_s))
        dropBackgroundImage();
    else
        giveBackgroundImage(frame, fit);
}

// Unlike the video slot, this one also takes frames while the canvas is hidden.
void ProgramTile::showProgramMediaFrame(const QImage& frame, MediaFit fit)
{
    syncProgramCrossfade();
    if (frame.isNull() || isLayerHidden(kAudience, u"media"_s))
        dropMediaFrame();
    else
        giveMediaFrame(frame, fit);
}

// Updates the row's contents only; whether it is visible is decided in refreshProgram.
void ProgramTile::refreshVideoTransport()
{
    m_transport->refresh();
}

void ProgramTile::refreshProgramOverlay()
{
    m_overlayDirty = true;
    schedulePass();
}

void ProgramTile::refreshProgramMessage()
{
    m_messageDirty = true;
    schedulePass();
}

void ProgramTile::applyOverlayObjects()
{
    m_overlay->setOverlayObjects(buildScreenScene(*m_engine, programScreenId(*m_engine), true, true));
}

void ProgramTile::applyMessage()
{
    const QuickScreen& quick = m_engine->quickScreen;
    // A message that is not shown, or whose target is 1, is replaced by an empty string, which
    // takes the place of any earlier text.
    m_overlay->setMessage(quick.target != 1 && quick.shown ? quick.text : QString());
}

} // namespace ryx
