#include "detection/DetectionController.h"

#include "detection/DetectionFunctions.h"
#include "detection/DetectionLog.h"
#include "detection/acoustic/SongRecognizer.h"
#include "engine/KelvaneEngine.h"
#include "output/BackendFactories.h"
#include "speech/Transcriber.h"
#include "speech/VadSettings.h"

#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kStartupPreloadDelayMs = 2000;
constexpr int kPowerCheckIntervalMs = 30000;
constexpr qint64 kSilenceWindowMs = 3000;
constexpr int kSpeedCheckEvery = 10;
constexpr double kSlowRealtimeFactor = 0.8; // 4.0 s step over the 5.5 s window less 0.5 s
constexpr int kSlowConfirmations = 2;
const auto kLargeModelMarker = u"large-v3-turbo"_s;
const auto kCloudBackend = u"deepgram"_s;

QString setting(const QString& key, const QString& fallback = {})
{
    return QSettings().value(key, fallback).toString();
}

QString backendSetting()
{
    return setting(u"detection/backend"_s, u"whisperkit"_s);
}

QString modelPathSetting()
{
    return setting(u"detection/modelPath"_s);
}

void log(const QString& line)
{
    appendDetectionLog(line);
}

std::function<DetectionController::Seams()>& defaultSeamsFactory()
{
    static std::function<DetectionController::Seams()> factory;
    return factory;
}

} // namespace

void DetectionController::setDefaultSeamsForTest(std::function<Seams()> factory)
{
    defaultSeamsFactory() = std::move(factory);
}

DetectionController::DetectionController(KelvaneEngine* engine, QObject* parent)
    : DetectionController(engine, defaultSeamsFactory() ? defaultSeamsFactory()() : Seams{}, parent)
{
}

DetectionController::DetectionController(KelvaneEngine* engine, BibleService* bible, QObject* parent)
    : DetectionController(engine, defaultSeamsFactory() ? defaultSeamsFactory()() : Seams{}, bible, parent)
{
}

DetectionController::DetectionController(KelvaneEngine* engine, Seams seams, QObject* parent)
    : DetectionController(engine, std::move(seams), nullptr, parent)
{
}

DetectionController::DetectionController(KelvaneEngine* engine, Seams seams, BibleService* bible, QObject* parent)
    : QObject(parent)
    , m_seams(std::move(seams))
    , engine(engine)
    , ownBible(bible ? nullptr : std::make_unique<BibleService>())
    , bible(bible ? *bible : *ownBible)
{
    if (!m_seams.makeTranscriber)
        m_seams.makeTranscriber = [] { return ryx::makeTranscriber(); };
    if (!m_seams.makeSongEarTranscriber)
        m_seams.makeSongEarTranscriber = [] { return ryx::makeSongEarTranscriber(); };
    if (!m_seams.probePower)
        m_seams.probePower = [] { return probePowerStatus(); };
    if (!m_seams.canIdentifySong)
        m_seams.canIdentifySong = [this] { return onlineSongIdentifier().canIdentify(); };
    if (!m_seams.identifySong) {
        m_seams.identifySong = [this](const QString& text, OnlineSongIdentifier::Callback done) {
            onlineSongIdentifier().identify(text, std::move(done));
        };
    }
    registerVerseHitType();
    connect(&soundsLikeBuilder, &SoundsLikeBuilder::built, this,
            [this](const SoundsLikeCorrector& corrector) { soundsLike = corrector; });
    connect(&songProfileBuilder, &SongProfileBuilder::built, this,
            [this](const SongProfiles& profiles) { songMatcher.setProfiles(profiles); });
    connect(&verseIndexBuilder, &VerseIndexBuilder::built, this, &DetectionController::takeVerseIndex);

    reloadBackend();
    rebuildLyricIndex();
    rebuildSongModels();
    if (engine) {
        connect(engine, &KelvaneEngine::presentationChanged, this, [this] {
            rebuildLyricIndex();
            followLockedCue();
            followAcousticCue();
            rebuildSongModels();
        });
        connect(engine, &KelvaneEngine::libraryChanged, this, [this] { rebuildSongModels(); });
    }
    restoreFollowMode();

    QTimer::singleShot(kStartupPreloadDelayMs, this, &DetectionController::startupPreload);
    powerTimer = new QTimer(this);
    powerTimer->setInterval(kPowerCheckIntervalMs);
    connect(powerTimer, &QTimer::timeout, this, &DetectionController::checkPower);
    powerTimer->start();
    QTimer::singleShot(0, this, &DetectionController::checkPower);
}

// What the start-up model choice's worker shares with the controller; the worker keeps it
// alive, so it may outlive the controller.
struct DetectionController::ModelChoice {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    // Cleared by the controller's destruction; the report is posted under the lock, so it
    // reaches a whole controller or none.
    DetectionController* receiver = nullptr;
};

// Members go in reverse order: the song ear, then the main transcriber; no stop() here,
// the main window stops detection before it closes. Nothing a transcriber says on its way
// out may reach the half-destroyed controller.
DetectionController::~DetectionController()
{
    if (modelChoice) {
        std::unique_lock lock(modelChoice->mutex);
        const auto ended = [choice = modelChoice.get()] { return choice->done; };
        if (!modelChoice->ended.wait_for(lock, std::chrono::milliseconds(kModelChoiceQuitWaitMs), ended))
            qWarning("The speech model check was still running when the program closed; it was left to end with it.");
        modelChoice->receiver = nullptr;
    }
    if (songEar)
        disconnect(songEar.get(), nullptr, this, nullptr);
    if (transcriber) {
        disconnect(transcriber.get(), nullptr, this, nullptr);
        // The audio handler's connection has the recogniser as its context.
        if (recognizer)
            disconnect(transcriber.get(), nullptr, recognizer, nullptr);
    }
}

QDateTime DetectionController::now() const
{
    return clock ? clock() : QDateTime::currentDateTimeUtc();
}

TranscriberStats DetectionController::takeTranscriberStats()
{
    return transcriber ? transcriber->takeStats() : TranscriberStats{};
}

// ---- Listening ----

bool DetectionController::lacksSpeechModel() const
{
    return transcriber && transcriber->needsModel() && modelPathSetting().isEmpty();
}

void DetectionController::start()
{
    if (listening)
        return;
    // The start-up choice may still replace or remove the stored model: the start shows
    // now and is completed on the model it settles on.
    if (modelChoicePending) {
        startAwaitsChoice = true;
        listening = true;
        log(detectionlog::started());
        emit listeningChanged(true);
        emit modelPreparing(true);
        return;
    }
    completeStart(false);
}

void DetectionController::completeStart(bool announced)
{
    minMatchConfidence = fractionSetting(u"detection/minMatchConfidence"_s, 0.5);
    rebuildLyricIndex();
    rebuildSongModels();
    resetSongLock();
    recentLines.clear();
    lastTextBySource.clear();
    lastReferencesBySource.clear();
    lastSpeechAt = QDateTime();
    musicWatch.reset(loadVadSettings().silenceFloor);

    startPendingOnModel = false;
    if (transcriber) {
        const QString path = transcriber->needsModel() ? modelPathSetting() : QString();
        if (transcriber->needsModel() && path.isEmpty()) {
            emit transcriberUnavailable(u"No detection model selected — choose one in Detection Settings."_s);
        } else if (transcriber->needsModel() && path != loadedModelPath) {
            // The model loads in the transcriber's background preload; the transcriber
            // starts when the preload reports. A transcriber that already holds another
            // model, or whose one preload went to another path or failed, cannot be given
            // this one in the background: a fresh one can.
            if (!loadedModelPath.isEmpty() || (!preloadPath.isEmpty() && (preloadPath != path || (preloadReported && !preloadOk))))
                reloadBackend();
            if (transcriber) {
                startPendingOnModel = true;
                if (preloadPath.isEmpty()) {
                    preloadPath = path;
                    preloadReported = false;
                    transcriber->preloadModel(path);
                }
            }
        }
    }
    if (transcriber && !startPendingOnModel)
        transcriber->start();

    if (QSettings().value(u"detection/verseSuggestions"_s, true).toBool())
        buildVerseIndexIfStale();
    setupAcoustic();
    startSongEar();

    listening = true;
    if (!announced) {
        log(detectionlog::started());
        emit listeningChanged(true);
    }

    // A preload that reported before this start: its model is taken now.
    if (startPendingOnModel && preloadReported)
        finishStart();
}

void DetectionController::finishStart()
{
    startPendingOnModel = false;
    if (!transcriber)
        return;
    const QString path = preloadPath;
    // After the preload has reported, loading takes the model it left: no disk, no wait.
    if (preloadOk && transcriber->loadModel(path)) {
        loadedModelPath = path;
    } else {
        loadedModelPath.clear();
        // The next start preloads again on a fresh transcriber.
        emit transcriberUnavailable(u"Couldn't load detection model: %1"_s.arg(path));
    }
    if (listening)
        transcriber->start();
}

void DetectionController::stop(const QString& reason)
{
    if (!listening)
        return;
    currentLine.clear();
    if (recognizer)
        recognizer->stop();
    dropAcousticCue();
    startPendingOnModel = false;
    if (std::exchange(startAwaitsChoice, false))
        emit modelPreparing(false);
    if (transcriber)
        transcriber->stop();
    if (songEar) {
        songEarStartPending = false;
        songEar->stop();
    }
    resetSongLock();
    listening = false;
    log(detectionlog::stopped(reason));
    emit listeningChanged(false);
    emit confidenceChanged(0.0);
    if (micLost) {
        micLost = false;
        emit micLostChanged(false);
    }
}

void DetectionController::stop()
{
    stop(u"operator"_s);
}

void DetectionController::resetSongLock()
{
    songMatcher.reset();
    lockedCue = -1;
    lockedCueId.clear();
    setSongLocked(false);
}

void DetectionController::setSongLocked(bool locked)
{
    songLocked = locked;
    if (transcriber)
        transcriber->setSongLocked(locked);
    if (songEar)
        songEar->setSongLocked(locked);
}

void DetectionController::setMicLost(bool lost, const QString& why)
{
    if (lost == micLost)
        return;
    micLost = lost;
    if (lost) {
        log(detectionlog::captureLost(why));
        emit confidenceChanged(0.0);
    } else if (listening) {
        log(detectionlog::captureRecovered());
    }
    emit micLostChanged(lost);
}

// ---- The main transcriber ----

void DetectionController::reloadBackend()
{
    const bool wasListening = listening;
    if (transcriber) {
        disconnect(transcriber.get(), nullptr, this, nullptr);
        transcriber->stop();
        transcriber.reset();
    }
    setMicLost(false, QString());
    audioWired = false;
    loadedModelPath.clear();
    preloadPath.clear();
    preloadReported = false;
    preloadOk = false;
    startPendingOnModel = false;
    ++transcriberGeneration;

    transcriber = m_seams.makeTranscriber();
    const QString name = transcriber ? QString::fromLatin1(transcriber->metaObject()->className()) : u"<none>"_s;
    log(detectionlog::backend(backendSetting(), name));
    if (transcriber) {
        transcriber->setParent(this);
        wireTranscriber();
    }
    wireAudioToRecognizer();
    if (wasListening) {
        listening = false;
        start();
    }
}

void DetectionController::wireTranscriber()
{
    Transcriber* t = transcriber.get();
    // Reports queued by a replaced transcriber may still arrive after it is gone; the
    // generation tells them apart.
    const quint64 generation = transcriberGeneration;
    auto current = [this, generation] { return generation == transcriberGeneration; };

    connect(t, &Transcriber::finalText, this, [this, current](const QString& text) {
        // Detection never acts after stop, nor on a line of a replaced backend.
        if (!listening || !current())
            return;
        ingestLine(text, songEar && songEar->isRunning() ? SourceSpeech : SourceMixed);
    });
    connect(t, &Transcriber::audioCaptured, this, [this, current](const std::vector<float>& samples) {
        if (listening && current())
            musicWatch.hear(samples);
    });
    connect(t, &Transcriber::partial, this, [this, current](const QString& text) {
        if (current())
            emit transcriptPartial(text);
    });
    connect(t, &Transcriber::captureLost, this, [this, current](const QString& why) {
        if (current())
            setMicLost(true, why);
    });
    connect(t, &Transcriber::audioStateChanged, this, [current](const QString& description) {
        if (current())
            log(detectionlog::audioState(description));
    });
    connect(t, &Transcriber::modelPreparing, this, [this, current](bool busy) {
        if (current())
            emit modelPreparing(busy);
    });
    t->setPowerConstrained(powerConstrained);
    connect(t, &Transcriber::modelPreloaded, this, [this, current](bool ok, double seconds) {
        if (current())
            onModelPreloaded(ok, seconds);
    });
    connect(t, &Transcriber::captureRecovered, this, [this, current] {
        if (current())
            setMicLost(false, QString());
    });
}

void DetectionController::onModelPreloaded(bool ok, double seconds)
{
    log(ok ? detectionlog::modelPreloaded(seconds) : detectionlog::modelPreloadFailed(seconds));
    if (preloadPath.isEmpty() || preloadReported)
        return;
    preloadReported = true;
    preloadOk = ok;
    if (startPendingOnModel && listening)
        finishStart();
}

void DetectionController::chooseModelFirst(std::function<void()> choose)
{
    if (modelChoice)
        return;
    modelChoicePending = true;
    modelChoice = std::make_shared<ModelChoice>();
    modelChoice->receiver = this;
    // Not joined: a file test on a dead share may block it far longer than quitting waits.
    std::thread([choice = modelChoice, choose = std::move(choose)] {
        if (choose)
            choose();
        const std::lock_guard lock(choice->mutex);
        if (DetectionController* receiver = choice->receiver)
            QMetaObject::invokeMethod(receiver, [receiver] { receiver->onModelChosen(); }, Qt::QueuedConnection);
        choice->done = true;
        choice->ended.notify_all();
    }).detach();
}

void DetectionController::onModelChosen()
{
    modelChoicePending = false;
    if (std::exchange(startAwaitsChoice, false)) {
        // Already shown as listening; completed as a fresh start, without a second announcement.
        listening = false;
        emit modelPreparing(false);
        completeStart(true);
    }
    if (std::exchange(startupPreloadDue, false))
        startupPreload();
}

void DetectionController::startupPreload()
{
    if (modelChoicePending) {
        startupPreloadDue = true;
        return;
    }
    if (!listening && !songEar && focus != FocusBible && backendSetting() == kCloudBackend) {
        const QString path = modelPathSetting();
        if (!path.isEmpty())
            createSongEar(path);
    }
    if (!listening && transcriber && transcriber->needsModel()) {
        const QString path = modelPathSetting();
        if (!path.isEmpty() && path != loadedModelPath && preloadPath.isEmpty()) {
            log(detectionlog::modelPreloading(path));
            preloadPath = path;
            preloadReported = false;
            transcriber->preloadModel(path);
        }
    }
}

// ---- The song ear ----

void DetectionController::startSongEar()
{
    if (backendSetting() != kCloudBackend) {
        dropSongEar();
        return;
    }
    songEarStartPending = false;
    if (focus == FocusBible) {
        if (songEar)
            songEar->stop();
        return;
    }
    const QString path = modelPathSetting();
    if (path.isEmpty()) {
        log(detectionlog::songEarNoModelSet());
        dropSongEar();
        return;
    }
    if ((!songEar || songEarModelPath != path) && !createSongEar(path))
        return;
    if (songEarReady) {
        songEar->setSongLocked(songLocked);
        songEar->setPowerConstrained(powerConstrained);
        songEar->start();
        log(detectionlog::songEarStarted(path));
    } else {
        songEarStartPending = true;
        log(detectionlog::songEarStillLoading());
    }
}

bool DetectionController::createSongEar(const QString& modelPath)
{
    dropSongEar();
    songEar = m_seams.makeSongEarTranscriber();
    if (!songEar) {
        log(detectionlog::songEarNotInBuild());
        return false;
    }
    songEarModelPath = modelPath;
    songEar->setParent(this);
    const quint64 generation = ++songEarGeneration;
    auto current = [this, generation] { return generation == songEarGeneration; };
    Transcriber* ear = songEar.get();
    connect(ear, &Transcriber::finalText, this, [this, current](const QString& text) {
        // Gated as the main transcriber's text is: a round still in flight at stop lands late.
        if (listening && current())
            ingestSong(text);
    });
    // Beside the cloud backend only the song ear captures audio the room's sound is read from.
    connect(ear, &Transcriber::audioCaptured, this, [this, current](const std::vector<float>& samples) {
        if (listening && current())
            musicWatch.hear(samples);
    });
    connect(ear, &Transcriber::captureLost, this, [current](const QString& why) {
        if (current())
            log(detectionlog::songEarCaptureLost(why));
    });
    connect(ear, &Transcriber::captureRecovered, this, [current] {
        if (current())
            log(detectionlog::songEarCaptureRecovered());
    });
    connect(
        ear, &Transcriber::modelPreloaded, this,
        [this, current](bool ok, double seconds) {
            if (current())
                onSongEarModelPreloaded(ok, seconds);
        },
        Qt::QueuedConnection);
    ear->preloadModel(modelPath);
    return true;
}

void DetectionController::dropSongEar()
{
    songEarReady = false;
    songEarStartPending = false;
    songEarModelPath.clear();
    ++songEarGeneration;
    if (songEar) {
        disconnect(songEar.get(), nullptr, this, nullptr);
        songEar->stop();
        songEar.reset();
    }
}

void DetectionController::onSongEarModelPreloaded(bool ok, double seconds)
{
    log(ok ? detectionlog::songEarModelLoaded(seconds) : detectionlog::songEarModelLoadFailed(seconds));
    if (!songEar)
        return;
    // After the report the preloaded model is taken without waiting.
    if (ok && songEar->loadModel(songEarModelPath)) {
        songEarReady = true;
        if (songEarStartPending) {
            songEarStartPending = false;
            if (listening)
                startSongEar();
        }
        return;
    }
    log(detectionlog::songEarNoModel(songEarModelPath));
    dropSongEar();
}

// ---- Watches ----

void DetectionController::checkPower()
{
    const PowerStatus status = m_seams.probePower();
    if (status.constrained == powerConstrained)
        return;
    powerConstrained = status.constrained;
    log(detectionlog::power(status.description,
                            status.constrained ? u"CONSTRAINED: longer whisper step, no re-decodes"_s : u"normal"_s));
    if (transcriber)
        transcriber->setPowerConstrained(status.constrained);
    if (songEar)
        songEar->setPowerConstrained(status.constrained);
}

void DetectionController::watchSilence(float peak)
{
    if (silenceChecked.load())
        return;
    silencePeak = std::max(silencePeak, peak);
    if (silenceClock.isValid() && silenceClock.elapsed() < kSilenceWindowMs)
        return;
    if (silenceChecked.exchange(true))
        return;
    const double floor = fractionSetting(u"detection/silenceFloor"_s, 0.006);
    log(floor > silencePeak ? detectionlog::inputSilent(silencePeak, floor) : detectionlog::inputLive(silencePeak, floor));
}

void DetectionController::checkModelSpeed()
{
    if (++speedChecks < kSpeedCheckEvery)
        return;
    speedChecks = 0;
    const bool earRunning = songEar && songEar->isRunning();
    const bool songEarTurbo = earRunning && songEarModelPath.contains(kLargeModelMarker);
    const bool mainTurbo = !earRunning && loadedModelPath.contains(kLargeModelMarker);
    if (!songEarTurbo && !mainTurbo)
        return;
    Transcriber* t = songEarTurbo ? songEar.get() : transcriber.get();
    if (!t)
        return;
    const double rtf = t->realtimeFactor();
    if (!(rtf > 0.0))
        return;
    if (rtf >= kSlowRealtimeFactor) {
        slowChecks = 0;
        return;
    }
    if (++slowChecks < kSlowConfirmations)
        return;
    slowChecks = 0;
    log(detectionlog::modelTooSlow(rtf));
    emit modelTooSlow();
}

} // namespace ryx
