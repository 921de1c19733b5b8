// The library store on a real SQLite file: saving a long running order (and how far that
// is above one bound statement writing the same bytes), opening and loading a large song
// library with its integrity check, and one backup of a 50 MB library.
#include "common/BenchMain.h"
#include "common/LibraryFixture.h"
#include "model/service/Cue.h"
#include "model/service/Song.h"
#include "model/store/Store.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

using ryx::bench::longService;
using ryx::bench::songOfSize;

ryx::StoreSafety benchSafety(const QString& path)
{
    // One backup kept, so that repeated backups do not fill the disk.
    return ryx::StoreSafety(path, 1, 0, 524288000);
}

// Fills a library in one transaction (set-up only; the store itself commits per statement).
void fillSongs(ryx::Store& store, int count, int linesPerSection)
{
    QSqlDatabase db = QSqlDatabase::database(store.connectionName(), false);
    db.transaction();
    for (int i = 0; i < count; ++i)
        store.saveSong(songOfSize(i, linesPerSection));
    db.commit();
}

void BM_SaveRunningOrder(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + u"/ryx.db"_s;
    ryx::Store store(path, benchSafety(path));
    if (!store.open()) {
        state.SkipWithError("store did not open");
        return;
    }
    const QList<ryx::Cue> cues = longService(25);
    Clock::duration saving{};
    qint64 iterations = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        store.saveRunningOrder(cues);
        saving += Clock::now() - start;
        ++iterations;
    }

    // The floor: one bound statement writing the same bytes into one row.
    QJsonArray array;
    for (const ryx::Cue& cue : cues)
        array.append(ryx::cueToJson(cue));
    const QString text = QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
    QSqlQuery query(QSqlDatabase::database(store.connectionName(), false));
    query.prepare(u"INSERT INTO kv(key,json) VALUES(?,?) ON CONFLICT(key) DO UPDATE SET json=excluded.json"_s);
    Clock::duration floor{};
    for (qint64 i = 0; i < iterations; ++i) {
        const auto start = Clock::now();
        query.addBindValue(u"runningOrder"_s);
        query.addBindValue(text);
        query.exec();
        floor += Clock::now() - start;
    }
    const double saveMs = std::chrono::duration<double, std::milli>(saving).count() / double(iterations);
    const double floorMs = std::chrono::duration<double, std::milli>(floor).count() / double(iterations);
    state.counters["bytes"] = double(text.toUtf8().size());
    state.counters["floor_ms"] = floorMs;
    state.counters["x_floor"] = floorMs > 0 ? saveMs / floorMs : 0;
}

void BM_OpenAndLoad5000Songs(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + u"/ryx.db"_s;
    {
        ryx::Store store(path, benchSafety(path));
        if (!store.open()) {
            state.SkipWithError("store did not open");
            return;
        }
        fillSongs(store, 5000, 4);
    }
    qsizetype loaded = 0;
    Clock::duration opening{};
    qint64 iterations = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        ryx::Store store(path, benchSafety(path));
        if (!store.open()) {
            state.SkipWithError("store did not open");
            return;
        }
        const QList<ryx::Song> songs = store.loadSongs();
        opening += Clock::now() - start;
        ++iterations;
        loaded = songs.size();
        benchmark::DoNotOptimize(songs.constData());
    }
    state.counters["songs"] = double(loaded);
    // As frames of 16.7 ms: the window stands still while the library opens.
    state.counters["frames"] =
        std::chrono::duration<double, std::milli>(opening).count() / double(iterations) / (1000.0 / 60.0);
}

void BM_Backup50MB(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + u"/ryx.db"_s;
    ryx::Store store(path, benchSafety(path));
    if (!store.open()) {
        state.SkipWithError("store did not open");
        return;
    }
    fillSongs(store, 2600, 80);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store.saveActiveThemeId(QString::number(++round)); // so that no backup equals the last
        state.ResumeTiming();
        if (store.backupNow().isEmpty()) {
            state.SkipWithError("no backup written");
            return;
        }
    }
    state.counters["MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(BM_SaveRunningOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndLoad5000Songs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Backup50MB)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the SQL driver plugin is found through it
    return ryx::bench::runBenchmarks(argc, argv);
}
