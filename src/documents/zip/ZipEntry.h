#pragma once

#include <QString>

namespace ryx {

// One central-directory record of a zip file, as extraction needs it.
struct ZipEntry {
    QString name;             // decoded (UTF-8, or Latin-1 for legacy names), in NFC
    quint16 method = 0;       // 0 stored, 8 deflate
    quint16 flags = 0;        // bit 0 encrypted, bit 3 sizes in a data descriptor, bit 11 UTF-8 name
    quint32 crc32 = 0;        // of the uncompressed data
    quint64 compressedSize = 0;
    quint64 uncompressedSize = 0;
    quint64 localHeaderOffset = 0; // from the start of the file
};

} // namespace ryx
