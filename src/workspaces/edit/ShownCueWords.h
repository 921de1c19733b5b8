#pragma once

#include "model/service/Cue.h"

#include <QString>

// The words a person reads for a cue in the Edit workspace, not the words it is stored by.
namespace ryx {

// "Song", "Lower third", "Timer" …; a media cue is named after what its first slide shows:
// "Picture", "Video", or "Media" when it has no picture or video slide first.
QString shownCueKind(const Cue& cue);

// "1 slide", "2 slides".
QString slideCountText(qsizetype count);

} // namespace ryx
