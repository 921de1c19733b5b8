#pragma once

#include "documents/zip/ZipEntry.h"

#include <QString>

#include <functional>

namespace ryx {

class FileOps;

// Limits and choices of one extraction.
struct UnzipOptions {
    // Extraction refuses, before writing anything, an archive whose entries to be written
    // would add up to more bytes than this or that holds more than maxEntries entries.
    // Stored entries count by their data, deflate entries by their stated size (which they
    // may not inflate past) or the most their data could inflate to, when that is less.
    // Entries that share their data count each time.
    quint64 maxBytes = quint64(8) << 30;
    quint64 maxEntries = 100000;
    // Entries for which this returns false are left out like "__MACOSX/" ones: not
    // checked, written or counted. Empty: every entry.
    std::function<bool(const ZipEntry&)> accept;
    // The file seam the zip is read and the files are written through; null: the local
    // file system.
    FileOps* files = nullptr;
};

// The absolute, clean path at which the entry named `entryName` is to be written below
// `destination`, or the empty text when the name could leave it or could not be written
// as the same file everywhere: absolute and drive names, "..", a ':' anywhere, control
// characters, Windows device names (CON, aux.txt, ...) and segments ending in '.' or ' '.
// Backslashes count as folder separators.
QString packageEntryPath(const QString& destination, const QString& entryName);

// Extracts every entry of the zip into `destination` (created when missing), in directory
// order, as plain files only. Stops at the first failure with `error` set: files written
// before it stay, the failing entry leaves no file behind and never replaces one.
bool unzipTo(const QString& zipPath, const QString& destination, QString* error = nullptr,
             const UnzipOptions& options = {});

} // namespace ryx
