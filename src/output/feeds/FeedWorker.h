#pragma once

#include <QImage>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace ryx {

// Renders the frames of one feed on a thread of its own, one at a time. It is busy from
// the moment a job is handed in until its frame is taken, and refuses jobs meanwhile, so
// a feed that renders slower than its tick skips ticks instead of queueing them. `ready`
// runs on the worker thread whenever a frame is waiting to be taken.
class FeedWorker {
public:
    explicit FeedWorker(std::function<void()> ready);
    // Waits for the job in hand; its frame is dropped.
    ~FeedWorker();
    FeedWorker(const FeedWorker&) = delete;
    FeedWorker& operator=(const FeedWorker&) = delete;

    // Any thread. False, and the job dropped, while busy.
    bool submit(std::function<QImage()> job);
    bool isBusy() const;
    // The finished frame, once; empty while none waits.
    std::optional<QImage> take();

private:
    void run();

    std::function<void()> m_ready;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::function<QImage()> m_job;
    std::optional<QImage> m_done;
    bool m_busy = false;
    bool m_quit = false;
    std::thread m_thread;
};

} // namespace ryx
