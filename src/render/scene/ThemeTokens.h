#pragma once

#include "model/theme/ContentLowerThirdSettings.h"
#include "model/service/LowerThird.h"
#include "model/theme/ThemeContent.h"

#include <QColor>
#include <QString>

#include <optional>

// The token maps and colour tokens of theme-object layouts. (The classic slide renderer
// fills its templates with a token set of its own, expandSlideTokens.)
namespace ryx {

// "{{title}}" and "{{subtitle}}".
TokenMap lowerThirdTokens(const LowerThird& lowerThird);

// Replaces the keys in ascending order of their UTF-16 code units, each on the text as the
// keys before left it (so a value holding a later key is filled too, one holding an
// earlier key is not), then trims. Placeholders that are no key stay as written. A key
// whose filling would make the text longer than kMaxExpandedTextLength is left as written.
QString expandTokens(const QString& text, const TokenMap& tokens);

// Bounds the text that chained token values can build from crafted input.
inline constexpr qsizetype kMaxExpandedTextLength = 1 << 20;

// "{{accent}}" (accentHex, else RGB 200, 16, 46), "{{text}}" (textColorHex, else white),
// "{{textDim}}" (the text colour at alpha 217) and "{{panel}}" (black at the background
// opacity); exact, whole-string matches only.
std::optional<QColor> resolveColorToken(const QString& token, const LowerThird& record);

// The record a content lower third takes its colours and placement from: id "content" and
// the settings' colours, opacity, alignment and bottom offset; without settings empty
// colours, opacity 0.75, centred, offset 0.05.
LowerThird lowerThirdFromContentSettings(const std::optional<ContentLowerThirdSettings>& settings);

} // namespace ryx
