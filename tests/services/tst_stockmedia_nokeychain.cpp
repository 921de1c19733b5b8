/*
 * Checks where the stock media client finds its API key when the secret store reports itself
 * unavailable. A key saved in QSettings wins over the RYX_PIXABAY_KEY environment variable and
 * stays in the settings; once it is removed, the environment value is used.
 */
#include "StockTestSupport.h"
#include "common/FakeGateway.h"
#include "common/IsolatedNetwork.h"
#include "services/StockMediaClient.h"

#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace stocktest;
using ryx::StockMediaClient;
using ryx::test::FakeGateway;
using ryx::test::FakeReply;

// Without any keychain the stored key stays where it is and is still used.
class TestStockMediaNoKeychain : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KELVANE_REQUIRE_ISOLATED_NETWORK();
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
    }

    void settingStaysAndIsUsed()
    {
        FakeGateway fake;
        QVERIFY2(fake.start(), qPrintable(fake.error()));
        useFake(fake, u"built"_s);
        QSettings().setValue(kKeyName, u"kept"_s);
        qputenv("RYX_PIXABAY_KEY", "env");
        fake.enqueueFor(u"/api/"_s, FakeReply::json(R"({"hits":[]})"));
        const SearchOutcome outcome = search(u"x"_s, 0);
        QCOMPARE(outcome.failures, QStringList());
        QCOMPARE(fake.requests().value(0).query.value(0), std::pair(u"key"_s, u"kept"_s));
        QCOMPARE(readSecret().status, ryx::SecretStore::Status::Unavailable);
        // Gives any delayed removal of the setting time to happen, so that the check below would
        // notice it.
        QTest::qWait(200);
        QCOMPARE(QSettings().value(kKeyName).toString(), u"kept"_s);

        // An unanswered keychain read falls through to the environment.
        QSettings().remove(kKeyName);
        StockMediaClient::forgetStoredKeyForTests();
        std::optional<QString> resolved;
        StockMediaClient::resolveApiKey(nullptr, [&](const QString& key) { resolved = key; });
        // The key comes back through a callback that may run only after the event loop has turned,
        // so the test waits for it, up to 20 seconds.
        QVERIFY(QTest::qWaitFor([&] { return resolved.has_value(); }, 20000));
        QCOMPARE(*resolved, u"env"_s);
        StockMediaClient::restoreBuildValues();
    }
};

QTEST_MAIN(TestStockMediaNoKeychain)
#include "tst_stockmedia_nokeychain.moc"
