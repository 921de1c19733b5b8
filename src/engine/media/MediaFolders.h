#pragma once

#include "model/media/MediaAsset.h"

#include <QString>

// The application's own media files, all under the per-user application data folder.
namespace ryx {

// A managed copy of the file in the "media" folder, named after the file. A file already
// there under that name is reused only when its content is equal; otherwise the next free
// "name (2).suffix", "name (3).suffix", ... is taken. Returns the path to keep: the copy,
// or the given path when the folder cannot be made or the copy fails (logged).
QString copyMediaIntoShowFolder(const QString& path);

// "thumbs/<id>.png" and "decks/<id>" under the application data folder. Only ids of
// letters, digits, '-' and '_' name a path; any other id gives an empty path, so a stored
// id can never reach outside these folders. Neither creates anything.
QString thumbnailPathFor(const QString& assetId);
QString deckFolderFor(const QString& assetId);

// The kind of an asset added by hand, from the lower-case suffix of its kept path.
MediaAssetKind addedFileKind(const QString& path);

} // namespace ryx
