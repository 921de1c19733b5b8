// The account client on a session bus without any secret service: a keychain that does
// not answer leaves no password saved, so sign-in lasts for the run only.
#include "AccountTestSupport.h"
#include "common/IsolatedNetwork.h"

#include <QSettings>

using namespace Qt::StringLiterals;
using namespace accounttest;
using ryx::AccountClient;
using ryx::AccountSession;
using ryx::SecretStore;
using ryx::test::FakeGateway;

class TestAccountWithoutKeychain : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KELVANE_REQUIRE_ISOLATED_NETWORK();
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        QCOMPARE(readSecret().status, SecretStore::Status::Unavailable);
    }

    void signInWorksForTheRunAndTheNextRefreshSendsNothing()
    {
        FakeGateway fake;
        QVERIFY2(fake.start(), qPrintable(fake.error()));
        useBackend(fake);
        const QString token = tokenWithClaims({{u"sub"_s, u"user-2"_s}});
        fake.enqueue(grantReply(token));
        const QString password = u"sound desk 7"_s;

        const SignInResult result = signIn(u"deacon@example.org"_s, password);

        QCOMPARE(result.succeeded, QStringList{u"deacon@example.org"_s});
        QCOMPARE(AccountSession::instance().accessToken(), token);
        QCOMPARE(AccountClient::savedEmail(), u"deacon@example.org"_s);
        // Wait for the keychain's refusal and the removal after it.
        QTest::qWait(1500);
        const QStringList hits = filesHolding({password.toUtf8(), token.toUtf8()});
        QVERIFY2(hits.isEmpty(), qPrintable(hits.join(u'\n')));

        // The next start: the e-mail is there, the password is not.
        AccountSession::instance().signOut();
        fake.enqueue(grantReply(token));
        QObject owner;
        auto* client = new AccountClient(&owner);
        QSignalSpy unavailable(client, &AccountClient::refreshUnavailable);
        QSignalSpy failed(client, &AccountClient::failed);
        client->refreshSavedSignIn();
        QTest::qWait(1500);
        QCOMPARE(fake.requests().size(), 1);
        QCOMPARE(unavailable.size(), 0);
        QCOMPARE(failed.size(), 0);
        QVERIFY(!AccountSession::instance().isSignedIn());
        AccountClient::restoreBuildValues();
    }
};

QTEST_GUILESS_MAIN(TestAccountWithoutKeychain)
#include "tst_account_nokeychain.moc"
