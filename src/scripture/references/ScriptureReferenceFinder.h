#pragma once

#include "scripture/references/ChapterVerse.h"
#include "scripture/references/ScriptureReference.h"
#include "scripture/references/VerseRange.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

namespace ryx {

// Words that join the two verses of a spoken verse range after a verse keyword.
extern const QSet<QString> kVersePhraseRangeWords;

// Recognises Bible references in typed text and in speech transcripts. Stateless; the
// shared tables are built once on first use.
class ScriptureReferenceFinder {
public:
    // Every reference of the text, without repeats, longest book alias first and in text
    // order within one alias.
    static QList<ScriptureReference> find(const QString& text);

    // Chapter and verse from a number written without its separator ("316" for John 3:16);
    // only for a number above the book's chapter count.
    static std::optional<std::pair<int, int>> splitRunTogetherChapterVerse(int number,
                                                                          const QString& book);

    // Chapter, verse and end verse from the lower-case text after a book name.
    static std::optional<ChapterVerse> parseChapterAndVerse(const QString& after,
                                                            const QString& book);
    // "chapter three verse sixteen", "3 verse 16-18", "3 verses 16 to 18". With a book, a
    // spoken range's end past the chapter is dropped.
    static std::optional<ChapterVerse> parseVerseKeywordForm(const QString& after, const QString& book = {});
    // "three sixteen", "twenty three", "fourteen one to six": whole spoken numbers as
    // chapter, verse and end verse. With a book, a reading its chapter and verse counts
    // rule out gives way to one that splits a compound number ("genesis fifty one").
    static std::optional<ChapterVerse> splitSpokenChapterVerse(const QString& after, const QString& book = {});
    // "chapter 5", "capítulo cinco".
    static std::optional<ChapterVerse> parseChapterKeywordForm(const QString& after);
    // "twenty": a chapter in number words.
    static std::optional<ChapterVerse> parseSpokenChapter(const QString& after);

    // The chapter a text names with a chapter word, wherever it stands ("now chapter five
    // verse three").
    static std::optional<int> parseNamedChapter(const QString& text);

    // A verse or verse range standing without a book ("verses 3 to 5").
    static std::optional<VerseRange> parseVerseRange(const QString& text);
};

} // namespace ryx
