// The main window's start-up sign-in with the saved account, against the TLS fake and a
// throw-away keychain, on a scaled start-up delay.
#include "ShellTestSupport.h"
#include "common/IsolatedNetwork.h"
#include "services/AccountTestSupport.h"

#include <QElapsedTimer>
#include <QSettings>

using namespace Qt::StringLiterals;
using namespace accounttest;
using ryx::AccountClient;
using ryx::AccountSession;
using ryx::test::FakeGateway;
using ryx::test::FakeReply;

// Lets the data table below carry a whole FakeReply as a column value.
Q_DECLARE_METATYPE(FakeReply)

namespace {
// 12 s scaled to 1.2 s.
constexpr double kScale = 0.1;
// Must stay 12000 ms times kScale: 12000 × 0.1 = 1200. A change to one without the other moves the
// checks away from the real start.
constexpr int kScaledDelayMs = 1200;
} // namespace

class AccountRefreshTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KELVANE_REQUIRE_ISOLATED_NETWORK();
        shelltest::prepareApplication();
        ryx::ShellWindow::setStartupDelayScaleForTests(kScale);
    }

    // Runs after each row, also when a failed check left the test body early, so the build values
    // are put back either way.
    void cleanup() { AccountClient::restoreBuildValues(); }

    void savedAccountSignsInAfterTheStartupDelay_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("clientStays");
        const QString token = tokenWithClaims({{u"sub"_s, u"window-user"_s}});
        QTest::newRow("signed in") << true << grantReply(token) << true << true;
        QTest::newRow("refused: the client goes")
            << true << FakeReply::json(R"({"error_code":"invalid_credentials"})", 400) << false << false;
        // A grant is queued here as well, so a request sent by mistake would sign in and fail the
        // row instead of passing unnoticed.
        QTest::newRow("nothing saved: nothing sent") << false << grantReply(token) << false << true;
    }

    void savedAccountSignsInAfterTheStartupDelay()
    {
        QFETCH(bool, saved);
        QFETCH(FakeReply, reply);
        QFETCH(bool, signedIn);
        QFETCH(bool, clientStays);
        // Declared before the window, so it is destroyed after it on each way out of the test.
        FakeGateway fake;
        QVERIFY2(fake.start(), qPrintable(fake.error()));
        fake.enqueue(reply);
        forgetEverything();

        QElapsedTimer sinceBuilt;
        auto window = shelltest::openWindow([&] {
            useBackend(fake);
            if (saved)
                AccountClient::saveCredentials(u"pastor@example.org"_s, u"kept secret"_s);
            // The clock starts as the last step before the window is built, so it can only read
            // more than the window's own delay. A reading below 1200 ms therefore proves that the
            // delay has not run out.
            sinceBuilt.start();
        });
        // Nothing before the delay has passed since the window was built (a slow show may
        // already have used it up).
        QTest::qWait(kScaledDelayMs / 2);
        const bool early = sinceBuilt.elapsed() < kScaledDelayMs;
        if (early) {
            QCOMPARE(fake.connections(), 0);
            QVERIFY(window->findChildren<AccountClient*>().isEmpty());
        }

        if (saved) {
            QVERIFY(fake.waitForRequests(1, 20000));
            QVERIFY2(sinceBuilt.elapsed() >= kScaledDelayMs, qPrintable(QString::number(sinceBuilt.elapsed())));
            QCOMPARE(fake.requests().first().body,
                     QByteArray(R"({"email":"pastor@example.org","password":"kept secret"})"));
        }
        // Saved rows get time for the reply to be handled. In the unsaved row the two waits add up
        // to 600 + 1200 = 1800 ms, past the delay, so silence then means that nothing was going to
        // be sent.
        QTest::qWait(kScaledDelayMs);
        QCOMPARE(AccountSession::instance().isSignedIn(), signedIn);
        if (signedIn)
            QCOMPARE(AccountSession::instance().email(), u"pastor@example.org"_s);
        QCOMPARE(window->findChildren<AccountClient*>().size(), clientStays ? 1 : 0);
        if (!saved)
            QCOMPARE(fake.connections(), 0);
        window.reset();
        forgetEverything();
    }
};

QTEST_MAIN(AccountRefreshTest)
#include "tst_accountrefresh.moc"
