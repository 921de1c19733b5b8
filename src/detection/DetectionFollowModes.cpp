#include "detection/DetectionController.h"

#include "detection/DetectionLog.h"
#include "engine/KelvaneEngine.h"

#include <QSettings>

// The operator's follow mode with its restore after a restart, the hold toggle, the
// follow-mode gate every detected action passes, and the one pending suggestion.

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const auto kModeKey = u"detection/followMode"_s;
const auto kModeAtKey = u"detection/followModeAt"_s;
// A restart in the middle of a service keeps the operator's mode; one chosen longer ago
// falls back to follow.
constexpr quint64 kRestoreWindowSeconds = 21600;

int modeFromName(const QString& name)
{
    if (name == u"suggest"_s)
        return DetectionController::Suggest;
    if (name == u"hold"_s)
        return DetectionController::Hold;
    return DetectionController::Follow;
}

} // namespace

QString DetectionController::followModeName(int mode) const
{
    switch (mode) {
    case Suggest:
        return u"suggest"_s;
    case Hold:
        return u"hold"_s;
    default:
        return u"follow"_s;
    }
}

void DetectionController::restoreFollowMode()
{
    QSettings settings;
    const qint64 savedAt = settings.value(kModeAtKey, 0).toLongLong();
    const int mode = modeFromName(settings.value(kModeKey).toString());
    // Unsigned, so a time in the future counts as too old.
    const quint64 age = quint64(QDateTime::currentSecsSinceEpoch() - savedAt);
    followMode = savedAt > 0 && age <= kRestoreWindowSeconds ? mode : Follow;
    if (followMode != Hold)
        lastActiveMode = followMode;
}

void DetectionController::setFollowMode(int mode)
{
    if (mode != Hold)
        lastActiveMode = mode;
    if (mode == followMode)
        return;
    followMode = mode;
    QSettings settings;
    settings.setValue(kModeKey, followModeName(mode));
    settings.setValue(kModeAtKey, QDateTime::currentSecsSinceEpoch());
    // Leaving suggest, or entering hold, drops what was waiting.
    if (mode != Suggest)
        dismissSuggestion();
    appendDetectionLog(detectionlog::followMode(followModeName(mode)));
    emit followModeChanged(mode);
}

void DetectionController::toggleHold()
{
    setFollowMode(followMode == Hold ? lastActiveMode : Hold);
}

bool DetectionController::actOrSuggest(DetectionAction action, const DetectionSuggestion& suggestion)
{
    switch (followMode) {
    case Suggest:
        // Moves inside the live cue are never offered: only takes of another cue or passage.
        if (action == ActionCueTake || action == ActionScripture)
            offerSuggestion(suggestion);
        return false;
    case Hold:
        return false;
    default:
        return true;
    }
}

void DetectionController::offerSuggestion(const DetectionSuggestion& suggestion)
{
    if (suggestion.title.isEmpty() || suggestion.title == pendingSuggestion.title)
        return;
    pendingSuggestion = suggestion;
    appendDetectionLog(detectionlog::suggestionOffered(suggestion.title, suggestion.detail));
    emit suggested(suggestion.title, suggestion.detail);
}

bool DetectionController::followPermits(DetectionAction action)
{
    return actOrSuggest(action, DetectionSuggestion{});
}

void DetectionController::dismissSuggestion()
{
    if (pendingSuggestion.title.isEmpty())
        return;
    pendingSuggestion = DetectionSuggestion{};
    emit suggested(QString(), QString());
}

void DetectionController::takeSuggestion()
{
    const DetectionSuggestion taken = pendingSuggestion;
    dismissSuggestion();
    if (taken.title.isEmpty() || !engine)
        return;
    QString target = taken.cueId;
    if (taken.appendCue) {
        engine->appendCue(taken.cue);
        target = taken.cue.id;
    } else if (!taken.librarySongId.isEmpty()) {
        // A cue made from a library song carries the song's id.
        for (int i = 0; i < int(engine->songs.size()); ++i) {
            if (engine->songs.at(i).id == taken.librarySongId) {
                engine->addSongToService(i);
                break;
            }
        }
        target = taken.librarySongId;
    }
    // The cue may have left the running order since it was offered: then nothing moves.
    for (int i = 0; i < int(engine->runningOrder.size()); ++i) {
        if (engine->runningOrder.at(i).id == target) {
            appendDetectionLog(detectionlog::suggestionTaken(taken.title));
            engine->goLive(i, taken.slideIndex);
            return;
        }
    }
}

} // namespace ryx
