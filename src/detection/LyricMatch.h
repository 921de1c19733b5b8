#pragma once

namespace ryx {

// Where the lyric matcher placed a heard line: a cue of the running order, a slide of it
// and how well the line agreed. A cueIndex below 0 means no cue matched.
struct LyricMatch {
    int cueIndex = -1;
    int slideIndex = -1;
    double score = 0.0;
};

} // namespace ryx
