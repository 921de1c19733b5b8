#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ryx {

class PcmBuffer;

// Runs the trim pass of every registered buffer once a second, and at once when a buffer
// asks for it, off the GUI and audio threads (the pass may write to and read from disk).
// Idle while no buffer is registered.
class PcmTrimThread {
public:
    explicit PcmTrimThread(int intervalMs = 1000);
    ~PcmTrimThread();
    PcmTrimThread(const PcmTrimThread&) = delete;
    PcmTrimThread& operator=(const PcmTrimThread&) = delete;

    void add(const std::shared_ptr<PcmBuffer>& buffer, qint64 keepBehindBytes);
    void remove(const std::shared_ptr<PcmBuffer>& buffer);
    void wake();

private:
    struct Entry {
        std::shared_ptr<PcmBuffer> buffer;
        qint64 keepBehindBytes = 0;
    };
    void run();

    const int m_intervalMs;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<Entry> m_entries;
    bool m_woken = false;
    bool m_quit = false;
    std::thread m_thread;
};

} // namespace ryx
