#pragma once

#include "model/service/Slide.h"

#include <QString>

// The slide values that fill the tokens of theme texts: "{{lyrics}}", "{{verse}}",
// "{{scripture}}", "{{reference}}", "{{translation}}", "{{section}}" and the indexed
// "{{verse:N}}", "{{reference:N}}", "{{translation:N}}" for N 1..8.
namespace ryx {

// A scripture slide with two or more verse texts whose translation holds " · " compares
// translations; the count is its non-empty labels. 0 for every other slide.
int compareTranslationCount(const Slide& slide);

// Reference and translation, each left out when empty, joined by "  ·  ".
QString scriptureReferenceLine(const Slide& slide);

// Fills every token of the text in one pass; tokens without a value disappear. Values are
// never filled again, so a lyric line holding "{{section}}" goes on air as written.
// With translationShownSeparately "{{reference}}" is the reference alone.
QString expandSlideTokens(const QString& text, const Slide& slide, bool translationShownSeparately);

} // namespace ryx
