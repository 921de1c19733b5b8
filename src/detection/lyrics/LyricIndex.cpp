#include "detection/lyrics/LyricIndex.h"

#include "engine/navigation/ArrangedSlides.h"
#include "model/service/Cue.h"

#include <algorithm>

namespace ryx {

namespace {

constexpr double kMinLineScore = 0.25;

bool isIndexedKind(CueKind kind)
{
    return kind == CueKind::Song || kind == CueKind::Scripture || kind == CueKind::Custom
        || kind == CueKind::Presentation;
}

QSet<QString> wordSetOf(const QStringList& words)
{
    return QSet<QString>(words.cbegin(), words.cend());
}

int sharedCount(const QSet<QString>& a, const QSet<QString>& b)
{
    const QSet<QString>& small = a.size() <= b.size() ? a : b;
    const QSet<QString>& large = a.size() <= b.size() ? b : a;
    int shared = 0;
    for (const QString& word : small)
        shared += large.contains(word) ? 1 : 0;
    return shared;
}

// Harmonic mean of the share of the slide's words heard and the share of the heard words
// on the slide; -1 when the entry does not qualify (a slide of four or more distinct words
// needs three of them heard).
double wordScore(const QSet<QString>& heard, const LyricEntry& entry)
{
    // An entry put together by hand may come without its set.
    const QSet<QString> own = entry.wordSet.isEmpty() ? wordSetOf(entry.words) : entry.wordSet;
    const int shared = sharedCount(heard, own);
    if (shared < 1 || (shared < 3 && own.size() > 3))
        return -1.0;
    const double ofSlide = double(shared) / double(own.size());
    const double ofHeard = double(shared) / double(heard.size());
    return 2.0 * ofSlide * ofHeard / (ofHeard + ofSlide);
}

// Lines hold a handful of words: a scan of the line's own list is cheaper than a set of
// it, built for every line of the running order. A long line gets its set, so a long
// transcript against it stays linear.
constexpr qsizetype kScannedLineWords = 16;

double lineScoreOf(const QStringList& words, const QSet<QString>& wordSet, const QList<QStringList>& lineWords)
{
    const qsizetype n = words.size();
    double chosenHits = 0.0;
    const QStringList* chosen = nullptr;
    QSet<QString> longLine;
    for (const QStringList& line : lineWords) {
        if (line.isEmpty())
            continue;
        const bool scanned = line.size() <= kScannedLineWords;
        if (!scanned)
            longLine = wordSetOf(line);
        double hits = 0.0;
        for (qsizetype k = 0; k < n; ++k) {
            if (scanned ? line.contains(words.at(k)) : longLine.contains(words.at(k)))
                hits += std::max(1.0 - double(n - 1 - k) * 0.05, 0.1);
        }
        // The line with the most weighted hits is chosen, the first on ties.
        if (hits > 0.0 && (!chosen || hits > chosenHits)) {
            chosen = &line;
            chosenHits = hits;
        }
    }
    if (!chosen)
        return -1.0;
    // The heard words the chosen line holds, each distinct word once.
    int heardInLine = 0;
    if (chosen->size() <= kScannedLineWords) {
        for (qsizetype i = 0; i < chosen->size(); ++i) {
            const QString& word = chosen->at(i);
            if (wordSet.contains(word) && !chosen->first(i).contains(word))
                ++heardInLine;
        }
    } else {
        heardInLine = sharedCount(wordSet, wordSetOf(*chosen));
    }
    const double lineCover = std::min(1.0, chosenHits / double(chosen->size()));
    const double heardCover = double(heardInLine) / double(std::max<qsizetype>(wordSet.size(), 1));
    const double lineF = lineCover + heardCover > 0.0 ? 2.0 * lineCover * heardCover / (lineCover + heardCover) : 0.0;
    return lineF >= kMinLineScore ? lineF : -1.0;
}

bool inCue(const LyricEntry& entry, int cue)
{
    return cue < 0 || entry.cueIndex == cue;
}

// Highest first; equal scores keep index order.
QList<LyricMatch> withinMargin(QList<LyricMatch> matches, double margin)
{
    if (matches.isEmpty())
        return matches;
    double best = matches.first().score;
    for (const LyricMatch& match : std::as_const(matches))
        best = std::max(best, match.score);
    const double floor = best - margin;
    matches.removeIf([floor](const LyricMatch& match) { return match.score < floor; });
    std::stable_sort(matches.begin(), matches.end(),
                     [](const LyricMatch& a, const LyricMatch& b) { return a.score > b.score; });
    return matches;
}

QStringList slideText(const Slide& slide)
{
    if (slide.kind == SlideKind::Text)
        return slide.lines;
    if (slide.kind == SlideKind::Scripture)
        return slide.verses;
    return {};
}

} // namespace

QStringList lyricWords(const QString& text)
{
    // One pass that lowers unit by unit into a word of its own size: the index runs this
    // over every line of the running order at each change.
    QStringList words;
    const QChar* units = text.constData();
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        while (i < size && !(units[i].isLetter() || units[i].isDigit()))
            ++i;
        const qsizetype start = i;
        while (i < size && (units[i].isLetter() || units[i].isDigit()))
            ++i;
        if (i == start)
            break;
        QString word(i - start, Qt::Uninitialized);
        QChar* out = word.data();
        for (qsizetype k = start; k < i; ++k) {
            const char16_t unit = units[k].unicode();
            *out++ = unit < 0x80 ? QChar(unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit) : units[k].toLower();
        }
        words.append(std::move(word));
    }
    return words;
}

QSet<QString> strongLyricWords(const QString& text)
{
    QSet<QString> strong;
    for (const QString& word : lyricWords(text)) {
        if (word.size() >= 3)
            strong.insert(word);
    }
    return strong;
}

double bestLineScore(const QStringList& words, const QSet<QString>& wordSet, const QList<QStringList>& lineWords)
{
    return lineScoreOf(words, wordSet, lineWords);
}

void LyricIndex::rebuild(const QList<Cue>& runningOrder)
{
    entries.clear();
    QHash<const void*, SlideWords> kept;
    kept.reserve(wordsByText.size());
    for (int i = 0; i < int(runningOrder.size()); ++i) {
        const Cue& cue = runningOrder.at(i);
        if (!isIndexedKind(cue.kind))
            continue;
        const bool isSong = cue.kind == CueKind::Song;
        // Play order: a section the arrangement repeats gets an entry at every place it plays.
        const QList<int> order = arrangedSlideIndices(cue);
        for (int position = 0; position < int(order.size()); ++position) {
            const Slide& slide = cue.slides.at(order.at(position));
            const QStringList text = slideText(slide);
            if (text.isEmpty())
                continue;
            // The key is the list's data alone: lines and verses are told apart by kind.
            const bool lines = slide.kind == SlideKind::Text;
            const auto fits = [&text, lines](const SlideWords& words) {
                return words.text == text && words.lineWords.isEmpty() != lines;
            };
            const void* key = text.constData();
            auto found = kept.constFind(key);
            if (found == kept.cend() || !fits(*found)) {
                const auto earlier = wordsByText.constFind(key);
                SlideWords words = earlier != wordsByText.cend() && fits(*earlier) ? *earlier : splitSlide(text, lines);
                if (found != kept.cend()) {
                    if (!words.words.isEmpty())
                        entries.append({i, position, words.words, isSong, words.lineWords, words.wordSet});
                    continue;
                }
                found = kept.insert(key, std::move(words));
            }
            if (!found->words.isEmpty())
                entries.append({i, position, found->words, isSong, found->lineWords, found->wordSet});
        }
    }
    wordsByText = std::move(kept);
}

LyricIndex::SlideWords LyricIndex::splitSlide(const QStringList& text, bool lines)
{
    SlideWords split;
    split.text = text;
    if (lines) {
        // The lines joined with a space give the same words as the lines one by one.
        split.lineWords.reserve(text.size());
        split.words.reserve(text.size() * 8);
        for (const QString& line : text) {
            QStringList words = lyricWords(line);
            split.words.append(words);
            split.lineWords.append(std::move(words));
        }
    } else {
        split.words = lyricWords(text.join(u' '));
    }
    split.wordSet = wordSetOf(split.words);
    return split;
}

QList<LyricMatch> LyricIndex::searchWords(const QString& text, double margin, int cue) const
{
    const QSet<QString> heard = wordSetOf(lyricWords(text));
    if (heard.isEmpty() || entries.isEmpty())
        return {};
    QList<LyricMatch> candidates;
    for (const LyricEntry& entry : entries) {
        if (!inCue(entry, cue))
            continue;
        const double score = wordScore(heard, entry);
        if (score >= 0.0)
            candidates.append({entry.cueIndex, entry.slideIndex, score});
    }
    return withinMargin(std::move(candidates), margin);
}

LyricMatch LyricIndex::bestWordMatch(const QString& text, int cue, bool skipSongs) const
{
    const QSet<QString> heard = wordSetOf(lyricWords(text));
    LyricMatch best;
    if (heard.isEmpty())
        return best;
    for (const LyricEntry& entry : entries) {
        if (!inCue(entry, cue) || (skipSongs && entry.isSong))
            continue;
        const double score = wordScore(heard, entry);
        if (score >= 0.0 && (!best.found() || score > best.score))
            best = {entry.cueIndex, entry.slideIndex, score};
    }
    return best;
}

QList<LyricMatch> LyricIndex::lineScores(const QString& text, int cue) const
{
    const QStringList words = lyricWords(text);
    if (words.isEmpty())
        return {};
    const QSet<QString> wordSet = wordSetOf(words);
    QList<LyricMatch> scores;
    for (qsizetype e = 0; e < entries.size(); ++e) {
        const LyricEntry& entry = entries.at(e);
        if (!inCue(entry, cue) || entry.lineWords.isEmpty())
            continue;
        double score = lineScoreOf(words, wordSet, entry.lineWords);
        // Recognisers often hand two sung lines over as one text, which no single line
        // covers: it is scored against each pair of consecutive lines too, the pair across
        // from the slide before counting for this slide, as its later line does.
        const LyricEntry* before = e > 0 ? &entries.at(e - 1) : nullptr;
        if (before && (before->cueIndex != entry.cueIndex || before->slideIndex != entry.slideIndex - 1
                       || before->lineWords.isEmpty()))
            before = nullptr;
        QList<QStringList> pairs;
        if (before)
            pairs.append(before->lineWords.constLast() + entry.lineWords.constFirst());
        for (qsizetype l = 1; l < entry.lineWords.size(); ++l)
            pairs.append(entry.lineWords.at(l - 1) + entry.lineWords.at(l));
        if (!pairs.isEmpty())
            score = std::max(score, lineScoreOf(words, wordSet, pairs));
        if (score >= 0.0)
            scores.append({entry.cueIndex, entry.slideIndex, score});
    }
    return scores;
}

QList<LyricMatch> LyricIndex::searchLines(const QString& text, double margin, int cue) const
{
    return withinMargin(lineScores(text, cue), margin);
}

LyricMatch LyricIndex::bestLineMatch(const QString& text, int cue) const
{
    LyricMatch best;
    for (const LyricMatch& match : lineScores(text, cue)) {
        if (!best.found() || match.score > best.score)
            best = match;
    }
    return best;
}

} // namespace ryx
