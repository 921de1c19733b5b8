// The Bible service on the converted King James text: loading kjv.json against parsing
// its bytes alone, search("the", 200) against a plain contains walk over the same texts,
// the first cross-reference lookup in a generated 340,000-link file against parsing it,
// and the memory one loaded service holds.
#include "common/BenchMain.h"
#include "common/HeapBytes.h"

#include "scripture/bible/BibleFiles.h"
#include "scripture/bible/BibleService.h"
#include "scripture/bible/CrossReferenceStore.h"
#include "scripture/bible/ExecutableFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString kKjvPath = QStringLiteral(KELVANE_APP_DIR "/Bible/kjv.json");

double seconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

QByteArray kjvBytes()
{
    QFile file(kKjvPath);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no %s: build the kelvane_bible_texts target", qPrintable(kKjvPath));
    return file.readAll();
}

void BM_LoadKjv(benchmark::State& state)
{
    const QByteArray bytes = kjvBytes();
    double load = 0, parse = 0;
    const ryx::BibleService reader;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QHash<QString, QString> verses;
        QHash<QString, int> lengths;
        benchmark::DoNotOptimize(reader.readTranslationFile(kKjvPath, verses, lengths));
        load += seconds(timer);
        timer.restart();
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(document.isObject());
        parse += seconds(timer);
    }
    state.counters["load_ms"] = load * 1000 / double(state.iterations());
    state.counters["of_fromJson"] = load / parse;
}

void BM_SearchThe(benchmark::State& state)
{
    ryx::overrideExecutableFolder(QStringLiteral(KELVANE_APP_DIR));
    const ryx::BibleService service;
    QStringList texts;
    for (const ryx::BibleBook& book : service.books()) {
        for (int chapter = 1; chapter <= book.chapters; ++chapter) {
            for (int verse = 1; verse <= service.verseCount(book.name, chapter); ++verse)
                texts.append(service.verseText(book.name, chapter, verse));
        }
    }
    double search = 0, walk = 0;
    qsizetype hits = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QList<ryx::BibleSearchHit> found = service.search(u"the"_s, 200);
        search += seconds(timer);
        hits = found.size();
        timer.restart();
        qsizetype matching = 0;
        for (const QString& text : std::as_const(texts))
            matching += text.contains(u"the"_s, Qt::CaseInsensitive);
        benchmark::DoNotOptimize(matching);
        walk += seconds(timer);
    }
    state.counters["search_ms"] = search * 1000 / double(state.iterations());
    state.counters["of_contains_walk"] = search / walk;
    state.counters["hits"] = double(hits);
    state.counters["verses"] = double(texts.size());
}

QByteArray generatedLinks(int links)
{
    QRandomGenerator random(340);
    QJsonObject object;
    int made = 0;
    while (made < links) {
        const QString source = u"%1.%2.%3"_s.arg(1 + random.bounded(66)).arg(1 + random.bounded(50))
                                   .arg(1 + random.bounded(40));
        QJsonArray targets = object.value(source).toArray();
        const int count = std::min(1 + random.bounded(12), links - made);
        for (int i = 0; i < count; ++i)
            targets.append(u"%1.%2.%3"_s.arg(1 + random.bounded(66)).arg(1 + random.bounded(50))
                               .arg(1 + random.bounded(40)));
        made += count;
        object.insert(source, targets);
    }
    object.insert(u"45.8.28"_s, QJsonArray{u"19.23.1"_s, u"66.22.17"_s});
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void BM_FirstCrossReferenceLookup(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.path() + u"/cross-references.json"_s;
    const QByteArray bytes = generatedLinks(340000);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    double first = 0, parse = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        ryx::CrossReferenceStore store({path});
        benchmark::DoNotOptimize(store.lookup(u"Romans"_s, 8, 28).size());
        first += seconds(timer);
        timer.restart();
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(document.isObject());
        parse += seconds(timer);
    }
    state.counters["first_lookup_ms"] = first * 1000 / double(state.iterations());
    state.counters["of_fromJson"] = first / parse;
    state.counters["file_MB"] = double(bytes.size()) / 1e6;
}

long residentBytes()
{
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * sysconf(_SC_PAGESIZE) : 0;
}

void printServiceMemory()
{
    ryx::overrideExecutableFolder(QStringLiteral(KELVANE_APP_DIR));
    const long rssBefore = residentBytes();
    const std::size_t heapBefore = ryx::bench::heapBytesInUse();
    {
        const ryx::BibleService service;
        const long rss = residentBytes() - rssBefore;
        const std::size_t heap = ryx::bench::heapBytesInUse() - heapBefore;
        std::printf("one loaded service (%s): resident +%.1f MB", qPrintable(service.currentTranslation()),
                    double(rss) / 1e6);
        if (ryx::bench::heapByteCounterIsLive())
            std::printf(", heap +%.1f MB", double(heap) / 1e6);
        std::printf("\n");
    }
}

} // namespace

BENCHMARK(BM_LoadKjv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchThe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstCrossReferenceLookup)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Keep the user's own Bible folders out of the measurement.
    QStandardPaths::setTestModeEnabled(true);
    printServiceMemory();
    return ryx::bench::runBenchmarks(argc, argv);
}
