#pragma once

#include <optional>

namespace ryx {

// A bare verse or verse range within the chapter on screen.
struct VerseRange {
    int first = 0;           // 1 to 176
    std::optional<int> last; // first to 176; empty for a single verse

    bool operator==(const VerseRange&) const = default;
};

} // namespace ryx
