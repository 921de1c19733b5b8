// The keychain store against a real secret service: gnome-keyring on the test's private
// session bus, with an unlocked login keyring in the test's home.
#include "model/secrets/SecretStore.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

using Op = std::function<void(QObject*, SecretStore::Callback)>;

// Runs one operation and waits for its single report.
SecretStore::Result await(const Op& op)
{
    QObject context;
    std::optional<SecretStore::Result> result;
    int calls = 0;
    op(&context, [&](const SecretStore::Result& r) {
        result = r;
        ++calls;
    });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 10000))
        return {SecretStore::Status::Unavailable, {}, u"no report within 10 s"_s};
    QTest::qWait(50);
    if (calls != 1)
        return {SecretStore::Status::Unavailable, {}, u"reported %1 times"_s.arg(calls)};
    return *result;
}

SecretStore::Result readSecret(const QString& name)
{
    return await([name](QObject* c, SecretStore::Callback d) { SecretStore::read(name, c, std::move(d)); });
}

SecretStore::Result writeSecret(const QString& name, const QString& secret)
{
    return await([=](QObject* c, SecretStore::Callback d) { SecretStore::write(name, secret, c, std::move(d)); });
}

SecretStore::Result removeSecret(const QString& name)
{
    return await([name](QObject* c, SecretStore::Callback d) { SecretStore::remove(name, c, std::move(d)); });
}

} // namespace

class SecretStoreTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(u"KelvaneSecretsTest"_s);
        QCOMPARE(SecretStore::serviceName(), u"KelvaneSecretsTest"_s);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::newRow("plain") << u"live_0123456789_abcdef"_s;
        QTest::newRow("unicode and spaces") << u"clé du flux — ✓ 2"_s;
        QTest::newRow("empty") << QString();
    }

    void roundTrip()
    {
        QFETCH(QString, secret);
        const QString name = u"round/%1"_s.arg(QString::fromLatin1(QTest::currentDataTag()));
        const SecretStore::Result written = writeSecret(name, secret);
        QVERIFY2(written.status == SecretStore::Status::Ok, qPrintable(written.error));
        const SecretStore::Result read = readSecret(name);
        QVERIFY2(read.status == SecretStore::Status::Ok, qPrintable(read.error));
        QCOMPARE(read.secret, secret);
    }

    // Names are separate entries; a second write replaces the first; remove ends the entry,
    // and removing it again is no failure.
    void entriesByName()
    {
        QCOMPARE(readSecret(u"never/written"_s).status, SecretStore::Status::NotFound);
        QCOMPARE(writeSecret(u"a"_s, u"first"_s).status, SecretStore::Status::Ok);
        QCOMPARE(writeSecret(u"b"_s, u"other"_s).status, SecretStore::Status::Ok);
        QCOMPARE(writeSecret(u"a"_s, u"second"_s).status, SecretStore::Status::Ok);
        QCOMPARE(readSecret(u"a"_s).secret, u"second"_s);
        QCOMPARE(readSecret(u"b"_s).secret, u"other"_s);

        QCOMPARE(removeSecret(u"a"_s).status, SecretStore::Status::Ok);
        QCOMPARE(readSecret(u"a"_s).status, SecretStore::Status::NotFound);
        QCOMPARE(readSecret(u"b"_s).secret, u"other"_s);
        QCOMPARE(removeSecret(u"a"_s).status, SecretStore::Status::Ok);
    }

    // A caller gone before the keychain answers is not called, and the job still ends:
    // the write it asked for is kept.
    void contextGoneBeforeAnswer()
    {
        bool called = false;
        {
            QObject context;
            SecretStore::write(u"gone"_s, u"kept anyway"_s, &context,
                               [&called](const SecretStore::Result&) { called = true; });
        }
        QCOMPARE(readSecret(u"gone"_s).secret, u"kept anyway"_s);
        QVERIFY(!called);
    }
};

QTEST_GUILESS_MAIN(SecretStoreTest)
#include "tst_secretstore.moc"
