// The main window's reactions to its services: status messages, cue and media audio,
// keeping the machine awake on air, and the dialogs the panels ask for.
#include "app/ShellWindow.h"

#include "app/shell/DialogOpeners.h"
#include "detection/DetectionController.h"
#include "detection/acoustic/SongRecognizer.h"
#include "editors/lowerthirds/LowerThirdsDialog.h"
#include "engine/KelvaneEngine.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioPlayout.h"
#include "model/media/MediaFiles.h"
#include "output/power/KeepAwake.h"
#include "services/SongUsageLog.h"
#include "workspaces/timing/LearnTimingDialog.h"

#include <QButtonGroup>
#include <QPointer>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kPlainMs = 6000;
constexpr int kLongMs = 8000;
constexpr int kStreamStatusMs = 4000;
constexpr int kFohFallbackMs = 10000;
constexpr int kSongWorkspace = 1;

const QString kOnAirReason = u"serviceOnAir"_s;

} // namespace

void ShellWindow::showPlainMessage(const QString& text)
{
    statusBar()->showMessage(text, kPlainMs);
}

void ShellWindow::showLongMessage(const QString& text)
{
    statusBar()->showMessage(text, kLongMs);
}

void ShellWindow::showStreamStatus(int status)
{
    // Only the settled states are worth a line; the ones in between pass silently.
    if (status == 2)
        statusBar()->showMessage(tr("Streaming live"), kStreamStatusMs);
    else if (status == 0)
        statusBar()->showMessage(tr("Stream stopped"), kStreamStatusMs);
}

void ShellWindow::showStreamReconnecting(int attempt, int attempts, int seconds)
{
    statusBar()->showMessage(
        u"Stream reconnecting — attempt %1 of %2, retrying in %3s"_s.arg(attempt).arg(attempts).arg(seconds), kPlainMs);
}

void ShellWindow::showMediaError(const QString& why)
{
    statusBar()->showMessage(tr("Media error — ") + why, kPlainMs);
}

void ShellWindow::showAudioBusFailure(const QString& role, const QString& reason)
{
    // One pass over both values, so a '%' in the first never reads as a place for the second.
    statusBar()->showMessage(tr("Audio — %1: %2").arg(role, reason), kPlainMs);
}

void ShellWindow::showAudioFileFailure(const QString& name)
{
    statusBar()->showMessage(tr("Couldn’t play “%1” — the audio file is missing or can’t be read.").arg(name), kLongMs);
}

void ShellWindow::showFohFallback(bool fellBack)
{
    if (!fellBack)
        return;
    statusBar()->showMessage(
        tr("The front-of-house audio device isn’t connected — sound is playing on this PC’s default output."),
        kFohFallbackMs);
}

void ShellWindow::keepAwakeOnAir()
{
    // Held while on air and while held, so a paused service never lets the display sleep.
    KeepAwake::shared().setHeld(kOnAirReason, m_engine->serviceState != 0);
}

void ShellWindow::editLowerThird(const QString& lowerThirdId)
{
    openLowerThirdsEditor(m_engine, this)->selectById(lowerThirdId);
}

void ShellWindow::newLowerThird()
{
    openLowerThirdsEditor(m_engine, this)->showEntry(-1);
}

void ShellWindow::learnTiming(const QString& cueId)
{
    SongRecognizer* recognizer = m_detection ? m_detection->songRecognizer() : nullptr;
    if (!recognizer || recognizer->songCount() == 0)
        statusBar()->showMessage(u"No Song Bank yet — add the recording in Detection Settings and start detection, "
                                 u"and the timeline will follow the track as it plays."_s,
                                 kLongMs);
    openModal(new LearnTimingDialog(m_engine, recognizer, cueId, this));
}

void ShellWindow::showPreviewedSong()
{
    if (!m_engine->previewedSongId.isEmpty())
        switchWorkspace(kSongWorkspace);
}

void ShellWindow::playCueAudioOnLiveChange()
{
    const Cue* cue = m_engine->liveCue();
    const QString id = cue ? cue->id : QString();
    // Slide changes within one cue never restart its audio.
    if (id == m_lastLiveCueId)
        return;
    m_lastLiveCueId = id;
    if (!cue)
        return;
    // Copied first: the players' receivers may change the running order.
    const std::optional<AudioTrigger> trigger = cue->audioTrigger;
    logSongUsage();
    if (!trigger || !trigger->hasMedia())
        return;
    if (trigger->translationChannels.isEmpty()) {
        if (const MediaAsset* asset = m_engine->mediaAssetById(trigger->mediaAssetID)) {
            AudioPlayout::instance()->play(MediaAsset(*asset));
            return;
        }
    }
    // The cue-audio engine plays translations, and reports an asset that has gone itself.
    AudioPlayout::instance()->stop();
    const QPointer<KelvaneEngine> engine = m_engine;
    AudioEngine::instance()->playCueAudio(*trigger, [engine](const QString& assetId) {
        const MediaAsset* asset = engine ? engine->mediaAssetById(assetId) : nullptr;
        return asset ? QUrl::fromLocalFile(localPathFromUrl(asset->url)) : QUrl();
    });
}

void ShellWindow::playMediaAudio(const QString& assetId)
{
    if (const MediaAsset* asset = m_engine->mediaAssetById(assetId))
        AudioPlayout::instance()->play(MediaAsset(*asset));
}

void ShellWindow::playAudioOnlyCue(const QString& cueId)
{
    const Cue* cue = m_engine->cueById(cueId);
    if (!cue || !cue->audioTrigger)
        return;
    if (const MediaAsset* asset = m_engine->mediaAssetById(cue->audioTrigger->mediaAssetID))
        AudioPlayout::instance()->play(MediaAsset(*asset));
}

void ShellWindow::logSongUsage()
{
    const Cue* cue = m_engine->liveCue();
    if (!cue || cue->kind != CueKind::Song)
        return;
    QString artist;
    QString ccliNumber;
    const auto song = std::find_if(m_engine->songs.cbegin(), m_engine->songs.cend(),
                                   [&](const Song& candidate) { return candidate.id == cue->id; });
    if (song != m_engine->songs.cend()) {
        artist = song->artist;
        ccliNumber = song->ccli;
    }
    SongUsageLog::instance().append(cue->title, artist, ccliNumber, SongUsageLog::today());
}

} // namespace ryx
