#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ryx {

// Filler sounds: a transcript made only of these carries nothing unless a song is locked.
extern const QSet<QString> kFillerWords;
// Phrases speech models make up over music and silence; a transcript holding one is junk.
extern const QList<QString> kHallucinationPhrases;

// True when a transcript carries nothing usable: empty, annotations or note signs only, a
// known hallucination, more words than can be said in the seconds given (at least four),
// or, unless a song is locked, filler sounds alone.
bool isJunkTranscript(const QString& text, double seconds, bool songLocked);

// The transcript without bracketed, parenthesised or starred annotations and note signs,
// with white-space runs made single and the ends trimmed; case and punctuation stay.
QString cleanTranscript(const QString& text);

// True when fewer than (1 - threshold) of current's distinct words are missing from
// previous; never when either has no words.
bool isNearRepeat(const QString& previous, const QString& current, double threshold);

// Lower-cased runs of letters and digits; every other character separates words.
QStringList transcriptWords(const QString& text);

} // namespace ryx
