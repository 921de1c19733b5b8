// A 1 GiB package file from the TLS fake through the streamed download, as a ratio of the
// rate at which a bare TLS socket reads the same answer from the same fake and drops it:
// what writing to disk and the checks cost. The growth of the peak resident set during
// the download is printed beside it; a streamed download should stay well under 32 MiB.
#include "common/BenchMain.h"
#include "common/FakeGateway.h"
#include "services/StreamedDownload.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSslSocket>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace Qt::StringLiterals;
using ryx::StreamedDownload;
using ryx::test::FakeGateway;
using ryx::test::FakeReply;

namespace {

constexpr qsizetype kBytes = qsizetype(1) << 30;

// From /proc/self/status, in KiB; 0 where there is none.
qint64 statusKiB(const char* field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The whole text is read in one go and then split, because files under /proc report a size of
    // 0 and a loop that tests for the end of the file could stop before the first line.
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The field is passed with its colon, so the label match is exact. For "VmRSS:", a line
        // such as "VmRSS:   51200 kB" loses its label, is trimmed to "51200 kB", and its first
        // word gives 51200.
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Starts a new resident peak from what is resident now (Linux: 5 to clear_refs).
void resetResidentPeak()
{
    QFile refs(u"/proc/self/clear_refs"_s);
    // When this can't be opened the old peak stays in place, and the growth printed later also
    // covers whatever the process held at its highest before the download.
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// Seconds the bare TLS read took, left here by BM_PlainTlsRead for BM_StreamedDownload to divide
// by. It stays 0 when the plain benchmark did not run, for example when a filter left it out, and
// the ratio counter is then skipped.
double plainSeconds = 0;

void BM_PlainTlsRead(benchmark::State& state)
{
    FakeGateway fake;
    if (!fake.start()) {
        state.SkipWithError(qPrintable(fake.error()));
        return;
    }
    for (auto _ : state) {
        fake.enqueueFor(u"/big"_s, FakeReply::generated(kBytes));
        QSslSocket socket;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // The fake's certificate is added to this socket's own configuration, so the peer check
        // has something to accept it by and the process-wide default stays as it was.
        tls.addCaCertificate(FakeGateway::certificate());
        socket.setSslConfiguration(tls);
        qint64 received = 0;
        QEventLoop loop;
        QObject::connect(&socket, &QSslSocket::encrypted, &socket,
                         [&] { socket.write("GET /big HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"); });
        QObject::connect(&socket, &QSslSocket::readyRead, &socket, [&] {
            // Only the size is kept. The decrypted bytes are freed with the temporary, so the
            // baseline carries no cost for storing them.
            received += socket.readAll().size();
            if (received >= kBytes)
                loop.quit();
        });
        QObject::connect(&socket, &QSslSocket::disconnected, &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        // The clock starts before the connection is made, so the TCP connect and TLS handshake
        // count here. The streamed benchmark starts its clock just before start() for the same
        // reason, which keeps the two times comparable.
        clock.start();
        socket.connectToHostEncrypted(u"127.0.0.1"_s, fake.port());
        loop.exec();
        plainSeconds = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(plainSeconds);
        state.counters["MiB_per_s"] = double(kBytes) / 1048576.0 / plainSeconds;
    }
}

void BM_StreamedDownload(benchmark::State& state)
{
    FakeGateway fake;
    QTemporaryDir dir;
    if (!fake.start()) {
        state.SkipWithError(qPrintable(fake.error()));
        return;
    }
    QNetworkAccessManager network;
    for (auto _ : state) {
        fake.enqueueFor(u"/big"_s, FakeReply::generated(kBytes));
        // Read before the peak is reset: this is the level from which growth is measured, and the
        // later VmHWM value covers only what happened after the reset.
        const qint64 residentBefore = statusKiB("VmRSS:");
        resetResidentPeak();
        StreamedDownload download(&network);
        StreamedDownload::Limits limits;
        limits.exactBytes = kBytes;
        limits.trustedCertificates = {FakeGateway::certificate()};
        QEventLoop loop;
        StreamedDownload::Result result;
        QObject::connect(&download, &StreamedDownload::finished, &loop, [&](const StreamedDownload::Result& r) {
            // Copied out, since the result is read after the event loop has returned and the
            // signal's argument belongs to its emitter.
            result = r;
            loop.quit();
        });
        QElapsedTimer clock;
        clock.start();
        download.start(QUrl(QString::fromLatin1(fake.baseUrl()) + u"/big"_s), dir.filePath(u"big.part"_s), limits);
        loop.exec();
        // The time is taken before commit(), so moving the finished file to its final name is not
        // part of the rate.
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        if (!result.ok() || !download.commit(dir.filePath(u"big"_s))) {
            state.SkipWithError(qPrintable(result.errorText));
            return;
        }
        // Both values are in KiB. With 51200 resident before and a peak of 61440, the growth is
        // 10240 / 1024 = 10 MiB. Where /proc gives nothing, both are 0 and so is the growth.
        const double growthMiB = double(statusKiB("VmHWM:") - residentBefore) / 1024.0;
        state.counters["MiB_per_s"] = double(kBytes) / 1048576.0 / seconds;
        state.counters["peak_rss_growth_MiB"] = growthMiB;
        // Both runs are rated on the same kBytes, so the ratio of rates is the inverse ratio of
        // times: 2.0 s plain against 2.5 s streamed gives 0.8.
        if (plainSeconds > 0)
            state.counters["rate_vs_plain_tls"] = plainSeconds / seconds;
        std::printf("streamed download: %.0f MiB/s, %.2f of a plain TLS read, peak resident growth %.1f MiB\n",
                    double(kBytes) / 1048576.0 / seconds, plainSeconds > 0 ? plainSeconds / seconds : 0.0,
                    growthMiB);
        // The committed file takes a full gibibyte, so it goes before another pass would write
        // under the same name.
        QFile::remove(dir.filePath(u"big"_s));
    }
}

// Registered ahead of the streamed download so that plainSeconds is set by the time that one reads
// it. Manual time makes the library use the seconds passed to SetIterationTime.
BENCHMARK(BM_PlainTlsRead)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreamedDownload)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Declared before the application object, so it is destroyed after it and the directory
    // outlasts everything that runs here.
    QTemporaryDir home;
    ryx::bench::useHome(home);
    QCoreApplication app(argc, argv);
    ryx::bench::nameApplication();
    return ryx::bench::runBenchmarks(argc, argv);
}
