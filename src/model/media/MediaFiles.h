#pragma once

#include "model/media/MediaAsset.h"

#include <QString>
#include <QStringList>

#include <optional>

// Turning files on disk into media-library items.
namespace ryx {

// The media kind from the file's lower-cased suffix; none for other files. Never Motion.
std::optional<MediaAssetKind> mediaKindForFile(const QString& path);

// A new asset for the file: id "ma-" and 8 hex digits, normalised url, name without suffix.
MediaAsset makeMediaAsset(const QString& path);

// A "file:" URL (any case, read tolerantly) gives its local path; any other text is a
// path already and comes back unchanged, so '#' and '%' in a file name stay as they are.
QString localPathFromUrl(const QString& text);

// The absolute path cleaned of ".", ".." and doubled separators; "" stays "".
QString normalizedFilePath(const QString& path);

// Every media file under the folder, in natural order (Clip 2 before Clip 10). Hidden
// entries and symbolic links are passed over; a folder whose name has a media kind (a
// presentation bundle) counts as one file.
QStringList mediaFilesIn(const QString& folderPath);

// The unsorted walk behind mediaFilesIn, appending to files.
void collectMediaFiles(const QString& folderPath, QStringList& files);

} // namespace ryx
