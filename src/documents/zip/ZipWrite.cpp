/*
 * Builds a stored zip in one forward run. zipFolder lists the files in sorted order, writes a
 * local header and the data for each, and meanwhile gathers the central directory in memory, which
 * goes out last with the end records. Each file is read twice, first for the checksum its header
 * needs and then to copy it. The running offset ties the two halves together: it has to equal the
 * bytes written so far, as the directory entries and the end records point by it.
 */
#include "documents/zip/ZipWrite.h"

#include "documents/zip/Crc32.h"
#include "documents/zip/ZipFormat.h"
#include "model/store/LocalFileOps.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace ryx {

namespace {

constexpr qint64 kChunk = 1048576;

// "Made by" Unix (host 3): Info-ZIP's unzip then reads names as UTF-8 under the flag; on
// an MS-DOS host (0) it decodes them in the DOS code page. Other readers ignore the host.
constexpr quint16 kMadeByUnix = 3 << 8;
// A regular file readable by all, writable by its owner (Unix mode in the high half).
constexpr quint32 kRegularFileAttributes = 0100644u << 16;

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

void put16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void put64(QByteArray& out, quint64 value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    out.append(bytes, 8);
}

// The marker value itself counts as too large, matching the >= tests that decide on ZIP64 fields:
// 4294967295 becomes the marker and its real value goes in the extra field.
quint32 clamp32(quint64 value)
{
    return value >= zip::kMarker32 ? zip::kMarker32 : quint32(value);
}

struct DosStamp {
    quint16 time = 0;
    quint16 date = 0;
};

// Packs local time into the two 16-bit DOS fields, with seconds halved: 13:45:30 gives 26624 +
// 1440 + 15 = 28079.
DosStamp dosStamp(QDateTime when)
{
    if (!when.isValid())
        when = QDateTime::currentDateTime();
    when = when.toLocalTime();
    const QDate date = when.date();
    const QTime time = when.time();
    // The year has seven bits counted from 1980, so 2107 is the last; month and day are kept when
    // the year is clamped.
    const int year = std::clamp(date.year(), 1980, 2107);
    return {quint16(time.hour() * 2048 + time.minute() * 32 + time.second() / 2),
            quint16((year - 1980) * 512 + date.month() * 32 + date.day())};
}

QStringList zippedFiles(const QString& folder)
{
    QStringList paths;
    const QDir root(folder);
    // QDir::Hidden is not given, so hidden files are left out here; the test on each segment also
    // drops "a/.cache/b" where the platform does not count a leading dot as hidden.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = root.relativeFilePath(it.next());
        const QStringList segments = relative.split(QLatin1Char('/'));
        if (std::none_of(segments.cbegin(), segments.cend(),
                         [](const QString& s) { return s.startsWith(QLatin1Char('.')); }))
            paths.append(relative);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Reads `size` bytes from the device in chunks, handing each to `use`; false when the
// device ends or fails first or `use` refuses a chunk.
template <typename Use>
bool readChunks(QIODevice& in, quint64 size, QByteArray& chunk, Use use)
{
    for (quint64 left = size; left > 0;) {
        const qint64 got = in.read(chunk.data(), qint64(std::min<quint64>(left, quint64(chunk.size()))));
        if (got <= 0)
            return false;
        if (!use(QByteArrayView(chunk.constData(), got)))
            return false;
        left -= quint64(got);
    }
    return true;
}

} // namespace

bool zipFolder(const QString& folder, const QString& zipPath, QString* error, FileOps* fileOps)
{
    FileOps& files = fileOps ? *fileOps : *LocalFileOps::shared();
    if (!QFileInfo(folder).isDir())
        return fail(error, QStringLiteral("nothing to zip at %1").arg(folder));
    const QStringList paths = zippedFiles(folder);

    // No delete first: the writer replaces the old zip only on commit, so a failure
    // leaves it as it was.
    const std::unique_ptr<SaveDevice> out = files.openSave(zipPath);
    if (!out)
        return fail(error, QStringLiteral("cannot write %1").arg(zipPath));
    const auto writeAll = [&](QByteArrayView bytes) { return out->write(bytes.data(), bytes.size()) == bytes.size(); };
    const QString writeFailed = QStringLiteral("write failed");

    QByteArray directory;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    quint64 offset = 0;
    for (const QString& relative : paths) {
        const QString path = folder + QLatin1Char('/') + relative;
        const std::unique_ptr<QIODevice> in = files.openRead(path);
        if (!in)
            return fail(error, QStringLiteral("cannot read %1").arg(relative));
        // Taken once and used for both passes and the headers, so a file that grows meanwhile is
        // cut at this size and one that shrinks fails as unreadable.
        const quint64 size = quint64(std::max<qint64>(in->size(), 0));
        quint32 crc = 0;
        // The local header precedes the data and carries the checksum, so the file is read through
        // once and rewound.
        if (!readChunks(*in, size, chunk, [&](QByteArrayView bytes) { crc = crc32(bytes, crc); return true; })
            || !in->seek(0))
            return fail(error, QStringLiteral("cannot read %1").arg(relative));

        const DosStamp stamp = dosStamp(QFileInfo(path).lastModified());
        const QByteArray name = relative.toUtf8();
        const bool bigSize = size >= zip::kMarker32;
        const bool bigOffset = offset >= zip::kMarker32;
        const quint16 localVersion = bigSize ? 45 : 20;

        QByteArray local;
        put32(local, zip::kLocalSignature);
        put16(local, localVersion);
        // Bit 11 marks the name as UTF-8; bit 3 stays clear because the sizes are already known.
        // The next field is method 0, stored.
        put16(local, 0x0800);
        put16(local, 0);
        put16(local, stamp.time);
        put16(local, stamp.date);
        put32(local, crc);
        put32(local, clamp32(size));
        put32(local, clamp32(size));
        put16(local, quint16(name.size()));
        put16(local, bigSize ? 20 : 0);
        local.append(name);
        if (bigSize) {
            put16(local, 0x0001);
            put16(local, 16);
            put64(local, size);
            put64(local, size);
        }
        if (!writeAll(local))
            return fail(error, writeFailed);
        // Tells a refused write from a failed read, as readChunks returns false for both.
        bool written = true;
        if (!readChunks(*in, size, chunk, [&](QByteArrayView bytes) { return written = writeAll(bytes); }))
            return fail(error, written ? QStringLiteral("cannot read %1").arg(relative) : writeFailed);

        const quint16 centralVersion = bigSize || bigOffset ? 45 : 20;
        // Only values whose 32-bit field holds the marker go in the extra field: 16 bytes for the
        // sizes, 8 for the offset, so 24 at most. The order below, sizes before offset, is fixed
        // by the format.
        const quint16 extraData = (bigSize ? 16 : 0) + (bigOffset ? 8 : 0);
        put32(directory, zip::kCentralSignature);
        put16(directory, kMadeByUnix | centralVersion);
        put16(directory, centralVersion);
        put16(directory, 0x0800);
        put16(directory, 0);
        put16(directory, stamp.time);
        put16(directory, stamp.date);
        put32(directory, crc);
        put32(directory, clamp32(size));
        put32(directory, clamp32(size));
        put16(directory, quint16(name.size()));
        put16(directory, extraData ? extraData + 4 : 0);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, kRegularFileAttributes);
        put32(directory, clamp32(offset));
        directory.append(name);
        if (extraData) {
            put16(directory, 0x0001);
            put16(directory, extraData);
            if (bigSize) {
                put64(directory, size);
                put64(directory, size);
            }
            if (bigOffset)
                put64(directory, offset);
        }
        // The next entry's start: after "a.txt" with 10 bytes of data it moves by 30 + 5 + 10 =
        // 45.
        offset += quint64(local.size()) + size;
    }

    const quint64 count = quint64(paths.size());
    // Taken before the end records are appended to the same buffer, as they are not part of the
    // directory's size.
    const quint64 directorySize = quint64(directory.size());
    const bool zip64 = count >= zip::kMarker16 || offset >= zip::kMarker32 || directorySize >= zip::kMarker32;
    if (zip64) {
        put32(directory, zip::kZip64EndSignature);
        // The record's size leaves out its signature and this field: 44 bytes follow.
        put64(directory, 44);
        put16(directory, 45);
        put16(directory, 45);
        put32(directory, 0);
        put32(directory, 0);
        put64(directory, count);
        put64(directory, count);
        put64(directory, directorySize);
        put64(directory, offset);
        put32(directory, zip::kZip64LocatorSignature);
        put32(directory, 0);
        put64(directory, offset + directorySize);
        put32(directory, 1);
    }
    put32(directory, zip::kEndSignature);
    put16(directory, 0);
    put16(directory, 0);
    // With ZIP64 the counts, size and offset here all hold their marker, even where the value
    // would fit, so readers take them from the record above.
    put16(directory, zip64 ? zip::kMarker16 : quint16(count));
    put16(directory, zip64 ? zip::kMarker16 : quint16(count));
    put32(directory, zip64 ? zip::kMarker32 : quint32(directorySize));
    put32(directory, zip64 ? zip::kMarker32 : quint32(offset));
    put16(directory, 0);
    if (!writeAll(directory))
        return fail(error, writeFailed);
    if (!out->commit())
        return fail(error, QStringLiteral("cannot finish %1").arg(zipPath));
    return true;
}

} // namespace ryx
