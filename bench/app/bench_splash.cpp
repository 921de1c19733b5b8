// What the start-up card costs. BM_ColdStartWithSplash launches the real program in fresh
// homes with consent granted, with and without the card in alternating order, and reads
// each launch's "cold_ms" from its telemetry queue: "ratio" is with over without, and
// "extraFrames" the median pair's difference in 60 Hz frames (16.7 ms; the bar is 1). BM_SplashFirstPaint
// times what main does with the card before building the main window, construction, show
// and the one event pass that paints it; "of60Hz" is its share of a frame (printed as a
// rate: 100m is a tenth).
#include "common/WidgetBenchMain.h"
#include "common/FrameShare.h"
#include "dialogs/SplashOverlay.h"
#include "services/Telemetry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One launch in a fresh home, ended by SIGTERM once the main window is up; the launch's
// cold_ms, or -1.
int coldStartMs(bool splash)
{
    QTemporaryDir home;
    for (const QString& sub : {u".config/Morvath"_s, u".local/share"_s, u"run"_s})
        QDir(home.path()).mkpath(sub);
    QFile::setPermissions(home.filePath(u"run"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        QSettings settings(home.filePath(u".config/Morvath/Kelvane.conf"_s), QSettings::IniFormat);
        settings.setValue(u"telemetry/consent"_s, u"granted"_s);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"HOME"_s, home.path());
    env.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u".config"_s));
    env.insert(u"XDG_DATA_HOME"_s, home.filePath(u".local/share"_s));
    env.insert(u"XDG_RUNTIME_DIR"_s, home.filePath(u"run"_s));
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"RYX_WINDOW_SPY"_s, u"1"_s);
    env.insert(u"RYX_NO_LAUNCH_SHEETS"_s, u"1"_s);
    if (splash)
        env.remove(u"RYX_NO_SPLASH"_s);
    else
        env.insert(u"RYX_NO_SPLASH"_s, u"1"_s);
    const QString data = home.filePath(u".local/share/Morvath/Kelvane/"_s);
    QProcess program;
    program.setProcessEnvironment(env);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    program.start(QStringLiteral(KELVANE_BINARY), {});
    if (!program.waitForStarted())
        return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!readAll(data + u"windows-diag.log"_s).contains("SHOW  ryx::ShellWindow")) {
        if (std::chrono::steady_clock::now() > deadline || program.state() == QProcess::NotRunning)
            return -1;
        QThread::msleep(20);
    }
    ::kill(pid_t(program.processId()), SIGTERM);
    if (!program.waitForFinished(60000))
        return -1;
    const QRegularExpression cold(uR"("cold_ms":(\d+))"_s);
    for (const QByteArray& batch : ryx::Telemetry::parseQueue(readAll(data + u"Telemetry/queue.jsonl"_s))) {
        const QRegularExpressionMatch match = cold.match(QString::fromUtf8(batch));
        if (match.hasMatch())
            return match.captured(1).toInt();
    }
    return -1;
}

void BM_ColdStartWithSplash(benchmark::State& state)
{
    double withSplash = 0;
    double without = 0;
    int pairs = 0;
    std::vector<int> differences;
    for (auto _ : state) {
        // Alternated, so a machine that warms up or slows down weighs on both alike.
        const bool splashFirst = pairs % 2 == 0;
        const int first = coldStartMs(splashFirst);
        const int second = coldStartMs(!splashFirst);
        if (first < 0 || second < 0) {
            state.SkipWithError("a launch did not show its main window or queue its cold_ms");
            return;
        }
        withSplash += splashFirst ? first : second;
        without += splashFirst ? second : first;
        differences.push_back(splashFirst ? first - second : second - first);
        ++pairs;
    }
    state.counters["splashMs"] = withSplash / pairs;
    state.counters["plainMs"] = without / pairs;
    state.counters["ratio"] = withSplash / without;
    // The median pair, since one launch that meets a busy moment outweighs the card.
    std::nth_element(differences.begin(), differences.begin() + pairs / 2, differences.end());
    state.counters["extraFrames"] = differences[pairs / 2] / kFrameMs;
}
BENCHMARK(BM_ColdStartWithSplash)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_SplashFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        auto* splash = new ryx::SplashOverlay(nullptr);
        splash->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete splash;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    ryx::bench::setOf60Hz(state);
}
BENCHMARK(BM_SplashFirstPaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return ryx::bench::runWidgetBenchmarks(argc, argv);
}
