/*
 * Turns changes in a watched folder tree into imports, with tree walks and file reads on one
 * worker thread and the bookkeeping on the GUI thread. A path waits in m_scanQueue until its
 * events go quiet, then in m_pending until two looks at it agree, then in m_busy while
 * submitImport() reads it and applyImport() writes the result to the engine and the store. Long
 * lists go through sliced(), so that no event-loop turn grows long. Job results come back through
 * submit(), which drops them once dropWork() has raised m_generation. start() sets the engine,
 * without which events and timers do nothing.
 */
#include "inbox/WorkspaceWatcher.h"

#include "documents/Fingerprint.h"
#include "documents/packages/DocumentsFolder.h"
#include "engine/KelvaneEngine.h"
#include "import/ImportKinds.h"
#include "inbox/ExternalImporter.h"
#include "inbox/ImporterFunctions.h"
#include "inbox/SourceMappingStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

Q_LOGGING_CATEGORY(lcInbox, "ryx.inbox")

constexpr int kExpandDepth = 8;
// A GUI-thread turn of list work: slices of this many paths, until this much time has gone.
constexpr qsizetype kSliceItems = 32;
// 4 ms. The clock is read between slices and not inside one, so a single slow slice can still run
// past it.
constexpr qint64 kSliceBudgetNs = 4'000'000;

QString watcherText(const char* text)
{
    return QCoreApplication::translate("WorkspaceWatcher", text);
}

// Links, pipes, sockets and devices are neither watched, entered nor imported.
bool plainEntry(const QFileInfo& info)
{
    // isFile() and isDir() follow links and answer for the target, so the link test has to be made
    // on its own.
    return !info.isSymLink() && (info.isFile() || info.isDir());
}

QString cleanAbsolute(const QString& path)
{
    // Works on the text of the path and resolves no links. The sets and hashes here compare paths
    // as strings, so "/in//a" and "/in/x/../a" must both become "/in/a".
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

using Snapshot = WorkspaceWatcher::Snapshot;
using Seams = WorkspaceWatcher::Seams;

// The hook is optional. It is called from worker jobs, so whatever it does must not rely on being
// on the GUI thread.
void touch(const Seams& seams, const QString& path)
{
    if (seams.touching)
        seams.touching(path);
}

Snapshot fileSnapshot(const QFileInfo& info)
{
    // The last field counts the changes seen while pending, so a fresh snapshot starts at 0.
    return {info.size(), info.lastModified(), 0};
}

// Worker. The total size of the files below, hidden ones included, and the latest time of
// the folder and of those files.
Snapshot folderSnapshot(const QString& path, const Seams& seams)
{
    touch(seams, path);
    // Starting from the folder's own time makes a file added or removed directly in it show even
    // when the sizes add up as before.
    Snapshot snapshot{0, QFileInfo(path).lastModified(), 0};
    // Without FollowSymlinks the iterator does not descend into linked folders, so a link back to
    // a parent cannot make the walk endless.
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink() || !info.isFile())
            continue;
        // Files of 100 and 250 bytes give 350; growth of one file shows in the sum even if its
        // time stays the same.
        snapshot.size += info.size();
        snapshot.modified = std::max(snapshot.modified, info.lastModified());
    }
    return snapshot;
}

Snapshot snapshotOf(const QString& path, const QFileInfo& info, const Seams& seams)
{
    return info.isDir() ? folderSnapshot(path, seams) : fileSnapshot(info);
}

// Worker. The folder and every plain file and folder below it, hidden entries and links
// left out, folders first.
void walkTree(const QString& root, const Seams& seams, QStringList& folders, QStringList& files)
{
    touch(seams, root);
    folders.append(root);
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (!plainEntry(info))
            continue;
        (info.isDir() ? folders : files).append(cleanAbsolute(info.filePath()));
    }
}

// Worker. The source of a mapping with this fingerprint whose file is gone; the shortest
// (a file's own source before its fragments), empty when none.
QString goneSource(const QHash<QString, SourceMapping>& mappings, const QString& fingerprint,
                   const QString& newSource)
{
    // Only sources with this prefix name a path that can be looked up on disk; the prefix is cut
    // off before the lookup.
    static const QString scheme = u"file:"_s;
    QString best;
    for (const SourceMapping& mapping : mappings) {
        const QString& source = mapping.source;
        if (mapping.fingerprint != fingerprint || !source.startsWith(scheme) || source == newSource
            || source.startsWith(newSource + u'#'))
            continue;
        // On equal length the smaller string wins, so the answer does not depend on the order of
        // the hash. "file:/in/a" beats "file:/in/a#2".
        if (!best.isEmpty() && (source.size() > best.size() || (source.size() == best.size() && source >= best)))
            continue;
        // A fragment of a file that is still there is not gone: any "#" may end the path.
        bool present = QFileInfo::exists(source.mid(scheme.size()));
        // Tries the path up to each "#" in turn. "file:/in/a#b.txt#2" is looked up whole, then as
        // "/in/a", then as "/in/a#b.txt", and counts as present at the first hit.
        for (qsizetype hash = source.indexOf(u'#'); !present && hash >= 0; hash = source.indexOf(u'#', hash + 1))
            present = QFileInfo::exists(source.mid(scheme.size(), hash - scheme.size()));
        if (!present)
            best = source;
    }
    return best;
}

} // namespace

// Runs the posted jobs one at a time, in order, on a thread of its own; jobs not started
// when it is destroyed are dropped, the running one is finished.
class WorkspaceWatcher::Worker {
public:
    // QThread::create() only prepares the thread. run() begins with start() in the body, when the
    // mutex, the queue and the flag are already built.
    Worker()
        : m_thread(QThread::create([this] { run(); }))
    {
        m_thread->setObjectName(u"Inbox worker"_s);
        m_thread->start();
    }

    ~Worker()
    {
        {
            // The flag is set under the lock: otherwise the worker could find it false, miss the
            // notification and then sleep for good, and wait() below would never return.
            const std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        // run() uses the members of this object, so they may not go before the thread has ended.
        m_thread->wait();
    }

    // Returns at once. Since jobs run in the order posted, a later job can count on what an
    // earlier one did on disk.
    void post(std::function<void()> job)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

private:
    void run()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_quit || !m_jobs.empty(); });
                // Tested before the queue is looked at, which is what drops the jobs still
                // waiting.
                if (m_quit)
                    return;
                // The job is moved out under the lock but run after it is released, so post() on
                // the GUI thread never waits for a job's disk work.
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_quit = false;
    std::unique_ptr<QThread> m_thread;
};

// What a job found, for the GUI thread.
struct WorkspaceWatcher::Outcome {
    // Gone is the default, so a job that returns early, because the path is no longer plain or the
    // generation has moved on, leaves an outcome that applies nothing. Torn means the path changed
    // during the read, Skipped that its content is already recorded.
    enum Import { Gone, NoImporter, PlainFolder, Torn, Skipped, Read };

    bool inboxMissing = false;
    QStringList folders; // to watch, before the files
    QStringList files;
    QStringList entries; // to enqueue
    QHash<QString, Snapshot> snapshots;

    Import import = Gone;
    // Found on the worker and used again by applyImport(), which lets the same importer apply what
    // it read.
    const ExternalImporter* importer = nullptr;
    QString fingerprint;
    QString renamedFrom;                    // the gone source whose mappings the read took over
    QHash<QString, SourceMapping> takenOver; // those mappings as the copies had them
    ImportRead read;
    Snapshot after;
};

WorkspaceWatcher::WorkspaceWatcher(QObject* parent)
    : QObject(parent)
    , m_seams(std::make_shared<const Seams>())
    , m_worker(std::make_unique<Worker>())
{
    m_sliceTimer.setSingleShot(true);
    m_sliceTimer.setInterval(0);
    m_debounceTimer.setSingleShot(true);
    m_debounceTimer.setInterval(m_intervals.debounceMs);
    // Repeating, unlike the other two timers: it ticks until importReady() finds nothing pending.
    m_settleTimer.setInterval(m_intervals.settleMs);
    // Due times in m_scanQueue are readings of this clock, so they compare only with its
    // elapsed().
    m_clock.start();
    connect(&m_sliceTimer, &QTimer::timeout, this, &WorkspaceWatcher::runSlices);
    connect(&m_debounceTimer, &QTimer::timeout, this, &WorkspaceWatcher::scanQueued);
    connect(&m_settleTimer, &QTimer::timeout, this, &WorkspaceWatcher::settleTick);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &WorkspaceWatcher::onDirectoryChanged);
    // A program that saves by replacing the file ends the watch on the old one. Forgetting the
    // path here lets the next listing of its folder watch the new file.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this](const QString& path) {
        forgetDroppedWatch(path);
        enqueue({path});
    });
}

WorkspaceWatcher::~WorkspaceWatcher()
{
    // Comes before the worker is ended: with the generation raised, waiting jobs do nothing, and a
    // running import gives up if it has not yet reached its read. The worker then has to end
    // before the other members go, because its jobs read m_generation.
    stop();
    // Waits for the one running job at most; its result is dropped.
    m_worker.reset();
}

// Paths already queued keep the due time they were given; the new debounce counts from the next
// event on.
void WorkspaceWatcher::setIntervals(const Intervals& intervals)
{
    m_intervals = intervals;
    m_debounceTimer.setInterval(intervals.debounceMs);
    m_settleTimer.setInterval(intervals.settleMs);
}

void WorkspaceWatcher::setSeams(const Seams& seams)
{
    // A new object instead of a change in place: jobs hold a pointer to the set they were
    // submitted with, so it never changes under the worker.
    m_seams = std::make_shared<const Seams>(seams);
}

QStringList WorkspaceWatcher::watchedPaths() const
{
    // Asks the system watcher and not m_watched, which also holds paths whose watch still waits
    // for its slice.
    return m_watcher.directories() + m_watcher.files();
}

void WorkspaceWatcher::start(KelvaneEngine* engine, const QString& folder, SourceMappingStore* store, bool force)
{
    // A running watcher ignores a second start; changing the folder takes a stop() first.
    if (m_engine || !engine)
        return;
    // The setting counts as on when it was never written, and `force` passes over it.
    if (!force && !QSettings().value(u"inbox/enabled"_s, true).toBool())
        return;
    m_engine = engine;
    m_store = store ? store : &SourceMappingStore::instance();
    m_inboxFolder =
        cleanAbsolute(folder.isEmpty() ? documentsSubfolder(InboxFolder, documentsRoot()) : folder);
    m_store->prune(*m_engine);

    // The folders are made on the worker, before its first look.
    const bool documents = folder.isEmpty();
    // Jobs capture copies like this one, since the member belongs to the GUI thread and may change
    // while a job runs.
    const QString inbox = m_inboxFolder;
    submit(
        [documents, inbox](Outcome&) {
            if (documents)
                ensureDocumentsFolder();
            QDir().mkpath(inbox);
        },
        [](Outcome&) {});
    // The worker keeps the order of its jobs, so this look finds the folder that the job above has
    // made.
    lookAtInbox();
}

// Leaves the object ready for another start(). m_engine is cleared because the event and timer
// handlers test it to see whether the watcher runs.
void WorkspaceWatcher::stop()
{
    // Checked for empty first, since QFileSystemWatcher prints a warning when told to remove
    // nothing.
    const QStringList watched = watchedPaths();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    m_watched.clear();
    m_parentWatch.clear();
    dropWork();
    m_engine = nullptr;
}

// Forgets everything queued, pending and running: results of jobs already posted are dropped.
void WorkspaceWatcher::dropWork()
{
    m_debounceTimer.stop();
    m_settleTimer.stop();
    m_sliceTimer.stop();
    m_scanQueue.clear();
    m_pending.clear();
    m_busy.clear();
    m_again.clear();
    m_eventsDue.clear();
    // The callback that would clear this flag is among the dropped results; left set, it would
    // block folder snapshots for good. The same holds for m_importing below.
    m_folderSnapshotsDue = false;
    // m_slicing is left alone, because runSlices() may be the caller further up the stack and
    // clears it itself.
    m_slices.clear();
    m_importing = false;
    m_jobs = 0;
    // Posted jobs cannot be taken back, so they are told apart by this number. Setting m_jobs to 0
    // holds only because submit() does not count down for results of an older generation.
    ++m_generation;
}

// Works through `items` a slice at a time, after the lists asked for before, and calls
// `after` once the last slice is done. Runs at once when nothing waits, else in later
// event-loop turns.
void WorkspaceWatcher::sliced(QStringList items, std::function<void(const QStringList& slice)> each,
                              std::function<void()> after)
{
    // 70 items are handed over as slices of 32, 32 and 6. An empty list gets no slice, but its
    // `after` still runs.
    m_slices.push_back({std::move(items), 0, std::move(each), std::move(after)});
    // With nothing waiting, `each` and `after` may have run before this returns, so callers must
    // have their state in order first. A list added from inside a slice is only queued, and the
    // loop already running reaches it.
    if (!m_slicing && !m_sliceTimer.isActive())
        runSlices();
}

void WorkspaceWatcher::runSlices()
{
    // Keeps a nested call from starting a second loop over the same queue while a callback is on
    // the stack.
    if (m_slicing)
        return;
    m_slicing = true;
    QElapsedTimer turn;
    turn.start();
    // A slice may stop the watcher, which empties m_slices: nothing is held across a call.
    while (!m_slices.empty() && turn.nsecsElapsed() < kSliceBudgetNs) {
        Sliced& task = m_slices.front();
        const QStringList slice = task.items.mid(task.done, kSliceItems);
        task.done += slice.size();
        if (task.done < task.items.size()) {
            // A copy, because the call may empty m_slices and so destroy the function that is
            // being run. `task` is not used after the call for the same reason.
            const auto each = task.each;
            each(slice);
            continue;
        }
        // The last slice takes the whole task out of the queue before calling it, so the callbacks
        // can add lists or empty the queue without touching what they run from.
        const Sliced last = std::move(task);
        m_slices.pop_front();
        if (!slice.isEmpty())
            last.each(slice);
        if (last.after)
            last.after();
    }
    m_slicing = false;
    if (m_slices.empty()) {
        // The last list may finish after the last job, so idleness has to be judged here too.
        maybeIdle();
        return;
    }
    // A zero timer, not a posted call: the timers and paints due meanwhile come first.
    if (!m_sliceTimer.isActive())
        m_sliceTimer.start();
}

void WorkspaceWatcher::submit(std::function<void(Outcome&)> work, std::function<void(Outcome&)> done)
{
    // Counted from the moment of posting, so that maybeIdle() stays quiet while a job waits, runs
    // or has its result under way.
    ++m_jobs;
    const quint64 generation = m_generation;
    m_worker->post([this, generation, work = std::move(work), done = std::move(done)]() mutable {
        // The worker fills it before the queued call is posted and the GUI thread reads it
        // afterwards, so the two never use it at once and it needs no lock.
        auto outcome = std::make_shared<Outcome>();
        if (generation == m_generation.load())
            work(*outcome);
        // Queued to this object, so `done` runs on its thread and may use the members freely.
        QMetaObject::invokeMethod(
            this,
            [this, generation, outcome, done = std::move(done)] {
                if (generation != m_generation.load())
                    return;
                // Taken off before `done`, which may submit further jobs; idleness is judged after
                // it, when those are counted.
                --m_jobs;
                done(*outcome);
                maybeIdle();
            },
            Qt::QueuedConnection);
    });
}

// The start's look: watch the tree and queue what already lies in it.
void WorkspaceWatcher::lookAtInbox()
{
    const QString inbox = m_inboxFolder;
    const std::shared_ptr<const Seams> seams = m_seams;
    submit(
        [inbox, seams](Outcome& outcome) {
            const QFileInfo info(inbox);
            // A link standing where the inbox should be counts as a missing inbox, in line with
            // plainEntry().
            if (!info.isDir() || info.isSymLink()) {
                outcome.inboxMissing = true;
                return;
            }
            walkTree(inbox, *seams, outcome.folders, outcome.files);
            touch(*seams, inbox);
            outcome.entries = ImportKinds::expandingFolders({inbox}, kExpandDepth);
            outcome.entries.removeAll(inbox);
        },
        [this](Outcome& outcome) {
            if (outcome.inboxMissing) {
                watchParentOfInbox();
                return;
            }
            // Watches are asked for before the entries are queued, so most later changes reach the
            // queue as events.
            watch(outcome.folders, outcome.files);
            enqueue(outcome.entries);
        });
}

void WorkspaceWatcher::watch(const QStringList& folders, const QStringList& files)
{
    // Folders before files: a file made meanwhile still shows as an event of its folder.
    QStringList missing;
    for (const QStringList* list : {&folders, &files}) {
        for (const QString& path : *list) {
            if (!m_watched.contains(path)) {
                // Noted before the system has accepted the watch, so that a second listing coming
                // before the slices run does not ask for the same path again. addWatches() takes
                // it back on refusal.
                m_watched.insert(path);
                missing.append(path);
            }
        }
    }
    if (!missing.isEmpty())
        sliced(std::move(missing), [this](const QStringList& slice) { addWatches(slice); });
}

void WorkspaceWatcher::addWatches(const QStringList& paths)
{
    // addPaths() returns what it could not watch, for example a file deleted meanwhile. Such a
    // path leaves m_watched, so a later listing tries again, while m_refused holds the warning to
    // one per path.
    for (const QString& refused : m_watcher.addPaths(paths)) {
        m_watched.remove(refused);
        if (!m_refused.contains(refused)) {
            m_refused.insert(refused);
            qCWarning(lcInbox, "[RYX Inbox] the system refused to watch %s", qPrintable(refused));
        }
    }
}

// Maps a changed path to the thing to import: the outermost folder of a known kind on the way
// down, else the path itself, or empty when it is to be ignored. If "/in/set/show" is of a known
// kind, a change to "/in/set/show/img/a.png" yields "/in/set/show".
QString WorkspaceWatcher::candidatePath(const QString& path) const
{
    if (m_inboxFolder.isEmpty())
        return {};
    const QString clean = cleanAbsolute(path);
    // The slash keeps "/inbox2/a" from counting as below "/inbox", and it also rules out the inbox
    // itself.
    const QString prefix = m_inboxFolder + u'/';
    if (!clean.startsWith(prefix))
        return {};
    const QStringList parts = clean.mid(prefix.size()).split(u'/', Qt::SkipEmptyParts);
    QString built = m_inboxFolder;
    for (const QString& part : parts) {
        // Tested at every level, so a file under a hidden folder is refused along with the folder.
        if (part.startsWith(u'.') || part.startsWith(u"~$"))
            return {};
        built += u'/' + part;
        const QFileInfo info(built);
        if (info.isSymLink())
            return {};
        if (info.isDir()) {
            if (ImportKinds::kindOf(built) != ImportKinds::Other)
                return built;
        } else if (info.exists() && !info.isFile()) {
            return {};
        }
    }
    if (parts.isEmpty())
        return {};
    // Names of files still being downloaded or written. Only the last suffix counts, in lower
    // case: "talk.pdf.PART" is refused, and the rename to "talk.pdf" brings a new event.
    static const QStringList unfinished = {u"download"_s, u"crdownload"_s, u"part"_s, u"tmp"_s, u"partial"_s};
    if (unfinished.contains(QFileInfo(clean).suffix().toLower()))
        return {};
    // A path that no longer exists passes here; scanQueued() drops it when it looks at the disk.
    return clean;
}

void WorkspaceWatcher::enqueue(const QStringList& paths)
{
    if (!m_engine)
        return;
    // Taken before slicing, so time spent waiting for a slice counts towards the debounce.
    const qint64 due = m_clock.elapsed() + m_intervals.debounceMs;
    // The filter looks at every folder on the way: a listing of thousands costs slices.
    sliced(
        paths,
        [this, due](const QStringList& slice) {
            for (const QString& path : slice) {
                const QString candidate = candidatePath(path);
                if (candidate.isEmpty())
                    continue;
                // An import of this path is under way and may have missed the change, so jobDone()
                // queues the path again afterwards.
                if (m_busy.contains(candidate)) {
                    m_again.insert(candidate);
                    continue;
                }
                // A new event overwrites the due time. With a debounce of 500 ms, events at 0 and
                // 300 make the path due at 800.
                m_scanQueue.insert(candidate, due);
            }
        },
        [this] { armDebounce(); });
}

// The debounce is kept per path: the timer fires for the earliest due path and scans every
// path due by then.
void WorkspaceWatcher::armDebounce()
{
    if (m_scanQueue.isEmpty() || m_debounceTimer.isActive())
        return;
    qint64 earliest = std::numeric_limits<qint64>::max();
    for (const qint64 due : std::as_const(m_scanQueue))
        earliest = std::min(earliest, due);
    // An overdue path gives 0, which fires in the next event-loop turn.
    m_debounceTimer.start(int(std::clamp<qint64>(earliest - m_clock.elapsed(), 0, m_intervals.debounceMs)));
}

// The system drops the watch of what was deleted or moved away; a file made again under
// its name is to be watched again.
void WorkspaceWatcher::forgetDroppedWatch(const QString& path)
{
    if (m_watched.contains(path) && !m_watcher.files().contains(path) && !m_watcher.directories().contains(path))
        m_watched.remove(path);
}

void WorkspaceWatcher::onDirectoryChanged(const QString& folder)
{
    forgetDroppedWatch(folder);
    if (!m_engine)
        return;
    // Events of the parent serve only to find the inbox again; what else lies there is not
    // imported.
    if (!m_parentWatch.isEmpty() && folder == m_parentWatch) {
        watchParentOfInbox();
        return;
    }
    if (folder == m_inboxFolder) {
        const QFileInfo inbox(m_inboxFolder);
        if (!inbox.isDir() || inbox.isSymLink()) {
            inboxVanished();
            return;
        }
    }
    // Events while a listing of the folder waits for the worker are covered by it.
    if (const auto due = m_eventsDue.constFind(folder); due != m_eventsDue.cend() && !due.value()->load())
        return;
    // Shared by the job and m_eventsDue. While it is false the listing is still to come and will
    // show further changes; once true, a new event needs a job of its own.
    const auto started = std::make_shared<std::atomic<bool>>(false);
    m_eventsDue.insert(folder, started);
    const std::shared_ptr<const Seams> seams = m_seams;
    const bool inbox = folder == m_inboxFolder;
    submit(
        [folder, seams, started, inbox](Outcome& outcome) {
            // Set before the listing: set after it, a change made during the listing would be
            // taken as covered and be lost.
            started->store(true);
            touch(*seams, folder);
            const QFileInfo info(folder);
            if (!plainEntry(info) || !info.isDir()) {
                // The folder is gone, but it may have been part of a folder that imports as one;
                // candidatePath() then turns this path into that outer folder.
                if (!inbox)
                    outcome.entries.append(folder);
                return;
            }
            const QFileInfoList entries = QDir(folder).entryInfoList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
            for (const QFileInfo& entry : entries)
                outcome.entries.append(cleanAbsolute(entry.filePath()));
            // A deletion leaves no entry to report, so the folder itself is queued to have what it
            // belongs to looked at again.
            if (!inbox)
                outcome.entries.append(folder);
            // Walks the whole tree below, since a folder moved in arrives with contents that are
            // not watched yet.
            walkTree(folder, *seams, outcome.folders, outcome.files);
        },
        [this, folder, started](Outcome& outcome) {
            // A later event may have put its own flag here, which must stay until its own job
            // ends.
            if (m_eventsDue.value(folder) == started)
                m_eventsDue.remove(folder);
            watch(outcome.folders, outcome.files);
            enqueue(outcome.entries);
        });
}

void WorkspaceWatcher::inboxVanished()
{
    // Done first: the call at the end may submit a new look, which has to belong to the new
    // generation to be kept.
    dropWork();
    const QStringList watched = watchedPaths();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    m_watched.clear();
    m_parentWatch.clear();
    watchParentOfInbox();
}

// A vanished inbox is awaited through its nearest existing parent; once a folder is there
// again it is looked at as at the start.
void WorkspaceWatcher::watchParentOfInbox()
{
    const QFileInfo inbox(m_inboxFolder);
    if (inbox.isDir() && !inbox.isSymLink()) {
        // The inbox is back, so the parent's watch goes before the tree is watched afresh.
        if (!m_parentWatch.isEmpty()) {
            m_watcher.removePath(m_parentWatch);
            m_watched.remove(m_parentWatch);
        }
        m_parentWatch.clear();
        lookAtInbox();
        return;
    }
    QString parent = inbox.absolutePath();
    // Climbs to the first folder that exists. With "/a/b/in" lost and only "/a" left, "/a" is
    // watched; once "/a/b" appears, the event leads back here and the watch moves down to it.
    while (!QFileInfo(parent).isDir()) {
        const QString up = QFileInfo(parent).absolutePath();
        // The root is its own parent, so the climb ends there without a watch.
        if (up == parent)
            return;
        parent = up;
    }
    if (parent == m_parentWatch)
        return;
    if (!m_parentWatch.isEmpty()) {
        m_watcher.removePath(m_parentWatch);
        m_watched.remove(m_parentWatch);
    }
    m_parentWatch = parent;
    // At once, not behind queued slices: the next look removes it again.
    if (!m_watched.contains(parent)) {
        m_watched.insert(parent);
        addWatches({parent});
    }
}

void WorkspaceWatcher::scanQueued()
{
    if (!m_engine)
        return;
    // Paths due within a short slack of each other share this scan.
    const qint64 now = m_clock.elapsed() + std::min(50, m_intervals.debounceMs / 4);
    QStringList due;
    for (auto it = m_scanQueue.begin(); it != m_scanQueue.end();) {
        // The slack is 50 ms at most: a debounce of 1000 gives 50, one of 100 gives 25.
        if (it.value() > now) {
            ++it;
            continue;
        }
        due.append(it.key());
        it = m_scanQueue.erase(it);
    }
    armDebounce();
    sliced(
        std::move(due),
        [this](const QStringList& slice) {
            for (const QString& path : slice) {
                // Already being settled: the next tick will notice the change by itself.
                if (m_pending.contains(path))
                    continue;
                if (m_busy.contains(path)) {
                    m_again.insert(path);
                    continue;
                }
                const QFileInfo info(path);
                if (!plainEntry(info))
                    continue;
                // A folder's snapshot is a walk: the first settle tick takes it on the worker.
                m_pending.insert(path, info.isDir() ? Snapshot{} : fileSnapshot(info));
            }
        },
        [this] {
            if (!m_pending.isEmpty() && !m_settleTimer.isActive())
                m_settleTimer.start();
            maybeIdle();
        });
}

// A tick's pass over the pending paths runs in slices; a tick coming while one runs is
// passed over, so that no path is stated twice within one tick.
void WorkspaceWatcher::settleTick()
{
    if (!m_engine || m_importing)
        return;
    // Stays set until the last slice of importReady() is through, and ticks meanwhile return
    // above.
    m_importing = true;
    // Shared, because the slices that fill these lists run in later turns, after this function has
    // returned.
    const auto ready = std::make_shared<QStringList>();
    const auto folders = std::make_shared<QStringList>();
    sliced(
        m_pending.keys(),
        [this, ready, folders](const QStringList& slice) {
            for (const QString& path : slice) {
                // The keys are a copy, and a path may have left m_pending between two slices.
                if (!m_pending.contains(path))
                    continue;
                const QFileInfo info(path);
                if (!plainEntry(info)) {
                    m_pending.remove(path);
                    continue;
                }
                if (info.isDir())
                    folders->append(path);
                else
                    settle(path, fileSnapshot(info), *ready);
            }
        },
        [this, ready, folders] { settleFolders(*folders, *ready); });
}

void WorkspaceWatcher::settleFolders(const QStringList& folders, const QStringList& ready)
{
    // One folder walk at a time. Ticks during a long walk go on settling files and leave the
    // folders to a later tick.
    if (!folders.isEmpty() && !m_folderSnapshotsDue) {
        m_folderSnapshotsDue = true;
        const std::shared_ptr<const Seams> seams = m_seams;
        submit(
            [folders, seams](Outcome& outcome) {
                for (const QString& folder : folders) {
                    const QFileInfo info(folder);
                    if (plainEntry(info) && info.isDir())
                        outcome.snapshots.insert(folder, folderSnapshot(folder, *seams));
                }
            },
            [this, folders](Outcome& outcome) {
                m_folderSnapshotsDue = false;
                QStringList settled;
                for (const QString& folder : folders) {
                    if (!m_pending.contains(folder))
                        continue;
                    if (const auto it = outcome.snapshots.constFind(folder); it != outcome.snapshots.cend())
                        settle(folder, it.value(), settled);
                    else
                        m_pending.remove(folder);
                }
                importReady(settled);
            });
    }
    // Files are submitted at once and do not wait for the folder walks; folders follow when their
    // job reports back.
    importReady(ready, [this] { m_importing = false; });
}

// Two equal looks in a row make a path ready. Sizes 100, 300, 300 count one change at the second
// look and are ready at the third. The path must be pending already, or the lookup below would add
// it.
void WorkspaceWatcher::settle(const QString& path, const Snapshot& now, QStringList& ready)
{
    Snapshot& pending = m_pending[path];
    // A negative size marks a path not measured yet, so this look only sets the base to compare
    // with.
    if (pending.size < 0) {
        pending = now;
        return;
    }
    if (now.sameAs(pending)) {
        ready.append(path);
        m_pending.remove(path);
        return;
    }
    // Copied out first, as the reference is dead once the path is removed. With changingTicks at
    // 3, the third change gives the path up.
    const int changes = pending.changes + 1;
    if (changes >= m_intervals.changingTicks) {
        m_pending.remove(path);
        report(watcherText("%1: still changing after a minute — skipped").arg(QFileInfo(path).fileName()));
        return;
    }
    pending = {now.size, now.modified, changes};
}

// Submits in plain string order. The paths are busy from here on, and every job of the
// batch shares one copy of the lookups: taking them walks the whole library.
void WorkspaceWatcher::importReady(QStringList ready, std::function<void()> after)
{
    std::sort(ready.begin(), ready.end());
    QStringList submitting;
    for (const QString& path : std::as_const(ready)) {
        if (m_busy.contains(path)) {
            m_again.insert(path);
            continue;
        }
        m_busy.insert(path);
        submitting.append(path);
    }
    // Taken once for the batch and only when something is submitted. They are copies that can age
    // while jobs wait, which is why applyImport() checks the store again.
    const ImportLookups lookups = submitting.isEmpty() ? ImportLookups{} : ImportLookups::of({m_engine, m_store, {}});
    sliced(
        std::move(submitting),
        [this, lookups](const QStringList& slice) {
            for (const QString& path : slice)
                submitImport(path, lookups);
        },
        [this, after = std::move(after)] {
            // Runs before the idle test, because it clears m_importing, which that test reads.
            if (after)
                after();
            if (m_pending.isEmpty())
                m_settleTimer.stop();
            maybeIdle();
        });
}

// Called wherever some work ends, so idle() can be emitted more than once in one quiet spell.
void WorkspaceWatcher::maybeIdle()
{
    if (m_engine && m_pending.isEmpty() && m_scanQueue.isEmpty() && !m_debounceTimer.isActive() && m_jobs == 0
        && m_slices.empty() && !m_importing)
        emit idle();
}

void WorkspaceWatcher::addPending(const QHash<QString, Snapshot>& snapshots)
{
    for (auto it = snapshots.cbegin(); it != snapshots.cend(); ++it) {
        // An entry already there is kept, and with it its count of changes.
        if (m_pending.contains(it.key()))
            continue;
        if (m_busy.contains(it.key())) {
            m_again.insert(it.key());
            continue;
        }
        m_pending.insert(it.key(), it.value());
    }
    if (!m_pending.isEmpty() && !m_settleTimer.isActive())
        m_settleTimer.start();
}

// Goes past debounce and settling and reads the path straight away, unless an import of it is
// already running.
void WorkspaceWatcher::importPath(const QString& path)
{
    if (!m_engine)
        return;
    if (m_busy.contains(path)) {
        m_again.insert(path);
        return;
    }
    submitImport(path, ImportLookups::of({m_engine, m_store, {}}));
}

void WorkspaceWatcher::submitImport(const QString& path, ImportLookups lookups)
{
    m_busy.insert(path);
    const std::shared_ptr<const Seams> seams = m_seams;
    // The worker reads the counter through this pointer, which stays valid because the destructor
    // ends the worker before the members go.
    const auto generation = &m_generation;
    const quint64 current = m_generation;
    submit(
        [path, lookups = std::move(lookups), seams, generation, current](Outcome& outcome) mutable {
            const QFileInfo info(path);
            if (!plainEntry(info))
                return;
            // Taken before anything is read, so that a write at any point during the import shows
            // in the comparison at the end.
            const Snapshot before = snapshotOf(path, info, *seams);
            if (info.isDir() && ImportKinds::kindOf(path) == ImportKinds::Other) {
                // A plain folder: its files settle and import on their own.
                touch(*seams, path);
                for (const QString& listed : ImportKinds::expandingFolders({path}, kExpandDepth)) {
                    const QFileInfo entry(listed);
                    const QString clean = cleanAbsolute(listed);
                    // The folder itself is left out, or it would settle, import and list itself
                    // over and over.
                    if (clean == path || !plainEntry(entry))
                        continue;
                    outcome.snapshots.insert(clean, snapshotOf(clean, entry, *seams));
                }
                outcome.import = Outcome::PlainFolder;
                return;
            }
            touch(*seams, path);
            outcome.importer = findImporter(path);
            if (!outcome.importer) {
                outcome.import = Outcome::NoImporter;
                return;
            }
            touch(*seams, path);
            outcome.fingerprint = info.isDir() ? folderFingerprint(path) : fileFingerprint(path);
            const QString source = sourceKey(path);
            // An empty fingerprint proves nothing, so it never leads to a skip.
            const auto own = lookups.mappings.constFind(source);
            if (!outcome.fingerprint.isEmpty() && own != lookups.mappings.cend() && !own->fingerprint.isEmpty()
                && own->fingerprint == outcome.fingerprint) {
                outcome.import = Outcome::Skipped;
                return;
            }
            // A renamed file: it takes over the mappings of the gone source with its content,
            // so that the import updates what that source made.
            if (!outcome.fingerprint.isEmpty()) {
                outcome.renamedFrom = goneSource(lookups.mappings, outcome.fingerprint, source);
                if (!outcome.renamedFrom.isEmpty()) {
                    const QString fragments = outcome.renamedFrom + u'#';
                    // Remembers the mappings as they were before the move in the job's copy, so
                    // that applyImport() can tell whether the store still agrees.
                    for (const SourceMapping& mapping : std::as_const(lookups.mappings)) {
                        if (mapping.source == outcome.renamedFrom || mapping.source.startsWith(fragments))
                            outcome.takenOver.insert(mapping.source, mapping);
                    }
                    moveSourceMappings(lookups.mappings, outcome.renamedFrom, source);
                }
            }
            // The last exit before the costly read when the watcher has been stopped meanwhile.
            if (generation->load() != current)
                return;
            if (dynamic_cast<const ProPresenterAdapter*>(outcome.importer))
                outcome.read = ProPresenterAdapter::read(path, outcome.fingerprint, lookups, seams->readers);
            else
                outcome.read = outcome.importer->read(path, outcome.fingerprint, lookups);
            // Written meanwhile: nothing read is applied, and the path settles again.
            outcome.after = snapshotOf(path, QFileInfo(path), *seams);
            outcome.import = outcome.after.sameAs(before) ? Outcome::Read : Outcome::Torn;
        },
        [this, path](Outcome& outcome) { applyImport(path, outcome); });
}

void WorkspaceWatcher::applyImport(const QString& path, Outcome& outcome)
{
    // Freed first, since the branches that read again submit the same path and mark it busy anew.
    m_busy.remove(path);
    const QString source = sourceKey(path);
    const auto skipped = [&] {
        const std::optional<SourceMapping> earlier = m_store->find(source);
        return !outcome.fingerprint.isEmpty() && earlier && !earlier->fingerprint.isEmpty()
            && earlier->fingerprint == outcome.fingerprint;
    };
    switch (outcome.import) {
    case Outcome::Gone:
    case Outcome::NoImporter:
        break;
    case Outcome::PlainFolder:
        addPending(outcome.snapshots);
        break;
    case Outcome::Torn:
        // Starts from the state after the read with a count of 0, so an unchanged next tick is
        // enough to import it again.
        addPending({{path, {outcome.after.size, outcome.after.modified, 0}}});
        break;
    case Outcome::Skipped:
        // The skip holds against the store as it is now; else read again.
        if (!skipped()) {
            submitImport(path, ImportLookups::of({m_engine, m_store, {}}));
            return;
        }
        break;
    case Outcome::Read: {
        // Another job may have recorded the same content while this one was reading; applying it
        // again would be double work.
        if (skipped())
            break;
        if (!outcome.renamedFrom.isEmpty()) {
            for (auto it = outcome.takenOver.cbegin(); it != outcome.takenOver.cend(); ++it) {
                // A mapping of the old source has changed or gone since the copy, so the read
                // rests on old data. Returning without jobDone() leaves m_again for the new job to
                // honour.
                if (m_store->find(it.key()) != it.value()) {
                    submitImport(path, ImportLookups::of({m_engine, m_store, {}}));
                    return;
                }
            }
            // Only now does the store itself move; the worker had moved its own copy.
            m_store->moveSources(outcome.renamedFrom, source);
        }
        const ExternalImporter& importer = *outcome.importer;
        const ImportContext context{m_engine, m_store, importer.wantsMediaPlaylist() ? inboxPlaylistId() : QString()};
        std::optional<ImportResult> result = importer.apply(outcome.read, context);
        if (!result) {
            // Its copies went stale (a song deleted meanwhile): read again.
            submitImport(path, ImportLookups::of({m_engine, m_store, {}}));
            return;
        }
        // A failed import records nothing, so the same content is not skipped at the next event.
        if (result->ok) {
            QList<SourceMapping> targets = result->targets;
            const bool own = std::any_of(targets.cbegin(), targets.cend(),
                                         [&](const SourceMapping& mapping) { return mapping.source == source; });
            // Targets may all be fragments such as "…#2". The skip test looks up the file's own
            // source, so the first target is recorded under that as well.
            if (!targets.isEmpty() && !own) {
                const SourceMapping& first = targets.first();
                targets.append(importedMapping(source, outcome.fingerprint, first.target.kind, first.target.id));
            }
            m_store->recordAll(targets);
        }
        report(u"%1: %2"_s.arg(QFileInfo(path).fileName(), result->message));
        break;
    }
    }
    jobDone(path);
}

void WorkspaceWatcher::jobDone(const QString& path)
{
    // The change that came during the import goes through debounce and settling like any other.
    if (m_again.remove(path))
        enqueue({path});
}

QString WorkspaceWatcher::inboxPlaylistId()
{
    if (!m_engine)
        return {};
    const QList<MediaPlaylist>& playlists = m_engine->mediaLibrary.playlists;
    const auto isMedia = [](const MediaPlaylist& playlist) { return playlist.kind == PlaylistKind::Playlist; };
    // The remembered playlist may have been deleted since, so it is looked up each time before it
    // is used.
    if (!m_rememberedPlaylistId.isEmpty()) {
        for (const MediaPlaylist& playlist : playlists) {
            if (playlist.id == m_rememberedPlaylistId && isMedia(playlist))
                return m_rememberedPlaylistId;
        }
    }
    // The name is translated, so after a change of language the search by name no longer finds a
    // playlist made under the old one.
    const QString name = watcherText("Inbox");
    for (const MediaPlaylist& playlist : playlists) {
        if (isMedia(playlist) && playlist.name == name) {
            m_rememberedPlaylistId = playlist.id;
            return m_rememberedPlaylistId;
        }
    }
    m_rememberedPlaylistId = m_engine->createPlaylist(name, PlaylistKind::Playlist, QString(), QString());
    return m_rememberedPlaylistId;
}

void WorkspaceWatcher::report(const QString& line)
{
    // Newest first; the 21st line pushes out the oldest.
    m_recentLines.prepend(line);
    while (m_recentLines.size() > 20)
        m_recentLines.removeLast();
    qCInfo(lcInbox).noquote() << "[RYX Inbox]" << line;
    emit taken(line);
}

} // namespace ryx
