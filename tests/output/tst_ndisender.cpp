// The NDI sender against the stand-in runtime: what the pump sends and drops, its counters,
// its states and texts, a send that never returns in time, and start/stop racing pushes.
#include "output/ndi/NdiSender.h"

#include "NdiStandIn.h"

#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// These texts are compared word for word with the argument of the failed signal, so a change of
// wording in the sender has to be made here as well.
const QString kNotFound = u"NDI runtime not found — install NDI, then relaunch Kelvane."_s;
const QString kNotCreated = u"NDI sender could not be created."_s;
const QString kStopTimedOut = u"NDI sender did not stop cleanly; left running to avoid a crash."_s;

QImage filled(QColor colour, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(64, 36, format);
    image.fill(colour);
    return image;
}

// Adds up the finished sends of the sources that exist now; a stopped source drops out of the sum.
// The call count of the send function already rises when a send begins, so during a blocked send
// that count is 1 and this sum is 0.
int64_t sendsDone(const test::NdiStandIn& standIn)
{
    int64_t done = 0;
    for (const NdiStandInSender& sender : standIn.senders())
        done += sender.framesSent;
    return done;
}

// countersChanged as the GUI thread receives it.
struct Counters {
    explicit Counters(NdiSender& sender)
    {
        // The context object lives in the test's thread, so a signal emitted on the pump's thread
        // is queued and the list is only touched here. Reports therefore arrive only while the
        // event loop runs, as it does inside the QTRY macros.
        QObject::connect(&sender, &NdiSender::countersChanged, &context,
                         [this](qlonglong sent, qlonglong dropped) { reports.append({sent, dropped}); });
    }
    QObject context;
    QList<QPair<qlonglong, qlonglong>> reports;
};

} // namespace

class NdiSenderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qunsetenv("NDI_RUNTIME_DIR_V6");
        qunsetenv("NDI_SDK_DIR");
        m_standIn = std::make_unique<test::NdiStandIn>();
        QLoggingCategory::setFilterRules(u"ryx.ndi.info=false"_s);
    }

    // failures() points the variable at other libraries, so it is set again before every test and
    // row.
    void init()
    {
        qputenv("RYX_NDI_DLL", KELVANE_NDI_STANDIN);
        m_standIn->reset();
    }

    // The pump sends the newest picture only; pictures it never took count as dropped.
    void threePushesBetweenTicksSendOneAndDropTwo()
    {
        // The first send takes 300 ms: the three pushes all land while the pump is inside it.
        qputenv("NDISTANDIN_SEND_BLOCK_MS", "300");
        // Only the first send is slow; later ones run at the normal rate, so the report after 15
        // sends comes soon. Both variables can be cleared once start() has returned.
        qputenv("NDISTANDIN_SEND_BLOCK_FRAMES", "1");
        NdiSender sender;
        Counters counters(sender);
        QVERIFY(sender.start(u"Drops"_s));
        qunsetenv("NDISTANDIN_SEND_BLOCK_MS");
        qunsetenv("NDISTANDIN_SEND_BLOCK_FRAMES");
        sender.pushFrame(filled(Qt::red));
        // Waits until the pump has taken the red picture. Pushed earlier, green could replace red
        // before it was taken and the count would be three drops.
        QTRY_COMPARE(m_standIn->calls("NDIlib_send_send_video_v2"), 1);
        sender.pushFrame(filled(Qt::green));
        sender.pushFrame(filled(Qt::blue));
        sender.pushFrame(filled(Qt::white));
        // Proves the three pushes really fell inside the first send; otherwise the drop count
        // below would mean nothing.
        QCOMPARE(sendsDone(*m_standIn), 0);
        QTRY_COMPARE_WITH_TIMEOUT(counters.reports.size(), 1, 10000);
        // Green and blue were replaced before the pump took them, which makes two drops. White
        // fills the other 14 sends, and repeating it counts as sent, not as dropped.
        QCOMPARE(counters.reports[0], (QPair<qlonglong, qlonglong>(15, 2)));
        QCOMPARE(m_standIn->lastFrame(u"Drops"_s).image().pixel(0, 0), qRgb(255, 255, 255));
    }

    // Pixels go out as straight ARGB32 (BGRA bytes), converted exactly as Qt converts them.
    void sendsStraightArgb32_data()
    {
        QTest::addColumn<QImage>("picture");
        QImage half(4, 2, QImage::Format_ARGB32_Premultiplied);
        // Half-transparent red in premultiplied form: 128 at alpha 128 becomes 255 when converted
        // to straight alpha. The odd pixel in the last corner needs rounding, for example 10 * 255
        // / 40 = 63.75.
        half.fill(qRgba(128, 0, 0, 128));
        half.setPixel(3, 1, qRgba(10, 20, 30, 40));
        QTest::newRow("premultiplied, half-transparent red") << half;
        QImage straight(5, 3, QImage::Format_ARGB32);
        straight.fill(qRgba(255, 0, 0, 128));
        QTest::newRow("straight ARGB32 as given") << straight;
        // Rows of 64 * 3 = 192 bytes have to go out as 64 * 4 = 256, so passing the source's
        // stride on would fail.
        QTest::newRow("RGB888, other stride") << filled(QColor(1, 2, 3), QImage::Format_RGB888);
        QTest::newRow("RGB32") << filled(QColor(200, 100, 50), QImage::Format_RGB32);
    }

    void sendsStraightArgb32()
    {
        QFETCH(QImage, picture);
        NdiSender sender;
        QVERIFY(sender.start(u"Pixels"_s));
        sender.pushFrame(picture);
        // At least one, since the pump may already have repeated the picture by the time this
        // looks.
        QTRY_VERIFY(sendsDone(*m_standIn) >= 1);
        const test::NdiStandIn::Frame frame = m_standIn->lastFrame(u"Pixels"_s);
        // Qt's own conversion sets the expected bytes, so rounding has to match it exactly, and so
        // does the stride.
        const QImage expected = picture.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(frame.record.width, expected.width());
        QCOMPARE(frame.record.height, expected.height());
        QCOMPARE(frame.record.stride, int(expected.bytesPerLine()));
        QCOMPARE(frame.record.frameRateN, 30);
        QCOMPARE(frame.record.frameRateD, 1);
        QCOMPARE(frame.bytes, QByteArray(reinterpret_cast<const char*>(expected.constBits()),
                                         qsizetype(expected.sizeInBytes())));
        sender.stop();
    }

    // Reports come every 15th send from the start, and a restart counts from 0 again; the
    // picture repeats while nothing new arrives, and a stop forgets it.
    void countersAndRestart()
    {
        NdiSender sender;
        Counters counters(sender);
        QSignalSpy statuses(&sender, &NdiSender::statusChanged);
        QVERIFY(sender.start(u"Counters"_s));
        QCOMPARE(sender.status(), NdiSender::Status::Live);
        sender.pushFrame(filled(Qt::red));
        // One push has to carry all 30 sends, about a second at 30 frames a second. The ten
        // seconds leave room for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(counters.reports.size(), 2, 10000);
        QCOMPARE(counters.reports[0], (QPair<qlonglong, qlonglong>(15, 0)));
        QCOMPARE(counters.reports[1], (QPair<qlonglong, qlonglong>(30, 0)));

        sender.stop();
        QCOMPARE(sender.status(), NdiSender::Status::Installed);
        QList<NdiSender::Status> sequence;
        for (const QList<QVariant>& change : statuses)
            sequence << change.at(0).value<NdiSender::Status>();
        // The whole sequence is compared, so a missing, repeated or reordered status change fails
        // even if the final status is right.
        QCOMPARE(sequence, (QList<NdiSender::Status>{NdiSender::Status::Starting, NdiSender::Status::Live,
                                                     NdiSender::Status::Stopping, NdiSender::Status::Installed}));
        QCOMPARE(m_standIn->senders().size(), 0);

        counters.reports.clear();
        const int64_t sendsBefore = m_standIn->calls("NDIlib_send_send_video_v2");
        QVERIFY(sender.start(u"Counters"_s));
        // The picture went with the stop: nothing to send until the next push.
        QTest::qWait(200);
        // The wait of 200 ms covers about six frame times, enough for a picture kept across the
        // stop to be sent and counted.
        QCOMPARE(m_standIn->calls("NDIlib_send_send_video_v2"), sendsBefore);
        sender.pushFrame(filled(Qt::blue));
        sender.pushFrame(filled(Qt::green));
        QTRY_COMPARE_WITH_TIMEOUT(counters.reports.size(), 1, 10000);
        QCOMPARE(counters.reports[0].first, 15);
        // Depends on timing: blue is dropped if green arrives before the pump takes it, and
        // otherwise both are sent. Dropped pictures from the first run must not be carried over in
        // either case.
        QVERIFY(counters.reports[0].second <= 1);
    }

    // Starting a live sender reports success and changes nothing. Taking on a new name needs a
    // stop first.
    void startTwiceKeepsTheFirstName()
    {
        NdiSender sender;
        QVERIFY(sender.start(u"First name"_s));
        QVERIFY(sender.start(u"Second name"_s));
        QCOMPARE(m_standIn->senderNames(), QStringList{u"First name"_s});
        QCOMPARE(m_standIn->calls("NDIlib_send_create"), 1);
        QCOMPARE(sender.status(), NdiSender::Status::Live);
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("library");
        QTest::addColumn<QByteArray>("behaviour");
        QTest::addColumn<NdiSender::Status>("constructed");
        QTest::addColumn<NdiSender::Status>("afterStart");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no runtime") << QByteArray("/nonexistent/ndi/libndi.so.6") << QByteArray()
                                    << NdiSender::Status::Uninstalled << NdiSender::Status::Uninstalled << kNotFound;
        // The constructor finds the file and reports Installed; that the library does not
        // initialise is only learnt at start, which then falls back to Uninstalled with the same
        // text as a missing file.
        QTest::newRow("runtime does not initialise")
            << QByteArray(KELVANE_NDI_STANDIN) << QByteArray("NDISTANDIN_INIT_FAIL") << NdiSender::Status::Installed
            << NdiSender::Status::Uninstalled << kNotFound;
        QTest::newRow("source not created")
            << QByteArray(KELVANE_NDI_STANDIN) << QByteArray("NDISTANDIN_SEND_CREATE_FAIL")
            << NdiSender::Status::Installed << NdiSender::Status::Error << kNotCreated;
    }

    // A failed start says why, every time; stopping then changes nothing, and a shutdown
    // always ends Uninstalled.
    void failures()
    {
        QFETCH(QByteArray, library);
        QFETCH(QByteArray, behaviour);
        QFETCH(NdiSender::Status, constructed);
        QFETCH(NdiSender::Status, afterStart);
        QFETCH(QString, reason);
        qputenv("RYX_NDI_DLL", library);
        if (!behaviour.isEmpty())
            qputenv(behaviour.constData(), "1");
        // A failing check returns early, and a fault variable left set would break the rows and
        // tests after it.
        auto cleanup = qScopeGuard([&] {
            if (!behaviour.isEmpty())
                qunsetenv(behaviour.constData());
        });

        NdiSender sender;
        QCOMPARE(sender.status(), constructed);
        QSignalSpy failed(&sender, &NdiSender::failed);
        // The second attempt starts from the state the first one left, and has to emit its own
        // failed signal even though the status no longer changes.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            QVERIFY(!sender.start(u"Broken"_s));
            QCOMPARE(sender.status(), afterStart);
            QCOMPARE(failed.size(), attempt);
            QCOMPARE(failed.last().at(0).toString(), reason);
        }
        // Created after the attempts, so it records only what stop() and shutdown() do.
        QSignalSpy statuses(&sender, &NdiSender::statusChanged);
        sender.stop();
        QCOMPARE(sender.status(), afterStart);
        QVERIFY(statuses.isEmpty());
        QCOMPARE(failed.size(), 2);
        sender.shutdown();
        QCOMPARE(sender.status(), NdiSender::Status::Uninstalled);
        // Going from Error to Uninstalled is one change; a sender already Uninstalled must not
        // announce it again.
        QCOMPARE(statuses.size(), afterStart == NdiSender::Status::Uninstalled ? 0 : 1);
        QCOMPARE(m_standIn->senders().size(), 0);
    }

    // Finding the library does not initialise it: a sender that is never started goes from
    // Installed to Uninstalled without an initialise call.
    void shutdownOfAnIdleSender()
    {
        NdiSender sender;
        QCOMPARE(sender.status(), NdiSender::Status::Installed);
        QSignalSpy statuses(&sender, &NdiSender::statusChanged);
        sender.stop();
        QVERIFY(statuses.isEmpty());
        sender.shutdown();
        QCOMPARE(statuses.size(), 1);
        QCOMPARE(sender.status(), NdiSender::Status::Uninstalled);
        QCOMPARE(m_standIn->calls("NDIlib_initialize"), 0);
    }

    // A send that outlasts the stop's wait: Error and its text at once, and the pump left
    // running lets go of its source and the library when the send finally returns, after
    // the sender itself is gone.
    void sendThatNeverReturnsInTime()
    {
        // Longer than stop() is willing to wait, yet finite, so the test can also watch the late
        // clean-up.
        qputenv("NDISTANDIN_SEND_BLOCK_MS", "6000");
        auto sender = std::make_unique<NdiSender>();
        QSignalSpy failed(sender.get(), &NdiSender::failed);
        QVERIFY(sender->start(u"Stuck"_s));
        qunsetenv("NDISTANDIN_SEND_BLOCK_MS");
        sender->pushFrame(filled(Qt::red));
        QTRY_COMPARE(m_standIn->calls("NDIlib_send_send_video_v2"), 1);

        sender->stop();
        QCOMPARE(sender->status(), NdiSender::Status::Error);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(), kStopTimedOut);
        // The pump is still inside a send on this source, so destroying it now would take it away
        // from a running call.
        QCOMPARE(m_standIn->calls("NDIlib_send_destroy"), 0);

        // The sender goes on with a binding of its own.
        QVERIFY(sender->start(u"Recovered"_s));
        sender->pushFrame(filled(Qt::blue));
        QTRY_VERIFY(m_standIn->lastFrame(u"Recovered"_s).valid);
        sender->stop();
        QCOMPARE(sender->status(), NdiSender::Status::Installed);
        // Only the stuck source is left; stopping the recovered one removed its own and nothing
        // else.
        QCOMPARE(m_standIn->senderNames(), QStringList{u"Stuck"_s});
        sender.reset();
        // Even with the sender gone, the abandoned pump holds the library. Destroying it here
        // would hit the send still in progress.
        QCOMPARE(m_standIn->calls("NDIlib_destroy"), 0);

        QTRY_COMPARE_WITH_TIMEOUT(m_standIn->senders().size(), 0, 10000);
        QTRY_COMPARE(m_standIn->calls("NDIlib_destroy"), 1);
        QCOMPARE(m_standIn->calls("NDIlib_send_destroy"), 2);
        // The thread object left behind is deleted on this loop within a quarter second of
        // its end; a leak would show at exit.
        QTest::qWait(600);
    }

    // Pushes arrive in every state of the sender, also between a stop and the next start, while
    // the main thread runs 500 full cycles.
    void startStopCyclesAgainstAPushingThread()
    {
        NdiSender sender;
        std::atomic<bool> done{false};
        // A joined std::thread: its end is visible to ThreadSanitizer.
        std::thread pusher([&] {
            const QImage pictures[] = {filled(Qt::red), filled(Qt::green, QImage::Format_RGB32),
                                       filled(Qt::blue, QImage::Format_ARGB32)};
            for (int i = 0; !done.load(); ++i)
                sender.pushFrame(pictures[i % 3]);
        });
        int live = 0;
        for (int cycle = 0; cycle < 500; ++cycle) {
            // Adds 1 only if the start succeeded and the status is already Live, so the sum
            // reaches 500 only when no cycle fell short.
            live += sender.start(u"Cycles"_s) && sender.status() == NdiSender::Status::Live;
            // Now and then the pump gets to send.
            if (cycle % 50 == 0)
                QTest::qWait(40);
            sender.stop();
            // Leaves the loop instead of using a QVERIFY, which would return with the pusher still
            // joinable; destroying such a std::thread ends the process. The checks therefore wait
            // until after the join.
            if (sender.status() != NdiSender::Status::Installed)
                break;
        }
        done = true;
        pusher.join();
        QCOMPARE(live, 500);
        QCOMPARE(sender.status(), NdiSender::Status::Installed);
        // One source created and one destroyed per cycle: a lower destroy count would mean a
        // leaked source, a higher create count a second start within a cycle.
        QCOMPARE(m_standIn->calls("NDIlib_send_create"), 500);
        QCOMPARE(m_standIn->calls("NDIlib_send_destroy"), 500);
        // The ten cycles with a 40 ms wait give the pump time to send; without them every stop
        // could come before the first send.
        QVERIFY(m_standIn->calls("NDIlib_send_send_video_v2") > 0);
        QCOMPARE(m_standIn->senders().size(), 0);
    }

    void cleanupTestCase() { m_standIn.reset(); }

private:
    std::unique_ptr<test::NdiStandIn> m_standIn;
};

QTEST_GUILESS_MAIN(NdiSenderTest)
#include "tst_ndisender.moc"
