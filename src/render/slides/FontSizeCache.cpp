/*
 * Remembers font sizes in a hash next to a list of its keys in insertion order. Both change
 * together under one mutex, so they hold the same keys and the front of the list is the next to
 * go. Keys are built separately as plain strings.
 */
#include "render/slides/FontSizeCache.h"

#include "render/slides/TextFitting.h"

#include <QMutexLocker>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

std::optional<double> FontSizeCache::find(const QString& key) const
{
    QMutexLocker lock(&mutex_);
    const auto found = sizes_.constFind(key);
    if (found == sizes_.cend())
        return std::nullopt;
    return found.value();
}

void FontSizeCache::insert(const QString& key, double size)
{
    QMutexLocker lock(&mutex_);
    // Listed twice, a key would be evicted at its older place and leave the second one without a
    // size.
    if (!sizes_.contains(key))
        order_.append(key);
    sizes_.insert(key, size);
    // One eviction is enough, since an insert adds at most one key.
    if (order_.size() > capacity_)
        sizes_.remove(order_.takeFirst());
}

bool FontSizeCache::contains(const QString& key) const
{
    QMutexLocker lock(&mutex_);
    return sizes_.contains(key);
}

int FontSizeCache::count() const
{
    QMutexLocker lock(&mutex_);
    return int(sizes_.size());
}

FontSizeCache& fontSizeCache()
{
    static FontSizeCache cache;
    return cache;
}

QString fontSizeCacheKey(const FitTextSpec& request, double size, const QSizeF& box, const TextFit& fit)
{
    const auto real = [](double value) { return QString::number(value, 'g', 10); };
    // std::round rounds halves away from zero and, unlike an int conversion, takes any size.
    const auto whole = [](double value) { return QString::number(std::round(value), 'f', 0); };
    // The text stands last, so a bar inside it shifts no other field. Box widths 959.6 and 960.4
    // both give 960.
    return request.fontFamily + u'|' + (request.bold ? u'1' : u'0') + (request.italic ? u'1' : u'0') + u'|'
        + real(request.letterSpacing) + u'|' + real(request.lineSpacingRatio) + u'|' + real(size) + u'|'
        + whole(box.width()) + u'|' + whole(box.height()) + u'|' + QString::number(int(fit.mode)) + u'|'
        + real(fit.minFontSize) + u'|' + real(fit.maxFontSize) + u'|' + request.text;
}

} // namespace ryx
