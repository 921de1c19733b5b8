/*
 * Finds out about tile files on worker threads and keeps the answers for the GUI. probe() picks
 * the tiles that are due and hands copies of them to one task, which tests the files, decodes what
 * is needed and posts its results back. takeResults() then stores facts and pictures and emits
 * updated(). The hashes and the picture cache are used only on the cache's own thread and need no
 * lock; the shared mutex guards just the pointer back to the cache.
 */
#include "workspaces/mediatray/TilePictureCache.h"

#include "model/Constants.h"
#include "render/slides/ScaledImageRead.h"
#include "workspaces/mediatray/TrayFileTests.h"
#include "workspaces/mediatray/TrayTasks.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr qint64 kDefaultMaxBytes = 64LL * 1024 * 1024;

bool hasImageSuffix(const QString& path)
{
    return kImageSuffixes.contains(QFileInfo(path).suffix().toLower());
}

// The cost of a picture in the cache, at least 1. A 100x50 image at four bytes per pixel costs
// 20000.
qint64 imageBytes(const QImage& image)
{
    return qMax<qint64>(1, image.sizeInBytes());
}

// Everything that makes an earlier probe stale when the caller changes it. A new thumbnail path or
// tile size gives another string, and the tile is probed again before its recheck age.
QString probeInput(const TileProbe& tile)
{
    return tile.thumbnailPath + u'\n' + tile.sourcePath + u'\n' + QString::number(tile.tile.width())
        + u'x' + QString::number(tile.tile.height());
}

} // namespace

bool operator==(const TileFacts& a, const TileFacts& b)
{
    return a.thumbnailPresent == b.thumbnailPresent && a.missing == b.missing && a.image == b.image
        && a.pictureSource == b.pictureSource && a.fileSize == b.fileSize
        && a.fileTime == b.fileTime && a.readable == b.readable;
}

// Lets a finished task hand its results to a cache that may be gone by then.
struct TilePictureShared {
    // Held while a result is posted, so the cache cannot be destroyed between the null test and
    // the post.
    QMutex mutex;
    QObject* receiver = nullptr;
};

TilePictureCache::TilePictureCache(QObject* parent)
    : QObject(parent), shared_(std::make_shared<TilePictureShared>()), tasks_(std::make_unique<TrayTasks>())
{
    shared_->receiver = this;
    pictures_.setMaxCost(kDefaultMaxBytes);
}

TilePictureCache::~TilePictureCache()
{
    {
        QMutexLocker lock(&shared_->mutex);
        // From here no task can post to this object; calls already queued are discarded by
        // QObject's destructor.
        shared_->receiver = nullptr;
    }
    tasks_->cancelAll();
}

const TileFacts* TilePictureCache::facts(const QString& assetId) const
{
    const auto it = facts_.constFind(assetId);
    // Points into the hash, so the pointer must not be kept across takeResults(), which inserts.
    return it == facts_.constEnd() ? nullptr : &it.value();
}

QImage TilePictureCache::picture(const TileFacts& facts, QSize tile) const
{
    if (!facts.readable)
        return {};
    // The lookup also marks the picture as recently used. The caller gets its own QImage sharing
    // the pixels, which stays valid after an eviction.
    const QImage* image =
        pictures_.object(pictureKey(facts.pictureSource, facts.fileSize, facts.fileTime, tile));
    return image ? *image : QImage();
}

// A rewritten file has another size or time and so another key; its old picture is no longer found
// and stays until evicted. For example "/a.png|1200|5000|160x90".
QString TilePictureCache::pictureKey(const QString& source, qint64 size, qint64 time, QSize tile)
{
    return source + u'|' + QString::number(size) + u'|' + QString::number(time) + u'|'
        + QString::number(tile.width()) + u'x' + QString::number(tile.height());
}

void TilePictureCache::probe(const QList<TileProbe>& tiles)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QList<TileProbe> due;
    for (const TileProbe& tile : tiles) {
        if (inFlight_.contains(tile.assetId))
            continue;
        TileProbe queued = tile;
        bool evicted = false;
        // Readable facts promise a picture. If the cache has since evicted it, the tile is due
        // whatever its age; if not, the key tells the worker it need not decode.
        if (const TileFacts* known = facts(tile.assetId); known && known->readable) {
            const QString key =
                pictureKey(known->pictureSource, known->fileSize, known->fileTime, tile.tile);
            if (pictures_.contains(key))
                queued.cachedKey = key;
            else
                evicted = true;
        }
        const auto at = probedAt_.constFind(tile.assetId);
        // With 2000 ms, a tile probed at 10000 is skipped at 11500 and due at 12000, or earlier
        // when its paths or size changed.
        if (!evicted && at != probedAt_.constEnd() && now - at.value() < recheckAfterMs_
            && probedInput_.value(tile.assetId) == probeInput(tile))
            continue;
        // Stays set until takeResults(), so repeated calls while a task runs queue no duplicates.
        inFlight_.insert(tile.assetId);
        due.append(queued);
    }
    if (due.isEmpty())
        return;
    ++running_;
    // The task captures this and never the cache itself, which may be destroyed first.
    std::shared_ptr<TilePictureShared> shared = shared_;
    // On threads of the tray's own, never on the global pool: QApplication waits for that
    // one without limit at exit, and a stat on a dead share would hold quitting with it.
    tasks_->start([shared, due](const std::atomic_bool& cancelled) {
        QList<Result> results;
        results.reserve(due.size());
        for (const TileProbe& tile : due) {
            if (cancelled.load())
                return;
            Result result{tile.assetId, tile.tile, probeInput(tile), {}, {}};
            TileFacts& f = result.facts;
            if (!tile.thumbnailPath.isEmpty())
                beforeTrayFileTest(tile.thumbnailPath);
            f.thumbnailPresent = !tile.thumbnailPath.isEmpty() && QFileInfo::exists(tile.thumbnailPath);
            f.pictureSource = f.thumbnailPresent ? tile.thumbnailPath : tile.sourcePath;
            if (!tile.sourcePath.isEmpty())
                beforeTrayFileTest(tile.sourcePath);
            const QFileInfo source(f.pictureSource);
            // An asset without a file path is never missing; its thumbnail alone is enough.
            f.missing = !tile.sourcePath.isEmpty() && !QFileInfo::exists(tile.sourcePath);
            f.image = f.thumbnailPresent || hasImageSuffix(tile.sourcePath);
            if (source.exists()) {
                f.fileSize = source.size();
                f.fileTime = source.lastModified().toMSecsSinceEpoch();
            }
            // A missing asset file prevents decoding even when the thumbnail exists.
            if (f.image && !f.missing && source.exists() && !cancelled.load()) {
                const QString key = pictureKey(f.pictureSource, f.fileSize, f.fileTime, tile.tile);
                // The worker may not look into pictures_, so it compares keys instead; a match
                // means the file is unchanged and the held picture still fits.
                if (key == tile.cachedKey) {
                    f.readable = true;
                } else {
                    result.picture = readScaledImage(f.pictureSource, tile.tile);
                    f.readable = !result.picture.isNull();
                }
            }
            results.append(result);
        }
        QMutexLocker lock(&shared->mutex);
        if (auto* cache = static_cast<TilePictureCache*>(shared->receiver))
            QMetaObject::invokeMethod(cache, [cache, results] { cache->takeResults(results); },
                                      Qt::QueuedConnection);
    });
}

void TilePictureCache::takeResults(const QList<Result>& results)
{
    // Balances the increment in probe(), once per task and not per tile.
    --running_;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QStringList changed;
    for (const Result& result : results) {
        inFlight_.remove(result.assetId);
        probedAt_.insert(result.assetId, now);
        probedInput_.insert(result.assetId, result.input);
        bool fresh = false;
        if (!result.picture.isNull()) {
            const QString key = pictureKey(result.facts.pictureSource, result.facts.fileSize,
                                           result.facts.fileTime, result.tile);
            // The cache owns the new image and evicts the least recently used ones to stay within
            // its budget.
            pictures_.insert(key, new QImage(result.picture), imageBytes(result.picture));
            fresh = true;
        }
        const auto it = facts_.constFind(result.assetId);
        // A picture decoded again after an eviction is reported although its facts are equal,
        // since tiles have to repaint.
        if (fresh || it == facts_.constEnd() || !(it.value() == result.facts)) {
            facts_.insert(result.assetId, result.facts);
            changed.append(result.assetId);
        }
    }
    if (!changed.isEmpty())
        emit updated(changed);
}

void TilePictureCache::forgetFacts()
{
    // Only the times go: tiles keep their facts and pictures on show until new results replace
    // them.
    probedAt_.clear();
}

void TilePictureCache::setMaxBytes(qint64 bytes)
{
    // A smaller budget evicts pictures at once.
    pictures_.setMaxCost(bytes);
}

qint64 TilePictureCache::maxBytes() const
{
    return pictures_.maxCost();
}

qint64 TilePictureCache::usedBytes() const
{
    return pictures_.totalCost();
}

void TilePictureCache::setRecheckAfterMs(qint64 ms)
{
    recheckAfterMs_ = ms;
}

bool TilePictureCache::busy() const
{
    // True until the results are taken over, which is later than the end of the thread.
    return running_ > 0;
}

} // namespace ryx
