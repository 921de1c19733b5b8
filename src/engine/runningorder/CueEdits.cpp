// The engine's running-order edits: the service name, adding, changing, moving and
// removing cues, their slides, arrangements and notes, and scripture put in place. Each
// saves the running order and announces it; the live index keeps following the cue on air.
#include "engine/KelvaneEngine.h"

#include "engine/navigation/ArrangedSlides.h"
#include "engine/navigation/CueIdentity.h"
#include "engine/navigation/SlideNavigation.h"
#include "engine/runningorder/RunningOrderEdits.h"
#include "engine/runningorder/SlideSplit.h"
#include "model/JsonRead.h"

#include <algorithm>

namespace ryx {

void KelvaneEngine::setCueLyricScrolling(const QString& cueId, bool scrolling)
{
    for (Cue& cue : runningOrder) {
        if (cue.id == cueId) {
            cue.lyricsScroll = scrolling;
            break;
        }
    }
    emit presentationChanged();
    emit liveChanged();
}

// Shows a passage at once, reusing an entry with the same title and first translation if there is
// one. A reused entry goes live with the slides it already has, and only a new one is saved and
// announced.
void KelvaneEngine::presentScripture(const QString& reference, const QString& translation,
                                     const QStringList& verses)
{
    Cue cue;
    cue.kind = CueKind::Scripture;
    cue.title = reference;
    Slide slide;
    slide.kind = SlideKind::Scripture;
    slide.reference = reference;
    slide.translation = translation;
    slide.verses = verses;
    cue.slides = {slide};

    int index = indexOfMatchingCue(cue);
    if (index < 0) {
        runningOrder.append(cue);
        persistRunningOrder();
        emit presentationChanged();
        index = int(runningOrder.size()) - 1;
    }
    goLive(index, 0);
}

// Returns the first match or -1. The kinds are compared before the keys, which also avoids
// building a key for every cue of another kind.
int KelvaneEngine::indexOfMatchingCue(const Cue& cue) const
{
    const QString key = cueIdentityKey(cue);
    for (int i = 0; i < int(runningOrder.size()); ++i) {
        const Cue& candidate = runningOrder.at(i);
        if (candidate.kind == cue.kind && cueIdentityKey(candidate) == key)
            return i;
    }
    return -1;
}

void KelvaneEngine::saveAndAnnounce()
{
    persistRunningOrder();
    announcePresentation();
}

void KelvaneEngine::setServiceName(const QString& name)
{
    // A name of spaces only counts as empty and leaves the current one in place.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed == serviceName)
        return;
    serviceName = trimmed;
    emit presentationChanged();
}

void KelvaneEngine::appendCue(const Cue& cue)
{
    // The argument is const, so a missing id is filled in on a copy.
    Cue added = cue;
    if (added.id.isEmpty())
        added.id = newId();
    runningOrder.append(added);
    saveAndAnnounce();
}

void KelvaneEngine::updateCue(const Cue& cue)
{
    const Cue updated = cue; // may be an element of the running order
    const int index = indexOfCue(runningOrder, updated.id);
    if (index < 0)
        return;
    runningOrder[index] = updated;
    // Settled before saving and announcing, so that the signals below refer to the cue as it stood
    // at the edit.
    const bool live = liveCue() && liveCue()->id == updated.id;
    saveAndAnnounce();
    if (live) {
        emit liveChanged();
        // The pending advance follows the cue's new setting (off on air stops it).
        restartAutoAdvance();
    }
}

void KelvaneEngine::removeCue(const QString& id)
{
    const int index = indexOfCue(runningOrder, id);
    if (index < 0)
        return;
    // Read before the removal, while the live index still matches the list. With cue 3 live,
    // removing cue 1 makes the index 2, and removing cue 5 leaves it at 3.
    const bool anyLive = liveCue() != nullptr;
    const bool wasLive = anyLive && index == liveCueIndex;
    runningOrder.removeAt(index);
    if (wasLive) {
        liveCueIndex = -1;
        liveSlideIndex = 0;
    } else if (anyLive && index < liveCueIndex) {
        --liveCueIndex;
    }
    saveAndAnnounce();
    if (wasLive) {
        emit liveChanged();
        // Nothing is live to advance: no countdown may be left showing.
        restartAutoAdvance();
    }
}

void KelvaneEngine::moveCue(int from, int to)
{
    if (!isLiveIndex(runningOrder, from) || !isLiveIndex(runningOrder, to) || from == to)
        return;
    const bool anyLive = liveCue() != nullptr;
    runningOrder.move(from, to);
    // The index is corrected before the announcement; otherwise receivers would read a different
    // cue as live.
    if (anyLive)
        liveCueIndex = indexAfterMove(liveCueIndex, from, to);
    saveAndAnnounce();
}

// Places a cue before another, either in the running order when templateId is empty or in the
// named template. Putting it into a template leaves the running order itself unchanged. Both ways
// end in one save, which covers the running order and the templates.
void KelvaneEngine::reorderCue(const QString& cueId, const QString& templateId, const QString& beforeCueId)
{
    if (cueId.isEmpty() || cueId == beforeCueId)
        return;
    // Copies: the arguments may be ids held in the lists edited below.
    const QString moved = cueId;
    const QString target = templateId;
    const QString before = beforeCueId;
    // Runs before either branch, so the insertion below works on templates that have already been
    // through the removal.
    removeCueFromTemplates(serviceTemplates, moved);
    if (target.isEmpty()) {
        const int from = indexOfCue(runningOrder, moved);
        if (from >= 0) {
            const int to = reorderTarget(runningOrder, from, before);
            const bool anyLive = liveCue() != nullptr;
            runningOrder.move(from, to);
            if (anyLive)
                liveCueIndex = indexAfterMove(liveCueIndex, from, to);
        }
    } else {
        for (ServiceTemplate& plan : serviceTemplates) {
            if (plan.id == target) {
                insertCueIntoTemplate(plan, moved, before);
                break;
            }
        }
    }
    saveAndAnnounce();
}

void KelvaneEngine::duplicateCue(const QString& id)
{
    const int index = indexOfCue(runningOrder, id);
    if (index < 0)
        return;
    const bool anyLive = liveCue() != nullptr;
    // Built as a separate value first, because inserting can move the list's elements while the
    // original is still being read.
    const Cue copy = duplicateOfCue(runningOrder.at(index));
    runningOrder.insert(index + 1, copy);
    // The copy lands after its original, so only a copy made ahead of the live cue shifts it: with
    // cue 3 live, duplicating cue 1 gives 4, and duplicating cue 3 itself keeps the original on
    // air.
    if (anyLive && index < liveCueIndex)
        ++liveCueIndex;
    saveAndAnnounce();
}

// Returns the index of the passage in the running order, whether it was found or inserted. Unlike
// presentScripture it does not put it on air, and a match is returned without saving or
// announcing.
int KelvaneEngine::placeScriptureCue(const Cue& cue)
{
    Cue placed = cue;
    if (placed.id.isEmpty())
        placed.id = newId();
    // Set before the search, because both the kind comparison and the form of the key depend on
    // it.
    placed.kind = CueKind::Scripture;
    const int match = indexOfMatchingCue(placed);
    if (match >= 0)
        return match;
    // Directly after the live cue, or at the end with nothing live. Inserting behind the live cue
    // means liveCueIndex needs no correction.
    const int at = liveCue() ? liveCueIndex + 1 : int(runningOrder.size());
    runningOrder.insert(at, placed);
    saveAndAnnounce();
    return at;
}

void KelvaneEngine::splitSlide(const QString& cueId, const QString& slideId)
{
    const int cueIndex = indexOfCue(runningOrder, cueId);
    if (cueIndex < 0)
        return;
    // A reference into the running order, valid only as long as no cue is added or removed before
    // its last use.
    Cue& cue = runningOrder[cueIndex];
    int slideIndex = -1;
    for (int i = 0; i < int(cue.slides.size()) && slideIndex < 0; ++i) {
        if (cue.slides.at(i).id == slideId)
            slideIndex = i;
    }
    if (slideIndex < 0)
        return;
    const bool live = liveCue() && cueIndex == liveCueIndex;
    // The order must be taken before the split, which changes the stored slides that its indices
    // refer to. For a cue that is not live it stays empty, which makes the position below -1.
    const QList<int> arrangedBefore = live ? arrangedSlideIndices(cue) : QList<int>();
    if (!splitCueSlide(cue, slideIndex))
        return;
    // Nothing is announced on air, so the same slide must stay live.
    const int position = readableSlideIndex(liveSlideIndex, int(arrangedBefore.size()));
    // The clamped position is what is on air, so it is the one carried over: with an earlier order
    // of [2, 0, 2] and a stored index of 9, position 2 is used.
    if (live && position >= 0)
        liveSlideIndex = arrangedPositionAfterSplit(arrangedBefore, slideIndex, position);
    saveAndAnnounce();
}

// Switches the arrangement but keeps the stored live index, which readers clamp: at index 6, an
// arrangement that plays four slides shows its last. An id that matches no arrangement plays the
// enabled slides in stored order.
void KelvaneEngine::applyArrangement(const QString& cueId, const QString& arrangementId)
{
    const int index = indexOfCue(runningOrder, cueId);
    if (index < 0)
        return;
    runningOrder[index].activeArrangementId = arrangementId;
    const bool live = liveCue() && index == liveCueIndex;
    saveAndAnnounce();
    if (live) {
        emit liveChanged();
        // The wait starts again in full with the new arrangement.
        restartAutoAdvance();
    }
}

void KelvaneEngine::upsertArrangement(const QString& cueId, const Arrangement& arrangement)
{
    const int index = indexOfCue(runningOrder, cueId);
    if (index < 0)
        return;
    const Arrangement incoming = arrangement; // may be an element of the cue
    QList<Arrangement>& arrangements = runningOrder[index].arrangements;
    const auto same = std::find_if(arrangements.begin(), arrangements.end(),
                                   [&](const Arrangement& a) { return a.id == incoming.id; });
    // Overwriting in place keeps the arrangement's position in the list; an unknown id is added at
    // the end.
    if (same != arrangements.end())
        *same = incoming;
    else
        arrangements.append(incoming);
    const bool live = liveCue() && index == liveCueIndex;
    saveAndAnnounce();
    // Announced even when the edited arrangement is not the active one. A pending advance keeps
    // its deadline, unlike in applyArrangement.
    if (live)
        emit liveChanged();
}

void KelvaneEngine::deleteArrangement(const QString& cueId, const QString& arrangementId)
{
    const int index = indexOfCue(runningOrder, cueId);
    if (index < 0)
        return;
    // A copy, since the argument may be the id inside the arrangement erased below, or the active
    // id that is cleared.
    const QString removed = arrangementId;
    Cue& cue = runningOrder[index];
    const auto it = std::find_if(cue.arrangements.begin(), cue.arrangements.end(),
                                 [&](const Arrangement& a) { return a.id == removed; });
    if (it != cue.arrangements.end())
        cue.arrangements.erase(it);
    // Checked whether or not an arrangement was erased, so an active id that no longer matches any
    // entry is cleared too.
    if (cue.activeArrangementId == removed) {
        cue.activeArrangementId.clear();
        if (liveCue() && index == liveCueIndex) {
            // The cue falls back to its enabled slides in stored order, where the old position
            // would point at an unrelated slide, so it starts from the first.
            liveSlideIndex = 0;
            emit liveChanged();
        }
    }
    saveAndAnnounce();
}

void KelvaneEngine::setCueOperatorNote(const QString& cueId, const QString& note)
{
    const int index = indexOfCue(runningOrder, cueId);
    if (index < 0)
        return;
    // A note is saved and announced without liveChanged, even on the live cue.
    runningOrder[index].operatorNote = note;
    saveAndAnnounce();
}

void KelvaneEngine::setCueTransition(const QString& cueId, const std::optional<CueTransition>& transition)
{
    const int index = indexOfCue(runningOrder, cueId);
    // Two unset transitions compare equal as well, so choosing the current setting again neither
    // saves nor announces.
    if (index < 0 || runningOrder.at(index).transition == transition)
        return;
    runningOrder[index].transition = transition;
    saveAndAnnounce();
}

void KelvaneEngine::setSlidePlaylistTrigger(const QString& slideId, const QString& playlistId)
{
    // Copied because either argument may refer to a field of a slide in this list, and the loop
    // overwrites playlistTrigger while still comparing against both.
    const QString id = slideId;
    const QString playlist = playlistId;
    bool changed = false;
    for (Cue& cue : runningOrder) {
        for (Slide& slide : cue.slides) {
            // The search goes on after a hit, so every slide with this id gets the playlist,
            // followed by a single save for all of them.
            if (slide.id == id && slide.playlistTrigger != playlist) {
                slide.playlistTrigger = playlist;
                changed = true;
            }
        }
    }
    if (changed)
        saveAndAnnounce();
}

} // namespace ryx
