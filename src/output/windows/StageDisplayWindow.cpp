/*
 * Paints the stage picture in layers: an optional dimmed mirror of the program, then one of live
 * video, background video, the slide's own picture or the stage layout, and last the message and
 * countdown cards. Engine signals only mark what is outdated and ask workers for new drawings;
 * paintEvent puts together what is at hand and holds the previous picture while a new one is on
 * its way. Serial and generation counters keep late drawings from replacing newer ones. The order
 * in the liveChanged handler matters, since the layout step depends on the video state settled
 * before it.
 */
#include "output/windows/StageDisplayWindow.h"

#include "engine/KelvaneEngine.h"
#include "engine/media/MediaDecoder.h"
#include "engine/media/SlideMediaPictures.h"
#include "engine/media/SlideMediaThumbnail.h"
#include "engine/screens/DefaultStageLayout.h"
#include "engine/screens/StageLayoutForOutput.h"
#include "model/media/MediaFiles.h"
#include "output/OutputSettings.h"
#include "output/power/KeepAwake.h"
#include "render/slides/CountdownOverlay.h"
#include "render/slides/ScaledImageRead.h"
#include "render/slides/SlideLayerCache.h"
#include "render/slides/SlideRenderer.h"
#include "render/stage/StageLayoutPainting.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kStageOutputId = u"stage"_s;
constexpr int kMaxSlidePictures = 6;
constexpr int kMaxThumbnails = 12;

bool isMediaSlide(const Slide& slide)
{
    return slide.kind == SlideKind::Image || slide.kind == SlideKind::Video;
}

// Where a picture of `size` goes in `frame`: whole pixels, centred on the frame's centre.
// Tile is not repeated and blur fill not blurred here: the stage only needs the picture.
QRectF mediaFitRect(QSize size, const QRectF& frame, MediaFit fit)
{
    // An empty picture has no proportions to keep, so it gets the whole frame, as Stretch does.
    if (fit == MediaFit::Stretch || size.isEmpty())
        return frame;
    const QSize box(std::clamp(qRound(frame.width()), 0, kMaxImageSide),
                    std::clamp(qRound(frame.height()), 0, kMaxImageSide));
    // A 1600x1200 picture in a 1920x1080 frame becomes 1440x1080 at x = 240 when it is fitted
    // inside. When it covers, it becomes 1920x1440 at y = -180, so the caller has to clip.
    const bool cover = fit == MediaFit::Fill || fit == MediaFit::Tile;
    const QSizeF scaled = size.scaled(box, cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    QRectF result(QPointF(), scaled);
    result.moveCenter(frame.center());
    return result;
}

// The text that stands for a slide: a text slide keeps its line breaks, verses run on with spaces,
// and media gives a label such as "[ Image ]  photo.png". Without a file name the label stands
// alone, and a blank slide gives an empty string.
QString slideText(const Slide& slide)
{
    switch (slide.kind) {
    case SlideKind::Text:
        return slide.lines.join(u'\n');
    case SlideKind::Scripture:
        return slide.verses.join(u' ');
    case SlideKind::Image:
    case SlideKind::Video: {
        const QString label = slide.kind == SlideKind::Image ? StageDisplayWindow::tr("Image")
                                                             : StageDisplayWindow::tr("Video");
        const QString name = QFileInfo(localPathFromUrl(slide.source)).fileName();
        if (name.isEmpty())
            return u"[ %1 ]"_s.arg(label);
        return u"[ %1 ]  %2"_s.arg(label, name);
    }
    case SlideKind::Blank:
        break;
    }
    return {};
}

// Whether the window still shows a picture it was given for the key.
template <typename Cache>
SlideMediaPictures::Shown shownFor(const Cache& cache, const QString& key)
{
    return cache.contains(key) ? SlideMediaPictures::Shown::Earlier : SlideMediaPictures::Shown::Nothing;
}

// The picture last shown for the key, so that one the shared cache let go of meanwhile
// stays up while it is read again; the newest replaces it once it is in. A file found
// gone takes its picture with it.
template <typename Cache>
QPixmap keepShown(Cache& cache, const QString& key, const QPixmap& pixmap, int limit, const Slide& slide)
{
    // A null picture means that it is not in yet or cannot be had. Only a file known to be missing
    // removes the kept one; otherwise the old picture is returned.
    if (pixmap.isNull()) {
        if (!cache.contains(key))
            return {};
        if (slideMediaFileMissing(slide)) {
            cache.remove(key);
            return {};
        }
        return cache.value(key);
    }
    // The cache is emptied as a whole, not entry by entry. With a limit of 6 it grows to seven
    // pictures, and an eighth key clears it and is then its only entry. A key already present is
    // replaced without clearing.
    if (cache.size() > limit && !cache.contains(key))
        cache.clear();
    cache.insert(key, pixmap);
    return pixmap;
}

} // namespace

// The engine may be null: the window then shows a layout from the settings and repaints by its
// clock, and the members that read the engine test for it first.
StageDisplayWindow::StageDisplayWindow(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_engine(engine)
{
    setWindowTitle(tr("Kelvane Stage Display"));
    setStyleSheet(u"background:#000;"_s);
    reloadLayout();

    connect(MediaDecoder::primary(), &MediaDecoder::frameReady, this, [this](const QImage& frame, MediaFit fit) {
        // A hidden window keeps no live frame, since hideEvent has dropped it, so frames that
        // arrive meanwhile are not stored either.
        if (!isVisible())
            return;
        m_liveVideoFrame = frame;
        m_liveVideoFit = fit;
        update();
    });
    connect(MediaDecoder::secondary(), &MediaDecoder::frameReady, this, [this](const QImage& frame, MediaFit fit) {
        if (!isVisible())
            return;
        m_backgroundFrame = frame;
        m_backgroundFit = fit;
        update();
    });
    if (m_engine) {
        connect(m_engine, &KelvaneEngine::liveChanged, this, [this] {
            // The order counts. Dropping the program frame decides m_programPending, which is
            // tested below, and syncLiveVideo has to settle the video frame before the layout step
            // asks whether slide media covers the layout.
            dropProgramFrame();
            syncLiveVideo();
            prepareLayoutPicture();
            // A mirrored program drawn ahead repaints the window once it is handed over.
            if (!m_programPending)
                update();
        });
        connect(m_engine, &KelvaneEngine::presentationChanged, this, [this] {
            // The pictures may belong to slides that are no longer in the presentation, so they
            // are let go before anything is drawn from them.
            clearCaches();
            dropProgramFrame();
            prepareLayoutPicture();
            update();
        });
        // What the layout shows is drawn ahead; the window repaints once it is handed over.
        const auto relayout = [this] {
            // A new layout drawing is requested only if its content differs, yet the repaint is
            // needed anyway: the slide picture, message card and countdown are painted straight
            // onto the window.
            prepareLayoutPicture();
            update();
        };
        connect(m_engine, &KelvaneEngine::timersChanged, this, relayout);
        // Slide pictures are read off this thread; the layout takes them in once they are.
        whenSlideMediaThumbnailsArrive(this, relayout);
        connect(m_engine, &KelvaneEngine::quickScreenChanged, this, relayout);
        connect(m_engine, &KelvaneEngine::stageLayoutsChanged, this, &StageDisplayWindow::reloadLayout);
        connect(m_engine, &KelvaneEngine::screensChanged, this, &StageDisplayWindow::reloadLayout);
        connect(m_engine, &KelvaneEngine::themeChanged, this, [this] {
            dropProgramFrame();
            update();
        });
        // The mirrored program is drawn with the active theme, which changes with the list.
        connect(m_engine, &KelvaneEngine::themesChanged, this, [this] { dropProgramFrame(); });
    }
    // Each tick repaints, and painting takes a new layout snapshot. A running timer changes its
    // text every second, while the system clock's "h:mm" changes once a minute, so many ticks
    // reuse the picture they have.
    m_clockTimer.setInterval(1000);
    connect(&m_clockTimer, &QTimer::timeout, this, [this] { update(); });
    m_clockTimer.start();

    syncLiveVideo();
}

StageDisplayWindow::~StageDisplayWindow()
{
    // The reason is built from the window's address, so it has to be released before that address
    // can belong to another window.
    KeepAwake::shared().setHeld(keepAwakeReason(), false);
}

QString StageDisplayWindow::keepAwakeReason() const
{
    return u"stage:%1"_s.arg(quintptr(this), 0, 16);
}

void StageDisplayWindow::reloadLayout()
{
    // With an engine the layout comes from the one that applies to the stage output. Without one
    // it is read from the settings, and an empty setting gives the default layout.
    if (m_engine) {
        m_layout = stageLayoutForOutput(*m_engine, kStageOutputId);
    } else {
        const QByteArray json = QSettings().value(u"stage/layoutJSON"_s).toString().toUtf8();
        m_layout = json.isEmpty() ? defaultStageLayout() : stageLayoutFromJson(QJsonDocument::fromJson(json).object());
    }
    prepareLayoutPicture();
    update();
}

void StageDisplayWindow::clearCaches()
{
    m_slideMediaCache.clear();
    m_currentSlideCache.clear();
}

// Keeps a live frame only while the window is visible and the live slide is a video; in all other
// cases the frame is dropped, which lets paintEvent fall through to the next source.
void StageDisplayWindow::syncLiveVideo()
{
    if (m_engine && isVisible() && m_engine->liveCue()) {
        const Slide slide = m_engine->rawLiveSlide();
        if (slide.kind == SlideKind::Video) {
            m_liveVideoFit = slide.fit;
            const QImage current = MediaDecoder::primary()->currentFrame();
            // Takes over the decoder's current frame when none is held, so that a paused video
            // still has a picture. A frame already held stays until frameReady brings the next
            // one.
            if (m_liveVideoFrame.isNull() && !current.isNull())
                m_liveVideoFrame = current;
            return;
        }
    }
    m_liveVideoFrame = QImage();
}

QString StageDisplayWindow::stageMessage() const
{
    // Target 2 leaves the stage out, and target 1 leaves the audience output out; other values
    // reach both.
    if (m_engine && m_engine->quickScreen.shown && m_engine->quickScreen.target != 2)
        return m_engine->quickScreen.text;
    return {};
}

bool StageDisplayWindow::countdownOnStage() const
{
    // Style is the countdown's route here: 2 keeps it off the stage. The same test decides in
    // layoutSnapshot whether the layout's timer elements make way for the card.
    return m_engine && m_engine->countdown.active && m_engine->countdown.style != 2;
}

std::optional<Slide> StageDisplayWindow::nextSlide() const
{
    const Cue* live = m_engine ? m_engine->liveCue() : nullptr;
    if (!live)
        return std::nullopt;
    const QList<Slide> slides = m_engine->slidesForCue(*live);
    // The live index may lie past the end when a cue has lost slides, so it is clamped. The inner
    // maximum keeps the upper bound at 0 for a cue without slides, since clamp needs its bounds in
    // order.
    const int index = std::clamp(m_engine->liveSlideIndex, 0, std::max(0, int(slides.size()) - 1));
    if (index + 1 < slides.size())
        return slides.at(index + 1);
    // On the last slide the next cue's first one follows: with three slides and index 2, 3 < 3
    // fails and the next cue is asked. Only that cue is tried; if it has no slides, there is no
    // next slide.
    const int nextCue = m_engine->liveCueIndex + 1;
    if (nextCue < m_engine->runningOrder.size()) {
        const QList<Slide> following = m_engine->slidesForCue(m_engine->runningOrder.at(nextCue));
        if (!following.isEmpty())
            return following.first();
    }
    return std::nullopt;
}

QString StageDisplayWindow::textForSource(StageObjectSource source) const
{
    if (!m_engine)
        return {};
    const KelvaneEngine& engine = *m_engine;
    const Cue* live = engine.liveCue();
    const Cue* nextCue = live && engine.liveCueIndex + 1 < engine.runningOrder.size()
                             ? &engine.runningOrder.at(engine.liveCueIndex + 1)
                             : nullptr;
    // The time comes from the engine's clock, not from the system directly, so the timer and the
    // clock text agree with the countdown card.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(engine.clock());
    switch (source) {
    case StageObjectSource::CurrentSlide:
        return live ? slideText(engine.rawLiveSlide()) : QString();
    case StageObjectSource::NextSlide: {
        const std::optional<Slide> next = nextSlide();
        return next ? slideText(*next) : QString();
    }
    case StageObjectSource::Timer: {
        // An active countdown goes before the automatic advance. Without a valid end time there is
        // no text.
        const QDateTime end = engine.countdown.active ? engine.countdown.endsAt : engine.autoAdvanceDeadline;
        if (!end.isValid())
            return {};
        // Time that has run out stays at 0:00. Minutes are not split into hours: 125 seconds give
        // "2:05" and 3725 give "62:05".
        const qint64 seconds = std::max<qint64>(0, now.secsTo(end));
        return u"%1:%2"_s.arg(qlonglong(seconds / 60)).arg(qlonglong(seconds % 60), 2, 10, QLatin1Char('0'));
    }
    case StageObjectSource::SystemClock:
        return now.toLocalTime().toString(u"h:mm"_s);
    case StageObjectSource::PresentationName:
        return engine.serviceName;
    case StageObjectSource::StageMessage:
        return stageMessage();
    case StageObjectSource::SlideCount: {
        if (!live)
            return {};
        const int count = int(engine.slidesForCue(*live).size());
        if (count == 0)
            return {};
        // The count is at least 1 here, so the bounds are in order. Index 0 of four slides reads
        // "Slide 1 of 4".
        const int index = std::clamp(engine.liveSlideIndex, 0, count - 1);
        return tr("Slide %1 of %2").arg(index + 1).arg(count);
    }
    case StageObjectSource::Playlist:
        if (engine.liveCueIndex >= 0 && !engine.runningOrder.isEmpty())
            return tr("Cue %1 of %2").arg(engine.liveCueIndex + 1).arg(engine.runningOrder.size());
        return {};
    case StageObjectSource::ScriptureReference:
        return live && live->kind == CueKind::Scripture ? live->title : QString();
    case StageObjectSource::ScriptureVerse:
        return live && live->kind == CueKind::Scripture ? slideText(engine.liveSlide()) : QString();
    case StageObjectSource::NextScriptureReference:
        return nextCue && nextCue->kind == CueKind::Scripture ? nextCue->title : QString();
    case StageObjectSource::NextScriptureVerse: {
        if (!nextCue || nextCue->kind != CueKind::Scripture)
            return {};
        const QList<Slide> slides = engine.slidesForCue(*nextCue);
        return slides.isEmpty() ? QString() : slideText(slides.first());
    }
    case StageObjectSource::AiConfidence:
    case StageObjectSource::OperatorNote:
    case StageObjectSource::VideoCountdown:
    case StageObjectSource::ChordChart:
    case StageObjectSource::ScriptureTranslation:
    case StageObjectSource::NextScriptureTranslation:
        break;
    }
    return {};
}

// Gives a picture only for the current and next slide, and only if that slide is an image or video
// with a local path. For other sources the null pixmap leaves the element without one.
QPixmap StageDisplayWindow::pixmapForSource(StageObjectSource source)
{
    if (!m_engine)
        return {};
    std::optional<Slide> slide;
    if (source == StageObjectSource::CurrentSlide) {
        if (m_engine->liveCue())
            slide = m_engine->rawLiveSlide();
    } else if (source == StageObjectSource::NextSlide) {
        slide = nextSlide();
    }
    if (!slide || !isMediaSlide(*slide))
        return {};
    const QString path = localPathFromUrl(slide->source);
    if (path.isEmpty())
        return {};
    // Asked every time: the shared cache answers from memory and tests the file now and then.
    const QPixmap picture = slideMediaThumbnail(*m_engine, *slide, 1920, shownFor(m_slideMediaCache, path));
    // Kept by path alone, because these pictures are requested at one fixed size; the cache for
    // the window's own slide picture adds the window size to its key.
    return keepShown(m_slideMediaCache, path, picture, kMaxThumbnails, *slide);
}

QString StageDisplayWindow::currentSlideKey() const
{
    if (!m_engine || !m_engine->liveCue())
        return {};
    const Slide slide = m_engine->rawLiveSlide();
    const QString path = isMediaSlide(slide) ? localPathFromUrl(slide.source) : QString();
    // A picture at /media/a.png in a 1920x1080 window has the key "/media/a.png|1920x1080", so a
    // resize asks for a new one. An empty key means that there is no live media slide, and callers
    // rely on it to know that the engine and live cue exist.
    return path.isEmpty() ? QString() : u"%1|%2x%3"_s.arg(path).arg(width()).arg(height());
}

QPixmap StageDisplayWindow::currentSlidePixmap()
{
    const QString key = currentSlideKey();
    if (key.isEmpty())
        return {};
    const Slide slide = m_engine->rawLiveSlide();
    const QString path = localPathFromUrl(slide.source);
    // Read off this thread to cover the window, or a video's library thumbnail; until it
    // is in, the window shows the layout, as for a picture that is missing.
    QPixmap picture;
    SlideMediaPictures* pictures = SlideMediaPictures::shared();
    // Only still images are read at the window's size. Videos, and images when there is no shared
    // reader, use the thumbnail sized by the window's longer side.
    if (slide.kind == SlideKind::Image && pictures) {
        picture = pictures->picture(QFileInfo(path).absoluteFilePath(), slidePictureBox(), ScaledFit::CoverUnenlarged,
                                    shownFor(m_currentSlideCache, key));
    } else {
        picture = slideMediaThumbnail(*m_engine, slide, std::max(width(), height()),
                                      shownFor(m_currentSlideCache, key));
    }
    return keepShown(m_currentSlideCache, key, picture, kMaxSlidePictures, slide);
}

QSize StageDisplayWindow::slidePictureBox() const
{
    // At least one pixel each way, and no more than the image limit. The request in
    // currentSlidePixmap and the question in slidePictureAwaited must use this same box, or the
    // read under way would not be recognised.
    return {std::clamp(width(), 1, kMaxImageSide), std::clamp(height(), 1, kMaxImageSide)};
}

bool StageDisplayWindow::slidePictureAwaited() const
{
    SlideMediaPictures* pictures = SlideMediaPictures::shared();
    if (!pictures || currentSlideKey().isEmpty())
        return false;
    const Slide slide = m_engine->rawLiveSlide();
    // Only images are waited for; while a video's thumbnail is missing, the layout is shown.
    if (slide.kind != SlideKind::Image)
        return false;
    const QString path = QFileInfo(localPathFromUrl(slide.source)).absoluteFilePath();
    return pictures->firstReadUnderWay(path, slidePictureBox(), ScaledFit::CoverUnenlarged);
}

void StageDisplayWindow::rememberShown(const QPixmap& pixmap, const QImage& image, const QRectF& target)
{
    // Notes what the last paint put up, with the window size it was made for, so that paintEvent
    // can repeat it while the next slide's picture is read. A null pixmap and a null image
    // together stand for black.
    m_shown = {true, size(), pixmap, image, target};
}

bool StageDisplayWindow::slideMediaCovers() const
{
    // Answers from what is held already and starts no read: a slide picture still on its way does
    // not count as covering.
    if (!m_liveVideoFrame.isNull() || !m_backgroundFrame.isNull())
        return true;
    const QString key = currentSlideKey();
    return !key.isEmpty() && m_currentSlideCache.contains(key);
}

void StageDisplayWindow::dropProgramFrame()
{
    // The outgoing frame stays as the held one, and a null frame does not overwrite it, so two
    // drops in a row still leave something to show.
    if (!m_programFrame.isNull())
        m_heldProgramFrame = m_programFrame;
    m_programFrame = QImage();
    // Must be raised before the new request, which captures it: a drawing of generation 4 that
    // arrives when the counter is at 5 is ignored.
    ++m_programGeneration;
    prepareProgramFrame();
}

const QImage& StageDisplayWindow::programFrame()
{
    // The callers have checked the engine, which is used without a test below. Once a frame is
    // stored, repaints return here until dropProgramFrame clears it.
    if (!m_programFrame.isNull())
        return m_programFrame;
    // Drawn in a worker, shared with the audience outputs where they show the same
    // picture; the last one stays up meanwhile.
    const SlideLayerParams params{m_engine->liveSlide(), m_engine->activeTheme, QSize(1920, 1080), true, QColor(Qt::black)};
    const quint64 generation = m_programGeneration;
    m_programFrame = requestSlideLayer(params, this, [this, generation](const QImage& image) {
        if (generation != m_programGeneration)
            return;
        m_programFrame = image;
        m_programPending = false;
        update();
    });
    if (!m_programFrame.isNull())
        return m_programFrame;
    // Returned without being stored in m_programFrame, which stays null; that is how
    // prepareProgramFrame sees that a drawing is still awaited.
    if (!m_heldProgramFrame.isNull())
        return m_heldProgramFrame;
    m_programFrame = renderSlideFrame(params.slide, params.theme); // nothing shown yet to hold
    return m_programFrame;
}

void StageDisplayWindow::prepareProgramFrame()
{
    // Reset first, so that with mirroring off nothing is awaited and the liveChanged handler
    // repaints at once.
    m_programPending = false;
    if (m_engine && readOutputSettings(kStageOutputId).mirrorProgram.value_or(false)) {
        programFrame();
        m_programPending = m_programFrame.isNull();
    }
}

StageLayoutSnapshot StageDisplayWindow::layoutSnapshot(const QSize& logical, qreal ratio)
{
    // A copy, because the timer elements removed below must return once the countdown ends.
    StageLayout shown = m_layout;
    if (countdownOnStage()) {
        // The countdown card takes the timer's place over the whole window.
        shown.objects.removeIf([](const StageElement& element) { return element.source == StageObjectSource::Timer; });
    }
    StageLayoutSnapshot snapshot = takeStageLayoutSnapshot(
        shown, [this](StageObjectSource source) { return textForSource(source); },
        [this](StageObjectSource source) { return pixmapForSource(source); });
    SlideMediaPictures* pictures = SlideMediaPictures::shared();
    if (!pictures)
        return snapshot;
    // The media elements' pictures and their files' stamps are read and tested off this
    // thread; what arrives or changes draws the layout again.
    for (const StageElement& element : std::as_const(shown.objects)) {
        // A file used by several elements is stamped once. Elements of other types and those
        // without a source need no stamp.
        if ((element.type != StageElementType::Image && element.type != StageElementType::Video)
            || element.src.isEmpty() || snapshot.fileStamps.contains(element.src))
            continue;
        if (const SlideMediaPictures::Stamp stamp = pictures->fileStamp(element.src); stamp.known)
            snapshot.fileStamps.insert(element.src, {stamp.fileTime, stamp.fileSize});
    }
    // Under the slide's own picture the layout is not drawn: reading its pictures as well
    // would only take budget and workers from the one shown.
    if (slideMediaCovers())
        return snapshot;
    const QHash<int, StageMediaRead> reads = stageMediaReads(shown, QRectF(QPointF(0, 0), QSizeF(logical)), ratio);
    for (auto read = reads.cbegin(); read != reads.cend(); ++read) {
        const QPixmap picture = pictures->picture(read->path, read->pixels, ScaledFit::Stretched);
        // A picture not yet read is left out of the snapshot; its arrival triggers a new layout
        // pass that finds it.
        if (!picture.isNull()) {
            snapshot.mediaPictures.insert(read.key(), picture.toImage());
            snapshot.mediaPictureKeys.insert(read.key(), picture.cacheKey());
        }
    }
    return snapshot;
}

void StageDisplayWindow::prepareLayoutPicture()
{
    // Called when something changed, not when painting, so it may not stop to draw: it only asks
    // for the new picture in advance.
    layoutPicture(false);
}

// The layout's text costs about a frame to fit and draw at stage sizes, too much for the
// GUI thread at every change and clock tick: it is drawn in a worker, once per change,
// and the last whole picture stays up until the new one is handed over. Only the first
// picture, or one at a new window size, is drawn here and now.
const QImage& StageDisplayWindow::layoutPicture(bool mayWait)
{
    // Elements are laid out in logical units, while the image is made in device pixels: a
    // 1920x1080 window at ratio 1.5 needs 2880x1620.
    const qreal ratio = devicePixelRatioF();
    const QSize logical(std::clamp(width(), 0, kMaxImageSide), std::clamp(height(), 0, kMaxImageSide));
    const QSize pixels = (QSizeF(logical) * ratio).toSize();
    // A size that is empty or over the image limit gets no picture. Clearing the key as well makes
    // the next usable size draw again instead of matching the old key.
    if (pixels.isEmpty() || pixels.width() > kMaxImageSide || pixels.height() > kMaxImageSide) {
        m_layoutPicture = QImage();
        m_layoutKey.clear();
        return m_layoutPicture;
    }
    StageLayoutSnapshot snapshot = layoutSnapshot(logical, ratio);
    const QByteArray key = stageLayoutSnapshotKey(snapshot, pixels, ratio);
    // Same content, size and ratio as the picture in hand, which is the usual outcome of a repaint
    // between changes.
    if (key == m_layoutKey)
        return m_layoutPicture;
    // Captures values and no widget, because it may run in a worker while the window goes on
    // changing.
    const auto paint = [snapshot = std::move(snapshot), logical, pixels, ratio] {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintStageLayout(painter, QRectF(QPointF(0, 0), QSizeF(logical)), snapshot);
        return image;
    };
    const auto take = [this, &key](const QImage& image) -> const QImage& {
        m_layoutPicture = image;
        m_layoutKey = key;
        m_wantedLayoutKey = key;
        ++m_layoutSerial; // a drawing still on its way shows an older state
        return m_layoutPicture;
    };
    // The same picture may have been drawn before and kept; it is then taken over without a
    // worker.
    if (const QImage drawn = drawnKeptPicture(key); !drawn.isNull())
        return take(drawn);
    // The last picture may stand in only if it has the size now needed. After a resize it would
    // not fit the window.
    const bool held = !m_layoutPicture.isNull() && m_layoutPicture.size() == pixels;
    if (!held) {
        // Ahead of a paint a picture of the wrong size is dropped and a worker asked for the new
        // one. During a paint there is nothing to show instead, so it is drawn at once.
        if (!mayWait)
            m_layoutPicture = QImage();
        else
            return take(keptPicture(key, paint));
    }
    // While a drawing is on its way, further paints with the same key do not ask again. If content
    // B is requested as serial 5 and C as serial 6, B is ignored on arrival because the counter no
    // longer says 5.
    if (key != m_wantedLayoutKey) {
        m_wantedLayoutKey = key;
        const quint64 serial = ++m_layoutSerial;
        const QImage ready = requestKeptPicture(key, paint, this, [this, key, serial](const QImage& image) {
            if (serial != m_layoutSerial)
                return;
            m_layoutPicture = image;
            m_layoutKey = key;
            update();
        });
        if (!ready.isNull())
            return take(ready);
    }
    return m_layoutPicture;
}

// Goes from the back to the front. The first source with a picture fills the window, and each
// branch records what it drew for the next wait; the two cards are left out of that record because
// they are painted anew every time.
void StageDisplayWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF whole = rect();
    // A blank turns the stage black unless a quick message is up or the clear target is 1. Black
    // is recorded as shown, so that a wait for the next picture stays black.
    if (m_engine && m_engine->blank && !m_engine->quickScreen.shown && m_engine->clearTarget != 1) {
        painter.fillRect(whole, Qt::black);
        rememberShown({}, {}, {});
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    if (m_engine && readOutputSettings(kStageOutputId).mirrorProgram.value_or(false)) {
        // The window repaints every second for its clock; the program is drawn once per change.
        const QImage& program = programFrame();
        // Fitted inside with its proportions kept: a 1920x1080 program in a 1280x1024 window
        // becomes 1280x720, starting 152 pixels down.
        const QSize fitted = program.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        painter.drawImage(target, program);
        // About half-opaque black over the mirror, which keeps what is painted on top readable.
        // The layout picture has a transparent background, so the dimmed program shows through it.
        painter.fillRect(whole, QColor(0, 0, 0, 130));
    }

    QImage media = m_liveVideoFrame;
    MediaFit fit = m_liveVideoFit;
    if (media.isNull()) {
        media = m_backgroundFrame;
        fit = m_backgroundFit;
    }
    // Without a video frame the fit has to come from the live slide, whose picture may be drawn
    // next.
    if (media.isNull() && m_engine)
        fit = m_engine->rawLiveSlide().fit;
    painter.save();
    // Fill and Tile give rectangles larger than the window. The clip is lifted again by restore()
    // before the cards are painted.
    painter.setClipRect(whole);
    if (!media.isNull()) {
        const QRectF target = mediaFitRect(media.size(), whole, fit);
        painter.drawImage(target, media);
        rememberShown({}, media, target);
    } else if (const QPixmap slidePicture = currentSlidePixmap(); !slidePicture.isNull()) {
        const QRectF target = mediaFitRect(slidePicture.size(), whole, fit);
        painter.drawPixmap(target, slidePicture, slidePicture.rect());
        rememberShown(slidePicture, {}, target);
    } else if (m_shown.valid && m_shown.window == size() && slidePictureAwaited()) {
        // The picture is being read: what was shown stays up rather than the layout.
        if (!m_shown.pixmap.isNull())
            painter.drawPixmap(m_shown.target, m_shown.pixmap, m_shown.pixmap.rect());
        else if (!m_shown.image.isNull())
            painter.drawImage(m_shown.target, m_shown.image);
        else
            painter.fillRect(whole, Qt::black);
    } else {
        // Painting may draw the layout at once if no picture of this size exists, so the window
        // does not come up empty.
        const QImage& picture = layoutPicture(true);
        if (!picture.isNull())
            painter.drawImage(QPointF(0, 0), picture);
        rememberShown({}, picture, QRectF(QPointF(0, 0), picture.deviceIndependentSize()));
    }
    painter.restore();

    m_messageCard.paint(painter, whole, stageMessage(), this);
    if (countdownOnStage()) {
        paintCountdown(painter, whole, m_engine->countdown, QDateTime::fromMSecsSinceEpoch(m_engine->clock()),
                       loadTimerStyle());
    }
}

void StageDisplayWindow::showOnDisplay(QScreen* screen)
{
    m_placed = true;
    // A display passed in overrides the settings; the choice below is made only when there is
    // none.
    if (!screen) {
        const QSettings settings;
        const QString assigned = settings.value(u"screen/stageDisplay"_s).toString();
        const QString audience = settings.value(u"screen/audienceDisplay"_s).toString();
        const QList<QScreen*> screens = QGuiApplication::screens();
        const QScreen* primary = QGuiApplication::primaryScreen();
        const QString primaryName = primary ? primary->name() : QString();
        QString chosen;
        if (assigned.isEmpty()) {
            for (const QScreen* candidate : screens) {
                // The stage avoids both the primary display and the audience's. With A primary, B
                // for the audience and C free, the choice is C; with only A and B it falls back to
                // A.
                if (candidate->name() != primaryName && candidate->name() != audience) {
                    chosen = candidate->name();
                    break;
                }
            }
            if (chosen.isEmpty())
                chosen = primaryName.isEmpty() && !screens.isEmpty() ? screens.first()->name() : primaryName;
        } else {
            const bool connected = std::any_of(screens.cbegin(), screens.cend(),
                                               [&](const QScreen* s) { return s->name() == assigned; });
            // A saved display that is not connected is not replaced. The window hides and reports
            // the name, and nothing further is prepared.
            if (!connected) {
                hide();
                emit assignedDisplayMissing(assigned);
                return;
            }
            chosen = assigned;
        }
        for (QScreen* candidate : screens) {
            if (candidate->name() == chosen) {
                screen = candidate;
                break;
            }
        }
    }

    // The layout and window state may have changed since the last placement, so the layout is read
    // again before the window is shown.
    reloadLayout();
    syncLiveVideo();

    if (screen) {
        setGeometry(screen->geometry());
        if (QWindow* native = windowHandle())
            native->setScreen(screen);
    }
    showFullScreen();
    // Full screen may end up with a different geometry; the chosen display's rectangle is then
    // applied again, also to the native window.
    if (screen && geometry() != screen->geometry()) {
        setGeometry(screen->geometry());
        if (QWindow* native = windowHandle())
            native->setGeometry(screen->geometry());
    }
}

void StageDisplayWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The stage holds the machine awake whenever it is visible, while the audience window does so
    // by the mode it was placed in.
    KeepAwake::shared().setHeld(keepAwakeReason(), true);
}

void StageDisplayWindow::hideEvent(QHideEvent* event)
{
    // Frames are ignored while the window is hidden, so this one would be out of date when it is
    // shown again.
    m_liveVideoFrame = QImage();
    KeepAwake::shared().setHeld(keepAwakeReason(), false);
    QWidget::hideEvent(event);
}

void StageDisplayWindow::closeEvent(QCloseEvent* event)
{
    // Cleared before the signal goes out, so closed() is sent once per placement and its receivers
    // see a window that is no longer placed.
    const bool wasPlaced = std::exchange(m_placed, false);
    KeepAwake::shared().setHeld(keepAwakeReason(), false);
    QWidget::closeEvent(event);
    if (wasPlaced)
        emit closed();
}

void StageDisplayWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace ryx
