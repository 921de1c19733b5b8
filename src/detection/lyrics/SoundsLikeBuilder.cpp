#include "detection/lyrics/SoundsLikeBuilder.h"

#include <QTimer>

namespace ryx {

SoundsLikeBuilder::SoundsLikeBuilder(QObject* parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(1);
}

SoundsLikeBuilder::~SoundsLikeBuilder()
{
    m_pool.waitForDone();
}

void SoundsLikeBuilder::request(const QList<Cue>& runningOrder, const QList<Song>& songs)
{
    ++m_requested;
    m_pending = Lyrics{runningOrder, songs};
    // The rest of this burst lands in the same build.
    if (!m_running && !m_startScheduled) {
        m_startScheduled = true;
        QTimer::singleShot(0, this, &SoundsLikeBuilder::startPending);
    }
}

void SoundsLikeBuilder::startPending()
{
    m_startScheduled = false;
    if (m_running || !m_pending)
        return;
    m_running = true;
    Lyrics lyrics = std::move(*m_pending);
    m_pending.reset();
    const quint64 generation = m_requested;
    const std::function<void()> hook = onWorker;
    m_pool.start([this, lyrics = std::move(lyrics), generation, hook] {
        if (hook)
            hook();
        const SoundsLikeCorrector corrector(lyricLinesForSoundsLike(lyrics.runningOrder, lyrics.songs), soundsLikeTable());
        // The destructor waits for this worker, and an event still queued for a destroyed
        // builder is discarded with it.
        QMetaObject::invokeMethod(
            this, [this, generation, corrector] { finish(generation, corrector); }, Qt::QueuedConnection);
    });
}

void SoundsLikeBuilder::finish(quint64 generation, const SoundsLikeCorrector& corrector)
{
    m_running = false;
    const bool stale = generation != m_requested;
    if (m_pending)
        startPending();
    if (!stale)
        emit built(corrector);
}

} // namespace ryx
