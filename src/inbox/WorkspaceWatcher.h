#pragma once

#include "inbox/ImportLookups.h"
#include "inbox/ImportRead.h"
#include "inbox/ProPresenterAdapter.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

namespace ryx {

class ExternalImporter;
class KelvaneEngine;
class SourceMappingStore;

// Imports whatever settles in the documents folder's inbox, once per content, and reports
// one line per file. The GUI thread keeps the file-system notifications, the candidate
// filter, one stat per settling file and the apply halves; one worker thread does every
// walk, folder snapshot, classification, fingerprint and read half, one job at a time in
// the order they were asked for. A job's result comes back to the GUI thread and is dropped
// when the watcher was stopped meanwhile. Long lists on the GUI thread (watches to add,
// paths to filter, stat or submit) are worked through a few milliseconds per event-loop
// turn, in order, so that a folder of thousands of files holds no frame back.
class WorkspaceWatcher : public QObject {
    Q_OBJECT

public:
    struct Snapshot {
        qint64 size = -1; // -1: not taken yet (a folder waiting for its walk)
        QDateTime modified;
        int changes = 0;

        bool sameAs(const Snapshot& other) const { return size == other.size && modified == other.modified; }
    };

    // The defaults are the program's; tests shorten them.
    struct Intervals {
        int debounceMs = 800;
        int settleMs = 700;
        int changingTicks = 60;
    };

    // What the worker reads presentations with, and a call before each walk, folder
    // snapshot and fingerprint it makes: tests check threads and hold a read half there.
    struct Seams {
        ProPresenterAdapter::Readers readers = ProPresenterAdapter::Readers::standard();
        std::function<void(const QString& path)> touching;
    };

    explicit WorkspaceWatcher(QObject* parent = nullptr);
    ~WorkspaceWatcher() override;

    // Before start.
    void setIntervals(const Intervals& intervals);
    void setSeams(const Seams& seams);

    void start(KelvaneEngine* engine, const QString& folder, SourceMappingStore* store, bool force);
    void stop();
    void enqueue(const QStringList& paths);
    void importPath(const QString& path);

    QString candidatePath(const QString& path) const;
    QString inboxPlaylistId();

    bool isStarted() const { return m_engine != nullptr; }
    const QString& inboxFolder() const { return m_inboxFolder; }
    const QStringList& recentLines() const { return m_recentLines; }
    QStringList watchedPaths() const;

signals:
    void taken(const QString& line);
    void idle();

private:
    struct Outcome;
    class Worker;

    void onDirectoryChanged(const QString& folder);
    void scanQueued();
    void settleTick();
    void settleFolders(const QStringList& folders, const QStringList& ready);
    void settle(const QString& path, const Snapshot& now, QStringList& ready);
    void importReady(QStringList ready, std::function<void()> after = {});

    struct Sliced {
        QStringList items;
        qsizetype done = 0;
        std::function<void(const QStringList& slice)> each;
        std::function<void()> after;
    };

    void sliced(QStringList items, std::function<void(const QStringList& slice)> each,
                std::function<void()> after = {});
    void runSlices();
    void submit(std::function<void(Outcome&)> work, std::function<void(Outcome&)> done);
    void lookAtInbox();
    void watch(const QStringList& folders, const QStringList& files);
    void addWatches(const QStringList& paths);
    void forgetDroppedWatch(const QString& path);
    void addPending(const QHash<QString, Snapshot>& snapshots);
    void submitImport(const QString& path, ImportLookups lookups);
    void applyImport(const QString& path, Outcome& outcome);
    void jobDone(const QString& path);
    void inboxVanished();
    void watchParentOfInbox();
    void armDebounce();
    void report(const QString& line);
    void maybeIdle();
    void dropWork();

    KelvaneEngine* m_engine = nullptr;
    SourceMappingStore* m_store = nullptr;
    QString m_inboxFolder;
    QString m_rememberedPlaylistId;
    QFileSystemWatcher m_watcher;
    QHash<QString, qint64> m_scanQueue; // path -> when its scan is due (m_clock)
    QHash<QString, Snapshot> m_pending;
    QTimer m_debounceTimer;
    QTimer m_settleTimer;
    QStringList m_recentLines;
    bool m_importing = false;

    Intervals m_intervals;
    std::shared_ptr<const Seams> m_seams;
    QElapsedTimer m_clock;
    QSet<QString> m_busy;       // paths whose import job is queued or running
    QSet<QString> m_again;      // reported while busy: looked at again once applied
    QHash<QString, std::shared_ptr<std::atomic<bool>>> m_eventsDue; // folder -> its listing job started
    QSet<QString> m_watched;    // added to m_watcher or waiting in a slice for it
    QSet<QString> m_refused;    // watches the system refused, logged once
    std::deque<Sliced> m_slices;
    bool m_slicing = false; // runSlices is on the stack
    QTimer m_sliceTimer;    // the next turn's slices
    QString m_parentWatch;      // the nearest existing parent of a vanished inbox
    bool m_folderSnapshotsDue = false;
    int m_jobs = 0;
    std::atomic<quint64> m_generation{0}; // read by the worker: jobs of an older one are dropped
    std::unique_ptr<Worker> m_worker;
};

} // namespace ryx
