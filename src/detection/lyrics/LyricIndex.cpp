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

double lineScoreOf(const QStringList& words, const QSet<QString>& wordSet, const QList<QStringList>& lineWords,
                   const QList<QSet<QString>>& lineSets)
{
    const qsizetype n = words.size();
    double chosenHits = 0.0;
    double chosenF = -1.0;
    bool chosen = false;
    for (qsizetype line = 0; line < lineWords.size(); ++line) {
        const QStringList& lineList = lineWords.at(line);
        if (lineList.isEmpty())
            continue;
        const QSet<QString>& lineSet = lineSets.at(line);
        double hits = 0.0;
        for (qsizetype k = 0; k < n; ++k) {
            if (lineSet.contains(words.at(k)))
                hits += std::max(1.0 - double(n - 1 - k) * 0.05, 0.1);
        }
        // The line with the most weighted hits is chosen, the first on ties; its F decides.
        if (hits <= 0.0 || (chosen && hits <= chosenHits))
            continue;
        const double lineCover = std::min(1.0, hits / double(std::max<qsizetype>(lineList.size(), 1)));
        const double heardCover = double(sharedCount(wordSet, lineSet)) / double(std::max<qsizetype>(wordSet.size(), 1));
        chosen = true;
        chosenHits = hits;
        chosenF = lineCover + heardCover > 0.0 ? 2.0 * lineCover * heardCover / (lineCover + heardCover) : 0.0;
    }
    return chosen && chosenF >= kMinLineScore ? chosenF : -1.0;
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

LyricEntry entryFor(int cueIndex, int playPosition, bool isSong, const Slide& slide)
{
    LyricEntry entry;
    entry.cueIndex = cueIndex;
    entry.slideIndex = playPosition;
    entry.isSong = isSong;
    if (slide.kind == SlideKind::Text) {
        // The lines joined with a space give the same words as the lines one by one.
        entry.lineWords.reserve(slide.lines.size());
        entry.lineSets.reserve(slide.lines.size());
        for (const QString& line : slide.lines) {
            QStringList words = lyricWords(line);
            entry.words.append(words);
            entry.lineSets.append(wordSetOf(words));
            entry.lineWords.append(std::move(words));
        }
    } else if (slide.kind == SlideKind::Scripture) {
        entry.words = lyricWords(slide.verses.join(u' '));
    }
    entry.wordSet = wordSetOf(entry.words);
    return entry;
}

} // namespace

QStringList lyricWords(const QString& text)
{
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c.isLetter() || c.isDigit()) {
            word.append(c.toLower());
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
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
    QList<QSet<QString>> lineSets;
    lineSets.reserve(lineWords.size());
    for (const QStringList& line : lineWords)
        lineSets.append(wordSetOf(line));
    return lineScoreOf(words, wordSet, lineWords, lineSets);
}

void LyricIndex::rebuild(const QList<Cue>& runningOrder)
{
    entries.clear();
    for (int i = 0; i < int(runningOrder.size()); ++i) {
        const Cue& cue = runningOrder.at(i);
        if (!isIndexedKind(cue.kind))
            continue;
        const bool isSong = cue.kind == CueKind::Song;
        // Play order: a section the arrangement repeats gets an entry at every place it plays.
        const QList<int> order = arrangedSlideIndices(cue);
        for (int position = 0; position < int(order.size()); ++position) {
            LyricEntry entry = entryFor(i, position, isSong, cue.slides.at(order.at(position)));
            if (!entry.words.isEmpty())
                entries.append(std::move(entry));
        }
    }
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
    for (const LyricEntry& entry : entries) {
        if (!inCue(entry, cue) || entry.lineWords.isEmpty())
            continue;
        const double score = entry.lineSets.size() == entry.lineWords.size()
            ? lineScoreOf(words, wordSet, entry.lineWords, entry.lineSets)
            : bestLineScore(words, wordSet, entry.lineWords);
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
