/*
 * Plays decoded PCM buffers to audio sinks, one route per key, where a job may feed several
 * routes. Opening a route works out the byte offset to start from, so that it joins the job's
 * other outputs or resumes where it left off, then connects a reader on the shared buffer to a new
 * sink. A timer copies sink and reader progress into each route's probe while routes exist.
 * Failures are reported by signal with the route's key and serial; a route that fails after
 * opening stays listed until it is closed.
 */
#include "engine/audio/CueAudioOutputs.h"

#include "engine/audio/PcmBuffer.h"
#include "engine/audio/PcmBytes.h"
#include "engine/audio/PcmReader.h"

#include <algorithm>

namespace ryx {

namespace {

constexpr int kProbeIntervalMs = 20;

} // namespace

CueAudioOutputs::CueAudioOutputs()
    : m_factory(makeQtCueAudioSink)
    , m_probeTimer(new QTimer(this)) // a child, so it moves to the audio thread with us
{
    m_probeTimer->setInterval(kProbeIntervalMs);
    connect(m_probeTimer, &QTimer::timeout, this, &CueAudioOutputs::updateProbes);
}

CueAudioOutputs::~CueAudioOutputs()
{
    closeAll();
}

// An empty factory restores the Qt sink, so m_factory can be called without a check.
void CueAudioOutputs::setSinkFactory(CueAudioSinkFactory factory)
{
    m_factory = factory ? std::move(factory) : CueAudioSinkFactory(makeQtCueAudioSink);
}

// The result points into m_routes, so do not keep it across a call that opens or closes routes.
CueAudioOutputs::Route* CueAudioOutputs::find(const QString& key)
{
    auto it = std::find_if(m_routes.begin(), m_routes.end(), [&](const Route& r) { return r.key == key; });
    return it == m_routes.end() ? nullptr : &*it;
}

qint64 CueAudioOutputs::heardPosition(const Route& route) const
{
    // What the sink was given minus what it still holds in its own buffer, but no further
    // than it has played out: a PulseAudio server holds up to two seconds more that the
    // sink's free space does not show, which its processed time does account for.
    const qint64 size = route.sink->bufferSize();
    // The clamp guards against a free size outside 0 to the buffer size. With a buffer of 9600 and
    // 1600 free, 8000 bytes are queued; a reader at 50000 then gives 42000, and if only 40000 has
    // been played out, 40000 is the answer.
    const qint64 queued = std::max<qint64>(0, std::min<qint64>(size, size - route.sink->bytesFree()));
    const qint64 given = route.reader->position() - queued;
    // A sink that stopped with an error reports nothing played: take the last probe then.
    const qint64 playedUSecs = std::max(route.sink->processedUSecs(), route.probe->processedUSecs.load());
    const qint64 played = route.probe->start.load() + pcmBytesFor(route.format, playedUSecs);
    return std::min(given, played);
}

// Looks for a position in this order: another working route of the same job, the route being
// replaced, the position saved when a route of the job was closed, and last the start of the
// buffer. The value -1 stands for "none found yet". The result never lies beyond the buffer's end.
qint64 CueAudioOutputs::startPosition(const OpenRequest& request)
{
    const qint64 frame = std::max(request.format.bytesPerFrame(), 1);
    const qint64 first = request.buffer->firstOffset();
    qint64 position = -1;
    for (const Route& route : m_routes) {
        if (route.jobId == request.jobId && route.key != request.key && route.sink && route.reader
            && !route.failed) {
            position = heardPosition(route);
            break;
        }
    }
    if (position < 0) {
        if (Route* own = find(request.key); own && own->reader) {
            position = heardPosition(*own);
        } else if (auto saved = m_saved.constFind(request.jobId);
                   saved != m_saved.constEnd() && saved->position >= 0) {
            // The saved position moves on by the time since the route closed, as if it had kept
            // playing. Nanoseconds become the microseconds pcmBytesFor takes: 250 ms is passed as
            // 250000.
            const qint64 elapsed = saved->since.isValid() ? saved->since.nsecsElapsed() / 1000 : 0;
            position = saved->position + pcmBytesFor(request.format, elapsed);
        }
    }
    if (position < 0) {
        position = first;
    } else {
        // The position is brought up to the oldest offset the buffer gives and cut to a whole
        // frame, since starting inside a frame would mix up channels or sample bytes. If the cut
        // lands before that offset, it moves one frame on: with 4-byte frames and a first offset
        // of 10, position 5 becomes 10, then 8, then 12, while 23 becomes 20.
        const qint64 raised = std::max<qint64>(std::max(position, first), 0);
        position = raised - raised % frame;
        if (position < first)
            position += frame;
    }
    return std::min(position, request.buffer->endOffset());
}

void CueAudioOutputs::openRoute(const OpenRequest& request)
{
    // Must come before closeRoute, which disposes of the sink and reader that the old route's
    // position is read from.
    const qint64 position = startPosition(request);
    closeRoute(request.key, false);

    auto* reader = new PcmReader(request.buffer, position, this);
    reader->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    std::unique_ptr<CueAudioSink> sink = m_factory(request.device, request.format);
    CueAudioSink* raw = sink.get();
    // A state change during start() finds no route in m_routes yet and is ignored by onSinkState;
    // the check after start() catches that failure instead.
    connect(raw, &CueAudioSink::stateChanged, this, [this, raw] { onSinkState(raw); });
    raw->start(reader);
    if (raw->state() == QAudio::StoppedState && raw->error() != QAudio::NoError) {
        // The sink is deleted by the event loop, so the unique_ptr must give it up or it would be
        // deleted twice. The old route with this key is already closed, so after a failure the key
        // has no route.
        raw->disconnect(this);
        raw->deleteLater();
        sink.release();
        reader->deleteLater();
        emit openFailed(request.key, request.serial);
        return;
    }
    // Later heard positions are this start plus the bytes played, so it must match the reader's
    // starting offset. The reader is asked again for the second value because start() may already
    // have read from it.
    request.probe->start.store(position);
    request.probe->position.store(reader->position());
    m_routes.push_back(Route{request.key, request.serial, request.jobId, request.format,
                             std::move(sink), reader, false, request.probe});
    if (!m_probeTimer->isActive())
        m_probeTimer->start();
}

// Disconnecting first keeps the state change caused by stop() from reaching onSinkState. The sink
// stops before its reader is given up, and both are deleted later by the event loop, not inside a
// call that may come from one of their signals.
void CueAudioOutputs::dispose(Route& route)
{
    if (route.sink) {
        route.sink->disconnect(this);
        route.sink->stop();
        route.sink.release()->deleteLater();
    }
    if (route.reader)
        route.reader->deleteLater();
    route.reader = nullptr;
}

void CueAudioOutputs::closeRoute(const QString& key, bool savePosition)
{
    auto it = std::find_if(m_routes.begin(), m_routes.end(), [&](const Route& r) { return r.key == key; });
    if (it == m_routes.end())
        return;
    // The position and a running clock are kept per job, so startPosition can resume as though
    // playback had gone on. If several routes of a job are saved, the last one closed counts.
    if (savePosition && it->reader) {
        SavedPosition& saved = m_saved[it->jobId];
        saved.position = it->reader->position();
        saved.since.start();
    }
    dispose(*it);
    m_routes.erase(it);
    if (m_routes.empty())
        m_probeTimer->stop();
}

// Ends the job for good: its saved position goes too, unlike in closeRoute, so opening it again
// starts without one.
void CueAudioOutputs::closeJob(int jobId)
{
    for (auto it = m_routes.begin(); it != m_routes.end();) {
        if (it->jobId == jobId) {
            dispose(*it);
            it = m_routes.erase(it);
        } else {
            ++it;
        }
    }
    m_saved.remove(jobId);
    if (m_routes.empty())
        m_probeTimer->stop();
}

void CueAudioOutputs::closeAll()
{
    for (Route& route : m_routes)
        dispose(route);
    m_routes.clear();
    m_saved.clear();
    m_probeTimer->stop();
}

// Emits readyRead on behalf of the readers, so that a sink listening for it can pull again after
// running dry.
void CueAudioOutputs::wakeJob(int jobId)
{
    for (const Route& route : m_routes) {
        if (route.jobId == jobId && route.reader)
            emit route.reader->readyRead();
    }
}

void CueAudioOutputs::onSinkState(CueAudioSink* sink)
{
    auto it = std::find_if(m_routes.begin(), m_routes.end(),
                           [&](const Route& r) { return r.sink.get() == sink; });
    if (it == m_routes.end() || it->failed)
        return;
    if (sink->state() == QAudio::StoppedState && sink->error() != QAudio::NoError) {
        // The flag is set before the signal, so further state changes are not reported twice and
        // startPosition passes over this route when another one looks for a position.
        it->failed = true;
        emit sinkFailed(it->key, it->serial, int(sink->error()));
    }
}

void CueAudioOutputs::updateProbes()
{
    for (const Route& route : m_routes) {
        if (!route.sink || !route.reader)
            continue;
        const qint64 size = route.sink->bufferSize();
        // The same clamp as in heardPosition, so the probe never shows less than nothing or more
        // than a full buffer queued.
        route.probe->queuedBytes.store(
            std::max<qint64>(0, std::min<qint64>(size, size - route.sink->bytesFree())));
        route.probe->position.store(route.reader->position());
        route.probe->processedUSecs.store(route.sink->processedUSecs());
    }
}

} // namespace ryx
