// Reads arbitrary bytes as a zip and extracts them into a fresh folder, then walks the
// folder around it: nothing may land outside the destination, and nothing extracted may
// be a link.
#include "documents/zip/ZipDirectory.h"
#include "documents/zip/ZipExtract.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QList<ryx::ZipEntry> entries;
    QString error;
    const bool listed = ryx::readZipDirectory(buffer, entries, &error);

    QTemporaryDir parent;
    const QString zip = parent.filePath(QStringLiteral("input.zip"));
    {
        QFile file(zip);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }
    const QString dest = parent.filePath(QStringLiteral("dest"));
    ryx::UnzipOptions options;
    options.maxBytes = 64 << 20;
    const bool extracted = ryx::unzipTo(zip, dest, &error, options);
    if (extracted && !listed)
        std::abort();

    QDirIterator it(parent.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path == zip)
            continue;
        if (path != dest && !path.startsWith(dest + QLatin1Char('/')))
            std::abort();
        if (QFileInfo(path).isSymLink())
            std::abort();
    }
    return 0;
}
