// Keep-awake: the platform is asked exactly when the first reason arrives and when the
// last one goes, and on Linux the session's screen saver is held off through a service
// that this test puts on a private session bus of its own.
#include "output/power/KeepAwake.h"
#include "output/power/ScreenSaverInhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The fake service is registered under this name and path on the private bus. Each test that needs
// D-Bus opens its own named connection there, drives a ScreenSaverInhibitor directly or through
// KeepAwake, and then reads the fake's call log. The fake, its cookie counter and the list of
// collected warnings are shared by all tests, so init() clears the logs between them.
const QString kService = u"org.freedesktop.ScreenSaver"_s;
const QString kPath = u"/org/freedesktop/ScreenSaver"_s;

// Stands in for the desktop's screen saver: hands out cookies and logs every call.
// With `holdReplies` the answers to Inhibit wait until `answer` is called.
class FakeScreenSaver : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList calls;
    QString lastReason;
    bool holdReplies = false;

    void answer()
    {
        // The list is emptied before any reply goes out, so heldCount() is back at zero for the
        // next held request. Each held call gets a cookie of its own.
        for (const QDBusMessage& call : std::exchange(held_, {}))
            QDBusConnection(u"fake-screensaver"_s).send(call.createReply(nextCookie_++));
    }
    qsizetype heldCount() const { return held_.size(); }

public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        calls.append(u"Inhibit %1"_s.arg(application));
        lastReason = reason;
        // A delayed reply tells Qt to drop the return value, so the 0 never reaches the caller.
        // The message is kept because answer() needs it to build the reply, and message() is only
        // valid during the call.
        if (holdReplies) {
            setDelayedReply(true);
            held_.append(message());
            return 0;
        }
        return nextCookie_++;
    }
    void UnInhibit(uint cookie) { calls.append(u"UnInhibit %1"_s.arg(cookie)); }

private:
    QList<QDBusMessage> held_;
    // Never reset, so the numbers run on from test to test: inhibitThenRelease uses 41 and 42,
    // releaseBeforeTheCookie 43 and 44. A new test that takes a cookie before those shifts the
    // numbers they expect.
    uint nextCookie_ = 41;
};

QStringList keepAwakeWarnings;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Only warnings of the one logging category are kept. While this handler is installed, all
    // other messages are dropped.
    if (type == QtWarningMsg && context.category && QLatin1StringView(context.category) == "ryx.keepawake"_L1)
        keepAwakeWarnings.append(text);
}

} // namespace

// Qt Test runs the slots in the order they are declared, and the expected cookie numbers depend on
// that order.
class KeepAwakeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void firstAndLastReasonOnly();
    void randomHoldAndDrop_data();
    void randomHoldAndDrop();
    void inhibitThenRelease();
    void releaseBeforeTheCookie();
    void noServiceLogsOnce();
    void noBusReturnsAtOnce();
    void sharedServiceUsesTheSessionBus();

private:
    QProcess daemon_;
    QString address_;
    FakeScreenSaver fake_;
    QtMessageHandler previousHandler_ = nullptr;
};

void KeepAwakeTest::initTestCase()
{
    // A bus of our own; the shared service reaches it as the session bus. It goes with
    // this process, also when a failing test ends it early.
    daemon_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // Without forking the daemon stays our direct child, so terminate() reaches it. The address it
    // prints on standard output is read below.
    daemon_.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--print-address"_s});
    QVERIFY2(daemon_.waitForStarted(5000), "dbus-daemon (Debian package dbus) is needed");
    // Output may arrive in pieces; waiting for a whole line keeps a cut-off address from being
    // used.
    while (!daemon_.canReadLine())
        QVERIFY2(daemon_.waitForReadyRead(5000), "dbus-daemon printed no address");
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    // Must be set before anything first asks for the session bus, because Qt opens that connection
    // once and then keeps it.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());

    QDBusConnection service = QDBusConnection::connectToBus(address_, u"fake-screensaver"_s);
    QVERIFY(service.isConnected());
    // The object is exported before the name is claimed, so whoever sees the name also finds the
    // object behind it.
    QVERIFY(service.registerObject(kPath, &fake_, QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService(kService));
}

void KeepAwakeTest::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(u"fake-screensaver"_s);
    daemon_.terminate();
    daemon_.waitForFinished(5000);
}

void KeepAwakeTest::init()
{
    // The cookie counter is left alone here, so cookie numbers keep rising across tests.
    fake_.calls.clear();
    fake_.holdReplies = false;
    keepAwakeWarnings.clear();
    // Installed for each test and put back in cleanup(), which Qt Test also runs after a failed
    // test.
    previousHandler_ = qInstallMessageHandler(collectWarnings);
}

void KeepAwakeTest::cleanup()
{
    qInstallMessageHandler(previousHandler_);
}

void KeepAwakeTest::firstAndLastReasonOnly()
{
    QStringList calls;
    KeepAwake keepAwake([&] { calls.append(u"acquire"_s); }, [&] { calls.append(u"release"_s); });
    keepAwake.setHeld(u"a"_s, true);
    keepAwake.setHeld(u"b"_s, true);
    // "b" still holds, so dropping "a" must not release anything.
    keepAwake.setHeld(u"a"_s, false);
    QCOMPARE(calls, QStringList{u"acquire"_s});
    keepAwake.setHeld(u"b"_s, false);
    QCOMPARE(calls, (QStringList{u"acquire"_s, u"release"_s}));
    // Dropping a reason that is already gone, or one that was never held, must not cause a second
    // release.
    keepAwake.setHeld(u"b"_s, false);
    keepAwake.setHeld(u"never"_s, false);
    QCOMPARE(calls.size(), 2);
    QVERIFY(!keepAwake.isActive());
}

void KeepAwakeTest::randomHoldAndDrop_data()
{
    QTest::addColumn<quint32>("seed");
    // Fixed seeds make a failing sequence repeatable, and the row name tells which one it was.
    for (quint32 seed : {1u, 7u, 2024u, 99991u})
        QTest::addRow("seed %u", seed) << seed;
}

void KeepAwakeTest::randomHoldAndDrop()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const QStringList reasons{u"output:audience:0"_s, u"stage:stage"_s, u"feeds:audience-main"_s, u"overlayFeed"_s,
                              u"serviceOnAir"_s};
    int acquires = 0;
    int releases = 0;
    KeepAwake keepAwake([&] { ++acquires; }, [&] { ++releases; });
    // A plain set serves as the model that KeepAwake is compared with after every step.
    QSet<QString> held;
    for (int step = 0; step < 2000; ++step) {
        const QString& reason = reasons[random.bounded(int(reasons.size()))];
        const bool hold = random.bounded(2) == 1;
        const bool wasEmpty = held.isEmpty();
        hold ? void(held.insert(reason)) : void(held.remove(reason));
        // Worked out before setHeld() changes the counters. The bracket counts as 0 or 1: from an
        // empty set, holding a reason expects one more acquire, while holding it again expects
        // none.
        const int expectedAcquires = acquires + (wasEmpty && !held.isEmpty());
        const int expectedReleases = releases + (!wasEmpty && held.isEmpty());
        keepAwake.setHeld(reason, hold);
        QCOMPARE(acquires, expectedAcquires);
        QCOMPARE(releases, expectedReleases);
        QCOMPARE(keepAwake.isActive(), !held.isEmpty());
    }
}

void KeepAwakeTest::inhibitThenRelease()
{
    // A connection of its own for this test. The inner block ends the inhibitor before the
    // connection is closed by name.
    QDBusConnection bus = QDBusConnection::connectToBus(address_, u"inhibit-release"_s);
    {
        ScreenSaverInhibitor inhibitor(bus);
        KeepAwake keepAwake([&] { inhibitor.inhibit(); }, [&] { inhibitor.uninhibit(); });
        keepAwake.setHeld(u"output:audience:0"_s, true);
        keepAwake.setHeld(u"serviceOnAir"_s, true);
        // The cookie comes with an asynchronous reply, so the event loop has to run before it is
        // there.
        QTRY_VERIFY(inhibitor.holdsCookie());
        keepAwake.setHeld(u"output:audience:0"_s, false);
        keepAwake.setHeld(u"serviceOnAir"_s, false);
        QVERIFY(!inhibitor.holdsCookie());
        // Two reasons led to a single Inhibit. The cookie is forgotten at once, but the UnInhibit
        // call still has to travel to the fake, hence the waiting compare.
        QTRY_COMPARE(fake_.calls, (QStringList{u"Inhibit tst_output_keepawake"_s, u"UnInhibit 41"_s}));
        QVERIFY(!fake_.lastReason.isEmpty());
        // A second round asks afresh and gets a new cookie.
        inhibitor.inhibit();
        // A repeated request must not reach the service: the round adds one Inhibit and one
        // UnInhibit, which makes four calls in all.
        inhibitor.inhibit();
        QTRY_VERIFY(inhibitor.holdsCookie());
        inhibitor.uninhibit();
        QTRY_COMPARE(fake_.calls.size(), 4);
        QCOMPARE(fake_.calls.last(), u"UnInhibit 42"_s);
    }
    QDBusConnection::disconnectFromBus(u"inhibit-release"_s);
    QVERIFY(keepAwakeWarnings.isEmpty());
}

void KeepAwakeTest::releaseBeforeTheCookie()
{
    QDBusConnection bus = QDBusConnection::connectToBus(address_, u"early-release"_s);
    {
        ScreenSaverInhibitor inhibitor(bus);
        fake_.holdReplies = true;

        // Released while the request is out: undone as soon as the cookie comes.
        inhibitor.inhibit();
        // Waits until the request has reached the fake, so that the release below falls between
        // request and answer.
        QTRY_COMPARE(fake_.heldCount(), 1);
        inhibitor.uninhibit();
        fake_.answer();
        QTRY_COMPARE(fake_.calls, (QStringList{u"Inhibit tst_output_keepawake"_s, u"UnInhibit 43"_s}));
        QVERIFY(!inhibitor.holdsCookie());

        // Released and held again while the request is out: the cookie is kept.
        fake_.calls.clear();
        inhibitor.inhibit();
        QTRY_COMPARE(fake_.heldCount(), 1);
        inhibitor.uninhibit();
        inhibitor.inhibit();
        fake_.answer();
        QTRY_VERIFY(inhibitor.holdsCookie());
        // Gives a stray UnInhibit time to arrive; compared at once, the log would look right even
        // if one were on its way.
        QTest::qWait(50);
        QCOMPARE(fake_.calls, QStringList{u"Inhibit tst_output_keepawake"_s});
        inhibitor.uninhibit();
        QTRY_COMPARE(fake_.calls.size(), 2);
        QCOMPARE(fake_.calls.last(), u"UnInhibit 44"_s);
    }
    QDBusConnection::disconnectFromBus(u"early-release"_s);
}

void KeepAwakeTest::noServiceLogsOnce()
{
    QDBusConnection bus = QDBusConnection::connectToBus(address_, u"no-service"_s);
    // The name is already in use, so this returns the connection opened in initTestCase(), the one
    // that owns the service name.
    QDBusConnection service = QDBusConnection::connectToBus(address_, u"fake-screensaver"_s);
    QVERIFY(service.unregisterService(kService));
    {
        ScreenSaverInhibitor inhibitor(bus);
        // The first round brings the warning. In later rounds the count is already 1, so a
        // repeated warning shows up only after the wait below.
        for (int round = 0; round < 3; ++round) {
            inhibitor.inhibit();
            QTRY_COMPARE(keepAwakeWarnings.size(), 1);
            inhibitor.uninhibit();
        }
        QTest::qWait(50);
        QVERIFY(!inhibitor.holdsCookie());
    }
    QCOMPARE(keepAwakeWarnings.size(), 1);
    QVERIFY(fake_.calls.isEmpty());
    // sharedServiceUsesTheSessionBus() runs later and needs the name to be owned again.
    QVERIFY(service.registerService(kService));
    QDBusConnection::disconnectFromBus(u"no-service"_s);
}

void KeepAwakeTest::noBusReturnsAtOnce()
{
    QDBusConnection bus = QDBusConnection::connectToBus(u"unix:path=/nonexistent/kelvane-bus"_s, u"no-bus"_s);
    QVERIFY(!bus.isConnected());
    {
        ScreenSaverInhibitor inhibitor(bus);
        KeepAwake keepAwake([&] { inhibitor.inhibit(); }, [&] { inhibitor.uninhibit(); });
        for (int round = 0; round < 3; ++round) {
            keepAwake.setHeld(u"overlayFeed"_s, true);
            keepAwake.setHeld(u"overlayFeed"_s, false);
        }
        QVERIFY(!inhibitor.holdsCookie());
    }
    // Compared without waiting: with no bus the warning has to be logged during the calls
    // themselves, and once for all three rounds.
    QCOMPARE(keepAwakeWarnings.size(), 1);
    QDBusConnection::disconnectFromBus(u"no-bus"_s);
}

void KeepAwakeTest::sharedServiceUsesTheSessionBus()
{
    KeepAwake& shared = KeepAwake::shared();
    QCOMPARE(&shared, &KeepAwake::shared());
    shared.setHeld(u"stage:stage"_s, true);
    QTRY_COMPARE(fake_.calls, QStringList{u"Inhibit tst_output_keepawake"_s});
    shared.setHeld(u"stage:stage"_s, false);
    QTRY_COMPARE(fake_.calls.size(), 2);
    // Only the start is compared, as the cookie number depends on how many the earlier tests used
    // up.
    QVERIFY(fake_.calls.last().startsWith("UnInhibit "_L1));
}

QTEST_GUILESS_MAIN(KeepAwakeTest)
#include "tst_keepawake.moc"
