#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QFile;

// The one way the document readers take a file from disk. A real presentation, playlist
// or theme is a few megabytes at most; the cap keeps a stray disk image or a crafted
// archive entry from being pulled into memory whole. Only regular files are opened: a
// pipe or device named like a document would block the reader for ever.
namespace ryx::propresenter {

inline constexpr qint64 kMaxDocumentBytes = 64 * 1024 * 1024;

// Reads a regular file of at most maxBytes; false (and a reason) otherwise.
bool readDocumentFile(const QString& path, QByteArray* bytes, QString* error, qint64 maxBytes = kMaxDocumentBytes);

enum class RegularOpen { Opened, Missing, NotRegular };

// Opens a regular file read-only into `file`, without waiting: a pipe named like a
// document would otherwise block the open for ever. `error` gets the system's reason when
// the file cannot be opened.
RegularOpen openRegularFile(const QString& path, QFile& file, QString* error = nullptr);

// True when the path names a regular file (links followed); opens nothing.
bool isRegularDocumentFile(const QString& path);

} // namespace ryx::propresenter
