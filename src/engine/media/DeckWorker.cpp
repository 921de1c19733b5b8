#include "engine/media/DeckWorker.h"

#include "import/decks/OfficeDecks.h"

#include <QMetaObject>
#include <QPointer>

namespace ryx {

DeckWorker::DeckWorker(QObject* parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1);
}

DeckWorker::~DeckWorker()
{
    m_pool.clear();
    m_pool.waitForDone();
}

void DeckWorker::convert(const QString& assetId, const QString& path, const QString& folder, bool report)
{
    m_pool.start([this, assetId, path, folder, report] {
        QString error;
        const QStringList pages = convertDeckToSlideImages(path, folder, &error);
        // Queued to this object: dropped when it is gone by the time the loop runs.
        QMetaObject::invokeMethod(this, [this, assetId, path, pages, error, report] {
            emit converted(assetId, path, pages, error, report);
        }, Qt::QueuedConnection);
    });
}

void DeckWorker::readPptx(quint64 ticket, const QString& path, const QString& folder)
{
    m_pool.start([this, ticket, path, folder] {
        const PptxDeck deck = readPptxDeck(path, folder);
        QMetaObject::invokeMethod(this, [this, ticket, deck] { emit pptxRead(ticket, deck); }, Qt::QueuedConnection);
    });
}

void DeckWorker::waitForDone()
{
    m_pool.waitForDone();
}

} // namespace ryx
