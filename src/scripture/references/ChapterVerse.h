#pragma once

#include <optional>

namespace ryx {

// Chapter and verse as read after a book name; the chapter is not checked against the book.
struct ChapterVerse {
    int chapter = 0;
    std::optional<int> verse;
    std::optional<int> endVerse; // only with a verse

    bool operator==(const ChapterVerse&) const = default;
};

} // namespace ryx
