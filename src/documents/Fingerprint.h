#pragma once

#include <QString>

namespace ryx {

// A cheap content fingerprint: "<size>-<32 hex digits>" from SHA-256 over the file's first
// MiB and, for larger files, its last MiB as well; empty when the file cannot be read.
QString fileFingerprint(const QString& path);

// "dir-<32 hex digits>" from SHA-256 over the sorted "/relative/path=fingerprint" lines of
// the files below the folder (dot-files, dot-folders, hidden and unreadable files left out;
// links to folders are not followed); empty when no file counts.
QString folderFingerprint(const QString& path);

} // namespace ryx
