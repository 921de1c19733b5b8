// Random bytes as the telemetry queue file, through the reading, trimming and writing the
// queue uses: what is kept fits the 2 MiB bound, is the newest of the file's non-blank
// lines in their order, and is written with no empty line, reading back unchanged.
#include "common/FuzzCheck.h"
#include "services/Telemetry.h"

#include <QByteArray>
#include <QList>

using ryx::Telemetry;
using ryx::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    QList<QByteArray> batches = Telemetry::parseQueue(file);
    Telemetry::trimQueue(batches);

    qint64 total = 0;
    for (const QByteArray& batch : std::as_const(batches)) {
        check(!batch.trimmed().isEmpty());
        check(!batch.contains('\n'));
        total += batch.size();
    }
    check(total <= Telemetry::kMaxQueueBytes);

    QList<QByteArray> lines;
    for (const QByteArray& line : file.split('\n')) {
        if (!line.trimmed().isEmpty())
            lines.append(line);
    }
    check(batches.size() <= lines.size());
    check(batches == lines.mid(lines.size() - batches.size()));

    const QByteArray written = Telemetry::joinQueue(batches);
    check(!written.startsWith('\n') && !written.endsWith('\n') && !written.contains("\n\n"));
    check(Telemetry::parseQueue(written) == batches);
    return 0;
}
