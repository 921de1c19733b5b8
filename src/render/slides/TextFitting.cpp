/*
 * Finds the font size at which a text fits its box, and wraps text into lines. fitFontSize answers
 * from the cache or picks the bounds for the fit mode and hands them to searchFittingFontSize,
 * which bisects by asking fitsAt. That check measures with the font from makeTextFont, and with
 * extra line spacing it counts the lines of wrapTextLines. The size found is therefore valid only
 * for text drawn with the same font and wrap.
 */
#include "render/slides/TextFitting.h"

#include "render/slides/FontSizeCache.h"
#include "render/widgets/Fonts.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Truncated to whole pixels like every font size of the canvas; NaN and the infinities
// land on the bounds, so no conversion below is ever undefined.
int fontPixels(double size)
{
    // Negated so that NaN, which fails every comparison, takes this branch too.
    if (!(size >= 1))
        return 1;
    if (size >= kMaxFontPixelSize)
        return kMaxFontPixelSize;
    return int(size);
}

bool validBox(const QSizeF& box)
{
    return box.width() > 0 && box.height() > 0 && std::isfinite(box.width()) && std::isfinite(box.height());
}

} // namespace

QFont makeTextFont(const QString& family, double size, bool bold, bool italic, double letterSpacing)
{
    const int px = fontPixels(size);
    QFont font;
    if (family.isEmpty())
        font = semiBoldFont(px);
    else
        font.setFamily(family);
    // Set after the fallback face is chosen, so its semi-bold weight is replaced as well.
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    font.setPixelSize(px);
    // The sum is held at 0 or above: -150 gives 0 %, not -50 %.
    if (std::abs(letterSpacing) > 1e-12 && std::isfinite(letterSpacing))
        font.setLetterSpacing(QFont::PercentageSpacing, std::clamp(100 + letterSpacing, 0.0, 1000.0));
    return font;
}

QStringList wrapTextLines(const QFontMetricsF& metrics, const QString& text, double width)
{
    // Measuring each candidate line whole costs the square of the line's length. The sum of
    // the parts' advances decides every case that is not close; only close ones are measured
    // whole, so the result is that of measuring every candidate.
    const double space = metrics.horizontalAdvance(u" "_s); // the QChar overload leaves out letter spacing
    // At a width of 1000 the margin is 11: an estimate of 980 is accepted on the sum alone, one of
    // 995 is measured whole.
    const double margin = std::isfinite(width) ? 1 + 0.01 * std::abs(width) : 0.0;
    QStringList lines;
    const QStringList paragraphs = text.split(u'\n');
    for (const QString& paragraph : paragraphs) {
        QString line;
        double lineWidth = 0;
        const QStringList words = paragraph.split(u' ', Qt::SkipEmptyParts);
        for (const QString& word : words) {
            const double wordWidth = metrics.horizontalAdvance(word);
            if (line.isEmpty()) {
                line = word;
                lineWidth = wordWidth;
                continue;
            }
            const double estimate = lineWidth + space + wordWidth;
            bool fits = estimate <= width;
            double candidateWidth = estimate;
            if (std::abs(estimate - width) <= margin) {
                // The measured width replaces the estimate, so the error of the sum does not build
                // up over the following words.
                candidateWidth = metrics.horizontalAdvance(line + u' ' + word);
                fits = candidateWidth <= width;
            }
            if (fits) {
                line += u' ';
                line += word;
                lineWidth = candidateWidth;
            } else {
                lines.append(line);
                line = word;
                lineWidth = wordWidth;
            }
        }
        // Runs once per paragraph even without words, so "A\n\nB" gives three lines.
        lines.append(line);
    }
    return lines;
}

bool FitTextSpec::fitsAt(double size, const QSizeF& box) const
{
    const QFont font = makeTextFont(fontFamily, size, bold, italic, letterSpacing);
    const QFontMetricsF metrics(font);

    static const QRegularExpression whitespace(u"\\s+"_s, QRegularExpression::UseUnicodePropertiesOption);
    const QStringList words = text.split(whitespace, Qt::SkipEmptyParts);
    double widest = 0;
    QSet<QString> measured;
    for (const QString& word : words) {
        if (measured.contains(word))
            continue;
        measured.insert(word);
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    // A single word wider than the box fails the size, since wrapping at blanks cannot break it.
    // The half pixel is tolerance: a box of 100.5 accepts a word rounded up to 101, a box of 100
    // does not.
    if (std::ceil(widest) > box.width() + 0.5)
        return false;

    // Uses the size before truncation: at 40.5 with a ratio of 0.2 the font is 40 px, but each
    // line gains 8.1 px.
    const double extra = size * lineSpacingRatio;
    double height = 0;
    if (std::abs(extra) <= 1e-12 || !std::isfinite(extra)) {
        // The huge height leaves the wrapped text room to report its full height.
        height = metrics.boundingRect(QRectF(0, 0, box.width(), 10000000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text)
                     .height();
    } else {
        height = (metrics.lineSpacing() + extra) * double(wrapTextLines(metrics, text, box.width()).size());
    }
    return std::ceil(height) <= box.height() + 0.5;
}

double searchFittingFontSize(const FitTextSpec& request, const QSizeF& box, double low, double high)
{
    // Outside these bounds every size draws as the nearest bound; holding the search inside
    // them keeps it to a dozen steps whatever a document asks for.
    const auto bounded = [](double value) {
        return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, double(kMaxFontPixelSize));
    };
    low = bounded(low);
    high = bounded(high);
    if (request.fitsAt(high, box))
        return high;
    if (!request.fitsAt(low, box))
        return low;
    // From here on the text fits at low and does not fit at high; each step halves the gap and
    // keeps both true.
    while (high - low > 0.5) {
        const double mid = (low + high) / 2;
        if (request.fitsAt(mid, box))
            low = mid;
        else
            high = mid;
    }
    // Rounds down, never up past a size known to fit: 41.3 becomes 41.
    return std::floor(2 * low) / 2;
}

double fitFontSize(const FitTextSpec& request, double size, const QSizeF& box, const TextFit& fit)
{
    // Returned before the cache is touched, as there is nothing to search for.
    if (fit.mode == TextFitMode::None || !validBox(box) || request.text.trimmed().isEmpty())
        return size;

    const QString key = fontSizeCacheKey(request, size, box, fit);
    if (const std::optional<double> cached = fontSizeCache().find(key))
        return *cached;

    double result = size;
    switch (fit.mode) {
    case TextFitMode::UpOrDown:
        result = searchFittingFontSize(request, box, fit.minFontSize, fit.maxFontSize);
        break;
    // When the text does not fit at start, the result stays `size`; this mode does not search
    // below start.
    case TextFitMode::Up: {
        const double start = std::min(size, fit.maxFontSize);
        if (request.fitsAt(start, box))
            result = searchFittingFontSize(request, box, start, fit.maxFontSize);
        break;
    }
    case TextFitMode::Down: {
        // Raised to the minimum so the search bounds stay in order: with size 12 and minimum 18
        // the check is made at 18.
        const double top = std::max(size, fit.minFontSize);
        if (!request.fitsAt(top, box))
            result = searchFittingFontSize(request, box, fit.minFontSize, top);
        break;
    }
    default:
        break;
    }
    fontSizeCache().insert(key, result);
    return result;
}

} // namespace ryx
