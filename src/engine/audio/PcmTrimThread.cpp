/*
 * One thread waits for its interval or a wake-up, copies the list of entries and trims each buffer
 * with m_mutex released, so add(), remove() and wake() don't wait for disk work. The buffers call
 * wake() through the service request that add() installs.
 */
#include "engine/audio/PcmTrimThread.h"

#include "engine/audio/PcmBuffer.h"

#include <algorithm>
#include <chrono>

namespace ryx {

PcmTrimThread::PcmTrimThread(int intervalMs)
    : m_intervalMs(intervalMs)
    , m_thread([this] { run(); })
{
}

PcmTrimThread::~PcmTrimThread()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    // A round already under way trims all its buffers before the thread sees m_quit, so this can
    // wait for file I/O.
    m_thread.join();
    for (const Entry& entry : m_entries)
        entry.buffer->setServiceRequest({});
}

void PcmTrimThread::add(const std::shared_ptr<PcmBuffer>& buffer, qint64 keepBehindBytes)
{
    buffer->setServiceRequest([this] { wake(); });
    {
        std::lock_guard lock(m_mutex);
        m_entries.push_back(Entry{buffer, keepBehindBytes});
    }
    m_wake.notify_all();
}

void PcmTrimThread::remove(const std::shared_ptr<PcmBuffer>& buffer)
{
    // Readers may keep the buffer alive after this: it must no longer call us.
    buffer->setServiceRequest({});
    std::lock_guard lock(m_mutex);
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const Entry& e) { return e.buffer == buffer; }),
                    m_entries.end());
}

void PcmTrimThread::wake()
{
    {
        std::lock_guard lock(m_mutex);
        m_woken = true;
    }
    m_wake.notify_all();
}

void PcmTrimThread::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_entries.empty()) {
            m_wake.wait(lock, [this] { return m_quit || !m_entries.empty(); });
        } else {
            m_wake.wait_for(lock, std::chrono::milliseconds(m_intervalMs),
                            [this] { return m_quit || m_woken; });
        }
        if (m_quit)
            return;
        // Cleared before the round, so a wake() during it starts another round at once.
        m_woken = false;
        // The copied entries share ownership, so a buffer removed during the round stays alive
        // until its trim ends.
        const std::vector<Entry> entries = m_entries;
        lock.unlock();
        for (const Entry& entry : entries)
            entry.buffer->trim(entry.keepBehindBytes);
        lock.lock();
    }
}

} // namespace ryx
