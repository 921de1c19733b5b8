#include "workspaces/mediatray/VideoThumbnailer.h"

#include "workspaces/mediatray/VideoFrameGrab.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QThread>
#include <QtDebug>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#ifdef Q_OS_LINUX
#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kDefaultTimeoutMs = 8000;
// How long destruction waits for the worker to notice it was interrupted.
constexpr int kStopWaitMs = 3000;

struct Request {
    QString assetId;
    QString sourcePath;
    QString thumbPath;
};

// The PNG replaces thumbPath only once every byte is written.
bool writePng(const QImage& image, const QString& thumbPath)
{
    if (!QDir().mkpath(QFileInfo(thumbPath).absolutePath()))
        return false;
    QSaveFile file(thumbPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Grabs yield to everything else; the decoder's own threads inherit this, and the name,
// given only once the priority is lowered, so a thread of that name always runs lowered.
void lowerThisThreadsPriority()
{
#ifdef Q_OS_LINUX
    ::setpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)), 10);
    ::pthread_setname_np(::pthread_self(), "VideoThumbnail");
#endif
}

} // namespace

// What the GUI thread and the worker share; the worker keeps it alive should it outlive
// the thumbnailer.
struct VideoThumbnailerShared {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Request> queue;
    QString currentId;
    VideoThumbnailer* owner = nullptr; // cleared by destruction: no result is posted after
    bool stopping = false;
    std::atomic<bool> cancel{false};
    int timeoutMs = kDefaultTimeoutMs;
    bool holdNext = false;
    bool released = false;
    int started = 0;
};

namespace {

void runWorker(const std::shared_ptr<VideoThumbnailerShared>& shared)
{
    lowerThisThreadsPriority();
    for (;;) {
        Request request;
        VideoGrabControl control;
        control.cancel = &shared->cancel;
        {
            std::unique_lock lock(shared->mutex);
            shared->wake.wait(lock, [&] { return shared->stopping || !shared->queue.empty(); });
            if (shared->stopping)
                return;
            request = std::move(shared->queue.front());
            shared->queue.pop_front();
            shared->currentId = request.assetId;
            ++shared->started;
            control.timeoutMs = shared->timeoutMs;
            if (std::exchange(shared->holdNext, false)) {
                control.beforeRead = [&shared](const std::function<bool()>& goOn) {
                    std::unique_lock held(shared->mutex);
                    while (!shared->released && goOn())
                        shared->wake.wait_for(held, std::chrono::milliseconds(5));
                    shared->released = false;
                    return goOn();
                };
            }
        }
        // A file gone by its turn, or one that is no regular file, yields a null image.
        const VideoGrab grab = grabVideoFrame(request.sourcePath, control);
        const bool written = !grab.image.isNull() && !shared->cancel.load() && writePng(grab.image, request.thumbPath);
        std::lock_guard lock(shared->mutex);
        shared->currentId.clear();
        if (written && shared->owner) {
            VideoThumbnailer* owner = shared->owner;
            QMetaObject::invokeMethod(
                owner,
                [owner, id = request.assetId, path = request.thumbPath, duration = grab.durationMs] {
                    emit owner->ready(id, path, duration);
                },
                Qt::QueuedConnection);
        }
    }
}

} // namespace

VideoThumbnailer::VideoThumbnailer(QObject* parent)
    : QObject(parent)
    , shared_(std::make_shared<VideoThumbnailerShared>())
{
    shared_->owner = this;
}

VideoThumbnailer::~VideoThumbnailer()
{
    {
        std::lock_guard lock(shared_->mutex);
        shared_->owner = nullptr;
        shared_->stopping = true;
        shared_->queue.clear();
        shared_->cancel = true;
    }
    shared_->wake.notify_all();
    if (!worker_)
        return;
    if (worker_->wait(QDeadlineTimer(kStopWaitMs))) {
        delete worker_;
        return;
    }
    // Destroying a running thread would end the process; it keeps the shared state alive
    // and posts nothing, so it is left to finish on its own.
    qWarning("VideoThumbnailer: the grab worker did not stop within %d ms and is left running", kStopWaitMs);
}

void VideoThumbnailer::request(const QString& assetId, const QString& sourcePath, const QString& thumbPath)
{
    if (assetId.isEmpty() || sourcePath.isEmpty() || thumbPath.isEmpty())
        return;
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->currentId == assetId)
            return;
        for (const Request& queued : shared_->queue) {
            if (queued.assetId == assetId)
                return;
        }
        shared_->queue.push_back({assetId, sourcePath, thumbPath});
    }
    shared_->wake.notify_all();
    startWorker();
}

void VideoThumbnailer::startWorker()
{
    if (worker_)
        return;
    worker_ = QThread::create([shared = shared_] { runWorker(shared); });
    worker_->start(QThread::LowPriority);
}

void VideoThumbnailer::setGrabTimeoutMs(int ms)
{
    std::lock_guard lock(shared_->mutex);
    shared_->timeoutMs = ms;
}

void VideoThumbnailer::holdNextGrab()
{
    std::lock_guard lock(shared_->mutex);
    shared_->holdNext = true;
    shared_->released = false;
}

void VideoThumbnailer::releaseHeldGrab()
{
    {
        std::lock_guard lock(shared_->mutex);
        shared_->released = true;
    }
    shared_->wake.notify_all();
}

int VideoThumbnailer::startedGrabs() const
{
    std::lock_guard lock(shared_->mutex);
    return shared_->started;
}

} // namespace ryx
