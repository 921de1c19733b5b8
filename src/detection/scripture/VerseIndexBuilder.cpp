#include "detection/scripture/VerseIndexBuilder.h"

#include "scripture/bible/BibleService.h"

namespace ryx {

VerseIndexBuilder::VerseIndexBuilder(QObject* parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(1);
}

VerseIndexBuilder::~VerseIndexBuilder()
{
    m_pool.waitForDone();
    const std::lock_guard lock(m_handOver);
}

void VerseIndexBuilder::request(const QString& translationId)
{
    if (isBusy() && translationId == m_requestedId)
        return;
    ++m_requested;
    m_requestedId = translationId;
    m_pending = translationId;
    if (!m_running)
        startPending();
}

void VerseIndexBuilder::startPending()
{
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

void VerseIndexBuilder::runJob()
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
        // A service only this worker touches; when the translation cannot be opened the
        // index records the one the service fell back on.
        BibleService bible;
        bible.setCurrentTranslation(job.translationId);
        done = Result{job.generation, {}};
        done->index.build(bible);
    }
    // The wake-up is posted under the lock: the destructor takes it after the pool is done,
    // so nothing of this worker overlaps the builder's end.
    const std::lock_guard lock(m_handOver);
    m_result = std::move(done);
    QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
}

void VerseIndexBuilder::deliver()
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
        emit built(result->index);
}

} // namespace ryx
