/*
 * Extracts a zip in two passes: unzipTo first reads the directory, picks the wanted entries and
 * adds up what they could write, and only then creates the destination and hands the chosen
 * entries to one Extraction. packageEntryPath judges an entry's name as text alone, while
 * Extraction checks the path again on disk, where links count. A file's data goes through a save
 * device that is committed only once its checksum matches. Errors travel back as false plus a text
 * set by fail, and the first one ends the run.
 */
#include "documents/zip/ZipExtract.h"

#include "documents/zip/Crc32.h"
#include "documents/zip/Inflate.h"
#include "documents/zip/ZipBytes.h"
#include "documents/zip/ZipDirectory.h"
#include "documents/zip/ZipFormat.h"
#include "model/store/LocalFileOps.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

namespace ryx {

namespace {

constexpr quint64 kChunk = 1048576;

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

// Names Windows gives to devices, in any case and with any extension.
bool isDeviceName(const QString& segment)
{
    static const QStringList names = {
        QStringLiteral("CON"),    QStringLiteral("PRN"),     QStringLiteral("AUX"), QStringLiteral("NUL"),
        QStringLiteral("CONIN$"), QStringLiteral("CONOUT$"),
    };
    // Only the part before the first dot counts, less its trailing spaces: "aux.tar.gz" and "con
    // .txt" give AUX and CON, while "console" matches nothing.
    QString stem = segment.section(QLatin1Char('.'), 0, 0);
    while (stem.endsWith(QLatin1Char(' ')))
        stem.chop(1);
    stem = stem.toUpper();
    if (names.contains(stem))
        return true;
    // COM and LPT need exactly one more character, a digit or a superscript 1, 2 or 3: "lpt1.txt"
    // is a device, "COM10" is not.
    if (stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT")))) {
        const QChar digit = stem.at(3);
        return (digit >= QLatin1Char('0') && digit <= QLatin1Char('9')) || digit == QChar(0xB9)
               || digit == QChar(0xB2) || digit == QChar(0xB3);
    }
    return false;
}

bool portableName(const QString& name)
{
    if (name.startsWith(QLatin1String("//")))
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QLatin1Char(':'))
            return false;
    const QStringList segments = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& segment : segments) {
        // Both end in a dot and would fail the test below, though cleanPath resolves them later.
        if (segment == QLatin1String(".") || segment == QLatin1String(".."))
            continue;
        if (segment.endsWith(QLatin1Char('.')) || segment.endsWith(QLatin1Char(' ')) || isDeviceName(segment))
            return false;
    }
    return true;
}

bool skipped(const QString& name)
{
    if (name.startsWith(QLatin1String("__MACOSX/")))
        return true;
    // A name ending in '/' has an empty last segment, so only the "__MACOSX/" test can drop a
    // folder entry.
    const QString last = name.section(QLatin1Char('/'), -1);
    return last.startsWith(QLatin1String("._")) || last == QLatin1String(".DS_Store");
}

// The slash keeps a sibling out: "/out2/a" is not under "/out". A root such as "/" already ends in
// one and gets no second.
bool isUnder(const QString& path, const QString& root)
{
    return path == root || path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

// The most an entry can write when it extracts at all. Its data has to lie inside the
// zip, and DEFLATE cannot expand past 1032 bytes per input byte (258 bytes for two bits),
// so a crafted size alone does not count against the budget: it fails as damaged.
quint64 plannedBytes(const ZipEntry& entry, quint64 zipSize)
{
    const quint64 data = std::min(entry.compressedSize, zipSize);
    if (entry.method == 0)
        return data;
    // entry() refuses other methods before writing any data, so they cost nothing.
    if (entry.method != 8)
        return 0;
    // Ten bytes of data that state a gigabyte count as 10320. When the product would overflow, the
    // stated size stands alone.
    return data > std::numeric_limits<quint64>::max() / 1032 ? entry.uncompressedSize
                                                             : std::min(entry.uncompressedSize, data * 1032);
}

// Writes entries one by one from an open zip. It keeps references to the zip and the file seam, so
// both have to outlive it.
class Extraction {
public:
    Extraction(QIODevice& zip, const QString& destination, FileOps& files, QString* error)
        : m_zip(zip), m_size(quint64(std::max<qint64>(zip.size(), 0))), m_files(files), m_error(error)
    {
        // Empty when the destination does not exist, and insideRoot then refuses every path, so
        // the folder has to be made first.
        m_canonicalRoot = QFileInfo(destination).canonicalFilePath();
    }

    bool entry(const ZipEntry& entry, const QString& target)
    {
        // The slash has to be looked for in the name: packageEntryPath returns a clean path, where
        // "docs/" has become "/out/docs".
        if (entry.name.endsWith(QLatin1Char('/'))) {
            if (!insideRoot(target))
                return outside(entry);
            m_files.makeFolder(target);
            return true;
        }
        if (entry.flags & 0x0001)
            return fail(m_error, QStringLiteral("%1 is encrypted").arg(entry.name));

        const QString parent = QFileInfo(target).path();
        if (!insideRoot(parent))
            return outside(entry);
        m_files.makeFolder(parent);
        // Looked at only after the parent was to be made. A link as the target itself is followed
        // too, and a dangling one is refused since its canonical path is empty.
        const QFileInfo existing(target);
        if (existing.isSymLink() && !insideRoot(target))
            return outside(entry);

        const ZipBytes local(zip::readRegion(m_zip, entry.localHeaderOffset, 30));
        if (local.size() < 4 || local.u32(0) != zip::kLocalSignature)
            return fail(m_error, QStringLiteral("damaged zip at %1").arg(entry.name));
        // The lengths come from the local header, since its extra field may differ from the
        // directory's. A header at 100 with an 8-byte name and 20 bytes of extra puts the data at
        // 158. readRegion refuses offsets beyond qint64, so the sum cannot wrap.
        const quint64 dataOffset = entry.localHeaderOffset + 30 + local.u16(26) + local.u16(28);

        std::unique_ptr<SaveDevice> out = existing.isDir() ? nullptr : m_files.openSave(target);
        if (!out)
            return fail(m_error, QStringLiteral("cannot write %1").arg(target));
        quint32 crc = 0;
        if (entry.method == 0) {
            if (!copyStored(entry, dataOffset, *out, crc, target))
                return false;
        } else if (entry.method == 8) {
            if (!inflateEntry(entry, dataOffset, *out, crc, target))
                return false;
        } else {
            return fail(m_error, QStringLiteral("%1 uses an unsupported compression (%2)")
                                     .arg(entry.name)
                                     .arg(entry.method));
        }
        // Compared before the commit, so data that fails the check is not committed; returning
        // here drops the device as it is.
        if (crc != entry.crc32)
            return fail(m_error, QStringLiteral("%1 is damaged (checksum mismatch)").arg(entry.name));
        if (!out->commit())
            return fail(m_error, QStringLiteral("cannot finish %1").arg(target));
        return true;
    }

private:
    // Whether the path, resolved through the links on its way, lies in the destination.
    // For a path not there yet its nearest existing folder decides, so that nothing is
    // created through a link that leads out.
    bool insideRoot(const QString& path) const
    {
        // With only "/out" on disk, "/out/a/b" climbs to "/out". exists() is false for a dangling
        // link, hence the second test, which stops there instead of climbing past it.
        QString existing = path;
        while (!QFileInfo(existing).exists() && !QFileInfo(existing).isSymLink()) {
            const QString up = QFileInfo(existing).path();
            if (up == existing)
                return false;
            existing = up;
        }
        return !m_canonicalRoot.isEmpty() && isUnder(QFileInfo(existing).canonicalFilePath(), m_canonicalRoot);
    }

    bool outside(const ZipEntry& entry) const
    {
        return fail(m_error, QStringLiteral("refusing entry outside the package: %1").arg(entry.name));
    }

    bool copyStored(const ZipEntry& entry, quint64 dataOffset, SaveDevice& out, quint32& crc, const QString& target)
    {
        const auto truncated = [&] { return fail(m_error, QStringLiteral("truncated entry %1").arg(entry.name)); };
        // m_size came from a qint64, so an offset and size that fit it also survive the casts
        // below.
        if (!zip::fits(dataOffset, entry.compressedSize, m_size) || !m_zip.seek(qint64(dataOffset)))
            return truncated();
        QByteArray chunk(qsizetype(std::min(kChunk, std::max<quint64>(entry.compressedSize, 1))), Qt::Uninitialized);
        for (quint64 left = entry.compressedSize; left > 0;) {
            const qint64 got = m_zip.read(chunk.data(), qint64(std::min<quint64>(left, quint64(chunk.size()))));
            if (got <= 0)
                return truncated();
            crc = crc32(QByteArrayView(chunk.constData(), got), crc);
            if (out.write(chunk.constData(), got) != got)
                return fail(m_error, QStringLiteral("cannot write %1").arg(target));
            left -= quint64(got);
        }
        return true;
    }

    bool inflateEntry(const ZipEntry& entry, quint64 dataOffset, SaveDevice& out, quint32& crc, const QString& target)
    {
        const auto damaged = [&] { return fail(m_error, QStringLiteral("cannot decompress %1").arg(entry.name)); };
        if (!zip::fits(dataOffset, entry.compressedSize, m_size))
            return damaged();
        const QByteArray compressed = zip::readRegion(m_zip, dataOffset, entry.compressedSize);
        if (quint64(compressed.size()) != entry.compressedSize)
            return damaged();
        InflateStream stream;
        stream.input = compressed;
        stream.maxOutput
            = qint64(std::min<quint64>(entry.uncompressedSize, quint64(std::numeric_limits<qint64>::max() / 2)));
        QByteArray data;
        if (!inflate(stream, data))
            return damaged();
        crc = crc32(data);
        if (out.write(data) != data.size())
            return fail(m_error, QStringLiteral("cannot write %1").arg(target));
        return true;
    }

    QIODevice& m_zip;
    quint64 m_size;
    FileOps& m_files;
    QString* m_error;
    QString m_canonicalRoot;
};

} // namespace

// Joins root and name as text and needs no file to exist. Under "/out", "docs\a.txt" gives
// "/out/docs/a.txt" and "a/../b" gives "/out/b", but "a/../../b" cleans to "/b" and is turned
// down.
QString packageEntryPath(const QString& destination, const QString& entryName)
{
    QString name = entryName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.startsWith(QLatin1Char('/')) || (name.size() > 1 && name.at(1) == QLatin1Char(':')) || !portableName(name))
        return {};
    const QString root = QDir::cleanPath(QDir(destination).absolutePath());
    const QString target = QDir::cleanPath(root + QLatin1Char('/') + name);
    return isUnder(target, root) ? target : QString();
}

bool unzipTo(const QString& zipPath, const QString& destination, QString* error, const UnzipOptions& options)
{
    FileOps& files = options.files ? *options.files : *LocalFileOps::shared();
    const std::unique_ptr<QIODevice> zip = files.openRead(zipPath);
    if (!zip)
        return fail(error, QStringLiteral("cannot open %1").arg(zipPath));
    QList<ZipEntry> entries;
    if (!readZipDirectory(*zip, entries, error))
        return false;

    const quint64 zipSize = quint64(std::max<qint64>(zip->size(), 0));
    QList<ZipEntry> chosen;
    quint64 bytes = 0;
    bool tooMuch = false;
    for (const ZipEntry& entry : std::as_const(entries)) {
        if (skipped(entry.name) || (options.accept && !options.accept(entry)))
            continue;
        chosen.append(entry);
        const quint64 planned = entry.name.endsWith(QLatin1Char('/')) ? 0 : plannedBytes(entry, zipSize);
        // bytes never passes maxBytes, so the subtraction cannot wrap: with a limit of 100 and 60
        // taken, 50 more is over the 40 left. The loop still runs on, so that the entry count is
        // complete and its error comes first.
        if (planned > options.maxBytes - bytes)
            tooMuch = true;
        else
            bytes += planned;
    }
    if (quint64(chosen.size()) > options.maxEntries)
        return fail(error, QStringLiteral("too many entries in %1").arg(zipPath));
    if (tooMuch)
        return fail(error, QStringLiteral("too much to extract from %1").arg(zipPath));

    if (!files.makeFolder(destination) || !QFileInfo(destination).isDir())
        return fail(error, QStringLiteral("cannot create %1").arg(destination));

    Extraction extraction(*zip, destination, files, error);
    for (const ZipEntry& entry : std::as_const(chosen)) {
        const QString target = packageEntryPath(destination, entry.name);
        if (target.isEmpty())
            return fail(error, QStringLiteral("refusing entry outside the package: %1").arg(entry.name));
        if (!extraction.entry(entry, target))
            return false;
    }
    return true;
}

} // namespace ryx
