#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QThread;

namespace ryx {

struct VideoThumbnailerShared;

// Grabs one still frame from each requested video and writes it as a PNG. The grabs run
// one at a time on a worker thread of the thumbnailer's own, below normal priority; the
// GUI thread only queues requests and receives `ready` through queued calls.
class VideoThumbnailer : public QObject {
    Q_OBJECT
public:
    explicit VideoThumbnailer(QObject* parent = nullptr);
    // Interrupts the grab under way and drops its result; a worker that does not stop in
    // time is left running with a warning.
    ~VideoThumbnailer() override;

    // Queues a grab. Ignored when an argument is empty or assetId is queued or being grabbed.
    void request(const QString& assetId, const QString& sourcePath, const QString& thumbPath);

    // Test seams: the whole-grab time-out (8000 ms unless set) for grabs that start later;
    // holding the next grab at its first read until released (or its time-out, or
    // destruction); and how many requests the worker has taken up, skipped ones included.
    void setGrabTimeoutMs(int ms);
    void holdNextGrab();
    void releaseHeldGrab();
    int startedGrabs() const;

signals:
    void ready(const QString& assetId, const QString& thumbPath, qint64 durationMs);

private:
    void startWorker();

    std::shared_ptr<VideoThumbnailerShared> shared_;
    QThread* worker_ = nullptr;
};

} // namespace ryx
