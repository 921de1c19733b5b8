/*
 * Tests the updater from both ends. With a table of recording functions in place of the update
 * library, the tests compare the exact list of calls; with a default-made updater, they run real
 * HTTP checks against a small server on the loopback address and read the message box that
 * appears. The version and feed parsers are also called directly. The recorded calls and the key
 * answer are static state, reset before each row, while one server serves the whole run and is
 * given its reply before a check starts. Server and updater share a thread, so nothing is answered
 * until a test lets the event loop run.
 */
#include "render/widgets/UiLanguage.h"
#include "app/update/Appcast.h"
#include "app/update/FeedChecker.h"
#include "app/update/UpdateFeed.h"
#include "app/update/WinSparkleUpdater.h"

#include <QApplication>
#include <QHostAddress>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The recording table: every entry appends what it was given.
QStringList& calls()
{
    // The table's entries capture nothing, so they need a list they can reach without being handed
    // one.
    static QStringList list;
    return list;
}

int& keyAnswer()
{
    // What the recorded key call returns: 1 accepts the key, 0 refuses it.
    static int answer = 1;
    return answer;
}

// The entries are matched to the fields of UpdateLibrary by position, so their order has to follow
// that struct.
const ryx::UpdateLibrary kRecording{
    [](const wchar_t* company, const wchar_t* app, const wchar_t* version) {
        calls() << u"set_app_details %1 %2 %3"_s.arg(QString::fromWCharArray(company), QString::fromWCharArray(app),
                                                     QString::fromWCharArray(version));
    },
    [](const char* lang) { calls() << u"set_lang "_s + QString::fromLatin1(lang); },
    [](const char* url) { calls() << u"set_appcast_url "_s + QString::fromUtf8(url); },
    [](const char* key) {
        // The call is recorded before the answer is given, so a refused key still shows up in the
        // list.
        calls() << u"set_eddsa_public_key "_s + QString::fromLatin1(key);
        return keyAnswer();
    },
    [] { calls() << u"init"_s; },
    [] { calls() << u"check_update_with_ui"_s; },
    [] { calls() << u"check_update_without_ui"_s; },
    [] { calls() << u"cleanup"_s; },
};

// Built from the key the updater itself holds, so replacing the key needs no change here. Its form
// is checked in twoChecksInitialiseOnce.
const QString kKeyCall = u"set_eddsa_public_key "_s + QString::fromLatin1(ryx::WinSparkleUpdater::eddsaPublicKey());
// The version is spelled out, here and in the expected report texts and the feeds of check_data. A
// change of the program's version has to be made in all of them.
const QString kDetailsCall = u"set_app_details Morvath Kelvane 2.5.1"_s;
// Serves twice: as the path asked of the fake server, and as the ending the default feed address
// must have.
const QString kFeedPath = u"/kelvane-win/appcast.xml"_s;

QByteArray feed(const QByteArray& items)
{
    // The items are inserted as they are, without escaping, so a test can pass any fragment. The
    // sparkle prefix is declared on the root, which is what lets the items use it.
    return R"(<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle">
<channel><title>Kelvane</title>)"_ba
           + items + "</channel></rss>\n";
}

QByteArray item(const QByteArray& version, const QByteArray& notes = {})
{
    // The version goes into the title and into the enclosure's attribute, not into an element of
    // its own. Text such as "2.6-beta" is accepted too, which makes an unusable item.
    QByteArray text = "<item><title>Kelvane " + version + "</title>";
    if (!notes.isEmpty())
        text += "<sparkle:releaseNotesLink>" + notes + "</sparkle:releaseNotesLink>";
    return text + R"(<enclosure url="https://downloads.example.com/Kelvane-)" + version
           + R"(.exe" sparkle:version=")" + version + R"(" length="1" type="application/octet-stream"/></item>)";
}

// A feed server on a free loopback port. Each connection's request is recorded and
// answered according to the mode set before the check.
class FakeFeedServer : public QObject {
public:
    // Answer sends the whole reply. Truncated announces the full length but sends half, NoAnswer
    // takes the request and stays silent, Slow sends the body in pieces, and Unsized leaves out
    // the length.
    enum Mode { Answer, Truncated, NoAnswer, Slow, Unsized };

    FakeFeedServer()
    {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* socket = server_.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        });
    }

    // Port 0 lets the system choose a free port. url() reads the chosen one, so it is of use only
    // after this has succeeded.
    bool start() { return server_.listen(QHostAddress::LocalHost, 0); }
    QString url(const QString& path) const { return u"http://127.0.0.1:%1%2"_s.arg(server_.serverPort()).arg(path); }

    // Call this while no reply is running: a slow reply reads the body again at each step. Extra
    // headers must bring their own line ends. The request log is emptied, so a test sees just the
    // requests of its own check.
    void set(Mode mode, int status, const QByteArray& body, const QByteArray& extraHeaders = {})
    {
        mode_ = mode;
        status_ = status;
        body_ = body;
        extraHeaders_ = extraHeaders;
        requests.clear();
    }

    QStringList requests;

private:
    void read(QTcpSocket* socket)
    {
        // A request may arrive in several reads, so the bytes are collected per connection until
        // the empty line that ends the headers.
        QByteArray& buffer = pending_[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        // Keeps method and path, as in "GET /kelvane-win/appcast.xml". value() gives an empty
        // string for a part that is not there, so a broken request line cannot index past the end.
        requests << QString::fromLatin1(requestLine.value(0) + ' ' + requestLine.value(1));
        pending_.remove(socket);
        // The connection stays open, so the client is not told of a failure and has to give up by
        // its own timeout.
        if (mode_ == NoAnswer)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status_) + " Status\r\nContent-Type: application/rss+xml\r\n"
                          + extraHeaders_ + "Connection: close\r\n";
        // Without a length the body ends where the connection closes, so the client cannot know
        // the size in advance and has to count while it receives.
        if (mode_ != Unsized)
            head += "Content-Length: " + QByteArray::number(body_.size()) + "\r\n";
        socket->write(head + "\r\n");
        if (mode_ == Slow) {
            // The timer and its slot both hang on the socket, so a client that goes away ends the
            // sending once the socket is deleted.
            auto* timer = new QTimer(socket);
            // The position has to survive from one tick to the next, after this function has
            // returned; the lambda's copies share it through the pointer.
            auto sent = std::make_shared<qsizetype>(0);
            // A tenth per tick, and at least one byte so that a tiny body still moves on. The
            // remainder takes one more tick: 305 bytes go out as ten pieces of 30 and one of 5.
            const qsizetype chunk = std::max<qsizetype>(1, body_.size() / 10);
            connect(timer, &QTimer::timeout, socket, [this, socket, timer, sent, chunk] {
                socket->write(body_.mid(*sent, chunk));
                *sent += chunk;
                if (*sent >= body_.size()) {
                    timer->stop();
                    socket->disconnectFromHost();
                }
            });
            // Ten or eleven ticks of 100 ms make the reply last a little over a second.
            timer->start(100);
            return;
        }
        // The header already gave the full size, so the half body makes the reply break off early
        // from the client's point of view.
        socket->write(mode_ == Truncated ? body_.left(body_.size() / 2) : body_);
        // Closes after the written bytes have gone out, so the reply is not cut by the closing
        // itself.
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> pending_;
    Mode mode_ = Answer;
    int status_ = 200;
    QByteArray body_;
    QByteArray extraHeaders_;
};

QMessageBox* shownReport()
{
    // The box is searched for by object name among all top-level windows, because the tests have
    // no pointer to it. A hidden one counts as not shown.
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->objectName() == u"UpdateReport" && window->isVisible())
            return qobject_cast<QMessageBox*>(window);
    }
    return nullptr;
}

} // namespace

class TestUpdater : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(server_.start());
        // Keeps the row without an answer short. It has to stay above the slow reply's duration of
        // a little over a second, and below the ten seconds the tests wait for a result.
        ryx::FeedChecker::setTransferTimeout(2s);
    }

    void init()
    {
        // Runs before each data row as well, so a row does not see the calls of the one before it.
        calls().clear();
        keyAnswer() = 1;
        // The expected reports are English and the recorded language is "en", whatever
        // language_data or the system has set.
        ryx::setUiLanguage(u"en"_s);
    }

    void nothingBeforeFirstCheck()
    {
        {
            // The inner scope makes the destructor run before the comparison, so a cleanup call
            // from it would be in the list.
            ryx::WinSparkleUpdater updater(kRecording);
        }
        QVERIFY(calls().isEmpty());
        {
            ryx::WinSparkleUpdater updater(kRecording);
            updater.setFeedUrl(u"https://feeds.example.com/appcast.xml"_s);
        }
        // A feed address alone neither starts nor shuts down the library.
        QCOMPARE(calls(), QStringList{u"set_appcast_url https://feeds.example.com/appcast.xml"_s});
    }

    void twoChecksInitialiseOnce()
    {
        {
            ryx::WinSparkleUpdater updater(kRecording);
            updater.checkForUpdates(false);
            updater.checkForUpdates(true);
        }
        // Details, language and key have to come before init. The second check adds just its own
        // call, and the shutdown comes last and once.
        const QStringList expected{kDetailsCall, u"set_lang en"_s, kKeyCall, u"init"_s,
                                   u"check_update_without_ui"_s, u"check_update_with_ui"_s, u"cleanup"_s};
        QCOMPARE(calls(), expected);
        // The key must be strict Base64 and decode to 32 bytes, the length of an Ed25519 public
        // key.
        const auto key = QByteArray::fromBase64Encoding(ryx::WinSparkleUpdater::eddsaPublicKey(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
        QVERIFY(key);
        QCOMPARE(key.decoded.size(), 32);
    }

    void refusedKeyKeepsLibraryOff()
    {
        // After a refusal the sequence stops at the key: no init, no check, and no cleanup from
        // the destructor either, since nothing was started.
        keyAnswer() = 0;
        {
            ryx::WinSparkleUpdater updater(kRecording);
            updater.checkForUpdates(true);
        }
        QCOMPARE(calls(), (QStringList{kDetailsCall, u"set_lang en"_s, kKeyCall}));
    }

    void language_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("passed");
        // The saved name has to be translated for the library: zh-Hans goes out as zh_CN, while
        // the other two pass unchanged.
        QTest::newRow("zh-Hans") << u"zh-Hans"_s << u"zh_CN"_s;
        QTest::newRow("pt") << u"pt"_s << u"pt"_s;
        QTest::newRow("ar") << u"ar"_s << u"ar"_s;
    }
    void language()
    {
        QFETCH(QString, saved);
        QFETCH(QString, passed);
        ryx::setUiLanguage(saved);
        ryx::WinSparkleUpdater updater(kRecording);
        updater.checkForUpdates(false);
        // The language is the second call, after the application details. value() gives an empty
        // string if the list is too short, which fails the comparison instead of stopping the run.
        QCOMPARE(calls().value(1), u"set_lang "_s + passed);
    }

    void feedAfterInitReachesLibrary()
    {
        ryx::WinSparkleUpdater updater(kRecording);
        updater.setFeedUrl(u"https://one.example.com/appcast.xml"_s);
        updater.checkForUpdates(false);
        updater.setFeedUrl(u"https://two.example.com/appcast.xml"_s);
        // An address set before the first check is passed on at once, ahead of the library's
        // start.
        QCOMPARE(calls().first(), u"set_appcast_url https://one.example.com/appcast.xml"_s);
        // The updater is still alive here, so no cleanup follows and the new address is the last
        // entry.
        QCOMPARE(calls().last(), u"set_appcast_url https://two.example.com/appcast.xml"_s);
    }

    void feedAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << u"https://feeds.example.com/kelvane-win/appcast.xml"_s << true;
        // The scheme is compared without regard to case, and the address is passed on as it was
        // written.
        QTest::newRow("HTTPS upper case") << u"HTTPS://feeds.example.com/appcast.xml"_s << true;
        // Plain http is accepted for this machine itself, which is what lets the fake server be
        // used in check().
        QTest::newRow("http loopback v4") << u"http://127.0.0.1:8080/appcast.xml"_s << true;
        QTest::newRow("http loopback v6") << u"http://[::1]:8080/appcast.xml"_s << true;
        QTest::newRow("http localhost") << u"http://localhost/appcast.xml"_s << true;
        QTest::newRow("http override") << u"http://feeds.example.com/appcast.xml"_s << false;
        // The host only begins like a loopback address, so comparing the start of the text would
        // not be enough.
        QTest::newRow("http lookalike host") << u"http://127.0.0.1.example.com/appcast.xml"_s << false;
        QTest::newRow("ftp") << u"ftp://feeds.example.com/appcast.xml"_s << false;
        QTest::newRow("file") << u"file:///tmp/appcast.xml"_s << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("not an address") << u"appcast.xml"_s << false;
    }
    void feedAddress()
    {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        // Qt Test also fails the row if the announced warning does not appear, so this checks the
        // message as well as hiding it.
        if (!accepted)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Update feed .* is not an https address"_s));
        ryx::WinSparkleUpdater updater(kRecording);
        updater.setFeedUrl(url);
        // A refused address is replaced by the default one. The library still gets exactly one
        // address, and not the refused one.
        QCOMPARE(calls(), QStringList{u"set_appcast_url "_s + (accepted ? url : ryx::defaultUpdateFeedUrl())});
        QVERIFY(ryx::defaultUpdateFeedUrl().startsWith(u"https://"_s));
        QVERIFY(ryx::defaultUpdateFeedUrl().endsWith(kFeedPath));
    }

    void factoryMakesUninitialisedUpdater()
    {
        const std::unique_ptr<ryx::Updater> updater = ryx::makeUpdater();
        QVERIFY(dynamic_cast<ryx::WinSparkleUpdater*>(updater.get()));
        // The checker is found as a child of the application in the tests below. That there is
        // none here shows that making the updater does not yet start anything.
        QVERIFY(!qApp->findChild<ryx::FeedChecker*>());
    }

    void versions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("patch") << u"2.5.2"_s << u"2.5.1"_s << 1;
        // As text "2.10.0" would sort before "2.9.9"; as numbers 10 is greater than 9.
        QTest::newRow("numeric, not text") << u"2.10.0"_s << u"2.9.9"_s << 1;
        QTest::newRow("same") << u"2.5.1"_s << u"2.5.1"_s << 0;
        QTest::newRow("missing part is zero") << u"2.5"_s << u"2.5.0"_s << 0;
        QTest::newRow("longer is newer") << u"2.5.1.1"_s << u"2.5.1"_s << 1;
        QTest::newRow("leading zeros") << u"2.05.1"_s << u"2.5.1"_s << 0;
        QTest::newRow("older major") << u"1.99"_s << u"2"_s << -1;
    }
    void versions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        const auto left = ryx::parseVersion(a);
        const auto right = ryx::parseVersion(b);
        QVERIFY(left && right);
        QCOMPARE(ryx::compareVersions(*left, *right), order);
        // Swapping the sides must flip the sign. Together with the line above this also fixes the
        // results to exactly -1, 0 and 1.
        QCOMPARE(ryx::compareVersions(*right, *left), -order);
    }

    void unusableVersions_data()
    {
        QTest::addColumn<QString>("text");
        // Parsing is strict: no suffix, prefix, empty part or space. The last two are a full-width
        // digit, which is not ASCII, and a part of ten digits, refused although 1234567890 would
        // still fit into 32 bits.
        for (const QString& text : {u""_s, u"2.5.1-beta"_s, u"v2.5"_s, u"2..5"_s, u"2.5."_s, u" 2.5"_s,
                                    u"2.5.１"_s, u"1234567890.1"_s})
            QTest::newRow(qPrintable(text.isEmpty() ? u"empty"_s : text)) << text;
    }
    void unusableVersions()
    {
        QFETCH(QString, text);
        QVERIFY(!ryx::parseVersion(text));
    }

    void appcast_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("versions");
        QTest::addColumn<QString>("newest");
        // The highest version stands in the middle, so taking the first or the last item would
        // fail.
        QTest::newRow("two items") << feed(item("2.5.0") + item("2.6.0") + item("2.5.9")) << int(ryx::Appcast::Ok)
                                   << QStringList{u"2.5.0"_s, u"2.6.0"_s, u"2.5.9"_s} << u"2.6.0"_s;
        // The item carries the version twice. The element's 3.0 has to win over the 2.0 of the
        // enclosure.
        QTest::newRow("version element wins")
            << feed(R"(<item><sparkle:version>3.0</sparkle:version><enclosure sparkle:version="2.0"/></item>)")
            << int(ryx::Appcast::Ok) << QStringList{u"3.0"_s} << u"3.0"_s;
        QTest::newRow("unusable items skipped")
            << feed("<item><title>no version</title></item>" + item("2.6-beta") + item("2.4"))
            << int(ryx::Appcast::Ok) << QStringList{u"2.4"_s} << u"2.4"_s;
        // A feed without items is still a valid one. It just has no newest version, which the test
        // writes as an empty string.
        QTest::newRow("no items") << feed({}) << int(ryx::Appcast::Ok) << QStringList{} << QString();
        // The element's local name fits, but its namespace does not, so the item counts as one
        // without a version.
        QTest::newRow("foreign namespace ignored")
            << feed(R"(<item xmlns:x="urn:x"><x:version>9.0</x:version></item>)") << int(ryx::Appcast::Ok)
            << QStringList{} << QString();
        QTest::newRow("not rss") << "<html><body>Not found</body></html>"_ba << int(ryx::Appcast::NotAppcast)
                                 << QStringList{} << QString();
        QTest::newRow("rss without channel") << "<rss version=\"2.0\"/>"_ba << int(ryx::Appcast::NotAppcast)
                                             << QStringList{} << QString();
        // No bytes at all are reported as "not an appcast", whereas plain text in the last row is
        // malformed.
        QTest::newRow("empty") << QByteArray() << int(ryx::Appcast::NotAppcast) << QStringList{} << QString();
        QTest::newRow("malformed") << "<rss><channel><item></channel></rss>"_ba << int(ryx::Appcast::Malformed)
                                   << QStringList{} << QString();
        const QByteArray whole = feed(item("2.6.0"));
        // The feed ends in 17 bytes of closing tags and line end. Cutting 12 leaves the item
        // complete and breaks off inside the channel's end tag, yet no item may be returned.
        QTest::newRow("cut off") << whole.left(whole.size() - 12) << int(ryx::Appcast::Malformed) << QStringList{}
                                 << QString();
        QTest::newRow("plain text") << "2.6.0"_ba << int(ryx::Appcast::Malformed) << QStringList{} << QString();
    }
    void appcast()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(QStringList, versions);
        QFETCH(QString, newest);
        const ryx::Appcast parsed = ryx::parseAppcast(bytes);
        QCOMPARE(int(parsed.status), status);
        QStringList found;
        for (const ryx::AppcastItem& entry : parsed.items)
            found << entry.version;
        // The items keep the order of the feed; choosing the newest is left to newestAppcastItem.
        QCOMPARE(found, versions);
        const std::optional<ryx::AppcastItem> best = ryx::newestAppcastItem(parsed.items);
        QCOMPARE(best ? best->version : QString(), newest);
    }

    void releaseNotesAndDisplayVersion()
    {
        const ryx::Appcast parsed = ryx::parseAppcast(feed(
            item("2.6.0", "https://example.com/notes/2.6.html") + item("2.6.1", "javascript:alert(1)")
            + R"(<item><sparkle:version>2700</sparkle:version><sparkle:shortVersionString>2.7 &lt;b&gt;</sparkle:shortVersionString></item>)"));
        // An item with a bad link is not dropped. It keeps its place and merely loses the link, as
        // checked below.
        QCOMPARE(parsed.items.size(), 3);
        QCOMPARE(parsed.items.at(0).releaseNotes, QUrl(u"https://example.com/notes/2.6.html"_s));
        QCOMPARE(parsed.items.at(0).displayVersion, u"2.6.0"_s);
        QVERIFY(parsed.items.at(1).releaseNotes.isEmpty());
        // The entities are decoded and the characters kept, so the display version can contain
        // markup and has to be shown as plain text. The first item has no such element and falls
        // back to its version.
        QCOMPARE(parsed.items.at(2).displayVersion, u"2.7 <b>"_s);
    }

    // The project's own layer behind the same updater, against the fake feed.
    void check_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<bool>("withUi");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why");

        const QString failed = u"Could not check for updates."_s;
        const QString newer =
            u"Kelvane 2.6.0 is available; you have 2.5.1.\nRelease notes: https://example.com/notes/2.6.html"_s;
        const QByteArray newerFeed = feed(item("2.5.0") + item("2.6.0", "https://example.com/notes/2.6.html"));
        const QByteArray sameFeed = feed(item("2.5.1") + item("2.4.0"));
        // Cut before sending, so the announced length matches and the transfer is complete. What
        // fails is the XML, unlike the Truncated row, where the transfer itself fails.
        const QByteArray cut = newerFeed.left(newerFeed.size() - 20);
        // The spaces come before the item, so the feed is well formed and has a newer version;
        // size alone makes it fail.
        const QByteArray huge = feed(QByteArray(5 * 1024 * 1024, ' ') + item("2.6.0"));
        using F = FakeFeedServer;
        struct Case
        {
            const char* name;
            F::Mode mode;
            int status;
            QByteArray body;
            QByteArray headers;
            QString text;
            QString why;
            bool silentToo; // shown without the interface as well
        };
        const QList<Case> cases{
            {"newer", F::Answer, 200, newerFeed, {}, newer, {}, true},
            {"same version", F::Answer, 200, sameFeed, {}, u"Kelvane 2.5.1 is up to date."_s, {}, false},
            {"http 500", F::Answer, 500, "oops", {}, failed,
             u"The update server answered with an error (HTTP 500)."_s, false},
            {"http 404", F::Answer, 404, "missing", {}, failed,
             u"The update server answered with an error (HTTP 404)."_s, false},
            {"malformed xml", F::Answer, 200, "<rss><channel><item></rss>", {}, failed,
             u"The update feed could not be read."_s, false},
            {"cut-off feed", F::Answer, 200, cut, {}, failed, u"The update feed could not be read."_s, false},
            {"truncated body", F::Truncated, 200, newerFeed, {}, failed, u"The update feed arrived incomplete."_s,
             false},
            {"not an appcast", F::Answer, 200, "<html><body>Hello</body></html>", {}, failed,
             u"The update address does not lead to an update feed."_s, false},
            {"no usable version", F::Answer, 200, feed(item("latest")), {}, failed,
             u"The update feed offers no version this program can use."_s, false},
            {"5 MB body", F::Answer, 200, huge, {}, failed,
             u"The update feed is too large (over 1 MiB)."_s, false},
            {"5 MB body without length", F::Unsized, 200, huge, {}, failed,
             u"The update feed is too large (over 1 MiB)."_s, false},
            {"no answer", F::NoAnswer, 200, {}, {}, failed, u"The update server did not answer in time."_s, false},
            {"redirect to http", F::Answer, 302, {}, "Location: http://feeds.example.com/appcast.xml\r\n", failed,
             u"The update feed moved to an address that is not secure."_s, false},
        };
        // Each case gives two rows, 26 in all. Without the interface the expected texts are empty
        // unless silentToo is set, which is so for the newer version and not for errors or "up to
        // date".
        for (const Case& c : cases) {
            for (const bool withUi : {true, false}) {
                const bool shown = withUi || c.silentToo;
                QTest::addRow("%s, %s", c.name, withUi ? "with interface" : "without")
                    << int(c.mode) << c.status << c.body << c.headers << withUi << (shown ? c.text : QString())
                    << (shown ? c.why : QString());
            }
        }
    }
    void check()
    {
        QFETCH(int, mode);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, headers);
        QFETCH(bool, withUi);
        QFETCH(QString, text);
        QFETCH(QString, why);
        // Has to come before the check, since the server builds its reply from these values when
        // the request arrives.
        server_.set(FakeFeedServer::Mode(mode), status, body, headers);
        {
            // Made without a table, so this updater goes through the project's own checker and the
            // real network code.
            ryx::WinSparkleUpdater updater;
            updater.setFeedUrl(server_.url(kFeedPath));
            updater.checkForUpdates(withUi);
            auto* checker = qApp->findChild<ryx::FeedChecker*>();
            QVERIFY(checker);
            // Attaching the spy after starting the check misses nothing: the reply needs the event
            // loop, which first runs in the wait below.
            QSignalSpy done(checker, &ryx::FeedChecker::checkDone);
            QVERIFY(done.wait(10000));
            QMessageBox* box = shownReport();
            // A missing box reads as an empty string, so the same comparison covers the silent
            // rows.
            QCOMPARE(box ? box->text() : QString(), text);
            QCOMPARE(box ? box->informativeText() : QString(), why);
            // A reason is given for failures alone, so it tells them apart from the two plain
            // results, which need no warning icon.
            if (box && !why.isEmpty())
                QCOMPARE(box->icon(), QMessageBox::Warning);
            if (box && text.contains(u"Release notes"_s)) {
                const QList<QAbstractButton*> buttons = box->buttons();
                QVERIFY(std::any_of(buttons.begin(), buttons.end(),
                                    [](QAbstractButton* b) { return b->text() == u"Release Notes"_s; }));
            }
        }
        // Shutting the library down takes its report and its checker with it.
        QTRY_VERIFY(!shownReport());
        QVERIFY(!qApp->findChild<ryx::FeedChecker*>());
        // Exactly one request per check: no second try after an error or a timeout.
        QCOMPARE(server_.requests, QStringList{u"GET "_s + kFeedPath});
    }

    void slowReplyKeepsEventLoopRunning()
    {
        server_.set(FakeFeedServer::Slow, 200, feed(item("2.6.0")));
        ryx::WinSparkleUpdater updater;
        updater.setFeedUrl(server_.url(kFeedPath));
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        // Counts how often the loop gets to run while the reply is coming in; the ticks are on the
        // same thread as the check.
        ticker.start(10);
        updater.checkForUpdates(false);
        // Nothing waited: the call came back before the server (on this thread) saw the request.
        QVERIFY(server_.requests.isEmpty());
        auto* checker = qApp->findChild<ryx::FeedChecker*>();
        QVERIFY(checker);
        QSignalSpy done(checker, &ryx::FeedChecker::checkDone);
        // A visible check asked for meanwhile joins the running one.
        QTRY_COMPARE(server_.requests.size(), 1);
        // The server has the request by now and needs about a second for the body, so this call
        // falls into the running check.
        updater.checkForUpdates(true);
        QVERIFY(done.wait(10000));
        // A reply of a second allows for about 100 ticks of 10 ms. Twenty leaves room for a slow
        // machine but not for a blocked loop.
        QVERIFY2(ticks >= 20, qPrintable(u"%1 ticks"_s.arg(ticks)));
        QVERIFY(shownReport());
        // This feed has no notes link, so the text ends after the versions.
        QCOMPARE(shownReport()->text(), u"Kelvane 2.6.0 is available; you have 2.5.1."_s);
        // Still a single request, which shows that the second call did not start a check of its
        // own.
        QCOMPARE(server_.requests, QStringList{u"GET "_s + kFeedPath});
    }

private:
    FakeFeedServer server_;
};

QTEST_MAIN(TestUpdater)
#include "tst_updater.moc"
