#include "scripture/references/ScriptureReferenceFinder.h"

#include "model/Constants.h"
#include "scripture/references/BookAliases.h"
#include "scripture/references/CompiledPattern.h"
#include "scripture/references/NumberWords.h"
#include "scripture/references/TokenStream.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include <vector>

using namespace Qt::StringLiterals;

namespace ryx {

const QSet<QString> kVersePhraseRangeWords = {u"to"_s, u"through"_s, u"a"_s, u"al"_s, u"à"_s, u"bis"_s};

namespace {

constexpr int kLastChapter = 150;
constexpr int kLastVerse = 176;

const QRegularExpression& digitChapterVerse()
{
    static const QRegularExpression pattern =
        compiledPattern(u"^\\s{0,3}(\\d{1,3})\\s*[:./\\s]\\s*(\\d{1,3})(?:[-\u2013](\\d{1,3}))?\\b"_s);
    return pattern;
}

const QRegularExpression& keywordChapterVerse()
{
    static const QRegularExpression pattern = compiledPattern(
        u"\\s*(?:chapter|ch\\.?|capítulo|capitulo)\\s+((?:\\w+[-\\s]?){1,4}?)\\s+(?:and\\s+)?"
        u"(?:verse|ver\\.?|versículo|versiculo|v\\.?)\\s+((?:\\w+[-\\s]?){1,4})"_s,
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression& bareChapterDigits()
{
    static const QRegularExpression pattern = compiledPattern(u"^\\s{0,3}(\\d{1,4})(?!\\s*[:./\\s]\\s*\\d)\\b"_s);
    return pattern;
}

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
    return isNumberWord(token) || !ordinalToCardinal(token).isEmpty();
}

bool inRange(const std::optional<int>& value, int low, int high)
{
    return value && *value >= low && *value <= high;
}

// Per matcher, the index of its alias's first word among the distinct first words. A hit
// of "\\b<alias>\\b" starts with that word as a whole run of word characters, so when no
// such run of the text is the word, the pattern cannot hit and need not run.
struct MatcherWords {
    QHash<QString, int> indexOfWord;
    std::vector<int> wordOfMatcher;
};

const MatcherWords& matcherWords()
{
    static const MatcherWords index = [] {
        MatcherWords built;
        for (const BookAliasMatcher& matcher : bookAliasMatchers()) {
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
    const QString lower = text.toLower();
    QList<ScriptureReference> found;
    if (lower.isEmpty())
        return found;

    const QList<BookAliasMatcher>& matchers = bookAliasMatchers();
    const MatcherWords& index = matcherWords();
    std::vector<char> wordPresent(size_t(index.indexOfWord.size()));
    for (const QString& word : lower.split(nonWordRun(), Qt::SkipEmptyParts)) {
        if (const auto it = index.indexOfWord.constFind(word); it != index.indexOfWord.cend())
            wordPresent[size_t(*it)] = 1;
    }

    const QHash<QString, int>& chapterCounts = bookChapterCounts();
    QList<std::pair<qsizetype, qsizetype>> consumed;
    const auto overlapsConsumed = [&consumed](qsizetype start, qsizetype length) {
        for (const auto& [p, m] : consumed) {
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
            if (!parsed)
                continue;
            if (isAmbiguousBookAlias(matcher.alias) && !parsed->verse) {
                consumed.append({start, length});
                continue;
            }
            const int chapterCount = chapterCounts.value(matcher.book);
            if (parsed->chapter < 1 || parsed->chapter > chapterCount) {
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
    if (chapterCount <= 0 || number <= chapterCount)
        return std::nullopt;
    const QString digits = QString::number(number);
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
    if (std::optional<ChapterVerse> form = parseVerseKeywordForm(after))
        return form;

    if (const QRegularExpressionMatch digits = digitChapterVerse().match(after); digits.hasMatch()) {
        ChapterVerse form{digits.captured(1).toInt(), digits.captured(2).toInt(), std::nullopt};
        if (digits.capturedStart(3) >= 0)
            form.endVerse = digits.captured(3).toInt();
        return form;
    }

    if (kSingleChapterBooks.contains(book)) {
        TokenStream tokens(after.toLower(), wordTokenSeparator(true));
        if (tokens.has(0)) {
            const int verseIndex = isVerseWord(tokens.at(0)) ? 1 : 0;
            if (tokens.has(verseIndex)) {
                const std::optional<int> verse = parseNumberPhrase(tokens.at(verseIndex));
                if (inRange(verse, 1, kLastVerse))
                    return ChapterVerse{1, verse, std::nullopt};
            }
        }
    }

    if (const QRegularExpressionMatch keywords = keywordChapterVerse().match(after); keywords.hasMatch()) {
        const std::optional<int> chapter = parseNumberPhrase(keywords.captured(1));
        const std::optional<int> verse = parseNumberPhrase(keywords.captured(2));
        if (chapter && verse)
            return ChapterVerse{*chapter, verse, std::nullopt};
    }

    if (std::optional<ChapterVerse> form = splitSpokenChapterVerse(after))
        return form;

    if (const QRegularExpressionMatch bare = bareChapterDigits().match(after); bare.hasMatch())
        return ChapterVerse{bare.captured(1).toInt(), std::nullopt, std::nullopt};

    if (std::optional<ChapterVerse> form = parseChapterKeywordForm(after))
        return form;
    return parseSpokenChapter(after);
}

std::optional<ChapterVerse> ScriptureReferenceFinder::parseVerseKeywordForm(const QString& after)
{
    TokenStream tokens(after.toLower(), wordTokenSeparator(true));
    int verseWord = -1;
    for (int i = 0; i < 8 && tokens.has(i); ++i) {
        if (isVerseWord(tokens.at(i))) {
            verseWord = i;
            break;
        }
    }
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
            lastRun = run;
            run.clear();
        }
    }
    if (!run.isEmpty())
        lastRun = run;
    if (lastRun.isEmpty())
        return std::nullopt;

    QStringList versePart;
    for (int i = verseWord + 1; versePart.size() < 3 && tokens.has(i); ++i) {
        const QString& token = tokens.at(i);
        if (isNumberConnector(token))
            continue;
        if (!isIntegerToken(token) && !digitVerseRangeToken().match(token).hasMatch() && !isNumberWord(token))
            break;
        versePart.append(token);
    }
    if (versePart.isEmpty())
        return std::nullopt;

    const QString& firstVerseToken = versePart.first();
    const bool hyphenated = firstVerseToken.contains(u'-');
    const std::optional<int> chapter = parseNumberPhrase(lastRun.join(u' '));
    const std::optional<int> verse =
        parseNumberPhrase(hyphenated ? firstVerseToken.section(u'-', 0, 0) : versePart.join(u' '));
    if (!inRange(chapter, 1, kLastChapter) || !inRange(verse, 1, kLastVerse))
        return std::nullopt;

    ChapterVerse form{*chapter, verse, std::nullopt};
    if (hyphenated) {
        const QString last = firstVerseToken.section(u'-', -1);
        bool ok = false;
        const int endVerse = last.toInt(&ok);
        if (ok)
            form.endVerse = endVerse;
    } else if (tokens.has(verseWord + 3) && kVersePhraseRangeWords.contains(tokens.at(verseWord + 2))) {
        const std::optional<int> endVerse = parseNumberPhrase(tokens.at(verseWord + 3));
        // No chapter runs past the last verse: a spoken or typed end beyond it is cut there
        // (the hyphen form above is held to three digits by its pattern).
        if (endVerse && *endVerse >= *verse)
            form.endVerse = std::min(*endVerse, kLastVerse);
    }
    return form;
}

std::optional<ChapterVerse> ScriptureReferenceFinder::splitSpokenChapterVerse(const QString& after)
{
    TokenStream tokens(after, letterRunSeparator());
    if (!tokens.has(1))
        return std::nullopt;
    QStringList words;
    for (int i = 0; i < 5 && tokens.has(i); ++i) {
        const QString& token = tokens.at(i);
        if (isNumberConnector(token))
            continue;
        if (!isSpokenNumber(token))
            break;
        words.append(token);
    }
    for (int j = 1; j < words.size(); ++j) {
        const std::optional<int> chapter = parseNumberPhrase(words.mid(0, j).join(u' '));
        const std::optional<int> verse = parseNumberPhrase(words.mid(j).join(u' '));
        if (inRange(chapter, 1, kLastChapter) && inRange(verse, 1, kLastVerse))
            return ChapterVerse{*chapter, verse, std::nullopt};
    }
    return std::nullopt;
}

std::optional<ChapterVerse> ScriptureReferenceFinder::parseChapterKeywordForm(const QString& after)
{
    TokenStream tokens(after.toLower(), wordTokenSeparator(false));
    int chapterWord = -1;
    for (int i = 0; i < 3 && tokens.has(i); ++i) {
        if (isChapterWord(tokens.at(i))) {
            chapterWord = i;
            break;
        }
    }
    if (chapterWord < 0)
        return std::nullopt;
    QStringList collected;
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

std::optional<VerseRange> ScriptureReferenceFinder::parseVerseRange(const QString& text)
{
    const QString lower = text.toLower();
    const QString padded = u' ' + lower + u' ';
    for (const QString& book : canonicalBookNames()) {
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
    while (next < tokens.size() && (isVerseRangeWord(tokens[next]) || isVerseWord(tokens[next])))
        ++next;
    if (next < tokens.size()) {
        const std::optional<std::pair<int, int>> last = readNumberRun(tokens, next);
        if (last && last->first >= range.first && last->first <= kLastVerse)
            range.last = last->first;
    }
    return range;
}

} // namespace ryx
