/*
 * Converts font-size fitting settings to and from JSON and detects texts with flowing content.
 */
#include "model/theme/TextFit.h"

#include "model/JsonRead.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
constexpr WordTable kModeWords = {"none", "upOrDown", "up", "down"};
}

QString keyForTextFitMode(TextFitMode mode)
{
    return enumWord(mode, kModeWords, "none");
}

std::optional<TextFit> textFitFromJson(const QJsonValue& value)
{
    // A missing key arrives as an undefined value and gives none, while an empty object gives mode
    // none with 18 to 400.
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    TextFit fit;
    fit.mode = enumFromWord(readText(object, "mode"_L1), kModeWords, TextFitMode::None);
    fit.minFontSize = std::max(1.0, readDouble(object, "minFontSize"_L1, 18));
    // Depends on the minimum already being bounded: stored 50 and 20 give 50 and 50.
    fit.maxFontSize = std::max(fit.minFontSize, readDouble(object, "maxFontSize"_L1, 400));
    return fit;
}

QJsonObject textFitToJson(const TextFit& fit)
{
    return {
        {"mode"_L1, keyForTextFitMode(fit.mode)},
        {"minFontSize"_L1, fit.minFontSize},
        {"maxFontSize"_L1, fit.maxFontSize},
    };
}

bool hasContentToken(const QString& text)
{
    // The prefixes lack closing braces so that indexed tokens such as "{{verse:2}}" match too.
    return text.contains("{{lyrics"_L1) || text.contains("{{verse"_L1) || text.contains("{{scripture"_L1);
}

} // namespace ryx
