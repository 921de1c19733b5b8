/*
 * Converts video frames on one worker thread between two single slots, one for the waiting frame
 * and one for the finished image. A single mutex guards both slots, the skip count and the quit
 * flag, but conversion and the ready callback run outside it.
 */
#include "engine/media/VideoFrameConverter.h"

#include <utility>

namespace ryx {

// The thread uses the mutex and slots as soon as it starts, so m_thread must stay the last member
// declared.
VideoFrameConverter::VideoFrameConverter(std::function<void()> ready)
    : m_ready(std::move(ready))
    , m_thread([this] { run(); })
{
}

VideoFrameConverter::~VideoFrameConverter()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_one();
    // Waits for a conversion or callback in progress, so the callback must not block on the
    // destroying thread; a frame still waiting is dropped.
    m_thread.join();
}

void VideoFrameConverter::submit(const QVideoFrame& frame, quint64 generation)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_pending)
            ++m_skipped;
        m_pending = Pending{frame, generation};
    }
    m_wake.notify_one();
}

std::optional<VideoFrameConverter::Result> VideoFrameConverter::take()
{
    std::lock_guard lock(m_mutex);
    // The exchange leaves the box empty; a plain move would leave it engaged, and run() would not
    // call m_ready again.
    return std::exchange(m_done, std::nullopt);
}

quint64 VideoFrameConverter::skippedFrames() const
{
    std::lock_guard lock(m_mutex);
    return m_skipped;
}

void VideoFrameConverter::run()
{
    for (;;) {
        Pending pending;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_quit || m_pending.has_value(); });
            if (m_quit)
                return;
            pending = std::move(*m_pending);
            m_pending.reset();
        }
        Result result;
        result.valid = pending.frame.isValid();
        result.generation = pending.generation;
        if (result.valid)
            result.image = pending.frame.toImage();
        // The frame's buffer goes back to the decoder before the image is published.
        pending.frame = QVideoFrame();
        bool wasEmpty = false;
        {
            std::lock_guard lock(m_mutex);
            wasEmpty = !m_done.has_value();
            // Two images finished before a take() give one m_ready call and one skip, counted here
            // for the overwritten image.
            if (!wasEmpty)
                ++m_skipped;
            m_done = std::move(result);
        }
        // Called with the mutex released, so the callback may itself call take() without deadlock.
        if (wasEmpty)
            m_ready();
    }
}

} // namespace ryx
