#include "output/grade/ParallelRows.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace ryx {

namespace {

// Rows handed out at a time: small enough that idle cores take over the share of busy
// ones, large enough that the hand-off costs nothing next to the work.
constexpr int kRowsPerChunk = 16;

// Worker threads kept for the life of the process, woken for each job. The caller works
// on the job too and returns only when no worker is inside it any more, so a job may live
// on the caller's stack. Plain standard threads and locks, so that the thread checker sees
// every hand-off.
class RowWorkers
{
public:
    static RowWorkers& instance()
    {
        static RowWorkers workers;
        return workers;
    }

    int size() const { return int(m_threads.size()); }

    void run(const std::function<void()>& job)
    {
        const std::lock_guard<std::mutex> oneCaller(m_callMutex);
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_job = &job;
            ++m_generation;
        }
        m_wake.notify_all();
        job();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_job = nullptr; // workers that wake from now on leave it alone
        m_idle.wait(lock, [this] { return m_active == 0; });
    }

    ~RowWorkers()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads)
            t.join();
    }

private:
    RowWorkers()
    {
        const int count = std::max(1, QThread::idealThreadCount() - 1);
        for (int i = 0; i < count; ++i)
            m_threads.emplace_back([this] { loop(); });
    }

    void loop()
    {
        quint64 seen = 0;
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_stop || (m_job && m_generation != seen); });
            if (m_stop)
                return;
            seen = m_generation;
            const std::function<void()>* job = m_job;
            ++m_active;
            lock.unlock();
            (*job)();
            lock.lock();
            if (--m_active == 0)
                m_idle.notify_all();
        }
    }

    std::mutex m_callMutex;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    const std::function<void()>* m_job = nullptr;
    quint64 m_generation = 0;
    int m_active = 0;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

} // namespace

void forEachRowBand(int rows, const std::function<void(int begin, int end)>& work)
{
    if (rows <= 0)
        return;
    const int chunks = (rows + kRowsPerChunk - 1) / kRowsPerChunk;
    if (chunks == 1) {
        work(0, rows);
        return;
    }
    std::atomic<int> next{0};
    const std::function<void()> drain = [&] {
        for (int chunk = next.fetch_add(1); chunk < chunks; chunk = next.fetch_add(1))
            work(chunk * kRowsPerChunk, std::min(rows, (chunk + 1) * kRowsPerChunk));
    };
    RowWorkers::instance().run(drain);
}

} // namespace ryx
