#include "output/ParallelRows.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <latch>

namespace ryx {

namespace {

// Rows handed out at a time: small enough that idle cores take over the share of busy
// ones, large enough that the hand-off costs nothing next to the work.
constexpr int kRowsPerChunk = 16;

QThreadPool& rowPool()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        return p;
    }();
    return *pool;
}

} // namespace

void forEachRowBand(int rows, const std::function<void(int begin, int end)>& work)
{
    if (rows <= 0)
        return;
    const int chunks = (rows + kRowsPerChunk - 1) / kRowsPerChunk;
    QThreadPool& pool = rowPool();
    const int helpers = std::min(chunks - 1, pool.maxThreadCount());
    if (helpers <= 0) {
        work(0, rows);
        return;
    }
    std::atomic<int> next{0};
    const auto drain = [&] {
        for (int chunk = next.fetch_add(1); chunk < chunks; chunk = next.fetch_add(1))
            work(chunk * kRowsPerChunk, std::min(rows, (chunk + 1) * kRowsPerChunk));
    };
    std::latch done(helpers);
    for (int i = 0; i < helpers; ++i) {
        pool.start([&drain, &done] {
            drain();
            done.count_down();
        });
    }
    drain();
    done.wait();
}

} // namespace ryx
