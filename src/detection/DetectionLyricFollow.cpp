#include "detection/DetectionController.h"

#include "detection/DetectionLog.h"
#include "detection/lyrics/LyricFollow.h"
#include "engine/KelvaneEngine.h"

#include <algorithm>

// Lyric follow, the pipeline's last stage: finds the slide a line sings or reads, steps
// forward on one good match, jumps into a strongly matched repeating section at once, asks
// for a second consistent match within 20 seconds before any other jump, and outside the
// live song may take a non-song cue live. Every slide number is a play position.

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr double kCandidateMargin = 0.08;
constexpr double kForwardThreshold = 0.6;
constexpr double kBackwardThreshold = 0.75;
constexpr qint64 kVoteWindowSeconds = 20;

bool focusAllows(int focus, CueKind kind)
{
    if (focus == FocusSong)
        return kind == CueKind::Song;
    if (focus == FocusBible)
        return kind == CueKind::Scripture;
    return true;
}

// What a match within the live cue must score to move its slide: backwards asks for more.
double moveThreshold(double minimum, int liveSlide, int target)
{
    return std::max(minimum, target < liveSlide ? kBackwardThreshold : kForwardThreshold);
}

} // namespace

void DetectionController::followLyrics(const QString& text)
{
    if (!engine)
        return;
    const int liveCue = engine->liveCueIndex;
    const int liveSlide = engine->liveSlideIndex;
    const bool liveInOrder = liveCue >= 0 && liveCue < int(engine->runningOrder.size());

    // In a live song the line is matched line by line; otherwise whole slides by words.
    const bool lineMode = liveInOrder && engine->runningOrder.at(liveCue).kind == CueKind::Song;
    LyricMatch best = lineMode ? lyricIndex.bestLineMatch(text, liveCue) : LyricMatch{};
    // Taking another song live belongs to the song-id lock: the fallback finds only
    // scripture, custom and presentation slides, and none while the lock holds the live cue.
    if (!best.found() && (lockedCue < 0 || lockedCue != liveCue))
        best = lyricIndex.bestWordMatch(text, -1, true);
    if (!best.found()) {
        emit confidenceChanged(0.0);
        logMatchDiagnostics(text, LyricMatch{}, minMatchConfidence, false);
        return;
    }

    bool repeating = false;
    if (best.cueIndex == liveCue && liveSlide >= 0) {
        const QList<LyricMatch> candidates = lineMode ? lyricIndex.searchLines(text, kCandidateMargin, liveCue)
                                                      : lyricIndex.searchWords(text, kCandidateMargin, liveCue);
        best = nearestToLiveSlide(best, candidates, liveCue, liveSlide);
        if (best.slideIndex != liveSlide) {
            const Cue& cue = engine->runningOrder.at(liveCue);
            const QList<Slide> played = engine->slidesForCue(cue);
            const int strong = best.slideIndex >= 0 && best.slideIndex < int(played.size())
                                   ? strongWordOverlap(text, played.at(best.slideIndex))
                                   : 0;
            const LyricMove move =
                classifyLyricMove(liveSlide, best.slideIndex, best.score, sectionLabelAt(cue, best.slideIndex), strong);
            repeating = move == MoveRepeatJump;
            // A match too weak to move the slide neither confirms a vote nor clears one.
            const double needed = moveThreshold(minMatchConfidence, liveSlide, best.slideIndex);
            if (best.score < needed) {
                emit confidenceChanged(best.score);
                logMatchDiagnostics(text, best, needed, false);
                return;
            }
            if (move == MoveNeedsVote) {
                const bool confirmed = lastVoteCue == best.cueIndex && lastVoteSlide == best.slideIndex
                                       && lastVoteAt.isValid() && lastVoteAt.secsTo(now()) <= kVoteWindowSeconds;
                if (!confirmed) {
                    lastVoteCue = best.cueIndex;
                    lastVoteSlide = best.slideIndex;
                    lastVoteAt = now();
                    logMatchDiagnostics(text, best, minMatchConfidence, false);
                    emit decision(u"slideVote"_s, best.cueIndex, liveSlide, best.slideIndex, best.score);
                    return;
                }
            }
            lastVoteCue = -1;
            lastVoteSlide = -1;
            lastVoteAt = QDateTime();
        }
    }

    emit confidenceChanged(best.score);

    double threshold = minMatchConfidence;
    if (best.cueIndex == liveCue && liveSlide >= 0)
        threshold = moveThreshold(threshold, liveSlide, best.slideIndex);
    // Receivers of the signals above may have edited the running order.
    const bool inOrder = best.cueIndex < int(engine->runningOrder.size());
    if (best.score < threshold || !inOrder || !focusAllows(focus, engine->runningOrder.at(best.cueIndex).kind)
        || (best.cueIndex == liveCue && best.slideIndex == liveSlide)) {
        logMatchDiagnostics(text, best, threshold, false);
        return;
    }
    // Written before the gate: in suggest and hold it still reports the jump.
    logMatchDiagnostics(text, best, threshold, true);

    const Cue& target = engine->runningOrder.at(best.cueIndex);
    if (repeating) {
        appendDetectionLog(detectionlog::lyricRepeatJump(best.slideIndex, engine->runningOrder.at(liveCue).title,
                                                         best.score, best.slideIndex < liveSlide, liveSlide));
    }
    DetectionSuggestion suggestion;
    suggestion.title = target.title;
    suggestion.detail = u"%1%"_s.arg(static_cast<int>(best.score * 100.0));
    suggestion.cueId = target.id;
    suggestion.slideIndex = best.slideIndex;
    const bool withinLive = best.cueIndex == liveCue;
    if (!actOrSuggest(withinLive ? ActionSlideMove : ActionCueTake, suggestion))
        return;
    const QString kind = !withinLive ? u"cueTake"_s : repeating ? u"slideMoveRepeating"_s : u"slideMove"_s;
    emit decision(kind, best.cueIndex, withinLive ? liveSlide : -1, best.slideIndex, best.score);
    engine->goLive(best.cueIndex, best.slideIndex);
    emit jumped(best.cueIndex, best.slideIndex, best.score);
}

} // namespace ryx
