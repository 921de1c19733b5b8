#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace ryx {

class FileOps;
class KelvaneEngine;
struct ImportRunState;

// One import of the wizard's queue, off the GUI thread: each item's file work (reading,
// decoding, converting, copying) runs on a worker of the run's own, and what reaches the
// engine is applied on the GUI thread between event-loop turns, a large library pass over
// several. Items go in queue order, one line each, in the wizard's words. Nothing the
// worker holds refers to the run or its owner, so either may be deleted while a file is
// still being read: what that read returns is dropped.
class ImportRun : public QObject {
    Q_OBJECT

public:
    // `engine` may be null: every importable item is then reported as skipped, and nothing
    // is read. The engine must outlive the run's applies (it does: the shell owns both).
    ImportRun(KelvaneEngine* engine, const QStringList& queue, QObject* parent = nullptr);
    // Cancels; returns at once, without waiting for the worker.
    ~ImportRun() override;

    // Starts the run; returns at once. Once only.
    void start();
    // Nothing more is applied and no further line comes; an item being read is dropped
    // when its read returns, a LibreOffice conversion is stopped, a pass stops at its next
    // song. `finished` is not emitted after a cancel.
    void cancel();

    bool isRunning() const;
    bool isCancelled() const;
    // The lines so far, in queue order.
    QStringList lines() const;

    // Seams, set before start. The own documents are read through `files` (default: the
    // local file system). `hook` is called on the thread that is about to read or copy a
    // queued file, with that file's path, before it does: tests record the thread, or
    // hold the read there.
    void setFileOps(std::shared_ptr<FileOps> files);
    // The queue's format words (ImportKinds::formatLabel), one per queued path, when the
    // caller worked them out already; otherwise the run's worker does.
    void setKnownFormats(const QStringList& formats);
    void setReadHook(std::function<void(const QString& path)> hook);

signals:
    // An item's line, as the item ends; `index` is its place in the queue. An empty queue
    // gives the single line "Nothing to import." with index 0.
    void itemFinished(int index, const QString& line);
    // Items done out of items queued: (0, n) at the start, then after every line.
    void progressChanged(int done, int queued);
    // After the last line.
    void finished();

private:
    class Steps;
    std::shared_ptr<ImportRunState> m_state; // shared with the worker's jobs
    std::unique_ptr<Steps> m_steps;
};

} // namespace ryx
