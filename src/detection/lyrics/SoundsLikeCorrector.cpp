/*
 * Gathers lyric lines, derives correction rules from them once, and applies those rules to
 * transcript text. Lyrics and transcript share the same word scan and foldWord, so case, accents
 * and the style of apostrophe do not affect a comparison. The constructor must finish collecting
 * neighbours and remove the stop words before it builds rules, because a table word left without
 * neighbours gets none. apply() only reads the results, and its matching relies on the order in
 * which the constructor sorted the rules.
 */
#include "detection/lyrics/SoundsLikeCorrector.h"

#include "model/service/SongSlides.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr char16_t kApostrophe = u'\'';
constexpr char16_t kRightQuote = u'\u2019';

struct Span {
    qsizetype start = 0;
    qsizetype end = 0; // exclusive
};

// The code point at i and how many UTF-16 units it takes; a lone surrogate is one unit of
// its own value, which is no letter.
char32_t codePointAt(const QString& text, qsizetype i, qsizetype* units)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    *units = 1;
    return c.unicode();
}

bool isWordPoint(char32_t c)
{
    return c == kApostrophe || c == kRightQuote || QChar::isLetter(c);
}

// Maximal runs of letters and apostrophes, apostrophes at their ends included.
QList<Span> wordSpans(const QString& text)
{
    QList<Span> spans;
    // -1 means that no run is open.
    qsizetype start = -1;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype units = 1;
        const bool word = isWordPoint(codePointAt(text, i, &units));
        if (word && start < 0)
            start = i;
        else if (!word && start >= 0) {
            spans.append({start, i});
            start = -1;
        }
        // Stepping by the whole code point keeps the second half of a surrogate pair from being
        // read as a separator.
        i += units;
    }
    // A word that reaches the end of the text has no separator after it to close it.
    if (start >= 0)
        spans.append({start, text.size()});
    return spans;
}

bool isApostrophe(QChar c)
{
    return c == kApostrophe || c == kRightQuote;
}

bool beginsUpperCase(const QString& word)
{
    if (word.isEmpty())
        return false;
    qsizetype units = 1;
    return QChar::isUpper(codePointAt(word, 0, &units));
}

bool isAscii(const QString& word)
{
    return std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

void appendTextSlideLines(const QList<Slide>& slides, QStringList& lines)
{
    for (const Slide& slide : slides) {
        if (!slide.disabled && slide.kind == SlideKind::Text)
            lines += slide.lines;
    }
}

} // namespace

QString foldWord(const QString& word)
{
    // Almost every lyric word is plain ASCII: nothing to decompose.
    if (isAscii(word))
        return word.toLower();
    QString quoted = word;
    // The table writes its forms with the straight apostrophe, so a curly one in "who’s" has to
    // become "who's" to match.
    quoted.replace(kRightQuote, kApostrophe);
    // Decomposition splits "É" into "E" and a combining accent; the loop drops the accent and the
    // final lowering gives "e".
    const QString decomposed = quoted.normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    qsizetype i = 0;
    while (i < decomposed.size()) {
        qsizetype units = 1;
        const QChar::Category category = QChar::category(codePointAt(decomposed, i, &units));
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining
            && category != QChar::Mark_Enclosing)
            bare += QStringView(decomposed).mid(i, units);
        i += units;
    }
    return bare.toLower();
}

QStringList lyricTokens(const QString& line)
{
    QStringList tokens;
    for (const Span& span : wordSpans(line)) {
        qsizetype start = span.start;
        qsizetype end = span.end;
        // Only the ends are trimmed: "'Tis" gives "Tis" while "who's" stays whole. A run of
        // nothing but apostrophes shrinks to nothing and yields no token.
        while (start < end && isApostrophe(line.at(start)))
            ++start;
        while (end > start && isApostrophe(line.at(end - 1)))
            --end;
        if (end > start)
            tokens.append(line.mid(start, end - start));
    }
    return tokens;
}

QStringList lyricLinesForSoundsLike(const QList<Cue>& runningOrder, const QList<Song>& songs)
{
    QStringList lines;
    QSet<QString> cueIds;
    cueIds.reserve(runningOrder.size());
    for (const Cue& cue : runningOrder) {
        // Every cue's id counts, whatever its kind, and a song cue's own slides take the place of
        // the library's version.
        cueIds.insert(cue.id);
        if (cue.kind == CueKind::Song)
            appendTextSlideLines(cue.slides, lines);
    }
    // A song added to the running order keeps its id as the cue's: its lines are there.
    for (const Song& song : songs) {
        if (!cueIds.contains(song.id))
            appendTextSlideLines(slidesForSong(song), lines);
    }
    return lines;
}

SoundsLikeCorrector::SoundsLikeCorrector(const QStringList& lyricLines, const SoundsLikeTable& table)
{
    for (const QString& line : lyricLines) {
        const QStringList tokens = lyricTokens(line);
        QStringList folded;
        folded.reserve(tokens.size());
        for (const QString& token : tokens)
            folded.append(foldWord(token));
        // folded and tokens run in parallel: the folded word is for comparing, the token at the
        // same index keeps the lyrics' spelling.
        for (qsizetype i = 0; i < folded.size(); ++i) {
            const QString& word = folded.at(i);
            if (!table.contains(word))
                continue;
            // The first spelling stands until a capitalised one comes, and each later capitalised
            // one replaces it: "yeshua", "Yeshua", "YESHUA", "yeshua" ends as "YESHUA".
            const auto written = writtenForms.find(word);
            if (written == writtenForms.end())
                writtenForms.insert(word, tokens.at(i));
            else if (beginsUpperCase(tokens.at(i)))
                *written = tokens.at(i);
            // This creates an entry even for a word alone on its line; its set may stay empty,
            // which the rule loop below checks for.
            QSet<QString>& beside = neighbours[word];
            if (i > 0)
                beside.insert(folded.at(i - 1));
            if (i + 1 < folded.size())
                beside.insert(folded.at(i + 1));
        }
    }
    const QSet<QString>& stopWords = soundsLikeStopWords();
    for (QSet<QString>& beside : neighbours)
        beside.subtract(stopWords);

    for (auto row = table.cbegin(); row != table.cend(); ++row) {
        // value() gives an empty set for a table word the lyrics never use, so this skips those
        // words as well as those seen only alone or beside stop words.
        if (neighbours.value(row.key()).isEmpty())
            continue;
        // A form of several words becomes several heard words: "is you" gives "is" and "you",
        // matched against two transcript words in a row.
        for (const QString& form : row.value())
            rules.append({form.split(u' ', Qt::SkipEmptyParts), row.key()});
    }
    // apply() takes the first supported rule at a position, so longer forms must come first or a
    // shorter one starting with the same word would win. The map iterates in key order and the
    // sort is stable, so ties also keep a fixed order.
    std::stable_sort(rules.begin(), rules.end(), [](const SoundsLikeRule& a, const SoundsLikeRule& b) {
        if (a.heardWords.size() != b.heardWords.size())
            return a.heardWords.size() > b.heardWords.size();
        return a.heardWords.join(QString()) < b.heardWords.join(QString());
    });
}

// With the lyric line "Yeshua reigns", the text "holy is you reigns" matches "is you" at word 1.
// Word 3, "reigns", is a neighbour, so units 5 to 11 are replaced, giving "holy Yeshua reigns",
// and the scan goes on at word 3.
QString SoundsLikeCorrector::apply(const QString& text) const
{
    if (rules.isEmpty())
        return text;
    const QList<Span> spans = wordSpans(text);
    QStringList words;
    words.reserve(spans.size());
    for (const Span& span : spans)
        words.append(foldWord(text.mid(span.start, span.end - span.start)));

    struct Replacement {
        qsizetype start;
        qsizetype end;
        QString text;
    };
    QList<Replacement> replacements;
    const qsizetype count = words.size();
    qsizetype p = 0;
    while (p < count) {
        qsizetype next = p + 1;
        for (const SoundsLikeRule& rule : rules) {
            const qsizetype n = rule.heardWords.size();
            // The length check comes before the comparison, which would otherwise read past the
            // last word.
            if (n == 0 || p + n > count || !std::equal(rule.heardWords.cbegin(), rule.heardWords.cend(), words.cbegin() + p))
                continue;
            // Only the words around the heard ones vouch for the correction.
            const auto beside = neighbours.constFind(rule.word);
            // The neighbours looked up are the words as heard, even where the one before has just
            // been replaced.
            const bool supported = beside != neighbours.cend()
                && ((p >= 1 && beside->contains(words.at(p - 1))) || (p + n < count && beside->contains(words.at(p + n))));
            // An unsupported form does not end the search; a later rule may still fit at the same
            // word.
            if (!supported)
                continue;
            replacements.append({spans.at(p).start, spans.at(p + n - 1).end, writtenForms.value(rule.word, rule.word)});
            // Jumping past the matched words keeps replacements in text order and free of
            // overlaps, which the assembly below depends on.
            next = p + n;
            break;
        }
        p = next;
    }
    if (replacements.isEmpty())
        return text;

    QString result;
    result.reserve(text.size());
    qsizetype previousEnd = 0;
    for (const Replacement& replacement : replacements) {
        // Spacing and punctuation between replacements are copied unchanged; whatever stood
        // between the heard words of one match goes with them.
        result += QStringView(text).mid(previousEnd, replacement.start - previousEnd);
        result += replacement.text;
        previousEnd = replacement.end;
    }
    result += QStringView(text).mid(previousEnd);
    return result;
}

} // namespace ryx
