// Drawing whole slide frames at 1080p, as a slide change costs once (outputs, feeds and
// previews then share the kept layer), and the font-size cache lookup that repaints of an
// unchanged slide cost. Each
// result is also given as a fraction of one 60 Hz frame (16.7 ms), the "of60HzFrame"
// counter: four outputs and the interface share that frame.
#include "common/BenchMain.h"
#include "common/BenchPictures.h"
#include "render/slides/FontSizeCache.h"
#include "render/widgets/Fonts.h"
#include "render/slides/ImageCache.h"
#include "render/slides/SlideLayerCache.h"
#include "render/slides/SlideRenderer.h"
#include "render/slides/TextFitting.h"
#include "render/HostileDocuments.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

void frameShare(benchmark::State& state)
{
    // time per iteration / 16.7 ms
    state.counters["of60HzFrame"] =
        benchmark::Counter(kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

ryx::Slide lyricSlide(const QStringList& lines)
{
    ryx::Slide slide;
    slide.kind = ryx::SlideKind::Text;
    slide.lines = lines;
    slide.sectionLabel = u"Verse 1"_s;
    return slide;
}

// What renderSlideFrame draws on a miss, without the kept layers.
QImage drawnFrame(const ryx::Slide& slide, const ryx::Theme& theme)
{
    return ryx::paintSlideLayer({slide, theme, QSize(1920, 1080), true, QColor(Qt::black)});
}

const QStringList kFourLines = {u"Amazing grace, how sweet the sound"_s, u"That saved a wretch like me"_s,
                                u"I once was lost, but now am found"_s, u"Was blind, but now I see"_s};

void BM_LyricThatFits(benchmark::State& state)
{
    const ryx::Slide slide = lyricSlide(kFourLines);
    const ryx::Theme theme;
    for (auto _ : state)
        benchmark::DoNotOptimize(drawnFrame(slide, theme));
    frameShare(state);
}

void BM_LyricThatNeverFits(benchmark::State& state)
{
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << u"Through many dangers, toils and snares I have already come, line %1"_s.arg(i);
    const ryx::Slide slide = lyricSlide(lines); // shrinks all the way to the 20 px floor
    const ryx::Theme theme;
    for (auto _ : state)
        benchmark::DoNotOptimize(drawnFrame(slide, theme));
    frameShare(state);
}

void BM_CompareThreeColumns(benchmark::State& state)
{
    ryx::Slide slide;
    slide.kind = ryx::SlideKind::Scripture;
    slide.reference = u"John 3:16"_s;
    slide.translation = u"KJV · NIV · NLT"_s;
    slide.verses = {u"For God so loved the world, that he gave his only begotten Son, that whosoever believeth in him "
                    "should not perish, but have everlasting life."_s,
                    u"For God so loved the world that he gave his one and only Son, that whoever believes in him shall "
                    "not perish but have eternal life."_s,
                    u"For this is how God loved the world: He gave his one and only Son, so that everyone who "
                    "believes in him will not perish but have eternal life."_s};
    const ryx::Theme theme;
    for (auto _ : state)
        benchmark::DoNotOptimize(drawnFrame(slide, theme));
    frameShare(state);
}

// A 4K JPEG background repainted 100 times into one frame image: the picture is decoded
// on the first paint only.
void BM_JpegBackground4K(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"background.jpg"_s);
    ryx::bench::write4kJpeg(path);
    ryx::clearImageCache();
    ryx::Theme theme;
    theme.backgroundMode = ryx::BackgroundMode::Image;
    theme.backgroundImagePath = path;
    theme.backgroundDim = 0.3;
    const ryx::Slide slide = lyricSlide(kFourLines);
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&frame);
        ryx::paintSlide(painter, slide, theme, true, -1);
    }
    frameShare(state);
}

// The picture path alone under a plain scale: a blank slide over the 4K background painted
// into a half-size preview through the painter's scale, and into a 1080p frame with device
// pixel ratio 2 (a HiDPI window) through its window.
void BM_BackgroundPictureMapped(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"background.jpg"_s);
    {
        QImage photo(3840, 2160, QImage::Format_RGB32);
        QPainter painter(&photo);
        QLinearGradient sky(0, 0, 3840, 2160);
        sky.setColorAt(0, QColor(20, 40, 120));
        sky.setColorAt(1, QColor(230, 140, 60));
        painter.fillRect(photo.rect(), sky);
        painter.end();
        photo.save(path, "JPEG", 90);
    }
    ryx::clearImageCache();
    ryx::Theme theme;
    theme.backgroundMode = ryx::BackgroundMode::Image;
    theme.backgroundImagePath = path;
    ryx::Slide slide;
    slide.kind = ryx::SlideKind::Blank;
    const bool hiDpi = state.range(0) == 1;
    QImage frame = hiDpi ? QImage(1920, 1080, QImage::Format_ARGB32_Premultiplied)
                         : QImage(960, 540, QImage::Format_ARGB32_Premultiplied);
    if (hiDpi)
        frame.setDevicePixelRatio(2);
    for (auto _ : state) {
        QPainter painter(&frame);
        if (hiDpi) {
            painter.setViewport(0, 0, 960, 540);
            painter.setWindow(0, 0, 1920, 1080);
        } else {
            painter.scale(0.5, 0.5);
        }
        ryx::paintSlide(painter, slide, theme, true, -1);
    }
    state.SetLabel(hiDpi ? "window on a ratio-2 frame" : "scale to a half-size preview");
    frameShare(state);
}

void BM_FitCacheHit(benchmark::State& state)
{
    ryx::FitTextSpec request;
    request.text = kFourLines.join(u'\n');
    const QSizeF box(1728, 600);
    const ryx::TextFit fit{ryx::TextFitMode::Down, 18, 400};
    ryx::fitFontSize(request, 96, box, fit); // the first call searches and fills the entry
    for (auto _ : state)
        benchmark::DoNotOptimize(ryx::fitFontSize(request, 96, box, fit));
    frameShare(state);
}


// The hang guard test's thousand broken and hostile documents, each painted into a tenth-
// size preview: the time of the set, and the slowest document of the last pass, in
// "slowestMs".
void BM_HostileDocuments(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(u"p.png"_s);
    QImage wide(64, 32, QImage::Format_RGB32);
    wide.fill(QColor(30, 60, 160));
    wide.save(picture);
    struct Document {
        ryx::Theme theme;
        ryx::Slide slide;
        bool background;
        qint64 elapsed;
        bool licence;
    };
    QList<Document> set;
    fixture::HostileDocuments documents(20240611, picture);
    for (int i = 0; i < 1000; ++i) {
        Document d{documents.theme(), documents.slide(), false, 0, false};
        d.background = documents.pick(2);
        d.elapsed = documents.elapsed();
        d.licence = documents.pick(2);
        set.append(d);
    }
    QImage image(192, 108, QImage::Format_ARGB32_Premultiplied);
    double slowest = 0;
    for (auto _ : state) {
        slowest = 0;
        for (const Document& d : std::as_const(set)) {
            QSettings().setValue(u"prefs/ccli"_s, d.licence ? u"12345"_s : QString());
            const auto start = std::chrono::steady_clock::now();
            {
                QPainter painter(&image);
                painter.scale(0.1, 0.1);
                ryx::paintSlide(painter, d.slide, d.theme, d.background, d.elapsed);
            }
            slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["slowestMs"] = slowest;
}

} // namespace

BENCHMARK(BM_LyricThatFits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LyricThatNeverFits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareThreeColumns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegBackground4K)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackgroundPictureMapped)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitCacheHit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HostileDocuments)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The documents switch the licence line in the settings: a home of the benchmark's own.
    const QTemporaryDir home;
    ryx::bench::useHome(home);
    ryx::bench::nameApplication();
    QApplication app(argc, argv);
    ryx::registerBundledFonts();
    return ryx::bench::runBenchmarks(argc, argv);
}
