/*
 * Serves decoded and scaled pictures from one mutex-guarded store. A request stamps the file,
 * looks its key up and, on a miss or a changed stamp, makes the image and keeps it. Scaled
 * pictures are made from the decoded one, which passes through the same store under its own key.
 * The hash, the recency list and the byte total must change together.
 */
#include "render/slides/ImageCache.h"

#include "render/slides/ScaledImageRead.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr qint64 kBudgetBytes = 320LL * 1024 * 1024; // about ten 4K pictures
// A null image costs 0 bytes, so the byte budget alone would never limit those.
constexpr qsizetype kMaxEntries = 256;

struct Entry {
    qint64 modified = 0;
    qint64 fileSize = -1;
    QImage image;
};

struct Cache {
    QMutex mutex;
    QHash<QString, Entry> entries;
    QList<QString> recency; // least recently used first
    qint64 bytes = 0;

    void touch(const QString& path)
    {
        recency.removeOne(path);
        recency.append(path);
    }

    void remove(const QString& path)
    {
        const auto found = entries.constFind(path);
        if (found == entries.cend())
            return;
        bytes -= found->image.sizeInBytes();
        entries.erase(found);
        recency.removeOne(path);
    }

    void makeRoom(qint64 incoming)
    {
        // The loop ends only because every key in the recency list has an entry: remove() leaves
        // the list alone for an unknown key.
        while (!recency.isEmpty() && (bytes + incoming > kBudgetBytes || entries.size() >= kMaxEntries))
            remove(recency.first());
    }
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

QImage decode(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

namespace {

struct FileStamp {
    qint64 modified = 0;
    qint64 fileSize = -1; // -1: no such file
};

FileStamp stampOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {info.lastModified().toMSecsSinceEpoch(), info.size()};
}

// The kept image under the key when it was made from the file as it is now; otherwise
// `make` runs (outside the lock: other threads paint from the cache meanwhile; two that
// miss together both make it, and the later insert replaces the earlier).
template<typename Make>
QImage lookUp(const QString& key, const FileStamp& stamp, Make make)
{
    Cache& c = cache();
    {
        QMutexLocker lock(&c.mutex);
        const auto found = c.entries.constFind(key);
        // A missing file has the stamp 0 and -1, which matches itself, so its null image is served
        // until the file appears.
        if (found != c.entries.cend() && found->modified == stamp.modified && found->fileSize == stamp.fileSize) {
            const QImage image = found->image;
            c.touch(key);
            return image;
        }
    }
    // The lock must be free here for another reason too: making a scaled picture calls
    // cachedImage(), which takes the same non-recursive mutex.
    const QImage image = make();
    QMutexLocker lock(&c.mutex);
    // Dropping the outdated entry first keeps its bytes from being counted twice and its key from
    // being listed twice.
    c.remove(key);
    const qint64 cost = image.sizeInBytes();
    // A picture larger than the whole budget is returned but not kept; making room for it would
    // empty the cache in vain.
    if (cost <= kBudgetBytes) {
        c.makeRoom(cost);
        c.entries.insert(key, Entry{stamp.modified, stamp.fileSize, image});
        c.recency.append(key);
        c.bytes += cost;
    }
    return image;
}

} // namespace

QImage cachedImage(const QString& path)
{
    if (path.isEmpty())
        return {};
    // Stamped before decoding, so a file rewritten meanwhile is kept under its old stamp and
    // misses next time.
    const FileStamp stamp = stampOf(path);
    return lookUp(path, stamp, [&] { return stamp.fileSize >= 0 ? decode(path) : QImage(); });
}

QImage cachedScaledImage(const QString& path, const QSize& size, qreal devicePixelRatio)
{
    if (path.isEmpty() || size.isEmpty() || size.width() > kMaxImageSide || size.height() > kMaxImageSide)
        return {};
    const qreal ratio = devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1;
    const FileStamp stamp = stampOf(path);
    // A key no path can have: file names hold no NUL.
    const QString key = path + QChar(0) + QString::number(size.width()) + u'x' + QString::number(size.height())
        + u'@' + QString::number(ratio);
    return lookUp(key, stamp, [&] {
        // Taken through the cache, so several sizes of one picture can share a single decode.
        const QImage source = cachedImage(path);
        if (source.isNull())
            return QImage();
        QImage scaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        return scaled;
    });
}

void clearImageCache()
{
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    c.entries.clear();
    c.recency.clear();
    c.bytes = 0;
}

} // namespace ryx
