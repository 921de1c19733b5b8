#pragma once

#include "model/service/Cue.h"

#include <QList>

// Splitting one long slide of a cue into two slides that follow each other.
namespace ryx {

// Splits the stored slide at `slideIndex`: the lines of a text slide or the verses of a
// scripture slide that are not blank, halved (the first half takes the odd one), or one
// entry broken at its sentence or middle. The slide keeps its id and takes the first half;
// a copy with a new id and the second half is inserted right after it. Every arrangement
// keeps playing the same slides: indices after the slide rise by one, and each occurrence
// of the split slide is followed by its second half. False, with the cue untouched, when
// there is nothing to split.
bool splitCueSlide(Cue& cue, int slideIndex);

// The arranged position that shows the same slide after `splitSlideIndex` was split, for
// the cue whose arranged slide indices were `arrangedBefore`: each earlier occurrence of
// the split slide gained a second half in front of it.
int arrangedPositionAfterSplit(const QList<int>& arrangedBefore, int splitSlideIndex, int position);

} // namespace ryx
