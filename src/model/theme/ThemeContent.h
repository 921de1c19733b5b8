#pragma once

#include "model/service/Cue.h"
#include "model/service/Slide.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace ryx {

// Token text, braces included ("{{lyrics}}"), to the text that replaces it.
using TokenMap = QHash<QString, QString>;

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

    // Always the same 13 keys: the five plain tokens and "{{verse:N}}" and
    // "{{translation:N}}" for N 1..4, empty where the lists are shorter. A fifth
    // translation has no token.
    TokenMap tokenMap() const;
};

// A passage in one or more translations: the verse texts joined with a space, the labels
// with " · ", both lists kept for the indexed tokens.
ThemeContent makeScriptureContent(const QStringList& verseTexts, const QStringList& translationLabels,
                                  const QString& reference);

// What a slide shows as a content lower third, given the kind of its cue (none when the
// caller has no cue): the trimmed, non-blank lines of a text slide as lyrics (song cue)
// or as one verse (scripture cue); a scripture slide as a passage, or as compare content
// when it holds two or more verses and " · " in its translation. Nothing for a disabled,
// empty, image, video or blank slide, and for a text slide of any other cue kind.
std::optional<ThemeContent> contentLowerThirdText(const Slide& slide, std::optional<CueKind> cueKind);

} // namespace ryx
