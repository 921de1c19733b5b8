/*
 * Runs GatewayClient against a local FakeGateway and checks both ends: what the client put on the
 * wire and what it handed its callback. A test queues replies on the fake, makes a call through
 * fetch(), postForStatus() or callBible(), which spin the event loop until the callback has run,
 * then inspects the recorded requests and the captured log. The client's endpoint, the signed-in
 * account and the log list are process-wide, so init() resets them before each test or data row
 * and cleanup() checks the log afterwards. Two rules recur: a callback runs exactly once, and a
 * failed call gives an empty result plus one logged warning.
 */
#include "common/FakeGateway.h"
#include "common/IsolatedNetwork.h"
#include "scripture/online/BibleListEntry.h"
#include "services/AccountSession.h"
#include "services/GatewayClient.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using ryx::GatewayClient;
using ryx::test::FakeGateway;
using ryx::test::FakeReply;

// Lets QTest::addColumn and QFETCH carry a FakeReply as a data column, so a row can hold a whole
// server reply.
Q_DECLARE_METATYPE(FakeReply)

namespace {

// cleanup() searches every logged line for these two values, so they must stay distinctive: a text
// that turns up in ordinary messages would fail unrelated tests.
constexpr char kToken[] = "tok-3f9a-secret";
constexpr char kBibleKey[] = "church-key-77c1";

// Every message the program logs while a test runs, so a test can count the gateway's
// warnings and look for secrets in all of them.
struct LoggedMessages {
    // Built on first use and handed out by reference, so the handler, the tests and init()'s
    // clear() all work on the same list.
    static QStringList& all()
    {
        static QStringList messages;
        return messages;
    }
    // Counts by the prefix handler() writes, adding 1 or 0 per line. If that format changes, this
    // count drops to 0 and the "warning default:" check in cleanup() stops matching, so change all
    // three together.
    static qsizetype gatewayWarnings()
    {
        qsizetype count = 0;
        for (const QString& message : std::as_const(all()))
            count += message.startsWith("warning ryx.gateway:"_L1);
        return count;
    }
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        // A plain qWarning("x") has the category "default" and is stored as "warning default: x".
        // Levels other than warning become "other" and are left out of gatewayWarnings(). All
        // three parts go into one arg() call, so a percent sequence inside the text, such as %20
        // in a URL, isn't mistaken for a place marker.
        all().append(u"%1 %2: %3"_s.arg(type == QtWarningMsg ? u"warning"_s : u"other"_s,
                                        QString::fromLatin1(context.category), text));
    }
};

// One call's outcome: how often the callback ran and what it received.
struct Outcome {
    // Counted rather than kept as a flag, so that a second call to the callback shows up as 2.
    int calls = 0;
    QByteArray body;
    // True if the callback ran before the client method had returned. The tests expect false even
    // for requests refused up front: callers may rely on the result arriving later, from the event
    // loop.
    bool calledDuringGet = false;
};

// Ticks a timer while a test waits, to show the event loop never stalls on the network.
class LoopWatch {
public:
    LoopWatch()
    {
        timer_.setInterval(10);
        // The first tick only starts the clock; each later one measures the time since the tick
        // before it. With ticks at 10, 20 and 2520 ms the longest gap becomes 2500 ms. Using the
        // timer as the context object ends the connection along with it.
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            if (clock_.isValid())
                longestGapMs_ = std::max(longestGapMs_, clock_.restart());
            else
                clock_.start();
            // A blocked event loop fires no timer, so a low count shows a stall even when there
            // were too few ticks to measure a gap.
            ++ticks_;
        });
        timer_.start();
    }
    int ticks() const { return ticks_; }
    qint64 longestGapMs() const { return longestGapMs_; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longestGapMs_ = 0;
    int ticks_ = 0;
};

// Serves as a data column, so one test body can cover all three Bible operations through
// callBible().
enum class BibleCall { List, Passage, Esv };

// What one of the Bible operations handed its callback.
struct BibleOutcome {
    // An operation fills only its own list: entries for List, verses for the other two. The unused
    // one stays empty, which lets the fault test check both without asking which call was made.
    int calls = 0;
    QList<ryx::BibleListEntry> entries;
    QStringList verses;
};

// Runs one Bible operation with fixed arguments and waits for its callback. The ids and the
// reference written here reappear percent-encoded in the targets of bibleCallsOnTheWire_data(), so
// the two must be changed together. The key is unused for Esv, because esvPassage() takes none.
BibleOutcome callBible(BibleCall call, const QString& key)
{
    // Shared with the callbacks, which hold their own reference, so a callback that comes after
    // this function has given up still writes to a live object.
    auto outcome = std::make_shared<BibleOutcome>();
    const auto verses = [outcome](const QStringList& verses) {
        ++outcome->calls;
        outcome->verses = verses;
    };
    switch (call) {
    case BibleCall::List:
        GatewayClient::instance().bibleList(key, [outcome](const QList<ryx::BibleListEntry>& entries) {
            ++outcome->calls;
            outcome->entries = entries;
        });
        break;
    case BibleCall::Passage:
        GatewayClient::instance().biblePassage(u"de4e12af7f28f599-02"_s, u"1JN.3"_s, key, verses);
        break;
    case BibleCall::Esv:
        GatewayClient::instance().esvPassage(u"1 John 3"_s, verses);
        break;
    }
    // On a time-out the warning is stored under "warning default:", which makes cleanup() fail the
    // test in addition to the calls check.
    if (!QTest::qWaitFor([&] { return outcome->calls > 0; }, 20000))
        qWarning("the callback never ran");
    // Keeps the loop running after the first call, so that a second one would be counted before
    // the result is copied out.
    QTest::qWait(100);
    return *outcome;
}

} // namespace

// Has to stand at global scope, after the unnamed namespace has closed and before the first
// addColumn<BibleCall>().
Q_DECLARE_METATYPE(BibleCall)

class TestGateway : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakeGateway> fake_;
    // What qInstallMessageHandler() returned in initTestCase(), put back in cleanupTestCase(). A
    // null value, which is also its starting value, makes Qt return to its default handler.
    QtMessageHandler previousHandler_ = nullptr;

    // Makes the client use the given fake, accept its certificate and give up after timeoutMs.
    // Tests that need a short time-out call it again, which replaces the endpoint init() had set.
    void pointAt(const FakeGateway& fake, int timeoutMs = GatewayClient::kTransferTimeoutMs)
    {
        GatewayClient::overrideEndpointForTests({fake.baseUrl(), {FakeGateway::certificate()}, timeoutMs});
    }

    // Sends one GET and runs the event loop until its callback ran, then a little longer
    // so a second call would be seen.
    static Outcome fetch(const QString& path, const GatewayClient::Query& query = {}, const QString& key = {})
    {
        auto outcome = std::make_shared<Outcome>();
        bool returned = false;
        // If get() called back directly, returned would still be false at that moment and
        // calledDuringGet would become true.
        GatewayClient::instance().get(path, query, key, [outcome, &returned](const QByteArray& body) {
            ++outcome->calls;
            outcome->body = body;
            outcome->calledDuringGet = !returned;
        });
        // Must come right after get() and before the event loop runs again; any later and a proper
        // asynchronous callback would be recorded as a direct one.
        returned = true;
        // Long enough for a loaded machine; a passing run returns as soon as it is called.
        if (!QTest::qWaitFor([&] { return outcome->calls > 0; }, 90000))
            qWarning("the callback never ran");
        QTest::qWait(100);
        return *outcome;
    }

    // The counterpart of Outcome for postForStatus(), whose callback receives only success or
    // failure and no body.
    struct StatusOutcome {
        int calls = 0;
        bool succeeded = false;
        bool calledDuringPost = false;
    };

    // Posts to the deletion path and runs the event loop until the callback ran.
    static StatusOutcome postForStatus(const QByteArray& body, const QString& token)
    {
        // Works as fetch() does: a shared outcome, a flag set once the client method has returned,
        // then a wait for the first call and a short one for a second.
        auto outcome = std::make_shared<StatusOutcome>();
        bool returned = false;
        GatewayClient::instance().postForStatus(u"/v1/account/delete"_s, body, token, [outcome, &returned](bool ok) {
            ++outcome->calls;
            outcome->succeeded = ok;
            outcome->calledDuringPost = !returned;
        });
        returned = true;
        if (!QTest::qWaitFor([&] { return outcome->calls > 0; }, 90000))
            qWarning("the callback never ran");
        QTest::qWait(100);
        return *outcome;
    }

private slots:
    void initTestCase()
    {
        KELVANE_REQUIRE_ISOLATED_NETWORK();
        // Installed once for the whole run. From here on messages go to the list and are not
        // passed on to the previous handler; a failing check prints the lines it needs itself.
        previousHandler_ = qInstallMessageHandler(&LoggedMessages::handler);
    }

    // QTest runs this before every test function and every data row. The order matters: the fake
    // must have started before pointAt() takes its base URL, and the log is cleared last so that
    // nothing logged by this set-up counts towards a test's warnings.
    void init()
    {
        fake_ = std::make_unique<FakeGateway>();
        QVERIFY2(fake_->start(), qPrintable(fake_->error()));
        pointAt(*fake_);
        ryx::AccountSession::instance().signOut();
        LoggedMessages::all().clear();
    }

    // Runs after each test and data row, so the log rules hold for all of them without being
    // repeated. The "warning default:" check also catches the helpers' own "the callback never
    // ran".
    void cleanup()
    {
        // Keys and tokens reach no log line, whatever the test did.
        for (const QString& message : std::as_const(LoggedMessages::all())) {
            QVERIFY2(!message.contains(QLatin1String(kToken)), qPrintable(message));
            QVERIFY2(!message.contains(QLatin1String(kBibleKey)), qPrintable(message));
            // Qt's own complaints, such as reading a reply already closed.
            QVERIFY2(!message.startsWith("warning default:"_L1), qPrintable(message));
        }
        fake_.reset();
        // Undoes pointAt(), so the client isn't left aimed at the port of a fake that has just
        // been destroyed.
        GatewayClient::restoreBuildEndpoint();
    }

    void cleanupTestCase() { qInstallMessageHandler(previousHandler_); }

    void buildEndpointIsAnHttpsOriginOrNothing()
    {
        const QByteArray base = GatewayClient::buildBaseUrl();
        if (base.isEmpty())
            return;
        QVERIFY2(base.startsWith("https://"), base.constData());
        QVERIFY2(!base.endsWith('/'), base.constData());
    }

    // An empty token means signed out and an empty key means no key. The four combinations show
    // that the two headers don't depend on each other; the last row shows that a token is sent as
    // UTF-8, its five characters becoming eight bytes.
    void headersFollowTokenAndKey_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("key");
        QTest::newRow("signed out, no key") << QString() << QString();
        QTest::newRow("signed out, key") << QString() << QString::fromLatin1(kBibleKey);
        QTest::newRow("token, no key") << QString::fromLatin1(kToken) << QString();
        QTest::newRow("token and key") << QString::fromLatin1(kToken) << QString::fromLatin1(kBibleKey);
        QTest::newRow("non-ASCII token") << u"tök€n"_s << QString();
    }

    void headersFollowTokenAndKey()
    {
        QFETCH(QString, token);
        QFETCH(QString, key);
        // init() has already signed out, so the rows with no token need no step here.
        if (!token.isEmpty())
            ryx::AccountSession::instance().setSignedIn(u"a@example.org"_s, token);
        fake_->enqueue(FakeReply::json(R"({"data":[]})"));

        const Outcome outcome = fetch(u"/v1/bible/list"_s, {}, key);

        QCOMPARE(outcome.calls, 1);
        QCOMPARE(outcome.body, QByteArray(R"({"data":[]})"));
        QVERIFY(!outcome.calledDuringGet);
        QCOMPARE(fake_->requests().size(), 1);
        const ryx::test::FakeRequest& request = fake_->requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.target, QByteArray("/v1/bible/list"));
        // Compares presence in both directions: the header must be there with a token and absent
        // without one, rather than sent with an empty value.
        QCOMPARE(request.hasHeader("Authorization"), !token.isEmpty());
        if (!token.isEmpty())
            QCOMPARE(request.header("Authorization"), "Bearer " + token.toUtf8());
        QCOMPARE(request.hasHeader("X-RYX-Bible-Key"), !key.isEmpty());
        if (!key.isEmpty())
            QCOMPARE(request.header("X-RYX-Bible-Key"), key.toUtf8());
        QCOMPARE(LoggedMessages::gatewayWarnings(), 0);
    }

    // Makes the same request twice and signs out in between. The second must carry no
    // Authorization header, so the client may not keep a token, or a header built from one, from
    // an earlier request.
    void tokenIsReadPerRequest()
    {
        ryx::AccountSession::instance().setSignedIn(u"a@example.org"_s, QString::fromLatin1(kToken));
        fake_->enqueue(FakeReply::json("{}"));
        fake_->enqueue(FakeReply::json("{}"));
        QCOMPARE(fetch(u"/v1/bible/list"_s).calls, 1);
        ryx::AccountSession::instance().signOut();
        QCOMPARE(fetch(u"/v1/bible/list"_s).calls, 1);

        QCOMPARE(fake_->requests().size(), 2);
        QVERIFY(fake_->requests()[0].hasHeader("Authorization"));
        QVERIFY(!fake_->requests()[1].hasHeader("Authorization"));
    }

    // Each target is the exact text expected on the request line, and the test also takes its path
    // from it. The order of the items counts too: bibleId comes before passageId.
    void queryItemsKeepOrderAndEncoding_data()
    {
        QTest::addColumn<GatewayClient::Query>("query");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("passage ids") << GatewayClient::Query{{u"bibleId"_s, u"de4e12af7f28f599-02"_s},
                                                             {u"passageId"_s, u"JHN.3"_s}}
                                     << QByteArray("/v1/bible/passage?bibleId=de4e12af7f28f599-02&passageId=JHN.3");
        QTest::newRow("reference with spaces") << GatewayClient::Query{{u"q"_s, u"1 John 3"_s}}
                                               << QByteArray("/v1/bible/esv/passage?q=1%20John%203");
        // Left unencoded, "&" would split the value into two items, "#" would cut off the rest as
        // a fragment, and a "+" is read as a space by many servers. So a&b has to go out as a%26b
        // and c+d as c%2Bd.
        QTest::newRow("reserved characters") << GatewayClient::Query{{u"q"_s, u"a&b=c+d#e?f/g%h"_s}}
                                             << QByteArray("/v1/bible/esv/passage?q=a%26b%3Dc%2Bd%23e%3Ff%2Fg%25h");
        QTest::newRow("non-ASCII") << GatewayClient::Query{{u"q"_s, u"Psalm 23 – ü"_s}}
                                   << QByteArray("/v1/bible/esv/passage?q=Psalm%2023%20%E2%80%93%20%C3%BC");
    }

    void queryItemsKeepOrderAndEncoding()
    {
        QFETCH(GatewayClient::Query, query);
        QFETCH(QByteArray, target);
        // Everything before the "?" is the path, so a row needs to state it only once. No reply is
        // queued, as this test looks only at the request and at the callback having run once.
        const QString path = QString::fromLatin1(target.left(target.indexOf('?')));

        QCOMPARE(fetch(path, query).calls, 1);

        QCOMPARE(fake_->requests().size(), 1);
        QCOMPARE(fake_->requests().first().target, target);
        // The fake's decoded view must equal the input, which shows that the encoding loses
        // nothing on the way there and back.
        QCOMPARE(fake_->requests().first().query, query);
    }

    // A 204 and a failure both give an empty body, so the body alone can't tell them apart; the
    // warnings column does, with 0 for the 204 and 1 for the 404. The error rows carry a body to
    // show that it is withheld from the caller.
    void onlySuccessStatusesGiveTheBody_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("warnings");
        QTest::newRow("200") << 200 << QByteArray(R"({"ok":1})") << QByteArray(R"({"ok":1})") << 0;
        QTest::newRow("204") << 204 << QByteArray() << QByteArray() << 0;
        QTest::newRow("404 with a body") << 404 << QByteArray(R"({"error":"no such bible"})") << QByteArray() << 1;
        QTest::newRow("500 with a body") << 500 << QByteArray("internal") << QByteArray() << 1;
    }

    void onlySuccessStatusesGiveTheBody()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expected);
        QFETCH(int, warnings);
        fake_->enqueue(FakeReply::json(body, status));

        const Outcome outcome = fetch(u"/v1/bible/list"_s);

        QCOMPARE(outcome.calls, 1);
        QCOMPARE(outcome.body, expected);
        QCOMPARE(LoggedMessages::gatewayWarnings(), warnings);
        // The warning has to name the path and the status, for example "/v1/bible/list status
        // 404".
        if (warnings > 0)
            QVERIFY2(LoggedMessages::all().join(u'\n').contains(u"/v1/bible/list status %1"_s.arg(status)),
                     qPrintable(LoggedMessages::all().join(u'\n')));
    }

    // A second fake listens on its own port, and a different port makes a different origin. The
    // request carries both a token and a key, so following the redirect would take them there.
    void redirectsStayWithinTheOrigin()
    {
        FakeGateway elsewhere;
        QVERIFY2(elsewhere.start(), qPrintable(elsewhere.error()));
        elsewhere.enqueue(FakeReply::json(R"({"stolen":1})"));
        FakeReply away;
        away.status = 302;
        away.headers = {{"Location", elsewhere.baseUrl() + "/v1/bible/list"}};
        fake_->enqueue(away);
        ryx::AccountSession::instance().setSignedIn(u"a@example.org"_s, QString::fromLatin1(kToken));

        const Outcome outcome = fetch(u"/v1/bible/list"_s, {}, QString::fromLatin1(kBibleKey));

        QCOMPARE(outcome.calls, 1);
        QCOMPARE(outcome.body, QByteArray());
        // Counts connections rather than requests: the client must not even open one to the other
        // origin. The reply queued there would also show up as a non-empty body.
        QCOMPARE(elsewhere.connections(), 0);
        QCOMPARE(LoggedMessages::gatewayWarnings(), 1);
    }

    // The counterpart of the test above: an absolute Location on the same host and port is
    // followed. The two queued replies answer the two requests in turn, and the body comes from
    // the second.
    void redirectWithinTheOriginIsFollowed()
    {
        FakeReply moved;
        moved.status = 301;
        moved.headers = {{"Location", fake_->baseUrl() + "/v2/bible/list"}};
        fake_->enqueue(moved);
        fake_->enqueue(FakeReply::json(R"({"data":[]})"));

        const Outcome outcome = fetch(u"/v1/bible/list"_s);

        QCOMPARE(outcome.body, QByteArray(R"({"data":[]})"));
        QCOMPARE(fake_->requests().size(), 2);
        QCOMPARE(fake_->requests()[1].path, u"/v2/bible/list"_s);
    }

    // "%1" stands for the fake's port, which is known only once the test runs. The first four rows
    // vary the base with no token or key; the last three keep a good base and put a control
    // character into a header value. A CR LF there would end the header and begin a new one, here
    // X-Injected.
    void unsafeRequestsMakeNoConnection_data()
    {
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("key");
        const QByteArray https = "https://127.0.0.1:%1";
        QTest::newRow("http base") << QByteArray("http://127.0.0.1:%1") << QString() << QString();
        QTest::newRow("empty base") << QByteArray() << QString() << QString();
        QTest::newRow("base with a path") << QByteArray("https://127.0.0.1:%1/v1") << QString() << QString();
        QTest::newRow("base with user info") << QByteArray("https://u:p@127.0.0.1:%1") << QString() << QString();
        QTest::newRow("CR LF in the key") << https << QString() << u"k\r\nX-Injected: 1"_s;
        QTest::newRow("LF in the token") << https << u"tok\nen"_s << QString();
        QTest::newRow("NUL in the key") << https << QString() << u"k"_s + QChar(0) + u"x"_s;
    }

    void unsafeRequestsMakeNoConnection()
    {
        QFETCH(QByteArray, base);
        QFETCH(QString, token);
        QFETCH(QString, key);
        // Does nothing for the empty base, which has no "%1" to replace.
        base.replace("%1", QByteArray::number(fake_->port()));
        GatewayClient::overrideEndpointForTests({base, {FakeGateway::certificate()}, 30000});
        if (!token.isEmpty())
            ryx::AccountSession::instance().setSignedIn(u"a@example.org"_s, token);
        // A good reply is waiting, so a request that did get through would return "{}" and fail
        // the empty body check below.
        fake_->enqueue(FakeReply::json("{}"));

        const Outcome outcome = fetch(u"/v1/bible/list"_s, {}, key);

        QCOMPARE(outcome.calls, 1);
        // A refusal is known before any network work, yet the callback still has to wait for the
        // event loop, as with any other outcome.
        QVERIFY(!outcome.calledDuringGet);
        QCOMPARE(outcome.body, QByteArray());
        QCOMPARE(fake_->connections(), 0);
        QCOMPARE(LoggedMessages::gatewayWarnings(), 1);
    }

    void untrustedCertificateFails()
    {
        // The same fake, but with its certificate left out of the list, so the TLS handshake has
        // to fail.
        GatewayClient::overrideEndpointForTests({fake_->baseUrl(), {}, 30000});
        fake_->enqueue(FakeReply::json("{}"));

        const Outcome outcome = fetch(u"/v1/bible/list"_s);

        QCOMPARE(outcome.calls, 1);
        QCOMPARE(outcome.body, QByteArray());
        // Requests are checked here and not connections, because the TCP connection is opened
        // before the handshake can be turned down.
        QCOMPARE(fake_->requests().size(), 0);
        QCOMPARE(LoggedMessages::gatewayWarnings(), 1);
    }

    // Each row breaks the exchange at a different point: before an answer, before the body, within
    // it, or by its size. Where a reason is given the warning must contain it, which proves that
    // the size limit ended the transfer and not the time-out.
    void faultsEndInOneEmptyCallback_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("reason"); // in the warning, when given
        QTest::addColumn<int>("timeoutMs");
        const QString tooLarge = u"larger than 4 MiB"_s;
        FakeReply huge = FakeReply::json(QByteArray(20 * 1024 * 1024, 'x'));
        // A time-out far off: only the cap may end it.
        QTest::newRow("20 MB body") << huge << tooLarge << 30000;
        // No length to judge by, no end and no time-out before the test gives up: only
        // counting the bytes as they come ends it.
        FakeReply endless = huge;
        endless.declareLength = false;
        endless.ending = FakeReply::Ending::Stall;
        // Just over the limit: encrypting more only slows a loaded machine down.
        endless.bytesBeforeEnd = 4 * 1024 * 1024 + 64 * 1024;
        // The time-out of 600 s is well beyond the 90 s that fetch() waits, so the row can pass
        // only if the client stops by itself. It receives 64 KiB more than the limit of 4 MiB and
        // then nothing.
        QTest::newRow("over 4 MiB of no declared length, then silence") << endless << tooLarge << 600000;
        FakeReply stalled = FakeReply::json(QByteArray(1000, 'x'));
        stalled.ending = FakeReply::Ending::Stall;
        stalled.bytesBeforeEnd = 10;
        QTest::newRow("stalled mid-body") << stalled << QString() << 400;
        // Copies the stalled reply and lowers the bytes sent from 10 to 0, so none of the body
        // arrives.
        FakeReply silent = stalled;
        silent.bytesBeforeEnd = 0;
        QTest::newRow("stalled before the body") << silent << QString() << 400;
        FakeReply reset = FakeReply::json(QByteArray(100000, 'x'));
        reset.ending = FakeReply::Ending::Reset;
        reset.bytesBeforeEnd = 1000;
        QTest::newRow("reset mid-body") << reset << QString() << 400;
        // Every byte comes before the transfer stalls, so only a deadline on the whole
        // request ends it.
        FakeReply trickle = FakeReply::json(QByteArray(1000, 'x'));
        trickle.ending = FakeReply::Ending::Trickle;
        QTest::newRow("a body trickling past the time-out") << trickle << QString() << 400;
        QTest::newRow("silent server") << FakeReply::endingWith(FakeReply::Ending::Silent) << QString() << 400;
        QTest::newRow("connection cut before answering") << FakeReply::endingWith(FakeReply::Ending::Cut) << QString() << 400;
        FakeReply late = FakeReply::json(R"({"data":[]})");
        // The answer is a good one, but at 1500 ms it comes long after the 400 ms allowed; it must
        // be dropped rather than delivered late.
        late.delayMs = 1500;
        QTest::newRow("answer delayed past the time-out") << late << QString() << 400;
        QTest::newRow("8 MiB generated body") << FakeReply::generated(8 * 1024 * 1024, R"({"data":")", R"("})")
                                              << tooLarge << 30000;
        FakeReply endlessGenerated = FakeReply::generated(64 * 1024 * 1024);
        endlessGenerated.declareLength = false;
        QTest::newRow("64 MiB generated, no declared length") << endlessGenerated << tooLarge << 30000;
    }

    void faultsEndInOneEmptyCallback()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QString, reason);
        QFETCH(int, timeoutMs);
        pointAt(*fake_, timeoutMs);
        fake_->enqueue(reply);
        // Created before the call, so its timer ticks through the whole exchange in the same event
        // loop.
        const LoopWatch watch;

        const Outcome outcome = fetch(u"/v1/bible/list"_s);

        QCOMPARE(outcome.calls, 1);
        QCOMPARE(outcome.body, QByteArray());
        // A cut connection may be tried again; every try is the same request.
        QVERIFY(!fake_->requests().isEmpty());
        // Holds in both directions: a cut connection must show more than one try, and every other
        // row exactly one, since the list is known not to be empty.
        QCOMPARE(fake_->requests().size() > 1, reply.ending == FakeReply::Ending::Cut);
        for (const ryx::test::FakeRequest& request : fake_->requests())
            QCOMPARE(request.target, QByteArray("/v1/bible/list"));
        // One warning per call, not per try, so a repeated request still logs once.
        QCOMPARE(LoggedMessages::gatewayWarnings(), 1);
        if (!reason.isEmpty())
            QVERIFY2(LoggedMessages::all().join(u'\n').contains(reason), qPrintable(LoggedMessages::all().join(u'\n')));
        // At one tick per 10 ms, the 100 ms that fetch() waits at the end gives about ten ticks
        // even when the fault comes at once. The bound of 2000 ms on the gap leaves room for a
        // slow machine.
        QVERIFY(watch.ticks() > 5);
        QVERIFY2(watch.longestGapMs() < 2000, qPrintable(QString::number(watch.longestGapMs())));
    }

    // The Esv row is given a key and expects none on the wire: the key belongs to the other two
    // operations. With no key those two still send their request, just without the header.
    void bibleCallsOnTheWire_data()
    {
        QTest::addColumn<BibleCall>("call");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<bool>("sendsKey");
        const QString key = QString::fromLatin1(kBibleKey);
        const QByteArray passage = "/v1/bible/passage?bibleId=de4e12af7f28f599-02&passageId=1JN.3";
        QTest::newRow("list with a key") << BibleCall::List << key << QByteArray("/v1/bible/list") << true;
        QTest::newRow("list with no key") << BibleCall::List << QString() << QByteArray("/v1/bible/list") << false;
        QTest::newRow("passage with a key") << BibleCall::Passage << key << passage << true;
        QTest::newRow("passage with no key") << BibleCall::Passage << QString() << passage << false;
        QTest::newRow("ESV never sends the key")
            << BibleCall::Esv << key << QByteArray("/v1/bible/esv/passage?q=1%20John%203") << false;
    }

    void bibleCallsOnTheWire()
    {
        QFETCH(BibleCall, call);
        QFETCH(QString, key);
        QFETCH(QByteArray, target);
        QFETCH(bool, sendsKey);
        ryx::AccountSession::instance().setSignedIn(u"a@example.org"_s, QString::fromLatin1(kToken));
        // The three operations read differently shaped JSON: an array under "data", a text under
        // "data.content", and an array of texts under "passages". A reply of the wrong shape would
        // give an empty result.
        fake_->enqueue(FakeReply::json(call == BibleCall::List
                                           ? R"({"data":[{"id":"x1","abbreviation":"NIV","name":"New"}]})"
                                       : call == BibleCall::Passage ? R"({"data":{"content":"[1] One [2] Two"}})"
                                                                    : R"({"passages":["[1] One [2] Two"]})"));

        const BibleOutcome outcome = callBible(call, key);

        QCOMPARE(outcome.calls, 1);
        // The abbreviation is expected in lower case, "NIV" becoming "niv", and the field the
        // reply doesn't mention stays empty. For the other calls "[1] One [2] Two" is split at the
        // numbers, which are dropped along with the spaces around the verses.
        if (call == BibleCall::List)
            QCOMPARE(outcome.entries, (QList<ryx::BibleListEntry>{{u"x1"_s, u"niv"_s, u"New"_s, {}}}));
        else
            QCOMPARE(outcome.verses, (QStringList{u"One"_s, u"Two"_s}));
        QCOMPARE(fake_->requests().size(), 1);
        const ryx::test::FakeRequest& request = fake_->requests().first();
        QCOMPARE(request.target, target);
        QCOMPARE(request.header("Authorization"), "Bearer " + QByteArray(kToken));
        QCOMPARE(request.hasHeader("X-RYX-Bible-Key"), sendsKey);
        if (sendsKey)
            QCOMPARE(request.header("X-RYX-Bible-Key"), QByteArray(kBibleKey));
        QCOMPARE(LoggedMessages::gatewayWarnings(), 0);
    }

    // Covers faults in the content as well as in the transfer. The "wrong shape" reply gives
    // "data" as a text and "passages" as a number, so a single reply is wrong for all three
    // operations.
    void bibleFaultsEndInOneEmptyList_data()
    {
        QTest::addColumn<BibleCall>("call");
        QTest::addColumn<FakeReply>("reply");
        for (const auto& [name, call] : {std::pair{"list", BibleCall::List}, std::pair{"passage", BibleCall::Passage},
                                         std::pair{"ESV", BibleCall::Esv}}) {
            QTest::addRow("%s: malformed JSON", name) << call << FakeReply::json(R"({"data":[{"id":)");
            QTest::addRow("%s: wrong shape", name) << call << FakeReply::json(R"({"data":"x","passages":7})");
            QTest::addRow("%s: 500", name) << call << FakeReply::json(R"({"data":[]})", 500);
        }
        QTest::newRow("list: 20 MB body") << BibleCall::List << FakeReply::json(QByteArray(20 * 1024 * 1024, ' '));
        // Only 5 bytes are sent before the stall, so it doesn't matter that the JSON has the shape
        // of a list while the call is for a passage.
        FakeReply stalled = FakeReply::json(R"({"data":[{"id":"x1"}]})");
        stalled.ending = FakeReply::Ending::Stall;
        stalled.bytesBeforeEnd = 5;
        QTest::newRow("passage: stalled") << BibleCall::Passage << stalled;
        FakeReply reset = FakeReply::json(R"({"passages":[")" + QByteArray(100000, 'a') + R"("]})");
        reset.ending = FakeReply::Ending::Reset;
        reset.bytesBeforeEnd = 2000;
        QTest::newRow("ESV: reset mid-body") << BibleCall::Esv << reset;
    }

    void bibleFaultsEndInOneEmptyList()
    {
        QFETCH(BibleCall, call);
        QFETCH(FakeReply, reply);
        pointAt(*fake_, 400);
        fake_->enqueue(reply);
        const LoopWatch watch;

        const BibleOutcome outcome = callBible(call, QString::fromLatin1(kBibleKey));

        QCOMPARE(outcome.calls, 1);
        QVERIFY(outcome.entries.isEmpty());
        QVERIFY(outcome.verses.isEmpty());
        // Exactly one warning whether the transfer failed or the JSON could not be used. It is
        // also what separates these failures from a valid reply that happens to be empty.
        QCOMPARE(LoggedMessages::gatewayWarnings(), 1);
        QVERIFY(watch.ticks() > 5);
        QVERIFY2(watch.longestGapMs() < 2000, qPrintable(QString::number(watch.longestGapMs())));
    }

    // The end of the body is found in two ways, by a declared length or by the connection closing,
    // and the limit has to treat both alike.
    void bodyAtTheLimitIsKept_data()
    {
        QTest::addColumn<bool>("declareLength");
        QTest::newRow("declared length") << true;
        QTest::newRow("ended by closing") << false;
    }

    void bodyAtTheLimitIsKept()
    {
        QFETCH(bool, declareLength);
        // Exactly kMaxBodyBytes must still be accepted, so the limit is inclusive. This is the
        // other side of the rows above that go over it and get nothing.
        FakeReply reply = FakeReply::json(QByteArray(GatewayClient::kMaxBodyBytes, 'y'));
        reply.declareLength = declareLength;
        fake_->enqueue(reply);

        const Outcome outcome = fetch(u"/v1/bible/list"_s);

        QCOMPARE(outcome.body.size(), GatewayClient::kMaxBodyBytes);
        QCOMPARE(LoggedMessages::gatewayWarnings(), 0);
    }

    void postJsonOnTheWire_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("status");
        QTest::newRow("signed out") << QString() << 200;
        QTest::newRow("token") << QString::fromLatin1(kToken) << 200;
        QTest::newRow("status 500") << QString::fromLatin1(kToken) << 500;
    }

    // postJson() is given no token, so the one expected on the wire is the session's, as with
    // get(). Outcome is reused here, its calledDuringGet standing for "during postJson".
    void postJsonOnTheWire()
    {
        QFETCH(QString, token);
        QFETCH(int, status);
        if (!token.isEmpty())
            ryx::AccountSession::instance().setSignedIn(u"a@example.org"_s, token);
        fake_->enqueue(FakeReply::json(R"({"content":[]})", status));
        const QByteArray body = R"({"model":"m","messages":[]})";

        auto outcome = std::make_shared<Outcome>();
        bool returned = false;
        GatewayClient::instance().postJson(u"/v1/identify/claude"_s, body, [outcome, &returned](const QByteArray& reply) {
            ++outcome->calls;
            outcome->body = reply;
            outcome->calledDuringGet = !returned;
        });
        returned = true;
        QVERIFY(QTest::qWaitFor([&] { return outcome->calls > 0; }, 90000));
        QTest::qWait(100);

        QCOMPARE(outcome->calls, 1);
        QVERIFY(!outcome->calledDuringGet);
        // As with get(), the body of an error status is withheld, so the 500 row expects an empty
        // reply although the fake sent one.
        QCOMPARE(outcome->body, status == 200 ? QByteArray(R"({"content":[]})") : QByteArray());
        QCOMPARE(fake_->requests().size(), 1);
        const ryx::test::FakeRequest& request = fake_->requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, QByteArray("/v1/identify/claude"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request.body, body);
        QCOMPARE(request.hasHeader("Authorization"), !token.isEmpty());
        if (!token.isEmpty())
            QCOMPARE(request.header("Authorization"), "Bearer " + token.toUtf8());
    }

    void hasValidTokenReadsTheExpiry_data()
    {
        // Encodes one part of a token as base64url without padding: "{}" becomes "e30" instead of
        // "e30=".
        const auto part = [](const QByteArray& json) {
            return QString::fromLatin1(json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        };
        // Builds a three-part token that expires the given number of seconds from now; a negative
        // number puts the expiry in the past. The last part is plain text, and such tokens still
        // count as valid, so hasValidToken() judges the expiry and the form, not the signature.
        const auto expiringIn = [&](qint64 seconds) {
            return part("{}") + u'.' + part("{\"exp\":" + QByteArray::number(QDateTime::currentSecsSinceEpoch() + seconds) + '}')
                + u".sig"_s;
        };
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("valid");
        QTest::newRow("none") << QString() << false;
        QTest::newRow("an hour ahead") << expiringIn(3600) << true;
        QTest::newRow("90 s ahead") << expiringIn(90) << true;
        // Still 30 s from expiring, yet not valid: the client wants some time in hand. Together
        // with the 90 s row this puts the margin between the two, and both lie far enough from it
        // that a slow run doesn't change the result.
        QTest::newRow("30 s ahead") << expiringIn(30) << false;
        QTest::newRow("expired") << expiringIn(-10) << false;
        QTest::newRow("no exp") << part("{}") + u'.' + part(R"({"sub":"u"})") + u".sig"_s << false;
        // The number is far in the future, but as a JSON text it doesn't count as an expiry. The
        // next row has the same number unquoted and is valid.
        QTest::newRow("exp as text") << part("{}") + u'.' + part(R"({"exp":"9999999999"})") + u".sig"_s << false;
        // "?>" in base64url is "Pz4", "_" and "-" turn up for bytes like these.
        QTest::newRow("url alphabet, no padding") << part("{}") + u'.' + part(R"({"exp":9999999999,"n":"?>?~"})") + u".s"_s << true;
        // This payload would be valid in a three-part token, so the row fails on the number of
        // parts alone; the next one does the same with four.
        QTest::newRow("two parts") << part("{}") + u'.' + part(R"({"exp":9999999999})") << false;
        QTest::newRow("four parts") << part("{}") + u'.' + part(R"({"exp":9999999999})") + u".s.t"_s << false;
        QTest::newRow("middle not base64") << u"a.!!!.c"_s << false;
    }

    void hasValidTokenReadsTheExpiry()
    {
        QFETCH(QString, token);
        QFETCH(bool, valid);
        if (!token.isEmpty())
            ryx::AccountSession::instance().setSignedIn(u"a@example.org"_s, token);
        QCOMPARE(GatewayClient::hasValidToken(), valid);
    }

    // The counterpart of the "answer delayed past the time-out" row: a delay of 600 ms within a
    // limit of 3000 ms must not be taken for a failure.
    void delayedAnswerWithinTheTimeOutArrives()
    {
        pointAt(*fake_, 3000);
        FakeReply late = FakeReply::json(R"({"data":[]})");
        late.delayMs = 600;
        fake_->enqueue(late);
        QElapsedTimer clock;
        clock.start();

        const Outcome outcome = fetch(u"/v1/bible/list"_s);

        QCOMPARE(outcome.body, QByteArray(R"({"data":[]})"));
        QVERIFY2(clock.elapsed() >= 600, qPrintable(QString::number(clock.elapsed())));
    }

    // The rows 299 and 300 fix the upper edge of success. A success status isn't enough by itself:
    // a body that is reset half-way or is larger than the limit gives false too. Unlike get(),
    // this call lets the caller tell a 204 from a failure.
    void postForStatusFollowsTheStatus_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("expected");
        QTest::newRow("200") << FakeReply::json(R"({"deleted":true})") << true;
        QTest::newRow("204") << FakeReply::json({}, 204) << true;
        QTest::newRow("299") << FakeReply::json("{}", 299) << true;
        QTest::newRow("300") << FakeReply::json("{}", 300) << false;
        QTest::newRow("404") << FakeReply::json(R"({"error":"no such account"})", 404) << false;
        QTest::newRow("500") << FakeReply::json("{}", 500) << false;
        FakeReply reset = FakeReply::json(QByteArray(100000, ' '));
        reset.ending = FakeReply::Ending::Reset;
        reset.bytesBeforeEnd = 1000;
        QTest::newRow("reset mid-body") << reset << false;
        QTest::newRow("silent past the time-out") << FakeReply::endingWith(FakeReply::Ending::Silent) << false;
        QTest::newRow("8 MiB body") << FakeReply::generated(8 * 1024 * 1024) << false;
    }

    void postForStatusFollowsTheStatus()
    {
        QFETCH(FakeReply, reply);
        QFETCH(bool, expected);
        // Shortens the time-out for the silent row, which ends only when it runs out.
        pointAt(*fake_, 1000);
        // The session holds another token: the one given is the one sent.
        ryx::AccountSession::instance().setSignedIn(u"a@example.org"_s, u"session-token"_s);
        fake_->enqueue(reply);
        const QByteArray body = R"({"device_id":"5A3B"})";

        const StatusOutcome outcome = postForStatus(body, QString::fromLatin1(kToken));

        QCOMPARE(outcome.calls, 1);
        QVERIFY(!outcome.calledDuringPost);
        QCOMPARE(outcome.succeeded, expected);
        QCOMPARE(LoggedMessages::gatewayWarnings(), expected ? 0 : 1);
        // Asks for at least one request instead of exactly one, as a reply that breaks off might
        // lead to another try; the first is the one inspected.
        QVERIFY(!fake_->requests().isEmpty());
        const ryx::test::FakeRequest& request = fake_->requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, QByteArray("/v1/account/delete"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request.header("Authorization"), "Bearer " + QByteArray(kToken));
        QCOMPARE(request.body, body);
    }

    // The session is signed in on purpose: an empty token has to mean no header at all, and not a
    // fallback to the session's token.
    void postForStatusWithoutATokenSendsNoAuthorization()
    {
        ryx::AccountSession::instance().setSignedIn(u"a@example.org"_s, QString::fromLatin1(kToken));
        fake_->enqueue(FakeReply::json({}, 204));

        const StatusOutcome outcome = postForStatus("{}", QString());

        QCOMPARE(outcome.calls, 1);
        QVERIFY(outcome.succeeded);
        QCOMPARE(fake_->requests().size(), 1);
        QVERIFY(!fake_->requests().first().hasHeader("Authorization"));
    }

    void postForStatusRefusesWhatTheRulesRefuse_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QByteArray>("base");
        // The empty base means that the endpoint set by init() stays, so the token is the only
        // thing wrong in this row.
        QTest::newRow("CR LF in the token") << u"tok\r\nX-Injected: 1"_s << QByteArray();
        QTest::newRow("http base") << QString::fromLatin1(kToken) << QByteArray("http://127.0.0.1:1");
    }

    void postForStatusRefusesWhatTheRulesRefuse()
    {
        QFETCH(QString, token);
        QFETCH(QByteArray, base);
        if (!base.isEmpty())
            GatewayClient::overrideEndpointForTests({base, {FakeGateway::certificate()}, 30000});
        fake_->enqueue(FakeReply::json({}, 204));

        const StatusOutcome outcome = postForStatus("{}", token);

        QCOMPARE(outcome.calls, 1);
        QVERIFY(!outcome.calledDuringPost);
        QVERIFY(!outcome.succeeded);
        QCOMPARE(fake_->connections(), 0);
        QCOMPARE(LoggedMessages::gatewayWarnings(), 1);
    }

    // A 307 asks the client to repeat the same method and body at the new address, so following it
    // would hand both the token and the device id to another origin.
    void postForStatusRedirectLeavesNoOrigin()
    {
        FakeGateway elsewhere;
        QVERIFY2(elsewhere.start(), qPrintable(elsewhere.error()));
        elsewhere.enqueue(FakeReply::json({}, 204));
        fake_->enqueue(FakeReply::redirect(307, elsewhere.baseUrl() + "/v1/account/delete"));

        const StatusOutcome outcome = postForStatus(R"({"device_id":"x"})", QString::fromLatin1(kToken));

        QCOMPARE(outcome.calls, 1);
        QVERIFY(!outcome.succeeded);
        QCOMPARE(elsewhere.connections(), 0);
    }

    // Leaving out the callback is allowed: the request must still be sent, and finishing it must
    // not try to call anything.
    void postForStatusWithoutACallback()
    {
        fake_->enqueue(FakeReply::json({}, 204));
        GatewayClient::instance().postForStatus(u"/v1/account/delete"_s, "{}", QString::fromLatin1(kToken), {});
        QVERIFY(fake_->waitForRequests(1));
        // The request has reached the fake, but its answer may still be on the way. This gives the
        // client time to handle it, which is when a missing callback would matter.
        QTest::qWait(200);
        QCOMPARE(LoggedMessages::gatewayWarnings(), 0);
    }

    // All six requests are started before the event loop runs, so they are in progress together.
    // The answers may arrive in any order, so the test checks how many came and not which came
    // first.
    void concurrentRequestsEachCallOnce()
    {
        constexpr int kCount = 6;
        for (int i = 0; i < kCount; ++i)
            fake_->enqueue(FakeReply::json(QByteArray::number(i)));
        QList<QByteArray> bodies;
        for (int i = 0; i < kCount; ++i)
            GatewayClient::instance().get(u"/v1/bible/list"_s, {}, {}, [&bodies](const QByteArray& body) {
                bodies.append(body);
            });
        QVERIFY(QTest::qWaitFor([&] { return bodies.size() == kCount; }, 20000));
        // Lets any extra callback arrive before the size is compared a second time.
        QTest::qWait(100);
        QCOMPARE(bodies.size(), kCount);
        // The fake's bodies are the digits 0 to 5, never empty, so an empty one here would mean
        // that a request had failed.
        for (const QByteArray& body : std::as_const(bodies))
            QVERIFY(!body.isEmpty());
    }
};

// Runs the tests with a QCoreApplication, which provides the event loop that the network code and
// the timers need without a display. The include after it brings in the moc code that a Q_OBJECT
// class defined in a .cpp file requires.
QTEST_GUILESS_MAIN(TestGateway)
#include "tst_gateway.moc"
