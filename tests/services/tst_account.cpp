// The account client and session against the TLS fake, with a throw-away keychain
// (gnome-keyring on the test's private session bus).
#include "AccountTestSupport.h"
#include "common/IsolatedNetwork.h"
#include "services/DeviceId.h"
#include "services/GatewayClient.h"

#include <QDateTime>
#include <QSettings>

using namespace Qt::StringLiterals;
using namespace accounttest;
using ryx::AccountClient;
using ryx::AccountSession;
using ryx::SecretStore;
using ryx::test::FakeGateway;
using ryx::test::FakeReply;

Q_DECLARE_METATYPE(FakeReply)

namespace {

const QString kEmail = u"ann.organist@example.org"_s;
// Spaces, a quote, a backslash and non-ASCII: the body must carry it exactly as typed.
const QString kPassword = u" Psalm 23 \"green\" \\ pastures — ü €  "_s;
const QString kWrongPassword = u"not-it"_s;

struct LoggedMessages {
    static QStringList& all()
    {
        static QStringList messages;
        return messages;
    }
    static void handler(QtMsgType, const QMessageLogContext& context, const QString& text)
    {
        all().append(QString::fromLatin1(context.category) + u": "_s + text);
    }
};

// A reply of this status with the given body and ending.
FakeReply answer(int status, const QByteArray& body = {}, FakeReply::Ending ending = FakeReply::Ending::Complete,
                 qsizetype bytesBeforeEnd = 0)
{
    FakeReply reply;
    reply.status = status;
    reply.body = body;
    reply.ending = ending;
    reply.bytesBeforeEnd = bytesBeforeEnd;
    return reply;
}

QByteArray grantTarget()
{
    return "/auth/v1/token?grant_type=password";
}

QByteArray expectedBody(const QString& email, const QString& password)
{
    return QJsonDocument(QJsonObject{{u"email"_s, email}, {u"password"_s, password}}).toJson(QJsonDocument::Compact);
}

QString tokenExpiringIn(qint64 seconds, const QByteArray& tag = "sig")
{
    return tokenWithClaims({{u"sub"_s, u"user-1"_s}, {u"exp"_s, double(QDateTime::currentSecsSinceEpoch() + seconds)}},
                           tag);
}

} // namespace

class TestAccount : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakeGateway> fake_;
    QtMessageHandler previousHandler_ = nullptr;
    QStringList tokensUsed_;

    QString issue(const QString& token)
    {
        tokensUsed_.append(token);
        return token;
    }

    // Saved credentials, as a sign-in against the fake leaves them.
    void saveAndSettle(const QString& email, const QString& password)
    {
        AccountClient::saveCredentials(email, password);
        QVERIFY(QTest::qWaitFor([] { return readSecret().status == SecretStore::Status::Ok; }, 20000));
    }

    using Reports = std::array<int, 3>; // succeeded, failed, refreshUnavailable

    // Runs a silent refresh until `settled` holds for its signal counts (or 20 s), then a
    // little longer so a late signal would be seen. Without a condition it waits 800 ms
    // for what must not happen.
    static Reports refresh(const std::function<bool(const Reports&)>& settled = {})
    {
        QObject owner;
        auto* client = new AccountClient(&owner);
        QSignalSpy succeeded(client, &AccountClient::succeeded);
        QSignalSpy failed(client, &AccountClient::failed);
        QSignalSpy unavailable(client, &AccountClient::refreshUnavailable);
        const auto counts = [&] { return Reports{int(succeeded.size()), int(failed.size()), int(unavailable.size())}; };
        client->refreshSavedSignIn();
        if (settled && !QTest::qWaitFor([&] { return settled(counts()); }, 20000))
            qWarning("the refresh did not settle within 20 s");
        QTest::qWait(settled ? 300 : 800);
        return counts();
    }

private slots:
    void initTestCase()
    {
        KELVANE_REQUIRE_ISOLATED_NETWORK();
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        previousHandler_ = qInstallMessageHandler(&LoggedMessages::handler);
    }

    void init()
    {
        fake_ = std::make_unique<FakeGateway>();
        QVERIFY2(fake_->start(), qPrintable(fake_->error()));
        useBackend(*fake_);
        QSettings().remove(u"account/supabaseURL"_s);
        forgetEverything();
        LoggedMessages::all().clear();
    }

    void cleanup()
    {
        // Neither the password, nor a token, nor the key reaches a log line.
        for (const QString& message : std::as_const(LoggedMessages::all())) {
            QVERIFY2(!message.contains(kPassword.trimmed()), qPrintable(message));
            QVERIFY2(!message.contains(QLatin1String(kAnonKey)), qPrintable(message));
            for (const QString& token : std::as_const(tokensUsed_))
                QVERIFY2(!message.contains(token), qPrintable(message));
        }
        fake_.reset();
        AccountClient::restoreBuildValues();
        ryx::GatewayClient::restoreBuildEndpoint();
    }

    void cleanupTestCase() { qInstallMessageHandler(previousHandler_); }

    void signInSendsTheGrantAndKeepsOnlyTheEmailInTheSettings()
    {
        const QString token = issue(tokenExpiringIn(3600, "first-token-sig"));
        fake_->enqueue(grantReply(token));
        QSignalSpy changed(&AccountSession::instance(), &AccountSession::changed);

        const SignInResult result = signIn(kEmail, kPassword);

        QCOMPARE(result.succeeded, QStringList{kEmail});
        QVERIFY(result.failed.isEmpty());
        QCOMPARE(result.refreshUnavailable, 0);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(AccountSession::instance().email(), kEmail);
        QCOMPARE(AccountSession::instance().accessToken(), token);
        QVERIFY(AccountSession::instance().isSignedIn());

        QCOMPARE(fake_->requests().size(), 1);
        const ryx::test::FakeRequest& request = fake_->requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, grantTarget());
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request.header("apikey"), QByteArray(kAnonKey));
        QVERIFY(!request.hasHeader("Authorization"));
        QCOMPARE(request.body, expectedBody(kEmail, kPassword));

        // Another store reads the secret back; the settings hold the e-mail alone.
        QVERIFY(QTest::qWaitFor([] { return readSecret().status == SecretStore::Status::Ok; }, 20000));
        const QJsonObject record = QJsonDocument::fromJson(readSecret().secret.toUtf8()).object();
        QCOMPARE(record.value("password"_L1).toString(), kPassword);
        QCOMPARE(AccountClient::savedEmail(), kEmail);
        QSettings settings;
        settings.sync();
        const QList<QByteArray> secrets{kPassword.trimmed().toUtf8(), expectedBody(kEmail, kPassword).mid(30),
                                        token.toUtf8(), QByteArray(kAnonKey)};
        const QStringList hits = filesHolding(secrets);
        QVERIFY2(hits.isEmpty(), qPrintable(hits.join(u'\n')));
        QFile settingsFile(settings.fileName());
        QVERIFY(settingsFile.open(QIODevice::ReadOnly));
        QVERIFY(settingsFile.readAll().contains(kEmail.toUtf8()));
    }

    void failuresEndInTheirTexts_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("expected");

        const QString wrong = u"Wrong email or password."_s;
        const QString unreachable = u"Couldn't reach the account server. Check the internet connection."_s;
        QTest::newRow("invalid_credentials")
            << FakeReply::json(R"({"code":400,"error_code":"invalid_credentials","msg":"Invalid login credentials"})",
                               400)
            << wrong;
        QTest::newRow("email_not_confirmed")
            << FakeReply::json(R"({"code":400,"error_code":"email_not_confirmed","msg":"Email not confirmed"})", 400)
            << u"Confirm your email first — check your inbox, then sign in."_s;
        QTest::newRow("msg shown as it stands")
            << FakeReply::json(R"({"code":429,"msg":"Too many requests — wait a minute"})", 429)
            << u"Too many requests — wait a minute"_s;
        QTest::newRow("500 empty") << answer(500) << wrong;
        QTest::newRow("200 without a token") << FakeReply::json(R"({"token_type":"bearer"})") << wrong;
        QTest::newRow("200 with an empty token") << FakeReply::json(R"({"access_token":""})") << wrong;
        QTest::newRow("200 without a token, with msg")
            << FakeReply::json(R"({"msg":"Account locked"})") << u"Account locked"_s;
        QTest::newRow("token with a CR") << FakeReply::json(R"({"access_token":"eyJh.eyJz\r\nX-Evil: 1.c2ln"})")
                                         << wrong;
        QTest::newRow("token of 20 KiB")
            << FakeReply::json(R"({"access_token":")" + QByteArray(20 * 1024, 'a') + R"("})") << wrong;
        QTest::newRow("msg of 10,000 characters")
            << FakeReply::json(R"({"msg":")" + QByteArray(10000, 'm') + R"("})", 400) << wrong;
        QTest::newRow("msg with a control character")
            << FakeReply::json(R"({"msg":"line one\nline two"})", 400) << wrong;
        QTest::newRow("unparsable body, 400") << answer(400, "<html>bad gateway</html>") << wrong;
        QTest::newRow("closed before an answer") << FakeReply::endingWith(FakeReply::Ending::Cut) << unreachable;
        QTest::newRow("reset inside the body")
            << answer(200, R"({"access_token":"abc.def.ghi"})", FakeReply::Ending::Reset, 5) << unreachable;
        QTest::newRow("silent past the time-out") << FakeReply::endingWith(FakeReply::Ending::Silent) << unreachable;
        QTest::newRow("stalled inside the body")
            << answer(200, R"({"access_token":"abc.def.ghi"})", FakeReply::Ending::Stall, 5) << unreachable;
        QTest::newRow("8 MiB body")
            << FakeReply::generated(8 * 1024 * 1024, R"({"msg":")", R"("})", 'a', 400) << unreachable;
        QTest::newRow("8 MiB body without a length")
            << [] {
                   FakeReply reply = FakeReply::generated(8 * 1024 * 1024, R"({"access_token":")", R"("})", 'a');
                   reply.declareLength = false;
                   return reply;
               }()
            << unreachable;
    }

    void failuresEndInTheirTexts()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QString, expected);
        useBackend(*fake_, 600);
        // Qt's HTTP layer sends a request once more when the connection closed before any
        // byte of the answer; the retry is cut as well.
        const bool cut = reply.ending == FakeReply::Ending::Cut;
        fake_->enqueue(reply);
        if (cut)
            fake_->enqueue(reply);
        QSignalSpy changed(&AccountSession::instance(), &AccountSession::changed);

        const SignInResult result = signIn(kEmail, kWrongPassword);

        QCOMPARE(result.failed, QStringList{expected});
        QVERIFY(result.succeeded.isEmpty());
        QCOMPARE(fake_->requests().size(), cut ? 2 : 1);
        QCOMPARE(changed.size(), 0);
        QVERIFY(!AccountSession::instance().isSignedIn());
        QVERIFY(AccountClient::savedEmail().isEmpty());
        QCOMPARE(readSecret().status, SecretStore::Status::NotFound);
    }

    void backendAnswersEndInTheirTexts_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QByteArray>("buildKey");
        QTest::addColumn<QString>("failure"); // empty: signed in
        QTest::newRow("known account") << kPassword << true << QByteArray(kAnonKey) << QString();
        QTest::newRow("wrong password") << kWrongPassword << true << QByteArray(kAnonKey)
                                        << u"Wrong email or password."_s;
        QTest::newRow("unconfirmed") << kPassword << false << QByteArray(kAnonKey)
                                     << u"Confirm your email first — check your inbox, then sign in."_s;
        QTest::newRow("wrong key") << kPassword << true << QByteArray("another-project-key")
                                   << u"Wrong email or password."_s;
    }

    void backendAnswersEndInTheirTexts()
    {
        QFETCH(QString, password);
        QFETCH(bool, confirmed);
        QFETCH(QByteArray, buildKey);
        QFETCH(QString, failure);
        const QString token = issue(tokenExpiringIn(3600, "route-sig"));
        fake_->addAccount({kEmail, kPassword, token, confirmed});
        fake_->requireApiKey(kAnonKey);
        fake_->useAsAccountBackend();
        AccountClient::overrideBuildValuesForTests({QString(), buildKey, {FakeGateway::certificate()}, 30000});

        const SignInResult result = signIn(kEmail, password);

        QCOMPARE(result.failed, failure.isEmpty() ? QStringList() : QStringList{failure});
        QCOMPARE(AccountSession::instance().isSignedIn(), failure.isEmpty());
        QCOMPARE(fake_->grantsGiven(), failure.isEmpty() ? 1 : 0);
        if (failure.isEmpty())
            QCOMPARE(AccountSession::instance().accessToken(), token);
    }

    void redirectsStayWithinTheOrigin()
    {
        // A 307 resends the body, password and all: never to a second origin.
        FakeGateway elsewhere;
        QVERIFY2(elsewhere.start(), qPrintable(elsewhere.error()));
        elsewhere.enqueue(grantReply(issue(tokenExpiringIn(3600))));
        fake_->enqueue(FakeReply::redirect(307, elsewhere.baseUrl() + grantTarget()));

        const SignInResult away = signIn(kEmail, kPassword);

        QCOMPARE(away.failed, QStringList{u"Couldn't reach the account server. Check the internet connection."_s});
        QCOMPARE(elsewhere.connections(), 0);
        QVERIFY(!AccountSession::instance().isSignedIn());

        // Within the origin it is followed.
        const QString token = issue(tokenExpiringIn(3600, "moved-sig"));
        fake_->enqueue(FakeReply::redirect(307, fake_->baseUrl() + "/auth/v2/token?grant_type=password"));
        fake_->enqueue(grantReply(token));

        const SignInResult moved = signIn(kEmail, kPassword);

        QCOMPARE(moved.succeeded, QStringList{kEmail});
        QCOMPARE(fake_->requests().size(), 3);
        QCOMPARE(fake_->requests().last().target, QByteArray("/auth/v2/token?grant_type=password"));
        QCOMPARE(fake_->requests().last().body, expectedBody(kEmail, kPassword));
        QCOMPARE(AccountSession::instance().accessToken(), token);
    }

    void configurationDecidesWhereTheGrantGoes_data()
    {
        QTest::addColumn<QString>("setting"); // null: not set
        QTest::addColumn<bool>("buildHasUrl");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("target"); // empty: nothing may be sent
        QTest::addColumn<QString>("failure");   // empty: the sign-in succeeds

        const QString fake = u"<fake>"_s;
        const QString noConfig = u"This build has no account configuration, so it can't sign in."_s;
        const QString enter = u"Enter your email and password."_s;
        QTest::newRow("build value") << QString() << true << kEmail << kPassword << grantTarget() << QString();
        QTest::newRow("setting with spaces")
            << u"  \t"_s + fake + u"  "_s << false << kEmail << kPassword << grantTarget() << QString();
        QTest::newRow("blank setting, build value")
            << u"   "_s << true << kEmail << kPassword << grantTarget() << QString();
        // The URL is formed as "…//auth/v1/token"; Qt's HTTP layer sends the path with the
        // doubled slash collapsed.
        QTest::newRow("trailing slash")
            << fake + u"/"_s << false << kEmail << kPassword << grantTarget() << QString();
        QTest::newRow("http setting")
            << u"http://127.0.0.1:%1"_s << true << kEmail << kPassword << QByteArray() << noConfig;
        QTest::newRow("no host") << u"https://"_s << true << kEmail << kPassword << QByteArray() << noConfig;
        QTest::newRow("empty build") << QString() << false << kEmail << kPassword << QByteArray() << noConfig;
        QTest::newRow("empty e-mail") << QString() << true << QString() << kPassword << QByteArray() << enter;
        QTest::newRow("empty password") << QString() << true << kEmail << QString() << QByteArray() << enter;
        QTest::newRow("no configuration before empty fields")
            << QString() << false << QString() << QString() << QByteArray() << noConfig;
    }

    void configurationDecidesWhereTheGrantGoes()
    {
        QFETCH(QString, setting);
        QFETCH(bool, buildHasUrl);
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QByteArray, target);
        QFETCH(QString, failure);
        const QString base = QString::fromLatin1(fake_->baseUrl());
        AccountClient::overrideBuildValuesForTests(
            {buildHasUrl ? base : QString(), kAnonKey, {FakeGateway::certificate()}, 30000});
        if (!setting.isNull()) {
            setting.replace(u"<fake>"_s, base);
            if (setting.contains(u"%1"_s))
                setting = setting.arg(fake_->port());
            QSettings().setValue(u"account/supabaseURL"_s, setting);
        }
        fake_->enqueue(grantReply(issue(tokenExpiringIn(3600))));

        if (!target.isEmpty()) {
            QCOMPARE(signIn(email, password).succeeded, QStringList{email});
            QCOMPARE(fake_->requests().size(), 1);
            QCOMPARE(fake_->requests().first().target, target);
            QCOMPARE(AccountClient::backendUrl(), setting.trimmed().isEmpty() ? base : setting.trimmed());
            return;
        }
        QObject owner;
        auto* client = new AccountClient(&owner);
        QSignalSpy failed(client, &AccountClient::failed);
        client->signIn(email, password);
        // These texts need no reply: they arrive before signIn returns.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().value(0).toString(), failure);
        QTest::qWait(500);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(fake_->connections(), 0);
    }

    void refreshSignsInSilentlyWithTheSavedCredentials()
    {
        saveAndSettle(kEmail, kPassword);
        const QString token = issue(tokenExpiringIn(3600, "refreshed-sig"));
        fake_->enqueue(grantReply(token));
        QSignalSpy changed(&AccountSession::instance(), &AccountSession::changed);

        const Reports reports = refresh([](const Reports&) { return AccountSession::instance().isSignedIn(); });

        QCOMPARE(reports, (Reports{0, 0, 0}));
        QCOMPARE(fake_->requests().size(), 1);
        QCOMPARE(fake_->requests().first().body, expectedBody(kEmail, kPassword));
        QVERIFY(!fake_->requests().first().hasHeader("Authorization"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(AccountSession::instance().accessToken(), token);
    }

    void refreshReportsOnlyAFailedGrant()
    {
        saveAndSettle(kEmail, kPassword);
        fake_->enqueue(FakeReply::json(R"({"error_code":"invalid_credentials"})", 400));

        const Reports reports = refresh([](const Reports& so) { return so[2] > 0; });

        QCOMPARE(reports, (Reports{0, 0, 1}));
        QCOMPARE(fake_->requests().size(), 1);
        QVERIFY(!AccountSession::instance().isSignedIn());
        // The credentials stay: the next start tries again.
        QCOMPARE(AccountClient::savedEmail(), kEmail);
        QCOMPARE(readSecret().status, SecretStore::Status::Ok);
    }

    void refreshSendsNothingWithoutSavedCredentials_data()
    {
        QTest::addColumn<bool>("emailSaved");
        QTest::addColumn<bool>("secretSaved");
        QTest::addColumn<bool>("otherOrigin");
        QTest::newRow("nothing saved") << false << false << false;
        QTest::newRow("e-mail without a secret") << true << false << false;
        QTest::newRow("secret without an e-mail") << false << true << false;
        QTest::newRow("secret of another origin") << true << true << true;
    }

    void refreshSendsNothingWithoutSavedCredentials()
    {
        QFETCH(bool, emailSaved);
        QFETCH(bool, secretSaved);
        QFETCH(bool, otherOrigin);
        FakeGateway elsewhere;
        QVERIFY2(elsewhere.start(), qPrintable(elsewhere.error()));
        if (secretSaved)
            saveAndSettle(kEmail, kPassword);
        if (emailSaved)
            QSettings().setValue(u"account/email"_s, kEmail);
        else
            QSettings().remove(u"account/email"_s);
        // An edited settings file points the refresh at another server.
        if (otherOrigin)
            QSettings().setValue(u"account/supabaseURL"_s, QString::fromLatin1(elsewhere.baseUrl()));
        fake_->enqueue(grantReply(issue(tokenExpiringIn(3600))));
        elsewhere.enqueue(grantReply(issue(tokenExpiringIn(3600))));

        const Reports reports = refresh();

        QCOMPARE(reports, (Reports{0, 0, 0}));
        QCOMPARE(fake_->connections(), 0);
        QCOMPARE(elsewhere.connections(), 0);
        QVERIFY(!AccountSession::instance().isSignedIn());
    }

    void lateRefreshChangesNothing_data()
    {
        QTest::addColumn<QString>("between");
        QTest::newRow("sign-out") << u"sign-out"_s;
        QTest::newRow("saved credentials cleared") << u"clear"_s;
        QTest::newRow("another sign-in") << u"sign-in"_s;
        QTest::newRow("account deleted") << u"delete"_s;
    }

    void lateRefreshChangesNothing()
    {
        QFETCH(QString, between);
        ryx::GatewayClient::overrideEndpointForTests({fake_->baseUrl(), {FakeGateway::certificate()}, 30000});
        saveAndSettle(kEmail, kPassword);
        const QString before = issue(tokenExpiringIn(3600, "before-sig"));
        if (between == "sign-out"_L1 || between == "delete"_L1)
            AccountSession::instance().setSignedIn(kEmail, before);
        FakeReply late = grantReply(issue(tokenExpiringIn(3600, "late-sig")));
        late.delayMs = 1500;
        fake_->enqueueFor(QString::fromLatin1(FakeGateway::kTokenPath), late);
        fake_->enqueueFor(u"/v1/account/delete"_s, answer(204));
        QObject owner;
        auto* client = new AccountClient(&owner);
        QSignalSpy unavailable(client, &AccountClient::refreshUnavailable);
        client->refreshSavedSignIn();
        QVERIFY(fake_->waitForRequests(1));

        const QString other = issue(tokenExpiringIn(3600, "other-sig"));
        std::optional<bool> deleted;
        if (between == "sign-out"_L1) {
            AccountSession::instance().signOut();
            AccountClient::clearSavedCredentials();
        } else if (between == "clear"_L1) {
            AccountClient::clearSavedCredentials();
        } else if (between == "sign-in"_L1) {
            AccountSession::instance().setSignedIn(u"other@example.org"_s, other);
        } else {
            AccountSession::instance().deleteAccount([&](bool result) { deleted = result; });
            QVERIFY(QTest::qWaitFor([&] { return deleted.has_value(); }, 20000));
            QVERIFY(*deleted);
        }
        QSignalSpy changed(&AccountSession::instance(), &AccountSession::changed);
        QTest::qWait(2500);

        QCOMPARE(changed.size(), 0);
        QCOMPARE(unavailable.size(), 0);
        if (between == "sign-in"_L1) {
            QCOMPARE(AccountSession::instance().email(), u"other@example.org"_s);
            QCOMPARE(AccountSession::instance().accessToken(), other);
        } else {
            QVERIFY(!AccountSession::instance().isSignedIn());
        }
        if (between == "sign-out"_L1 || between == "clear"_L1) {
            QVERIFY(AccountClient::savedEmail().isEmpty());
            QCOMPARE(readSecret().status, SecretStore::Status::NotFound);
        }
    }

    void renewalRunsBeforeTheTokenExpires_data()
    {
        QTest::addColumn<bool>("renewed");
        QTest::newRow("renewed") << true;
        QTest::newRow("failure keeps the token") << false;
    }

    void renewalRunsBeforeTheTokenExpires()
    {
        QFETCH(bool, renewed);
        // Due five minutes before "exp": here one second after the sign-in.
        const QString shortLived = issue(tokenExpiringIn(5 * 60 + 1, "short-sig"));
        const QString next = issue(tokenExpiringIn(3600, "renewed-sig"));
        fake_->enqueue(grantReply(shortLived));
        fake_->enqueue(renewed ? grantReply(next) : answer(500));
        QCOMPARE(signIn(kEmail, kPassword).succeeded, QStringList{kEmail});
        QCOMPARE(fake_->requests().size(), 1);

        QVERIFY(fake_->waitForRequests(2, 10000));
        QCOMPARE(fake_->requests().at(1).body, expectedBody(kEmail, kPassword));
        QTest::qWait(500);

        QVERIFY(AccountSession::instance().isSignedIn());
        QCOMPARE(AccountSession::instance().accessToken(), renewed ? next : shortLived);
        // The renewed token is far from its expiry: no further grant follows.
        QTest::qWait(1500);
        QCOMPARE(fake_->requests().size(), 2);
    }

    void noRenewalWithoutSavedCredentials()
    {
        // Renewal due four seconds after the sign-in, so a loaded machine still clears the
        // credentials before it; then wait past that moment.
        fake_->enqueue(grantReply(issue(tokenExpiringIn(5 * 60 + 4, "short-sig"))));
        QCOMPARE(signIn(kEmail, kPassword).succeeded, QStringList{kEmail});
        AccountClient::clearSavedCredentials();

        QTest::qWait(5500);

        QCOMPARE(fake_->requests().size(), 1);
        QVERIFY(AccountSession::instance().isSignedIn());
    }

    void signOutKeepsTheSavedCredentials()
    {
        fake_->enqueue(grantReply(issue(tokenExpiringIn(3600))));
        QCOMPARE(signIn(kEmail, kPassword).succeeded, QStringList{kEmail});
        QSettings().setValue(u"app/signInPromptDismissed"_s, true);
        QSignalSpy changed(&AccountSession::instance(), &AccountSession::changed);

        AccountSession::instance().signOut();

        QCOMPARE(changed.size(), 1);
        QVERIFY(!AccountSession::instance().isSignedIn());
        QVERIFY(AccountSession::instance().accessToken().isEmpty());
        QVERIFY(!QSettings().contains(u"app/signInPromptDismissed"_s));
        QCOMPARE(AccountClient::savedEmail(), kEmail);
        QVERIFY(QTest::qWaitFor([] { return readSecret().status == SecretStore::Status::Ok; }, 20000));
    }

    void signOutRightAfterSignInLeavesNothingStored()
    {
        // The secret's write is still with the keychain when the removal is asked for.
        fake_->enqueue(grantReply(issue(tokenExpiringIn(3600))));
        QObject owner;
        auto* client = new AccountClient(&owner);
        connect(client, &AccountClient::succeeded, client, [] {
            AccountSession::instance().signOut();
            AccountClient::clearSavedCredentials();
        });
        QSignalSpy succeeded(client, &AccountClient::succeeded);
        client->signIn(kEmail, kPassword);
        QVERIFY(succeeded.wait(20000));
        QTest::qWait(1000);

        QCOMPARE(readSecret().status, SecretStore::Status::NotFound);
        QVERIFY(AccountClient::savedEmail().isEmpty());
        QVERIFY(!AccountSession::instance().isSignedIn());
    }

    void deleteAccountWhileSignedOutAnswersAtOnce()
    {
        std::optional<bool> outcome;
        AccountSession::instance().deleteAccount([&](bool deleted) { outcome = deleted; });
        QCOMPARE(outcome, std::optional<bool>(false));
    }

    void deleteAccountFollowsTheGateway_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("204") << 204 << true;
        QTest::newRow("500") << 500 << false;
    }

    void deleteAccountFollowsTheGateway()
    {
        QFETCH(int, status);
        QFETCH(bool, deleted);
        ryx::GatewayClient::overrideEndpointForTests({fake_->baseUrl(), {FakeGateway::certificate()}, 30000});
        const QString token = issue(tokenExpiringIn(3600, "to-delete"));
        AccountSession::instance().setSignedIn(kEmail, token);
        QSettings().setValue(u"app/signInPromptDismissed"_s, true);
        fake_->enqueue(answer(status));
        QSignalSpy changed(&AccountSession::instance(), &AccountSession::changed);

        std::optional<bool> outcome;
        bool changedBeforeCallback = false;
        AccountSession::instance().deleteAccount([&](bool result) {
            outcome = result;
            changedBeforeCallback = !changed.isEmpty();
        });
        QVERIFY(!outcome.has_value());
        QVERIFY(QTest::qWaitFor([&] { return outcome.has_value(); }, 20000));

        QCOMPARE(*outcome, deleted);
        QCOMPARE(fake_->requests().size(), 1);
        const ryx::test::FakeRequest& request = fake_->requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, QByteArray("/v1/account/delete"));
        QCOMPARE(request.header("Authorization"), "Bearer " + token.toUtf8());
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request.body, R"({"device_id":")" + ryx::deviceId().toUtf8() + R"("})");
        QCOMPARE(changed.size(), deleted ? 1 : 0);
        QCOMPARE(changedBeforeCallback, deleted);
        QCOMPARE(AccountSession::instance().isSignedIn(), !deleted);
        QCOMPARE(QSettings().contains(u"app/signInPromptDismissed"_s), !deleted);
    }
};

QTEST_GUILESS_MAIN(TestAccount)
#include "tst_account.moc"
