#include "output/overlays/LogoOverlay.h"

#include "render/slides/ImageCache.h"
#include "render/slides/ScaledImageRead.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ryx {

namespace {

// Stored fractions are unbounded numbers; a pixel measure beyond this is of no use and
// keeps every later conversion to int defined.
constexpr double kMaxPixels = 1 << 24;

double unitFraction(double value, double fallback)
{
    if (std::isnan(value))
        return fallback;
    return std::clamp(value, 0.0, 1.0);
}

int roundedPixels(double value)
{
    if (std::isnan(value))
        return 0;
    return int(std::lround(std::clamp(value, -kMaxPixels, kMaxPixels)));
}

int truncatedPixels(double value)
{
    if (std::isnan(value))
        return 0;
    return int(std::clamp(value, -kMaxPixels, kMaxPixels));
}

struct OverlaySource {
    QMutex mutex;
    std::function<qint64()> clock;
    std::function<LogoOverlaySettings()> read;
    LogoOverlaySettings settings;
    std::optional<qint64> lastReadMs;
    // The image as of the last read, and its scalings by size and pixel ratio: a paint
    // between two reads tests no file.
    QImage logo;
    QHash<QString, QImage> scaled;
};

OverlaySource& source()
{
    static OverlaySource instance;
    return instance;
}

constexpr qint64 kRereadAfterMs = 1000;

// Where the logo of an image of imageSize goes in a frame of frameSize, relative to the
// frame's top-left corner; empty for an empty image.
QRect logoOverlayRect(const LogoOverlaySettings& settings, QSizeF frameSize, QSize imageSize)
{
    if (imageSize.isEmpty())
        return {};
    const LogoOverlaySettings defaults;
    const double W = std::clamp(frameSize.width(), 0.0, kMaxPixels);
    const double H = std::clamp(frameSize.height(), 0.0, kMaxPixels);
    const int w = roundedPixels(W * unitFraction(settings.widthFraction, defaults.widthFraction));
    const int m = roundedPixels(W * unitFraction(settings.marginFraction, defaults.marginFraction));
    const int h = roundedPixels(double(imageSize.height()) / imageSize.width() * w);
    int x = m;
    int y = m;
    switch (settings.corner) {
    case 1:
        x = truncatedPixels(W - m - w);
        break;
    case 2:
        y = truncatedPixels(H - h - m);
        break;
    case 3:
        x = truncatedPixels(W - m - w);
        y = truncatedPixels(H - h - m);
        break;
    case 4:
        x = truncatedPixels((W - w) * 0.5);
        y = truncatedPixels((H - h) * 0.5);
        break;
    default: // 0, and numbers no editor writes
        break;
    }
    return QRect(x, y, w, h);
}

} // namespace

namespace {

// `image` into its place; `scaledTo` gives it at a pixel size and ratio.
template <typename ScaledTo>
void paintLogoImage(QPainter& painter, const LogoOverlaySettings& settings, const QRectF& frame,
                    const QImage& image, ScaledTo scaledTo)
{
    if (image.isNull())
        return;
    const QRect place = logoOverlayRect(settings, frame.size(), image.size());
    if (place.isEmpty())
        return;
    // Scaled once per size and kept, not at every frame: a logo file may well be 4K.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1;
    const QImage scaled = scaledTo((QSizeF(place.size()) * ratio).toSize(), ratio);
    const qreal opacity = painter.opacity();
    painter.setOpacity(unitFraction(settings.opacity, LogoOverlaySettings().opacity));
    painter.drawImage(QRectF(place).translated(frame.topLeft()), scaled.isNull() ? image : scaled);
    painter.setOpacity(opacity);
}

} // namespace

void paintLogo(QPainter& painter, const LogoOverlaySettings& settings, const QRectF& frame)
{
    if (settings.imagePath.isEmpty())
        return;
    paintLogoImage(painter, settings, frame, cachedImage(settings.imagePath), [&](QSize size, qreal ratio) {
        return cachedScaledImage(settings.imagePath, size, ratio);
    });
}

void paintLogoOverlay(QPainter& painter, const QRectF& frame)
{
    LogoOverlaySettings settings;
    QImage logo;
    OverlaySource& s = source();
    {
        QMutexLocker lock(&s.mutex);
        const qint64 now = s.clock ? s.clock() : QDateTime::currentMSecsSinceEpoch();
        // A clock set back also reads again, or the copy would hold until it caught up.
        if (!s.lastReadMs || now < *s.lastReadMs || now - *s.lastReadMs > kRereadAfterMs) {
            s.settings = s.read ? s.read() : readLogoOverlaySettings();
            s.lastReadMs = now;
            const QImage logoNow = s.settings.enabled && !s.settings.imagePath.isEmpty()
                ? cachedImage(s.settings.imagePath)
                : QImage();
            if (logoNow.cacheKey() != s.logo.cacheKey() || logoNow.isNull()) {
                s.logo = logoNow;
                s.scaled.clear();
            }
        }
        settings = s.settings;
        logo = s.logo;
    }
    if (!settings.enabled || logo.isNull())
        return;
    paintLogoImage(painter, settings, frame, logo, [&](QSize size, qreal ratio) {
        const QString key = QString::number(size.width()) + u'x' + QString::number(size.height()) + u'@'
            + QString::number(ratio);
        {
            QMutexLocker lock(&s.mutex);
            if (logo.cacheKey() == s.logo.cacheKey()) {
                if (const auto found = s.scaled.constFind(key); found != s.scaled.constEnd())
                    return *found;
            }
        }
        if (size.isEmpty() || size.width() > kMaxImageSide || size.height() > kMaxImageSide)
            return QImage();
        QImage scaled = logo.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        QMutexLocker lock(&s.mutex);
        if (logo.cacheKey() == s.logo.cacheKey())
            s.scaled.insert(key, scaled);
        return scaled;
    });
}

void setLogoOverlaySource(std::function<qint64()> clock, std::function<LogoOverlaySettings()> read)
{
    OverlaySource& s = source();
    QMutexLocker lock(&s.mutex);
    s.clock = std::move(clock);
    s.read = std::move(read);
    s.lastReadMs.reset();
    s.logo = QImage();
    s.scaled.clear();
}

} // namespace ryx
