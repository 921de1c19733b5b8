#pragma once

#include "render/slides/ScaledImageRead.h"

#include <QCache>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>

#include <memory>
#include <utility>

namespace ryx {

struct SlideMediaReads;

// Scaled pictures of slide media files, read on worker threads. Asking for a picture
// never touches the disk: it answers from the cache and, on a miss or when the file was
// last tested longer ago than the recheck age, queues a read that tests the file's time
// and size and decodes only when they changed. Callers show what they have meanwhile and
// ask again on picturesReady. Memory is bounded by the pictures' bytes, and by a few more
// pictures each larger than half the budget, kept aside; one read per file and size at a
// time, and a read of a file for a size asked before a newer one is dropped while it waits;
// workers are never joined, so neither a dead network share nor quitting waits on them.
// GUI thread, apart from the reads themselves.
class SlideMediaPictures : public QObject {
    Q_OBJECT
public:
    // The one instance, made on first use as a child of the application; null without one.
    static SlideMediaPictures* shared();
    // Queued reads are dropped and running ones hand their result to no one.
    ~SlideMediaPictures() override;

    // Whether the caller still shows a picture it was given for this file and size. One
    // that does needs no notice when a picture the cache let go of is read back unchanged,
    // so callers that together ask for more than the budget settle instead of re-reading.
    enum class Shown { Nothing, Earlier };
    // The kept picture of the file within side x side, aspect kept; null until it is read
    // and for files that are missing or do not read as images.
    QPixmap picture(const QString& path, int side, Shown shown = Shown::Nothing);
    // The same, scaled to box as fit says: covering a window the picture is drawn over,
    // or stretched to the exact pixels of a frame.
    QPixmap picture(const QString& path, QSize box, ScaledFit fit, Shown shown = Shown::Nothing);

    // True while the picture has never been read and a read of it is under way: a caller
    // that showed something else keeps that up rather than a stand-in meanwhile.
    bool firstReadUnderWay(const QString& path, QSize box, ScaledFit fit) const;

    // The file's time and size as a read last found them; not known until one has. Asking
    // queues a test of the file, as for a picture, and a change found is announced as
    // pictures are, so a caller keying what it draws by the file draws it again.
    struct Stamp {
        bool known = false;
        qint64 fileTime = 0;
        qint64 fileSize = -1; // -1: no such file
    };
    Stamp fileStamp(const QString& path);
    // Forgets every picture; reads under way are ignored when they end.
    void clear();

    // Test and benchmark seams: the age after which a kept picture's file is tested again
    // (1000 ms unless set), the KiB of pictures kept before the least recently asked go
    // (32 MiB unless set), holding reads before they touch the file until released,
    // whether reads or their notice are under way, how many reads were queued, and the
    // KiB of pictures kept.
    void setRecheckAfterMs(qint64 ms);
    qint64 recheckAfterMs() const;
    void setBudgetKiB(int kib);
    int budgetKiB() const;
    void setReadsHeld(bool held);
    bool busy() const;
    int readsQueued() const;
    qint64 usedKiB() const;

signals:
    // Pictures arrived or changed; callers showing them ask again. Once per burst.
    void picturesReady();

private:
    explicit SlideMediaPictures(QObject* parent);

    struct Entry {
        QPixmap picture;
        qint64 fileTime = 0;
        qint64 fileSize = -1; // -1: no such file
        qint64 checkedAt = 0; // ms since the epoch
    };
    struct KeptStamp {
        qint64 fileTime = 0;
        qint64 fileSize = -1;
        qint64 checkedAt = 0;
    };
    struct Job;
    struct Result;
    Entry* keptEntry(const QString& key);
    void queueRead(const Job& job);
    bool keepStamp(const QString& path, qint64 fileTime, qint64 fileSize, qint64 now, bool firstIsNews);
    void take(Result result);
    void notifySoon();

    std::shared_ptr<SlideMediaReads> reads_;
    QCache<QString, Entry> entries_;
    // Pictures too large to share the budget with another like them, newest last: two
    // callers of such sizes would otherwise evict each other at every arrival.
    QList<std::pair<QString, Entry>> aside_;
    QHash<QString, KeptStamp> stamps_;
    QSet<QString> inFlight_;
    QSet<QString> wanted_; // reads under way that a caller showing nothing waits for
    // The file's time and size each picture was last read from, by key: a read that finds
    // them again made no picture a caller showing an earlier one lacks.
    QHash<QString, KeptStamp> made_;
    qint64 recheckAfterMs_ = 1000;
    quint64 generation_ = 0;
    int readsQueued_ = 0;
    bool notifyPending_ = false;
};

} // namespace ryx
