/*
 * Measures the wrapped text first, derives the height and place of a full-width band from it, then
 * paints the band and the text into the same rectangle. All sizes are given for a 1080-line frame
 * and pass through scaled().
 */
#include "output/overlays/TranslationCaption.h"

#include "render/widgets/Fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace ryx {

namespace {

// Rounds to the nearest pixel: 44 on a 720-line frame is 29.33 and gives 29.
int scaled(double pixels, double scale)
{
    return int(std::lround(pixels * scale));
}

} // namespace

QFont translationCaptionFont(int frameHeight)
{
    const int size = scaled(44, frameHeight / 1080.0);
    // Very small frames would round to 0, which is not a valid pixel size for a font.
    return semiBoldFont(size < 2 ? 1 : size);
}

void paintTranslationCaption(QPainter& painter, const TranslationOverlaySettings& settings, QSize frameSize)
{
    if (settings.text.isEmpty())
        return;
    const int W = frameSize.width();
    const int H = frameSize.height();
    const double s = H / 1080.0;
    const QFont font = translationCaptionFont(H);
    const int margin = scaled(60, s);
    const int textWidth = std::max(0, W - 2 * margin);
    const int pad = scaled(18, s);

    const QFontMetrics metrics(font);
    // Uses the same width and wrap flag as the drawing below, so the lines break alike and the
    // band fits them.
    const QRect measured = metrics.boundingRect(QRect(0, 0, textWidth, 3 * metrics.lineSpacing()),
                                                Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, settings.text);
    const int band = measured.height() + 2 * pad;

    // At 1080 lines the pad is 18, so text 55 high gives a band of 91: y is 989 at the bottom and
    // 494 in the centre.
    int y = H - band;
    if (settings.position == TranslationPosition::Top)
        y = 0;
    else if (settings.position == TranslationPosition::Center)
        y = int((H - band) * 0.5);

    if (settings.style != TranslationStyle::TextOnly) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        // Multiplied, so an opacity already set on the painter still counts.
        if (settings.style == TranslationStyle::Translucent)
            painter.setOpacity(painter.opacity() * 0.55);
        painter.drawRect(QRect(0, y, W, band));
        painter.restore();
    }

    painter.save();
    const QRect textRect(margin, y + pad, textWidth, measured.height());
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
    painter.setFont(font);
    // Without a band behind it the white text gets a black shadow, drawn first so that it lies
    // underneath.
    if (settings.style == TranslationStyle::TextOnly) {
        const int offset = scaled(2, s);
        const qreal opacity = painter.opacity();
        painter.setOpacity(opacity * 0.85);
        painter.setPen(Qt::black);
        painter.drawText(textRect.translated(offset, offset), flags, settings.text);
        painter.setOpacity(opacity);
    }
    painter.setPen(Qt::white);
    painter.drawText(textRect, flags, settings.text);
    painter.restore();
}

} // namespace ryx
