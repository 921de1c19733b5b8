#include "detection/DetectionController.h"

#include "detection/DetectionLog.h"
#include "detection/acoustic/SongRecognizer.h"
#include "detection/acoustic/SongTitles.h"
#include "engine/KelvaneEngine.h"
#include "engine/runningorder/RunningOrderEdits.h"
#include "model/service/SongTiming.h"
#include "speech/Transcriber.h"

#include <QSettings>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// Songs named by the room's audio: the recogniser's set-up, its audio, and what its
// identifications and positions do to the engine.

namespace ryx {

namespace {

// The main transcriber delivers 16 kHz mono samples.
constexpr int kCapturedRate = 16000;
constexpr double kAcousticConfidence = 1.0;

} // namespace

void DetectionController::setupAcoustic()
{
    if (!QSettings().value(u"detection/acousticId"_s, true).toBool())
        return;
    if (!recognizer) {
        recognizer = new SongRecognizer(this);
        connect(recognizer, &SongRecognizer::identified, this, &DetectionController::onAcousticIdentified);
        connect(recognizer, &SongRecognizer::offset, this, &DetectionController::onAcousticOffset);
        connect(recognizer, &SongRecognizer::attempted, this, [](const IdentifyTrace& trace) { logAcousticAttempt(trace); });
        connect(recognizer, &SongRecognizer::lost, this, &DetectionController::onAcousticLost);
        connect(recognizer, &SongRecognizer::bankLoaded, this, &DetectionController::onSongBankLoaded);
    }
    // Read on the recogniser's worker; recognition starts when the bank arrives.
    recognizer->loadBank();
}

void DetectionController::onSongBankLoaded(bool ok)
{
    if (!ok || recognizer->songCount() == 0) {
        appendDetectionLog(detectionlog::acousticBankEmpty());
        return;
    }
    // Stopped while the file was read: the next start loads it again.
    if (listening) {
        wireAudioToRecognizer();
        recognizer->start();
    }
    appendDetectionLog(detectionlog::acousticBankLoaded(int(recognizer->songCount())));
}

void DetectionController::wireAudioToRecognizer()
{
    // Every wiring re-arms the one silence verdict, whatever follows.
    silencePeak = 0.0f;
    silenceChecked.store(false);
    silenceClock.restart();
    if (!recognizer)
        return;
    if (!transcriber) {
        appendDetectionLog(detectionlog::acousticNoTranscriber());
        return;
    }
    if (audioWired)
        return;
    // Direct: the handler runs on the capture thread and never waits for this one.
    connect(transcriber.get(), &Transcriber::audioCaptured, recognizer,
            [this](const std::vector<float>& samples) { onAudioCaptured(samples); }, Qt::DirectConnection);
    audioWired = true;
    appendDetectionLog(detectionlog::acousticAudioWired());
}

void DetectionController::onAudioCaptured(const std::vector<float>& samples)
{
    recognizer->pushAudio(samples, kCapturedRate);
    if (silenceChecked.load())
        return;
    float peak = 0.0f;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    QMetaObject::invokeMethod(this, [this, peak] { watchSilence(peak); }, Qt::QueuedConnection);
}

void DetectionController::songBankChanged()
{
    // When not listening the next start loads the bank.
    if (!listening)
        return;
    if (recognizer)
        recognizer->stop();
    setupAcoustic();
}

void DetectionController::onAcousticIdentified(const QString& title, const QString& songId)
{
    Q_UNUSED(songId)
    if (!engine)
        return;
    const int cue = findSongCueByTitle(engine->runningOrder, title);
    if (cue < 0) {
        appendDetectionLog(detectionlog::acousticNotInRunningOrder(title));
        return;
    }
    const Cue& heard = engine->runningOrder.at(cue);
    acousticCue = cue;
    acousticCueId = heard.id;
    acousticSlide = -1;
    appendDetectionLog(detectionlog::acousticToCue(title, heard.title));
    emit songIdentified(title, cue);
    if (cue == engine->liveCueIndex)
        return;
    DetectionSuggestion take;
    take.title = heard.title;
    take.detail = tr("Song Bank");
    take.cueId = heard.id;
    take.slideIndex = 0;
    if (actOrSuggest(ActionCueTake, take)) {
        engine->goLive(cue, 0);
        emit jumped(cue, 0, kAcousticConfidence);
    }
}

void DetectionController::onAcousticOffset(const QString& title, double seconds)
{
    // The held cue decides, not the title: the recogniser reports the song it locked.
    Q_UNUSED(title)
    followAcousticCue();
    if (acousticCue < 0 || !engine)
        return;
    const Cue cue = engine->runningOrder.at(acousticCue);
    const SongTiming timing = loadSongTiming(songTimingKey(cue));
    if (timing.starts.isEmpty() || engine->liveCueIndex != acousticCue)
        return;
    const int slide = timing.slideAt(seconds);
    if (slide < 0 || slide == acousticSlide)
        return;
    if (slide >= int(engine->slidesForCue(cue).size()))
        return;
    if (!followPermits(ActionSlideMove))
        return;
    acousticSlide = slide;
    engine->goLive(acousticCue, slide);
    emit jumped(acousticCue, slide, kAcousticConfidence);
    appendDetectionLog(detectionlog::acousticTiming(cue.title, slide, seconds));
}

void DetectionController::onAcousticLost()
{
    if (acousticCue >= 0)
        appendDetectionLog(detectionlog::acousticLockReleased());
    dropAcousticCue();
    emit songLost();
}

void DetectionController::followAcousticCue()
{
    if (acousticCue < 0)
        return;
    const int at = engine ? indexOfCue(engine->runningOrder, acousticCueId) : -1;
    if (at == acousticCue)
        return;
    // Moved: the lock follows its cue, and the slide it last set is still that cue's.
    // Gone: the word lock takes over again.
    if (at >= 0) {
        acousticCue = at;
        return;
    }
    appendDetectionLog(detectionlog::acousticLockReleased());
    dropAcousticCue();
}

void DetectionController::dropAcousticCue()
{
    acousticCue = -1;
    acousticCueId.clear();
    acousticSlide = -1;
}

} // namespace ryx
