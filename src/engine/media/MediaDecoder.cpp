/*
 * Drives one media player per decoder from the engine's state. Once attachEngine has connected the
 * signals, each change runs syncLive or syncBackground, which compares the wanted media with what
 * is loaded and starts, keeps or clears it. Video frames pass from onFrame through the converter
 * to collectFrame, while posters and stills arrive from the thread pool; all of them end in
 * m_image and handOut. Until an engine is attached the sync methods return at once and the player
 * has no source.
 */
#include "engine/media/MediaDecoder.h"

#include "engine/KelvaneEngine.h"
#include "engine/audio/AudioRouter.h"
#include "engine/media/VideoFrameConverter.h"
#include "model/media/MediaFiles.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QFuture>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPromise>
#include <QThreadPool>
#include <QVideoSink>

#include <memory>

namespace ryx {

namespace {

// Reads a picture on the global thread pool; the continuation runs on `context`'s thread
// and is dropped with it.
template <typename Done>
void loadImageAsync(QObject* context, const QString& path, bool onlyIfExists, Done done)
{
    // QPromise can only be moved, so a shared pointer lets the pool's lambda be copied and keeps
    // the promise alive until the worker has finished.
    auto promise = std::make_shared<QPromise<QImage>>();
    QFuture<QImage> future = promise->future();
    QThreadPool::globalInstance()->start([promise, path, onlyIfExists] {
        promise->start();
        QImage image;
        // A missing or unreadable file still completes the promise, with a null image, so `done`
        // has to test for null.
        if (!onlyIfExists || QFileInfo::exists(path))
            image.load(path);
        promise->addResult(image);
        promise->finish();
    });
    future.then(context, [done](const QImage& image) { done(image); });
}

} // namespace

MediaDecoder* MediaDecoder::primary()
{
    // Kept until the process ends: the player must not outlive the application object
    // in a static destructor.
    static MediaDecoder* const decoder = new MediaDecoder(Primary, nullptr);
    return decoder;
}

MediaDecoder* MediaDecoder::secondary()
{
    static MediaDecoder* const decoder = new MediaDecoder(Secondary, nullptr);
    return decoder;
}

// Any kind other than Secondary becomes Primary. The converter gets a callback that only queues
// collectFrame, which moves the result from the calling thread to this object's thread.
MediaDecoder::MediaDecoder(int kind, QObject* parent)
    : QObject(parent)
    , m_kind(kind == Secondary ? Secondary : Primary)
{
    m_converter = std::make_unique<VideoFrameConverter>(
        [this] { QMetaObject::invokeMethod(this, &MediaDecoder::collectFrame, Qt::QueuedConnection); });
    m_player = new QMediaPlayer(this);
    m_audioOutput = new QAudioOutput(this);
    m_sink = new QVideoSink(this);
    m_player->setAudioOutput(m_audioOutput);
    m_player->setVideoOutput(m_sink);
    applyAudioDevice();
    // Direct: the frame is only handed to the converter, on whatever thread the back end
    // presents it.
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &MediaDecoder::onFrame, Qt::DirectConnection);
    connect(AudioRouter::instance(), &AudioRouter::changed, this, &MediaDecoder::applyAudioDevice);
}

MediaDecoder::~MediaDecoder()
{
    // The frame source is stopped and disconnected before the converter goes, because onFrame uses
    // the converter directly and may run on another thread. The converter is destroyed here, while
    // the members its callback leads to still exist.
    m_player->stop();
    m_player->setSource(QUrl());
    disconnect(m_sink, nullptr, this, nullptr);
    m_converter.reset();
}

void MediaDecoder::attachEngine(KelvaneEngine* engine)
{
    // The first engine stays for good; a later call, or one with null, changes nothing. This also
    // keeps the signals from being connected twice.
    if (m_engine || !engine)
        return;
    m_engine = engine;
    if (m_kind == Secondary) {
        connect(engine, &KelvaneEngine::backgroundMediaChanged, this, &MediaDecoder::syncBackground);
        connect(engine, &KelvaneEngine::liveChanged, this, &MediaDecoder::syncBackground);
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
                [this](QMediaPlayer::MediaStatus status) { onMediaStatus(status); });
        connect(m_player, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error error, const QString& text) { onError(error, text); });
        // Picks up a background that was set before the engine was attached, for which no signal
        // will come.
        syncBackground();
        return;
    }
    connect(engine, &KelvaneEngine::liveChanged, this, &MediaDecoder::syncLive);
    connect(engine, &KelvaneEngine::videoPlayRequested, this, &MediaDecoder::play);
    connect(engine, &KelvaneEngine::videoPauseRequested, this, &MediaDecoder::pause);
    connect(engine, &KelvaneEngine::videoTogglePlayRequested, this, &MediaDecoder::togglePlay);
    connect(engine, &KelvaneEngine::videoSeekRequested, this, [this](qlonglong positionMs) { seek(positionMs); });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &MediaDecoder::reportState);
    connect(m_player, &QMediaPlayer::durationChanged, this, &MediaDecoder::reportState);
    connect(m_player, &QMediaPlayer::positionChanged, this, &MediaDecoder::onPosition);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) { onMediaStatus(status); });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString& text) { onError(error, text); });
    syncLive();
}

void MediaDecoder::applyAudioDevice()
{
    QAudioDevice device = AudioRouter::instance()->deviceForRole(FrontOfHouse);
    // Without a device for the role, sound goes to the system's default output.
    if (device.isNull())
        device = QMediaDevices::defaultAudioOutput();
    if (m_audioOutput->device() != device)
        m_audioOutput->setDevice(device);
}

// Runs on every liveChanged, so also for a mere mute or loop change. Fit, mute and loops are
// therefore set each time, but the source is loaded only when the url differs.
void MediaDecoder::syncLive()
{
    if (!m_engine)
        return;
    const Slide slide = m_engine->liveSlide();
    const QString path = localPathFromUrl(slide.source);
    if (m_engine->liveCue() && slide.kind == SlideKind::Video && !path.isEmpty()) {
        m_liveSource = slide.source;
        m_fit = slide.fit;
        m_audioOutput->setMuted(slide.muted);
        m_player->setLoops(slide.loops ? QMediaPlayer::Infinite : QMediaPlayer::Once);
        const QUrl url = QUrl::fromLocalFile(path);
        if (m_player->source() != url) {
            m_awaitingFirstFrame = true;
            // The source has to be set before the poster is requested: setPlayerSource raises the
            // generation, and loadPoster captures it. In the other order the poster would be
            // dropped as belonging to the previous source.
            setPlayerSource(url);
            loadPoster(path);
            m_player->play();
        } else if (m_player->playbackState() != QMediaPlayer::PausedState) {
            m_player->play();
        }
        return;
    }
    m_liveSource.clear();
    stopAndClearSource();
    // The null picture goes out once; further live changes without a video find m_image already
    // null and stay silent.
    if (!m_image.isNull()) {
        m_image = QImage();
        handOut(m_image);
    }
}

// Handles three cases: no background clears everything, a video goes to the player, and a still
// picture empties the player and is loaded from its file. m_backgroundSource tells whether the
// wanted media is the one already taken up.
void MediaDecoder::syncBackground()
{
    if (!m_engine)
        return;
    const BackgroundMedia background = m_engine->effectiveBackgroundMedia();
    if (background.url.isEmpty()) {
        stopAndClearSource();
        m_backgroundSource.clear();
        m_pendingStill.clear();
        if (!m_image.isNull()) {
            m_image = QImage();
            handOut(m_image);
        }
        return;
    }
    m_fit = background.fit;
    if (background.isVideo) {
        m_pendingStill.clear();
        // The same video is not reloaded; its last picture goes out again because the fit may have
        // changed. A source the player found invalid fails this test and is loaded anew.
        if (background.url == m_backgroundSource && hasValidSource()) {
            handOut(m_image);
            if (m_player->playbackState() == QMediaPlayer::PlayingState)
                return;
        } else {
            m_backgroundSource = background.url;
            m_audioOutput->setMuted(background.muted);
            m_player->setLoops(background.loops ? QMediaPlayer::Infinite : QMediaPlayer::Once);
            setPlayerSource(QUrl::fromLocalFile(localPathFromUrl(background.url)));
        }
        m_player->play();
        return;
    }
    stopAndClearSource();
    if (background.url == m_backgroundSource) {
        // While the picture loads, its arrival hands it out with the fit set here.
        if (m_pendingStill.isEmpty())
            handOut(m_image);
        return;
    }
    m_backgroundSource = background.url;
    loadStill(background.url);
}

// Shows the library thumbnail until the first frame arrives. Without a thumbnail nothing is handed
// out, and the previous picture stays until a frame replaces it.
void MediaDecoder::loadPoster(const QString& path)
{
    QString thumbnail;
    for (const MediaAsset& asset : m_engine->mediaLibrary.assets) {
        if (localPathFromUrl(asset.url) == path) {
            thumbnail = asset.thumbnailPath;
            break;
        }
    }
    if (thumbnail.isEmpty())
        return;
    const quint64 generation = m_generation;
    loadImageAsync(this, thumbnail, true, [this, generation](const QImage& poster) {
        // A real frame that came first wins, and a poster of a video no longer live is dropped.
        if (poster.isNull() || generation != m_generation || !m_awaitingFirstFrame)
            return;
        m_image = poster;
        handOut(m_image);
    });
}

void MediaDecoder::loadStill(const QString& url)
{
    m_pendingStill = url;
    const QString path = localPathFromUrl(url);
    loadImageAsync(this, path, false, [this, url, path](const QImage& still) {
        // Checked by url and not by generation: syncBackground clears the player on every pass for
        // a still, which raises the generation while the same picture is still loading.
        if (m_pendingStill != url || m_backgroundSource != url)
            return;
        m_pendingStill.clear();
        // A picture that failed to load also replaces the old one, so the null image goes out and
        // the error names the file.
        m_image = still;
        if (still.isNull())
            m_engine->reportMediaError(QFileInfo(path).fileName());
        handOut(m_image);
    });
}

void MediaDecoder::stopAndClearSource()
{
    if (m_player->playbackState() != QMediaPlayer::StoppedState)
        m_player->stop();
    setPlayerSource(QUrl());
}

void MediaDecoder::setPlayerSource(const QUrl& url)
{
    // Raised on every call, even for an empty or unchanged url, so that frames submitted earlier
    // no longer match and collectFrame drops them.
    ++m_generation;
    m_player->setSource(url);
}

bool MediaDecoder::hasValidSource() const
{
    return !m_player->source().isEmpty() && m_player->mediaStatus() != QMediaPlayer::InvalidMedia;
}

void MediaDecoder::handOut(const QImage& image)
{
    emit frameReady(image, m_fit);
}

void MediaDecoder::onFrame(const QVideoFrame& frame)
{
    // Runs on the thread that presents the frame, which is why the generation is atomic. The frame
    // is stamped here, not when its conversion ends.
    m_converter->submit(frame, m_generation.load());
}

void MediaDecoder::collectFrame()
{
    const std::optional<VideoFrameConverter::Result> result = m_converter->take();
    // There may be nothing left to take, or the source has changed since: a frame stamped 5 is
    // dropped once the generation is 6.
    if (!result || result->generation != m_generation)
        return;
    if (result->valid) {
        m_awaitingFirstFrame = false;
        m_image = result->image;
        handOut(m_image);
        return;
    }
    // An invalid frame clears the live picture, except while a new video's poster is up.
    if (m_kind == Secondary || m_awaitingFirstFrame || m_image.isNull())
        return;
    m_image = QImage();
    handOut(m_image);
}

// Only a player set to play once reports the end, which MediaPlayout uses to move on. A looping
// player that has stopped at the end is started again instead.
void MediaDecoder::onMediaStatus(int status)
{
    if (status != QMediaPlayer::EndOfMedia)
        return;
    if (m_player->loops() == QMediaPlayer::Once) {
        const QString source = m_kind == Primary ? m_liveSource : m_backgroundSource;
        // The source is empty when the media was cleared before the status arrived; no end is
        // reported then.
        if (!source.isEmpty())
            m_engine->reportVideoEnded(source);
    } else if (m_player->playbackState() != QMediaPlayer::PlayingState) {
        m_player->play();
    }
}

void MediaDecoder::onError(int error, const QString& errorString)
{
    Q_UNUSED(error)
    const QString name = m_player->source().fileName();
    // With a source the message reads like "clip.mp4: text"; without one it is the error text
    // alone.
    m_engine->reportMediaError(name.isEmpty() ? errorString : QStringLiteral("%1: %2").arg(name, errorString));
    // The background picture is taken down on an error, while the primary decoder leaves its last
    // picture up.
    if (m_kind == Secondary && !m_image.isNull()) {
        m_image = QImage();
        handOut(m_image);
    }
}

void MediaDecoder::reportState()
{
    if (!m_engine)
        return;
    m_engine->reportVideoState(m_player->playbackState() == QMediaPlayer::PlayingState, m_player->position(),
                               m_player->duration());
}

void MediaDecoder::onPosition(qint64 positionMs)
{
    // Limits position reports to steps of 200 ms in either direction. After a report at 1000, 1150
    // is skipped and 1200 passes, and so does a jump back to 700. The initial -1 lets the first
    // position through.
    if (m_lastReportedPositionMs >= 0 && qAbs(positionMs - m_lastReportedPositionMs) < 200)
        return;
    m_lastReportedPositionMs = positionMs;
    reportState();
}

void MediaDecoder::play()
{
    if (hasValidSource())
        m_player->play();
}

void MediaDecoder::pause()
{
    m_player->pause();
}

void MediaDecoder::togglePlay()
{
    // Without a playable source the request is ignored, as in play and seek.
    if (!hasValidSource())
        return;
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
    else
        m_player->play();
}

void MediaDecoder::seek(qint64 positionMs)
{
    if (hasValidSource())
        m_player->setPosition(positionMs);
}

} // namespace ryx
