#pragma once

#include "model/service/Cue.h"
#include "model/service/Slide.h"

#include <QList>

namespace ryx {

// The cue's slides in play order, as indices into its stored slides. The active
// arrangement (the first with that id) is walked when it has entries: indices outside the
// slide list and disabled slides are skipped, repeated indices repeat the slide. Without
// a usable arrangement, or when the walk keeps nothing, every enabled slide in stored order.
QList<int> arrangedSlideIndices(const Cue& cue);
QList<Slide> arrangedSlides(const Cue& cue);
// The slide a stored live index reads as (clamped into the play order) without building
// the order, for callers on every output frame; null when the cue plays no slide.
const Slide* arrangedSlideAt(const Cue& cue, int liveSlideIndex);

// An audio trigger with a media asset and nothing to show: only blank slides, or none.
bool isAudioOnlyCue(const Cue& cue);

} // namespace ryx
