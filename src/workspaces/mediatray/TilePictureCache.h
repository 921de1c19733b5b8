#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

namespace ryx {

struct TilePictureShared;
class TrayTasks;

// What a tile needs to know about one asset's files, as a background probe found them.
struct TileFacts {
    bool thumbnailPresent = false; // the asset's thumbnail file exists
    bool missing = false;          // the asset names a file that is not there
    bool image = false;            // the picture source is read as an image
    QString pictureSource;         // the thumbnail when present, else the asset's file
    qint64 fileSize = -1;
    qint64 fileTime = 0;           // ms since the epoch
    bool readable = false;         // an image that decoded; its picture is in the cache
};

bool operator==(const TileFacts& a, const TileFacts& b);

// One tile to probe: the asset's thumbnail path and its file as a local path.
struct TileProbe {
    QString assetId;
    QString thumbnailPath;
    QString sourcePath;
    QSize tile;
    QString cachedKey; // filled by the cache: the key of the picture it holds for the tile
};

// Tile pictures decoded away from the GUI thread. A probe tests the asset's files, and when
// the picture source is an image not yet cached at that size, file size and time, reads it
// scaled to the tile with an allocation limit; a picture too large to decode counts as an
// unreadable one. The pictures are kept in a cache bounded by their bytes.
class TilePictureCache : public QObject {
    Q_OBJECT
public:
    explicit TilePictureCache(QObject* parent = nullptr);
    // Results still under way are dropped and their tasks cancelled; the GUI thread waits
    // for none of them, neither here nor at quit.
    ~TilePictureCache() override;

    // Null before the asset's first probe result arrived.
    const TileFacts* facts(const QString& assetId) const;
    // The scaled picture of the facts at the tile size; null when not cached or unreadable.
    QImage picture(const TileFacts& facts, QSize tile) const;

    // Queues one background task probing the tiles whose facts are unknown, older than the
    // recheck age, or of other paths or another tile size; tiles under way are left out.
    void probe(const QList<TileProbe>& tiles);
    // Forgets every probe result, so the next probe of each tile tests its files again.
    void forgetFacts();

    // Test and benchmark seams: the byte budget (64 MiB unless set), the age after which a
    // shown tile's files are tested again (2000 ms unless set), and whether tasks are running.
    void setMaxBytes(qint64 bytes);
    qint64 maxBytes() const;
    qint64 usedBytes() const;
    void setRecheckAfterMs(qint64 ms);
    bool busy() const;

    // The cache key: source, file size, file time and tile size.
    static QString pictureKey(const QString& source, qint64 size, qint64 time, QSize tile);

signals:
    // Facts or pictures of these assets changed.
    void updated(const QStringList& assetIds);

private:
    struct Result {
        QString assetId;
        QSize tile;
        QString input;
        TileFacts facts;
        QImage picture; // set when decoded now
    };
    void takeResults(const QList<Result>& results);

    std::shared_ptr<TilePictureShared> shared_;
    std::unique_ptr<TrayTasks> tasks_;
    QHash<QString, TileFacts> facts_;
    QHash<QString, qint64> probedAt_; // ms since the epoch
    QHash<QString, QString> probedInput_; // the paths and tile size last probed
    QSet<QString> inFlight_;
    QCache<QString, QImage> pictures_;
    qint64 recheckAfterMs_ = 2000;
    int running_ = 0;
};

} // namespace ryx
