/*
 * Turns typed or transcribed text into book, chapter and verse values. The main search lower-cases
 * the text, looks for book aliases and hands what follows each hit to a chain of parsers, where
 * the first to answer wins. The answer is checked against the book's chapter count, and the span
 * of a settled alias is marked so that a shorter alias inside it is not read as well. Two further
 * entry points read a chapter or a verse range from text that need not name a book. Patterns and
 * lookup sets inside the functions are built on first use and shared by later calls.
 */
#include "scripture/references/ScriptureReferenceFinder.h"

#include "model/Constants.h"
#include "scripture/references/BookAliases.h"
#include "scripture/references/CompiledPattern.h"
#include "scripture/references/NumberWords.h"
#include "scripture/references/SpokenNumbers.h"
#include "scripture/references/TokenStream.h"
#include "scripture/references/VerseCounts.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace ryx {

// isSpokenRangeWord in SpokenNumbers.cpp reads this set and adds a few words of its own, so a word
// added here joins ranges in each form that calls readSpokenRangeEnd.
const QSet<QString> kVersePhraseRangeWords = {u"to"_s, u"through"_s, u"a"_s, u"al"_s, u"à"_s, u"bis"_s};

namespace {

// General bounds for when a book's own counts are unknown or not consulted. A chapter that passes
// this one can still be turned down by find, which checks the book's own count.
constexpr int kLastChapter = 150;
constexpr int kLastVerse = 176;

// Anchored near the start, so the numbers must follow the alias directly. White space alone may
// separate them: "3 16" reads as 3:16. The closing word boundary stops a longer number from being
// cut short: "3:1678" does not match at all, while "3:16-2000" keeps verse 16 and loses the range.
const QRegularExpression& digitChapterVerse()
{
    static const QRegularExpression pattern =
        compiledPattern(u"^\\s{0,3}(\\d{1,3})\\s*[:./\\s]\\s*(\\d{1,3})(?:[-\u2013](\\d{1,3}))?\\b"_s);
    return pattern;
}

// The chapter group is lazy, so it stops at the first verse word. The verse group is greedy and
// may take up to four words, including ones that are no number; parseNumberPhrase then gives no
// value and the caller goes on to its next form.
const QRegularExpression& keywordChapterVerse()
{
    static const QRegularExpression pattern = compiledPattern(
        u"\\s*(?:chapter|ch\\.?|capítulo|capitulo)\\s+((?:\\w+[-\\s]?){1,4}?)\\s+(?:and\\s+)?"
        u"(?:verse|ver\\.?|versículo|versiculo|v\\.?)\\s+((?:\\w+[-\\s]?){1,4})"_s,
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Four digits are allowed so that a number without its separator, such as "316", gets through to
// splitRunTogetherChapterVerse. The lookahead refuses "31:6", and the final word boundary keeps
// the match from shrinking to "3" to get past it.
const QRegularExpression& bareChapterDigits()
{
    static const QRegularExpression pattern = compiledPattern(u"^\\s{0,3}(\\d{1,4})(?!\\s*[:./\\s]\\s*\\d)\\b"_s);
    return pattern;
}

// Matches a whole token, so it needs a token stream that keeps hyphens.
const QRegularExpression& digitVerseRangeToken()
{
    static const QRegularExpression pattern = compiledPattern(u"^\\d{1,3}-\\d{1,3}$"_s);
    return pattern;
}

const QRegularExpression& ordinalDigitsToken()
{
    static const QRegularExpression pattern = compiledPattern(u"^[0-9]+(st|nd|rd|th)$"_s);
    return pattern;
}

bool isVerseWord(const QString& token)
{
    static const QSet<QString> words(kVerseWords.cbegin(), kVerseWords.cend());
    return words.contains(token);
}

bool isChapterWord(const QString& token)
{
    static const QSet<QString> words(kChapterWords.cbegin(), kChapterWords.cend());
    return words.contains(token);
}

bool isVerseRangeWord(const QString& token)
{
    static const QSet<QString> words(kVerseRangeWords.cbegin(), kVerseRangeWords.cend());
    return words.contains(token);
}

bool isNumberWord(const QString& token)
{
    return numberWords().contains(token);
}

// A number word, or an ordinal whose cardinal may be one.
bool isSpokenNumber(const QString& token)
{
    // The ordinal test also accepts ordinary words such as "with", so a true result means only
    // that the token may be a number. parseNumberPhrase decides when it reads the collected words.
    return isNumberWord(token) || !ordinalToCardinal(token).isEmpty();
}

// An empty value is out of range, so callers can test a failed parse and a bad number in one step.
bool inRange(const std::optional<int>& value, int low, int high)
{
    return value && *value >= low && *value <= high;
}

// The last verse a range may end on: the chapter's own where the book is known.
int lastVerseOf(const QString& book, int chapter)
{
    // A count of zero or less is taken as unknown and gives the general bound instead.
    const int count = book.isEmpty() ? 0 : versesInChapter(book, chapter);
    return count > 0 ? count : kLastVerse;
}

// "to 6" after a written "14:1"; not "and 4:1", which is a reference of its own.
const QRegularExpression& digitRangeEnd()
{
    // \G ties the match to the offset the caller passes, the end of the written verse; without it
    // a "to 6" much later in the text would become the range's end. The lookahead refuses a number
    // followed by a separator and another digit.
    static const QRegularExpression pattern =
        compiledPattern(u"\\G\\s*,?\\s*(?:to|through|thru|till|until|and)\\s+(\\d{1,3})\\b(?!\\s*[:./]\\s*\\d)"_s);
    return pattern;
}

// Per matcher, the index of its alias's first word among the distinct first words. A hit
// of "\\b<alias>\\b" starts with that word as a whole run of word characters, so when no
// such run of the text is the word, the pattern cannot hit and need not run.
struct MatcherWords {
    // Values are dense slots from 0, used by find to index its vector of words present.
    QHash<QString, int> indexOfWord;
    // Runs parallel to bookAliasMatchers(): the entry at i belongs to the matcher at i, so the two
    // must keep the same order.
    std::vector<int> wordOfMatcher;
};

const MatcherWords& matcherWords()
{
    static const MatcherWords index = [] {
        MatcherWords built;
        for (const BookAliasMatcher& matcher : bookAliasMatchers()) {
            // An alias of several words is filed under its first: "1 john" goes under "1".
            const QString word = matcher.alias.section(u' ', 0, 0);
            auto it = built.indexOfWord.constFind(word);
            if (it == built.indexOfWord.cend())
                it = built.indexOfWord.insert(word, int(built.indexOfWord.size()));
            built.wordOfMatcher.push_back(*it);
        }
        return built;
    }();
    return index;
}

// Runs of anything but word characters, with the same meaning of word character as the
// alias patterns' word boundaries.
const QRegularExpression& nonWordRun()
{
    static const QRegularExpression pattern =
        compiledPattern(u"\\W+"_s, QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

} // namespace

QList<ScriptureReference> ScriptureReferenceFinder::find(const QString& text)
{
    // Hit positions are offsets into this lower-cased copy, so the text after a hit must be cut
    // from it and not from the original, whose length may differ.
    const QString lower = text.toLower();
    QList<ScriptureReference> found;
    if (lower.isEmpty())
        return found;

    const QList<BookAliasMatcher>& matchers = bookAliasMatchers();
    const MatcherWords& index = matcherWords();
    std::vector<char> wordPresent(size_t(index.indexOfWord.size()));
    // Marks which first words occur in the text, so that the loop below can skip most of the work
    // for aliases that cannot hit.
    for (const QString& word : lower.split(nonWordRun(), Qt::SkipEmptyParts)) {
        if (const auto it = index.indexOfWord.constFind(word); it != index.indexOfWord.cend())
            wordPresent[size_t(*it)] = 1;
    }

    const QHash<QString, int>& chapterCounts = bookChapterCounts();
    // Start and length of each alias hit already settled, whether it gave a reference or was
    // turned down.
    QList<std::pair<qsizetype, qsizetype>> consumed;
    const auto overlapsConsumed = [&consumed](qsizetype start, qsizetype length) {
        for (const auto& [p, m] : consumed) {
            // Half-open spans: ones that merely touch do not overlap. With "1 john" consumed at 0
            // for 6 characters, "john" at 2 for 4 overlaps, since 2 < 6 and 0 < 6, so "1 John
            // 3:16" does not also give John 3:16. This relies on longer aliases coming first.
            if (start < p + m && p < start + length)
                return true;
        }
        return false;
    };

    for (qsizetype i = 0; i < matchers.size(); ++i) {
        const BookAliasMatcher& matcher = matchers[i];
        if (!wordPresent[index.wordOfMatcher[i]] || !lower.contains(matcher.alias))
            continue;
        QRegularExpressionMatchIterator hits = matcher.pattern.globalMatch(lower);
        while (hits.hasNext()) {
            const QRegularExpressionMatch hit = hits.next();
            const qsizetype start = hit.capturedStart();
            const qsizetype length = hit.capturedLength();
            if (overlapsConsumed(start, length))
                continue;
            std::optional<ChapterVerse> parsed = parseChapterAndVerse(lower.mid(start + length), matcher.book);
            // The span stays free here, so a shorter alias within it may still be tried.
            if (!parsed)
                continue;
            // An ambiguous alias counts only with a verse. Its span is consumed even so, which
            // keeps other aliases from claiming the same words.
            if (isAmbiguousBookAlias(matcher.alias) && !parsed->verse) {
                consumed.append({start, length});
                continue;
            }
            // A book missing from the table gives 0, which puts every chapter out of range and
            // drops the hit.
            const int chapterCount = chapterCounts.value(matcher.book);
            if (parsed->chapter < 1 || parsed->chapter > chapterCount) {
                // Only a lone number is split. John has 21 chapters, so "John 316" arrives as
                // chapter 316 and leaves as 3:16; when a verse was already read, an impossible
                // chapter is simply dropped.
                const std::optional<std::pair<int, int>> split =
                    parsed->verse ? std::nullopt : splitRunTogetherChapterVerse(parsed->chapter, matcher.book);
                if (!split) {
                    consumed.append({start, length});
                    continue;
                }
                parsed = ChapterVerse{split->first, split->second, std::nullopt};
            }
            const ScriptureReference reference{matcher.book, parsed->chapter, parsed->verse, parsed->endVerse};
            if (!found.contains(reference))
                found.append(reference);
            consumed.append({start, length});
        }
    }
    return found;
}

std::optional<std::pair<int, int>> ScriptureReferenceFinder::splitRunTogetherChapterVerse(int number,
                                                                                         const QString& book)
{
    const int chapterCount = bookChapterCounts().value(book);
    // A number that is a real chapter is left alone: "John 16" stays chapter 16. A book without a
    // count is refused too.
    if (chapterCount <= 0 || number <= chapterCount)
        return std::nullopt;
    const QString digits = QString::number(number);
    // Two verse digits are tried first: "316" gives 3 and 16. The one-digit split serves two-digit
    // numbers, where k = 2 would leave no chapter: "25" for John gives 2:5. For longer numbers it
    // cannot succeed where the first split failed, as the chapter only grows and a verse of 00
    // still ends in 0.
    for (const int k : {2, 1}) {
        if (k >= digits.size())
            continue;
        const int chapter = digits.left(digits.size() - k).toInt();
        const int verse = digits.right(k).toInt();
        if (chapter >= 1 && chapter <= chapterCount && verse >= 1 && verse <= kLastVerse)
            return std::pair{chapter, verse};
    }
    return std::nullopt;
}

std::optional<ChapterVerse> ScriptureReferenceFinder::parseChapterAndVerse(const QString& after,
                                                                         const QString& book)
{
    // The order of the forms matters, because the first answer is final: find does not come back
    // for another when the chapter proves out of range.
    if (std::optional<ChapterVerse> form = parseVerseKeywordForm(after, book))
        return form;

    if (const QRegularExpressionMatch digits = digitChapterVerse().match(after); digits.hasMatch()) {
        ChapterVerse form{digits.captured(1).toInt(), digits.captured(2).toInt(), std::nullopt};
        // A negative start means that the optional third group took no part. A written end is
        // stored as it stands, even below the verse; only the worded end in the next branch is
        // checked.
        if (digits.capturedStart(3) >= 0) {
            form.endVerse = digits.captured(3).toInt();
        } else if (const QRegularExpressionMatch end = digitRangeEnd().match(after, digits.capturedEnd());
                   end.hasMatch()) {
            const int last = end.captured(1).toInt();
            // An end outside the chapter drops the range but keeps the verse: John 14 has 31
            // verses, so "14:1 to 6" gives 1 to 6, while "14:1 and 40" gives verse 1 alone.
            if (last >= *form.verse && last <= lastVerseOf(book, form.chapter))
                form.endVerse = last;
        }
        return form;
    }

    // In a book of one chapter a lone number is a verse. This must come after the digit form, or
    // "1:5" would be read as verse 1, and before the bare chapter form, or "5" would become
    // chapter 5.
    if (kSingleChapterBooks.contains(book)) {
        TokenStream tokens(after.toLower(), wordTokenSeparator(true));
        if (tokens.has(0)) {
            const int verseIndex = isVerseWord(tokens.at(0)) ? 1 : 0;
            if (tokens.has(verseIndex)) {
                const std::optional<SpokenWhole> whole = readSpokenWhole(tokens, verseIndex);
                // parseNumberPhrase covers single tokens that readSpokenWhole does not read, such
                // as digits with an ordinal ending.
                const std::optional<int> verse =
                    whole ? std::optional(whole->value) : parseNumberPhrase(tokens.at(verseIndex));
                if (inRange(verse, 1, kLastVerse)) {
                    const int next = whole ? whole->end : verseIndex + 1;
                    return ChapterVerse{1, verse, readSpokenRangeEnd(tokens, next, *verse, lastVerseOf(book, 1))};
                }
            }
        }
    }

    if (const QRegularExpressionMatch keywords = keywordChapterVerse().match(after); keywords.hasMatch()) {
        const std::optional<int> chapter = parseNumberPhrase(keywords.captured(1));
        const std::optional<int> verse = parseNumberPhrase(keywords.captured(2));
        if (chapter && verse)
            return ChapterVerse{*chapter, verse, std::nullopt};
    }

    // Comes before the spoken chapter form, which would run all the number words together into one
    // chapter; a single word is left for that form.
    if (std::optional<ChapterVerse> form = splitSpokenChapterVerse(after, book))
        return form;

    if (const QRegularExpressionMatch bare = bareChapterDigits().match(after); bare.hasMatch())
        return ChapterVerse{bare.captured(1).toInt(), std::nullopt, std::nullopt};

    if (std::optional<ChapterVerse> form = parseChapterKeywordForm(after))
        return form;
    return parseSpokenChapter(after);
}

// Finds the verse word first, then works outwards: the chapter is the number nearest before it and
// the verse the number after it.
std::optional<ChapterVerse> ScriptureReferenceFinder::parseVerseKeywordForm(const QString& after, const QString& book)
{
    TokenStream tokens(after.toLower(), wordTokenSeparator(true));
    int verseWord = -1;
    // The search stops after eight tokens, so a verse word further on is not tied to this book.
    for (int i = 0; i < 8 && tokens.has(i); ++i) {
        if (isVerseWord(tokens.at(i))) {
            verseWord = i;
            break;
        }
    }
    // Covers both no verse word (-1) and one in first place (0), which leaves no room for a
    // chapter.
    if (verseWord <= 0 || !tokens.has(verseWord + 1))
        return std::nullopt;

    const int chapterStart = isChapterWord(tokens.at(0)) ? 1 : 0;
    if (chapterStart >= verseWord)
        return std::nullopt;
    // The last run of number-like tokens before the verse word.
    QStringList lastRun;
    QStringList run;
    for (int i = chapterStart; i < verseWord; ++i) {
        const QString& token = tokens.at(i);
        if (isIntegerToken(token) || ordinalDigitsToken().match(token).hasMatch() || isSpokenNumber(token)) {
            run.append(token);
        } else if (!run.isEmpty()) {
            // A word that is no number closes the run. In "5 of chapter 3 verse 16" the run "5" is
            // stored first and then replaced by "3", which becomes the chapter.
            lastRun = run;
            run.clear();
        }
    }
    if (!run.isEmpty())
        lastRun = run;
    if (lastRun.isEmpty())
        return std::nullopt;
    const std::optional<int> chapter = parseNumberPhrase(lastRun.join(u' '));
    if (!inRange(chapter, 1, kLastChapter))
        return std::nullopt;

    int verseAt = verseWord + 1;
    while (tokens.has(verseAt) && isNumberConnector(tokens.at(verseAt)))
        ++verseAt;
    if (!tokens.has(verseAt))
        return std::nullopt;
    const QString& firstVerseToken = tokens.at(verseAt);
    if (digitVerseRangeToken().match(firstVerseToken).hasMatch()) {
        // "16-18" as written: both ends as they stand.
        const std::optional<int> verse = parseNumberPhrase(firstVerseToken.section(u'-', 0, 0));
        if (!inRange(verse, 1, kLastVerse))
            return std::nullopt;
        // Neither end is compared with the chapter's length, and the last may be below the first.
        return ChapterVerse{*chapter, verse, firstVerseToken.section(u'-', -1).toInt()};
    }
    const std::optional<SpokenWhole> verse = readSpokenWhole(tokens, verseAt);
    if (!verse || !inRange(verse->value, 1, kLastVerse))
        return std::nullopt;
    return ChapterVerse{*chapter, verse->value,
                        readSpokenRangeEnd(tokens, verse->end, verse->value, lastVerseOf(book, *chapter))};
}

std::optional<ChapterVerse> ScriptureReferenceFinder::splitSpokenChapterVerse(const QString& after, const QString& book)
{
    // Digits act as separators here, so the stream holds words only and written numbers are passed
    // over.
    TokenStream tokens(after, letterRunSeparator());
    const std::optional<SpokenWhole> first = readSpokenWhole(tokens, 0);
    if (!first)
        return std::nullopt;
    // A named book without a count gives 0, so no reading fits below and only the fallback to the
    // general bounds remains.
    const int lastChapter = std::min(kLastChapter, book.isEmpty() ? kLastChapter : bookChapterCounts().value(book));

    // A reading: a chapter, and a verse read from a token index, or none.
    struct Reading {
        int chapter = 0;
        std::optional<SpokenWhole> verse;
    };
    // Skips a connector when a number follows it: "three and sixteen" reads as chapter 3, verse
    // 16.
    const auto verseFrom = [&tokens](int index) {
        if (tokens.has(index) && isNumberConnector(tokens.at(index)) && readSpokenWhole(tokens, index + 1))
            ++index;
        return readSpokenWhole(tokens, index);
    };
    // The whole numbers as said first; then the compound chapter split ("fifty one" as
    // 50:1); then the compound verse split ("two twenty six" as 2:20).
    QList<Reading> readings{{first->value, verseFrom(first->end)}};
    // Genesis has 50 chapters, so for "fifty one" the whole reading, chapter 51, fails and this
    // one, chapter 50 with the verse read from "one", is chosen.
    if (first->unitsAt >= 0)
        readings.append({first->tensValue, readSpokenWhole(tokens, first->unitsAt)});
    // The verse is copied out before the append, which may move the list's storage. The split
    // verse ends at the units word, so a range end is looked for from there.
    if (const std::optional<SpokenWhole> verse = readings.first().verse; verse && verse->unitsAt >= 0)
        readings.append({first->value, SpokenWhole{verse->tensValue, verse->unitsAt}});

    // A reading without a verse is judged on its chapter alone.
    const auto fits = [](const Reading& reading, int chapters, const auto& versesOf) {
        return reading.chapter >= 1 && reading.chapter <= chapters &&
               (!reading.verse || (reading.verse->value >= 1 && reading.verse->value <= versesOf(reading.chapter)));
    };
    const auto anyVerse = [](int) { return kLastVerse; };
    const auto versesOfBook = [&book](int chapter) { return lastVerseOf(book, chapter); };
    // Points into readings, so the list must not change after this.
    const Reading* chosen = nullptr;
    for (const Reading& reading : readings) {
        if (fits(reading, lastChapter, versesOfBook)) {
            chosen = &reading;
            break;
        }
    }
    // When the book's counts rule out all readings, the numbers as said still stand if they keep
    // to the general bounds; find then checks the chapter again.
    if (!chosen && fits(readings.first(), kLastChapter, anyVerse))
        chosen = &readings.first();
    // One word alone is a chapter for the spoken chapter form.
    if (!chosen || (!chosen->verse && first->end < 2))
        return std::nullopt;
    ChapterVerse form{chosen->chapter, std::nullopt, std::nullopt};
    if (chosen->verse) {
        form.verse = chosen->verse->value;
        form.endVerse = readSpokenRangeEnd(tokens, chosen->verse->end, chosen->verse->value,
                                           lastVerseOf(book, chosen->chapter));
    }
    return form;
}

std::optional<ChapterVerse> ScriptureReferenceFinder::parseChapterKeywordForm(const QString& after)
{
    TokenStream tokens(after.toLower(), wordTokenSeparator(false));
    int chapterWord = -1;
    // The chapter word must be among the first three tokens, which ties it to the book just named.
    for (int i = 0; i < 3 && tokens.has(i); ++i) {
        if (isChapterWord(tokens.at(i))) {
            chapterWord = i;
            break;
        }
    }
    if (chapterWord < 0)
        return std::nullopt;
    QStringList collected;
    // Takes up to three number tokens; skipped connectors do not count towards the limit. Ordinals
    // are tested with isNumberWord alone, so a word such as "with" ends the number and does not
    // spoil it.
    for (int i = chapterWord + 1; collected.size() < 3 && tokens.has(i); ++i) {
        const QString& token = tokens.at(i);
        if (isNumberConnector(token))
            continue;
        if (!isIntegerToken(token) && !isNumberWord(token))
            break;
        collected.append(token);
    }
    if (collected.isEmpty())
        return std::nullopt;
    const std::optional<int> chapter = parseNumberPhrase(collected.join(u' '));
    if (!inRange(chapter, 1, kLastChapter))
        return std::nullopt;
    return ChapterVerse{*chapter, std::nullopt, std::nullopt};
}

// The last form tried. It gathers number words from the start, skipping connectors, until another
// word appears; a first word that is neither gives no value.
std::optional<ChapterVerse> ScriptureReferenceFinder::parseSpokenChapter(const QString& after)
{
    TokenStream tokens(after, letterRunSeparator());
    QStringList collected;
    for (int i = 0; tokens.has(i); ++i) {
        const QString& token = tokens.at(i);
        if (isNumberConnector(token))
            continue;
        if (!isSpokenNumber(token))
            break;
        collected.append(token);
    }
    if (collected.isEmpty())
        return std::nullopt;
    const std::optional<int> chapter = parseNumberPhrase(collected.join(u' '));
    if (!inRange(chapter, 1, kLastChapter))
        return std::nullopt;
    return ChapterVerse{*chapter, std::nullopt, std::nullopt};
}

// A chapter word with no number after it is passed over and the search goes on to the next. The
// result is not checked against any bound, so callers must do that themselves.
std::optional<int> ScriptureReferenceFinder::parseNamedChapter(const QString& text)
{
    const QStringList tokens = tokenizeWords(text, false);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (!isChapterWord(tokens[i]))
            continue;
        if (const std::optional<std::pair<int, int>> number = readNumberRun(tokens, int(i) + 1))
            return number->first;
    }
    return std::nullopt;
}

std::optional<VerseRange> ScriptureReferenceFinder::parseVerseRange(const QString& text)
{
    const QString lower = text.toLower();
    // The added spaces let a book name at the very start or end match as a whole word.
    const QString padded = u' ' + lower + u' ';
    for (const QString& book : canonicalBookNames()) {
        // A text that names a book is left to find: "john verses 3 to 5" gives nothing here.
        if (padded.contains(u' ' + book.toLower() + u' '))
            return std::nullopt;
    }
    const QStringList tokens = tokenizeWords(lower, false);
    qsizetype verseWord = 0;
    while (verseWord < tokens.size() && !isVerseWord(tokens[verseWord]))
        ++verseWord;
    if (verseWord == tokens.size())
        return std::nullopt;

    const std::optional<std::pair<int, int>> first = readNumberRun(tokens, int(verseWord) + 1);
    if (!first || first->first < 1 || first->first > kLastVerse)
        return std::nullopt;
    VerseRange range{first->first, std::nullopt};

    int next = first->second;
    // Verse words are skipped along with range words, so in "verse 3 to verse 5" the index moves
    // from "to" past "verse" to "5", and the range is 3 to 5.
    while (next < tokens.size() && (isVerseRangeWord(tokens[next]) || isVerseWord(tokens[next])))
        ++next;
    if (next < tokens.size()) {
        const std::optional<std::pair<int, int>> last = readNumberRun(tokens, next);
        // An end below the start or past the bound is dropped, and the first verse is returned
        // alone.
        if (last && last->first >= range.first && last->first <= kLastVerse)
            range.last = last->first;
    }
    return range;
}

} // namespace ryx
