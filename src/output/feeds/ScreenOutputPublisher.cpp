/*
 * Keeps one feed per wanted output and moves each picture from the engine to that feed's sink. The
 * constructor, and later the engine's screensChanged signal, runs reconcile, which matches the
 * feeds to the screen model and runs the timer only while feeds exist. Other change signals just
 * mark feeds dirty; tick then picks the feeds to draw, startRender queues a snapshot on the feed's
 * worker, and collectFrames pushes the finished image. The feed and slot tables are touched
 * outside the workers only. What a worker shares with the GUI thread is a RenderSlot, guarded by
 * its two locks.
 */
#include "output/feeds/ScreenOutputPublisher.h"

#include "engine/KelvaneEngine.h"
#include "engine/media/MediaDecoder.h"
#include "engine/onair/ShownCountdown.h"
#include "output/OutputBus.h"
#include "output/ScreenScene.h"
#include "output/feeds/FeedRendering.h"
#include "output/feeds/FeedSnapshot.h"
#include "output/feeds/FeedWorker.h"
#include "output/overlays/OverlayBus.h"
#include "output/power/KeepAwake.h"
#include "render/slides/CountdownOverlay.h"

#include <QSet>

#include <mutex>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kTickMs = 33;

// A missing number gives empty text while 0 gives "0", so the two stay distinct in a signature.
QString decimalOrEmpty(const auto& value)
{
    return value ? QString::number(*value) : QString();
}

} // namespace

// One output's crossfade state. Renders take renderLock for their whole length (one at a
// time); the GUI thread's needs-frame test reads only the summary, which renders publish
// under their own short lock when they end.
struct ScreenOutputPublisher::RenderSlot {
    std::mutex renderLock;
    FeedRenderState state;

    mutable std::mutex summaryLock;
    // Stays -1 until a first render has published its result.
    qint32 revision = -1;
    bool fading = false;
    qint64 fadeStartMs = 0;
    qint32 fadeMs = 0;

    // Locks are taken in the order renderLock, then summaryLock. The second is held just for four
    // assignments, so the GUI thread never waits for a whole render when it asks about a fade.
    QImage renderLocked(const FeedSnapshot& snapshot)
    {
        const std::lock_guard<std::mutex> lock(renderLock);
        QImage frame = renderFeedSnapshot(snapshot, state);
        const std::lock_guard<std::mutex> summary(summaryLock);
        revision = state.revision;
        fading = !state.fadeFrom.isNull();
        fadeStartMs = state.fadeStartMs;
        fadeMs = state.fadeMs;
        return frame;
    }
};

ScreenOutputPublisher::ScreenOutputPublisher(KelvaneEngine* engine, OutputsFor outputsFor, MakeSink makeSink,
                                             QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_outputsFor(std::move(outputsFor))
    , m_makeSink(std::move(makeSink))
    , m_timer(this)
{
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &ScreenOutputPublisher::tick);
    // Without an engine nothing is connected and no feed is made, so the timer never starts.
    if (!engine)
        return;

    using E = KelvaneEngine;
    for (auto signal : {&E::liveChanged, &E::presentationChanged, &E::themeChanged, &E::themesChanged,
                        &E::looksChanged, &E::activeLookChanged, &E::lowerThirdStateChanged, &E::quickScreenChanged,
                        &E::timersChanged})
        connect(engine, signal, this, &ScreenOutputPublisher::markAllDirty);
    // Feeds that survive reconcile still need marking, since a screen can change its content
    // without changing any signature; new feeds start out dirty.
    connect(engine, &E::screensChanged, this, [this] {
        reconcile();
        markAllDirty();
    });
    connect(OverlayBus::instance(), &OverlayBus::changed, this, &ScreenOutputPublisher::markAllDirty);
    connect(OutputBus::instance(), &OutputBus::changed, this, &ScreenOutputPublisher::markAllDirty);
    // Several decoded frames between two ticks collapse into one dirty flag, so video costs at
    // most one render per tick and feed.
    for (MediaDecoder* decoder : {MediaDecoder::primary(), MediaDecoder::secondary()})
        connect(decoder, &MediaDecoder::frameReady, this, &ScreenOutputPublisher::markAllDirty);
    reconcile();
}

ScreenOutputPublisher::~ScreenOutputPublisher()
{
    m_timer.stop();
    for (Feed& feed : m_feeds) {
        // A render in hand is waited for and its frame dropped.
        feed.worker.reset();
        if (feed.sink)
            feed.sink->stop();
    }
    KeepAwake::shared().setHeld(keepAwakeReason(), false);
}

QString ScreenOutputPublisher::keepAwakeReason() const
{
    // The object's address keeps the keys of publishers alive at the same time apart. The
    // destructor must build the same key to release the hold.
    return u"feeds:%1"_s.arg(quintptr(this), 0, 16);
}

// A screen's name alone is enough unless it carries several outputs of this kind. Screen "Stage"
// with one such output gives "Stage"; with two, the one named "Left" gives "Stage · Left". An
// unnamed screen, or none, falls back to the output's own name.
QString ScreenOutputPublisher::feedName(const Output& output) const
{
    if (!m_engine)
        return {};
    const ScreenModel& model = m_engine->screenModel;
    const Screen* screen = screenCarryingOutput(model, output.id);
    const QString screenName = screen ? screen->name : QString();
    QString name;
    if (screenName.isEmpty()) {
        name = output.name;
    } else {
        int sameKind = 0;
        for (const OutputAssignment& assignment : screen->outputAssignments) {
            const Output* assigned = outputWithId(model, assignment.outputID);
            if (assigned && assigned->kind == output.kind)
                ++sameKind;
        }
        name = sameKind >= 2 ? screenName + u" \u00B7 "_s + output.name : screenName;
    }
    return name.isEmpty() ? u"Kelvane"_s : name;
}

// Whatever is in this text forces a feed to be torn down and restarted when it changes. An output
// named "Lobby" with display 3 and no SDI device gives "Lobby|", its UUID, then "|3|".
QString ScreenOutputPublisher::signatureOf(const Output& output) const
{
    return feedName(output) + u'|' + output.displayUUID + u'|' + decimalOrEmpty(output.displayID) + u'|'
           + decimalOrEmpty(output.sdiDeviceIndex);
}

void ScreenOutputPublisher::reconcile()
{
    if (!m_engine)
        return;
    struct Wanted {
        Output output;
        QString name;
        QString signature;
    };
    QHash<QString, Wanted> wanted;
    QStringList order;
    const QList<Output> outputs = m_outputsFor ? m_outputsFor(m_engine->screenModel) : QList<Output>();
    for (const Output& output : outputs) {
        if (!screenCarryingOutput(m_engine->screenModel, output.id))
            continue;
        // For a repeated id the first occurrence fixes the position and the last one supplies the
        // data.
        if (!wanted.contains(output.id))
            order.append(output.id);
        wanted.insert(output.id, Wanted{output, feedName(output), signatureOf(output)});
    }

    // Outdated sinks are stopped before any replacement starts, so an old and a new sink for one
    // output never run together.
    for (auto it = m_feeds.begin(); it != m_feeds.end();) {
        const auto found = wanted.constFind(it.key());
        if (found != wanted.constEnd() && found->signature == it->signature) {
            // Settings outside the signature, such as the alpha mode read in collectFrames, take
            // effect here without a restart.
            it->output = found->output;
            ++it;
            continue;
        }
        if (it->sink)
            it->sink->stop();
        it = m_feeds.erase(it);
    }

    for (const QString& id : std::as_const(order)) {
        if (m_feeds.contains(id))
            continue;
        const Wanted& entry = wanted[id];
        Feed feed;
        feed.signature = entry.signature;
        feed.output = entry.output;
        // Only a note crosses to the GUI thread; the frame waits in the worker.
        feed.worker = std::make_shared<FeedWorker>(
            [this] { QMetaObject::invokeMethod(this, "collectFrames", Qt::QueuedConnection); });
        if (m_makeSink)
            feed.sink = m_makeSink(entry.output);
        // A sink that cannot start stays inactive until its feed is replaced.
        if (feed.sink)
            feed.sink->start(entry.name);
        m_feeds.insert(id, std::move(feed));
    }

    if (m_feeds.isEmpty())
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
    updateLiveCount();
}

// Dropping both cached scenes matters as much as the flag: otherwise the next render would draw
// the old content again.
void ScreenOutputPublisher::markAllDirty()
{
    for (Feed& feed : m_feeds) {
        feed.dirty = true;
        feed.movingScene.reset();
        feed.renderScene.reset();
    }
}

void ScreenOutputPublisher::tick()
{
    if (!m_engine)
        return;
    const qint64 now = m_engine->clock();

    const CountdownTimer countdown = shownCountdown(*m_engine);
    const QString countdownText =
        countdown.active ? formatCountdown(countdownRemainingSeconds(countdown, QDateTime::currentDateTime()))
                         : QString();
    // Comparing the text gives one redraw per visible change instead of one per tick. When the
    // countdown ends the text becomes empty, which triggers a last redraw without it.
    if (countdownText != m_countdownText) {
        m_countdownText = countdownText;
        markAllDirty();
    }

    for (auto it = m_feeds.begin(); it != m_feeds.end(); ++it) {
        Feed& feed = *it;
        // A skipped feed keeps its dirty flag, so the change is drawn on a later tick once the
        // worker is free or the sink active.
        if (!feed.sink || !feed.sink->isActive() || feed.worker->isBusy())
            continue;
        if (!feed.movingScene) {
            const Screen* screen = screenCarryingOutput(m_engine->screenModel, it.key());
            feed.movingScene = buildScreenScene(*m_engine, screen ? screen->id : QString(), true, true);
        }
        const bool inMotion = sceneIsAnimating(*feed.movingScene, now) || fadeRunning(it.key(), now);
        const bool moving = inMotion || needsFrame(it.key(), now);
        // A picture that has just stopped moving is rendered once more, at rest: the last
        // frame in motion may fall short of the end of an entrance or a fade.
        if (feed.dirty || moving || feed.wasMoving) {
            // Records inMotion rather than moving: a live change without a fade needs one render,
            // not a second one at rest. With a fade from 1000 lasting 500, ticks up to 1499 count
            // as motion, and the first tick from 1500 on draws the resting picture.
            feed.wasMoving = inMotion;
            startRender(it.key(), feed, now);
        }
    }
    updateLiveCount();
}

// Slots live apart from the feeds, so a replaced feed carries on with the same crossfade state.
std::shared_ptr<ScreenOutputPublisher::RenderSlot> ScreenOutputPublisher::renderSlot(const QString& outputId)
{
    std::shared_ptr<RenderSlot>& slot = m_renderStates[outputId];
    if (!slot)
        slot = std::make_shared<RenderSlot>();
    return slot;
}

void ScreenOutputPublisher::startRender(const QString& outputId, Feed& feed, qint64 nowMs)
{
    FeedSnapshot snapshot = takeFeedSnapshot(*m_engine, outputId, nowMs);
    // While only time passes, the cached scene is reused and the snapshot's time alone moves the
    // picture.
    if (!feed.renderScene)
        feed.renderScene = feedScene(*m_engine, snapshot);
    snapshot.scene = *feed.renderScene;
    // Cleared before the job is queued, so a change arriving during the render marks the feed
    // again and is not lost.
    feed.dirty = false;
    const QSize preferred = feed.sink->preferredSize();
    // The job owns its snapshot and shares the slot, and it reads neither the engine nor the sink;
    // the preferred size is therefore fetched beforehand.
    feed.worker->submit([slot = renderSlot(outputId), snapshot = std::move(snapshot), preferred] {
        return frameForSink(slot->renderLocked(snapshot), preferred, snapshot.info);
    });
}

// The note does not say which worker finished, so each feed is asked. A frame whose sink has gone
// inactive meanwhile is dropped.
void ScreenOutputPublisher::collectFrames()
{
    for (auto it = m_feeds.begin(); it != m_feeds.end(); ++it) {
        const std::optional<QImage> frame = it->worker->take();
        if (!frame || !it->sink || !it->sink->isActive())
            continue;
        FrameInfo info;
        if (it->output.alphaMode) {
            info.alphaMode = qint32(*it->output.alphaMode);
            info.hasAlphaMode = true;
        }
        it->sink->push(*frame, info);
    }
}

QImage ScreenOutputPublisher::render(const QString& outputId, qint64 nowMs)
{
    if (!m_engine) {
        QImage black(kFeedCanvasWidth, kFeedCanvasHeight, QImage::Format_ARGB32_Premultiplied);
        black.fill(Qt::black);
        return black;
    }
    FeedSnapshot snapshot = takeFeedSnapshot(*m_engine, outputId, nowMs);
    snapshot.scene = feedScene(*m_engine, snapshot);
    // Uses the same slot as the feed's worker, so this render advances the same crossfade; an
    // output without a feed gets a slot too.
    const QImage frame = renderSlot(outputId)->renderLocked(snapshot);
    if (const auto it = m_feeds.find(outputId); it != m_feeds.end())
        it->dirty = false;
    return frame;
}

// True for an output never rendered, for a live change newer than the last finished render, or
// during a fade.
bool ScreenOutputPublisher::needsFrame(const QString& outputId, qint64 nowMs) const
{
    if (!m_engine)
        return false;
    const auto it = m_renderStates.constFind(outputId);
    if (it == m_renderStates.constEnd())
        return true;
    const RenderSlot& slot = **it;
    const std::lock_guard<std::mutex> lock(slot.summaryLock);
    if (slot.revision != m_engine->latestLiveChange.serial)
        return true;
    if (!slot.fading)
        return false;
    // The fading flag is as old as the last render, so the elapsed time must be checked as well.
    return nowMs - slot.fadeStartMs < slot.fadeMs;
}

bool ScreenOutputPublisher::fadeRunning(const QString& outputId, qint64 nowMs) const
{
    const auto it = m_renderStates.constFind(outputId);
    if (it == m_renderStates.constEnd())
        return false;
    const RenderSlot& slot = **it;
    const std::lock_guard<std::mutex> lock(slot.summaryLock);
    return slot.fading && nowMs - slot.fadeStartMs < slot.fadeMs;
}

int ScreenOutputPublisher::activeFeedCount() const
{
    int count = 0;
    for (const Feed& feed : m_feeds) {
        if (feed.sink && feed.sink->isActive())
            ++count;
    }
    return count;
}

bool ScreenOutputPublisher::isFeedActive(const QString& outputId) const
{
    const auto it = m_feeds.constFind(outputId);
    return it != m_feeds.constEnd() && it->sink && it->sink->isActive();
}

// Runs on each tick too, because a sink can become inactive without reconcile being called. The
// signal is sent only when the count differs.
void ScreenOutputPublisher::updateLiveCount()
{
    if (!m_engine)
        return;
    const int count = activeFeedCount();
    if (count != m_liveCount) {
        m_liveCount = count;
        emit liveCountChanged(count);
    }
    KeepAwake::shared().setHeld(keepAwakeReason(), count > 0);
}

} // namespace ryx
