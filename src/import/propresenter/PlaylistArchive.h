#pragma once

#include "import/propresenter/PlaylistTree.h"

#include <QByteArray>
#include <QString>

class QIODevice;

namespace ryx {
class FileOps;
}

// Playlist sources in their three forms: a zip archive carrying the "data" manifest, an
// unpacked folder holding "data", and a bare manifest file of any name. Archives are
// outside input: they are unpacked by local headers into a fresh owner-only folder, and
// nothing of them is written anywhere else. Only reads the file system otherwise; safe on
// any thread.
namespace ryx::propresenter {

inline constexpr char kPlaylistFolderPrefix[] = "RYX-proPlaylist-";
// The extraction walk stops after this many local headers and keeps what it wrote.
inline constexpr int kMaxArchiveHeaders = 100000;

struct PlaylistArchive
{
    bool ok = false;
    QString error;
    QString folder;       // where the document's relative files sit
    QString manifestPath; // the "data" manifest, or the bare manifest file
    bool temporary = false; // `folder` was made here and its owner removes it
};

struct LoadedPlaylistDocument : PlaylistDocument
{
    bool ok = false;
    QString error;
    QString folder;
    bool temporary = false;

    // Removes a temporary folder with everything in it (links inside are removed, never
    // followed), then clears `temporary`.
    void releaseTemporaryFolder();
};

// Writes the stored entries of a zip below `destination`, an existing folder, as plain
// files; returns how many were written whole. Names that could leave the folder or not be
// written as the same file everywhere are passed over, and so are macOS resource forks,
// folder entries and compressed entries. `files` null: the local file system.
int extractStoredZipEntries(const QByteArray& archive, const QString& destination);
int extractStoredZipEntries(QIODevice& archive, const QString& destination, FileOps* files = nullptr);

// `files` is the seam archives are extracted through; null: the local file system.
PlaylistArchive openPlaylistArchive(const QString& path, FileOps* files = nullptr);

// The file is a regular file within the document cap, not empty, a well-formed message,
// and holds a field 3 of any wire type.
bool isPlaylistManifestFile(const QString& path);

// The suffix is "proplaylist" (any case; the path need not exist); otherwise a folder
// holding an entry named "data", or a file that is a manifest.
bool isPlaylistPath(const QString& path);

// The complete base name of a ".proPlaylist" path, or of the folder around its "data";
// otherwise the file name.
QString playlistDisplayName(const QString& path);

LoadedPlaylistDocument loadPlaylistDocument(const QString& path, FileOps* files = nullptr);

} // namespace ryx::propresenter
