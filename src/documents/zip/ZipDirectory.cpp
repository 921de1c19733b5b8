/*
 * Reads the central directory of a zip file into a list of entries, without reading the entries'
 * data. The end record, searched for in the last bytes of the device, tells where the directory
 * lies; its records are then walked one after the other. ZIP64 values take the place of short
 * fields that hold a marker. Fields are read through ZipBytes, which answers 0 beyond its bytes,
 * so sizes and signatures are checked before values are relied on.
 */
#include "documents/zip/ZipDirectory.h"

#include "documents/zip/ZipBytes.h"
#include "documents/zip/ZipFormat.h"

#include <QFile>

namespace ryx {

namespace {

// 22 bytes of end record, up to 65535 of comment and 20 of locator make 65577.
constexpr qint64 kTailSize = 65577; // end record, longest comment, ZIP64 locator

// Returns false so that a caller can report and leave in one statement.
bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

QString decodeName(const QByteArray& bytes, quint16 flags)
{
    QString name = QString::fromUtf8(bytes);
    // Flag 0x0800 declares the name to be UTF-8. Without it, bytes that are not valid UTF-8 are
    // read as Latin-1, so a lone E9 becomes é.
    if (!(flags & 0x0800) && name.contains(QChar::ReplacementCharacter))
        name = QString::fromLatin1(bytes);
    // Composed and decomposed spellings of an accented name become the same string.
    return name.normalized(QString::NormalizationForm_C);
}

// The ZIP64 block of an extra field: an 8-byte value for each 32-bit field that holds the
// marker, in this order, and only where the value lies inside the block.
void readZip64Extra(const ZipBytes& extra, ZipEntry& entry, quint32 uncompressed, quint32 compressed,
                    quint32 offset)
{
    quint64 at = 0;
    while (at <= extra.size() && extra.size() - at >= 4) {
        const quint16 id = extra.u16(at);
        const quint64 dataSize = extra.u16(at + 2);
        const quint64 start = at + 4;
        // A block that states more data than is there ends with the extra field, so `take` stays
        // inside it.
        const quint64 end = start + std::min(dataSize, extra.size() - start);
        if (id == 0x0001) {
            quint64 field = start;
            auto take = [&](quint64& value) {
                if (end - field >= 8) {
                    value = extra.u64(field);
                    field += 8;
                }
            };
            if (uncompressed == zip::kMarker32)
                take(entry.uncompressedSize);
            if (compressed == zip::kMarker32)
                take(entry.compressedSize);
            // The values are packed without gaps: if only the compressed size and the offset hold
            // the marker, the first 8 bytes are the compressed size and the next 8 the offset.
            if (offset == zip::kMarker32)
                take(entry.localHeaderOffset);
        }
        at = start + dataSize;
    }
}

} // namespace

bool isZipFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Compares with the signature of a local file header, so an archive without entries, which
    // begins with its end record, gives false.
    return file.read(4) == QByteArrayView("PK\x03\x04", 4);
}

bool readZipDirectory(QIODevice& device, QList<ZipEntry>& entries, QString* error)
{
    const quint64 size = quint64(std::max<qint64>(device.size(), 0));
    const quint64 tailSize = std::min<quint64>(size, kTailSize);
    const ZipBytes tail(zip::readRegion(device, size - tailSize, tailSize));
    if (tail.size() != tailSize)
        return fail(error, QStringLiteral("not a zip file (no end record)"));

    qint64 end = -1;
    // Starts 22 bytes before the end, where the record lies when there is no comment, and moves
    // back; the match nearest the end wins. A file shorter than 22 bytes skips the loop.
    for (qint64 at = qint64(tailSize) - 22; at >= 0; --at) {
        if (tail.u32(quint64(at)) == zip::kEndSignature) {
            end = at;
            break;
        }
    }
    if (end < 0)
        return fail(error, QStringLiteral("not a zip file (no end record)"));

    quint64 count = tail.u16(quint64(end) + 10);
    quint64 directorySize = tail.u32(quint64(end) + 12);
    quint64 directoryOffset = tail.u32(quint64(end) + 16);
    // The locator lies directly before the end record. If it or the record it points to does not
    // hold up, the short values stay and face the same bounds check below.
    if ((count == zip::kMarker16 || directorySize == zip::kMarker32 || directoryOffset == zip::kMarker32)
        && end >= 20 && tail.u32(quint64(end) - 20) == zip::kZip64LocatorSignature) {
        const quint64 recordOffset = tail.u64(quint64(end) - 20 + 8);
        if (zip::fits(recordOffset, 56, size)) {
            const ZipBytes record(zip::readRegion(device, recordOffset, 56));
            if (record.size() == 56 && record.u32(0) == zip::kZip64EndSignature) {
                count = record.u64(32);
                directorySize = record.u64(40);
                directoryOffset = record.u64(48);
            }
        }
    }
    // Checked before the read, so a damaged size is never used as a read length.
    if (!zip::fits(directoryOffset, directorySize, size))
        return fail(error, QStringLiteral("damaged zip (directory past end)"));

    const ZipBytes directory(zip::readRegion(device, directoryOffset, directorySize));
    if (directory.size() != directorySize)
        return fail(error, QStringLiteral("damaged zip (directory past end)"));

    QList<ZipEntry> read;
    quint64 at = 0;
    for (quint64 i = 0; i < count; ++i) {
        // The size test comes first because the unsigned subtraction would wrap for fewer than 4
        // bytes. An inflated count ends here too, once no signature follows.
        if (directory.size() < 4 || at > directory.size() - 4 || directory.u32(at) != zip::kCentralSignature)
            return fail(error, QStringLiteral("damaged zip (bad directory entry)"));
        ZipEntry entry;
        entry.flags = directory.u16(at + 8);
        entry.method = directory.u16(at + 10);
        entry.crc32 = directory.u32(at + 16);
        const quint32 compressed = directory.u32(at + 20);
        const quint32 uncompressed = directory.u32(at + 24);
        const quint64 nameLength = directory.u16(at + 28);
        const quint64 extraLength = directory.u16(at + 30);
        const quint64 commentLength = directory.u16(at + 32);
        const quint32 offset = directory.u32(at + 42);
        entry.compressedSize = compressed;
        entry.uncompressedSize = uncompressed;
        entry.localHeaderOffset = offset;
        entry.name = decodeName(directory.slice(at + 46, nameLength), entry.flags);
        readZip64Extra(ZipBytes(directory.slice(at + 46 + nameLength, extraLength)), entry, uncompressed,
                       compressed, offset);
        read.append(entry);
        // The fixed part is 46 bytes: with a 9-byte name and no extra field or comment, the next
        // record starts 55 bytes on.
        at += 46 + nameLength + extraLength + commentLength;
    }
    // Appended only after the whole walk, so a failure leaves the caller's list as it was.
    entries.append(read);
    return true;
}

} // namespace ryx
