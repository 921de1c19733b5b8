#pragma once

#include <QImage>
#include <QVideoFrame>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace ryx {

// Turns video frames into images on a thread of its own. Frames go into a one-slot
// mailbox: when the converter is busy, a newer frame replaces the waiting one, so a slow
// consumer skips frames instead of queueing them. Finished images wait in a second
// one-slot box; `ready` runs on the converter thread when that box goes from empty to
// full, and the owner collects the newest image with take(). Each frame carries the
// generation it was submitted under, so the owner can drop images of a source it left.
class VideoFrameConverter {
public:
    struct Result {
        QImage image;       // null for an invalid frame
        bool valid = false; // the frame was valid
        quint64 generation = 0;
    };

    explicit VideoFrameConverter(std::function<void()> ready);
    ~VideoFrameConverter();
    VideoFrameConverter(const VideoFrameConverter&) = delete;
    VideoFrameConverter& operator=(const VideoFrameConverter&) = delete;

    // Any thread.
    void submit(const QVideoFrame& frame, quint64 generation);
    std::optional<Result> take();

    // Frames that were replaced in the mailbox before the converter reached them.
    quint64 skippedFrames() const;

private:
    struct Pending {
        QVideoFrame frame;
        quint64 generation = 0;
    };

    void run();

    std::function<void()> m_ready;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Pending> m_pending;
    std::optional<Result> m_done;
    quint64 m_skipped = 0;
    bool m_quit = false;
    std::thread m_thread;
};

} // namespace ryx
