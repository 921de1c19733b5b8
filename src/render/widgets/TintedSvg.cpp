#include "render/widgets/TintedSvg.h"

#include "resources/Resources.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kMaxLogicalSize = 1024;
// Icons come in a few sizes and colours each; the bound only keeps a runaway caller
// (a size animated every frame) from growing the cache without end.
constexpr qsizetype kMaxCachedPixmaps = 2048;

// Drawings that point along the reading direction: disclosure and back chevrons, the
// side-panel toggles (their panel moves sides) and undo/redo. Play and the other transport
// drawings mean time, which runs left to right in every language, so they keep their face.
bool mirrorsRightToLeft(const QString& name)
{
    static const QString names[] = {u"chevron.left"_s,     u"chevron.right"_s,   u"sidebar.leading"_s,
                                    u"sidebar.right"_s,    u"arrow.uturn.left"_s, u"arrow.uturn.right"_s};
    return QGuiApplication::isRightToLeft() && std::find(std::begin(names), std::end(names), name) != std::end(names);
}

QString iconKey(const QString& name, const QColor& color, int logicalSize)
{
    QString key = tintedSvgCacheKey(name, color, logicalSize);
    if (mirrorsRightToLeft(name))
        key.append(u"|mirrored"_s);
    return key;
}

QPixmap renderTinted(const QString& name, const QColor& color, int logicalSize)
{
    linkBundledResources();
    QFile file(u":/icons/%1.svg"_s.arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    // Only the hue goes into the drawing: a translucent colour still gives an opaque icon.
    svg.replace("currentColor", color.name(QColor::HexRgb).toUtf8());
    QSvgRenderer renderer(svg);
    const int side = static_cast<int>(logicalSize * 2.0);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // A file that is not SVG leaves the image transparent; it is cached like any other.
    if (renderer.isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, side, side));
    }
    if (mirrorsRightToLeft(name))
        image = image.mirrored(true, false);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}

} // namespace

QPixmap tintedSvgPixmap(const QString& name, const QColor& color, int logicalSize)
{
    if (logicalSize < 1 || logicalSize > kMaxLogicalSize)
        return {};
    static QHash<QString, QPixmap> cache;
    // The drawing takes only the hue, so every alpha of one hue shares one entry.
    const QColor hue = QColor::fromRgb(color.rgb());
    const QString key = iconKey(name, hue, logicalSize);
    const auto found = cache.constFind(key);
    if (found != cache.cend())
        return found.value();
    if (cache.size() >= kMaxCachedPixmaps)
        cache.clear();
    const QPixmap pixmap = renderTinted(name, hue, logicalSize);
    cache.insert(key, pixmap);
    return pixmap;
}

QString tintedSvgCacheKey(const QString& name, const QColor& color, int logicalSize)
{
    // Written by hand rather than through QColor::name: every lookup builds a key, and the
    // formatted name costs several times the hash lookup itself.
    static constexpr char16_t kHex[] = u"0123456789abcdef";
    const QRgb argb = color.rgba();
    QString key;
    key.reserve(name.size() + 16);
    key.append(name).append(u"|#"_s);
    for (int shift = 28; shift >= 0; shift -= 4)
        key.append(QChar(kHex[(argb >> shift) & 0xf]));
    key.append(u'|').append(QString::number(logicalSize));
    return key;
}

QPixmap fadedSvgPixmap(const QString& name, const QColor& color, int logicalSize)
{
    const QPixmap opaque = tintedSvgPixmap(name, color, logicalSize);
    if (opaque.isNull() || color.alpha() == 255)
        return opaque;
    static QHash<QString, QPixmap> cache;
    const QString key = iconKey(name, color, logicalSize);
    const auto found = cache.constFind(key);
    if (found != cache.cend())
        return found.value();
    if (cache.size() >= kMaxCachedPixmaps)
        cache.clear();
    QPixmap faded(opaque.size());
    faded.setDevicePixelRatio(opaque.devicePixelRatio());
    faded.fill(Qt::transparent);
    {
        QPainter painter(&faded);
        painter.setOpacity(color.alphaF());
        painter.drawPixmap(0, 0, opaque);
    }
    cache.insert(key, faded);
    return faded;
}

QIcon tintedSvgIcon(const QString& name, const QColor& color, int logicalSize)
{
    const QPixmap pixmap = tintedSvgPixmap(name, color, logicalSize);
    if (pixmap.isNull())
        return {};
    return QIcon(pixmap);
}

} // namespace ryx
