// The phone remote's pictures: current pictures per second under wrk with an approved key
// as a multiple of nginx serving the same PNG bytes on loopback with the same wrk
// settings; and, while ten phones in another process fetch both pictures on every preview
// message and the show goes live every 500 ms, the largest and 99th-percentile gaps of a
// 1 ms GUI-thread timer as fractions of a 16.7 ms frame.
#include "common/BenchMain.h"
#include "LoopbackNginx.h"
#include "engine/KelvaneEngine.h"
#include "remote/RemoteAccessStore.h"
#include "remote/RemoteDeviceKey.h"
#include "remote/RemoteServer.h"
#include "render/widgets/Fonts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// wrk's settings for both servers; 16 connections is what one address may open here.
const QStringList kWrkSettings{u"-t2"_s, u"-c16"_s, u"-d3s"_s};

// Pumps events instead of blocking in waitForFinished(), so that sockets and timers of this thread
// keep working while the child runs. A process that fails to start goes back to NotRunning, which
// ends the loop too.
void waitFor(QProcess& process)
{
    while (process.state() != QProcess::NotRunning)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Requests per second of wrk on the URL while the event loop runs.
double wrkRate(const QString& url, const QString& key)
{
    // nginx gets the same authorization header as our server, so both receive requests of the same
    // shape.
    return ryx::bench::wrkRate(kWrkSettings + QStringList{u"-H"_s, u"authorization: Bearer "_s + key, url}, true);
}

// A service of four slides live, and a store that knows the keys as approved phones.
struct Show {
    // The order matters: the theme is in the engine before it is made active by id, and the cue is
    // in the running order before goLiveAt(0, 0) refers to it by index.
    Show()
    {
        Theme theme;
        theme.id = u"bench"_s;
        theme.background = QColor(30, 60, 120);
        engine.themes = {theme};
        engine.setActiveTheme(theme.id);
        Cue cue;
        cue.id = u"song"_s;
        cue.title = u"Song"_s;
        // One slide per line gives four slides, the count that the modulo in BM_TenPhonesTimerGap
        // relies on.
        for (const QString& line : {u"Amazing grace, how sweet the sound"_s, u"That saved a wretch like me"_s,
                                    u"I once was lost, but now am found"_s, u"Was blind, but now I see"_s}) {
            Slide slide;
            slide.lines = {line};
            cue.slides.append(slide);
        }
        engine.runningOrder = {cue};
        engine.goLiveAt(0, 0);
        server = std::make_unique<RemoteServer>(&engine, nullptr, &store);
        // The factory returns null, so it supplies no mDNS responder to the server. It is set
        // here, before either benchmark calls start().
        server->responderFactory = [](QObject*) -> MdnsResponder* { return nullptr; };
    }

    // The store is given only the id derived from the key, while the caller keeps the key itself
    // to send as a bearer token. Each call approves a further device under the same display name.
    QString approvedKey()
    {
        const QString key = newRemoteDeviceKey();
        store.approve(remoteDeviceIdForKey(key), u"Phone"_s);
        return key;
    }

    KelvaneEngine engine;
    RemoteAccessStore store;
    // Declared last so that it is destroyed first: the server was handed raw pointers to the
    // engine and the store above.
    std::unique_ptr<RemoteServer> server;
};

// Without a fail option curl prints the body of an error answer as well, and nothing at all if it
// can't connect, so the caller must check that the bytes are a picture.
QByteArray fetchOnce(quint16 port, const QString& key)
{
    QProcess curl;
    curl.start(u"curl"_s, {u"-s"_s, u"-H"_s, u"authorization: Bearer "_s + key,
                           u"http://127.0.0.1:%1/preview/current.png"_s.arg(port)});
    waitFor(curl);
    return curl.readAllStandardOutput();
}

void BM_PreviewsUnderWrk(benchmark::State& state)
{
    double ours = 0, nginx = 0;
    for (auto _ : state) {
        Show show;
        const QString key = show.approvedKey();
        if (!show.server->start(0)) {
            state.SkipWithError("the remote server did not start");
            return;
        }
        const quint16 port = show.server->serverPort();
        // These bytes serve twice: they prove that the key is accepted and a picture comes back,
        // and they become the file nginx serves, so both servers send the same payload.
        const QByteArray png = fetchOnce(port, key);
        if (!png.startsWith("\x89PNG")) {
            state.SkipWithError("no picture");
            return;
        }
        ours = wrkRate(u"http://127.0.0.1:%1/preview/current.png?rev=0"_s.arg(port), key);
        show.server->stop();

        const ryx::bench::LoopbackNginx web(u"root %1/root;"_s, u"types { image/png png; }"_s);
        // QFile creates no folders, so the path has to exist before the file is opened. It mirrors
        // the URL path of our server, and the query string plays no part in nginx's file lookup.
        QDir(web.folder()).mkpath(u"root/preview"_s);
        QFile picture(web.folder() + u"/root/preview/current.png"_s);
        picture.open(QIODevice::WriteOnly);
        picture.write(png);
        // Closing flushes the buffered bytes; otherwise nginx could serve a short file.
        picture.close();
        if (!web.started()) {
            state.SkipWithError("nginx did not start");
            return;
        }
        nginx = wrkRate(u"http://127.0.0.1:%1/preview/current.png?rev=0"_s.arg(web.port()), key);
        state.counters["png_bytes"] = double(png.size());
        // Counts the draws of the whole pass, the single curl fetch included.
        state.counters["draws"] = show.server->pictureDrawCount();
    }
    state.counters["ours_per_s"] = ours;
    state.counters["nginx_per_s"] = nginx;
    state.counters["x_nginx"] = nginx > 0 ? ours / nginx : 0;
}

void BM_TenPhonesTimerGap(benchmark::State& state)
{
    constexpr int kPhones = 10;
    constexpr int kSeconds = 6;
    QList<double> gapsMs;
    double fetched = 0, failed = 0, draws = 0;
    for (auto _ : state) {
        Show show;
        // The second entry is a placeholder for the port, which is known only after start(). The
        // approved keys follow the number of seconds, making 3 + 10 = 13 arguments.
        QStringList args{QStringLiteral(KELVANE_BENCH_DATA "/preview_phones.py"), QString(),
                         QString::number(kSeconds)};
        for (int i = 0; i < kPhones; ++i)
            args.append(show.approvedKey());
        if (!show.server->start(0)) {
            state.SkipWithError("the remote server did not start");
            return;
        }
        args[1] = QString::number(show.server->serverPort());
        QProcess phones;
        // Errors of the script go straight to this process's error output, while its standard
        // output stays readable for the READY line and the final report.
        phones.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        phones.start(u"/usr/bin/python3"_s, args);
        QElapsedTimer waited;
        waited.start();
        // Waits for the first line for at most 20 s, and stops early if the script exits. If no
        // line has come, readLine() returns nothing and the check below skips the benchmark.
        while (!phones.canReadLine() && phones.state() != QProcess::NotRunning && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!phones.readLine().startsWith("READY")) {
            state.SkipWithError("the phones were not greeted");
            return;
        }

        QTimer live;
        int slide = 0;
        // The show starts on slide 0, so the ticks go live with 1, 2, 3, 0, 1 and so on, and each
        // one changes the slide.
        QObject::connect(&live, &QTimer::timeout, [&] { show.engine.goLiveAt(0, ++slide % 4); });
        live.start(500);
        QElapsedTimer clock;
        clock.start();
        qint64 last = -1;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        // Connected only after READY, so starting the script and connecting the phones is not part
        // of the gaps. The first tick just sets the starting point.
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            if (last >= 0)
                gapsMs.append(double(now - last) / 1e6);
            last = now;
        });
        tick.start(1);
        waitFor(phones);
        tick.stop();
        live.stop();
        const QString report = QString::fromUtf8(phones.readAll());
        // Without a match the captures are empty and convert to 0, so zero for both fetched and
        // failed can also mean that the script printed no report.
        const auto match = QRegularExpression(u"FETCHED (\\d+) FAILED (\\d+)"_s).match(report);
        fetched = match.captured(1).toDouble();
        failed = match.captured(2).toDouble();
        draws = show.server->pictureDrawCount();
    }
    std::sort(gapsMs.begin(), gapsMs.end());
    const double worst = gapsMs.isEmpty() ? 0 : gapsMs.last();
    // Needs the sorted list. The index is rounded down: 6000 gaps give 5999 * 0.99 = 5939.01, so
    // entry 5939; a single gap gives entry 0.
    const double p99 = gapsMs.isEmpty() ? 0 : gapsMs.at(qsizetype(double(gapsMs.size() - 1) * 0.99));
    state.counters["worst_gap_ms"] = worst;
    state.counters["p99_gap_ms"] = p99;
    state.counters["worst_frame_fraction"] = worst / 16.7;
    state.counters["p99_frame_fraction"] = p99 / 16.7;
    state.counters["pictures_fetched"] = fetched;
    state.counters["pictures_failed"] = failed;
    state.counters["draws"] = draws;
}

} // namespace

// One iteration holds two wrk runs of three seconds each, and the rates are overwritten per pass,
// so repeating would add time but no averaging.
BENCHMARK(BM_PreviewsUnderWrk)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenPhonesTimerGap)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The temporary home is set before the application is constructed, and being declared first it
    // is removed last, after the application is gone.
    QTemporaryDir home;
    bench::useHome(home);
    QGuiApplication app(argc, argv);
    bench::nameApplication();
    // Comes after the application object, which Qt's font database requires.
    registerBundledFonts();
    return bench::runBenchmarks(argc, argv);
}
