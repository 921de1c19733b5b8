#include "render/slides/SlideRenderer.h"

#include "model/Constants.h"
#include "render/slides/ContentTemplatePicking.h"
#include "render/widgets/Fonts.h"
#include "render/slides/ImageCache.h"
#include "render/slides/ImageFit.h"
#include "render/slides/LineBalance.h"
#include "render/slides/ScaledImageRead.h"
#include "render/slides/SlideLayerCache.h"
#include "render/slides/SlideTokens.h"
#include "render/slides/ThemeObjectPainter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QSettings>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QRectF kCanvas(0, 0, 1920, 1080);
const QRectF kTextArea(96, 108, 1728, 864);
const QRectF kSectionLabelRect(96, 43.2, 1728, 40);
constexpr double kColumnGap = 48;
// Between the last line of the verses and the reference line below them.
constexpr double kReferenceGap = 24;
constexpr double kClassicFloor = 20;
// No line above this size fits the classic text area (864 px high), so starting the
// shrink here (keeping the parity of the size) draws what starting higher would.
constexpr double kClassicMaxStart = 1000;
// Sizes up to 20 + 2 x this many are shrunk step by step, exactly as written.
constexpr int kLinearShrinkSteps = 60;

// A theme size truncated to the whole pixels of a font, within what a font can take.
int themePixels(double size)
{
    if (!(size >= 1))
        return 1;
    if (size >= kMaxFontPixelSize)
        return kMaxFontPixelSize;
    return int(size);
}

QFont sized(QFont font, int pixels)
{
    font.setPixelSize(std::max(1, pixels));
    return font;
}

int alignmentFlag(HorizontalAlignment align)
{
    switch (align) {
    case HorizontalAlignment::Leading:
        return Qt::AlignLeft;
    case HorizontalAlignment::Trailing:
        return Qt::AlignRight;
    default:
        return Qt::AlignHCenter;
    }
}

// True when every character is in the font itself: a line set in a fallback face takes
// that face's height, which may be smaller.
bool drawnInPrimaryFace(const QFont& font, const QString& text, QPaintDevice* device)
{
    const QFontMetricsF metrics(font, device);
    for (const uint c : text.toUcs4()) {
        if (c != u'\n' && !metrics.inFontUcs4(c))
            return false;
    }
    return true;
}

// The height no block of `paragraphs` paragraphs set in `font` can be below: a line per
// paragraph, each of ascent plus descent, the leading between them.
double leastBlockHeight(const QFont& font, qsizetype paragraphs, QPaintDevice* device)
{
    const QFontMetricsF metrics(font, device);
    return double(paragraphs) * (metrics.ascent() + metrics.descent()) + double(paragraphs - 1) * metrics.leading();
}

bool scalesAndMoves(const QTransform& transform)
{
    return transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
}

// Draws the picture of `path` into its fitted place, clipped to the canvas. Where the
// painter's whole mapping to the device (world transform, window and viewport, pixel
// ratio) only scales and moves, which is every output and preview, the copy scaled once
// to the device pixels it covers is drawn one to one: smoothly scaling a 4K picture costs
// half a frame at every paint. Any other mapping draws the picture transformed.
void drawPicture(QPainter& painter, const QRectF& canvas, const QString& path, const QImage& image, int mode,
                 Qt::ClipOperation clip)
{
    const QRectF target = fitImageRect(image.size(), canvas, mode);
    painter.save();
    painter.setClipRect(canvas, clip);
    const QTransform toDevice = painter.deviceTransform();
    if (scalesAndMoves(toDevice)) {
        const QRectF pixels = toDevice.mapRect(target);
        const bool bounded = std::abs(pixels.left()) <= kMaxImageSide && std::abs(pixels.top()) <= kMaxImageSide
            && pixels.width() <= kMaxImageSide && pixels.height() <= kMaxImageSide;
        if (bounded) {
            // On whole device pixels, so the copy is laid down without resampling.
            const int left = int(std::lround(pixels.left()));
            const int top = int(std::lround(pixels.top()));
            const QRect snapped(left, top, int(std::lround(pixels.right())) - left, int(std::lround(pixels.bottom())) - top);
            const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1;
            const QImage scaled = snapped.size() == image.size() ? image : cachedScaledImage(path, snapped.size(), ratio);
            if (!scaled.isNull()) {
                // The clip stays in device space; what maps after the reset is the device's
                // own pixel ratio (and any redirection offset).
                painter.save();
                painter.resetTransform();
                const QTransform base = painter.deviceTransform();
                bool invertible = false;
                const QTransform fromDevice = base.inverted(&invertible);
                const bool drawn = invertible && scalesAndMoves(base);
                if (drawn)
                    painter.drawImage(fromDevice.mapRect(QRectF(snapped)), scaled);
                painter.restore();
                if (drawn) {
                    painter.restore();
                    return;
                }
            }
        }
    }
    painter.drawImage(target, image);
    painter.restore();
}

int backgroundFitMode(BackgroundFit fit)
{
    switch (fit) {
    case BackgroundFit::Fit:
        return 1;
    case BackgroundFit::Stretch:
        return 2;
    default:
        return 0;
    }
}

int slideFitMode(MediaFit fit)
{
    switch (fit) {
    case MediaFit::Fit:
        return 1;
    case MediaFit::Stretch:
        return 2;
    default:
        return 0; // fill, tile and blurFill all cover the canvas here
    }
}

void paintClassicText(QPainter& painter, const Slide& slide, const Theme& theme)
{
    if (!slide.sectionLabel.isEmpty()) {
        const int px = themePixels(theme.sectionLabelFontSize);
        painter.setFont(sized(monoFont(px), px));
        painter.setPen(theme.sectionLabelColor);
        painter.drawText(kSectionLabelRect, Qt::AlignHCenter, slide.sectionLabel.toUpper());
    }
    drawFittedLines(painter, kTextArea, slide.lines, theme.textColor, theme.lineFontSize, theme.textAlign);
}

bool isClassicCompare(const Slide& slide)
{
    return slide.verses.size() >= 2 && slide.translation.contains(kCompareLabelSeparator);
}

// The reference line's own box, low on the canvas; empty without a reference line.
QRectF classicReferenceBox(const QFont& font, QPaintDevice* device)
{
    const double h = QFontMetricsF(font, device).lineSpacing();
    const double y = std::min(0.86 * 1080, 1080 - (h + 8) - 0.5 * 108);
    return {96, y, 1728, h + 8};
}

QFont classicReferenceFont(const Theme& theme)
{
    const int px = themePixels(theme.referenceFontSize);
    return sized(semiBoldFont(px), px);
}

// The verses are fitted to the text area above the reference line, so however many
// verses a slide holds they never run into it.
QRectF classicVersesArea(const Slide& slide, const Theme& theme, QPaintDevice* device)
{
    QRectF area = kTextArea;
    if (!scriptureReferenceLine(slide).isEmpty()) {
        const QRectF reference = classicReferenceBox(classicReferenceFont(theme), device);
        area.setBottom(std::max(area.top() + 1, reference.top() - kReferenceGap));
    }
    return area;
}

int classicVersesFlags(const Theme& theme)
{
    return Qt::TextWordWrap | Qt::AlignVCenter | alignmentFlag(theme.scriptureAlign);
}

void paintClassicScripture(QPainter& painter, const Slide& slide, const Theme& theme)
{
    const QString referenceLine = scriptureReferenceLine(slide);
    if (!referenceLine.isEmpty()) {
        const QFont font = classicReferenceFont(theme);
        painter.setFont(font);
        painter.setPen(theme.referenceColor);
        painter.drawText(classicReferenceBox(font, painter.device()), Qt::AlignCenter, referenceLine);
    }
    // What does not fit even at the smallest size is cut at the area's edge rather than
    // drawn over the reference; the passage builder splits such passages onto more slides.
    const QRectF area = classicVersesArea(slide, theme, painter.device());
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    drawFittedLines(painter, area, slide.verses, theme.verseColor, theme.verseFontSize, theme.scriptureAlign);
    painter.restore();
}

void paintMediaSlide(QPainter& painter, const Slide& slide)
{
    const QImage image = cachedImage(slide.source);
    if (!image.isNull()) {
        drawPicture(painter, kCanvas, slide.source, image, slideFitMode(slide.fit), Qt::ReplaceClip);
        return;
    }
    painter.fillRect(kCanvas, QColor(20, 20, 20));
    painter.setPen(QColor(120, 120, 120));
    painter.setFont(monoFont(28));
    painter.drawText(kCanvas, Qt::AlignCenter, slide.kind == SlideKind::Video ? u"▶ VIDEO"_s : u"IMAGE"_s);
}

} // namespace

void paintThemeBackground(QPainter& painter, const QRectF& canvas, const Theme& theme)
{
    switch (theme.backgroundMode) {
    case BackgroundMode::Gradient: {
        const double angle = std::isfinite(theme.gradientAngle) ? std::fmod(theme.gradientAngle, 360.0) : 0.0;
        const double radians = angle * std::numbers::pi / 180.0;
        const double r = std::hypot(canvas.width(), canvas.height()) / 2;
        const QPointF along(r * std::cos(radians), r * std::sin(radians));
        QLinearGradient gradient(canvas.center() - along, canvas.center() + along);
        gradient.setColorAt(0, theme.background);
        gradient.setColorAt(1, theme.gradientEnd);
        painter.fillRect(canvas, gradient);
        break;
    }
    case BackgroundMode::Image: {
        painter.fillRect(canvas, theme.background);
        if (theme.backgroundImagePath.isEmpty())
            break;
        const QImage image = cachedImage(theme.backgroundImagePath);
        if (image.isNull())
            break;
        drawPicture(painter, canvas, theme.backgroundImagePath, image, backgroundFitMode(theme.backgroundFit),
                    Qt::IntersectClip);
        if (theme.backgroundDim > 0) {
            const double dim = std::min(theme.backgroundDim, 1.0);
            painter.fillRect(canvas, QColor(0, 0, 0, int(255 * dim)));
        }
        break;
    }
    case BackgroundMode::Transparent:
        break;
    default:
        painter.fillRect(canvas, theme.background);
        break;
    }
}

int fittedLinesPixelSize(QPainter& painter, const QRectF& area, const QString& text, int flags, double size)
{
    double s = size;
    if (std::isnan(s))
        s = 1;
    else if (s > kClassicMaxStart)
        s = std::isfinite(s) ? kClassicMaxStart + std::fmod(s, 2.0) : kClassicMaxStart;
    if (!(s > kClassicFloor))
        return themePixels(s);

    // The sizes tried are s, s - 2, ... down to the first not above the floor, which is
    // drawn whether or not the text fits there.
    QFont font = painter.font();
    // Only paragraphs with text count: whether an empty one makes a line is the layout's
    // business.
    const QList<QStringView> paragraphTexts = QStringView(text).split(u'\n');
    const qsizetype paragraphs =
        std::count_if(paragraphTexts.begin(), paragraphTexts.end(), [](QStringView line) { return !line.isEmpty(); });
    const bool primaryFaceOnly = drawnInPrimaryFace(font, text, painter.device());
    const auto fitsAt = [&](int step) {
        font.setPixelSize(themePixels(s - 2.0 * step));
        // Each paragraph takes at least one line of the font's height, so a size whose
        // paragraphs alone overflow needs no layout: a lyric that ends at the floor costs
        // a few metrics instead of a layout of every line at every size.
        if (primaryFaceOnly && paragraphs > 0 && leastBlockHeight(font, paragraphs, painter.device()) > area.height() + 1)
            return false;
        painter.setFont(font);
        const QRectF bounds = painter.boundingRect(area, flags, text);
        return bounds.height() <= area.height() && bounds.width() <= area.width();
    };
    const int floorStep = int(std::ceil((s - kClassicFloor) / 2));
    if (floorStep <= kLinearShrinkSteps) {
        int step = 0;
        while (step < floorStep && !fitsAt(step))
            ++step;
        return themePixels(s - 2.0 * step);
    }
    // A theme size far above any real one: the first fitting size is found by bisection
    // (a smaller size never needs more room), a dozen layouts instead of hundreds.
    if (fitsAt(0))
        return themePixels(s);
    int tooBig = 0;
    int fits = floorStep;
    while (fits - tooBig > 1) {
        const int mid = tooBig + (fits - tooBig) / 2;
        (fitsAt(mid) ? fits : tooBig) = mid;
    }
    return themePixels(s - 2.0 * fits);
}

bool scriptureVersesFit(const Slide& slide, const Theme& theme)
{
    if (slide.kind != SlideKind::Scripture || slide.verses.isEmpty() || !contentTemplateObjects(theme, slide).isEmpty()
        || isClassicCompare(slide))
        return true;
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    const QRectF area = classicVersesArea(slide, theme, &scratch);
    const QString text = slide.verses.join(u'\n');
    const int flags = classicVersesFlags(theme);
    painter.setFont(semiBoldFont(themePixels(theme.verseFontSize)));
    const int px = fittedLinesPixelSize(painter, area, text, flags, theme.verseFontSize);
    painter.setFont(sized(painter.font(), px));
    const QRectF bounds = painter.boundingRect(area, flags, text);
    return bounds.height() <= area.height() && bounds.width() <= area.width();
}

void drawFittedLines(QPainter& painter, const QRectF& area, const QStringList& lines, const QColor& color, double size,
                     HorizontalAlignment align)
{
    if (lines.isEmpty())
        return;
    const QString text = lines.join(u'\n');
    const int flags = Qt::TextWordWrap | Qt::AlignVCenter | alignmentFlag(align);
    painter.setFont(semiBoldFont(themePixels(size)));
    const int px = fittedLinesPixelSize(painter, area, text, flags, size);
    painter.setFont(sized(painter.font(), px));
    painter.setPen(color);
    painter.drawText(area, flags, balanceLineBreaks(painter.font(), text, area.width()));
}

void paintCompareLayout(QPainter& painter, const QRectF& area, const Slide& slide, const Theme& theme)
{
    const QStringList labels = slide.translation.split(kCompareLabelSeparator, Qt::SkipEmptyParts);
    const qsizetype n = std::min(slide.verses.size(), labels.size());
    if (n == 0)
        return;

    const int referencePx = themePixels(theme.referenceFontSize);
    const QFont header = sized(semiBoldFont(referencePx), referencePx);
    const double h = QFontMetricsF(header).lineSpacing();
    painter.setFont(header);
    painter.setPen(theme.referenceColor);
    painter.drawText(QRectF(area.x(), area.y(), area.width(), h + 8), Qt::AlignCenter, slide.reference);

    const double w = (area.width() - double(n - 1) * kColumnGap) / double(n);
    if (w <= 0)
        return;
    const double t = area.y() + (h + 8) + 28;
    if (!(area.bottom() > t))
        return;

    const double ratio = n >= 3 ? 0.42 : (n == 2 ? 0.6 : 1.0);
    const int versePx = themePixels(ratio * theme.verseFontSize);
    const QFont verseFont = sized(semiBoldFont(versePx), std::max(12, versePx));

    const int labelPx = themePixels(theme.translationFontSize);
    QFont labelFont = monoFont(labelPx);
    if (!isRightToLeftLanguage())
        labelFont.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    labelFont.setPixelSize(labelPx);
    const double g = QFontMetricsF(labelFont).lineSpacing();

    for (qsizetype i = 0; i < n; ++i) {
        const double x = area.x() + double(i) * (w + kColumnGap);
        painter.setFont(labelFont);
        painter.setPen(theme.translationColor);
        painter.drawText(QRectF(x, t, w, g + 14), Qt::AlignHCenter | Qt::AlignTop, labels.at(i).trimmed());
        painter.setFont(verseFont);
        painter.setPen(theme.verseColor);
        const double verseTop = t + g + 14;
        painter.drawText(QRectF(x, verseTop, w, area.bottom() - verseTop), Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop,
                         slide.verses.at(i));
    }
}

void paintCreditLines(QPainter& painter, const QRectF& canvas, const Slide& slide)
{
    if (slide.kind != SlideKind::Text || !slide.isSongSlide)
        return;
    const QString licence = QSettings().value("prefs/ccli"_L1).toString().trimmed();
    if (licence.isEmpty())
        return;

    painter.save();
    const QColor text(255, 255, 255, 115);
    const QColor shadow(0, 0, 0, 179);
    const auto drawTwice = [&](const QRectF& rect, int flags, const QString& line) {
        painter.setPen(shadow);
        painter.drawText(rect.translated(0, 1), flags, line);
        painter.setPen(text);
        painter.drawText(rect, flags, line);
    };

    const double p = std::max(0.018 * canvas.height(), 9.0);
    const double m = 0.025 * canvas.height();
    const int q = themePixels(std::round(p));

    const QFont ccliFont = sized(monoFont(q), q);
    painter.setFont(ccliFont);
    const QFontMetricsF ccliMetrics(ccliFont);
    const QString ccli = u"CCLI %1"_s.arg(licence);
    const double a = ccliMetrics.horizontalAdvance(ccli);
    const double h = ccliMetrics.lineSpacing();
    drawTwice(QRectF(canvas.right() - m - a, canvas.bottom() - m - h, a, h), Qt::AlignRight | Qt::AlignBottom, ccli);

    if (!slide.creditLine.isEmpty()) {
        const QFont creditFont = sized(uiFont(q), q);
        painter.setFont(creditFont);
        const QFontMetricsF metrics(creditFont);
        const double width = std::max(1.0, std::min(canvas.width() - 3 * m - a, 0.7 * canvas.width()));

        QStringList lines;
        QTextLayout layout(slide.creditLine, creditFont);
        layout.beginLayout();
        QTextLine first = layout.createLine();
        if (first.isValid()) {
            first.setLineWidth(width);
            lines.append(slide.creditLine.mid(first.textStart(), first.textLength()).trimmed());
            const qsizetype rest = first.textStart() + first.textLength();
            if (rest < slide.creditLine.size())
                lines.append(metrics.elidedText(slide.creditLine.mid(rest), Qt::ElideRight, width));
        }
        layout.endLayout();

        const double h2 = metrics.lineSpacing();
        const qsizetype k = lines.size();
        for (qsizetype i = 0; i < k; ++i) {
            const QRectF rect(canvas.left() + m, canvas.bottom() - m - double(k - i) * h2, width, h2);
            drawTwice(rect, Qt::AlignLeft | Qt::AlignBottom, lines.at(i));
        }
    }
    painter.restore();
}

void paintSlide(QPainter& painter, const Slide& slide, const Theme& theme, bool drawBackground, qint64 elapsedMs)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const bool media = slide.kind == SlideKind::Image || slide.kind == SlideKind::Video;
    if (drawBackground && !media)
        paintThemeBackground(painter, kCanvas, theme);

    const QList<ThemeObject> objects = contentTemplateObjects(theme, slide);
    if (!objects.isEmpty()) {
        paintTemplateObjects(painter, slide, objects, elapsedMs);
        paintCreditLines(painter, kCanvas, slide);
        return;
    }

    switch (slide.kind) {
    case SlideKind::Text:
        paintClassicText(painter, slide, theme);
        break;
    case SlideKind::Scripture:
        if (isClassicCompare(slide))
            paintCompareLayout(painter, kTextArea, slide, theme);
        else
            paintClassicScripture(painter, slide, theme);
        break;
    case SlideKind::Image:
    case SlideKind::Video:
        if (drawBackground)
            paintMediaSlide(painter, slide);
        break;
    default:
        break;
    }
    paintCreditLines(painter, kCanvas, slide);
}

QImage renderSlideFrame(const Slide& slide, const Theme& theme)
{
    return keptSlideLayer({slide, theme, QSize(1920, 1080), true, QColor(Qt::black)});
}

QImage renderSlideOverlay(const Slide& slide, const Theme& theme, qint64 elapsedMs)
{
    if (elapsedMs < 0)
        return keptSlideLayer({slide, theme, QSize(1920, 1080), false, QColor(Qt::transparent)});
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintSlide(painter, slide, theme, false, elapsedMs);
    return image;
}

} // namespace ryx
