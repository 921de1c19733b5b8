// Arbitrary bytes as a playlist message and as a zip image. Every entry the walk returns
// names a document; every stored entry the scan returns is a piece of the input and lies
// inside it, and the chunked file scan agrees with the scan in memory.
#include "import/propresenter/PlaylistReader.h"
#include "import/propresenter/StoredZip.h"

#include <QBuffer>

#include <cstdlib>

using namespace ryx::propresenter;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));

    const PlaylistImport playlist = readPlaylist(input);
    if (playlist.ok != playlist.error.isEmpty())
        std::abort();
    for (const PlaylistEntry& entry : playlist.entries) {
        if (entry.relativePath.isEmpty() && entry.url.isEmpty())
            std::abort();
        if (!entry.data.isEmpty() || !entry.path.isEmpty())
            std::abort();
    }

    // Inputs stay far below the document cap, so the scans keep the same entries.
    const QList<ArchiveEntry> entries = readStoredZipEntries(input);
    QBuffer device;
    device.setData(input);
    if (!device.open(QIODevice::ReadOnly))
        std::abort();
    const QList<StoredEntrySpan> spans = scanStoredZipEntries(device);
    if (spans.size() != entries.size())
        std::abort();
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const StoredEntrySpan& span = spans.at(i);
        if (span.start > std::uint64_t(size) || span.size > std::uint64_t(size) - span.start)
            std::abort();
        if (entries.at(i).name != span.name
            || entries.at(i).data != input.mid(qsizetype(span.start), qsizetype(span.size)))
            std::abort();
    }
    return 0;
}
