#pragma once

#include "engine/media/MediaCopies.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>

namespace ryx {

// One import of the media tray: what was dropped or chosen and where it goes, and then
// what its file step found. The file step runs on a worker; the engine step takes the
// result on the GUI thread.
struct TrayImport {
    QStringList paths;        // local paths in drop order
    QString playlistId;       // the import target of the loose files
    bool folderPlaylists = false; // the rail: every folder becomes a playlist under parentId
    QString parentId;
    bool expandTray = false;  // ADD FILES opens a collapsed tray once the import is applied

    // Filled by readTrayImportFiles.
    QList<QPair<QString, QStringList>> folders; // folder, its media files (folderPlaylists)
    QStringList files;        // every other path kept, folders expanded in place otherwise
    MediaCopies copies;
};

// The file step, on any thread: a folder without a media kind of its own is walked with
// mediaFilesIn; a path that exists but is neither a regular file nor a folder (a device,
// a pipe, a socket) is skipped, since copying it never ends; a missing path is kept, so it
// becomes an asset that can be found again. Then the managed copies of every kept file.
// Stops early, leaving the import half read, once `cancelled` is set.
void readTrayImportFiles(TrayImport& import, bool managed, const QSet<QString>& knownUrls,
                         const std::atomic_bool& cancelled);

} // namespace ryx
