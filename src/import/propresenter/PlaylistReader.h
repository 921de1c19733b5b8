#pragma once

#include "import/propresenter/PlaylistImport.h"

#include <QByteArrayView>
#include <QString>

// Playlists: the message names the presentations of a service in order, under header
// items and nested playlists; the file is a bare message, a folder's "data" file or a zip
// archive carrying the message with the documents it names. Pure; safe on any thread.
namespace ryx::propresenter {

// Nested playlists below this depth contribute nothing.
inline constexpr int kPlaylistDepth = 12;

PlaylistImport readPlaylist(QByteArrayView document);

// An empty library root is looked for above the playlist. On success every entry has its
// document's data (archive) or, when found on disk, its path.
PlaylistImport readPlaylistFile(const QString& path, const QString& libraryRoot);

// True when the item names a document by relative path or URL.
bool itemDocumentReference(QByteArrayView item, QString* relativePath, QString* url);

} // namespace ryx::propresenter
