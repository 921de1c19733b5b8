#include "engine/media/DeckWorker.h"

#include "import/decks/OfficeDecks.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <vector>

namespace ryx {

// What a job keeps of the worker: the cancel flag and where its result goes, both alive
// for as long as the job even when the worker is gone.
struct DeckWorker::Shared {
    std::atomic_bool cancel{false};
    QMutex mutex;
    DeckWorker* receiver = nullptr;

    template <typename Deliver>
    void post(Deliver deliver)
    {
        QMutexLocker lock(&mutex);
        if (DeckWorker* worker = receiver)
            QMetaObject::invokeMethod(worker, [worker, deliver] { deliver(worker); }, Qt::QueuedConnection);
    }
};

namespace {

// Pools left behind at quit with a job still running; kept reachable until the process ends.
std::vector<QThreadPool*>* abandonedPools()
{
    static auto* const pools = new std::vector<QThreadPool*>;
    return pools;
}

QThreadPool* makeLane()
{
    auto* pool = new QThreadPool;
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);
    return pool;
}

// Deletes the lane once its job ended within the deadline; leaves it behind otherwise.
void retireLane(QThreadPool* pool, const QDeadlineTimer& deadline)
{
    pool->clear();
    if (pool->waitForDone(int(std::max<qint64>(0, deadline.remainingTime())))) {
        delete pool;
        return;
    }
    qWarning("A slide deck job was still running when the program closed; it was left to end with it.");
    abandonedPools()->push_back(pool);
}

} // namespace

DeckWorker::DeckWorker(QObject* parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>())
    , m_conversions(makeLane())
    , m_reads(makeLane())
{
    m_shared->receiver = this;
}

DeckWorker::~DeckWorker()
{
    m_shared->cancel.store(true);
    {
        QMutexLocker lock(&m_shared->mutex);
        m_shared->receiver = nullptr;
    }
    const QDeadlineTimer deadline(kDeckWorkerQuitWaitMs);
    retireLane(m_conversions, deadline);
    retireLane(m_reads, deadline);
}

void DeckWorker::convert(const QString& assetId, const QString& path, const QString& folder, bool report)
{
    m_conversions->start([shared = m_shared, assetId, path, folder, report] {
        QString error;
        SofficeTimeouts timeouts;
        timeouts.cancel = &shared->cancel;
        const QStringList pages = convertDeckToSlideImages(path, folder, &error, timeouts);
        if (shared->cancel.load())
            return;
        shared->post([assetId, path, pages, error, report](DeckWorker* worker) {
            emit worker->converted(assetId, path, pages, error, report);
        });
    });
}

void DeckWorker::readPptx(quint64 ticket, const QString& path, const QString& folder)
{
    m_reads->start([shared = m_shared, ticket, path, folder] {
        if (shared->cancel.load())
            return;
        const PptxDeck deck = readPptxDeck(path, folder);
        shared->post([ticket, deck](DeckWorker* worker) { emit worker->pptxRead(ticket, deck); });
    });
}

void DeckWorker::waitForDone()
{
    m_conversions->waitForDone();
    m_reads->waitForDone();
}

} // namespace ryx
