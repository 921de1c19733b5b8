#include "render/widgets/TintedSvg.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kMaxLogicalSize = 1024;
// Icons come in a few sizes and colours each; the bound only keeps a runaway caller
// (a size animated every frame) from growing the cache without end.
constexpr qsizetype kMaxCachedPixmaps = 2048;

QPixmap renderTinted(const QString& name, const QColor& color, int logicalSize)
{
    QFile file(u":/icons/%1.svg"_s.arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    const int side = logicalSize * 2;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // A colour with alpha keeps it: the SVG gets the opaque colour, the painter the alpha.
        painter.setOpacity(color.alphaF());
        renderer.render(&painter, QRectF(0, 0, side, side));
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(2);
    return pixmap;
}

} // namespace

QPixmap tintedSvgPixmap(const QString& name, const QColor& color, int logicalSize)
{
    if (logicalSize < 1 || logicalSize > kMaxLogicalSize)
        return {};
    static QHash<QString, QPixmap> cache;
    const QString key = name + u'|' + QString::number(color.rgba(), 16) + u'|' + QString::number(logicalSize);
    const auto found = cache.constFind(key);
    if (found != cache.cend())
        return found.value();
    if (cache.size() >= kMaxCachedPixmaps)
        cache.clear();
    const QPixmap pixmap = renderTinted(name, color, logicalSize);
    cache.insert(key, pixmap);
    return pixmap;
}

QIcon tintedSvgIcon(const QString& name, const QColor& color, int logicalSize)
{
    const QPixmap pixmap = tintedSvgPixmap(name, color, logicalSize);
    if (pixmap.isNull())
        return {};
    return QIcon(pixmap);
}

} // namespace ryx
