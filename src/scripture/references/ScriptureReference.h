#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace ryx {

struct Cue;

// A recognised Bible reference: a canonical book, a chapter within the book and,
// optionally, a first and a last verse.
struct ScriptureReference {
    QString book;
    int chapter = 0;
    std::optional<int> verse;
    std::optional<int> endVerse; // only with a verse; may be below verse

    bool operator==(const ScriptureReference&) const = default;

    // Index of the first scripture cue with a scripture slide whose reference, read as a
    // reference, names the same book and chapter and, when this one has a verse, begins at
    // that verse; -1 when none does.
    int findInPlan(const QList<Cue>& cues) const;
    // The same cue, with the position in its slides of the slide that matched (0 for a
    // reference without a verse); {-1, -1} when none does.
    std::pair<int, int> placeInPlan(const QList<Cue>& cues) const;
};

} // namespace ryx
