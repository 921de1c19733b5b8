#pragma once

#include "model/service/Cue.h"

#include <QList>

#include <optional>

// The moves of the live position through the running order in arranged order. Pure
// functions of the running order and the live indexes; the engine applies the result.
namespace ryx {

struct SlideStep {
    enum Kind {
        None,      // nothing moves
        WithinCue, // the live slide index changes, the cue stays
        ToCue,     // another cue goes live (through the common go-live path)
    };
    Kind kind = None;
    int cueIndex = -1;
    int slideIndex = 0;
};

bool isLiveIndex(const QList<Cue>& runningOrder, int cueIndex);

// Number of slides the cue plays.
int arrangedSlideCount(const Cue& cue);

// The index that goes live when `requested` is asked of a cue with `count` arranged slides.
int goLiveSlideIndex(int requested, int count);
// The arranged slide the stored live index reads as; -1 when the cue plays none.
int readableSlideIndex(int liveSlideIndex, int count);

// One slide on; at the cue's last slide the next cue's first; with nothing live the first
// cue; at the very end nothing.
SlideStep forwardStep(const QList<Cue>& runningOrder, int liveCueIndex, int liveSlideIndex);
// One slide back; at the cue's first slide the last arranged slide of the cue before;
// nothing with nothing live or at the very start.
SlideStep backwardStep(const QList<Cue>& runningOrder, int liveCueIndex, int liveSlideIndex);
// The slide `rows` whole rows of a grid of `columns` (1 below 2) away, when it is inside
// the live cue.
std::optional<int> rowStepTarget(int liveSlideIndex, int count, int rows, int columns);

} // namespace ryx
