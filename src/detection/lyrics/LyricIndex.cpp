#include "detection/lyrics/LyricIndex.h"

#include "model/service/Cue.h"

namespace ryx {

QStringList lyricWords(const QString& text)
{
    Q_UNUSED(text)
    return {};
}

QSet<QString> strongLyricWords(const QString& text)
{
    Q_UNUSED(text)
    return {};
}

double bestLineScore(const QStringList& words, const QSet<QString>& wordSet, const QList<QStringList>& lineWords)
{
    Q_UNUSED(words)
    Q_UNUSED(wordSet)
    Q_UNUSED(lineWords)
    return -1.0;
}

void LyricIndex::rebuild(const QList<Cue>& runningOrder)
{
    Q_UNUSED(runningOrder)
    entries.clear();
}

QList<LyricMatch> LyricIndex::searchWords(const QString& text, double margin, int cue) const
{
    Q_UNUSED(text)
    Q_UNUSED(margin)
    Q_UNUSED(cue)
    return {};
}

LyricMatch LyricIndex::bestWordMatch(const QString& text, int cue, bool skipSongs) const
{
    Q_UNUSED(text)
    Q_UNUSED(cue)
    Q_UNUSED(skipSongs)
    return {};
}

QList<LyricMatch> LyricIndex::lineScores(const QString& text, int cue) const
{
    Q_UNUSED(text)
    Q_UNUSED(cue)
    return {};
}

QList<LyricMatch> LyricIndex::searchLines(const QString& text, double margin, int cue) const
{
    Q_UNUSED(text)
    Q_UNUSED(margin)
    Q_UNUSED(cue)
    return {};
}

LyricMatch LyricIndex::bestLineMatch(const QString& text, int cue) const
{
    Q_UNUSED(text)
    Q_UNUSED(cue)
    return {};
}

} // namespace ryx
