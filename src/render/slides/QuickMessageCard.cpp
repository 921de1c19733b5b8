#include "render/slides/QuickMessageCard.h"

#include "render/slides/CountdownOverlay.h"
#include "render/slides/ScaledImageRead.h"
#include "render/slides/SlideLayerCache.h"
#include "render/widgets/Fonts.h"

#include <QDataStream>
#include <QIODevice>
#include <QPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <cmath>

namespace ryx {

namespace {

// Qt's raster engine fills glyphs above this many device pixels as outlines.
constexpr double kLargestCachedGlyph = 64;
// The message text's size over a 1080 px frame (paintQuickMessage).
constexpr double kTextPixelsAt1080 = 72;

QSize devicePixels(const QRectF& frame, qreal ratio)
{
    return {qRound(frame.width() * ratio), qRound(frame.height() * ratio)};
}

QByteArray pictureKey(const QString& message, const QSize& pixels, qreal ratio)
{
    QByteArray bytes("quick-message");
    QDataStream key(&bytes, QIODevice::Append);
    key.setVersion(QDataStream::Qt_6_4);
    // The badge's font follows the interface language.
    key << pixels << ratio << message << isRightToLeftLanguage();
    return bytes;
}

QImage drawPicture(const QString& message, const QSize& pixels, qreal ratio)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintQuickMessage(painter, QRectF(0, 0, pixels.width() / ratio, pixels.height() / ratio), message);
    return image;
}

qreal ratioOf(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    return device ? device->devicePixelRatioF() : 1.0;
}

// The picture stands in where the frame lies on whole device pixels, unscaled and
// unrotated, so copying it gives what painting would.
bool usesPicture(const QPainter& painter, const QRectF& frame, const QString& message, qreal ratio)
{
    if (message.trimmed().isEmpty() || !frame.isValid() || !std::isfinite(frame.width()) ||
        !std::isfinite(frame.height()))
        return false;
    // The device's own pixel ratio is part of the painter's transform.
    const QTransform transform = painter.combinedTransform();
    if (transform.type() > QTransform::TxScale || !qFuzzyCompare(transform.m11(), ratio) ||
        !qFuzzyCompare(transform.m22(), ratio))
        return false;
    const QSize pixels = devicePixels(frame, ratio);
    if (pixels.width() > kMaxImageSide || pixels.height() > kMaxImageSide)
        return false;
    const QPointF origin = transform.map(frame.topLeft());
    return origin == origin.toPoint().toPointF() && QSizeF(pixels) == frame.size() * ratio;
}

} // namespace

bool quickMessageDrawnAsOutlines(double frameHeight, qreal devicePixelRatio)
{
    if (!(frameHeight > 0) || !(devicePixelRatio > 0))
        return false;
    return std::max(1.0, std::round(kTextPixelsAt1080 * frameHeight / 1080.0)) * devicePixelRatio >
           kLargestCachedGlyph;
}

QImage keptQuickMessage(const QString& message, const QSize& pixels, qreal devicePixelRatio)
{
    if (pixels.isEmpty() || !(devicePixelRatio > 0))
        return {};
    return keptPicture(pictureKey(message, pixels, devicePixelRatio),
                       [&] { return drawPicture(message, pixels, devicePixelRatio); });
}

void paintKeptQuickMessage(QPainter& painter, const QRectF& frame, const QString& message)
{
    const qreal ratio = ratioOf(painter);
    if (!usesPicture(painter, frame, message, ratio))
        return paintQuickMessage(painter, frame, message);
    painter.drawImage(frame.topLeft(), keptQuickMessage(message, devicePixels(frame, ratio), ratio));
}

void QuickMessageCard::paint(QPainter& painter, const QRectF& frame, const QString& message, QWidget* owner)
{
    const qreal ratio = ratioOf(painter);
    if (!usesPicture(painter, frame, message, ratio)) {
        m_shown = QImage();
        m_wantedKey.clear();
        paintQuickMessage(painter, frame, message);
        return;
    }
    const QSize pixels = devicePixels(frame, ratio);
    const QByteArray key = pictureKey(message, pixels, ratio);
    if (!quickMessageDrawnAsOutlines(frame.height(), ratio)) {
        // Cached glyphs draw in a few milliseconds; only the layout of a long text is
        // worth keeping, and it is kept at once.
        m_shown = keptQuickMessage(message, pixels, ratio);
        m_wantedKey = key;
        ++m_serial;
        painter.drawImage(frame.topLeft(), m_shown);
        return;
    }
    QImage picture = drawnKeptPicture(key);
    if (picture.isNull() && key != m_wantedKey) {
        m_wantedKey = key;
        const quint64 serial = ++m_serial;
        const QPointer<QWidget> guard(owner);
        picture = requestKeptPicture(
            key, [message, pixels, ratio] { return drawPicture(message, pixels, ratio); }, owner,
            [this, guard, serial](const QImage& image) {
                if (!guard || serial != m_serial)
                    return;
                m_shown = image;
                guard->update();
            });
    }
    if (!picture.isNull()) {
        m_shown = picture;
        m_wantedKey = key;
        ++m_serial; // a drawing still on its way shows an older message
    }
    // Until the new one comes, the last message shown at this size stays up.
    if (!m_shown.isNull() && m_shown.size() == pixels)
        painter.drawImage(frame.topLeft(), m_shown);
}

} // namespace ryx
