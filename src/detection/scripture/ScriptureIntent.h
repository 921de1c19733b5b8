#pragma once

#include <QString>
#include <QStringList>

namespace ryx {

// The fixed phrase lists, in their stored order, written in the normalised form of
// normalizeIntentText (lower case, no accents, no punctuation). Built once, never changed.
const QStringList& readingIntentPhrases();   // announce a reading: 1.0
const QStringList& quotationPhrases();       // introduce a quotation: 0.6
const QStringList& passingMentionPhrases();  // a mention in passing: minus 0.6

// Lower case, accents dropped, every character that is neither letter, number nor white
// space deleted (not replaced), white space simplified.
QString normalizeIntentText(const QString& text);

// True when the line, read together with the line before it, only mentions a passage;
// never for a line that normalises to nothing.
bool isMentionedInPassing(const QString& line, const QString& previousLine);

// How strongly the speaker announces (1.0), quotes (0.6) or reads (0.5, a reading verb in
// the line itself) scripture, less 0.6 once for a passing mention, limited to 0..1.
double scriptureIntentScore(const QString& line, const QString& previousLine);

} // namespace ryx
