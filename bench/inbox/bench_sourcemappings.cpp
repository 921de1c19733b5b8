// Recording one mapping into a store of 20,000: the whole file is rebuilt and written again
// on every change, so its cost is shown as a multiple of writing the same bytes through
// QSaveFile (what no store on one file can avoid).
#include "common/BenchMain.h"
#include "inbox/SourceMappingStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kMappings = 20000;

// Depends on i alone, so calling it again with the same number gives the same source, which is how
// the timed loop aims at a mapping already stored.
ryx::SourceMapping mappingNumber(int i)
{
    ryx::SourceMapping mapping;
    // Every fifth mapping, such as 0, 5 and 10, carries a playlist context; the others pass a null
    // string.
    mapping.source = ryx::sourceKey(u"/home/media/Documents/Kelvane/Inbox/Songs/Song number %1.pro"_s.arg(i),
                                    i % 5 == 0 ? u"playlist:Sunday %1"_s.arg(i) : QString());
    // The cast comes before the multiplication so that the product is formed in 64 bits; in 32
    // bits it would already wrap at i = 2.
    mapping.fingerprint = u"%1-%2"_s.arg(40000 + i).arg(quint64(i) * 2654435761u, 32, 16, QChar(u'0'));
    mapping.target = {i % 4, u"lib-%1"_s.arg(i, 8, 16, QChar(u'0'))};
    mapping.updatedAt = QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC).addMSecs(qint64(i) * 61'337);
    return mapping;
}

void BM_RecordOneInto20000(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"source-mappings.json"_s);
    ryx::SourceMappingStore store(path);
    QList<ryx::SourceMapping> all;
    for (int i = 0; i < kMappings; ++i)
        all.append(mappingNumber(i));
    // One call fills the store before timing starts, instead of 20,000 rewrites of the file.
    store.recordAll(all);

    QFile written(path);
    written.open(QIODevice::ReadOnly);
    const QByteArray bytes = written.readAll();
    const QString copy = folder.filePath(u"copy.json"_s);

    Clock::duration recording{};
    Clock::duration plainWrite{};
    int round = 0;
    for (auto _ : state) {
        ryx::SourceMapping changed = mappingNumber(round++ % kMappings);
        // round has already been incremented, so the first pass changes mapping 0 to "1-1". The
        // new value differs from the stored fingerprint, so each call has a real change to record.
        changed.fingerprint = u"1-%1"_s.arg(round);
        auto start = Clock::now();
        store.recordAll({changed});
        recording += Clock::now() - start;

        start = Clock::now();
        // The baseline includes creating the temporary file and the commit that renames it over
        // the copy, not just the write.
        QSaveFile file(copy);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.commit();
        plainWrite += Clock::now() - start;
    }
    // Recording a known source must replace its entry, so the count has to stay where the fill
    // left it.
    if (store.mappings().size() != kMappings)
        state.SkipWithError("mappings lost");
    state.counters["file_MB"] = double(bytes.size()) / 1e6;
    state.counters["record_ms"] = std::chrono::duration<double, std::milli>(recording).count() / double(round);
    // Both totals cover the same rounds in the same clock units, so they divide directly: 90 ms
    // over 60 ms gives 1.5.
    state.counters["x_savefile"] = double(recording.count()) / double(plainWrite.count());
}

} // namespace

BENCHMARK(BM_RecordOneInto20000)->Unit(benchmark::kMillisecond)->Iterations(30);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return ryx::bench::runBenchmarks(argc, argv);
}
