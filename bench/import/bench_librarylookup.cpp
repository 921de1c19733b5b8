// The library lookup's pass over missing references: 1,000 references that no candidate
// finds, resolved by one FileResolver over a tree of 50,000 files (500 folders of 100,
// two levels deep), as a multiple of one bare recursive listing of the same tree, the walk
// the first missing reference cannot avoid. A walk per reference would be about 1,000.
// Page cache warm.
#include "common/BenchMain.h"
#include "import/propresenter/FileResolver.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kOuter = 20;
constexpr int kInner = 25;
constexpr int kFilesPerFolder = 100;
constexpr int kReferences = 1000;

bool fillTree(const QString& root)
{
    for (int a = 0; a < kOuter; ++a) {
        for (int b = 0; b < kInner; ++b) {
            const QString folder = QStringLiteral("%1/Set %2/Week %3").arg(root).arg(a).arg(b);
            if (!QDir().mkpath(folder))
                return false;
            for (int i = 0; i < kFilesPerFolder; ++i) {
                QFile file(QStringLiteral("%1/Clip %2-%3-%4.mov").arg(folder).arg(a).arg(b).arg(i));
                if (!file.open(QIODevice::WriteOnly) || file.write("x") != 1)
                    return false;
            }
        }
    }
    return true;
}

qsizetype bareWalk(const QString& root)
{
    qsizetype entries = 0;
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++entries;
    }
    return entries;
}

void BM_MissingReferences(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("tree"));
    if (!fillTree(root)) {
        state.SkipWithError("the tree could not be written");
        return;
    }
    QList<ryx::propresenter::ReferenceParts> references;
    for (int i = 0; i < kReferences; ++i) {
        const QString name = QStringLiteral("Missing %1.mov").arg(i);
        references.append({QUrl::fromLocalFile(QStringLiteral("/Users/someone/Movies/") + name), 10,
                           QStringLiteral("Media/") + name, name});
    }
    const ryx::propresenter::PathContext context{dir.filePath(QStringLiteral("library")), root,
                                                 dir.filePath(QStringLiteral("home"))};
    double bare = 1e9;
    double lookup = 1e9;
    int found = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(bareWalk(root));
        bare = std::min(bare, std::chrono::duration<double>(Clock::now() - start).count());
        start = Clock::now();
        ryx::propresenter::FileResolver resolver(context);
        found = 0;
        for (const auto& reference : std::as_const(references))
            found += resolver.resolve(reference).isEmpty() ? 0 : 1;
        lookup = std::min(lookup, std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (found != 0)
        state.SkipWithError("a missing reference was found");
    state.counters["files"] = kOuter * kInner * kFilesPerFolder;
    state.counters["references"] = kReferences;
    state.counters["lookup_ms"] = lookup * 1e3;
    state.counters["bare_walk_ms"] = bare * 1e3;
    state.counters["x_one_walk"] = lookup / bare;
}

} // namespace

BENCHMARK(BM_MissingReferences)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return ryx::bench::runBenchmarks(argc, argv);
}
