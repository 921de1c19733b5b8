#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QIODevice;

// The stored entries of a zip, found by their local headers alone (a playlist archive is
// often cut short or carries no usable central directory). Every size is checked against
// what is left behind its start, so no field can wrap a position. After an entry of known
// size the scan resumes behind its data: the headers of a zip carried inside it are not
// the archive's own.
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

// A zip image read where it lies: bytes in memory or a seekable device, searched in
// chunks so that an archive of any size is never held whole. Reads never pass the end.
class ZipImage
{
public:
    enum class Signature { Local, LocalOrCentral, Descriptor };

    explicit ZipImage(QByteArrayView bytes);
    explicit ZipImage(QIODevice& device);

    std::uint64_t size() const { return m_size; }
    // Exactly `length` bytes at `offset`, or false.
    bool read(std::uint64_t offset, qsizetype length, QByteArray& out) const;
    // The first position at or after `from` where the signature ("PK" 03 04, the same or
    // "PK" 01 02, "PK" 07 08) starts.
    std::optional<std::uint64_t> find(std::uint64_t from, Signature signature) const;

private:
    QByteArrayView m_bytes;
    QIODevice* m_device = nullptr;
    std::uint64_t m_size = 0;
    mutable std::uint64_t m_chunkStart = 0;
    mutable QByteArray m_chunk;
};

// One local header as the walk meets it. The size is the header's (its ZIP64 one where the
// header defers to it); a stored entry that gives none runs to the next header, less a data
// descriptor that records that run. `fits` is false when the size runs past the image.
struct LocalHeaderEntry
{
    QString name;
    std::uint16_t method = 0;
    std::uint64_t start = 0;
    std::uint64_t size = 0; // 0 when it does not fit
    bool fits = true;

    bool isStored() const { return method == 0 && fits; }
};

// Every local header of the image in archive order, until `visit` returns false. Behind an
// entry whose size is known and fits, the walk resumes after its data, so headers inside
// it (a zip carried in a zip, or compressed bytes) are never taken for the archive's own;
// otherwise it resumes just past the header's signature.
void scanLocalHeaders(const ZipImage& image, const std::function<bool(const LocalHeaderEntry&)>& visit);

// The 64-bit size of the first ZIP64 block (id 0x0001) of a local header's extra field
// whose value lies inside the block and the field.
std::optional<std::uint64_t> zip64ExtraSize(QByteArrayView extra);

// The stored entries of a zip image in memory, in archive order. Entries larger than the
// document cap are passed over.
QList<ArchiveEntry> readStoredZipEntries(QByteArrayView bytes);

// The same scan over a seekable device, read in chunks: only the headers are read, never
// the entries' data.
QList<StoredEntrySpan> scanStoredZipEntries(QIODevice& device);

// The last component of a name inside an archive.
QString archiveLastComponent(const QString& name);

} // namespace ryx::propresenter
