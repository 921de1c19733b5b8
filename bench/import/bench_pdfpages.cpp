// PDF pages to slide images: pages per second for a 50-page 16:9 PDF through
// renderPdfPages, and each page's cost as a multiple of PNG-encoding the same 1920 x 1080
// image (the part of the work no renderer can avoid).
#include "common/BenchMain.h"
#include "import/decks/PdfPages.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPages = 50;

QString writeDeckPdf(const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(QSizeF(960, 540), QPageSize::Point));
    QPainter painter(&writer);
    QFont font = painter.font();
    font.setPixelSize(400);
    painter.setFont(font);
    for (int i = 0; i < kPages; ++i) {
        if (i > 0)
            writer.newPage();
        const QRect page = painter.viewport();
        QLinearGradient gradient(page.topLeft(), page.bottomRight());
        gradient.setColorAt(0, QColor(20, 30, 90));
        gradient.setColorAt(1, QColor(200, 120, 40));
        painter.fillRect(page, gradient);
        painter.setPen(Qt::white);
        painter.drawText(page, Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("Amazing grace, how sweet the sound\nthat saved a wretch like me %1").arg(i + 1));
    }
    painter.end();
    return path;
}

void BM_RenderPdfPages(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString pdf = writeDeckPdf(folder.filePath(QStringLiteral("deck.pdf")));
    const QString output = folder.filePath(QStringLiteral("out"));
    QDir().mkpath(output);

    // The reference: PNG-encoding the rendered pages themselves.
    QList<QImage> images;
    {
        QPdfDocument document;
        document.load(pdf);
        for (int i = 0; i < kPages; ++i)
            images.append(document.render(i, QSize(1920, 1080)));
    }
    double pngSeconds = 1e9;
    double seconds = 0;
    qint64 runs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (const QImage& image : std::as_const(images)) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            benchmark::DoNotOptimize(buffer.data().size());
        }
        pngSeconds = std::min(pngSeconds, std::chrono::duration<double>(Clock::now() - start).count());

        start = Clock::now();
        const QStringList pages = ryx::renderPdfPages(pdf, output);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        if (pages.size() != kPages)
            state.SkipWithError("pages missing");
        ++runs;
    }
    const double perRun = seconds / double(runs);
    state.counters["pages_per_s"] = kPages / perRun;
    state.counters["x_png_encode"] = perRun / pngSeconds;
}

} // namespace

BENCHMARK(BM_RenderPdfPages)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    return ryx::bench::runBenchmarks(argc, argv);
}
