#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>

class QIODevice;

// The stored entries of a zip, found by their local headers alone (a playlist archive is
// often cut short or carries no usable central directory). Every size is checked against
// what is left behind its start, so no field can wrap a position. After a stored entry the
// scan resumes behind its data: the headers of a zip carried inside it are not the
// archive's own.
namespace ryx::propresenter {

struct ArchiveEntry
{
    QString name; // the path inside the archive
    QByteArray data;
};

// Where a stored entry's data lies in the scanned bytes.
struct StoredEntrySpan
{
    QString name;
    std::uint64_t start = 0;
    std::uint64_t size = 0;
};

// The stored entries of a zip image in memory, in archive order. Entries larger than the
// document cap are passed over.
QList<ArchiveEntry> readStoredZipEntries(QByteArrayView bytes);

// The same scan over a seekable device, read in chunks: only the headers are read, never
// the entries' data.
QList<StoredEntrySpan> scanStoredZipEntries(QIODevice& device);

// The last component of a name inside an archive.
QString archiveLastComponent(const QString& name);

} // namespace ryx::propresenter
