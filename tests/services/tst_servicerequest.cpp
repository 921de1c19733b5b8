/*
 * Sends a password grant through ServiceRequest to a fake gateway and checks both the reply and
 * what the fake saw on the wire. Before each test init() starts a fresh fake with two accounts and
 * a required key. A test builds its request with grant(), aims it with endpoint() and runs it with
 * send(), which turns the event loop until the callback has run and returns a Sent record. That
 * record is then compared with the fake's own view of requests, connections and grants. A scripted
 * answer has to be queued on the fake before the send it is meant for.
 */
#include "common/FakeGateway.h"
#include "common/IsolatedNetwork.h"
#include "services/ServiceRequest.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using ryx::ServiceRequest;
using ryx::test::FakeAccount;
using ryx::test::FakeGateway;
using ryx::test::FakeReply;

namespace {

// The key the fake is told to demand in init(). A request with another key is expected to be
// refused with 401 before the account is looked at.
constexpr char kAnonKey[] = "anon.key-for-tests";

// One sent request and what came back.
struct Sent {
    // Counted rather than flagged, so that a callback that runs twice shows up as 2.
    int calls = 0;
    // True if the callback ran before ServiceRequest::send() had returned, which callers must
    // never see, not even for a request that is refused on the spot.
    bool calledDuringSend = false;
    // How far a trickling answer had come when the callback ran.
    qsizetype trickledAtCallback = 0;
    ServiceRequest::Reply reply;
};

} // namespace

// The rules every online request shares, seen through a password grant to the fake's
// authentication route, the way the account client sends one.
class TestServiceRequest : public QObject {
    Q_OBJECT

private:
    // Replaced for every test and data row, so counts such as connections() and requests() start
    // from zero each time.
    std::unique_ptr<FakeGateway> fake_;
    std::unique_ptr<QNetworkAccessManager> network_;
    // Holds the settings files for the whole run. It is a plain member because initTestCase() sets
    // its path once, and the folder is deleted with the test object.
    QTemporaryDir home_;

    // Reads the address from the running fake, so it is usable only after init() has started it.
    // The deadline test passes 700 ms; the other tests keep 30 s.
    ServiceRequest::Endpoint endpoint(int timeoutMs = 30000) const
    {
        return {fake_->baseUrl(), {FakeGateway::certificate()}, timeoutMs};
    }

    // The body is compared byte for byte later on. That works because QJsonObject writes its keys
    // in sorted order, so "email" precedes "password", and Compact adds no spaces.
    static ServiceRequest grant(const QString& email, const QString& password, const QString& apiKey)
    {
        ServiceRequest request;
        request.verb = "POST";
        request.path = QString::fromLatin1(FakeGateway::kTokenPath);
        request.query = {{u"grant_type"_s, u"password"_s}};
        request.headers = {{"apikey"_ba, apiKey}};
        request.jsonBody = QJsonDocument(QJsonObject{{u"email"_s, email}, {u"password"_s, password}})
                               .toJson(QJsonDocument::Compact);
        return request;
    }

    // Makes the asynchronous request look synchronous to the tests. If no callback comes it only
    // warns and returns a record with calls at 0, so a test that depends on the callback has to
    // compare calls with 1.
    Sent send(const ServiceRequest& request, const ServiceRequest::Endpoint& where)
    {
        auto sent = std::make_shared<Sent>();
        bool returned = false;
        // The lambda sees `returned` by reference: it is still false while send() is on the stack
        // and true once the event loop delivers the reply. The trickle count is read here because
        // the fake may go on sending during the waits below.
        request.send(network_.get(), where, this, [this, sent, &returned](const ServiceRequest::Reply& reply) {
            ++sent->calls;
            sent->trickledAtCallback = fake_->trickledBytes();
            sent->calledDuringSend = !returned;
            sent->reply = reply;
        });
        returned = true;
        // 60 s is twice the default timeout of endpoint(), so a request that times out still
        // arrives as a reply instead of being mistaken for a missing callback.
        if (!QTest::qWaitFor([&] { return sent->calls > 0; }, 60000))
            qWarning("the callback never ran");
        // Leaves time for a second, unwanted callback to be counted before the record is copied
        // out.
        QTest::qWait(50);
        return *sent;
    }

private slots:
    void initTestCase()
    {
        KELVANE_REQUIRE_ISOLATED_NETWORK();
        QVERIFY(home_.isValid());
        // The format, path and both names must be set before a QSettings() is made without
        // arguments, since that constructor finds its store by them. With the path set to the
        // temporary folder, the user's own settings are neither read nor changed.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home_.path());
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
    }

    void init()
    {
        fake_ = std::make_unique<FakeGateway>();
        QVERIFY2(fake_->start(), qPrintable(fake_->error()));
        fake_->requireApiKey(kAnonKey);
        // The space, the quotes and the ü make the password pass through JSON escaping and UTF-8
        // encoding, so a mistake in either gives a failed grant.
        fake_->addAccount({u"ruth@example.org"_s, u"pass word \"ü\""_s, u"tok.en.one"_s});
        // The last argument marks the account as not confirmed: even the right password is then
        // answered with email_not_confirmed.
        fake_->addAccount({u"new@example.org"_s, u"secret"_s, u"tok.en.two"_s, false});
        network_ = std::make_unique<QNetworkAccessManager>();
    }

    void cleanup()
    {
        // The network manager goes first, so its open connections are closed while the fake at
        // their other end still exists.
        network_.reset();
        fake_.reset();
    }

    void authenticationRouteAnswersAsTheBackend_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("apiKey");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("field"); // "access_token" on success, else "error_code"
        QTest::addColumn<QString>("value");
        const QString key = QString::fromLatin1(kAnonKey);
        QTest::newRow("known account") << u"ruth@example.org"_s << u"pass word \"ü\""_s << key << 200
                                       << u"access_token"_s << u"tok.en.one"_s;
        // This password is the real one cut off before the quotes, so a comparison that stopped
        // early would let it through. The unknown address below gets the same error code, so the
        // answer does not tell which of the two was wrong.
        QTest::newRow("wrong password") << u"ruth@example.org"_s << u"pass word"_s << key << 400 << u"error_code"_s
                                        << u"invalid_credentials"_s;
        QTest::newRow("unknown e-mail") << u"eve@example.org"_s << u"x"_s << key << 400 << u"error_code"_s
                                        << u"invalid_credentials"_s;
        QTest::newRow("unconfirmed") << u"new@example.org"_s << u"secret"_s << key << 400 << u"error_code"_s
                                     << u"email_not_confirmed"_s;
        // Here the reason stands under "message" and not "error_code": the refusal of a key has a
        // different body from the refusal of an account.
        QTest::newRow("wrong key") << u"ruth@example.org"_s << u"pass word \"ü\""_s << u"other"_s << 401
                                   << u"message"_s << u"Invalid API key"_s;
    }

    void authenticationRouteAnswersAsTheBackend()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, apiKey);
        QFETCH(int, status);
        QFETCH(QString, field);
        QFETCH(QString, value);

        const Sent sent = send(grant(email, password, apiKey), endpoint());

        QCOMPARE(sent.calls, 1);
        QVERIFY(!sent.calledDuringSend);
        QCOMPARE(sent.reply.status, status);
        QCOMPARE(sent.reply.succeeded(), status == 200);
        // The body of a refusal reaches the caller too: it names the reason.
        QCOMPARE(QJsonDocument::fromJson(sent.reply.body).object().value(field).toString(), value);
        // A grant is counted only for the 200 row, which shows that a refused request did not
        // create a session on the fake's side. Exactly one request must have arrived in every row,
        // so nothing was retried.
        QCOMPARE(fake_->grantsGiven(), status == 200 ? 1 : 0);
        QCOMPARE(fake_->requests().size(), 1);
        const ryx::test::FakeRequest& request = fake_->requests().first();
        QCOMPARE(request.target, QByteArray("/auth/v1/token?grant_type=password"));
        QCOMPARE(request.header("apikey"), apiKey.toUtf8());
        QVERIFY(!request.hasHeader("Authorization"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        // The expected text is put together by hand and not with QJsonDocument, so that it checks
        // the encoder. Quotes become \" while ü stays as plain UTF-8. The two-argument arg() fills
        // both places in one pass, so a % in the e-mail would not be read as a place marker.
        QCOMPARE(request.body, u"{\"email\":\"%1\",\"password\":\"%2\"}"_s
                                   .arg(email, QString(password).replace(u"\""_s, u"\\\""_s))
                                   .toUtf8());
    }

    void backendBaseComesFromTheSetting()
    {
        fake_->useAsAccountBackend();
        // Read back through QSettings the way a client would, which proves that the fake stored
        // its address without a trailing slash.
        const QByteArray base = QSettings().value(u"account/supabaseURL"_s).toString().toLatin1();
        QCOMPARE(base, fake_->baseUrl());
        // A backend address ending in "/" gives the path a double slash; the address is
        // formed with it, and Qt's network stack merges it on the wire.
        ServiceRequest request = grant(u"ruth@example.org"_s, u"pass word \"ü\""_s, QString::fromLatin1(kAnonKey));
        request.path.prepend(u'/');
        QCOMPARE(request.url(base).toString(), QString::fromLatin1(base) + u"//auth/v1/token?grant_type=password"_s);

        const Sent sent = send(request, endpoint());

        QCOMPARE(sent.reply.status, 200);
        QCOMPARE(fake_->requests().first().target, QByteArray("/auth/v1/token?grant_type=password"));
    }

    void baseMustBeAnOrigin_data()
    {
        QTest::addColumn<QByteArray>("suffix");
        QTest::addColumn<bool>("sent");
        QTest::newRow("origin") << QByteArray() << true;
        // Even a lone "/" is refused. The base has to end at the host or port because the request
        // appends its own path to it.
        QTest::newRow("trailing slash") << QByteArray("/") << false;
        QTest::newRow("path") << QByteArray("/prefix") << false;
        QTest::newRow("query") << QByteArray("?a=b") << false;
        QTest::newRow("fragment") << QByteArray("#x") << false;
    }

    void baseMustBeAnOrigin()
    {
        QFETCH(QByteArray, suffix);
        QFETCH(bool, sent);
        ServiceRequest::Endpoint where = endpoint();
        where.baseUrl += suffix;

        const Sent outcome = send(grant(u"ruth@example.org"_s, u"x"_s, QString::fromLatin1(kAnonKey)), where);

        QCOMPARE(outcome.calls, 1);
        // notSent is null exactly when the request went out. The password "x" is wrong on purpose
        // of no weight: the "origin" row only has to reach the fake, whatever the answer.
        QCOMPARE(outcome.reply.notSent == nullptr, sent);
        QCOMPARE(fake_->connections(), sent ? 1 : 0);
    }

    void scriptedReplyForThePathComesFirst()
    {
        // The scripted reply is used up by the first send. The second identical request falls
        // through to the account check and succeeds, so a script for a path does not replace the
        // route for good.
        fake_->enqueueFor(QString::fromLatin1(FakeGateway::kTokenPath), FakeReply::json(R"({"msg":"Slow down"})", 429));
        const ServiceRequest request = grant(u"ruth@example.org"_s, u"pass word \"ü\""_s, QString::fromLatin1(kAnonKey));

        const Sent first = send(request, endpoint());
        const Sent second = send(request, endpoint());

        QCOMPARE(first.reply.status, 429);
        QCOMPARE(second.reply.status, 200);
    }

    void deadlineOnTheWholeRequestIsOptional_data()
    {
        QTest::addColumn<bool>("wholeRequestDeadline");
        QTest::newRow("whole request") << true;
        QTest::newRow("inactivity only") << false;
    }

    void deadlineOnTheWholeRequestIsOptional()
    {
        QFETCH(bool, wholeRequestDeadline);
        // 48 bytes a tenth of a second apart, the last never: 4.7 s of activity, far past the
        // 0.7 s deadline even on a busy machine. Which ended the request is read from how far
        // the body had come, not from a clock.
        FakeReply trickle = FakeReply::json(QByteArray(48, 'x'));
        trickle.ending = FakeReply::Ending::Trickle;
        fake_->enqueueFor(QString::fromLatin1(FakeGateway::kTokenPath), trickle);
        ServiceRequest request = grant(u"ruth@example.org"_s, u"pass word \"ü\""_s, QString::fromLatin1(kAnonKey));
        request.wholeRequestDeadline = wholeRequestDeadline;

        const Sent sent = send(request, endpoint(700));

        QCOMPARE(sent.calls, 1);
        QVERIFY(!sent.reply.succeeded());
        // The status line had arrived before the body was cut, so status alone reads 200. This is
        // why succeeded() has to take the transfer error into account as well.
        QCOMPARE(sent.reply.status, 200);
        if (wholeRequestDeadline) // cut while the body was still arriving
            QVERIFY2(sent.trickledAtCallback < 47, qPrintable(QString::number(sent.trickledAtCallback)));
        else // only once the body had stopped coming
            QCOMPARE(sent.trickledAtCallback, 47);
    }

    void refusalsNameTheirReason_data()
    {
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<QString>("apiKey");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("http") << QByteArray("http://127.0.0.1:1") << u"k"_s
                              << QByteArray("not sent: the service address is not an https origin");
        QTest::newRow("no host") << QByteArray("https://") << u"k"_s
                                 << QByteArray("not sent: the service address is not an https origin");
        QTest::newRow("user info") << QByteArray("https://u:p@127.0.0.1:1") << u"k"_s
                                   << QByteArray("not sent: the service address is not an https origin");
        // The empty base keeps the fake's valid address, so the carriage return in the key is the
        // only thing left to refuse. Sent as it is, it could break the header apart.
        QTest::newRow("CR in a header") << QByteArray() << u"k\rx"_s
                                        << QByteArray("not sent: a header value holds a control character");
    }

    void refusalsNameTheirReason()
    {
        QFETCH(QByteArray, base);
        QFETCH(QString, apiKey);
        QFETCH(QByteArray, reason);
        ServiceRequest::Endpoint where = endpoint();
        if (!base.isEmpty())
            where.baseUrl = base;

        const Sent sent = send(grant(u"ruth@example.org"_s, u"secret-password"_s, apiKey), where);

        // A refusal takes the same road as an answer: one callback, and only after send() has
        // returned. The fake must not have seen a connection.
        QCOMPARE(sent.calls, 1);
        QVERIFY(!sent.calledDuringSend);
        QVERIFY(!sent.reply.succeeded());
        QCOMPARE(sent.reply.describe(), reason);
        QCOMPARE(fake_->connections(), 0);
    }

    void describeNamesNoSecret()
    {
        // The scripted body repeats the password and a token. Since the description is compared as
        // a whole, any part of the body that slipped into it would fail the test.
        fake_->enqueueFor(QString::fromLatin1(FakeGateway::kTokenPath),
                          FakeReply::json(R"({"msg":"secret-password tok.en.one"})", 500));
        const Sent sent = send(grant(u"ruth@example.org"_s, u"secret-password"_s, QString::fromLatin1(kAnonKey)),
                               endpoint());
        QCOMPARE(sent.reply.describe(), QByteArray("status 500 failed: InternalServerError"));
    }
};

// No QGuiApplication is needed here. The core application supplies the event loop that the network
// replies and QTest::qWaitFor() depend on.
QTEST_GUILESS_MAIN(TestServiceRequest)
#include "tst_servicerequest.moc"
