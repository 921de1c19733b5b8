#pragma once

#include "detection/lyrics/SoundsLikeTable.h"
#include "model/service/Cue.h"
#include "model/service/Song.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ryx {

// One correction: the heard words in a row, and the lyric word they stand for.
struct SoundsLikeRule {
    QStringList heardWords;
    QString word;

    bool operator==(const SoundsLikeRule&) const = default;
};

// Repairs misheard lyric words in a transcript, but only where the lyrics vouch for it: a
// heard form becomes its lyric word when the transcript word just before or just after it
// stands next to that lyric word somewhere in the lyrics. A plain value, rebuilt and
// replaced as a whole whenever the lyrics may have changed; a default one changes nothing.
class SoundsLikeCorrector {
public:
    SoundsLikeCorrector() = default;
    // Rules only for table words that occur in the lines beside a word that is not a stop
    // word.
    SoundsLikeCorrector(const QStringList& lyricLines, const SoundsLikeTable& table);

    // The text with every supported heard form replaced by its lyric word as the lyrics
    // write it; the input itself when nothing changed.
    QString apply(const QString& text) const;

    // Longest heard forms first, then by their words run together (UTF-16 order).
    QList<SoundsLikeRule> rules;
    // Table word -> the folded words beside it in some lyric line, stop words removed.
    QHash<QString, QSet<QString>> neighbours;
    // Table word -> how the lyrics write it: the last capitalised occurrence, else the first.
    QHash<QString, QString> writtenForms;
};

// U+2019 as U+0027, accents and other combining marks dropped, lower case.
QString foldWord(const QString& word);

// The runs of letters and apostrophes (both kinds) of a lyric line, apostrophes stripped
// from their ends; digits and every other character separate words.
QStringList lyricTokens(const QString& line);

// The lines of every text slide that is not disabled: of the running order's song cues in
// order, then of the library songs that are not in the running order, in play order.
QStringList lyricLinesForSoundsLike(const QList<Cue>& runningOrder, const QList<Song>& songs);

} // namespace ryx
