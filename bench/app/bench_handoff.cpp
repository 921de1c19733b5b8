// One hand-off (connect, request, "ok", the signal) as a multiple of a bare local-socket
// round trip of the same bytes, both against servers on a thread of their own.
#include "app/HandoffRequest.h"
#include "app/SingleInstance.h"
#include "common/BenchMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <atomic>
#include <chrono>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

const QStringList kPaths = {u"/home/anna/Lieder/Großer Gott.ryxsong"_s,
                            u"/home/anna/Service/Sunday.ryxPlaylist"_s};

// Answers every byte it gets with the same byte.
class EchoServer : public QLocalServer
{
public:
    EchoServer()
    {
        connect(this, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* socket = nextPendingConnection()) {
                connect(socket, &QLocalSocket::readyRead, socket,
                        [socket] { socket->write(socket->readAll()); });
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
};

double echoOnce(const QString& name, const QByteArray& bytes)
{
    const auto start = Clock::now();
    QLocalSocket socket;
    socket.connectToServer(name);
    socket.waitForConnected(1500);
    socket.write(bytes);
    socket.waitForBytesWritten(1500);
    QByteArray got;
    while (got.size() < bytes.size() && socket.waitForReadyRead(1500))
        got += socket.readAll();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_HandoffAgainstEcho(benchmark::State& state)
{
    QThread serverThread;
    serverThread.start();
    std::atomic<int> received{0};
    auto* instance = new ryx::SingleInstance;
    auto* echo = new EchoServer;
    instance->moveToThread(&serverThread);
    echo->moveToThread(&serverThread);
    const QString echoName = ryx::SingleInstance::serverAddress() + u"-echo"_s;
    bool ready = false;
    QMetaObject::invokeMethod(instance, [&] {
        QLocalServer::removeServer(echoName);
        ready = instance->start() && echo->listen(echoName);
        QObject::connect(instance, &ryx::SingleInstance::filesReceived, instance,
                         [&received] { ++received; }, Qt::DirectConnection);
    }, Qt::BlockingQueuedConnection);
    if (!ready) {
        state.SkipWithError("the servers do not listen");
    } else {
        const QByteArray request = ryx::encodeHandoffRequest(kPaths);
        constexpr int kRounds = 200;
        double handoffSeconds = 0, echoSeconds = 0;
        for (auto _ : state) {
            for (int i = 0; i < kRounds; ++i) {
                const int before = received.load();
                const auto start = Clock::now();
                ryx::SingleInstance::sendToRunning(kPaths, 1500);
                while (received.load() == before)
                    QThread::yieldCurrentThread();
                handoffSeconds += std::chrono::duration<double>(Clock::now() - start).count();
                echoSeconds += echoOnce(echoName, request);
            }
        }
        state.counters["handoff_us"] = 1e6 * handoffSeconds / (kRounds * double(state.iterations()));
        state.counters["echo_us"] = 1e6 * echoSeconds / (kRounds * double(state.iterations()));
        state.counters["ratio_to_echo"] = handoffSeconds / echoSeconds;
    }
    QMetaObject::invokeMethod(instance, [&] { delete instance; delete echo; },
                              Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
}
BENCHMARK(BM_HandoffAgainstEcho)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return ryx::bench::runBenchmarks(argc, argv);
}
