#pragma once

#include "documents/zip/ZipEntry.h"

#include <QIODevice>
#include <QList>
#include <QString>

namespace ryx {

// True when the file starts with a zip local file header ("PK", 3, 4).
bool isZipFile(const QString& path);

// Reads the end records (ZIP64 ones included) and the whole central directory of the zip
// open in `device` and appends its records to `entries`, in directory order. False on a
// damaged directory, with `error` (when given) set to the reason; `entries` then stays as
// it was. Every region read is checked against the device's size first, so crafted sizes
// fail before anything is allocated for them.
bool readZipDirectory(QIODevice& device, QList<ZipEntry>& entries, QString* error = nullptr);

} // namespace ryx
