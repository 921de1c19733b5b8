/*
 * Imports a queue of files one at a time, reading on a worker and changing the engine on the GUI
 * thread. Steps::start has one job classify the whole queue and copy its media, and applyMediaPass
 * adds those to the engine. After that each item goes through next and, unless it can end there,
 * through readItem and applyItem; endItem reports it and schedules the next until finish.
 * ImportRunState is shared with the jobs, so it can outlive the run and tell them to stop. Known
 * formats must be set before start, which copies them.
 */
#include "importwizard/ImportRun.h"

#include "documentio/RyxDocumentIO.h"
#include "engine/KelvaneEngine.h"
#include "engine/media/MediaCopies.h"
#include "import/ImportKinds.h"
#include "import/decks/OfficeDecks.h"
#include "inbox/LibraryPassApply.h"
#include "inbox/LibraryPasses.h"
#include "inbox/SongFileImport.h"
#include "importwizard/ImportWorkers.h"
#include "import/propresenter/Presentation.h"
#include "import/propresenter/ThemeReader.h"
#include "model/JsonRead.h"
#include "model/store/LocalFileOps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The context is fixed, so these strings are looked up among the wizard dialog's translations.
QString wizardText(const char* text)
{
    return QCoreApplication::translate("ImportWizardDialog", text);
}

// The dispatch rows, first match wins.
enum class Row { Deck, Pptx, Own, ProPlaylist, ProHome, ProTheme, Media, Pro7, Lyrics, ProLegacy, Other };

// Expects a lower-case suffix, as the comparisons are exact. The two PowerPoint suffixes are
// tested before isDeckFile, so they go to the song reader whatever that function says of them, and
// both tests win over the format word.
Row rowOf(const QString& format, const QString& suffix, const QString& path)
{
    if (suffix == u"pptx"_s || suffix == u"ppt"_s)
        return Row::Pptx;
    if (isDeckFile(path))
        return Row::Deck;
    if (format.startsWith(u"ryx"_s))
        return Row::Own;
    if (format == u"proplaylist"_s)
        return Row::ProPlaylist;
    if (format == u"propresenter home"_s)
        return Row::ProHome;
    if (format == u"propresenter theme"_s)
        return Row::ProTheme;
    if (format == u"image"_s || format == u"video"_s)
        return Row::Media;
    if (format == u"propresenter7"_s)
        return Row::Pro7;
    if (format == u"songselect"_s || format == u"chordpro"_s || format == u"plain text"_s)
        return Row::Lyrics;
    if (format == u"propresenter"_s)
        return Row::ProLegacy;
    return Row::Other;
}

QString perFileLine(const QString& name, const SongFileImport::Result& result)
{
    switch (result.status) {
    case SongFileImport::Imported:
        // The two-argument form of arg fills both places in one pass, so a "%2" inside a file name
        // is not replaced by the message.
        return wizardText("✓ %1 — %2").arg(name, result.message);
    case SongFileImport::Skipped:
        return wizardText("• %1 — %2").arg(name, result.message);
    case SongFileImport::Failed:
        break;
    }
    return wizardText("✗ %1 — %2").arg(name, result.message);
}

// What the first job finds: every item's format word, and the media pass's files copied.
struct Classified {
    QStringList formats;     // per queued path
    QStringList mediaPaths;  // in queue order
    MediaCopies copies;
};

// What an item's read half found; the apply takes the part its row reads.
struct ItemRead {
    // Filled for the pptx, lyrics and legacy rows, and for a ProPresenter 7 file that had to be
    // read as version 6. The optionals belong to the Own, playlist or home, and theme rows;
    // applyItem dereferences the one for its row, so a new row needs its part filled in readItem.
    SongFileImport::Read perFile;
    std::optional<OpenedDocument> document;
    std::optional<propresenter::LibraryPassRead> pass;
    std::optional<propresenter::ThemeImport> theme;
    bool presentationRead = false; // a ProPresenter 7 read: `presentation` holds its song
    Song presentation;
};

} // namespace

// What a worker's job shares with its run: never the run itself. Each run keeps at most
// one job on the workers at a time, so its items stay in order.
struct ImportRunState : WorkerHandOff {};

// The GUI thread's half of the run: the engine steps, one item after the other.
class ImportRun::Steps : public QObject {
public:
    Steps(ImportRun& run, KelvaneEngine* engine, QStringList queue)
        : m_run(run)
        , m_engine(engine)
        , m_queue(std::move(queue))
    {
    }

    void start();
    void cancel();

    ImportRun& m_run;
    KelvaneEngine* m_engine = nullptr;
    QStringList m_queue;
    std::shared_ptr<FileOps> m_files;
    // Called on the worker, once for a path when it is classified and again before it is read.
    std::function<void(const QString&)> m_hook;

    // Never reset, so a run starts at most once.
    bool m_started = false;
    bool m_running = false;
    QStringList m_lines;
    QStringList m_formats;
    QStringList m_knownFormats; // handed over by the caller, when it had them
    QHash<QString, QString> m_mediaIds; // path -> asset id from the media pass
    // The item in work, which is also the number of items ended. Only endItem advances it, and
    // name() depends on it.
    int m_index = 0;
    // Held only while a playlist or library pass is being applied over several turns.
    std::unique_ptr<propresenter::LibraryPassApply> m_apply;
    QMetaObject::Connection m_deckWait;

private:
    bool cancelled() const { return m_run.m_state->cancelled.load(); }
    void scheduleNext();
    void next();
    void endItem(const QString& line);
    void finish();
    void applyMediaPass(Classified classified);
    void readItem(Row row);
    void applyItem(Row row, ItemRead read);
    void applyPassTurn();
    void writeDeckLine();
    QString name() const { return QFileInfo(m_queue.at(m_index)).fileName(); }
};

void ImportRun::Steps::start()
{
    m_started = true;
    m_running = true;
    emit m_run.progressChanged(0, int(m_queue.size()));
    if (m_queue.isEmpty()) {
        // Queued, so the signals arrive after start() has returned, as they do for a queue with
        // items.
        QMetaObject::invokeMethod(this, [this] {
            if (cancelled())
                return;
            m_lines.append(wizardText("Nothing to import."));
            emit m_run.itemFinished(0, m_lines.last());
            finish();
        }, Qt::QueuedConnection);
        return;
    }
    // What the worker may know of the engine, copied here.
    const bool withEngine = m_engine != nullptr;
    const bool managed = manageMediaPreference();
    const QSet<QString> knownUrls = withEngine ? normalizedAssetUrls(m_engine->mediaLibrary.assets) : QSet<QString>();
    // The job captures copies and the shared state, never this, as Steps may be gone while it
    // runs. Only the second function touches Steps.
    runOnWorker(
        m_run.m_state,
        [queue = m_queue, known = m_knownFormats, hook = m_hook, withEngine, managed, knownUrls] {
            Classified classified;
            // Known formats are matched to paths by position, so a list of another length is
            // ignored as a whole and each format is worked out from its path.
            const bool formatsKnown = known.size() == queue.size();
            for (qsizetype i = 0; i < queue.size(); ++i) {
                const QString& path = queue.at(i);
                if (hook)
                    hook(path);
                const QString format = formatsKnown ? known.at(i) : ImportKinds::formatLabel(path);
                classified.formats.append(format);
                const QString suffix = QFileInfo(path).suffix().toLower();
                // Leaves out the same two suffixes that rowOf sends to the pptx row: their songs
                // are imported, so they need no media asset.
                if (suffix != u"pptx"_s && suffix != u"ppt"_s
                    && (isDeckFile(path) || format == u"image"_s || format == u"video"_s))
                    classified.mediaPaths.append(path);
            }
            // Without an engine each item is skipped later, so no files are copied for it.
            if (withEngine && !classified.mediaPaths.isEmpty())
                classified.copies = keepMediaCopies(classified.mediaPaths, managed, knownUrls);
            return classified;
        },
        [this](Classified classified) { applyMediaPass(std::move(classified)); });
}

void ImportRun::Steps::applyMediaPass(Classified classified)
{
    if (cancelled())
        return;
    m_formats = classified.formats;
    if (m_engine && !classified.mediaPaths.isEmpty()) {
        const QStringList ids = m_engine->addMediaFiles(classified.mediaPaths, classified.copies);
        // Ids and paths pair up by position, and the shorter list sets the end.
        for (qsizetype i = 0; i < ids.size() && i < classified.mediaPaths.size(); ++i)
            m_mediaIds.insert(classified.mediaPaths.at(i), ids.at(i));
    }
    scheduleNext();
}

void ImportRun::Steps::scheduleNext()
{
    // A turn of the event loop between items: a zero timer, as posted events chained one
    // after the other would keep the loop's timers waiting.
    QTimer::singleShot(0, this, [this] { next(); });
}

// Takes one item to its end or starts the step that will. Each path that is not cancelled leads to
// endItem sooner or later, which keeps the queue moving.
void ImportRun::Steps::next()
{
    if (cancelled())
        return;
    if (m_index >= m_queue.size()) {
        finish();
        return;
    }
    const QString path = m_queue.at(m_index);
    const QString format = m_formats.value(m_index);
    const Row row = rowOf(format, QFileInfo(path).suffix().toLower(), path);
    // Tested before the engine, so an unsupported file is reported as such even when there is no
    // library.
    if (row == Row::Other) {
        endItem(wizardText("• Skipped %1 — Kelvane can't import this kind of file").arg(name()));
        return;
    }
    if (!m_engine) {
        endItem(wizardText("• Skipped %1 — no library available").arg(name()));
        return;
    }
    switch (row) {
    case Row::Media:
        // applyMediaPass has already handed images and videos to the engine; only the line is left
        // to write.
        endItem(wizardText("✓ Imported %1 (Media library)").arg(name()));
        return;
    case Row::Deck: {
        const QString id = m_mediaIds.value(path);
        // The queue waits here while the deck is still being converted, as its line gives the
        // number of pages. A deck that is not pending gets its line at once.
        if (!id.isEmpty() && m_engine->isDeckConversionPending(id)) {
            m_deckWait = connect(m_engine, &KelvaneEngine::deckConversionEnded, this, [this, id](const QString& ended) {
                // The signal reports every deck that ends, so other ids are passed over.
                if (ended != id)
                    return;
                // Disconnected before the line is written, so that a later signal for the same
                // deck cannot end a second item.
                disconnect(m_deckWait);
                if (!cancelled())
                    writeDeckLine();
            });
            return;
        }
        writeDeckLine();
        return;
    }
    default:
        readItem(row);
        return;
    }
}

void ImportRun::Steps::writeDeckLine()
{
    const QString path = m_queue.at(m_index);
    // Looked up only now, when no conversion is pending, so that the slide paths can be counted.
    const MediaAsset* asset = m_engine->mediaAssetById(m_mediaIds.value(path));
    if (!asset) {
        endItem(wizardText("✓ Imported %1 (Media library)").arg(name()));
    } else if (!asset->slidePaths.isEmpty()) {
        endItem(wizardText("✓ Imported %1 → %2 pages (Media library)").arg(name()).arg(asset->slidePaths.size()));
    } else {
        endItem(wizardText("⚠ Added %1 to Media, but no pages rendered (install LibreOffice for %2)")
                    .arg(name(), QFileInfo(path).suffix().toUpper()));
    }
}

void ImportRun::Steps::readItem(Row row)
{
    const QString path = m_queue.at(m_index);
    const QString format = m_formats.value(m_index);
    // The passes' read halves see the library as it is now.
    std::optional<propresenter::LibrarySnapshot> snapshot;
    // Taken on this thread because the worker must not touch the engine, and for each item anew,
    // so it can include what earlier items of the queue added. The other rows read without it.
    if (row == Row::ProPlaylist || row == Row::ProHome)
        snapshot = propresenter::LibrarySnapshot::of(*m_engine);
    const std::shared_ptr<ImportRunState> state = m_run.m_state;
    runOnWorker(
        state,
        [state, row, path, format, snapshot = std::move(snapshot), files = m_files, hook = m_hook] {
            if (hook)
                hook(path);
            ItemRead read;
            // Points into the shared state, which the job's own copy keeps alive even if the run
            // is destroyed during the read.
            const std::atomic_bool* stop = &state->cancelled;
            switch (row) {
            case Row::Pptx:
                read.perFile = SongFileImport::readPptxFile(path, stop);
                break;
            case Row::Own:
                if (format == u"ryxsong"_s)
                    read.document = RyxDocumentIO::readSongFile(path, files.get());
                else if (format == u"ryxplaylist"_s)
                    read.document = RyxDocumentIO::readPlaylistFile(path, files.get());
                else if (format == u"ryxtheme"_s)
                    read.document = RyxDocumentIO::readThemeFile(path, files.get());
                else
                    read.document = RyxDocumentIO::readHome(path, files.get());
                break;
            case Row::ProPlaylist:
                read.pass = propresenter::readPlaylistFilePass(path, *snapshot, stop);
                break;
            case Row::ProHome:
                read.pass = propresenter::readLibraryFolderPass(path, *snapshot, stop);
                break;
            case Row::ProTheme: {
                // A theme may be queued as its folder or as the file inside. For the folder
                // "Sunday" this reads "Sunday/Theme", and readThemeFile names the theme after that
                // folder in both cases.
                const QString themeFile = QFileInfo(path).isDir() ? QDir(path).filePath(u"Theme"_s) : path;
                read.theme = propresenter::readThemeFile(themeFile);
                break;
            }
            case Row::Pro7: {
                const propresenter::PresentationImport presentation = propresenter::readPresentationFile(path, 2);
                if (presentation.ok) {
                    read.presentationRead = true;
                    read.presentation = propresenter::songFromPresentation(presentation);
                } else {
                    // A file that does not read as version 7 gets a second try as version 6. The
                    // first error goes along, and the outcome travels in perFile with
                    // presentationRead left false.
                    read.perFile = SongFileImport::readProPresenter6File(path, presentation.error);
                }
                break;
            }
            case Row::Lyrics:
                read.perFile = SongFileImport::readLyricsFile(path);
                break;
            case Row::ProLegacy:
                read.perFile = SongFileImport::readProPresenterFile(path);
                break;
            // next() ends these rows itself, so they do not get here; they are listed to keep the
            // switch complete.
            case Row::Deck:
            case Row::Media:
            case Row::Other:
                break;
            }
            return read;
        },
        [this, row](ItemRead read) { applyItem(row, std::move(read)); });
}

// Commits on the GUI thread what readItem found. A read that comes back after a cancel is dropped
// before it reaches the engine. Every branch ends the item once, the pass rows by way of
// applyPassTurn.
void ImportRun::Steps::applyItem(Row row, ItemRead read)
{
    if (cancelled())
        return;
    KelvaneEngine& engine = *m_engine;
    switch (row) {
    case Row::Own: {
        QString message;
        const bool ok = RyxDocumentIO::commitOpenedDocument(*read.document, engine, &message);
        // A library folder's import always counts: its summary says what came.
        const bool success = ok || read.document->kind == OpenedDocument::Kind::LibraryFolder;
        endItem((success ? wizardText("✓ %1 — %2") : wizardText("✗ %1 — %2")).arg(name(), message));
        return;
    }
    case Row::ProPlaylist:
    case Row::ProHome:
        // Kept in a member because the apply lasts over several turns of the event loop. It gets
        // the cancel flag itself, so it can look at it within a turn.
        m_apply = std::make_unique<propresenter::LibraryPassApply>(engine, std::move(*read.pass),
                                                                   &m_run.m_state->cancelled);
        applyPassTurn();
        return;
    case Row::ProTheme: {
        const propresenter::ThemeImport& imported = *read.theme;
        if (!imported.ok) {
            endItem(wizardText("✗ %1 — %2").arg(name(), imported.error));
            return;
        }
        const Theme theme = propresenter::upsertImportedTheme(engine, imported.theme);
        // Names the theme that upsertImportedTheme returned, not the one read from the file.
        endItem(wizardText("✓ %1 → theme “%2”").arg(name(), theme.name));
        return;
    }
    case Row::Pro7:
        if (read.presentationRead) {
            // A presentation without sections is reported as skipped and creates no song.
            if (read.presentation.sections.isEmpty()) {
                endItem(wizardText("• Skipped %1 — no lyrics in it").arg(name()));
                return;
            }
            const Song song = engine.createSong(read.presentation);
            // Counted on the song the engine returned: sections of 4, 4 and 2 lines are reported
            // as 3 sections, 10 lines.
            qsizetype lines = 0;
            for (const SongSection& section : song.sections)
                lines += section.lines.size();
            endItem(wizardText("✓ Imported %1 → %2 (%3 sections, %4 lines) — Library")
                        .arg(name(), song.title)
                        .arg(song.sections.size())
                        .arg(lines));
            return;
        }
        endItem(perFileLine(name(), SongFileImport::applyRead(engine, read.perFile)));
        return;
    default:
        endItem(perFileLine(name(), SongFileImport::applyRead(engine, read.perFile)));
        return;
    }
}

void ImportRun::Steps::applyPassTurn()
{
    if (cancelled())
        return;
    // False means there is more to do. The zero timer lets the event loop run between turns, so a
    // long pass does not block the window and a cancel can get in.
    if (!m_apply->runTurn()) {
        QTimer::singleShot(0, this, [this] { applyPassTurn(); });
        return;
    }
    // Moved out first, so m_apply is already empty when endItem sends its signals and the next
    // item starts.
    const std::unique_ptr<propresenter::LibraryPassApply> apply = std::move(m_apply);
    endItem((apply->changed() ? wizardText("✓ %1 → %2") : wizardText("✗ %1 — %2")).arg(name(), apply->summary()));
}

// The one place where an item is closed. The index moves on before the signals: the third of five
// items sends itemFinished(2) and then progressChanged(3, 5). A slot that cancels here is still
// respected, as the scheduled next() tests the flag.
void ImportRun::Steps::endItem(const QString& line)
{
    m_lines.append(line);
    const int index = m_index++;
    emit m_run.itemFinished(index, line);
    emit m_run.progressChanged(m_index, int(m_queue.size()));
    scheduleNext();
}

void ImportRun::Steps::finish()
{
    // Cleared before the signal, so a slot already sees isRunning() as false.
    m_running = false;
    emit m_run.finished();
}

// Does not wait for the worker: the flag stops the reads that look at it, and the steps that come
// back later return at once. A cancelled run stops without sending finished, so the caller must
// not wait for that signal.
void ImportRun::Steps::cancel()
{
    m_run.m_state->cancelled.store(true);
    m_running = false;
    // Otherwise the end of a pending conversion would still call in; with no wait set up this does
    // nothing.
    disconnect(m_deckWait);
    m_apply.reset();
}

ImportRun::ImportRun(KelvaneEngine* engine, const QStringList& queue, QObject* parent)
    : QObject(parent)
    , m_state(std::make_shared<ImportRunState>())
    , m_steps(std::make_unique<Steps>(*this, engine, queue))
{
    m_steps->m_files = LocalFileOps::shared();
    std::lock_guard lock(m_state->mutex);
    // The receiver is Steps, not the run, and it is set under the mutex because the state is
    // shared with the worker.
    m_state->receiver = m_steps.get();
}

ImportRun::~ImportRun()
{
    m_steps->cancel();
    {
        // Cleared under the same mutex and before Steps is destroyed, so the state, which a job
        // may keep alive, is never left with a dangling pointer.
        std::lock_guard lock(m_state->mutex);
        m_state->receiver = nullptr;
    }
    // What the worker posts from here on goes nowhere; what it posted before goes with
    // the receiver.
    m_steps.reset();
}

void ImportRun::start()
{
    // Later calls do nothing, even after the run has finished or was cancelled.
    if (m_steps->m_started)
        return;
    m_steps->start();
}

void ImportRun::cancel()
{
    m_steps->cancel();
}

// False before start, after the last item and from the moment of a cancel, even if a worker is
// still busy with its read.
bool ImportRun::isRunning() const
{
    return m_steps->m_running;
}

bool ImportRun::isCancelled() const
{
    return m_state->cancelled.load();
}

// One line for each ended item, in queue order; an empty queue gives a single line that says so.
QStringList ImportRun::lines() const
{
    return m_steps->m_lines;
}

void ImportRun::setFileOps(std::shared_ptr<FileOps> files)
{
    // Null brings back the shared local file operations. The pointer is copied for each item's
    // read, so a change reaches only the items not yet read.
    m_steps->m_files = files ? std::move(files) : LocalFileOps::shared();
}

void ImportRun::setKnownFormats(const QStringList& formats)
{
    // Needs one word per queued path, in queue order, and has no effect once start() has copied
    // it.
    m_steps->m_knownFormats = formats;
}

void ImportRun::setReadHook(std::function<void(const QString& path)> hook)
{
    // Runs on a worker thread, so it must not touch GUI objects directly.
    m_steps->m_hook = std::move(hook);
}

} // namespace ryx
