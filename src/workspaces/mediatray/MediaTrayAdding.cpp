/*
 * Turns picked or dropped files into library imports, creates playlists and folders, and keeps
 * smart playlists in step with their folders on disk. An import waits in pendingImports, has its
 * file step run by a task, and comes back through a queued call to applyImport, which changes the
 * library and starts the next one. A smart rescan takes the same road with its own running flag,
 * so it may overlap an import. The tasks work on copies taken beforehand and touch the tray only
 * after that queued call, so the flags and lists here need no lock.
 */
#include "workspaces/mediatray/MediaTray.h"

#include "engine/KelvaneEngine.h"
#include "engine/media/MediaCopies.h"
#include "model/media/MediaFiles.h"
#include "workspaces/mediatray/MediaGridModel.h"
#include "workspaces/mediatray/TrayTasks.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace ryx {

// Adding media and new playlists.

namespace {

// The local files among the urls as paths, in drop order; web links and the like go.
QStringList localPaths(const QList<QUrl>& urls)
{
    QStringList paths;
    for (const QUrl& url : urls) {
        // A bare "file:" url counts as local yet has an empty path, so both tests are needed to
        // keep empty paths out of the import.
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

void MediaTray::addFiles()
{
    if (!engine || refuseSmartTarget())
        return;
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, tr("Add media to the library"), QString(),
        u"Media (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.heic *.tiff *.mp4 *.mov *.m4v *.avi *.mkv *.webm "
        "*.wmv *.mp3 *.wav *.aac *.m4a *.pdf *.pptx *.ppt *.ppsx *.pps *.key *.odp);;"
        "Slide decks (*.pdf *.pptx *.ppt *.key *.odp);;All files (*)"_s);
    if (paths.isEmpty())
        return;
    // Only railMode -1 means that a playlist is shown. Under All, Favorites or Recents the id
    // stays empty, although selectedPlaylistId may still hold an earlier choice.
    TrayImport import;
    import.paths = paths;
    import.playlistId = railMode == -1 ? selectedPlaylistId : QString();
    import.expandTray = true;
    queueImport(import);
}

bool MediaTray::onUrlsDropped(const QList<QUrl>& urls)
{
    const QStringList paths = localPaths(urls);
    // The paths are tested before refuseSmartTarget, so a drop that holds only web links is
    // declined without asking about the target at all.
    if (!engine || paths.isEmpty() || refuseSmartTarget())
        return false;
    TrayImport import;
    import.paths = paths;
    // The target as the drop saw it, whatever is selected by the time the import runs.
    import.playlistId = railMode == -1 ? selectedPlaylistId : QString();
    queueImport(import);
    setCollapsed(false);
    return true;
}

// The selected playlist plays no part here, so refuseSmartTarget is not asked and playlistId is
// left unset. True means the import was queued, not that it has finished.
bool MediaTray::importDroppedPaths(const QList<QUrl>& urls, const QString& parentId)
{
    const QStringList paths = localPaths(urls);
    if (!engine || paths.isEmpty())
        return false;
    TrayImport import;
    import.paths = paths;
    import.folderPlaylists = true;
    import.parentId = parentId;
    queueImport(import);
    return true;
}

void MediaTray::queueImport(const TrayImport& import)
{
    pendingImports.append(import);
    // Override cursors stack, so one hold covers a whole run of imports and pushes the cursor
    // once. The pop hangs on the hold's destroyed signal, and the hold is the tray's child, so
    // push and pop stay paired even when the tray goes in the middle of an import.
    if (!waitCursorHold) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        waitCursorHold = new QObject(this);
        connect(waitCursorHold, &QObject::destroyed, [] { QApplication::restoreOverrideCursor(); });
    }
    // The drop event returns first, as a person's drop would; the file step starts after it.
    if (!importRunning) {
        // Set before the queued call runs, so two drops in one event-loop turn post a single
        // start: the first posts it, the second only appends, and applyImport later moves on to
        // it.
        importRunning = true;
        QMetaObject::invokeMethod(this, &MediaTray::startNextImport, Qt::QueuedConnection);
    }
}

void MediaTray::startNextImport()
{
    if (pendingImports.isEmpty()) {
        importRunning = false;
        // Deleting the hold restores the cursor and nulls the QPointer, which lets the next
        // queueImport make a new one.
        delete waitCursorHold;
        return;
    }
    importRunning = true;
    TrayImport import = pendingImports.takeFirst();
    // The library as it is now, after the imports before this one were applied.
    const bool managed = manageMediaPreference();
    // A copy made on the GUI thread, so the worker never reads the engine's library while it may
    // be changing.
    const QSet<QString> knownUrls = normalizedAssetUrls(engine->mediaLibrary.assets);
    const QPointer<MediaTray> self(this);
    // The lambda is mutable because the file step works on the captured import itself, which is
    // then moved on to applyImport.
    tasks->start([self, import = std::move(import), managed, knownUrls](const std::atomic_bool& cancelled) mutable {
        readTrayImportFiles(import, managed, knownUrls, cancelled);
        if (cancelled)
            return;
        // Posted to qApp because the tray may be gone by now. The QPointer is tested only on the
        // GUI thread, where the tray is destroyed, so it cannot vanish between the test and the
        // call.
        QMetaObject::invokeMethod(
            qApp,
            [self, import = std::move(import)] {
                if (self)
                    self->applyImport(import);
            },
            Qt::QueuedConnection);
    });
}

void MediaTray::applyImport(const TrayImport& import)
{
    // Each folder's playlist is selected and shown as it is made, so after folders A, B and C the
    // tray stays on C.
    for (const auto& [folder, files] : import.folders) {
        const QString id = engine->importFolderAsPlaylist(folder, import.parentId, files, import.copies);
        selectedPlaylistId = id;
        railMode = -1;
        selectedFolderId.clear();
        updateLibraryRows();
        refreshGrid();
    }
    // Loose files go to the target stored when the import was queued, not to a folder playlist the
    // loop has just selected.
    if (!import.files.isEmpty())
        engine->importMediaIntoPlaylist(import.files, import.playlistId, import.copies);
    if (import.expandTray)
        setCollapsed(false);
    startNextImport();
}

QString MediaTray::newNodeParent() const
{
    if (!engine)
        return QString();
    const MediaLibrary& library = engine->mediaLibrary;
    const MediaPlaylist* folder = library.findPlaylist(selectedFolderId);
    if (folder && folder->kind == PlaylistKind::Folder)
        return folder->id;
    // The new node becomes a sibling of the selected playlist.
    if (railMode == -1) {
        if (const MediaPlaylist* selected = library.findPlaylist(selectedPlaylistId))
            return selected->parentID;
    }
    return QString();
}

void MediaTray::fillNewMenu(QMenu* menu, const QString& parentId)
{
    // Each effect runs once the menu has closed and given the focus back, so the new row's
    // rename editor keeps the focus and a chooser is not opened from inside the menu.
    const auto later = [this](std::function<void()> effect) {
        // The tray is the timer's context, so an effect still waiting when the tray goes is
        // dropped. parentId was copied when the menu was filled, so a later selection does not
        // redirect it.
        return [this, effect = std::move(effect)] { QTimer::singleShot(0, this, effect); };
    };
    menu->addAction(tr("New Playlist"), this, later([this, parentId] { createNode(0, parentId); }));
    menu->addAction(tr("New Playlist Folder"), this, later([this, parentId] { createNode(1, parentId); }));
    menu->addAction(tr("New Smart Playlist…"), this, later([this, parentId] { createSmartPlaylist(parentId); }));
}

void MediaTray::createNode(int kind, const QString& parentId)
{
    if (!engine)
        return;
    const bool folder = kind == 1;
    const QString id = engine->createPlaylist(folder ? tr("Untitled Folder") : tr("Playlist"),
                                              folder ? PlaylistKind::Folder : PlaylistKind::Playlist, parentId,
                                              QString());
    // A new folder leaves the shown playlist alone, so only the rail is rebuilt. A new playlist
    // becomes the shown one and needs the full refresh, which rebuilds the rail too. Either way
    // the rows are rebuilt before beginRename.
    if (folder) {
        selectedFolderId = id;
        rebuildRail();
    } else {
        selectedPlaylistId = id;
        railMode = -1;
        selectedFolderId.clear();
        updateLibraryRows();
        refreshGrid();
    }
    if (!id.isEmpty() && engine->mediaLibrary.findPlaylist(id))
        beginRename(id);
}

void MediaTray::createSmartPlaylist(const QString& parentId)
{
    if (!engine)
        return;
    const QString directory = QFileDialog::getExistingDirectory(this, tr("New Smart Playlist"), QString(),
                                                                QFileDialog::ShowDirsOnly);
    if (directory.isEmpty())
        return;
    // cleanPath drops a trailing slash, after which fileName would be empty: "/media/loops/" gives
    // "loops".
    const QString name = QFileInfo(QDir::cleanPath(directory)).fileName();
    // The playlist must exist before the rescan is requested, because startSmartRescan collects
    // its folders at once. A rescan already running has an older list, hence the true.
    const QString id = engine->createPlaylist(name, PlaylistKind::Smart, parentId, directory);
    // Its files arrive with the background rescan; the GUI thread lists no folder.
    startSmartRescan(true);
    // The rescan reports through a queued call, so its results cannot be applied before this
    // selection is in place.
    selectedPlaylistId = id;
    railMode = -1;
    selectedFolderId.clear();
    updateLibraryRows();
    refreshGrid();
}

void MediaTray::createPlaylistFromAsset(const QString& assetId)
{
    if (!engine)
        return;
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, tr("New Playlist"), tr("Name"), QLineEdit::Normal, tr("Playlist"), &ok);
    if (!ok || name.trimmed().isEmpty())
        return;
    const QString id = engine->createPlaylist(name, PlaylistKind::Playlist, QString(), QString());
    engine->addAssetToPlaylist(id, assetId);
}

void MediaTray::startSmartRescan(bool queueIfRunning)
{
    if (!engine)
        return;
    if (smartScanRunning) {
        // A periodic tick passes false and must not cancel an earlier request, so the flag is only
        // ever raised here. Several requests during one rescan lead to one more run.
        smartRescanAgain = smartRescanAgain || queueIfRunning;
        return;
    }
    QList<QPair<QString, QString>> folders;
    for (const MediaPlaylist& playlist : std::as_const(engine->mediaLibrary.playlists)) {
        if (playlist.kind == PlaylistKind::Smart && !playlist.smartDirectory.isEmpty())
            folders.append({playlist.id, playlist.smartDirectory});
    }
    if (folders.isEmpty())
        return;
    // Raised only when a task really starts, since applySmartRescan is what lowers it again.
    smartScanRunning = true;
    const QPointer<MediaTray> self(this);
    tasks->start([self, folders, hook = rescanHook](const std::atomic_bool& cancelled) {
        QList<SmartScan> results;
        for (const auto& [id, directory] : folders) {
            // Tested between folders only; a folder whose reading has begun is read to its end.
            if (cancelled)
                return;
            if (hook)
                hook(directory);
            // found tells an empty folder from a missing one: the empty folder syncs its playlist
            // with no assets, the missing one leaves the playlist untouched.
            SmartScan scan{id, directory, QFileInfo(directory).isDir(), {}};
            if (scan.found) {
                for (const QString& file : mediaFilesIn(directory))
                    scan.assets.append(makeMediaAsset(file));
            }
            results.append(std::move(scan));
        }
        if (cancelled)
            return;
        QMetaObject::invokeMethod(
            qApp,
            [self, results = std::move(results)] {
                if (self)
                    self->applySmartRescan(results);
            },
            Qt::QueuedConnection);
    });
}

void MediaTray::applySmartRescan(const QList<SmartScan>& results)
{
    // Lowered first, or the follow-up startSmartRescan at the end would take this rescan for a
    // running one and return.
    smartScanRunning = false;
    const QHash<QString, QString> missingBefore = missingSmartFolders;
    for (const SmartScan& scan : results) {
        const MediaPlaylist* playlist = engine->mediaLibrary.findPlaylist(scan.playlistId);
        // If a playlist was pointed from folder A to B while A was being read, A's result is
        // skipped here, so A's files never land in a playlist that now stands for B.
        if (!playlist || playlist->kind != PlaylistKind::Smart || playlist->smartDirectory != scan.directory)
            continue;
        if (!scan.found) {
            // A folder that is gone leaves its playlist as it is.
            missingSmartFolders.insert(scan.playlistId, scan.directory);
            continue;
        }
        missingSmartFolders.remove(scan.playlistId);
        engine->syncSmartPlaylist(scan.playlistId, scan.assets);
    }
    // The playlists deleted since are forgotten.
    for (auto it = missingSmartFolders.begin(); it != missingSmartFolders.end();) {
        if (engine->mediaLibrary.findPlaylist(it.key()))
            ++it;
        else
            it = missingSmartFolders.erase(it);
    }
    // A folder found or lost changes the rows' warning and the empty grid's words, which
    // no library change may announce.
    if (missingSmartFolders != missingBefore) {
        rebuildRail();
        if (gridModel)
            updateEmptyState(gridModel->rowCount() == 0);
    }
    if (smartRescanAgain) {
        // Cleared before the restart, so one request brings one extra run and not an endless
        // chain.
        smartRescanAgain = false;
        startSmartRescan();
    }
}

bool MediaTray::smartFolderMissing(const MediaPlaylist& node) const
{
    if (node.kind != PlaylistKind::Smart)
        return false;
    if (node.smartDirectory.isEmpty())
        return true;
    // A folder that no rescan has reported on yet has no entry and so counts as present.
    const auto found = missingSmartFolders.constFind(node.id);
    return found != missingSmartFolders.cend() && *found == node.smartDirectory;
}

} // namespace ryx
