/*
 * Decodes each track of a cue once into a shared PCM buffer and has one or two outputs play from
 * it. A DecodeJob stands for a track, an OutputRoute for one output fed by a job. Once enough
 * audio is decoded, reopenOutputs walks the started jobs and ensureRoute compares each route with
 * the device the router now names, opening, replacing or closing it. Router changes and failed
 * sinks lead back to that same pass. Sinks are reached only through callOutputs, and their
 * failures return as signals carrying the serial of the opening they belong to.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/AudioRouter.h"
#include "engine/audio/CueAudioOutputs.h"
#include "engine/audio/PcmBuffer.h"
#include "engine/audio/PcmBytes.h"
#include "engine/audio/PcmTrimThread.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioEngine>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSpatialSound>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Outputs open once this much is decoded: at 48 kHz, 16-bit stereo, 192,000 bytes a second, that
// is 48,000 bytes.
constexpr qint64 kStartAfterUSecs = 250'000;
constexpr qint64 kKeepBehindUSecs = 2'000'000;
// Decoded audio further ahead of the fastest output than this waits in a temporary file.
constexpr qint64 kParkAheadUSecs = 30'000'000;
constexpr int kRecoveryDelayMs = 150;
// The first opening counts as attempt 0 and reopenings as 1 to 3, so the fourth failure on the
// same device ends the route.
constexpr int kMaxAttempts = 4;
constexpr unsigned long kThreadStopWaitMs = 2000;
constexpr int kFirstAudioTimeoutMs = 3000;
const QString kNoAudioReason = u"the file holds no audio that can be decoded"_s;

const QString kFoh = u"foh"_s;
const QString kMonitor = u"monitor"_s;
const QString kTranslationPrefix = u"tr:"_s;

bool isMissingLocalFile(const QUrl& url)
{
    // A URL that is not a local file is never reported missing here; a fault there shows up later
    // as a decode error.
    return url.isLocalFile() && !QFileInfo::exists(url.toLocalFile());
}

QString translationLabel(const QString& language)
{
    return u"translation: %1"_s.arg(language.toUpper());
}

} // namespace

AudioEngine* AudioEngine::instance()
{
    // Shut down (threads stopped, sinks closed) while the application object still exists;
    // the object itself stays, as other singletons may still reach it.
    static AudioEngine* engine = [] {
        auto* created = new AudioEngine();
        qAddPostRoutine([] { AudioEngine::instance()->shutdown(); });
        return created;
    }();
    return engine;
}

AudioEngine::AudioEngine()
    : m_outputs(new CueAudioOutputs())
    , m_trimmer(std::make_unique<PcmTrimThread>())
{
    m_audioThread.setObjectName(u"cue audio"_s);
    // Only an object without a parent can move to another thread, so the thread's finished signal
    // disposes of it instead of a parent.
    m_outputs->moveToThread(&m_audioThread);
    connect(&m_audioThread, &QThread::finished, m_outputs, &QObject::deleteLater);
    connect(m_outputs, &CueAudioOutputs::openFailed, this, &AudioEngine::onOpenFailed);
    connect(m_outputs, &CueAudioOutputs::sinkFailed, this, &AudioEngine::onSinkFailed);
    m_audioThread.start();

    AudioRouter* router = AudioRouter::instance();
    connect(router, &AudioRouter::devicesChanged, this, &AudioEngine::onDevicesChanged);
    connect(router, &AudioRouter::changed, this, &AudioEngine::onRouterChanged);
}

AudioEngine::~AudioEngine()
{
    shutdown();
}

void AudioEngine::shutdown()
{
    // A repeated call ends here once the thread has stopped and the trimmer is gone.
    if (!m_audioThread.isRunning() && !m_trimmer)
        return;
    // Cut first, so that a router change cannot open routes again during the shutdown.
    disconnect(AudioRouter::instance(), nullptr, this, nullptr);
    // Has to come before the trimmer is reset, because removeJob still calls it for each job.
    stopAll();
    m_audioThread.quit();
    if (!m_audioThread.wait(kThreadStopWaitMs))
        qWarning("audio: the cue audio thread did not stop in time; leaving it running");
    m_trimmer.reset();
}

void AudioEngine::callOutputs(std::function<void(CueAudioOutputs*)> call)
{
    CueAudioOutputs* outputs = m_outputs;
    // The caller never waits. Calls run on the audio thread in the order they were posted, so a
    // close posted before an open also arrives before it. Whatever the call needs must be captured
    // by value, as the caller's locals are gone by then.
    QMetaObject::invokeMethod(outputs, [outputs, call = std::move(call)] { call(outputs); },
                              Qt::QueuedConnection);
}

void AudioEngine::setSinkFactory(CueAudioSinkFactory factory)
{
    callOutputs([factory = std::move(factory)](CueAudioOutputs* o) { o->setSinkFactory(factory); });
}

QStringList AudioEngine::routeKeysFor(const QString& language)
{
    // An empty language means the main track, which feeds two outputs. Language "de" gives the
    // single key "tr:de".
    if (language.isEmpty())
        return {kFoh, kMonitor};
    return {kTranslationPrefix + language};
}

QString AudioEngine::routeLabel(const QString& key)
{
    if (key == kFoh)
        return AudioRouter::roleDisplayName(FrontOfHouse);
    if (key == kMonitor)
        return AudioRouter::roleDisplayName(StageMonitor);
    return translationLabel(key.mid(kTranslationPrefix.size()));
}

QString AudioEngine::barredPair(const QString& key, const QByteArray& id)
{
    // A device is barred per output: one that failed for the monitor can still be tried for front
    // of house.
    return key + u'|' + QString::fromUtf8(id);
}

AudioEngine::OutputRoute* AudioEngine::findRoute(const QString& key)
{
    auto it = std::find_if(m_routes.begin(), m_routes.end(), [&](const OutputRoute& r) { return r.key == key; });
    // The pointer leads into m_routes and goes stale as soon as a route is added or erased.
    return it == m_routes.end() ? nullptr : &*it;
}

QList<AudioEngine::RouteInfo> AudioEngine::routes() const
{
    QList<RouteInfo> infos;
    for (const OutputRoute& route : m_routes) {
        RouteInfo info;
        info.key = route.key;
        info.label = route.label;
        info.deviceId = route.deviceId;
        info.failed = route.failed;
        info.attempts = route.attempts;
        // The probe is shared with the audio thread and its values are loaded one at a time, so
        // they may stem from slightly different moments.
        info.startOffset = route.probe->start.load();
        info.position = route.probe->position.load();
        info.queuedBytes = route.probe->queuedBytes.load();
        info.processedUSecs = route.probe->processedUSecs.load();
        info.format = route.job->format;
        infos.append(info);
    }
    return infos;
}

QList<AudioEngine::TrackInfo> AudioEngine::tracks() const
{
    QList<TrackInfo> infos;
    for (const auto& job : m_jobs) {
        infos.append(TrackInfo{job->language, job->source, job->format, job->started,
                               job->buffer->endOffset(), job->buffer->memoryBytes(),
                               job->buffer->peakMemoryBytes()});
    }
    return infos;
}

void AudioEngine::stopAll()
{
    m_active = false;
    m_recoveryPending = false;
    // Silences a timer still running from the previous cue. If it was set at generation 5 and this
    // makes 6, it stays quiet even when the next cue has already scheduled a recovery of its own.
    ++m_recoveryGeneration;
    // Routes hold plain pointers to jobs, so they go before the jobs do.
    m_routes.clear();
    callOutputs([](CueAudioOutputs* o) { o->closeAll(); });
    while (!m_jobs.empty())
        removeJob(m_jobs.back().get());
    // m_failedRoutes is left alone: a barred device stays barred for later cues until the device
    // list changes.
    m_reportedMissing.clear();
    stopSpatial();
    m_mainUrl.clear();
}

void AudioEngine::stop()
{
    stopAll();
}

void AudioEngine::playCueAudio(const AudioTrigger& trigger, const Resolver& resolver)
{
    stopAll();
    // The main track has to start before the translations, because playMainTrack calls stopAll and
    // would remove any translation job already running.
    if (!trigger.mediaAssetID.isEmpty()) {
        const QUrl url = resolver ? resolver(trigger.mediaAssetID) : QUrl();
        if (url.isEmpty())
            emit busFailed(u"cue audio"_s, u"media asset not found"_s);
        else
            playMainTrack(url);
    }
    AudioRouter* router = AudioRouter::instance();
    for (auto it = trigger.translationChannels.cbegin(); it != trigger.translationChannels.cend(); ++it) {
        const QString& language = it.key();
        // A translation without a device is not decoded at all, whereas the main track is decoded
        // whatever outputs it finds.
        if (router->translationDevice(language).isNull()) {
            emit busFailed(translationLabel(language), u"no output device assigned"_s);
            continue;
        }
        const QUrl url = resolver ? resolver(it.value()) : QUrl();
        if (url.isEmpty() || isMissingLocalFile(url)) {
            emit busFailed(translationLabel(language), u"media asset not found"_s);
            continue;
        }
        startDecode(language, url);
        m_active = true;
    }
}

void AudioEngine::playMainTrack(const QUrl& url)
{
    stopAll();
    if (isMissingLocalFile(url)) {
        qWarning("audio: cue audio file missing %s", qPrintable(url.toString()));
        emit playbackFailed(QFileInfo(url.toLocalFile()).fileName());
        return;
    }
    // Kept so that onRouterChanged can start the spatial sound again on its own.
    m_mainUrl = url;
    m_active = true;
    AudioRouter::instance()->reportFohFallback();
    startDecode(QString(), url);
    // The spatial sound loads the file itself and does not wait for the decoded buffer.
    startSpatial(url);
}

void AudioEngine::startDecode(const QString& language, const QUrl& url)
{
    auto job = std::make_unique<DecodeJob>();
    // Ids are never reused within a run, so a late notice cannot hit a newer job.
    job->id = m_nextJobId++;
    job->language = language;
    job->source = url;
    job->buffer = std::make_shared<PcmBuffer>();
    job->decoder = new QAudioDecoder(this);
    DecodeJob* raw = job.get();
    // Queued, so that a decoder reporting from inside start() cannot pull the job away
    // under playCueAudio; a notice that comes after its job is gone finds nothing.
    const int id = job->id;
    connect(job->decoder, &QAudioDecoder::bufferReady, this,
            [this, id] { if (DecodeJob* j = jobById(id)) onBufferReady(j); }, Qt::QueuedConnection);
    connect(job->decoder, &QAudioDecoder::finished, this,
            [this, id] { if (DecodeJob* j = jobById(id)) onDecodeFinished(j); }, Qt::QueuedConnection);
    connect(job->decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
            [this, id] { if (DecodeJob* j = jobById(id)) onDecodeError(j, j->decoder->errorString()); },
            Qt::QueuedConnection);
    // The job is listed before the decoder starts, as the notices find it only through jobById.
    // The plain pointer taken above stays good because the job itself does not move with its
    // unique_ptr.
    m_jobs.push_back(std::move(job));
    raw->decoder->setSource(url);
    raw->decoder->start();
    // Qt 6.4's FFmpeg decoder neither fails nor finishes on a file it cannot open (cut
    // inside its header, or no audio at all): it stays decoding forever.
    QTimer::singleShot(kFirstAudioTimeoutMs, this, [this, id] {
        DecodeJob* j = jobById(id);
        if (j && !j->format.isValid())
            onDecodeError(j, kNoAudioReason);
    });
}

void AudioEngine::onBufferReady(DecodeJob* job)
{
    bool readValid = false;
    while (job->decoder->bufferAvailable()) {
        const QAudioBuffer buffer = job->decoder->read();
        if (!buffer.isValid())
            continue;
        readValid = true;
        // The first valid format holds for the whole track. Parking and trimming are set up only
        // here because their limits are in bytes: at 48 kHz, 16-bit stereo, 30 seconds are
        // 5,760,000 bytes and 2 seconds 384,000.
        if (!job->format.isValid() && buffer.format().isValid()) {
            job->format = buffer.format();
            job->buffer->enableParking(pcmBytesFor(job->format, kParkAheadUSecs),
                                       job->format.bytesPerFrame());
            m_trimmer->add(job->buffer, pcmBytesFor(job->format, kKeepBehindUSecs));
        }
        if (buffer.constData<char>() && buffer.byteCount() > 0)
            job->buffer->append(buffer.constData<char>(), buffer.byteCount());
    }
    if (!readValid)
        return;
    // The id travels instead of the job pointer, since the job may be gone when the audio thread
    // runs the call.
    const int jobId = job->id;
    callOutputs([jobId](CueAudioOutputs* o) { o->wakeJob(jobId); });
    if (!job->started && job->format.isValid()
        && job->buffer->endOffset() >= pcmBytesFor(job->format, kStartAfterUSecs)) {
        // Set before reopenOutputs, which skips jobs that have not started.
        job->started = true;
        reopenOutputs();
    }
}

AudioEngine::DecodeJob* AudioEngine::jobById(int id) const
{
    for (const auto& job : m_jobs) {
        if (job->id == id)
            return job.get();
    }
    return nullptr;
}

void AudioEngine::onDecodeFinished(DecodeJob* job)
{
    // A damaged file can decode to nothing without an error: that is a decode failure too,
    // or the track would stay silent without a word.
    if (!job->format.isValid() || job->buffer->endOffset() == 0) {
        onDecodeError(job, kNoAudioReason);
        return;
    }
    // A track shorter than the start threshold, say 100 ms, never starts from onBufferReady and
    // gets its outputs here.
    if (!job->started && job->format.isValid()) {
        job->started = true;
        reopenOutputs();
    }
    // Sent when the main track is fully decoded, independent of how far the outputs have played.
    // Translations end without a signal.
    if (job->language.isEmpty())
        emit playbackFinished();
}

void AudioEngine::onDecodeError(DecodeJob* job, const QString& reason)
{
    // Copied because the job, and its source with it, is destroyed further down.
    const QUrl url = job->source;
    qWarning("audio: could not decode %s %s", qPrintable(url.toString()), qPrintable(reason));
    if (job->language.isEmpty()) {
        emit busFailed(u"decoder"_s, reason);
        emit playbackFailed(QFileInfo(url.toLocalFile()).fileName());
        // A failed main track ends the whole cue, translations included; a failed translation
        // removes only itself. In both cases the job pointer is dead afterwards, so callers return
        // at once.
        stopAll();
        return;
    }
    emit busFailed(translationLabel(job->language), reason);
    removeJob(job);
}

void AudioEngine::removeJob(DecodeJob* job)
{
    // Routes of this job go first, as they point to it.
    for (const QString& key : routeKeysFor(job->language)) {
        m_routes.erase(std::remove_if(m_routes.begin(), m_routes.end(),
                                      [&](const OutputRoute& r) { return r.key == key; }),
                       m_routes.end());
    }
    const int jobId = job->id;
    callOutputs([jobId](CueAudioOutputs* o) { o->closeJob(jobId); });
    job->decoder->disconnect(this);
    job->decoder->stop();
    job->decoder->deleteLater();
    m_trimmer->remove(job->buffer);
    // Frees the job. The buffer lives on for as long as the audio thread or another holder still
    // shares it.
    m_jobs.erase(std::find_if(m_jobs.begin(), m_jobs.end(), [&](const auto& j) { return j.get() == job; }));
}

void AudioEngine::reopenOutputs()
{
    // This pass does the work of a pending recovery, so its timer will find nothing to do.
    m_recoveryPending = false;
    for (const auto& job : m_jobs) {
        if (!job->started || !job->format.isValid())
            continue;
        for (const QString& key : routeKeysFor(job->language))
            ensureRoute(*job, key);
    }
}

void AudioEngine::ensureRoute(DecodeJob& job, const QString& key)
{
    AudioRouter* router = AudioRouter::instance();
    QAudioDevice device;
    bool missing = false;
    if (key == kFoh) {
        bool fellBack = false;
        // Front of house may fall back to the system default, so a lost device is logged here and
        // not reported as missing.
        device = router->playbackDevice(FrontOfHouse, &fellBack);
        if (fellBack)
            qWarning("audio: FOH device missing, cue audio on the system default output");
    } else if (key == kMonitor) {
        device = router->deviceForRole(StageMonitor);
        // A monitor that was never assigned stays silent without a report; only an assigned device
        // that is gone counts as missing.
        missing = router->isAssignedDeviceMissing(StageMonitor);
    } else {
        device = router->translationDevice(key.mid(kTranslationPrefix.size()));
        missing = device.isNull();
    }
    QByteArray id = device.isNull() ? QByteArray() : device.id();
    // A barred device is treated as no device. The failure was reported when it was barred, so
    // nothing is said again here.
    if (!id.isEmpty() && m_failedRoutes.contains(barredPair(key, id)))
        id.clear();

    OutputRoute* route = findRoute(key);
    if (id.isEmpty()) {
        // The position is to be saved, since the device may come back while the track is still
        // playing. The closings that give up on a device pass false.
        if (route)
            closeRoute(key, true);
        // Reported once per output, until playback stops or the device list changes.
        if (missing && !m_reportedMissing.contains(key)) {
            m_reportedMissing.insert(key);
            emit busFailed(routeLabel(key), u"device not connected"_s);
        }
        return;
    }
    if (!route) {
        openRoute(job, key, device, 0);
        return;
    }
    // A healthy route on the right device is left untouched, which is what lets this pass run at
    // every router change without interrupting sound.
    if (!route->failed && route->deviceId == id)
        return;
    // A different device starts again at 0. On the same device the count grows over the life of
    // the route, even if it played well between two failures.
    const int attempts = route->deviceId == id ? route->attempts + 1 : 0;
    qWarning("audio: %s %s -- reopening on %s", qPrintable(route->label),
             route->failed ? "output failed" : "device changed", qPrintable(device.description()));
    if (attempts >= kMaxAttempts) {
        closeRoute(key, false);
        m_failedRoutes.insert(barredPair(key, id));
        emit busFailed(routeLabel(key), u"the device keeps failing"_s);
        return;
    }
    // The audio thread works out the heard position of the old sink before replacing it.
    openRoute(job, key, device, attempts);
}

void AudioEngine::openRoute(DecodeJob& job, const QString& key, const QAudioDevice& device, int attempts)
{
    // The sink gets the track's own format, so a device that cannot take it is barred for this
    // output.
    if (!device.isFormatSupported(job.format)) {
        closeRoute(key, false);
        m_failedRoutes.insert(barredPair(key, device.id()));
        emit busFailed(routeLabel(key), u"device does not support this audio format"_s);
        return;
    }
    CueAudioOutputs::OpenRequest request;
    request.key = key;
    // Each opening gets a new serial, by which a late failure notice from an earlier sink is
    // recognised and ignored.
    request.serial = m_nextSerial++;
    request.jobId = job.id;
    request.buffer = job.buffer;
    request.device = device;
    request.format = job.format;
    // A fresh probe per opening keeps the figures of the replaced sink out of this route.
    request.probe = std::make_shared<RouteProbe>();

    OutputRoute* route = findRoute(key);
    if (!route) {
        m_routes.push_back(OutputRoute{});
        route = &m_routes.back();
    }
    // An existing entry is overwritten in place, so there is never more than one route per key.
    route->key = key;
    route->label = routeLabel(key);
    route->job = &job;
    route->deviceId = device.id();
    route->failed = false;
    route->attempts = attempts;
    route->serial = request.serial;
    route->probe = request.probe;
    callOutputs([request](CueAudioOutputs* o) { o->openRoute(request); });
}

void AudioEngine::closeRoute(const QString& key, bool savePosition)
{
    m_routes.erase(std::remove_if(m_routes.begin(), m_routes.end(),
                                  [&](const OutputRoute& r) { return r.key == key; }),
                   m_routes.end());
    callOutputs([key, savePosition](CueAudioOutputs* o) { o->closeRoute(key, savePosition); });
}

void AudioEngine::onOpenFailed(const QString& key, quint64 serial)
{
    OutputRoute* route = findRoute(key);
    // The route has since been closed or opened anew, so this notice concerns an older sink.
    if (!route || route->serial != serial)
        return;
    // Copied first, as erasing the route invalidates the pointer to it.
    const QByteArray id = route->deviceId;
    m_routes.erase(m_routes.begin() + (route - m_routes.data()));
    // A device that cannot be opened is barred at once, without the retries a sink gets that fails
    // while playing.
    m_failedRoutes.insert(barredPair(key, id));
    emit busFailed(routeLabel(key), u"could not open the device"_s);
}

void AudioEngine::onSinkFailed(const QString& key, quint64 serial, int error)
{
    OutputRoute* route = findRoute(key);
    if (!route || route->serial != serial || route->failed)
        return;
    qWarning("audio: %s output stopped with error %d", qPrintable(route->label), error);
    // The route stays listed, because ensureRoute needs its device and attempt count to decide on
    // a retry.
    route->failed = true;
    scheduleRecovery();
}

void AudioEngine::scheduleRecovery()
{
    // Several outputs failing within the delay share a single reopening pass.
    if (m_recoveryPending)
        return;
    m_recoveryPending = true;
    const quint64 generation = m_recoveryGeneration;
    QTimer::singleShot(kRecoveryDelayMs, this, [this, generation] {
        if (m_recoveryPending && generation == m_recoveryGeneration)
            reopenOutputs();
    });
}

void AudioEngine::onDevicesChanged()
{
    // Every barred device gets another chance. Nothing is reopened here; that happens at the next
    // pass of reopenOutputs.
    m_failedRoutes.clear();
    m_reportedMissing.clear();
}

void AudioEngine::onRouterChanged()
{
    if (m_jobs.empty())
        return;
    reopenOutputs();
    if (!m_active || m_mainUrl.isEmpty())
        return;
    AudioRouter* router = AudioRouter::instance();
    // Stays empty when spatial audio is off or has no device, which matches m_spatialDeviceId
    // while nothing spatial plays.
    QByteArray wanted;
    if (router->isSpatialEnabled()) {
        const QAudioDevice device = router->deviceForRole(Binaural);
        if (!device.isNull())
            wanted = device.id();
    }
    // After a refusal m_spatialDeviceId is empty, so each router change tries again, and a changed
    // default output can let the sound start.
    if (wanted != m_spatialDeviceId)
        startSpatial(m_mainUrl);
}

// Qt 6.4's spatial engine refuses a device of its own (it counts as running from the
// moment it is made) and plays on the default output of that moment.
bool AudioEngine::spatialPlaysOn(const QAudioDevice& device)
{
    return !device.isNull() && device.id() == QMediaDevices::defaultAudioOutput().id();
}

QString AudioEngine::spatialLimitReason()
{
    return u"spatial audio plays only on the computer's default sound output"_s;
}

void AudioEngine::startSpatial(const QUrl& url)
{
    stopSpatial();
    AudioRouter* router = AudioRouter::instance();
    const QAudioDevice device = router->deviceForRole(Binaural);
    if (!router->isSpatialEnabled() || device.isNull()) {
        // Forgotten here, so that the refusal is reported again if spatial audio is later switched
        // back on with the same device.
        m_spatialRefusedId.clear();
        return;
    }
    if (url.isEmpty())
        return;
    if (!spatialPlaysOn(device)) {
        // The headphone mix must not land on another device. Said once per device chosen,
        // not at every router change or cue.
        if (m_spatialRefusedId != device.id()) {
            m_spatialRefusedId = device.id();
            emit busFailed(AudioRouter::roleDisplayName(Binaural), spatialLimitReason());
        }
        return;
    }
    m_spatialRefusedId.clear();
    m_spatialEngine = new QAudioEngine(this);
    m_spatialEngine->start();
    m_spatialEngine->setOutputMode(QAudioEngine::Headphone);
    m_spatialSound = new QSpatialSound(m_spatialEngine);
    m_spatialSound->setSource(url);
    m_spatialSound->setLoops(1);
    // Set only once the sound is really set up, so onRouterChanged can compare it with the device
    // wanted.
    m_spatialDeviceId = device.id();
}

void AudioEngine::stopSpatial()
{
    // The sound was made on the engine and goes before it; deleting a null pointer does nothing.
    delete m_spatialSound;
    m_spatialSound = nullptr;
    if (m_spatialEngine) {
        m_spatialEngine->stop();
        delete m_spatialEngine;
        m_spatialEngine = nullptr;
    }
    m_spatialDeviceId.clear();
}

} // namespace ryx
