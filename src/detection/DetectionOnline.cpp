#include "detection/DetectionController.h"

#include "detection/DetectionFunctions.h"
#include "detection/DetectionLog.h"
#include "engine/KelvaneEngine.h"
#include "import/SongSelectTextParser.h"

#include <QPointer>
#include <QSettings>

#include <algorithm>

using namespace Qt::StringLiterals;

// Songs named online from the recent transcript when the word matcher has found nothing
// for a while: a library song is added to the running order, any other offered for import.

namespace ryx {

namespace {

constexpr int kUnmatchedBeforeAsking = 6;
constexpr qsizetype kShortestRequest = 30;
constexpr double kMinOnlineConfidence = 0.55;
constexpr qint64 kRepeatWindowSeconds = 600;

} // namespace

OnlineSongIdentifier& DetectionController::onlineSongIdentifier()
{
    if (!onlineIdentifier)
        onlineIdentifier = std::make_unique<OnlineSongIdentifier>();
    return *onlineIdentifier;
}

void DetectionController::maybeIdentifyOnline()
{
    if (unmatchedLines < kUnmatchedBeforeAsking || onlineBusy)
        return;
    if (!QSettings().value(u"detection/onlineSongID"_s, true).toBool() || !m_seams.canIdentifySong())
        return;
    const QString text = recentLines.join(u' ');
    // Too little to go on: the count stays, so the next unmatched line asks again.
    if (text.size() < kShortestRequest)
        return;
    onlineBusy = true;
    unmatchedLines = 0;
    m_seams.identifySong(text, [self = QPointer(this)](const SongIdentification& result) {
        if (self)
            self->onOnlineIdentified(result);
    });
}

void DetectionController::onOnlineIdentified(const SongIdentification& result)
{
    onlineBusy = false;
    if (result.title.isEmpty() || result.confidence < kMinOnlineConfidence)
        return;
    const QString key = foldForMatch(result.title);
    const QDateTime t = now();
    // The same song named again within ten minutes (or by a clock that went back) is ignored.
    if (key == lastOnlineTitle && lastOnlineAt.isValid() && lastOnlineAt.secsTo(t) < kRepeatWindowSeconds)
        return;
    lastOnlineTitle = key;
    lastOnlineAt = t;
    appendDetectionLog(detectionlog::onlineIdHeard(result.title, result.artist, result.confidence));
    if (followMode == Hold) {
        appendDetectionLog(detectionlog::onlineIdHeld());
        return;
    }
    if (!engine)
        return;
    for (int i = 0; i < int(engine->songs.size()); ++i) {
        const Song& song = engine->songs.at(i);
        if (foldForMatch(song.title) != key)
            continue;
        const bool planned = std::any_of(engine->runningOrder.cbegin(), engine->runningOrder.cend(),
                                         [&song](const Cue& cue) { return cue.id == song.id; });
        const QString title = song.title;
        if (!planned)
            engine->addSongToService(i);
        emit songHeardOnline(title, QString());
        return;
    }
    const QString query = result.artist.isEmpty() ? result.title : result.title + u' ' + result.artist;
    emit songHeardOnline(result.title, songSelectSearchUrl(query));
}

} // namespace ryx
