#pragma once

#include "documents/packages/DocumentError.h"

#include <QByteArray>
#include <QString>

namespace ryx {

class FileOps;

// Replaces `path` with `bytes` only once every byte is written and committed; on failure
// the target stays as it was and `error` reads "Couldn't write <file name>".
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                         FileOps* files = nullptr);

// Zips a staging folder into the target; a failure is a package error (kind 3).
bool zipStagingFolder(const QString& stagingFolder, const QString& targetPath, DocumentError* error = nullptr,
                      FileOps* files = nullptr);

} // namespace ryx
