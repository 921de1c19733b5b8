#pragma once

#include <QString>
#include <QStringList>

namespace ryx {

// The token values a content look is filled with.
struct ThemeContent {
    QString kind;        // "lyrics" or "scripture"
    QString lyrics;      // {{lyrics}}
    QString section;     // {{section}}
    QString verse;       // {{verse}}
    QString reference;   // {{reference}}
    QString translation; // {{translation}}; compare content: the labels joined with " · "
    QStringList verses;       // {{verse:N}}, one per translation
    QStringList translations; // {{translation:N}}, same order
};

// A passage in one or more translations: the verse texts joined with a space, the labels
// with " · ", both lists kept for the indexed tokens.
ThemeContent makeScriptureContent(const QStringList& verseTexts, const QStringList& translationLabels,
                                  const QString& reference);

} // namespace ryx
