/*
 * Supplies what a theme layout needs to fill placeholders: the token values of a lower third, the
 * text replacement itself, and the colours that colour tokens stand for. Colours are derived from
 * a LowerThird record, so content without one gets a record built from its settings and then
 * follows the same path.
 */
#include "render/scene/ThemeTokens.h"

#include "model/ColorText.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QColor kDefaultAccent{200, 16, 46};

// Shared by the text and dimmed text tokens, so both fall back to the same white.
QColor textColorOf(const LowerThird& record)
{
    return colorFromHex(record.textColorHex, QColor(255, 255, 255));
}

} // namespace

TokenMap lowerThirdTokens(const LowerThird& lowerThird)
{
    return {{u"{{title}}"_s, lowerThird.title}, {u"{{subtitle}}"_s, lowerThird.subtitle}};
}

QString expandTokens(const QString& text, const TokenMap& tokens)
{
    // QString's operator< compares UTF-16 code units.
    QStringList keys = tokens.keys();
    // Sorting makes the result independent of the map's own order, which matters when values
    // contain other keys.
    std::sort(keys.begin(), keys.end());
    QString result = text;
    for (const QString& key : std::as_const(keys)) {
        if (key.isEmpty())
            continue; // would fill between every character
        const qsizetype count = result.count(key);
        if (count == 0)
            continue;
        const QString& value = tokens.value(key);
        // Three uses of a 9 character key with a 20 character value grow the text by 3 * 11 = 33.
        const qsizetype grown = count * (value.size() - key.size());
        // Checked before replacing, so the oversized text is never built; replacements that do not
        // lengthen the text pass.
        if (grown > 0 && result.size() + grown > kMaxExpandedTextLength)
            continue;
        result.replace(key, value);
    }
    return result.trimmed();
}

std::optional<QColor> resolveColorToken(const QString& token, const LowerThird& record)
{
    if (token == "{{accent}}"_L1)
        return colorFromHex(record.accentHex, kDefaultAccent);
    if (token == "{{text}}"_L1)
        return textColorOf(record);
    if (token == "{{textDim}}"_L1) {
        QColor dim = textColorOf(record);
        dim.setAlpha(217);
        return dim;
    }
    if (token == "{{panel}}"_L1) {
        // Clamping would let a NaN through to lround, so it becomes 0 first. An opacity of 0.75
        // gives 191.25, so alpha 191.
        const double opacity = std::isnan(record.backgroundOpacity) ? 0.0 : std::clamp(record.backgroundOpacity, 0.0, 1.0);
        return QColor(0, 0, 0, int(std::lround(opacity * 255)));
    }
    // Tells the caller to keep the object's own colour.
    return std::nullopt;
}

LowerThird lowerThirdFromContentSettings(const std::optional<ContentLowerThirdSettings>& settings)
{
    LowerThird record;
    record.id = u"content"_s;
    if (settings) {
        record.accentHex = settings->accentHex;
        record.textColorHex = settings->textColorHex;
        record.backgroundOpacity = settings->backgroundOpacity;
        record.horizontalAlignment = settings->horizontalAlignment;
        record.bottomOffsetFraction = settings->bottomOffsetFraction;
    } else {
        record.backgroundOpacity = 0.75;
        record.horizontalAlignment = HorizontalAlignment::Center;
        record.bottomOffsetFraction = 0.05;
    }
    return record;
}

} // namespace ryx
