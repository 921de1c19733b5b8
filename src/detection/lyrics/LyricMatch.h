#pragma once

namespace ryx {

// Where the lyric index placed a heard line: a cue of the running order, a slide of it in
// play order (the engine's live numbering) and how well the line agreed. A cueIndex below
// 0 means no match (slideIndex -1, score 0).
struct LyricMatch {
    int cueIndex = -1;
    int slideIndex = -1;
    double score = 0.0;

    bool found() const { return cueIndex >= 0; }
    friend bool operator==(const LyricMatch&, const LyricMatch&) = default;
};

} // namespace ryx
