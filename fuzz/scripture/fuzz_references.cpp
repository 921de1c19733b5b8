// Feeds arbitrary text to the reference finder and its parsers and checks what every
// result promises: a canonical book, a chapter the book has, no repeats, and an end verse
// only after a verse.
#include "common/FuzzCheck.h"
#include "scripture/references/BookAliases.h"
#include "scripture/references/NumberWords.h"
#include "scripture/references/ScriptureReferenceFinder.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

using namespace ryx;

using ryx::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    const QList<ScriptureReference> found = ScriptureReferenceFinder::find(text);
    for (qsizetype i = 0; i < found.size(); ++i) {
        const ScriptureReference& reference = found[i];
        check(bookChapterCounts().contains(reference.book));
        check(reference.chapter >= 1 && reference.chapter <= bookChapterCounts().value(reference.book));
        check(!reference.endVerse || reference.verse);
        for (qsizetype j = 0; j < i; ++j)
            check(!(found[j] == reference));
    }

    // The first byte picks the book, so single-chapter books get their own form.
    const QStringList& books = canonicalBookNames();
    const QString& book = books[size > 0 ? data[0] % books.size() : 0];
    if (const std::optional<ChapterVerse> parsed = ScriptureReferenceFinder::parseChapterAndVerse(text.toLower(), book))
        check(!parsed->endVerse || parsed->verse);

    if (const std::optional<VerseRange> range = ScriptureReferenceFinder::parseVerseRange(text)) {
        check(range->first >= 1 && range->first <= 176);
        check(!range->last || (*range->last >= range->first && *range->last <= 176));
    }

    if (const std::optional<int> number = parseNumberPhrase(text); number && !text.contains(QLatin1Char('-')))
        check(*number >= 0);
    return 0;
}
