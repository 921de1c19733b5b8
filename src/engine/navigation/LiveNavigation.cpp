// The engine's live navigation: what is on air, going live, stepping through the running
// order, blanking and clearing, and the auto-advance timer.
#include "engine/KelvaneEngine.h"

#include "engine/navigation/ArrangedSlides.h"
#include "engine/navigation/SlideNavigation.h"
#include "engine/songs/SongCreditLine.h"

#include <algorithm>
#include <limits>

namespace ryx {

namespace {

Slide blankSlide()
{
    Slide slide;
    slide.kind = SlideKind::Blank;
    return slide;
}

} // namespace

int KelvaneEngine::liveArrangedSlideCount() const
{
    const Cue* cue = liveCue();
    return cue ? arrangedSlideCount(*cue) : 0;
}

// The slide at the live position regardless of blanking. The stored index is clamped on reading,
// so with four arranged slides an index of 9 reads as position 3; a cue that plays nothing gives a
// blank slide.
Slide KelvaneEngine::rawLiveSlide() const
{
    if (const Cue* cue = liveCue()) {
        const QList<int> indices = arrangedSlideIndices(*cue);
        if (!indices.isEmpty())
            return cue->slides.at(indices.at(readableSlideIndex(liveSlideIndex, int(indices.size()))));
    }
    return blankSlide();
}

Slide KelvaneEngine::liveSlide() const
{
    // Blanking hides the slide only while no quick screen is shown and clearTarget is not 2.
    // liveState uses the same condition for its blanked flag, so the two must change together.
    if (blank && !quickScreen.shown && clearTarget != 2)
        return blankSlide();
    // A copy, so the song marks added below never reach the slide stored in the running order.
    Slide slide = rawLiveSlide();
    const Cue* cue = liveCue();
    if (!cue || cue->kind != CueKind::Song || slide.kind != SlideKind::Text)
        return slide;
    slide.isSongSlide = true;
    const int count = liveArrangedSlideCount();
    // Uses the clamped position, the same one rawLiveSlide read, so the credit is decided for the
    // slide actually returned.
    if (!songCreditShownOn(songCreditPlacement, readableSlideIndex(liveSlideIndex, count), count))
        return slide;
    // A song cue finds its song by sharing its id; without a match the credit line stays as the
    // slide had it.
    for (const Song& song : songs) {
        if (song.id == cue->id) {
            slide.creditLine = songCreditLine(cue->title, song.artist, song.copyright, song.ccli);
            break;
        }
    }
    return slide;
}

LiveState KelvaneEngine::liveState() const
{
    LiveState state;
    state.blanked = blank && !quickScreen.shown && clearTarget != 2;
    const Cue* cue = liveCue();
    if (!cue)
        return state;
    state.cueId = cue->id;
    // The index is reported as stored, while the slide id below comes from the clamped position.
    // After an arrangement gets shorter the two can therefore differ: index 6 with the id of the
    // slide at position 3.
    state.slideIndex = liveSlideIndex;
    // A cue that shows no slide has no slide id: the blank stand-in gets a new one at every read.
    const QList<int> indices = arrangedSlideIndices(*cue);
    if (!indices.isEmpty())
        state.slideId = cue->slides.at(indices.at(readableSlideIndex(liveSlideIndex, int(indices.size())))).id;
    state.cueKind = cue->kind;
    state.transition = cue->transition;
    return state;
}

// The entry for an explicit request. An audio-only cue is announced here and leaves the live
// position alone; steps go straight to goLiveAt and do not pass this check.
void KelvaneEngine::goLive(int cueIndex, int slideIndex)
{
    if (!isLiveIndex(runningOrder, cueIndex))
        return;
    const Cue& cue = runningOrder.at(cueIndex);
    if (isAudioOnlyCue(cue)) {
        const QString id = cue.id; // receivers may edit the running order
        emit audioCueRequested(id);
        return;
    }
    goLiveAt(cueIndex, slideIndex);
}

void KelvaneEngine::goLive(int cueIndex)
{
    goLive(cueIndex, 0);
}

// The common path that puts a cue on air. It always lifts the blank, and it sets index, slide and
// blank before liveChanged so receivers read one consistent state.
void KelvaneEngine::goLiveAt(int cueIndex, int slideIndex)
{
    if (!isLiveIndex(runningOrder, cueIndex))
        return;
    {
        // The inner scope ends this reference before the index is used again, since the call below
        // may lead to an edit of the running order that leaves it dangling.
        const Cue& cue = runningOrder.at(cueIndex);
        if (cue.kind == CueKind::LowerThird && !cue.lowerThirdRef.isEmpty()) {
            putLowerThirdCueOnAir(cue.lowerThirdRef);
            if (!isLiveIndex(runningOrder, cueIndex)) // a receiver edited the running order
                return;
        }
    }
    liveCueIndex = cueIndex;
    liveSlideIndex = goLiveSlideIndex(slideIndex, arrangedSlideCount(runningOrder.at(cueIndex)));
    blank = false;
    emit liveChanged();
    restartAutoAdvance();
}

void KelvaneEngine::applyStep(const SlideStep& step)
{
    if (step.kind == SlideStep::ToCue) {
        goLiveAt(step.cueIndex, step.slideIndex);
    } else if (step.kind == SlideStep::WithinCue) {
        // A step inside the cue leaves blank as it is, unlike a step to another cue, which goes
        // through goLiveAt and unblanks.
        liveSlideIndex = step.slideIndex;
        emit liveChanged();
        restartAutoAdvance();
    }
}

void KelvaneEngine::stepForward()
{
    applyStep(forwardStep(runningOrder, liveCueIndex, liveSlideIndex));
}

void KelvaneEngine::next()
{
    stepForward();
}

void KelvaneEngine::previous()
{
    applyStep(backwardStep(runningOrder, liveCueIndex, liveSlideIndex));
}

void KelvaneEngine::stepSlideRow(int rows, int columns)
{
    if (!liveCue())
        return;
    // With the live index at 4 and three columns, one row down asks for slide 7, which needs at
    // least eight arranged slides; otherwise nothing moves.
    if (const std::optional<int> target = rowStepTarget(liveSlideIndex, liveArrangedSlideCount(), rows, columns))
        goLive(liveCueIndex, *target);
}

void KelvaneEngine::nextOrStepVerse()
{
    // The hook gets the first say: when it returns true the step is used up and the live position
    // stays put.
    if (verseStepHook && verseStepHook(1))
        return;
    next();
}

void KelvaneEngine::previousOrStepVerse()
{
    if (verseStepHook && verseStepHook(-1))
        return;
    previous();
}

void KelvaneEngine::setBlank(bool on)
{
    if (on == blank)
        return;
    blank = on;
    emit liveChanged();
    // Blanking stops the pending advance, and unblanking starts a full new wait rather than
    // resuming the old one.
    restartAutoAdvance();
}

void KelvaneEngine::toggleBlank()
{
    setBlank(!blank);
}

void KelvaneEngine::clear()
{
    liveCueIndex = -1;
    liveSlideIndex = 0;
    blank = true;
    // Noted before the reset below, which would otherwise hide whether there was a background to
    // announce as gone.
    const bool hadBackground = !backgroundMedia.url.isEmpty();
    backgroundMedia = BackgroundMedia();
    emit liveChanged();

    // Signals follow only from what was really running, so clearing twice does not announce the
    // timers a second time.
    const bool wasArmed = autoAdvanceDeadline.isValid();
    autoAdvanceTimer.stop();
    autoAdvanceDeadline = QDateTime();
    if (wasArmed)
        emit timersChanged();
    if (hadBackground)
        emit backgroundMediaChanged();
    hideLowerThird();
}

void KelvaneEngine::clearLiveMedia()
{
    if (!liveCue())
        return;
    // Judged by what liveSlide returns, so media hidden by blanking reads as a blank slide and is
    // left alone. Unlike clear, this does not turn blank on.
    const SlideKind kind = liveSlide().kind;
    if (kind != SlideKind::Image && kind != SlideKind::Video)
        return;
    liveCueIndex = -1;
    liveSlideIndex = 0;
    emit liveChanged();
    // With nothing live this stops an armed auto-advance instead of letting it fire later.
    restartAutoAdvance();
}

// Drops any pending advance and arms a new one when the live cue and the current state allow it.
// Each change to the live cue, the blank or the cue's seconds has to end here, or the old deadline
// would go on counting.
void KelvaneEngine::restartAutoAdvance()
{
    const bool wasArmed = autoAdvanceDeadline.isValid();
    autoAdvanceTimer.stop();
    autoAdvanceDeadline = QDateTime();
    const Cue* cue = liveCue();
    if (cue && cue->autoAdvanceSeconds > 0 && !blank && !quickScreen.shown && serviceState != 2) {
        const int seconds = cue->autoAdvanceSeconds;
        autoAdvanceDeadline = QDateTime::currentDateTime().addSecs(seconds);
        // The timer counts in int milliseconds; longer waits are cut to its range.
        autoAdvanceTimer.start(int(std::min<qint64>(qint64(seconds) * 1000, std::numeric_limits<int>::max())));
    }
    // The earlier state counts too, so that a stopped countdown is announced as well as a started
    // one.
    if (wasArmed || autoAdvanceDeadline.isValid())
        emit timersChanged();
}

void KelvaneEngine::autoAdvanceStep()
{
    // A timer left armed when nothing is live any more must not put a cue on air; its
    // deadline is cleared and announced instead.
    if (liveCue())
        stepForward();
    // Needed even after a step: at the end of the running order stepForward changes nothing, and
    // this call replaces the expired deadline with a new wait on the same cue.
    restartAutoAdvance();
}

void KelvaneEngine::setScrollSpeed(double speed)
{
    if (speed == scrollSpeed) // a NaN never equals anything
        return;
    scrollSpeed = speed;
    emit liveChanged();
}

} // namespace ryx
