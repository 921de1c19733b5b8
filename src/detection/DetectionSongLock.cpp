#include "detection/DetectionController.h"

#include "detection/DetectionLog.h"
#include "engine/KelvaneEngine.h"
#include "engine/runningorder/RunningOrderEdits.h"
#include "engine/songs/SongEdits.h"

#include <algorithm>

// The song-id lock: asks the song matcher about every line that reaches it and holds the
// song the room is singing, takes a newly recognised song live at the slide being sung
// (adding a library song to the running order first), and lets go once the song has not
// been heard for a while. Slide numbers are play positions, as in lyric follow.
//
// The matcher's profiles are built on a worker from an earlier copy of the running order,
// so its ids are positions in that copy. Each is traced back through the cue or song id its
// profile kept before anything acts on it: a cue inserted since never shifts a take onto
// the wrong song.

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Whole seconds without the song after which the lock lets go, and how many recent lines
// place the take.
constexpr qint64 kReleaseSeconds = 15;
constexpr qsizetype kTakeLines = 4;

QString kindName(SongMatchDecision::Kind kind)
{
    switch (kind) {
    case SongMatchDecision::Confirm:
        return u"confirm"_s;
    case SongMatchDecision::Hold:
        return u"hold"_s;
    default:
        return u"none"_s;
    }
}

QString decisionLine(const SongMatchDecision& r)
{
    QList<QPair<int, double>> top;
    for (const SongScore& entry : r.top)
        top.append({entry.id, entry.score});
    return detectionlog::songIdDecision(kindName(r.kind), r.lead, r.score, r.runnerUp, top);
}

} // namespace

void DetectionController::followLockedCue()
{
    if (lockedCue < 0)
        return;
    const int at = engine ? indexOfCue(engine->runningOrder, lockedCueId) : -1;
    if (at >= 0) {
        lockedCue = at;
        return;
    }
    // The locked cue has left the running order: the lock ends quietly, as at stop.
    lockedCue = -1;
    lockedCueId.clear();
    setSongLocked(false);
}

int DetectionController::matcherIdOfLockedCue() const
{
    if (lockedCue < 0 || lockedCueId.isEmpty())
        return -1;
    for (const SongProfile& profile : songMatcher.profiles()) {
        if (profile.id >= 0 && profile.cueId == lockedCueId)
            return profile.id;
    }
    return -1;
}

int DetectionController::currentSongId(int profileId) const
{
    const SongProfile* profile = songMatcher.profileForId(profileId);
    if (!profile || !engine)
        return -1;
    if (profile->id >= 0)
        return indexOfCue(engine->runningOrder, profile->cueId);
    const int j = indexOfSong(engine->songs, profile->songId);
    return j < 0 ? -1 : -2 - j;
}

bool DetectionController::songMayBeQuoted() const
{
    if (followMode != Follow || !engine)
        return false;
    const Cue* live = engine->liveCue();
    if (!live || (live->kind != CueKind::Sermon && live->kind != CueKind::Scripture && live->kind != CueKind::Announcement))
        return false;
    return !musicWatch.heardThroughout();
}

bool DetectionController::updateSongLock(const QString& text, const QDateTime& time)
{
    // Scripture only, or an acoustic identification holding a cue: the lock stays as it is.
    if (!engine || focus == FocusBible || !songMatcher.hasSongs() || acousticCue >= 0)
        return false;

    const SongMatchDecision r =
        songMatcher.decide(matcherIdOfLockedCue(), time, leadRatioForConfidence(minMatchConfidence));
    if (r.bestId != -1)
        appendDetectionLog(decisionLine(r));

    if (r.kind == SongMatchDecision::None && lockedCue < 0) {
        ++unmatchedLines;
        maybeIdentifyOnline();
    } else {
        unmatchedLines = 0;
    }

    if (r.kind == SongMatchDecision::Hold) {
        songHeldAt = time;
        setSongLocked(true);
        emit decision(u"songHeld"_s, lockedCue, -1, -1, r.lead);
        return false;
    }

    if (r.kind == SongMatchDecision::None) {
        // A line of the locked song too short or too common for the matcher still holds it
        // when it matches one of the song's lines and shares a real word with that slide.
        if (lockedCue >= 0 && lockedCue < int(engine->runningOrder.size()) && r.score < songMatcher.minScore()) {
            const LyricMatch m = lyricIndex.bestLineMatch(text, lockedCue);
            if (m.found() && sharesWordWithSlide(text, m.slideIndex, m.score, engine->runningOrder.at(lockedCue))) {
                songHeldAt = time;
                emit decision(u"lineHeld"_s, lockedCue, -1, m.slideIndex, m.score);
                return false;
            }
        }
        if (lockedCue >= 0 && songHeldAt.isValid() && songHeldAt.secsTo(time) > kReleaseSeconds) {
            appendDetectionLog(detectionlog::songIdLockReleased(int(kReleaseSeconds)));
            emit decision(u"released"_s, lockedCue, -1, -1, 0.0);
            lockedCue = -1;
            lockedCueId.clear();
            setSongLocked(false);
        }
        return false;
    }

    // Confirm: where the confirmed song is now. Gone since its profile was built: nothing.
    const int k = currentSongId(r.songId);
    if (k == -1)
        return false;

    DetectionSuggestion suggestion;
    suggestion.detail = u"%1%"_s.arg(static_cast<int>(r.lead * 100.0));
    suggestion.slideIndex = 0;
    suggestion.appendCue = false;
    bool live = false;
    if (k <= -2) {
        const Song& song = engine->songs.at(-2 - k);
        suggestion.title = song.title;
        suggestion.librarySongId = song.id;
        const Cue* liveCue = engine->liveCue();
        live = liveCue && liveCue->id == song.id;
    } else {
        const Cue& cue = engine->runningOrder.at(k);
        suggestion.title = cue.title;
        suggestion.cueId = cue.id;
        live = k == engine->liveCueIndex;
    }
    if (!live && songMayBeQuoted()) {
        appendDetectionLog(detectionlog::songIdQuoted(suggestion.title));
        offerSuggestion(suggestion);
        return true;
    }
    if (!live && !actOrSuggest(ActionCueTake, suggestion))
        return true;

    int i = k;
    if (k <= -2) {
        const int j = indexOfSong(engine->songs, suggestion.librarySongId);
        if (j < 0)
            return false;
        // The matcher's profile still names the song as a library one until it is rebuilt:
        // a second confirm finds the cue added by the first, and adds and logs nothing.
        const bool inService = indexOfCue(engine->runningOrder, suggestion.librarySongId) >= 0;
        if (!inService)
            engine->addSongToService(j);
        i = indexOfCue(engine->runningOrder, suggestion.librarySongId);
        if (i < 0)
            return false;
        if (!inService)
            appendDetectionLog(detectionlog::songIdAddedFromLibrary(engine->runningOrder.at(i).title));
    }

    lockedCue = i;
    lockedCueId = engine->runningOrder.at(i).id;
    songHeldAt = time;
    setSongLocked(true);
    emit decision(u"locked"_s, i, -1, -1, r.lead);
    // Receivers may have edited the running order; the lock has followed its cue.
    i = lockedCue;
    if (i < 0)
        return false;
    if (i == engine->liveCueIndex)
        return false;

    // The slide the last few lines sang, so a song joined in its second verse starts there.
    const QString recent = recentLines.mid(std::max<qsizetype>(0, recentLines.size() - kTakeLines)).join(u' ');
    const LyricMatch m = lyricIndex.bestLineMatch(recent, i);
    const int slide = m.found() ? m.slideIndex : 0;
    const QString title = engine->runningOrder.at(i).title;
    emit decision(u"songConfirm"_s, i, -1, slide, r.lead);
    // An offer of this song made while it might have been a quote is spent once it is taken.
    if (pendingSuggestion.title == title)
        dismissSuggestion();
    engine->goLive(i, slide);
    emit confidenceChanged(r.lead);
    emit jumped(i, slide, r.lead);
    appendDetectionLog(detectionlog::songIdTookLive(title, slide, text));
    return true;
}

} // namespace ryx
