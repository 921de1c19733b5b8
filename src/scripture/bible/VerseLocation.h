#pragma once

#include <QString>

namespace ryx {

// One verse, named by canonical book, chapter and verse.
struct VerseLocation {
    QString book;
    int chapter = 0;
    int verse = 0;

    // "Romans 8:28"
    QString label() const;

    friend bool operator==(const VerseLocation&, const VerseLocation&) = default;
};

} // namespace ryx
