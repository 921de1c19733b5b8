#pragma once

#include <QString>

namespace ryx {

class FileOps;

// Writes a new zip at `zipPath` holding every file below `folder` (dot-files, dot-folders
// and hidden files left out), stored uncompressed, in ascending order of their relative
// paths, with ZIP64 records where sizes or offsets need them, each entry made on a Unix
// host as a regular file (mode 0644) so that every unzipper reads its UTF-8 name. The old
// file at `zipPath` is replaced only once the whole zip is written; on failure it stays as
// it was and `error` is set. Files are read and the zip written through `files` (null: the local
// file system).
bool zipFolder(const QString& folder, const QString& zipPath, QString* error = nullptr, FileOps* files = nullptr);

} // namespace ryx
