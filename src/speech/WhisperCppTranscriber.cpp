/*
 * Turns captured room audio into text with a Whisper decoder. The capture callback queues chunks
 * stamped with a generation; the processing thread converts them to mono, slides them into a
 * window and, once enough is new, launches a detached round that decodes a copy. Results come back
 * through an outbox that a queued call empties on the transcriber's own thread. Shared holds the
 * state these threads have in common, with separate mutexes for the outbox, queue, model, preload,
 * round gate and statistics. A model must be loaded before start has any effect, and stop ends
 * capture without waiting for a running round.
 */
#include "speech/WhisperCppTranscriber.h"

#include "engine/audio/AudioRouter.h"
#include "speech/SpeechLanguages.h"
#include "speech/audio/AudioLevels.h"
#include "speech/audio/AudioSceneClassifier.h"
#include "speech/audio/AudioSceneHistory.h"
#include "speech/capture/AudioCaptureThread.h"
#include "speech/capture/AudioInputChoice.h"
#include "speech/capture/CaptureWatch.h"
#include "speech/capture/DeviceChangeRule.h"
#include "speech/whisper/CaptureConverter.h"
#include "speech/whisper/DecodeCadence.h"
#include "speech/whisper/WhisperCppDecoder.h"

#include <QMediaDevices>
#include <QSettings>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr std::size_t kQueueChunks = 256;
constexpr std::size_t kWindowSamples = 88000; // 5.5 s
constexpr std::size_t kLeastWindow = 16000;   // 1 s
constexpr int kRecentRounds = 10;
constexpr qsizetype kPromptChars = 160;

// The steady clock keeps measured durations right when the system time is changed.
double steadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

// Everything a round, the preload or the processing thread touches, owned jointly by them
// and the transcriber.
struct WhisperCppTranscriber::Shared {
    Shared(const Options& options, WhisperDecoderOpener opener, std::function<void()> beforeBatch)
        : options(options), openModel(std::move(opener)), beforeBatch(std::move(beforeBatch))
    {
    }

    // Fixed at construction, so the threads read these three without a lock.
    const Options options;
    const WhisperDecoderOpener openModel;
    const std::function<void()> beforeBatch;

    // What the threads have for clients waits here until the GUI thread delivers it, and
    // is dropped once the transcriber is gone. The hand-over is under our own lock, and the
    // queued call that asks for delivery carries no data of its own.
    std::mutex sinkMutex;
    WhisperCppTranscriber* sink = nullptr;
    std::mutex outboxMutex;
    std::vector<std::function<void(WhisperCppTranscriber*)>> outbox;
    bool deliveryQueued = false;

    // Callable from any thread. Holding sinkMutex until the call is queued keeps the destructor
    // from clearing sink halfway, so invokeMethod always gets a live object; once sink is null the
    // result is dropped.
    void post(std::function<void(WhisperCppTranscriber*)> emitOn)
    {
        std::lock_guard lock(sinkMutex);
        if (!sink)
            return;
        bool ask = false;
        {
            std::lock_guard box(outboxMutex);
            outbox.push_back(std::move(emitOn));
            // Only the first entry since the last takeOutbox asks for a delivery. Three posts made
            // before the GUI thread gets round to it cost one queued call, which delivers all
            // three in order.
            ask = !std::exchange(deliveryQueued, true);
        }
        if (ask)
            QMetaObject::invokeMethod(sink, "deliverOutbox", Qt::QueuedConnection);
    }

    // Clears the flag and takes the entries under one lock, so a concurrent post either joins this
    // batch or queues a new delivery; none is left stranded. The caller runs the entries with the
    // lock released.
    std::vector<std::function<void(WhisperCppTranscriber*)>> takeOutbox()
    {
        std::lock_guard box(outboxMutex);
        deliveryQueued = false;
        return std::exchange(outbox, {});
    }

    std::mutex queueMutex;
    std::condition_variable queueWake;
    std::deque<CaptureChunk> queue;
    bool stopRequested = false;
    // Guarded by queueMutex. Each attempt to open the input that gets as far as a usable format
    // raises it, so the processing thread can tell one capture's chunks from the next one's.
    std::uint64_t captureGeneration = 0;

    // The processing thread's alone (reset by start before the thread runs).
    CaptureConverter converter;
    std::vector<float> window;
    // Mono samples added since a window was last copied for decoding, whether or not the gate then
    // let it through.
    std::uint64_t newSamples = 0;
    std::uint64_t seenGeneration = 0;
    AudioSceneHistory history;
    AudioSceneClassifier classifier;

    std::mutex modelMutex;
    std::shared_ptr<WhisperDecoder> model;

    std::mutex preloadMutex; // also guards the transcriber's preload thread
    std::shared_ptr<WhisperDecoder> preloaded;
    QString preloadedPath;

    std::mutex decodeMutex;
    std::condition_variable decodeIdle;
    // Set by the processing thread and cleared by the round, which is what keeps rounds from
    // overlapping.
    bool decodeBusy = false;
    QString lastText; // rounds only, and they never overlap

    std::mutex statsMutex;
    // The two totals and the two counts below cover the time since takeStats last ran;
    // recentRounds and cadence carry on across that reset.
    double audioSecondsTotal = 0.0;
    double decodeSecondsTotal = 0.0;
    int decodeRounds = 0;
    int droppedRounds = 0;
    std::deque<std::pair<double, double>> recentRounds;
    DecodeCadence cadence;

    std::atomic<bool> songLocked{false};
    std::atomic<bool> powerConstrained{false};

    std::shared_ptr<WhisperDecoder> currentModel()
    {
        std::lock_guard lock(modelMutex);
        return model;
    }

    void setModel(std::shared_ptr<WhisperDecoder> decoder)
    {
        // The old model is released here but freed only when the last round holding it ends.
        std::shared_ptr<WhisperDecoder> old;
        std::lock_guard lock(modelMutex);
        // Since old is declared before the lock, it is destroyed after the unlock, so freeing a
        // large model here does not make currentModel wait.
        old = std::exchange(model, std::move(decoder));
    }

    // With vadFromSettings the store is read on each call, so a changed setting applies from the
    // next window on.
    VadSettings vad() const { return options.vadFromSettings ? loadVadSettings() : options.vad; }

    // From the capture thread or a test: queues a chunk for the processing thread.
    void intake(CaptureChunk chunk)
    {
        {
            std::lock_guard lock(queueMutex);
            queue.push_back(std::move(chunk));
            // A full queue gives up its oldest chunk rather than making the capture thread wait:
            // the 257th chunk pushes out the first.
            while (queue.size() > kQueueChunks)
                queue.pop_front();
        }
        queueWake.notify_one();
    }

    void process(const CaptureChunk& chunk, const std::shared_ptr<Shared>& self);
    void launchDecode(const std::shared_ptr<Shared>& self);
    QString decodeWindow(WhisperDecoder* decoder, std::vector<float> samples);
    static void decodeRound(std::shared_ptr<Shared> self, std::shared_ptr<WhisperDecoder> decoder,
                            std::vector<float> samples);
};

// One chunk on the processing thread: convert, classify, keep the window, maybe decode.
void WhisperCppTranscriber::Shared::process(const CaptureChunk& chunk, const std::shared_ptr<Shared>& self)
{
    // A reopened input may have another rate or format and leaves a gap in time, so old samples
    // and converter state must not run into the new audio.
    if (chunk.generation != seenGeneration) {
        seenGeneration = chunk.generation;
        window.clear();
        converter.reset();
        newSamples = 0;
    }
    std::vector<float> mono = converter.convert(chunk);
    if (mono.empty())
        return;
    window.insert(window.end(), mono.begin(), mono.end());
    // Only a change of scene is announced; push returns nothing while the scene history sees no
    // transition.
    for (const SceneWindow& second : classifier.classify(mono)) {
        if (const std::optional<AudioSceneTransition> change = history.push(second.scene))
            post([text = change->describe()](WhisperCppTranscriber* t) { emit t->audioStateChanged(text); });
    }
    newSamples += mono.size();
    // Drops the oldest samples: a full window of 88000 that gains 1600 loses its first 1600.
    if (window.size() > kWindowSamples)
        window.erase(window.begin(), window.end() - std::ptrdiff_t(kWindowSamples));
    long long threshold = 0;
    {
        // The cadence is also changed by decodeRound and setPowerConstrained on other threads, so
        // it is read under their lock.
        std::lock_guard lock(statsMutex);
        threshold = cadence.thresholdSamples();
    }
    if (newSamples >= std::uint64_t(threshold))
        launchDecode(self);
    // After the launch decision, so whoever sees the audio also sees its round.
    post([samples = std::move(mono)](WhisperCppTranscriber* t) { emit t->audioCaptured(samples); });
}

// Runs on the processing thread. The first two returns leave newSamples as it is, so the next
// chunk tries again; from the copy onwards the audio counts as used.
void WhisperCppTranscriber::Shared::launchDecode(const std::shared_ptr<Shared>& self)
{
    if (window.size() < kLeastWindow)
        return;
    {
        // Checking here and setting the flag further down under a second lock leaves no race,
        // because only this thread ever sets it.
        std::lock_guard lock(decodeMutex);
        if (decodeBusy)
            return;
    }
    std::vector<float> copy = window;
    // More new samples than the window holds means some slid out undecoded while a round was busy:
    // with 100000 new samples, the oldest 12000 were never decoded.
    if (std::exchange(newSamples, 0) > kWindowSamples) {
        std::lock_guard lock(statsMutex);
        ++droppedRounds;
    }
    // A window the gate turns away is not decoded; its audio is spent all the same.
    if (!passesVoiceActivity(copy, vad(), 16000))
        return;
    {
        std::lock_guard lock(decodeMutex);
        // Set before the thread exists, so isDecoding is true from the launch and the next chunk
        // cannot start a second round.
        decodeBusy = true;
    }
    // The round owns references to the state block and the model plus its own samples, so it can
    // outlast a stop, a model change or the transcriber itself.
    std::thread(&Shared::decodeRound, self, currentModel(), std::move(copy)).detach();
}

// Runs inside a round. Returns the trimmed transcript, or an empty string when there is no
// decoder, no audio or the decode fails; in those cases lastText stays as it was.
QString WhisperCppTranscriber::Shared::decodeWindow(WhisperDecoder* decoder, std::vector<float> samples)
{
    if (!decoder || samples.empty())
        return {};
    WhisperDecoder::Request request;
    request.samples = std::move(samples);

    // The language option wins over the stored setting. Lower-casing turns "zh-TW" into "zh-tw"
    // before the lookup. With neither set, or with a model that is not multilingual, the request
    // stays at "en".
    QString wanted = options.language;
    if (wanted.isEmpty())
        wanted = QSettings().value(u"detection/language"_s).toString();
    wanted = wanted.toLower();
    request.language = "en";
    if (decoder->isMultilingual() && !wanted.isEmpty())
        request.language = modelLanguageCode(wanted).toStdString();

    const unsigned hardware = std::thread::hardware_concurrency();
    // Uses half the hardware threads and leaves the rest to the program: 8 gives 4 and 4 gives 2,
    // while 3 or fewer, or the 0 that means unknown, gives 1.
    request.threads = hardware > 3 ? int(hardware / 2) : 1;
    // The retry is asked for only while no song is locked and power is not constrained.
    request.retryWarmer = !songLocked.load() && !powerConstrained.load();
    // Carries at most the last 160 characters of the previous non-empty result, giving the model
    // context across windows.
    if (options.carryPrompt && !lastText.isEmpty())
        request.prompt = lastText.right(kPromptChars).toStdString();

    const std::optional<std::string> decoded = decoder->decode(request);
    if (!decoded)
        return {};
    const QString text = QString::fromUtf8(decoded->data(), qsizetype(decoded->size())).trimmed();
    // An empty result does not replace lastText, so the prompt survives a silent window.
    if (!text.isEmpty())
        lastText = text;
    return text;
}

void WhisperCppTranscriber::Shared::decodeRound(std::shared_ptr<Shared> self, std::shared_ptr<WhisperDecoder> decoder,
                                                std::vector<float> samples)
{
    // Both readings come from the same source, the decoder's own clock when there is one, so their
    // difference is meaningful. The lambda refers to decoder and must not be called after the
    // reset below.
    const auto clock = [&decoder] { return decoder ? decoder->now() : steadySeconds(); };
    const double began = clock();
    const QString text = self->decodeWindow(decoder.get(), std::move(samples));
    const double elapsed = clock() - began;
    {
        std::lock_guard lock(self->statsMutex);
        // Credits the cadence's step rather than the window's length, since successive windows may
        // overlap. A 2 s step decoded in 0.5 s counts as four times real time. Rounds with an
        // empty transcript count as well.
        const double step = self->cadence.stepSeconds;
        self->audioSecondsTotal += step;
        self->decodeSecondsTotal += elapsed;
        ++self->decodeRounds;
        self->recentRounds.emplace_back(step, elapsed);
        while (self->recentRounds.size() > std::size_t(kRecentRounds))
            self->recentRounds.pop_front();
        self->cadence.recordDecode(elapsed);
    }
    // Posted before decodeBusy is cleared, so results reach clients in the order of their rounds.
    if (!text.isEmpty())
        self->post([text](WhisperCppTranscriber* t) { emit t->finalText(text); });
    // The decoder goes before the gate opens, so a round never frees a model after the
    // next round has begun.
    decoder.reset();
    {
        std::lock_guard lock(self->decodeMutex);
        self->decodeBusy = false;
    }
    self->decodeIdle.notify_all();
}

WhisperCppTranscriber::WhisperCppTranscriber(QObject* parent)
    : WhisperCppTranscriber(Options{}, parent)
{
}

WhisperCppTranscriber::WhisperCppTranscriber(const Options& options, QObject* parent)
    : WhisperCppTranscriber(options, Seams{}, parent)
{
}

WhisperCppTranscriber::WhisperCppTranscriber(const Options& options, Seams seams, QObject* parent)
    : Transcriber(parent)
    , m_options(options)
    , m_seams(std::move(seams))
{
    if (!m_seams.openModel)
        m_seams.openModel = &WhisperCppDecoder::open;
    // Built after the default opener is filled in, because Shared keeps its own constant copy of
    // it.
    m_shared = std::make_shared<Shared>(m_options, m_seams.openModel, m_seams.beforeBatch);
    m_shared->sink = this;
}

WhisperCppTranscriber::~WhisperCppTranscriber()
{
    // Joins the processing thread first, so no new round can start while the object is going away.
    stop();
    {
        std::lock_guard lock(m_shared->sinkMutex);
        // From here on post drops whatever a running round or preload still produces.
        m_shared->sink = nullptr;
    }
    // A preload still loading finishes on its own; the state block it holds outlives us.
    std::lock_guard lock(m_shared->preloadMutex);
    // Destroying a std::thread that is still joinable would terminate the program.
    if (m_preload.joinable())
        m_preload.detach();
}

// Reads and clears the period under one lock, so a round finishing meanwhile lands wholly in this
// period or the next. With no decoding time the factor is 0 rather than a division by zero.
TranscriberStats WhisperCppTranscriber::takeStats()
{
    std::lock_guard lock(m_shared->statsMutex);
    Shared& s = *m_shared;
    TranscriberStats stats;
    stats.rtf = s.decodeSecondsTotal > 0.0 ? s.audioSecondsTotal / s.decodeSecondsTotal : 0.0;
    stats.drops = s.droppedRounds;
    stats.rounds = s.decodeRounds;
    s.audioSecondsTotal = 0.0;
    s.decodeSecondsTotal = 0.0;
    s.decodeRounds = 0;
    s.droppedRounds = 0;
    return stats;
}

double WhisperCppTranscriber::realtimeFactor()
{
    std::lock_guard lock(m_shared->statsMutex);
    // Needs at least five rounds before giving a figure. Summing both sides weights the result by
    // time: steps of 2 s and 2 s decoded in 1 s and 3 s give 1.0, not the mean of the two ratios.
    if (m_shared->recentRounds.size() <= 4)
        return 0.0;
    double audio = 0.0, decoding = 0.0;
    for (const auto& [step, seconds] : m_shared->recentRounds) {
        audio += step;
        decoding += seconds;
    }
    return decoding > 0.0 ? audio / decoding : 0.0;
}

// Blocks until a preload under way has finished, then uses its model if the path matches and
// otherwise opens the file on the calling thread.
bool WhisperCppTranscriber::loadModel(const QString& path)
{
    std::thread preload;
    {
        std::lock_guard lock(m_shared->preloadMutex);
        // Moved out so that the join happens without preloadMutex; the preload thread needs that
        // mutex to store its result, and joining with it held would deadlock.
        preload = std::move(m_preload);
    }
    if (preload.joinable())
        preload.join();

    std::unique_lock lock(m_shared->preloadMutex);
    std::shared_ptr<WhisperDecoder> preloaded = std::exchange(m_shared->preloaded, nullptr);
    const QString preloadedPath = std::exchange(m_shared->preloadedPath, QString());
    lock.unlock();
    if (preloaded && preloadedPath == path) {
        m_shared->setModel(std::move(preloaded));
        return true;
    }
    // Releases the mismatched preload and the current model before opening another, so this
    // function does not hold several at once. If the open fails, no model is left and start does
    // nothing.
    preloaded.reset();
    m_shared->setModel(nullptr);
    QString problem;
    std::shared_ptr<WhisperDecoder> opened = m_shared->openModel(path, &problem);
    if (!opened) {
        qWarning("speech: the model %s cannot be used: %s", qPrintable(path), qPrintable(problem));
        return false;
    }
    m_shared->setModel(std::move(opened));
    return true;
}

// Does nothing, and emits nothing, for an empty path or when a model is already set.
void WhisperCppTranscriber::preloadModel(const QString& path)
{
    if (path.isEmpty() || m_shared->currentModel())
        return;
    {
        std::lock_guard lock(m_shared->preloadMutex);
        // A finished preload stays joinable until loadModel collects it, so a second one cannot
        // replace its result before then.
        if (m_preload.joinable())
            return;
        m_preload = std::thread([shared = m_shared, path] {
            const double began = steadySeconds();
            QString problem;
            std::shared_ptr<WhisperDecoder> decoder = shared->openModel(path, &problem);
            const double seconds = steadySeconds() - began;
            const bool ok = decoder != nullptr;
            if (!ok)
                qWarning("speech: the model %s cannot be used: %s", qPrintable(path), qPrintable(problem));
            {
                std::lock_guard lock(shared->preloadMutex);
                shared->preloaded = std::move(decoder);
                shared->preloadedPath = path;
            }
            // Goes through the outbox, so when preloadModel is called on the GUI thread this false
            // follows the true emitted at its end, even if loading is instant.
            shared->post([ok, seconds](WhisperCppTranscriber* t) {
                emit t->modelPreloaded(ok, seconds);
                emit t->modelPreparing(false);
            });
        });
    }
    emit modelPreparing(true);
}

void WhisperCppTranscriber::setSongLocked(bool locked)
{
    m_shared->songLocked.store(locked);
}

// Stored twice for two readers: the atomic is read by decodeWindow, the cadence's copy when the
// next threshold is worked out.
void WhisperCppTranscriber::setPowerConstrained(bool constrained)
{
    m_shared->powerConstrained.store(constrained);
    std::lock_guard lock(m_shared->statsMutex);
    m_shared->cadence.constrained = constrained;
}

void WhisperCppTranscriber::deliverOutbox()
{
    // The batch is already out of the outbox, so a slot that leads to another post blocks nothing
    // and gets a fresh delivery.
    for (const auto& emitOn : m_shared->takeOutbox())
        emitOn(this);
}

bool WhisperCppTranscriber::isDecoding() const
{
    std::lock_guard lock(m_shared->decodeMutex);
    return m_shared->decodeBusy;
}

std::uint64_t WhisperCppTranscriber::captureGeneration() const
{
    std::lock_guard lock(m_shared->queueMutex);
    return m_shared->captureGeneration;
}

// Returns silently when already running or when no model is set. The watch is created and
// connected once, then reused by later starts.
void WhisperCppTranscriber::start()
{
    if (m_running.load() || !m_shared->currentModel())
        return;
    if (!m_watch) {
        m_watch = new CaptureWatch(m_seams.watch, this);
        connect(m_watch, &CaptureWatch::lost, this, &Transcriber::captureLost);
        connect(m_watch, &CaptureWatch::recovered, this, &Transcriber::captureRecovered);
        connect(m_watch, &CaptureWatch::rebuild, this, &WhisperCppTranscriber::reopenCapture);
        connect(m_watch, &CaptureWatch::devicesSettled, this, &WhisperCppTranscriber::onDevicesSettled);
        connect(AudioRouter::instance(), &AudioRouter::inputDevicesChanged, m_watch, &CaptureWatch::onDevicesChanged);
    }
    Shared& s = *m_shared;
    // These belong to the processing thread, so they are touched only before it is started. The
    // classifier keeps this silence floor for the whole run, unlike the gate, which asks vad() for
    // each window.
    s.history.reset();
    s.classifier.pending.clear();
    s.classifier.silenceFloor = s.vad().silenceFloor;
    {
        std::lock_guard lock(s.queueMutex);
        // Must be cleared before the thread starts, or it would see the last stop's request and
        // exit at once.
        s.stopRequested = false;
        s.queue.clear();
    }
    m_processing = std::thread([shared = m_shared] {
        Shared& s = *shared;
        for (;;) {
            std::deque<CaptureChunk> batch;
            {
                std::unique_lock lock(s.queueMutex);
                s.queueWake.wait(lock, [&s] { return s.stopRequested || !s.queue.empty(); });
                // Stopping takes precedence over queued chunks, which are left for closeCapture to
                // clear.
                if (s.stopRequested)
                    return;
                if (s.beforeBatch) {
                    // The hook runs unlocked so that chunks can still be queued and stop can still
                    // be requested, hence the second check of the flag.
                    lock.unlock();
                    s.beforeBatch();
                    lock.lock();
                    if (s.stopRequested)
                        return;
                }
                // Takes everything queued in one swap, so intake waits only for that and not for
                // the processing.
                batch.swap(s.queue);
            }
            for (const CaptureChunk& chunk : batch)
                s.process(chunk, shared);
        }
    });
    m_running.store(true);
    m_watch->arm();
    // With the preferred input a failed open leaves the transcriber running without audio, so that
    // the watch can ask for a rebuild later; otherwise the start is undone.
    if (!openCapture()) {
        if (m_options.usePreferredInput) {
            m_watch->noteOpenFailed();
            m_watch->reportLost(u"could not open the audio input"_s);
        } else {
            stop();
        }
    }
}

// Harmless when not running, as the destructor relies on. The flag is set under queueMutex so the
// processing thread cannot miss the wake-up between testing its condition and going to sleep.
void WhisperCppTranscriber::stop()
{
    {
        std::lock_guard lock(m_shared->queueMutex);
        m_shared->stopRequested = true;
    }
    m_shared->queueWake.notify_all();
    if (m_processing.joinable())
        m_processing.join();
    if (m_watch)
        m_watch->disarm();
    closeCapture();
    m_running.store(false);
}

void WhisperCppTranscriber::intake(CaptureChunk chunk)
{
    m_shared->intake(std::move(chunk));
}

QAudioDevice WhisperCppTranscriber::chooseInput(bool* fellBack) const
{
    if (m_seams.chooseInput)
        return m_seams.chooseInput(fellBack);
    if (m_options.usePreferredInput)
        return chooseAudioInput(fellBack);
    if (fellBack)
        *fellBack = false;
    return QMediaDevices::defaultAudioInput();
}

// Needs m_watch, which start creates. Returns false when there is no device, no usable format or
// the open fails, and leaves reporting that to the caller.
bool WhisperCppTranscriber::openCapture()
{
    bool fellBack = false;
    const QAudioDevice device = chooseInput(&fellBack);
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(16000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    // The device's own format will do as a second choice, since each chunk carries its rate,
    // channels and sample format for the converter.
    if (!device.isFormatSupported(format))
        format = device.preferredFormat();
    if (format.sampleRate() <= 0 || format.channelCount() <= 0)
        return false;
    m_inputId = device.id();
    m_usingFallbackInput = fellBack;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(m_shared->queueMutex);
        // Raised before the open so that the very first read already carries the new number.
        generation = ++m_shared->captureGeneration;
    }
    if (!m_capture) {
        m_capture = new AudioCaptureThread(this);
        connect(m_capture, &AudioCaptureThread::audioArrived, m_watch, &CaptureWatch::audioArrived);
        connect(m_capture, &AudioCaptureThread::stoppedWithError, this, [this](int error) {
            m_watch->reportStopped(u"the audio input stopped (error %1)"_s.arg(error));
        });
    }
    const int rate = format.sampleRate();
    const int channels = std::max(1, format.channelCount());
    const QAudioFormat::SampleFormat sampleFormat = format.sampleFormat();
    // The read callback captures the state block and plain values, never this, so it can run on
    // the capture thread without touching the transcriber.
    m_captureOpen = m_capture->open(device, format,
                                    [shared = m_shared, rate, channels, sampleFormat, generation](const QByteArray& bytes) {
                                        shared->intake({bytes, rate, channels, sampleFormat, generation});
                                    });
    if (!m_captureOpen)
        return false;
    m_watch->noteOpened();
    return true;
}

void WhisperCppTranscriber::closeCapture()
{
    m_captureOpen = false;
    if (m_capture)
        m_capture->close();
    // Cleared after the close, so chunks queued up to that moment are discarded too.
    std::lock_guard lock(m_shared->queueMutex);
    m_shared->queue.clear();
}

void WhisperCppTranscriber::reopenCapture()
{
    // A rebuild request may arrive after stop and must not open the input again.
    if (!m_running.load())
        return;
    closeCapture();
    if (!openCapture()) {
        m_watch->noteOpenFailed();
        m_watch->reportLost(u"could not reopen the audio input"_s);
    }
}

void WhisperCppTranscriber::onDevicesSettled()
{
    if (!m_running.load())
        return;
    bool fellBack = false;
    const QAudioDevice device = chooseInput(&fellBack);
    // Weighs the input that would be chosen now against the one in use, including whether that one
    // is still listed and has recently delivered audio. Every outcome but Keep ends in a reopen,
    // and a loss is reported before it.
    switch (deviceChangeAction({m_captureOpen, device.id(), fellBack, m_inputId, isAudioInputListed(m_inputId),
                                m_watch->recentlyFed(), m_usingFallbackInput})) {
    case DeviceChangeAction::Keep:
        return;
    case DeviceChangeAction::ReportChangedAndRebuild:
        m_watch->reportLost(u"the audio input device changed"_s);
        break;
    case DeviceChangeAction::MarkRecoveryAndRebuild:
        m_watch->setPendingRecovery(true);
        break;
    case DeviceChangeAction::Rebuild:
        break;
    }
    reopenCapture();
}

} // namespace ryx
