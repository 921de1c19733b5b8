#pragma once

#include <QString>

// The folder of plain documents beside the library: song documents, packages, media
// restored from packages and the inbox, under the user's documents location.
namespace ryx {

inline constexpr char documentsMarkerName[] = ".kelvane";

enum DocumentsSubfolder {
    LibrarySongsFolder = 0,
    PlaylistsFolder = 1,
    ThemesFolder = 2,
    MediaAssetsFolder = 3,
    StageFolder = 4,
    ConfigurationFolder = 5,
    InboxFolder = 6,
    DocumentsSubfolderCount = 7
};

// The documents location (or ~/Documents) joined with "Kelvane"; worked out on every
// call, creates nothing.
QString documentsRoot();

// "Libraries/Default", "Playlists", ...; empty for an index outside 0-6.
QString documentsSubfolderName(int index);
QString documentsSubfolder(int index, const QString& root);

// The root, once its subfolders and marker exist. Failures show when the caller writes.
QString ensureDocumentsFolder();

// A folder holding the marker, or whose "Libraries/Default" holds a song document.
bool isLibraryFolder(const QString& path);

} // namespace ryx
