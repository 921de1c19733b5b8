#pragma once

#include "scripture/bible/VerseHit.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ryx {

class BibleService;

// One indexed verse of the translation the index was built from.
struct VerseEntry {
    QString book;
    int chapter = 0;
    int verse = 0;
    QString text;
};

// An inverted word index over every verse of one translation, searched with transcript
// lines to catch a verse read aloud without being named. A plain value: built once (off the
// GUI thread, by whoever owns the Bible service it reads), then copied and searched freely.
class VerseIndex {
public:
    // Every verse holding at least one word, in canonical order; its position is its entry
    // number.
    QList<VerseEntry> entries;
    // For each word the entries holding it, each once, in increasing order.
    QHash<QString, QList<int>> postings;
    // The translation the index was built from; empty before the first build.
    QString translationId;

    // Replaces the index with the verses of the service's current translation.
    void build(const BibleService& bible);

    // The verses holding the largest share of the line's word weight, at least minScore
    // (inclusive), best first and equal scores in entry order, at most maxHits. Empty for a
    // line of fewer than 3 words or fewer than 3 distinct words known to the index.
    QList<VerseHit> search(const QString& text, int maxHits, double minScore) const;
};

// The words of a verse or a line, in text order, repeats kept: lower case, accents gone,
// runs of letters and digits of at least two characters that are not stop words, and CJK
// ideographs as neighbouring pairs (a lone ideograph as itself).
QStringList tokenizeVerseText(const QString& text);

// Function words of English, Spanish, Portuguese, French and German, never indexed.
const QSet<QString>& verseStopWords();

} // namespace ryx
