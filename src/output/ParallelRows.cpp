#include "output/ParallelRows.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <latch>

namespace ryx {

namespace {

// Fewer rows than this per band cost more in hand-offs than they save.
constexpr int kMinRowsPerBand = 32;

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
    QThreadPool& pool = rowPool();
    const int bands = std::clamp(rows / kMinRowsPerBand, 1, pool.maxThreadCount() + 1);
    if (bands == 1) {
        work(0, rows);
        return;
    }
    std::latch done(bands - 1);
    const auto bandStart = [rows, bands](int band) { return int(qint64(rows) * band / bands); };
    for (int band = 1; band < bands; ++band) {
        const int begin = bandStart(band);
        const int end = bandStart(band + 1);
        pool.start([&work, &done, begin, end] {
            work(begin, end);
            done.count_down();
        });
    }
    work(0, bandStart(1));
    done.wait();
}

} // namespace ryx
