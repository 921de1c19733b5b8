#pragma once

#include "model/theme/TextFit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Sizing text to its box: shrink, grow, or both, between two pixel sizes, found by
// bisection to half a pixel and remembered in the process-wide font-size cache.
namespace ryx {

// The text and font settings a size is searched for.
struct FitTextSpec {
    QString text;       // as drawn: tokens filled, line transform and capitals applied
    QString fontFamily; // empty: the semi-bold UI face
    bool bold = false;
    bool italic = false;
    double letterSpacing = 0;    // percentage points added to 100 %
    double lineSpacingRatio = 0; // extra space between lines per pixel of font size

    // True when every word fits the box width and the wrapped text its height.
    bool fitsAt(double size, const QSizeF& box) const;
};

// The font of a theme text: `family` (or the semi-bold UI face when empty) at
// max(1, int(size)) px, weight 700 or 400, italic or upright, percentage letter spacing.
// Sizes beyond kMaxFontPixelSize are drawn at that size.
QFont makeTextFont(const QString& family, double size, bool bold, bool italic, double letterSpacing);

// Greedy word wrap at blanks; "\n" starts a new paragraph and an empty paragraph gives an
// empty line. A word wider than the width stands alone and is not broken.
QStringList wrapTextLines(const QFontMetricsF& metrics, const QString& text, double width);

// The largest size between low and high, to a multiple of 0.5, at which the text fits;
// high when it fits there, low when it does not fit even there. Both bounds are taken
// within 0..kMaxFontPixelSize, so the search takes at most a dozen steps.
double searchFittingFontSize(const FitTextSpec& request, const QSizeF& box, double low, double high);

// The size to draw at, starting from `size`, by the fit's mode; cached by text, font,
// sizes and the box rounded to whole pixels.
double fitFontSize(const FitTextSpec& request, double size, const QSizeF& box, const TextFit& fit);

} // namespace ryx
