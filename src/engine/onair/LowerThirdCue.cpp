/*
 * Wraps a lower third in a cue that holds only its id, which goLiveAt later uses to put it on air.
 */
#include "engine/onair/LowerThirdCue.h"

#include "model/JsonRead.h"

using namespace Qt::StringLiterals;

namespace ryx {

Cue lowerThirdCue(const LowerThird& lowerThird)
{
    Cue cue;
    cue.id = u"lt-"_s + newId().left(8);
    cue.title = lowerThird.title;
    cue.kind = CueKind::LowerThird;
    Slide slide;
    slide.kind = SlideKind::Blank;
    cue.slides = {slide};
    cue.lowerThirdRef = lowerThird.id;
    return cue;
}

} // namespace ryx
