#include "detection/songid/SongProfileBuilder.h"

#include <QTimer>

namespace ryx {

SongProfileBuilder::SongProfileBuilder(QObject* parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(1);
}

SongProfileBuilder::~SongProfileBuilder()
{
    m_pool.waitForDone();
    const std::lock_guard lock(m_handOver);
}

void SongProfileBuilder::request(const QList<Cue>& runningOrder, const QList<Song>& songs)
{
    ++m_requested;
    m_pending = Lyrics{runningOrder, songs};
    // The rest of this burst lands in the same build.
    if (!m_running && !m_startScheduled) {
        m_startScheduled = true;
        QTimer::singleShot(0, this, &SongProfileBuilder::startPending);
    }
}

void SongProfileBuilder::startPending()
{
    m_startScheduled = false;
    if (m_running || !m_pending)
        return;
    m_running = true;
    {
        const std::lock_guard lock(m_handOver);
        m_job = Job{std::move(*m_pending), m_requested, onWorker};
    }
    m_pending.reset();
    m_pool.start([this] { runJob(); });
}

void SongProfileBuilder::runJob()
{
    std::optional<Result> done;
    {
        Job job;
        {
            const std::lock_guard lock(m_handOver);
            job = std::move(*m_job);
            m_job.reset();
        }
        if (job.hook)
            job.hook();
        done = Result{job.generation,
                      buildSongProfiles(job.lyrics.runningOrder, job.lyrics.songs, worshipWordFrequency())};
    }
    // The wake-up is posted under the lock too: the destructor takes it after the pool is
    // done, so nothing of this worker can overlap the builder's end. A call still queued for
    // a destroyed builder is discarded with it.
    const std::lock_guard lock(m_handOver);
    m_result = std::move(done);
    QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
}

void SongProfileBuilder::deliver()
{
    std::optional<Result> result;
    {
        const std::lock_guard lock(m_handOver);
        result.swap(m_result);
    }
    if (!result)
        return;
    m_running = false;
    const bool stale = result->generation != m_requested;
    if (m_pending)
        startPending();
    if (!stale)
        emit built(result->profiles);
}

} // namespace ryx
