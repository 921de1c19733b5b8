/*
 * Checks the HTTP/1 head parser and the response serializer on plain byte arrays, with no socket
 * involved. Small helpers build heads of an exact size or header count, and a table combines them
 * with literal requests into rows of input and expected result. One function runs each row through
 * parseHead with default limits and compares the state, the status and the parsed fields. The
 * serializer is checked byte for byte against complete expected answers. Rows share no state, so
 * they can be added or reordered freely.
 */
#include "remote/minihttp/HttpParse.h"

#include <QTest>

using namespace ryx::minihttp;

namespace {

// What the server hands parseHead: at most maxHeaderBytes + 1 bytes.
QByteArray examined(const QByteArray& data)
{
    // first() needs a length within the array, hence the minimum: a 20-byte request passes whole,
    // while with a limit of 16384 an input of 16386 bytes loses its last one.
    return data.first(std::min<qsizetype>(data.size(), Limits().maxHeaderBytes + 1));
}

// Builds a head with exactly count header lines, named x-h0, x-h1 and so on. At about ten bytes a
// line, 101 of them stay near one kilobyte, so a refusal comes from the count and not from the
// size.
QByteArray withHeaders(int count)
{
    QByteArray head = "GET / HTTP/1.1\r\n";
    for (int i = 0; i < count; ++i)
        head += "x-h" + QByteArray::number(i) + ": v\r\n";
    return head + "\r\n";
}

// A head whose header lines end exactly at `lastLineEnd`, followed by `blank`.
QByteArray headEndingAt(qsizetype lastLineEnd, const QByteArray& blank)
{
    // The padding is what remains after the request line (16 bytes), the prefix (7) and the line
    // end (2): for 16384 that is 16359 letters. lastLineEnd must therefore be at least 25.
    QByteArray head = "GET / HTTP/1.1\r\n";
    const QByteArray prefix = "x-pad: ";
    head += prefix + QByteArray(lastLineEnd - head.size() - prefix.size() - 2, 'a') + "\r\n";
    Q_ASSERT(head.size() == lastLineEnd);
    return head + blank;
}

// Each header passed in must carry its own line end; only the closing blank line is added here.
QByteArray requestWith(const QByteArray& headers)
{
    return "POST /x HTTP/1.1\r\n" + headers + "\r\n";
}

} // namespace

class TestHttpParse : public QObject
{
    Q_OBJECT

private slots:
    // Rows that fail or are unfinished expect an empty path and query and a length of 0, even
    // where the request line itself was good, so that no half-parsed request reaches a caller.
    void head_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<qint64>("contentLength");

        const int in = ParseResult::Incomplete, ok = ParseResult::Complete, no = ParseResult::Failed;
        QTest::newRow("bare line feeds") << QByteArray("GET /a HTTP/1.1\n\n") << ok << 0 << QByteArray("/a") << QByteArray() << qint64(0);
        // Leading empty lines are skipped yet counted: head() expects a head length equal to the
        // whole input, these three bytes included.
        QTest::newRow("empty lines before the request line") << QByteArray("\r\n\nGET / HTTP/1.0\r\n\r\n") << ok << 0 << QByteArray("/") << QByteArray() << qint64(0);
        QTest::newRow("two spaces") << QByteArray("GET  / HTTP/1.1\r\n\r\n") << no << 400 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("trailing space") << QByteArray("GET / HTTP/1.1 \r\n\r\n") << no << 400 << QByteArray() << QByteArray() << qint64(0);
        // A well-formed version with another major number gets 505; the next two rows hold no
        // valid version at all and get 400.
        QTest::newRow("HTTP/2.0") << QByteArray("GET / HTTP/2.0\r\n\r\n") << no << 505 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("HTTP/1.10") << QByteArray("GET / HTTP/1.10\r\n\r\n") << no << 400 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("FOO") << QByteArray("GET / FOO\r\n\r\n") << no << 400 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("method not a token") << QByteArray("G(T / HTTP/1.1\r\n\r\n") << no << 400 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("control byte in the target") << QByteArray("GET /a\x7f HTTP/1.1\r\n\r\n") << no << 400 << QByteArray() << QByteArray() << qint64(0);
        // The slash counts: 1 + 8191 letters make 8192, the longest target accepted.
        QTest::newRow("target of 8192") << QByteArray("GET /" + QByteArray(8191, 'a') + " HTTP/1.1\r\n\r\n") << ok << 0 << QByteArray("/" + QByteArray(8191, 'a')) << QByteArray() << qint64(0);
        QTest::newRow("target of 8193") << QByteArray("GET /" + QByteArray(8192, 'a') + " HTTP/1.1\r\n\r\n") << no << 414 << QByteArray() << QByteArray() << qint64(0);
        // Without a line end the length of the line so far decides: 5 bytes up to the slash plus
        // 8219 letters are 8224, still open. One more byte is refused without waiting for the line
        // to end.
        QTest::newRow("unfinished line of 8224") << QByteArray("GET /" + QByteArray(8219, 'a')) << in << 0 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("unfinished line of 8225") << QByteArray("GET /" + QByteArray(8220, 'a')) << no << 414 << QByteArray() << QByteArray() << qint64(0);
        // The line feed is byte 16385, the last one examined() lets through, so the head is
        // complete.
        QTest::newRow("blank line ending at 16385") << examined(headEndingAt(16384, "\n")) << ok << 0 << QByteArray("/") << QByteArray() << qint64(0);
        // The blank line would need byte 16386, which is cut off. The result must be 431 and not
        // Incomplete: the input never grows past this size, so waiting for more would not end.
        QTest::newRow("blank line ending beyond") << examined(headEndingAt(16384, "\r\n")) << no << 431 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("header line ending at 16385") << examined(headEndingAt(16385, "\r\n")) << no << 431 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("100 header lines") << withHeaders(100) << ok << 0 << QByteArray("/") << QByteArray() << qint64(0);
        QTest::newRow("101 header lines") << withHeaders(101) << no << 431 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("space before the colon") << requestWith("host : x\r\n") << no << 400 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("tab continuation") << requestWith("x-a: 1\r\n\tmore\r\n") << no << 400 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("no colon") << requestWith("x-a 1\r\n") << no << 400 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("control byte in a value") << requestWith("x-a: 1\x01\r\n") << no << 400 << QByteArray() << QByteArray() << qint64(0);
        // Repeated lengths are tolerated when they agree, whatever the case of the name; 5 against
        // 6 in the next row leaves the end of the body in doubt.
        QTest::newRow("equal content-lengths") << requestWith("content-length: 5\r\nContent-Length: 5\r\n") << ok << 0 << QByteArray("/x") << QByteArray() << qint64(5);
        QTest::newRow("different content-lengths") << requestWith("content-length: 5\r\ncontent-length: 6\r\n") << no << 400 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("signed content-length") << requestWith("content-length: +5\r\n") << no << 400 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("spaced content-length") << requestWith("content-length: 5 5\r\n") << no << 400 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("empty content-length") << requestWith("content-length:   \r\n") << no << 400 << QByteArray() << QByteArray() << qint64(0);
        // This value does not fit in 64 bits and counts as malformed, hence 400, while 65537 below
        // is readable but over the limit and gets 413.
        QTest::newRow("content-length past 64 bits") << requestWith("content-length: 99999999999999999999\r\n") << no << 400 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("content-length 65536") << requestWith("content-length: 65536\r\n") << ok << 0 << QByteArray("/x") << QByteArray() << qint64(65536);
        QTest::newRow("content-length 65537") << requestWith("content-length: 65537\r\n") << no << 413 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("content-length with transfer-encoding") << requestWith("content-length: 5\r\ntransfer-encoding: chunked\r\n") << no << 400 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("absolute form") << QByteArray("GET http://kelvane.local:7001/preview/next.png?rev=3 HTTP/1.1\r\n\r\n") << ok << 0 << QByteArray("/preview/next.png") << QByteArray("rev=3") << qint64(0);
        // The authority ends at a question mark as well as at a slash. Looking only for the slash
        // would find the one inside the query and take /y for the path.
        QTest::newRow("absolute form, query after the authority") << QByteArray("GET https://host?x=1/y HTTP/1.1\r\n\r\n") << ok << 0 << QByteArray("/") << QByteArray("x=1/y") << qint64(0);
        QTest::newRow("absolute form without a path") << QByteArray("GET http://host HTTP/1.1\r\n\r\n") << ok << 0 << QByteArray("/") << QByteArray() << qint64(0);
        QTest::newRow("asterisk form") << QByteArray("OPTIONS * HTTP/1.1\r\n\r\n") << ok << 0 << QByteArray("*") << QByteArray() << qint64(0);
        QTest::newRow("neither form") << QByteArray("GET preview HTTP/1.1\r\n\r\n") << no << 400 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("upper-case scheme is no absolute form") << QByteArray("GET HTTP://host/a HTTP/1.1\r\n\r\n") << no << 400 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("percent decoding and fragment") << QByteArray("GET /media/a%20b/thumb.png#top HTTP/1.1\r\n\r\n") << ok << 0 << QByteArray("/media/a b/thumb.png") << QByteArray() << qint64(0);
        // A broken escape such as %2x stays as written and a plus does not become a space.
        QTest::newRow("plus kept, query not decoded") << QByteArray("GET /a+b%2x?q=1+%20 HTTP/1.1\r\n\r\n") << ok << 0 << QByteArray("/a+b%2x") << QByteArray("q=1+%20") << qint64(0);
        QTest::newRow("head not finished") << QByteArray("GET / HTTP/1.1\r\nhost: x\r\n") << in << 0 << QByteArray() << QByteArray() << qint64(0);
        QTest::newRow("nothing yet") << QByteArray() << in << 0 << QByteArray() << QByteArray() << qint64(0);
    }

    // QCOMPARE leaves the function at the first mismatch, so a wrongly classified row is reported
    // by its state, which is compared first.
    void head()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, state);
        QFETCH(int, status);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, query);
        QFETCH(qint64, contentLength);
        const ParseResult result = parseHead(data, Limits());
        QCOMPARE(int(result.state), state);
        QCOMPARE(result.status, status);
        QCOMPARE(result.request.path, path);
        QCOMPARE(result.request.query, query);
        QCOMPARE(result.request.contentLength, contentLength);
        // Every complete row ends with its blank line.
        QCOMPARE(result.headLength, result.state == ParseResult::Complete ? qint64(data.size()) : 0);
    }

    void completeRequest()
    {
        const QByteArray data = "GET /x HTTP/1.1\r\nHost:  phone \r\nConnection: keep-alive, Upgrade\r\n"
                                "transfer-encoding: gzip\r\nX-Empty:\r\n\r\nBODY";
        const ParseResult result = parseHead(data, Limits());
        QCOMPARE(int(result.state), int(ParseResult::Complete));
        // 4 is the size of BODY: the head length includes the blank line and nothing after it, so
        // the body starts at that offset.
        QCOMPARE(result.headLength, data.size() - 4);
        const Request& request = result.request;
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.target, QByteArray("/x"));
        QCOMPARE(request.version, QByteArray("HTTP/1.1"));
        QCOMPARE(request.headers.size(), 4);
        // Headers keep their order of arrival, with names lower-cased and surrounding spaces
        // trimmed; one without a value stays in the list with an empty string.
        QCOMPARE(request.headers[0], (QPair<QByteArray, QByteArray>("host", "phone")));
        QCOMPARE(request.headers[3], (QPair<QByteArray, QByteArray>("x-empty", "")));
        QVERIFY(request.hasTransferEncoding);
        QVERIFY(request.hasToken("connection", "upgrade"));
        QVERIFY(request.hasToken("connection", "KEEP-ALIVE"));
        QVERIFY(!request.hasToken("connection", "close"));
        QVERIFY(!request.hasToken("Connection", "upgrade")); // names are compared lower-case
    }

    // Complete answers also fix the order of the header lines: type, length, the response's own
    // headers, then connection. The keep-alive line appears only when the connection is kept.
    void serialize_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("keepAlive");
        QTest::addColumn<bool>("headOnly");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("1.1 keep-alive") << QByteArray("HTTP/1.1") << true << false
                                        << QByteArray("HTTP/1.1 200 OK\r\ncontent-type: image/png\r\ncontent-length: 3\r\n"
                                                      "cache-control: no-store\r\nconnection: keep-alive\r\nkeep-alive: timeout=15\r\n\r\nabc");
        QTest::newRow("1.1 close") << QByteArray("HTTP/1.1") << false << false
                                   << QByteArray("HTTP/1.1 200 OK\r\ncontent-type: image/png\r\ncontent-length: 3\r\n"
                                                 "cache-control: no-store\r\nconnection: close\r\n\r\nabc");
        QTest::newRow("1.0") << QByteArray("HTTP/1.0") << false << false
                             << QByteArray("HTTP/1.0 200 OK\r\ncontent-type: image/png\r\ncontent-length: 3\r\n"
                                           "cache-control: no-store\r\nconnection: close\r\n\r\nabc");
        // HEAD still announces length 3, the size of the body a GET would get.
        QTest::newRow("HEAD") << QByteArray("HTTP/1.1") << true << true
                              << QByteArray("HTTP/1.1 200 OK\r\ncontent-type: image/png\r\ncontent-length: 3\r\n"
                                            "cache-control: no-store\r\nconnection: keep-alive\r\nkeep-alive: timeout=15\r\n\r\n");
    }

    void serialize()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, keepAlive);
        QFETCH(bool, headOnly);
        QFETCH(QByteArray, expected);
        const Response response{200, "image/png", "abc", {{"cache-control", "no-store"}}};
        QCOMPARE(serializeResponse(response, version, keepAlive, 15, headOnly), expected);
        // An empty content type drops its header line, but an empty body still announces a length
        // of 0, which tells the client where the answer ends. The 15 has no effect on a closing
        // connection.
        QCOMPARE(serializeResponse(Response{404, {}, {}, {}}, version, false, 15, false),
                 version.first(8) + " 404 Not Found\r\ncontent-length: 0\r\nconnection: close\r\n\r\n");
    }

    void reasonsAndTokens()
    {
        QCOMPARE(reasonPhrase(403), QByteArray("Forbidden"));
        QCOMPARE(reasonPhrase(413), QByteArray("Content Too Large"));
        QCOMPARE(reasonPhrase(431), QByteArray("Request Header Fields Too Large"));
        QCOMPARE(reasonPhrase(299), QByteArray("Unknown"));
        QVERIFY(isToken("!#$%&'*+-.^_`|~09azAZ"));
        QVERIFY(!isToken(""));
        QVERIFY(!isToken("a b"));
        QVERIFY(!isToken("a:b"));
        // Two bytes above the ASCII range, negative where char is signed, which a check on
        // character ranges must still reject.
        QVERIFY(!isToken("\xc3\xa9"));
    }
};

QTEST_GUILESS_MAIN(TestHttpParse)
#include "tst_httpparse.moc"
