// A playlist export carrying 200 MB of media, as a multiple of plainly copying the same
// media files once (x_copy): staging, the song documents and the zip all count.
#include "common/BenchMain.h"
#include "documentio/RyxDocumentIO.h"
#include "engine/KelvaneEngine.h"

#include "Corpora.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kVideos = 4;
constexpr qsizetype kVideoBytes = 48 << 20;
constexpr int kPictures = 16;
constexpr qsizetype kPictureBytes = 512 << 10; // 4 x 48 MiB + 16 x 512 KiB = 200 MiB

// Stages the media and one cue per file in an engine once, then alternates an export with a plain
// copy in each pass. Each side has its own clock, because the time the library reports covers the
// copying and the clean-up too.
void BM_PlaylistExport(benchmark::State& state)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(u"media"_s));
    QStringList media;
    auto writeMedia = [&](const QString& name, qsizetype bytes) {
        const QString path = dir.filePath(u"media/"_s + name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // Random bytes barely compress, much like real video and pictures. The seed is fixed, so
        // files of one size have equal contents.
        file.write(bench::randomCorpus(bytes));
        media.append(path);
    };
    for (int i = 0; i < kVideos; ++i)
        writeMedia(u"clip%1.mp4"_s.arg(i), kVideoBytes);
    for (int i = 0; i < kPictures; ++i)
        writeMedia(u"picture%1.jpg"_s.arg(i), kPictureBytes);

    ryx::KelvaneEngine engine;
    QStringList ids;
    for (int i = 0; i < media.size(); ++i) {
        ryx::Cue cue;
        cue.title = u"Cue %1"_s.arg(i);
        ryx::Slide slide;
        // The extension chosen above decides the kind: the four .mp4 files become videos, the
        // sixteen .jpg files images.
        slide.kind = media.at(i).endsWith(u".mp4"_s) ? ryx::SlideKind::Video : ryx::SlideKind::Image;
        slide.source = media.at(i);
        ryx::Slide text;
        text.lines = {u"Line one of cue %1"_s.arg(i), u"Line two"_s};
        cue.slides = {slide, text};
        engine.appendCue(cue);
        // The export is given cue ids, so each is read back from the end of the running order
        // right after its cue is appended.
        ids.append(engine.runningOrder.last().id);
    }

    const QString target = dir.filePath(u"Service.ryxPlaylist"_s);
    Clock::duration ours{};
    Clock::duration copies{};
    for (auto _ : state) {
        auto start = Clock::now();
        if (!ryx::RyxDocumentIO::exportPlaylistPackage(u"Service"_s, u"st-bench"_s, QString(), ids, engine, target))
            state.SkipWithError("export failed");
        ours += Clock::now() - start;

        const QString copyFolder = dir.filePath(u"copy"_s);
        QDir().mkpath(copyFolder);
        start = Clock::now();
        for (const QString& path : std::as_const(media))
            QFile::copy(path, copyFolder + u'/' + QFileInfo(path).fileName());
        copies += Clock::now() - start;
        // QFile::copy refuses to overwrite, so the copies must go before the next pass or it would
        // time failed calls.
        QDir(copyFolder).removeRecursively();
    }
    // Both sums cover the same passes: 3 s of exports against 2 s of copies gives 1.5.
    state.counters["x_copy"] = double(ours.count()) / double(copies.count());
    state.counters["MB"] = double(QFileInfo(target).size()) / 1e6;
}
BENCHMARK(BM_PlaylistExport)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // Declared before the application object, so the folder is removed only after that object is
    // gone.
    QTemporaryDir home;
    ryx::bench::useHome(home);
    QCoreApplication app(argc, argv);
    ryx::bench::nameApplication();
    return ryx::bench::runBenchmarks(argc, argv);
}
