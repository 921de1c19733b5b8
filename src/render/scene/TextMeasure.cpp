/*
 * Builds the QFont for a theme object and measures wrapped text with it. Painting uses the same
 * themeObjectFont, so a change to the font here alters both the measured size and the drawn
 * glyphs.
 */
#include "render/scene/TextMeasure.h"

#include "render/widgets/Fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRectF>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The widest wrap box: far wider than any canvas, small enough for exact float layout.
constexpr double kMaxMeasureWidth = 1.0e6;
constexpr double kMeasureHeight = 1.0e6;

int pixelSizeOf(double fontSize)
{
    // Negated so that NaN also gives 1; the upper limit is tested before rounding, which keeps the
    // conversion to int in range.
    if (!(fontSize >= 1))
        return 1;
    if (fontSize >= kMaxFontPixelSize)
        return kMaxFontPixelSize;
    return int(std::lround(fontSize));
}

int horizontalFlag(HorizontalAlignment alignment)
{
    switch (alignment) {
    case HorizontalAlignment::Leading:
        return Qt::AlignLeft;
    case HorizontalAlignment::Trailing:
        return Qt::AlignRight;
    default:
        return Qt::AlignHCenter;
    }
}

} // namespace

QFont themeObjectFont(const ThemeObject& object)
{
    const int px = pixelSizeOf(object.fontSize);
    QFont font;
    if (object.fontFamily == "System"_L1) {
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setPixelSize(px);
    } else if (object.fontFamily == "System Mono"_L1) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(px);
    } else if (object.fontFamily.isEmpty()) {
        font = uiFont(px);
    } else {
        font.setFamily(object.fontFamily);
        font.setPixelSize(px);
    }
    font.setWeight(object.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(object.italic);
    font.setUnderline(object.underline);
    font.setStrikeOut(object.strikethrough);
    // The theme value is a percentage added to normal spacing: 5 becomes 105, and -100 or less
    // becomes 0.
    if (std::abs(object.letterSpacing) > 1e-12 && std::isfinite(object.letterSpacing))
        font.setLetterSpacing(QFont::PercentageSpacing, std::clamp(100 + object.letterSpacing, 0.0, 1000.0));
    // Unhinted glyphs keep their proportions when the canvas is scaled.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QSizeF measureText(const ThemeObject& object, const QString& text, double maxWidth)
{
    // NaN, zero and negative widths fall to 1, giving a valid wrap box.
    const double width = maxWidth > 1 ? std::min(maxWidth, kMaxMeasureWidth) : 1.0;
    const QFontMetricsF metrics(themeObjectFont(object));
    const int flags = Qt::TextWordWrap | Qt::AlignVCenter | horizontalFlag(object.alignment);
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, width, kMeasureHeight), flags, text);
    // Rounds up and adds a spare pixel of width: 120.3 by 40.2 becomes 122 by 41.
    return {std::ceil(bounds.width()) + 1, std::ceil(bounds.height())};
}

} // namespace ryx
