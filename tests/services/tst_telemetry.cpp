/*
 * Exercises the telemetry client against a local fake gateway: events are tracked, gathered into
 * batches, written to a queue file and posted one request at a time. Time comes from a clock that
 * the tests move by hand, so waits of up to half an hour are checked without sleeping, while init
 * and cleanup give each case empty settings, no queue folder and a new gateway. The binary has two
 * roles: with KELVANE_TELEMETRY_CHILD set it is a child that rewrites the queue until it is
 * killed, otherwise it runs the test cases. One case also starts the real program twice.
 */
#include "common/FakeGateway.h"
#include "common/IsolatedNetwork.h"
#include "services/AccountSession.h"
#include "services/GatewayClient.h"
#include "services/Telemetry.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimeZone>

#include <csignal>
#include <cmath>
#include <limits>
#include <memory>

#include <unistd.h>

using namespace Qt::StringLiterals;
using ryx::Telemetry;
using ryx::test::FakeGateway;
using ryx::test::FakeReply;
using Consent = ryx::Telemetry::Consent;

namespace {

const QString kBatchPath = u"/v1/telemetry/batch"_s;
const QDateTime kT0 = QDateTime(QDate(2025, 3, 9), QTime(10, 0), Qt::UTC);

// Returned by reference so that a test can move time by plain assignment. The clock installed in
// initTestCase reads the same variable, so Telemetry sees the new time at its next reading.
QDateTime& testNow()
{
    static QDateTime now = kT0;
    return now;
}

// Called by the tests and by the re-executed child alike, because Qt builds the settings and data
// paths from these two names. killedRewritesLeaveWholeBatches expects the child's queue under
// Morvath/Kelvane for this reason.
void nameApplication()
{
    QCoreApplication::setOrganizationName(u"Morvath"_s);
    QCoreApplication::setApplicationName(u"Kelvane"_s);
}

// A file that can't be opened reads as empty, so a missing file and an empty one look the same
// here. Where the difference matters, the tests ask QFileInfo::exists as well.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // init removes the telemetry folder and QFile doesn't create missing folders, so the parent
    // has to be made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// Bytes that are not a JSON object give an empty object, so a torn batch shows up as one without
// events.
QJsonObject parsed(const QByteArray& batch)
{
    return QJsonDocument::fromJson(batch).object();
}

QStringList eventNames(const QByteArray& batch)
{
    QStringList names;
    for (const QJsonValue& event : parsed(batch).value("events"_L1).toArray())
        names.append(event.toObject().value("name"_L1).toString());
    return names;
}

// Line i is filled with the letter 'a' + i, so a test can tell which lines were dropped: lines(4,
// n) gives runs of a, b, c and d.
QList<QByteArray> lines(int count, qsizetype length)
{
    QList<QByteArray> made;
    for (int i = 0; i < count; ++i)
        made.append(QByteArray(length, char('a' + i)));
    return made;
}

// One event is about 1.2 KB; fifty make a batch, so a full queue holds some thirty.
QVariantMap paddedProbe(int n)
{
    // The number n lets the reader of a queue see gaps between events. The nine strings are only
    // bulk, and at 120 characters they are as long as a property may be before it is cut, see
    // propertiesAreSanitised.
    QVariantMap props{{u"n"_s, n}};
    for (int i = 0; i < 9; ++i)
        props.insert(u"p%1"_s.arg(i), QString(120, QChar(u'a' + i)));
    return props;
}

// Gives -1 for a batch without events, so a caller that adds one starts numbering at 0.
int lastProbeNumber(const QByteArray& batch)
{
    const QJsonArray events = parsed(batch).value("events"_L1).toArray();
    return events.isEmpty() ? -1 : events.last().toObject().value("props"_L1).toObject().value("n"_L1).toInt();
}

// Re-executed as the crash-safety child: grants consent and keeps adding batches to the
// queue, numbering its events on from the last one found there. Once the queue is full each
// rewrite of it is acknowledged on stdout.
int runRewritingChild(int argc, char** argv)
{
    // The application object and its names must exist before Telemetry does, since the location of
    // the settings and the queue depends on them.
    QCoreApplication app(argc, argv);
    nameApplication();
    Telemetry telemetry;
    telemetry.setConsent(Consent::Granted);
    const QList<QByteArray> found = telemetry.queuedBatches();
    int n = found.isEmpty() ? 0 : lastProbeNumber(found.last()) + 1;
    for (;;) {
        // This many events make exactly one batch, so each turn of the outer loop adds one batch
        // and rewrites the queue file. Control never goes back to an event loop, so no reply to an
        // upload is handled in between.
        for (int i = 0; i < Telemetry::kFlushAtEvents; ++i)
            telemetry.track(u"crash_probe"_s, paddedProbe(n++));
        qint64 total = 0;
        for (const QByteArray& batch : telemetry.queuedBatches())
            total += batch.size();
        // The queue counts as full when it is within 128 KiB of its limit. A batch is about 60 KB,
        // so a queue that has just dropped its oldest batch still passes. The direct write skips
        // stdio buffering, so the parent sees the line at once; a write that fails ends the child
        // with code 1.
        if (total > Telemetry::kMaxQueueBytes - 128 * 1024 && ::write(STDOUT_FILENO, "w\n", 2) != 2)
            return 1;
    }
}

// A home of its own for a run of the real program.
struct ProgramHome {
    // Deletes the folder and its contents when the struct is destroyed, so a ProgramHome must
    // outlive each program run that uses it.
    QTemporaryDir dir;
    ProgramHome()
    {
        for (const QString& sub : {u".config/Morvath"_s, u".local/share"_s, u"run"_s})
            QDir(dir.path()).mkpath(sub);
        // The XDG rules ask for a runtime directory that only its owner can read, write and enter,
        // which is mode 0700.
        QFile::setPermissions(dir.filePath(u"run"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // These three paths repeat by hand what the program derives from the XDG folders and its
    // organization and application names, so a change to either name has to be made here too.
    QString settingsPath() const { return dir.filePath(u".config/Morvath/Kelvane.conf"_s); }
    QString queuePath() const { return dir.filePath(u".local/share/Morvath/Kelvane/Telemetry/queue.jsonl"_s); }
    QString windowLog() const { return dir.filePath(u".local/share/Morvath/Kelvane/windows-diag.log"_s); }
    // The match is exact, including the two spaces after SHOW. A log that doesn't exist yet reads
    // as empty and so counts as not shown, which lets the caller poll this.
    bool mainWindowShown() const { return readAll(windowLog()).contains("SHOW  ryx::ShellWindow"); }
    // Starts from the system environment so that settings the program needs to load, such as
    // library paths, are kept. The home and XDG folders are then pointed into the temporary
    // directory, and the offscreen platform lets windows open without a display.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"HOME"_s, dir.path());
        env.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u".config"_s));
        env.insert(u"XDG_DATA_HOME"_s, dir.filePath(u".local/share"_s));
        env.insert(u"XDG_RUNTIME_DIR"_s, dir.filePath(u"run"_s));
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"RYX_WINDOW_SPY"_s, u"1"_s);
        env.insert(u"RYX_NO_SPLASH"_s, u"1"_s);
        return env;
    }
};

} // namespace

// The data functions use Consent as a column type, and QTest carries column values through the
// metatype system.
Q_DECLARE_METATYPE(Consent)

class TestTelemetry : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeGateway> fake_;
    // Held as a member so that settle can ask it about the running upload, and so that cleanup can
    // destroy it before the gateway.
    std::unique_ptr<Telemetry> telemetry_;

    static QString telemetryFolder() { return QFileInfo(Telemetry::queuePath()).path(); }

    // Replaces the held instance, so a reference from an earlier call is no longer valid
    // afterwards.
    Telemetry& fresh()
    {
        telemetry_ = std::make_unique<Telemetry>();
        return *telemetry_;
    }

    // Granting consent also starts the flush timer. A test that wants an existing queue must write
    // the file before calling this, because the batches are already loaded when it returns.
    Telemetry& granted()
    {
        Telemetry& telemetry = fresh();
        telemetry.setConsent(Consent::Granted);
        return telemetry;
    }

    // Queues one reply for each upload, used in the order given: {500, 200} makes the first upload
    // fail and the second succeed.
    void scriptReplies(std::initializer_list<int> statuses)
    {
        for (int status : statuses)
            fake_->enqueueFor(kBatchPath, FakeReply::json({}, status));
    }

    // Runs the event loop until the upload in flight, and any it started, have ended.
    bool settle(qsizetype requests, int timeoutMs = 30000)
    {
        // The number is the total since the gateway started, not the number of new requests, so a
        // second upload is awaited with settle(2). A request that has arrived may not have been
        // answered yet, hence the second wait for the client to finish with the reply. Each wait
        // has its own timeout, so a failing call can take twice timeoutMs.
        return fake_->waitForRequests(requests, timeoutMs)
            && QTest::qWaitFor([&] { return !telemetry_->uploadInFlight(); }, timeoutMs);
    }

    QList<QByteArray> bodies() const
    {
        QList<QByteArray> sent;
        for (const ryx::test::FakeRequest& request : fake_->requests())
            sent.append(request.body);
        return sent;
    }

private slots:
    void initTestCase()
    {
        // Comes first so that nothing below can run unless the network is isolated.
        KELVANE_REQUIRE_ISOLATED_NETWORK();
        nameApplication();
        Telemetry::setClockForTest([] { return testNow(); });
    }

    // Runs before each row of each test. The gateway has to be started before its address can be
    // handed to GatewayClient, and signing out keeps a token set by bearerOnlyWhileSignedIn from
    // reaching later cases.
    void init()
    {
        QSettings().clear();
        QDir(telemetryFolder()).removeRecursively();
        testNow() = kT0;
        fake_ = std::make_unique<FakeGateway>();
        QVERIFY2(fake_->start(), qPrintable(fake_->error()));
        ryx::GatewayClient::overrideEndpointForTests({fake_->baseUrl(), {FakeGateway::certificate()}, 30000});
        ryx::AccountSession::instance().signOut();
    }

    // Telemetry goes first, while the gateway it may still be sending to exists. Restoring the
    // interval scale here undoes the change made by silentServerIsARetriedFailure even if that
    // test stops halfway.
    void cleanup()
    {
        telemetry_.reset();
        fake_.reset();
        ryx::GatewayClient::restoreBuildEndpoint();
        Telemetry::setIntervalScaleForTest(1.0);
    }

    // Only the exact text "granted" counts as consent, so the rows include near misses such as a
    // capital letter or a trailing space. The invalid QVariant in the first row means that no
    // value is stored at all.
    void nothingWithoutConsent_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("unset") << QVariant();
        QTest::newRow("denied") << QVariant(u"denied"_s);
        QTest::newRow("empty") << QVariant(u""_s);
        QTest::newRow("capitalised") << QVariant(u"Granted"_s);
        QTest::newRow("padded") << QVariant(u"granted "_s);
        QTest::newRow("yes") << QVariant(u"yes"_s);
    }
    void nothingWithoutConsent()
    {
        QFETCH(QVariant, stored);
        if (stored.isValid())
            QSettings().setValue(u"telemetry/consent"_s, stored);
        QVERIFY(Telemetry::consent() != Consent::Granted);
        Telemetry& telemetry = fresh();
        telemetry.start();
        // One hundred events are twice the batch size, so an automatic flush would be triggered
        // here if events were collected without consent.
        for (int i = 0; i < 100; ++i)
            telemetry.track(u"probe"_s, {{u"i"_s, i}});
        telemetry.flush();
        telemetry.trackAppQuit();
        // Gives an upload started by mistake time to reach the gateway before connections are
        // counted below.
        QTest::qWait(300);
        QCOMPARE(telemetry.pendingEventCount(), 0);
        QVERIFY(telemetry.queuedBatches().isEmpty());
        QVERIFY(!telemetry.flushTimerActive());
        QVERIFY(!telemetry.uploadInFlight());
        // Without consent no trace may be left behind: neither the folder nor an install ID in the
        // settings.
        QVERIFY(!QFileInfo::exists(telemetryFolder()));
        QVERIFY(!QSettings().contains(u"telemetry/installId"_s));
        QCOMPARE(fake_->connections(), 0);
    }

    void consentReadsExactText_data()
    {
        QTest::addColumn<Consent>("choice");
        QTest::addColumn<QString>("written");
        QTest::newRow("granted") << Consent::Granted << u"granted"_s;
        QTest::newRow("denied") << Consent::Denied << u"denied"_s;
        QTest::newRow("unset") << Consent::Unset << QString();
    }
    void consentReadsExactText()
    {
        QFETCH(Consent, choice);
        QFETCH(QString, written);
        Telemetry& telemetry = fresh();
        telemetry.setConsent(choice);
        // A missing value and an empty one both read as an empty string, so the unset row accepts
        // either.
        QCOMPARE(QSettings().value(u"telemetry/consent"_s).toString(), written);
        QCOMPARE(Telemetry::consent(), choice);
        QCOMPARE(telemetry.flushTimerActive(), choice == Consent::Granted);
    }

    void fiftiethEventPostsOnce()
    {
        scriptReplies({200});
        Telemetry& telemetry = granted();
        // Stops one short of a full batch, so the event tracked after the checks is the one that
        // triggers the flush.
        for (int i = 0; i < 49; ++i)
            telemetry.track(u"probe"_s, {{u"i"_s, i}});
        QTest::qWait(200);
        QCOMPARE(telemetry.pendingEventCount(), 49);
        QCOMPARE(fake_->requests().size(), 0);
        telemetry.track(u"probe"_s, {{u"i"_s, 49}});
        // These checks run before the event loop does, so they show that track itself closed the
        // batch and saved it to disk, without waiting for the upload.
        QCOMPARE(telemetry.pendingEventCount(), 0);
        QCOMPARE(telemetry.queuedBatches().size(), 1);
        // With a single batch the file is exactly that batch, since no line feed is written at the
        // end.
        QCOMPARE(readAll(Telemetry::queuePath()), telemetry.queuedBatches().first());
        const QByteArray queued = telemetry.queuedBatches().first();
        QVERIFY(settle(1));
        // A second post of the same batch would arrive during this wait and be counted.
        QTest::qWait(200);
        QCOMPARE(fake_->requests().size(), 1);
        const ryx::test::FakeRequest& request = fake_->requests().first();
        QCOMPARE(request.method, "POST"_ba);
        QCOMPARE(request.path, kBatchPath);
        QCOMPARE(request.header("content-type"), "application/json"_ba);
        QVERIFY(!request.hasHeader("authorization"));
        QCOMPARE(request.body, queued);
        QCOMPARE(eventNames(request.body).size(), 50);
        QVERIFY(telemetry.queuedBatches().isEmpty());
        // An empty queue is stored as no file at all, not as an empty file.
        QVERIFY(!QFileInfo::exists(Telemetry::queuePath()));
    }

    void batchGolden_data()
    {
        QTest::addColumn<bool>("titles");
        QTest::newRow("titles kept back") << false;
        QTest::newRow("titles shared") << true;
    }
    void batchGolden()
    {
        QFETCH(bool, titles);
        Telemetry::setShareTitles(titles);
        // This is 10:00:00.123 UTC on 9 March 2025. Adding 877 ms below gives 1741514401000, so
        // the two events carry different times and each must have been stamped when it was
        // tracked, not when the batch was built.
        testNow() = QDateTime::fromMSecsSinceEpoch(1741514400123, Qt::UTC);
        // The answer makes no difference to this test, because the body is taken from the
        // gateway's own record.
        scriptReplies({500});
        Telemetry& telemetry = granted();
        telemetry.track(u"first"_s);
        testNow() = testNow().addMSecs(877);
        telemetry.track(u"second"_s, {{u"count"_s, 3}, {u"ok"_s, true}, {u"ratio"_s, 0.25}, {u"label"_s, u"é\"x"_s}});
        telemetry.flush();
        QVERIFY(settle(1));
        const QString installId = QSettings().value(u"telemetry/installId"_s).toString();
        // Install and session IDs are lower-case UUIDs without braces. They must differ, since one
        // outlives the run and the other doesn't.
        QVERIFY(QRegularExpression(u"^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"_s)
                    .match(installId)
                    .hasMatch());
        QVERIFY(QRegularExpression(u"^[0-9a-f-]{36}$"_s).match(telemetry.sessionId()).hasMatch());
        QVERIFY(telemetry.sessionId() != installId);
        // The whole body is compared as text, so key order and spacing count: QJsonObject keeps
        // its keys sorted, and the output is compact. On a machine with eight threads the hw field
        // is cpu_8t. All values go into one arg call, which replaces the markers in a single pass,
        // so a percent sign inside a value can't be taken for a marker. The version is spelled out
        // and must change along with the program's.
        const QString expected = QString::fromUtf8(
            "{\"app\":{\"arch\":\"%1\",\"hw\":\"cpu_%2t\",\"locale\":\"%3\",\"os\":\"%4\",\"platform\":\"linux\",\"version\":\"2.5.1\"},"
            "\"consent\":{\"titles\":%5,\"usage\":true},\"events\":[{\"name\":\"first\",\"props\":{},\"t\":1741514400123},"
            "{\"name\":\"second\",\"props\":{\"count\":3,\"label\":\"é\\\"x\",\"ok\":true,\"ratio\":0.25},\"t\":1741514401000}],"
            "\"install_id\":\"%6\",\"schema\":1,\"session_id\":\"%7\"}"
            )
                                     .arg(
                QSysInfo::currentCpuArchitecture(), QString::number(std::max(1, QThread::idealThreadCount())),
                QLocale::system().name(), QSysInfo::productVersion(), titles ? u"true"_s : u"false"_s, installId,
                telemetry.sessionId());
        QCOMPARE(QString::fromUtf8(fake_->requests().first().body), expected);
    }

    void propertiesAreSanitised()
    {
        scriptReplies({200});
        Telemetry& telemetry = granted();
        // The last character differs from the others, so the check below can tell a string cut at
        // its end from one cut at its start.
        const QString long200 = QString(199, u'x') + u'y';
        telemetry.track(u"mixed"_s, {{u"text"_s, long200},
                                     {u"short"_s, u"abc"_s},
                                     {u"int"_s, -7},
                                     {u"long"_s, qlonglong(1) << 40},
                                     {u"flag"_s, false},
                                     {u"real"_s, 1.5},
                                     {u"unsigned"_s, 7u},
                                     {u"ulong"_s, qulonglong(7)},
                                     {u"list"_s, QVariantList{1, 2}},
                                     {u"map"_s, QVariantMap{{u"a"_s, 1}}},
                                     {u"date"_s, QDate(2025, 1, 1)},
                                     {u"null"_s, QVariant()}});
        telemetry.track(u"bare"_s, {});
        telemetry.flush();
        QVERIFY(settle(1));
        const QJsonArray events = parsed(fake_->requests().first().body).value("events"_L1).toArray();
        QCOMPARE(events.size(), 2);
        const QJsonObject props = events.at(0).toObject().value("props"_L1).toObject();
        // Strings, booleans, signed integers and doubles are kept. Unsigned numbers, lists, maps,
        // dates and null values disappear together with their keys.
        QCOMPARE(props.keys(), (QStringList{u"flag"_s, u"int"_s, u"long"_s, u"real"_s, u"short"_s, u"text"_s}));
        QCOMPARE(props.value("text"_L1).toString(), QString(120, u'x'));
        // Two to the power of 40 doesn't fit in 32 bits but is exact in a double, so narrowing it
        // to int would be noticed.
        QCOMPARE(props.value("long"_L1).toDouble(), double(qlonglong(1) << 40));
        QCOMPARE(props.value("int"_L1).toInt(), -7);
        QCOMPARE(props.value("flag"_L1), QJsonValue(false));
        // An event without properties still has a props object, only an empty one.
        QVERIFY(events.at(1).toObject().value("props"_L1).isObject());
        QVERIFY(events.at(1).toObject().value("props"_L1).toObject().isEmpty());
    }

    // Values are rounded to two decimals with halves going away from zero. 0.125 is exact in
    // binary and therefore a true tie: 12.5 hundredths become 13, which gives 0.13. NaN and
    // infinity become 0, and huge finite values are held at 1e6 on either side.
    void confidenceRounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("0.876") << 0.876 << 0.88;
        QTest::newRow("0.125") << 0.125 << 0.13;
        QTest::newRow("-0.125") << -0.125 << -0.13;
        QTest::newRow("0.004") << 0.004 << 0.0;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0.0;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0.0;
        QTest::newRow("huge") << 1e300 << 1e6;
        QTest::newRow("huge negative") << -1e300 << -1e6;
    }
    void confidenceRounding()
    {
        QFETCH(double, value);
        QFETCH(double, expected);
        QCOMPARE(Telemetry::roundConfidence(value), expected);
    }

    void failuresBackOffAndOutcomesApply()
    {
        // Five failures, a success, a failure, a drop for good, and one more failure.
        scriptReplies({500, 500, 500, 500, 500, 200, 503, 404, 500});
        Telemetry& telemetry = granted();
        telemetry.track(u"held"_s);
        telemetry.flush();
        QVERIFY(settle(1));
        const QByteArray held = telemetry.queuedBatches().value(0);
        QVERIFY(!held.isEmpty());
        qsizetype sent = 1;
        // Checks a wait from both sides: one second before the due time a flush must send nothing,
        // and at exactly the due time it must send. The clock is left at the due time, so the next
        // wait is counted from there. The variable sent holds the total number of requests so far
        // and has to be raised with each upload.
        const auto nextAttemptAfter = [&](int seconds) {
            QCOMPARE(telemetry.retryAfter(), testNow().addSecs(seconds));
            const QDateTime due = telemetry.retryAfter();
            testNow() = due.addSecs(-1);
            telemetry.flush();
            QTest::qWait(100);
            QCOMPARE(fake_->requests().size(), sent);
            testNow() = due;
            telemetry.flush();
            QVERIFY(settle(++sent));
        };
        // The first failure has already set a wait of 30 seconds. The attempts made after 30, 120,
        // 600 and 1800 seconds fail as well, and the wait after the fifth failure stays at 1800.
        for (int seconds : {30, 120, 600, 1800})
            nextAttemptAfter(seconds);
        QCOMPARE(telemetry.queuedBatches(), QList<QByteArray>{held});
        QCOMPARE(readAll(Telemetry::queuePath()), held);
        nextAttemptAfter(1800); // this one succeeds
        QVERIFY(telemetry.queuedBatches().isEmpty());
        QVERIFY(!telemetry.retryAfter().isValid());
        QVERIFY(!QFileInfo::exists(Telemetry::queuePath()));
        // A batch is fixed once it is queued: all six attempts carry the same bytes, although the
        // clock has moved on between them.
        for (const QByteArray& body : bodies())
            QCOMPARE(body, held);

        // The success cleared the failure count, so the 503 that answers this batch starts again
        // with the shortest wait.
        telemetry.track(u"after success"_s);
        telemetry.flush();
        QVERIFY(settle(++sent));
        nextAttemptAfter(30); // answered 404: gone for good, the wait stays
        QVERIFY(telemetry.queuedBatches().isEmpty());
        QVERIFY(!QFileInfo::exists(Telemetry::queuePath()));
        // The clock was moved to the due time for the last attempt, so the old retry time equals
        // the present and no longer holds back a flush.
        QCOMPARE(telemetry.retryAfter(), testNow());

        telemetry.track(u"after drop"_s);
        telemetry.flush();
        QVERIFY(settle(++sent));
        QCOMPARE(eventNames(fake_->requests().last().body), QStringList{u"after drop"_s});
        // The 503 was the first failure since the success and this 500 is the second, which gives
        // the second wait in the series.
        QCOMPARE(telemetry.retryAfter(), testNow().addSecs(120)); // the 404 did not reset the count
    }

    void silentServerIsARetriedFailure()
    {
        Telemetry::setIntervalScaleForTest(0.01); // 15 s becomes 150 ms
        fake_->enqueueFor(kBatchPath, FakeReply::endingWith(FakeReply::Ending::Silent));
        Telemetry& telemetry = granted();
        telemetry.track(u"unanswered"_s);
        QElapsedTimer elapsed;
        elapsed.start();
        telemetry.flush();
        QVERIFY(telemetry.uploadInFlight());
        QVERIFY(settle(1, 10000));
        // The limit is a little below 150 ms to allow for a timer that fires slightly early.
        QVERIFY2(elapsed.elapsed() >= 140, QByteArray::number(elapsed.elapsed()));
        QCOMPARE(telemetry.queuedBatches().size(), 1);
        // The scale shortens the request timeout but not this wait, which is counted on the test
        // clock in full seconds.
        QCOMPARE(telemetry.retryAfter(), testNow().addSecs(30));
    }

    void oneFlushDrainsTheBacklog()
    {
        const QList<QByteArray> queued{R"({"n":1})", R"({"n":2})", R"({"n":3})"};
        // Written the way the queue itself is stored, one batch per line and no line feed after
        // the last.
        writeFile(Telemetry::queuePath(), queued.join('\n'));
        scriptReplies({200, 200, 200});
        Telemetry& telemetry = granted();
        QCOMPARE(telemetry.queuedBatches(), queued);
        telemetry.flush();
        // A single flush leads to three requests: each accepted upload starts the next one, oldest
        // batch first.
        QVERIFY(settle(3));
        QCOMPARE(bodies(), queued);
        QVERIFY(telemetry.queuedBatches().isEmpty());
        QVERIFY(!QFileInfo::exists(Telemetry::queuePath()));
    }

    void bearerOnlyWhileSignedIn_data()
    {
        QTest::addColumn<QString>("token");
        QTest::newRow("signed in") << u"tok-91c2"_s;
        QTest::newRow("signed out") << QString();
    }
    void bearerOnlyWhileSignedIn()
    {
        QFETCH(QString, token);
        if (!token.isEmpty())
            ryx::AccountSession::instance().setSignedIn(u"ruth@example.org"_s, token);
        scriptReplies({200});
        Telemetry& telemetry = granted();
        telemetry.track(u"probe"_s);
        telemetry.flush();
        QVERIFY(settle(1));
        const ryx::test::FakeRequest& request = fake_->requests().first();
        QCOMPARE(request.hasHeader("authorization"), !token.isEmpty());
        if (!token.isEmpty())
            QCOMPARE(request.header("authorization"), "Bearer " + token.toUtf8());
        // The address must not appear in the body at all, and the token may travel only in the
        // header.
        QVERIFY(!request.body.contains("ruth@example.org"));
        QVERIFY(token.isEmpty() || !request.body.contains(token.toUtf8()));
    }

    void queueFileReading_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<QByteArray>>("expected");
        constexpr qsizetype kHalfMiB = 512 * 1024;
        // Six lines of half a MiB make 3 MiB. The newest four add up to exactly 2 MiB and are
        // kept, so the result is six.mid(2), the lines of c, d, e and f. Only the batches count
        // towards the limit, not the line feeds between them.
        const QList<QByteArray> six = lines(6, kHalfMiB);
        QTest::newRow("blank lines and a final LF") << "\n  \nA\n\t\r\nB\n"_ba << QList<QByteArray>{"A", "B"};
        QTest::newRow("lines kept untrimmed") << " A \nB"_ba << QList<QByteArray>{" A ", "B"};
        QTest::newRow("only blank") << "\n\n \n"_ba << QList<QByteArray>{};
        QTest::newRow("3 MiB keeps the newest 2 MiB") << six.join('\n') << six.mid(2);
        QTest::newRow("exactly the limit")
            << QByteArray(Telemetry::kMaxQueueBytes, 'q') << QList<QByteArray>{QByteArray(Telemetry::kMaxQueueBytes, 'q')};
        QTest::newRow("one batch over the limit") << QByteArray(Telemetry::kMaxQueueBytes + 1, 'q') << QList<QByteArray>{};
        // When the newest batch is too large, nothing older is kept either, even though the small
        // one would fit by itself.
        QTest::newRow("a small one before one over the limit")
            << "small\n"_ba + QByteArray(Telemetry::kMaxQueueBytes + 1, 'q') << QList<QByteArray>{};
    }
    void queueFileReading()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<QByteArray>, expected);
        // The same bytes go through the parser alone and then through the file on disk, so loading
        // must give the same result as parseQueue.
        QCOMPARE(Telemetry::parseQueue(file), expected);
        writeFile(Telemetry::queuePath(), file);
        Telemetry& telemetry = granted();
        QCOMPARE(telemetry.queuedBatches(), expected);
    }

    void queueFileIsBoundedWhenWritten()
    {
        constexpr qsizetype kHalfMiB = 512 * 1024;
        // Four half-MiB batches fill the queue exactly, so even one small batch more makes it drop
        // its oldest: a goes, and b, c, d and the new one remain.
        const QList<QByteArray> four = lines(4, kHalfMiB);
        writeFile(Telemetry::queuePath(), four.join('\n') + '\n');
        // With no answer the upload stays in flight, so no batch is taken off the queue while the
        // test looks at it.
        fake_->enqueueFor(kBatchPath, FakeReply::endingWith(FakeReply::Ending::Silent));
        Telemetry& telemetry = granted();
        QCOMPARE(telemetry.queuedBatches(), four);
        telemetry.track(u"newest"_s);
        telemetry.flush();
        // The newest batch pushed the oldest out; the file ends without a line feed.
        const QList<QByteArray> kept = telemetry.queuedBatches();
        QCOMPARE(kept.size(), 4);
        QCOMPARE(kept.mid(0, 3), four.mid(1));
        QCOMPARE(eventNames(kept.last()), QStringList{u"newest"_s});
        const QByteArray written = readAll(Telemetry::queuePath());
        QCOMPARE(written, kept.join('\n'));
        QVERIFY(!written.endsWith('\n'));
    }

    void oversizedQueueFileIsNotRead()
    {
        writeFile(Telemetry::queuePath(), QByteArray(Telemetry::kMaxQueueFileBytes + 1, 'z'));
        Telemetry& telemetry = granted();
        QVERIFY(telemetry.queuedBatches().isEmpty());
    }

    void withdrawingDiscardsAndKeepsTheInstallId_data()
    {
        QTest::addColumn<Consent>("withdrawal");
        QTest::newRow("denied") << Consent::Denied;
        QTest::newRow("unset") << Consent::Unset;
    }
    void withdrawingDiscardsAndKeepsTheInstallId()
    {
        QFETCH(Consent, withdrawal);
        scriptReplies({500, 200});
        Telemetry& telemetry = granted();
        telemetry.track(u"kept"_s);
        telemetry.flush();
        QVERIFY(settle(1));
        // The failed batch is now on disk while this event is only in memory, so the withdrawal
        // has both kinds of data to discard.
        telemetry.track(u"pending"_s);
        QVERIFY(QFileInfo::exists(Telemetry::queuePath()));
        const QString installId = QSettings().value(u"telemetry/installId"_s).toString();
        QVERIFY(!installId.isEmpty());

        telemetry.setConsent(withdrawal);
        QVERIFY(!QFileInfo::exists(Telemetry::queuePath()));
        QVERIFY(telemetry.queuedBatches().isEmpty());
        QCOMPARE(telemetry.pendingEventCount(), 0);
        QVERIFY(!telemetry.flushTimerActive());

        telemetry.setConsent(Consent::Granted);
        QVERIFY(telemetry.flushTimerActive());
        QVERIFY(telemetry.queuedBatches().isEmpty());
        // Moves past the 30 seconds that a first failure imposes, so the next flush can send
        // whether or not the withdrawal cleared that wait.
        testNow() = testNow().addSecs(30);
        telemetry.track(u"again"_s);
        telemetry.flush();
        QVERIFY(settle(2));
        const QJsonObject batch = parsed(fake_->requests().last().body);
        // The install ID survives the withdrawal, while the events collected before it never reach
        // the gateway in this batch.
        QCOMPARE(batch.value("install_id"_L1).toString(), installId);
        QCOMPARE(eventNames(fake_->requests().last().body), QStringList{u"again"_s});
    }

    void lateReplyLeavesANewerBatch_data()
    {
        QTest::addColumn<int>("lateStatus");
        QTest::newRow("late success") << 200;
        QTest::newRow("late drop") << 404;
        QTest::newRow("late failure") << 500;
    }
    void lateReplyLeavesANewerBatch()
    {
        QFETCH(int, lateStatus);
        FakeReply late = FakeReply::json({}, lateStatus);
        // The delay leaves time to withdraw consent, grant it again and queue another batch before
        // the first answer arrives.
        late.delayMs = 400;
        fake_->enqueueFor(kBatchPath, late);
        scriptReplies({200});
        Telemetry& telemetry = granted();
        telemetry.track(u"withdrawn"_s);
        telemetry.flush();
        QVERIFY(telemetry.uploadInFlight());
        // This empties the queue while the request is still under way. Its reply then belongs to a
        // batch that is gone and must not be applied to the one that has taken its place at the
        // front.
        telemetry.setConsent(Consent::Denied);
        telemetry.setConsent(Consent::Granted);
        telemetry.track(u"newer"_s);
        telemetry.flush(); // one request at a time: this waits for the next flush
        QCOMPARE(telemetry.queuedBatches().size(), 1);
        const QByteArray newer = telemetry.queuedBatches().first();
        QVERIFY(settle(1));
        // Shows that the end of the outdated upload doesn't start the newer batch by itself; that
        // takes the flush further down.
        QTest::qWait(100);
        QCOMPARE(fake_->requests().size(), 1);
        QCOMPARE(eventNames(fake_->requests().first().body), QStringList{u"withdrawn"_s});
        QCOMPARE(telemetry.queuedBatches(), QList<QByteArray>{newer});
        QCOMPARE(readAll(Telemetry::queuePath()), newer);
        // Even the late 500 sets no wait, so the newer batch can be sent straight away.
        QVERIFY(!telemetry.retryAfter().isValid());
        telemetry.flush();
        QVERIFY(settle(2));
        QCOMPARE(fake_->requests().last().body, newer);
        QVERIFY(telemetry.queuedBatches().isEmpty());
    }

    void quitSavesBeforeSendingAndCountsFromConstruction()
    {
        // Consent is stored directly instead of through setConsent, so start has to pick it up
        // from the settings as it would after a restart.
        QSettings().setValue(u"telemetry/consent"_s, u"granted"_s);
        testNow() = kT0.addMSecs(5000);
        Telemetry& telemetry = fresh(); // constructed later than the process started
        telemetry.start();
        QVERIFY(telemetry.flushTimerActive());
        // 75,900 ms are reported as 75 whole seconds, cut off and not rounded up to 76.
        testNow() = testNow().addMSecs(75900);
        scriptReplies({200});
        telemetry.trackAppQuit();
        QVERIFY(telemetry.uploadInFlight());
        // Read before the event loop has run, so the file can't depend on the upload's outcome. An
        // application that exits now still has the batch on disk.
        const QByteArray saved = readAll(Telemetry::queuePath());
        QCOMPARE(eventNames(saved), QStringList{u"app_quit"_s});
        const QJsonValue uptime =
            parsed(saved).value("events"_L1).toArray().first().toObject().value("props"_L1).toObject().value("uptime_s"_L1);
        QCOMPARE(uptime, QJsonValue(75));
        QVERIFY(settle(1));
        QCOMPARE(fake_->requests().first().body, saved);
    }

    // The real program in a fresh home with consent, ended by SIGTERM, twice.
    void realProgramQueuesLaunchAndQuit()
    {
        ProgramHome home;
        {
            // The inner scope destroys the QSettings object, which writes its changes to the file
            // before the program starts reading it.
            QSettings settings(home.settingsPath(), QSettings::IniFormat);
            settings.setValue(u"telemetry/consent"_s, u"granted"_s);
        }
        // A failed QVERIFY inside the lambda returns only from the lambda, so each call is
        // followed by a look at currentTestFailed.
        const auto runOnce = [&home] {
            QProcess program;
            program.setProcessEnvironment(home.environment());
            program.start(QStringLiteral(KELVANE_BINARY), {});
            QVERIFY(program.waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(home.mainWindowShown(), 60000);
            QTest::qWait(1200); // an uptime of a second or more
            ::kill(pid_t(program.processId()), SIGTERM);
            QVERIFY(program.waitForFinished(60000));
            // SIGTERM has to lead to an ordinary quit with code 0. A process ended by the signal
            // itself would be reported as crashed and could not have queued app_quit.
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), 0);
            // Without this the second run would find the first run's line in the log and take its
            // own window as shown too early.
            QFile::remove(home.windowLog());
        };
        runOnce();
        if (QTest::currentTestFailed())
            return;
        const QByteArray firstRun = readAll(home.queuePath());
        const QList<QByteArray> first = Telemetry::parseQueue(firstRun);
        QCOMPARE(first.size(), 1);
        QCOMPARE(eventNames(first.first()), (QStringList{u"app_launch"_s, u"app_quit"_s}));
        QVERIFY2(QRegularExpression(QString::fromLatin1(R"("props":\{"cold_ms":\d+\})")).match(QString::fromUtf8(first.first())).hasMatch(),
                 first.first().constData());
        QVERIFY2(QRegularExpression(QString::fromLatin1(R"("props":\{"uptime_s":[1-9]\d*\})")).match(QString::fromUtf8(first.first())).hasMatch(),
                 first.first().constData());
        // The batch must not give away the path of the home folder.
        QVERIFY(!first.first().contains(home.dir.path().toUtf8()));

        runOnce();
        if (QTest::currentTestFailed())
            return;
        const QList<QByteArray> both = Telemetry::parseQueue(readAll(home.queuePath()));
        QCOMPARE(both.size(), 2);
        // The second run adds its own batch behind the first and leaves the older one unchanged.
        // Both share an install ID, but each run has its own session ID.
        QCOMPARE(both.first(), first.first());
        const QJsonObject one = parsed(both.at(0));
        const QJsonObject two = parsed(both.at(1));
        QCOMPARE(two.value("install_id"_L1), one.value("install_id"_L1));
        QVERIFY(two.value("session_id"_L1) != one.value("session_id"_L1));

        // A later run of ours sends what the program left, byte for byte.
        writeFile(Telemetry::queuePath(), firstRun);
        scriptReplies({200});
        Telemetry& telemetry = granted();
        telemetry.flush();
        QVERIFY(settle(1));
        QCOMPARE(fake_->requests().first().body, first.first());
        QVERIFY(!QFileInfo::exists(Telemetry::queuePath()));
    }

    void killedRewritesLeaveWholeBatches()
    {
        QTemporaryDir home;
        const QString queue = home.filePath(u"data/Morvath/Kelvane/Telemetry/queue.jsonl"_s);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // This variable makes main run the rewriting child instead of the tests. The two XDG
        // folders stay the same for all rounds, so each child goes on with the queue its
        // predecessor left.
        env.insert(u"KELVANE_TELEMETRY_CHILD"_s, u"1"_s);
        env.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
        env.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
        // Starts at -1 so that the first round passes with whatever numbers it finds.
        int lastNumber = -1;
        QString leftover;
        for (int round = 0; round < 100; ++round) {
            QProcess child;
            child.setProcessEnvironment(env);
            child.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(child.waitForStarted());
            // Killed at a moment of its rewriting loop chosen at random.
            QVERIFY(child.waitForReadyRead(60000));
            // Waits between 0 and 19 ms, as the upper bound is not included. SIGKILL can't be
            // caught, so the child gets no chance to finish or tidy up.
            QTest::qSleep(int(QRandomGenerator::global()->bounded(0, 20)));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());

            const QByteArray bytes = readAll(queue);
            QVERIFY(!bytes.endsWith('\n'));
            // Split by hand and not with parseQueue, which skips blank lines and drops batches
            // over the limit and could so hide damage.
            const QList<QByteArray> batches = bytes.split('\n');
            qint64 total = 0;
            int expectedNext = -1;
            for (const QByteArray& batch : batches) {
                total += batch.size();
                const QJsonArray events = parsed(batch).value("events"_L1).toArray();
                QVERIFY2(events.size() == Telemetry::kFlushAtEvents, batch.left(80).constData());
                const int firstNumber = events.first().toObject().value("props"_L1).toObject().value("n"_L1).toInt();
                // Event numbers must run on from batch to batch without a gap: one that ends at 49
                // has to be followed by one that starts at 50.
                QVERIFY(expectedNext < 0 || firstNumber == expectedNext);
                expectedNext = lastProbeNumber(batch) + 1;
            }
            QVERIFY(total <= Telemetry::kMaxQueueBytes);
            // The child reported a queue within 128 KiB of the limit. Twice that margin is allowed
            // here, but at about 60 KB a batch the loss of several would be noticed.
            QVERIFY(total > Telemetry::kMaxQueueBytes - 256 * 1024);
            // Numbering goes on from what the previous child left: no batch was lost or torn.
            QVERIFY(expectedNext - 1 >= lastNumber);
            lastNumber = expectedNext - 1;
            // A kill between writing the new copy and renaming it leaves that copy; the next run removes it.
            QStringList left = QDir(QFileInfo(queue).path()).entryList(QDir::Files | QDir::Hidden);
            QVERIFY(left.removeOne(u"queue.jsonl"_s));
            QVERIFY2(left.size() <= 1, qPrintable(left.join(u' ')));
            for (const QString& name : std::as_const(left)) {
                QVERIFY(name.startsWith(u"queue.jsonl."_s));
                // The same name in two rounds running would mean that the later child had not
                // removed the copy left by the earlier one.
                QVERIFY2(name != leftover, qPrintable(name));
            }
            // Becomes an empty string when no copy was left, which matches no file name in the
            // next round.
            leftover = left.value(0);
        }
    }
};

int main(int argc, char** argv)
{
    // Tested before anything else because runRewritingChild creates its own QCoreApplication, and
    // a process may hold only one at a time. This branch is also why main is written out here
    // instead of coming from a QTEST macro.
    if (qEnvironmentVariableIsSet("KELVANE_TELEMETRY_CHILD"))
        return runRewritingChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestTelemetry test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_telemetry.moc"
