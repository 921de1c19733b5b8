#pragma once

#include "import/decks/PptxDeck.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

namespace ryx {

// Runs the slow deck work (an office conversion may take minutes) one job at a time on a
// thread of its own. Results come back as signals on the thread the worker lives on,
// keyed by what the caller passed in, so the caller applies them to whatever still exists.
class DeckWorker : public QObject {
    Q_OBJECT

public:
    explicit DeckWorker(QObject* parent = nullptr);
    // Drops the jobs not yet started and waits for the running one.
    ~DeckWorker() override;

    // Page images of the deck into `folder`.
    void convert(const QString& assetId, const QString& path, const QString& folder, bool report);
    // The slides of a PowerPoint file, pictures into `folder`.
    void readPptx(quint64 ticket, const QString& path, const QString& folder);

    // Waits until every queued job has run (its result is still delivered by the event loop).
    void waitForDone();

signals:
    void converted(const QString& assetId, const QString& path, const QStringList& pages, const QString& error,
                   bool report);
    void pptxRead(quint64 ticket, const ryx::PptxDeck& deck);

private:
    QThreadPool m_pool;
};

} // namespace ryx
