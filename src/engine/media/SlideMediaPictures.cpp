#include "engine/media/SlideMediaPictures.h"

#include "render/slides/ScaledImageRead.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// 32 MiB of pictures: the run sheet's tiles many times over, and two stage pictures.
constexpr int kBudgetKiB = 32 * 1024;
// Enough to fill a run sheet quickly without taking every core from the outputs' workers.
constexpr int kMaxReaders = 2;
// A stamp is a few bytes; past this many paths they are all dropped and found again.
constexpr int kMaxStamps = 4096;
// Pictures over half the budget kept aside, beside it: a 4K stage's full-window picture
// and a layout element covering the canvas, with room for one more.
constexpr int kMaxAside = 3;

qint64 costKiB(const QPixmap& picture)
{
    return qint64(picture.width()) * picture.height() * 4 / 1024 + 1;
}

QString pictureKey(const QString& path, QSize box, ScaledFit fit)
{
    return path + u'\x1f' + QString::number(int(fit)) + u':' + QString::number(box.width()) + u'x'
        + QString::number(box.height());
}

} // namespace

// The queue the reader threads drain. It outlives the cache while a reader still holds it,
// so a reader that ends after the cache is gone finds no receiver and posts nothing.
struct SlideMediaReads {
    struct Queued {
        QString key;
        QString group; // path and fit: a newer size of the same picture replaces it; empty: none
        std::function<void()> read;
    };
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Queued> queue;
    int readers = 0;
    bool held = false;
    SlideMediaPictures* receiver = nullptr;
};

struct SlideMediaPictures::Job {
    QString key;
    QString path;
    QSize box; // empty: the file is tested, not read
    ScaledFit fit = ScaledFit::Within;
    bool known = false; // the kept picture was made from the file at this time and size
    qint64 fileTime = 0;
    qint64 fileSize = -1;
    quint64 generation = 0;
};

struct SlideMediaPictures::Result {
    Job job;
    bool unchanged = false;
    qint64 fileTime = 0;
    qint64 fileSize = -1;
    QImage image;
};

SlideMediaPictures* SlideMediaPictures::shared()
{
    static QPointer<SlideMediaPictures> instance;
    if (!instance && QCoreApplication::instance())
        instance = new SlideMediaPictures(QCoreApplication::instance());
    return instance;
}

SlideMediaPictures::SlideMediaPictures(QObject* parent)
    : QObject(parent), reads_(std::make_shared<SlideMediaReads>())
{
    reads_->receiver = this;
    entries_.setMaxCost(kBudgetKiB);
}

SlideMediaPictures::~SlideMediaPictures()
{
    const std::lock_guard lock(reads_->mutex);
    reads_->receiver = nullptr;
    reads_->queue.clear();
    reads_->held = false;
    reads_->wake.notify_all();
}

QPixmap SlideMediaPictures::picture(const QString& path, int side, Shown shown)
{
    return picture(path, QSize(side, side), ScaledFit::Within, shown);
}

SlideMediaPictures::Stamp SlideMediaPictures::fileStamp(const QString& path)
{
    if (path.isEmpty())
        return {};
    const auto kept = stamps_.constFind(path);
    const bool known = kept != stamps_.constEnd();
    const QString key = path + u"\x1f" u"stamp"_s;
    const bool due = !known || QDateTime::currentMSecsSinceEpoch() - kept->checkedAt >= recheckAfterMs_;
    if (due && !inFlight_.contains(key)) {
        queueRead(Job{key, path, QSize(), ScaledFit::Within, known, known ? kept->fileTime : 0,
                      known ? kept->fileSize : -1, generation_});
    }
    if (!known)
        return {};
    return {true, kept->fileTime, kept->fileSize};
}

QPixmap SlideMediaPictures::picture(const QString& path, QSize box, ScaledFit fit, Shown shown)
{
    if (path.isEmpty() || box.isEmpty())
        return {};
    const QString key = pictureKey(path, box, fit);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const Entry* kept = keptEntry(key);
    if (kept && now - kept->checkedAt < recheckAfterMs_)
        return kept->picture;
    const QPixmap answer = kept ? kept->picture : QPixmap();
    if (!inFlight_.contains(key)) {
        Job job{key, path, box, fit, kept != nullptr, kept ? kept->fileTime : 0, kept ? kept->fileSize : -1,
                generation_};
        queueRead(job);
    }
    if (!kept && shown == Shown::Nothing)
        wanted_.insert(key);
    return answer;
}

bool SlideMediaPictures::firstReadUnderWay(const QString& path, QSize box, ScaledFit fit) const
{
    const QString key = pictureKey(path, box, fit);
    if (!inFlight_.contains(key))
        return false;
    if (entries_.contains(key))
        return false;
    return std::none_of(aside_.cbegin(), aside_.cend(), [&](const auto& held) { return held.first == key; });
}

void SlideMediaPictures::queueRead(const Job& job)
{
    inFlight_.insert(job.key);
    ++readsQueued_;
    const std::weak_ptr<SlideMediaReads> weak = reads_;
    auto read = [weak, job] {
        Result result{job, false, 0, -1, {}};
        const QFileInfo file(job.path);
        if (file.isFile()) { // a folder reads as no file, as it draws
            result.fileTime = file.lastModified().toMSecsSinceEpoch();
            result.fileSize = file.size();
        }
        result.unchanged = job.known && result.fileTime == job.fileTime && result.fileSize == job.fileSize;
        if (!result.unchanged && result.fileSize >= 0 && !job.box.isEmpty()) {
            // Under the limit the outputs decode the slide with, so a slide they show has a picture.
            result.image = readScaledImage(job.path, job.box, EmbeddedOrientation::Applied,
                                           QImageReader::allocationLimit(), job.fit);
            // In the form a pixmap keeps, so the GUI thread adopts it without converting.
            if (!result.image.isNull())
                result.image.convertTo(result.image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                      : QImage::Format_RGB32);
        }
        const std::shared_ptr<SlideMediaReads> reads = weak.lock();
        if (!reads)
            return;
        const std::lock_guard lock(reads->mutex);
        if (SlideMediaPictures* receiver = reads->receiver)
            QMetaObject::invokeMethod(
                receiver, [receiver, result = std::move(result)]() mutable { receiver->take(std::move(result)); },
                Qt::QueuedConnection);
    };

    // A window resized through many sizes wants only the last: reads of the same picture
    // for sizes asked before, still waiting, are dropped, and whoever waited for one is
    // told when the newest arrives.
    const QString group = job.box.isEmpty() ? QString() : job.path + u'\x1f' + QString::number(int(job.fit));
    const std::lock_guard lock(reads_->mutex);
    if (!group.isEmpty()) {
        for (auto queued = reads_->queue.begin(); queued != reads_->queue.end();) {
            if (queued->group != group || queued->key == job.key) {
                ++queued;
                continue;
            }
            inFlight_.remove(queued->key);
            if (wanted_.remove(queued->key))
                wanted_.insert(job.key);
            queued = reads_->queue.erase(queued);
        }
    }
    reads_->queue.push_back({job.key, group, std::move(read)});
    if (reads_->readers >= kMaxReaders) {
        reads_->wake.notify_one();
        return;
    }
    ++reads_->readers;
    // The thread keeps the queue alive and ends once it is empty; it is never joined.
    std::thread([reads = reads_] {
        for (;;) {
            std::function<void()> next;
            {
                std::unique_lock lock(reads->mutex);
                reads->wake.wait(lock, [&] { return !reads->held || !reads->receiver; });
                if (reads->queue.empty() || !reads->receiver) {
                    --reads->readers;
                    return;
                }
                next = std::move(reads->queue.front().read);
                reads->queue.pop_front();
            }
            next();
        }
    }).detach();
}

void SlideMediaPictures::take(Result result)
{
    if (result.job.generation != generation_)
        return;
    inFlight_.remove(result.job.key);
    const bool wanted = wanted_.remove(result.job.key);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A test asked for is news the first time too; a read's is only when it changed.
    const bool tested = result.job.box.isEmpty();
    if (keepStamp(result.job.path, result.fileTime, result.fileSize, now, tested))
        notifySoon();
    if (tested)
        return;
    Entry* kept = keptEntry(result.job.key);
    if (result.unchanged) {
        if (kept)
            kept->checkedAt = now;
        else if (wanted)
            notifySoon(); // evicted meanwhile: the caller asks again, which reads it anew
        return;
    }
    auto* entry = new Entry{QPixmap::fromImage(std::move(result.image)), result.fileTime, result.fileSize, now};
    const bool changed = !entry->picture.isNull() || (kept && !kept->picture.isNull());
    // Read back after an eviction from the file it was made from: callers still showing
    // the earlier picture lack nothing, and a notice would have them all ask again, whose
    // reads evict others in turn.
    const auto made = made_.constFind(result.job.key);
    const bool sameFile = made != made_.constEnd() && made->fileTime == result.fileTime
        && made->fileSize == result.fileSize;
    if (made_.size() >= kMaxStamps && made == made_.constEnd())
        made_.clear();
    made_.insert(result.job.key, {result.fileTime, result.fileSize, now});
    const qint64 cost = costKiB(entry->picture);
    aside_.removeIf([&](const auto& held) { return held.first == result.job.key; });
    if (cost > entries_.maxCost() / 2) {
        // Two of these cannot share the budget, and each arrival would evict the other:
        // a few are kept aside, the oldest making way.
        entries_.remove(result.job.key);
        aside_.append({result.job.key, *entry});
        delete entry;
        if (aside_.size() > kMaxAside)
            aside_.removeFirst();
    } else {
        entries_.insert(result.job.key, entry, cost);
    }
    if (changed && (wanted || !sameFile))
        notifySoon();
}

SlideMediaPictures::Entry* SlideMediaPictures::keptEntry(const QString& key)
{
    for (auto& held : aside_)
        if (held.first == key)
            return &held.second;
    return entries_.object(key);
}

// True when the file has changed since it was last seen, or is seen for the first time
// and that counts as news.
bool SlideMediaPictures::keepStamp(const QString& path, qint64 fileTime, qint64 fileSize, qint64 now, bool firstIsNews)
{
    const auto kept = stamps_.find(path);
    if (kept != stamps_.end()) {
        const bool changed = kept->fileTime != fileTime || kept->fileSize != fileSize;
        *kept = {fileTime, fileSize, now};
        return changed;
    }
    if (stamps_.size() >= kMaxStamps)
        stamps_.clear();
    stamps_.insert(path, {fileTime, fileSize, now});
    return firstIsNews;
}

void SlideMediaPictures::notifySoon()
{
    if (notifyPending_)
        return;
    notifyPending_ = true;
    QTimer::singleShot(0, this, [this] {
        notifyPending_ = false;
        emit picturesReady();
    });
}

void SlideMediaPictures::clear()
{
    entries_.clear();
    aside_.clear();
    stamps_.clear();
    inFlight_.clear();
    wanted_.clear();
    made_.clear();
    ++generation_;
}

void SlideMediaPictures::setRecheckAfterMs(qint64 ms)
{
    recheckAfterMs_ = ms;
}

qint64 SlideMediaPictures::recheckAfterMs() const
{
    return recheckAfterMs_;
}

void SlideMediaPictures::setBudgetKiB(int kib)
{
    entries_.setMaxCost(std::max(1, kib));
}

int SlideMediaPictures::budgetKiB() const
{
    return int(entries_.maxCost());
}

void SlideMediaPictures::setReadsHeld(bool held)
{
    const std::lock_guard lock(reads_->mutex);
    reads_->held = held;
    reads_->wake.notify_all();
}

bool SlideMediaPictures::busy() const
{
    return !inFlight_.isEmpty() || notifyPending_;
}

int SlideMediaPictures::readsQueued() const
{
    return readsQueued_;
}

qint64 SlideMediaPictures::usedKiB() const
{
    qint64 used = entries_.totalCost();
    for (const auto& held : aside_)
        used += costKiB(held.second.picture);
    return used;
}

} // namespace ryx
