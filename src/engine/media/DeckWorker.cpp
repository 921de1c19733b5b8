#include "engine/media/DeckWorker.h"

#include "import/decks/OfficeDecks.h"

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>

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

} // namespace

DeckWorker::DeckWorker(QObject* parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>())
    , m_pool(new QThreadPool)
{
    m_shared->receiver = this;
    m_pool->setMaxThreadCount(1);
    m_pool->setExpiryTimeout(-1);
}

DeckWorker::~DeckWorker()
{
    m_shared->cancel.store(true);
    {
        QMutexLocker lock(&m_shared->mutex);
        m_shared->receiver = nullptr;
    }
    m_pool->clear();
    if (m_pool->waitForDone(kDeckWorkerQuitWaitMs)) {
        delete m_pool;
        return;
    }
    qWarning("A slide deck job was still running when the program closed; it was left to end with it.");
    abandonedPools()->push_back(m_pool);
}

void DeckWorker::convert(const QString& assetId, const QString& path, const QString& folder, bool report)
{
    m_pool->start([shared = m_shared, assetId, path, folder, report] {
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
    m_pool->start([shared = m_shared, ticket, path, folder] {
        if (shared->cancel.load())
            return;
        const PptxDeck deck = readPptxDeck(path, folder);
        shared->post([ticket, deck](DeckWorker* worker) { emit worker->pptxRead(ticket, deck); });
    });
}

void DeckWorker::waitForDone()
{
    m_pool->waitForDone();
}

} // namespace ryx
