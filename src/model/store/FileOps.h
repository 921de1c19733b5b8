#pragma once

#include "model/store/SaveDevice.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace ryx {

// The file work that guards the library (backups, restore, quarantine, the pending
// record) goes through this seam so that a failed rename, a full disk or a locked file
// can be staged in tests, whoever runs them. Packages stream through it as well, so that a
// read failing halfway or a file larger than the disk can be staged too.
class FileOps {
public:
    virtual ~FileOps() = default;

    virtual bool exists(const QString& path) const = 0;
    // A regular file, or a link to one; false for a folder, a device or a pipe.
    virtual bool isFile(const QString& path) const = 0;
    virtual qint64 size(const QString& path) const = 0; // -1 when it cannot be read
    virtual bool makeFolder(const QString& path) = 0;
    // Names of the plain files (no folders) in a folder.
    virtual QStringList fileNames(const QString& folder) const = 0;
    virtual bool remove(const QString& path) = 0;
    // Fails when `to` already exists.
    virtual bool rename(const QString& from, const QString& to) = 0;
    // Fails when `to` already exists; a failed copy leaves no file at `to`.
    virtual bool copy(const QString& from, const QString& to) = 0;
    virtual std::optional<QByteArray> read(const QString& path) const = 0;
    // Replaces `path` only once every byte is written; a failed write leaves it as it was.
    virtual bool write(const QString& path, const QByteArray& bytes) = 0;
    // The file open for reading (random access), or null when it cannot be opened.
    virtual std::unique_ptr<QIODevice> openRead(const QString& path) const = 0;
    // A writer that replaces `path` only on commit, or null when it cannot be opened.
    virtual std::unique_ptr<SaveDevice> openSave(const QString& path) = 0;
};

} // namespace ryx
