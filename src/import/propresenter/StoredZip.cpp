/*
 * Finds the entries of a ZIP archive by walking its local headers from the front, without using
 * the central directory as an index. ZipImage gives the walk one way to read and search, whether
 * the bytes are in memory or on a device. scanLocalHeaders goes from header to header, works out
 * where each entry's data lies and hands it to a visitor. Of the two callers, one copies stored
 * payloads out of memory and the other records only their offsets and sizes on a device.
 */
#include "import/propresenter/StoredZip.h"

#include "documents/zip/ZipBytes.h"
#include "import/propresenter/DocumentFile.h"

#include <QIODevice>

#include <algorithm>
#include <functional>
#include <optional>

namespace ryx::propresenter {

namespace {

constexpr std::uint64_t kLocalHeaderBytes = 30;
constexpr std::uint32_t kUnknownSize = 0xffffffffu;
constexpr std::uint16_t kZip64ExtraId = 0x0001;
constexpr std::uint16_t kDataDescriptorFlag = 0x0008;
constexpr qsizetype kScanChunkBytes = 64 * 1024;

// The caller must have four readable bytes at p. The escape \10 is octal, so a descriptor ends in
// byte 8.
bool isSignatureAt(const char* p, ZipImage::Signature signature)
{
    if (p[0] != 'P' || p[1] != 'K')
        return false;
    switch (signature) {
    case ZipImage::Signature::Local: return p[2] == '\3' && p[3] == '\4';
    case ZipImage::Signature::LocalOrCentral: return (p[2] == '\3' && p[3] == '\4') || (p[2] == '\1' && p[3] == '\2');
    case ZipImage::Signature::Descriptor: return p[2] == '\7' && p[3] == '\10';
    }
    return false;
}

// Each P is a candidate. Once one lies in the last three bytes, no later one can have four bytes
// either, so the loop ends.
qsizetype findSignature(QByteArrayView chunk, ZipImage::Signature signature)
{
    for (qsizetype i = chunk.indexOf('P'); i >= 0 && i + 4 <= chunk.size(); i = chunk.indexOf('P', i + 1)) {
        if (isSignatureAt(chunk.data() + i, signature))
            return i;
    }
    return -1;
}

} // namespace

ZipImage::ZipImage(QByteArrayView bytes) : m_bytes(bytes), m_size(std::uint64_t(bytes.size())) {}

// Keeps a pointer, so the device must outlive the image. The size is taken once, and a negative
// one counts as empty.
ZipImage::ZipImage(QIODevice& device) : m_device(&device), m_size(std::uint64_t(std::max<qint64>(0, device.size()))) {}

bool ZipImage::read(std::uint64_t offset, qsizetype length, QByteArray& out) const
{
    // Compares against what is left instead of adding offset and length, which could wrap; the
    // middle test keeps the subtraction from going below zero.
    if (length < 0 || offset > m_size || std::uint64_t(length) > m_size - offset)
        return false;
    if (!m_device) {
        out = m_bytes.sliced(qsizetype(offset), length).toByteArray();
        return true;
    }
    if (!m_device->seek(qint64(offset)))
        return false;
    out = m_device->read(length);
    // A short read is a failure, though out then holds the partial bytes.
    return out.size() == length;
}

// On a device chunk by chunk, each overlapping the last by three bytes so no signature is
// split. The last chunk is kept: the scan steps through it one header at a time.
std::optional<std::uint64_t> ZipImage::find(std::uint64_t from, Signature signature) const
{
    if (!m_device) {
        if (from >= m_size)
            return std::nullopt;
        const qsizetype at = findSignature(m_bytes.sliced(qsizetype(from)), signature);
        if (at < 0)
            return std::nullopt;
        return from + std::uint64_t(at);
    }
    while (from < m_size && m_size - from >= 4) {
        const bool cached = from >= m_chunkStart && from - m_chunkStart + 4 <= std::uint64_t(m_chunk.size());
        if (!cached) {
            const auto length = qsizetype(std::min<std::uint64_t>(kScanChunkBytes, m_size - from));
            if (!read(from, length, m_chunk)) {
                // Partial bytes left here with the old m_chunkStart could pass for a cached chunk
                // on the next call.
                m_chunk.clear();
                return std::nullopt;
            }
            m_chunkStart = from;
        }
        const auto offset = qsizetype(from - m_chunkStart);
        const qsizetype at = findSignature(QByteArrayView(m_chunk).sliced(offset), signature);
        if (at >= 0)
            return from + std::uint64_t(at);
        const std::uint64_t chunkEnd = m_chunkStart + std::uint64_t(m_chunk.size());
        if (chunkEnd == m_size)
            return std::nullopt;
        // After a chunk covering 0 to 65535 the search resumes at 65533, so a signature starting
        // at 65534 is seen whole.
        from = chunkEnd - 3;
    }
    return std::nullopt;
}

// The extra area is a run of records, each with a two-byte id, a two-byte length and its data. A
// record of length 5 moves p by 9, and an empty one still by 4, so the loop ends. The value is the
// first eight bytes of the matching record.
std::optional<std::uint64_t> zip64ExtraSize(QByteArrayView extra)
{
    const ZipBytes fields(extra.toByteArray());
    std::uint64_t p = 0;
    while (p + 4 <= fields.size()) {
        const std::uint16_t id = fields.u16(p);
        const std::uint16_t length = fields.u16(p + 2);
        if (id == kZip64ExtraId && length >= 8 && p + 12 <= fields.size())
            return fields.u64(p + 4);
        p += 4 + length;
    }
    return std::nullopt;
}

namespace {

// A stored entry written with a data descriptor has no size in its header; its run ends
// with the descriptor, which is dropped when the size it records matches what precedes it.
std::uint64_t withoutDescriptor(const ZipImage& source, std::uint64_t start, std::uint64_t run)
{
    struct Form { qsizetype bytes; bool signature; bool wide; };
    // The sizes are an optional 4-byte signature, a 4-byte checksum and two sizes of 8 or 4 bytes.
    // For 100 stored bytes and a 16-byte descriptor the run is 116: the second form finds the
    // signature at 100 and a recorded size of 100, which equals 116 - 16. If no form matches, the
    // run stays whole.
    static constexpr Form forms[] = {{24, true, true}, {16, true, false}, {20, false, true}, {12, false, false}};
    for (const Form& form : forms) {
        if (run < std::uint64_t(form.bytes))
            continue;
        QByteArray tail;
        if (!source.read(start + run - std::uint64_t(form.bytes), form.bytes, tail))
            continue;
        if (form.signature != tail.startsWith("PK\7\10"))
            continue;
        const std::uint64_t body = run - std::uint64_t(form.bytes);
        const ZipBytes fields(tail);
        const auto end = quint64(form.bytes);
        const std::uint64_t recorded = form.wide ? fields.u64(end - 8) : fields.u32(end - 4);
        if (recorded == body)
            return body;
    }
    return run;
}

} // namespace

// Ends at the first header or name that is cut off or unreadable, or when visit returns false;
// entries already visited stand.
void scanLocalHeaders(const ZipImage& source, const std::function<bool(const LocalHeaderEntry&)>& visit)
{
    const std::uint64_t total = source.size();
    std::uint64_t from = 0;
    QByteArray header;
    QByteArray nameAndExtra;
    while (const auto found = source.find(from, ZipImage::Signature::Local)) {
        const std::uint64_t a = *found;
        if (total - a < kLocalHeaderBytes || !source.read(a, qsizetype(kLocalHeaderBytes), header))
            return;
        const ZipBytes fields(header);
        const std::uint16_t flags = fields.u16(6);
        const std::uint16_t method = fields.u16(8);
        const std::uint32_t size32 = fields.u32(22);
        const std::uint16_t nameLength = fields.u16(26);
        const std::uint16_t extraLength = fields.u16(28);
        const std::uint64_t start = a + kLocalHeaderBytes + nameLength + extraLength;
        if (start > total || !source.read(a + kLocalHeaderBytes, qsizetype(nameLength) + extraLength, nameAndExtra))
            return;

        LocalHeaderEntry entry;
        entry.name = QString::fromUtf8(nameAndExtra.first(nameLength));
        entry.method = method;
        entry.start = start;
        std::uint64_t size = size32;
        // The marker means that the real size is in the extra area. Without one there, size
        // becomes 0, which stands for unknown below.
        if (size32 == kUnknownSize) {
            const auto wide = zip64ExtraSize(QByteArrayView(nameAndExtra).sliced(nameLength));
            size = wide && *wide != kUnknownSize ? *wide : 0;
        }
        // Compressed data of unknown size is not measured: the walk looks for the next
        // header right behind this one.
        std::uint64_t resume = a + 4;
        // An entry that is really empty comes here too: the next header begins at start, so the
        // measured size is 0 again. Searching for central headers as well ends the last entry
        // where the directory begins.
        if (size == 0 && method == 0) {
            const auto next = source.find(start, ZipImage::Signature::LocalOrCentral);
            const std::uint64_t end = next ? *next : total;
            size = end - start;
            if (flags & kDataDescriptorFlag)
                size = withoutDescriptor(source, start, size);
            resume = std::max(end, start);
        } else if (size > total - start) { // start + size could wrap
            // With such a size the data range is unusable, so size is reported as 0 and the search
            // resumes just behind this signature.
            entry.fits = false;
        } else if (size > 0) {
            // Jumping over the data keeps the headers of a ZIP stored inside it from being listed
            // as entries.
            resume = start + size;
        }
        entry.size = entry.fits ? size : 0;
        if (!visit(entry))
            return;
        from = resume;
    }
}

// The cap applies to each entry: a larger one is left out and the walk goes on. Payloads are
// copied, so the result does not depend on bytes afterwards.
QList<ArchiveEntry> readStoredZipEntries(QByteArrayView bytes)
{
    QList<ArchiveEntry> entries;
    scanLocalHeaders(ZipImage(bytes), [&](const LocalHeaderEntry& entry) {
        if (entry.isStored() && entry.size <= std::uint64_t(kMaxDocumentBytes))
            entries.append(
                ArchiveEntry{entry.name, bytes.sliced(qsizetype(entry.start), qsizetype(entry.size)).toByteArray()});
        return true;
    });
    return entries;
}

// Has no size cap because no payload is kept; each span holds an offset from the start of the
// device. The scan seeks, so the device's position changes.
QList<StoredEntrySpan> scanStoredZipEntries(QIODevice& device)
{
    QList<StoredEntrySpan> spans;
    scanLocalHeaders(ZipImage(device), [&](const LocalHeaderEntry& entry) {
        if (entry.isStored())
            spans.append(StoredEntrySpan{entry.name, entry.start, entry.size});
        return true;
    });
    return spans;
}

// media/a.pro6 gives a.pro6; a name without a slash comes back whole, and one ending in a slash
// gives an empty string.
QString archiveLastComponent(const QString& name)
{
    return name.section(QLatin1Char('/'), -1);
}

} // namespace ryx::propresenter
