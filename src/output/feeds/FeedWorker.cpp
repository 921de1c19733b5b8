/*
 * Hands one job at a time to a worker thread and its frame back, with one mutex guarding the
 * shared fields. submit marks the worker busy and wakes run, run stores the frame and calls ready,
 * and take empties the slot and ends the busy state.
 */
#include "output/feeds/FeedWorker.h"

namespace ryx {

// m_thread is declared last, so the mutex and flags exist before run uses them.
FeedWorker::FeedWorker(std::function<void()> ready)
    : m_ready(std::move(ready))
    , m_thread([this] { run(); })
{
}

FeedWorker::~FeedWorker()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_one();
    // ready may still be called during this wait, so whatever it uses must outlive the worker.
    m_thread.join();
}

bool FeedWorker::submit(std::function<QImage()> job)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_busy || m_quit)
            return false;
        m_busy = true;
        m_job = std::move(job);
    }
    m_wake.notify_one();
    return true;
}

bool FeedWorker::isBusy() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_busy;
}

std::optional<QImage> FeedWorker::take()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    std::optional<QImage> frame = std::move(m_done);
    m_done.reset();
    if (frame)
        m_busy = false;
    return frame;
}

void FeedWorker::run()
{
    for (;;) {
        std::function<QImage()> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_quit || m_job; });
            // Quit is checked before the job, so one not yet begun is dropped.
            if (m_quit)
                return;
            job = std::move(m_job);
            m_job = nullptr;
        }
        QImage frame = job();
        job = nullptr; // the snapshot goes on this thread, not under the lock
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done = std::move(frame);
        }
        // Called without the lock, so ready may itself call take.
        if (m_ready)
            m_ready();
    }
}

} // namespace ryx
