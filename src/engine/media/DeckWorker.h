#pragma once

#include "import/decks/PptxDeck.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QThreadPool;

namespace ryx {

// How long destroying the deck worker waits for its running job once cancelled.
inline constexpr int kDeckWorkerQuitWaitMs = 1000;

// Runs the slow deck work off the GUI thread in two lanes of one job at a time each: the
// conversions to page pictures (an office conversion may take minutes), and the reads of a
// PowerPoint file being presented, which never wait behind a queued conversion. Results
// come back as signals on the thread the worker lives on,
// keyed by what the caller passed in, so the caller applies them to whatever still exists.
class DeckWorker : public QObject {
    Q_OBJECT

public:
    explicit DeckWorker(QObject* parent = nullptr);
    // Drops the jobs not yet started, cancels the running ones (a LibreOffice process group
    // is killed, a PDF stops before the next page) and waits for them up to
    // kDeckWorkerQuitWaitMs; a job still running then is left behind with its thread, and
    // its result is dropped.
    ~DeckWorker() override;

    // Page images of the deck into `folder`.
    void convert(const QString& assetId, const QString& path, const QString& folder, bool report);
    // The slides of a PowerPoint file, pictures into `folder`.
    void readPptx(quint64 ticket, const QString& path, const QString& folder);

    // Waits until every queued job of both lanes has run (its result is still delivered by
    // the event loop).
    void waitForDone();

signals:
    void converted(const QString& assetId, const QString& path, const QStringList& pages, const QString& error,
                   bool report);
    void pptxRead(quint64 ticket, const ryx::PptxDeck& deck);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    // Owned, but left undeleted when a job outlives the quit wait: their destructors wait.
    QThreadPool* m_conversions = nullptr;
    QThreadPool* m_reads = nullptr;
};

} // namespace ryx
