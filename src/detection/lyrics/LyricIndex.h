#pragma once

#include "detection/lyrics/LyricEntry.h"
#include "detection/lyrics/LyricMatch.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ryx {

struct Cue;

// Letters and digits (UTF-16 units) lower-cased, everything else a separator: "don't"
// gives "don" and "t", "3:16" gives "3" and "16".
QStringList lyricWords(const QString& text);
// The words of lyricWords(text) with at least three characters.
QSet<QString> strongLyricWords(const QString& text);
// The recency-weighted score of the best line of one entry for the heard words (spoken
// order, duplicates kept) and their set; -1 when no line shares a word or the chosen
// line scores below 0.25.
double bestLineScore(const QStringList& words, const QSet<QString>& wordSet, const QList<QStringList>& lineWords);

// The word index over the running order's slides that lyric follow and the song-id lock
// search. Searches read only; cue -1 (or any value below 0) searches every cue.
class LyricIndex {
public:
    // Song, scripture, custom and presentation cues, each slide in play order.
    void rebuild(const QList<Cue>& runningOrder);

    // Qualifying entries within `margin` of the best word score, highest first.
    QList<LyricMatch> searchWords(const QString& text, double margin, int cue = -1) const;
    // The qualifying entry with the highest word score, the earliest on ties.
    LyricMatch bestWordMatch(const QString& text, int cue = -1, bool skipSongs = false) const;
    // Every text slide's line score that is not -1, in index order: the best of its lines,
    // of its pairs of consecutive lines and of the pair across from the slide before.
    QList<LyricMatch> lineScores(const QString& text, int cue = -1) const;
    // lineScores within `margin` of the best, highest first, index order among equals.
    QList<LyricMatch> searchLines(const QString& text, double margin, int cue = -1) const;
    // The highest line score, the earliest on ties.
    LyricMatch bestLineMatch(const QString& text, int cue = -1) const;

    // Cue by cue in running order, each cue's slides in play order.
    QList<LyricEntry> entries;

private:
    // The words of each slide text of the last build, by the identity of the text's shared
    // data: a running-order change leaves most slides' texts shared and untouched, so their
    // words are taken over rather than split again. The kept copy holds the data alive, so
    // no other text can take its address while it is here.
    struct SlideWords {
        QStringList text; // the slide's lines or verses
        QStringList words;
        QList<QStringList> lineWords;
        QSet<QString> wordSet;
    };
    QHash<const void*, SlideWords> wordsByText;

    static SlideWords splitSlide(const QStringList& text, bool lines);
};

} // namespace ryx
