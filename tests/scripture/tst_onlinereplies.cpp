/*
 * Tests the path of an online Bible chapter from reply bytes to stored verses. The first tests
 * hand byte bodies straight to the list parser, the two passage parsers and the marker splitter,
 * with no network involved. The others call fetchOnlineChapter against a local fake gateway, whose
 * replies are queued before the call, and then look at the requests it recorded and at what the
 * BibleService holds, marks missing or wrote to its cache. A fetch is expected to start work
 * inside the call but to report its end on a later turn of the event loop, so these tests check
 * once right after the call and again after waiting.
 */
#include "BibleFixtures.h"
#include "common/FakeGateway.h"

#include "scripture/bible/BibleService.h"
#include "scripture/online/BibleReplies.h"
#include "scripture/online/OnlineChapterFetch.h"
#include "services/GatewayClient.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;
using ryx::test::FakeGateway;
using ryx::test::FakeReply;

// Lets a FakeReply travel through a test data column and QFETCH. The macro has to stand at global
// scope, outside any namespace.
Q_DECLARE_METATYPE(ryx::test::FakeReply)

namespace {

QStringList rows(const QList<BibleListEntry>& entries)
{
    QStringList out;
    for (const BibleListEntry& entry : entries)
        out.append(entry.id + u'|' + entry.abbreviation + u'|' + entry.name + u'|' + entry.copyright);
    return out;
}

// JSON written with single quotes, to keep the tables readable.
QByteArray quoted(const char* json)
{
    // Every single quote is turned, so a body written this way cannot hold an apostrophe in its
    // text.
    return QByteArray(json).replace('\'', '"');
}

// The shape parseBiblePassage reads, with the text under data.content. Going through QJsonObject
// escapes quotes and line breaks in the content, which quoted() would not do.
QByteArray contentBody(const QString& content)
{
    return test::json(QJsonObject{{u"data"_s, QJsonObject{{u"content"_s, content}}}});
}

// Numbers the verses from 1 behind a heading: {"a", "b"} gives "<h3>Heading</h3> [1] a [2] b".
// Because of the heading, each successful fetch built on this body also shows that text before the
// first marker does not become verse 1.
QByteArray passageBody(const QStringList& verses)
{
    QString content = u"<h3>Heading</h3>"_s;
    // arg() is applied to the marker alone, before the verse is appended, so a "%1" inside a verse
    // would stay as it is.
    for (qsizetype i = 0; i < verses.size(); ++i)
        content += u" [%1] "_s.arg(i + 1) + verses[i];
    return contentBody(content);
}

// The shape parseEsvPassage reads: one string in a "passages" array. {"a", "b"} gives "[1] a [2] b
// " with no heading and a trailing space, which the parser has to trim.
QByteArray esvBody(const QStringList& verses)
{
    QString text;
    for (qsizetype i = 0; i < verses.size(); ++i)
        text += u"[%1] "_s.arg(i + 1) + verses[i] + u' ';
    return test::json(QJsonObject{{u"passages"_s, QJsonArray{text}}});
}

// The first value is the code the tests pass to the fetch. For the listed translations the second
// is expected in the request as bibleId and the fourth as the key header; routes() expects neither
// for this one.
const OnlineTranslation kEsv{u"esv"_s, u"ESV"_s, u"esv"_s, QString(), u"English Standard Version"_s,
                             u"Crossway (licensed)"_s};
const OnlineTranslation kListed{u"abc"_s, u"de4e-01"_s, u"apibible"_s, u"church key"_s, u"A Bible"_s, u"(c)"_s};
// Same route as kListed but with an empty key, for which the request must carry no key header at
// all.
const OnlineTranslation kKeyless{u"nokey"_s, u"f00-02"_s, u"apibible"_s, QString(), u"Keyless"_s, QString()};

} // namespace

// Qt Test runs the private slots in order, takes the rows of a test from the slot of the same name
// ending in _data, and calls init() and cleanup() around every row.
class TestOnlineReplies : public QObject {
    Q_OBJECT

private slots:
    // Runs once, ahead of the first init(), so the paths are set before that method asks for the
    // cache directory and deletes it.
    void initTestCase() { test::useKelvanePaths(); }

    void init()
    {
        // A new service loads chapters from cache files, as cachedChapter() shows. A Romans 8 left
        // by an earlier row would be found there, and the next row would never send its request.
        QDir(BibleService::cacheDirectory()).removeRecursively();
        gateway = std::make_unique<FakeGateway>();
        QVERIFY2(gateway->start(), qPrintable(gateway->error()));
        // The base URL is asked for only once the gateway has started, and the override is in
        // place before the service exists, so no fetch of a test can go to the built-in endpoint.
        GatewayClient::overrideEndpointForTests({gateway->baseUrl(), {FakeGateway::certificate()}, 2000});
        bible = std::make_unique<BibleService>();
        // These are the only codes a fetch accepts here. nothingToFetch() relies on "kjv", "xyz"
        // and "ESV" being absent from the list.
        bible->setOnlineTranslations({kListed, kKeyless, kEsv});
        // The test object lives through all rows, so a count left over would satisfy the next wait
        // for done > 0 at once.
        done = 0;
    }

    // Also runs after a row that failed, so the endpoint override is undone either way. The
    // service goes before the gateway it talks to.
    void cleanup()
    {
        bible.reset();
        gateway.reset();
        GatewayClient::restoreBuildEndpoint();
    }

    void bibleList_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("error"); // a part of the reason; empty when read as expected

        QTest::newRow("empty body") << QByteArray() << QStringList() << u"empty"_s;
        QTest::newRow("not json") << quoted("{'data': [") << QStringList() << u"not JSON"_s;
        QTest::newRow("top-level array") << quoted("[{'id': 'x'}]") << QStringList() << u"not a JSON object"_s;
        QTest::newRow("no data") << quoted("{'list': []}") << QStringList() << u"\"data\" is missing"_s;
        QTest::newRow("data an object") << quoted("{'data': {'id': 'x'}}") << QStringList()
                                        << u"\"data\" is not an array"_s;
        // An empty array is a good answer that lists nothing, so no reason is given. Elements that
        // are present but all unusable are an error, as the "no element with an id" row shows.
        QTest::newRow("empty data") << quoted("{'data': []}") << QStringList() << QString();
        // Empty strings count as absent. The abbreviation falls back to 'ABC'; name and nameLocal
        // are both empty, so the name takes 'ABC' too. Only the abbreviation is lower-cased,
        // giving x1|abc|ABC|.
        QTest::newRow("local fallbacks")
            << quoted("{'data': [{'id': 'x1', 'abbreviation': '', 'abbreviationLocal': 'ABC',"
                      " 'name': '', 'nameLocal': ''}]}")
            << QStringList{u"x1|abc|ABC|"_s} << QString();
        // Five unusable elements (no id, a number as id, an empty id, a bare string, an array) are
        // passed over singly. One good element is enough for the reply to count as read, without a
        // reason.
        QTest::newRow("skipped ids")
            << quoted("{'data': [{'abbreviation': 'A'}, {'id': 7, 'abbreviation': 'B'}, {'id': ''}, 'x1', [],"
                      " {'id': 'ok', 'abbreviation': 'C'}]}")
            << QStringList{u"ok|c|C|"_s} << QString();
        QTest::newRow("no element with an id")
            << quoted("{'data': [{'abbreviation': 'A'}, {'id': 7}, 'x1']}") << QStringList()
            << u"no element of \"data\" has an \"id\""_s;
        // With neither abbreviation field present the id takes their place, in lower case, while
        // the id itself keeps its capitals.
        QTest::newRow("id stands in for the abbreviation")
            << quoted("{'data': [{'id': 'De4E-01', 'nameLocal': 'Reina'}]}")
            << QStringList{u"De4E-01|de4e-01|Reina|"_s} << QString();
        // The name borrows the abbreviation as it was sent, so it reads "KJV" beside "kjv".
        // Lower-casing first would lose the capitals.
        QTest::newRow("name before lower-casing")
            << quoted("{'data': [{'id': 'k', 'abbreviation': 'KJV', 'name': '', 'copyright': 'Public'}]}")
            << QStringList{u"k|kjv|KJV|Public"_s} << QString();
        QTest::newRow("other types read as empty")
            << quoted("{'data': [{'id': 't', 'abbreviation': 3, 'abbreviationLocal': 'LOC', 'name': null,"
                      " 'nameLocal': 'Local', 'copyright': {'text': 'c'}}]}")
            << QStringList{u"t|loc|Local|"_s} << QString();
        // The order of the reply is kept, id 2 before id 1, and markup and "&" pass through
        // unchanged.
        QTest::newRow("order and plain values")
            << quoted("{'data': [{'id': '2', 'abbreviation': 'B&B', 'name': '<b>Bold</b>', 'extra': 1},"
                      " {'id': '1', 'abbreviation': 'A', 'name': 'First', 'copyright': '© One'}]}")
            << QStringList{u"2|b&b|<b>Bold</b>|"_s, u"1|a|First|© One"_s} << QString();
    }

    void bibleList()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, entries);
        QFETCH(QString, error);
        QString reason;
        // Parsed once with a reason and once without: the pointer is optional, and leaving it out
        // must not change the result.
        QCOMPARE(rows(parseBibleList(body, &reason)), entries);
        QCOMPARE(rows(parseBibleList(body)), entries);
        // The reason starts empty, so this shows that a successful read writes nothing to it, not
        // that an older text would be cleared.
        if (error.isEmpty())
            QVERIFY2(reason.isEmpty(), qPrintable(reason));
        else
            QVERIFY2(reason.contains(error), qPrintable(reason));
    }

    // One table for both passage parsers; the esv column picks the one that gets the body.
    void passages_data()
    {
        QTest::addColumn<bool>("esv");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("verses");
        QTest::addColumn<QString>("error");

        QTest::newRow("provider: empty body") << false << QByteArray() << QStringList() << u"empty"_s;
        QTest::newRow("esv: empty body") << true << QByteArray() << QStringList() << u"empty"_s;
        // Each verse is trimmed at its ends only; the line break inside the second one survives.
        QTest::newRow("provider: heading dropped")
            << false << contentBody(u"<h3>Love</h3> [1] First verse. [2] Second\nverse. "_s)
            << QStringList{u"First verse."_s, u"Second\nverse."_s} << QString();
        // Without a marker the whole content is one verse, and here it comes out trimmed. The
        // splitter alone leaves such text untouched, so the trimming belongs to the parser.
        QTest::newRow("provider: no marker")
            << false << contentBody(u"  In the beginning.\n "_s) << QStringList{u"In the beginning."_s}
            << QString();
        QTest::newRow("provider: two markers in a row")
            << false << quoted("{'data': {'content': '[1][2] Only text.'}}") << QStringList{u"Only text."_s}
            << QString();
        // The cut is made at the marker alone, blind to tags: the opening <p> is dropped like a
        // heading, while the closing </p> stays with the verse.
        QTest::newRow("provider: markup kept")
            << false << contentBody(u"<p>[1] <span class=\"wj\">Ask</span></p>"_s)
            << QStringList{u"<span class=\"wj\">Ask</span></p>"_s} << QString();
        // Blank content and content made of markers alone are both failures, but with different
        // reasons.
        QTest::newRow("provider: blank content") << false << contentBody(u" \n\t"_s) << QStringList()
                                                 << u"holds no text"_s;
        QTest::newRow("provider: markers only") << false << quoted("{'data': {'content': '[1] [2] '}}")
                                                << QStringList() << u"no verse text"_s;
        QTest::newRow("provider: content a number") << false << quoted("{'data': {'content': 12}}") << QStringList()
                                                    << u"\"content\" is not a string"_s;
        QTest::newRow("provider: no content") << false << quoted("{'data': {'text': '[1] a'}}") << QStringList()
                                              << u"\"content\" is missing"_s;
        QTest::newRow("provider: data an array") << false << quoted("{'data': [{'content': '[1] a'}]}")
                                                 << QStringList() << u"\"data\" is not an object"_s;
        // Each parser must refuse the other one's shape, here and in "esv: provider shape",
        // instead of returning an empty list without a reason.
        QTest::newRow("provider: esv shape") << false << quoted("{'passages': ['[1] a']}") << QStringList()
                                             << u"\"data\" is missing"_s;
        QTest::newRow("provider: not json") << false << quoted("{'data': {'content': '[1] a") << QStringList()
                                            << u"not JSON"_s;

        QTest::newRow("esv: empty passages") << true << quoted("{'passages': []}") << QStringList() << u"empty"_s;
        QTest::newRow("esv: blank passage")
            << true << test::json(QJsonObject{{u"passages"_s, QJsonArray{u"  \n "_s}}}) << QStringList()
            << u"holds no text"_s;
        // The numbers 16 and 17 are not kept: the verses are simply the first and second of the
        // list, and "John 3" goes as text before the first marker.
        QTest::newRow("esv: second passage ignored")
            << true << quoted("{'passages': ['John 3 [16] For God so loved [17] For God sent', '[18] Not this']}")
            << QStringList{u"For God so loved"_s, u"For God sent"_s} << QString();
        // A bad first element is an error; the parser does not move on to the usable second one.
        QTest::newRow("esv: first not a string") << true << quoted("{'passages': [16, '[1] a']}") << QStringList()
                                                 << u"not a string"_s;
        QTest::newRow("esv: passages a string") << true << quoted("{'passages': '[1] a'}") << QStringList()
                                                << u"\"passages\" is not an array"_s;
        QTest::newRow("esv: provider shape") << true << quoted("{'data': {'content': '[1] a'}}") << QStringList()
                                             << u"\"passages\" is missing"_s;
        QTest::newRow("esv: top-level array") << true << quoted("['[1] a']") << QStringList()
                                              << u"not a JSON object"_s;
    }

    void passages()
    {
        QFETCH(bool, esv);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, verses);
        QFETCH(QString, error);
        QString reason;
        QCOMPARE(esv ? parseEsvPassage(body, &reason) : parseBiblePassage(body, &reason), verses);
        if (error.isEmpty())
            QVERIFY2(reason.isEmpty(), qPrintable(reason));
        else
            QVERIFY2(reason.contains(error), qPrintable(reason));
    }

    void splitAtMarkers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("verses");

        QTest::newRow("no marker: the whole text") << u" As it is. "_s << QStringList{u" As it is. "_s};
        // A marker needs at least one digit and nothing but digits between its brackets. None of
        // these qualifies, so the text comes back whole and untrimmed.
        QTest::newRow("not markers") << u"[a] x [] y [-1] z"_s << QStringList{u"[a] x [] y [-1] z"_s};
        // Both characters are digits in Unicode, an Arabic-Indic one and a fullwidth one. A
        // splitter that used QChar::isDigit() or a Unicode-aware \d would cut here; only 0 to 9
        // may count.
        QTest::newRow("other digits are no marker") << u"[\u0661] x [\uFF11] y"_s
                                                    << QStringList{u"[\u0661] x [\uFF11] y"_s};
        QTest::newRow("heading dropped, each trimmed")
            << u"Psalm 117\n[1]\tPraise the LORD.\n[2] For great is"_s
            << QStringList{u"Praise the LORD."_s, u"For great is"_s};
        // Markers only separate. 12, 3 and 3 again give three texts in the order written, with no
        // sorting and no merging of duplicates.
        QTest::newRow("digits not read") << u"[12]x[3]y[3]z"_s << QStringList{u"x"_s, u"y"_s, u"z"_s};
        // A marker with nothing behind it leaves no empty entry, so "c" comes first in the list
        // although its marker says 3. Positions follow the texts, not the numbers.
        QTest::newRow("empty texts dropped") << u"[1] [2]  [3]c [4]"_s << QStringList{u"c"_s};
        QTest::newRow("marker only") << u"[1]"_s << QStringList();
        QTest::newRow("brackets inside a verse") << u"[1] a [note] b [2] c"_s
                                                 << QStringList{u"a [note] b"_s, u"c"_s};
        // The length of the digit run does not matter, since its value is never used.
        QTest::newRow("long number") << u"[00000000000000000000001] a"_s << QStringList{u"a"_s};
    }

    void splitAtMarkers()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, verses);
        QCOMPARE(splitAtVerseMarkers(text), verses);
    }

    // Returns at once: nothing asked, nothing posted.
    void nothingToFetch_data()
    {
        // Every row breaks one condition for a fetch: a listed code in its exact case, a book, a
        // chapter not yet held, a context and a service.
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("book");
        QTest::addColumn<bool>("withBible");
        QTest::addColumn<bool>("withContext");
        QTest::addColumn<bool>("held");

        QTest::newRow("installed translation") << u"kjv"_s << u"Romans"_s << true << true << false;
        QTest::newRow("unknown translation") << u"xyz"_s << u"Romans"_s << true << true << false;
        QTest::newRow("code not lower case") << u"ESV"_s << u"Romans"_s << true << true << false;
        QTest::newRow("empty book") << u"esv"_s << QString() << true << true << false;
        QTest::newRow("chapter held") << u"esv"_s << u"Romans"_s << true << true << true;
        QTest::newRow("no context") << u"abc"_s << u"Romans"_s << true << false << false;
        QTest::newRow("no service") << u"abc"_s << u"Romans"_s << false << true << false;
    }

    void nothingToFetch()
    {
        QFETCH(QString, translation);
        QFETCH(QString, book);
        QFETCH(bool, withBible);
        QFETCH(bool, withContext);
        QFETCH(bool, held);
        // Stored first and marked second, so that in the held row both the chapter and the mark
        // are there when the fetch is called.
        if (held)
            bible->storeOnlineChapter(translation, book, 8, {u"held"_s});
        bible->markChapterMissing(translation, book, 8);
        fetchOnlineChapter(withBible ? bible.get() : nullptr, translation, book, 8, withContext ? this : nullptr,
                           [this] { ++done; });
        // An event that must not happen cannot be waited for, so the loop runs for a fixed time in
        // which a late callback or request would show up.
        QTest::qWait(300);
        QCOMPARE(done, 0);
        // Connections are counted besides requests, so one that was opened and never used would
        // fail the test as well.
        QCOMPARE(gateway->connections(), 0);
        QVERIFY(gateway->requests().isEmpty());
        // Nothing was attempted, so an earlier mark stands.
        QVERIFY(bible->isChapterMissing(translation, book, 8));
    }

    void routes_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("query");
        QTest::addColumn<QByteArray>("bibleKey"); // empty: no header

        const QStringList verses{u"And we know"_s, u"For whom"_s};
        // This route asks with the reference in words, "Romans 8". The listed translations ask
        // with a Bible id and a book code, "ROM.8".
        QTest::newRow("esv") << u"esv"_s << esvBody(verses) << u"/v1/bible/esv/passage"_s
                             << QStringList{u"q=Romans 8"_s} << QByteArray();
        QTest::newRow("listed") << u"abc"_s << passageBody(verses) << u"/v1/bible/passage"_s
                                << QStringList{u"bibleId=de4e-01"_s, u"passageId=ROM.8"_s} << "church key"_ba;
        QTest::newRow("listed without key") << u"nokey"_s << passageBody(verses) << u"/v1/bible/passage"_s
                                            << QStringList{u"bibleId=f00-02"_s, u"passageId=ROM.8"_s} << QByteArray();
    }

    void routes()
    {
        QFETCH(QString, translation);
        QFETCH(QByteArray, reply);
        QFETCH(QString, path);
        QFETCH(QStringList, query);
        QFETCH(QByteArray, bibleKey);
        gateway->enqueue(FakeReply::json(reply));
        // Marked beforehand so that the check right after the call can show the fetch itself
        // lifting the mark, before any reply has arrived.
        bible->markChapterMissing(translation, u"Romans"_s, 8);

        fetchOnlineChapter(bible.get(), translation, u"Romans"_s, 8, this, [this] { ++done; });
        // No event loop has run since the call, so a count above 0 would mean the callback was run
        // from inside the fetch.
        QCOMPARE(done, 0);
        QVERIFY(!bible->isChapterMissing(translation, u"Romans"_s, 8));
        QVERIFY(QTest::qWaitFor([this] { return done > 0; }, 5000));

        QCOMPARE(gateway->requests().size(), 1);
        const test::FakeRequest request = gateway->requests().first();
        QCOMPARE(request.method, "GET"_ba);
        QCOMPARE(request.path, path);
        // Joined in the order received, so the comparison fixes the order of the parameters too,
        // bibleId before passageId.
        QStringList sent;
        for (const auto& [key, value] : request.query)
            sent.append(key + u'=' + value);
        QCOMPARE(sent, query);
        // An absent header and an empty one could give the same value, so presence is checked on
        // its own.
        QCOMPARE(request.hasHeader("X-RYX-Bible-Key"), !bibleKey.isEmpty());
        QCOMPARE(request.header("X-RYX-Bible-Key"), bibleKey);

        // When the callback has run, the chapter must already be readable from the service and
        // written to its cache file.
        QVERIFY(bible->hasChapter(translation, u"Romans"_s, 8));
        QCOMPARE(bible->verseTextIn(translation, u"Romans"_s, 8, 1), u"And we know"_s);
        QCOMPARE(bible->verseTextIn(translation, u"Romans"_s, 8, 2), u"For whom"_s);
        QVERIFY(QFile::exists(BibleService::cacheFilePath(translation, u"Romans"_s, 8)));
        // Keeps the loop running a little longer, so that a second callback would be counted.
        QTest::qWait(100);
        QCOMPARE(done, 1);
    }

    // A chapter in the cache file only: loaded without a request, its end on a later turn.
    void cachedChapter()
    {
        {
            // A service of its own, gone at the end of the block. The cache file is the only thing
            // it leaves for the service under test.
            BibleService writer;
            writer.setOnlineTranslations({kListed});
            writer.storeOnlineChapter(u"abc"_s, u"Jude"_s, 1, {u"Jude, a servant"_s, u"Mercy unto you"_s});
        }
        // hasChapter() answers for chapters already loaded; a file on disk alone does not count.
        QVERIFY(!bible->hasChapter(u"abc"_s, u"Jude"_s, 1));
        fetchOnlineChapter(bible.get(), u"abc"_s, u"Jude"_s, 1, this, [this] { ++done; });
        QCOMPARE(done, 0);
        QVERIFY(QTest::qWaitFor([this] { return done > 0; }, 2000));
        QCOMPARE(bible->verseTextIn(u"abc"_s, u"Jude"_s, 1, 2), u"Mercy unto you"_s);
        QTest::qWait(100);
        QCOMPARE(done, 1);
        QCOMPARE(gateway->connections(), 0);
    }

    // Nothing to ask the Bible-id route for: marked missing without a request, still posted.
    void bookWithoutCode()
    {
        // No book of that name exists, so there is no code to build a passage id such as "ROM.8"
        // from. The mark is set by the time the call returns, the callback follows later.
        fetchOnlineChapter(bible.get(), u"abc"_s, u"Hezekiah"_s, 1, this, [this] { ++done; });
        QCOMPARE(done, 0);
        QVERIFY(bible->isChapterMissing(u"abc"_s, u"Hezekiah"_s, 1));
        QVERIFY(QTest::qWaitFor([this] { return done > 0; }, 2000));
        QTest::qWait(100);
        QCOMPARE(done, 1);
        QCOMPARE(gateway->connections(), 0);
    }

    // Every failure marks the chapter missing behind exactly one end and one warning; the
    // next call clears the mark and asks again.
    void failedReplyThenRetry_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("warned"); // a 204 is a success without a body, so nothing to report

        // The body holds a readable verse here and in the next row, so it is the status alone that
        // makes the fetch fail.
        QTest::newRow("404 with a body") << u"abc"_s << FakeReply::json(passageBody({u"a"_s}), 404) << true;
        QTest::newRow("500") << u"esv"_s << FakeReply::json(esvBody({u"a"_s}), 500) << true;
        QTest::newRow("204") << u"abc"_s << [] { FakeReply reply; reply.status = 204; return reply; }() << false;
        QTest::newRow("no verses") << u"esv"_s << FakeReply::json(quoted("{'passages': []}")) << true;
        QTest::newRow("malformed json") << u"abc"_s << FakeReply::json(quoted("{'data': {'content': '[1] a")) << true;
        // A complete reply whose JSON is well formed but belongs to the other route, so the
        // failure comes from the parser.
        QTest::newRow("wrong shape") << u"esv"_s << FakeReply::json(passageBody({u"a"_s})) << true;
        // The connection is cut after 10 bytes of a body that would have been good; the part
        // received must not be used.
        FakeReply reset = FakeReply::json(passageBody({u"a"_s, u"b"_s}));
        reset.ending = FakeReply::Ending::Reset;
        reset.bytesBeforeEnd = 10;
        QTest::newRow("reset mid-body") << u"abc"_s << reset << true;
        // After 5 bytes nothing more comes, so this fetch can end only by the client giving up.
        FakeReply stall = FakeReply::json(esvBody({u"a"_s}));
        stall.ending = FakeReply::Ending::Stall;
        stall.bytesBeforeEnd = 5;
        QTest::newRow("stalled") << u"esv"_s << stall << true;
        // One verse of 20 million characters in the right shape, so its size is what makes it
        // fail.
        QTest::newRow("20 MB") << u"abc"_s << FakeReply::json(passageBody({QString(20 * 1000 * 1000, u'x')})) << true;
    }

    void failedReplyThenRetry()
    {
        QFETCH(QString, translation);
        QFETCH(FakeReply, reply);
        QFETCH(bool, warned);
        gateway->enqueue(reply);
        // ignoreMessage() consumes one matching warning and fails the test if none comes;
        // failOnWarning() then catches any further one. Together they demand exactly one warning,
        // or none for the 204, and they stay in force during the retry.
        if (warned)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^gateway: GET /v1/bible/"_s));
        QTest::failOnWarning(QRegularExpression(u".*"_s));

        fetchOnlineChapter(bible.get(), translation, u"Romans"_s, 8, this, [this] { ++done; });
        QVERIFY(QTest::qWaitFor([this] { return done > 0; }, 10000));
        QVERIFY(bible->isChapterMissing(translation, u"Romans"_s, 8));
        QVERIFY(!bible->hasChapter(translation, u"Romans"_s, 8));
        // A file written for a failed reply would be loaded by the next fetch, which would then
        // never ask again.
        QVERIFY(!QFile::exists(BibleService::cacheFilePath(translation, u"Romans"_s, 8)));

        // Queued only after the first fetch has ended, so the first fetch cannot take it. Its
        // shape has to match the translation's route.
        gateway->enqueue(FakeReply::json(translation == u"esv"_s ? esvBody({u"again"_s}) : passageBody({u"again"_s})));
        fetchOnlineChapter(bible.get(), translation, u"Romans"_s, 8, this, [this] { ++done; });
        QVERIFY(!bible->isChapterMissing(translation, u"Romans"_s, 8));
        // The count goes on from the failed fetch, so the retry has ended once it passes 1.
        QVERIFY(QTest::qWaitFor([this] { return done > 1; }, 5000));
        QCOMPARE(gateway->requests().size(), 2);
        QCOMPARE(bible->verseTextIn(translation, u"Romans"_s, 8, 1), u"again"_s);
        QTest::qWait(100);
        QCOMPARE(done, 2);
    }

    // The caller is gone before the reply: nothing stored, nothing marked, no end.
    void contextGone_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("failed"); // the client's warning shows the reply was handled
        QTest::newRow("verses") << FakeReply::json(passageBody({u"a"_s})) << false;
        QTest::newRow("failure") << FakeReply::json({}, 500) << true;
    }

    void contextGone()
    {
        QFETCH(FakeReply, reply);
        QFETCH(bool, failed);
        gateway->enqueue(reply);
        if (failed)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^gateway: GET /v1/bible/passage status 500"_s));
        // A context of its own, deleted before the event loop has turned, so the reply cannot have
        // been handled yet.
        auto* context = new QObject;
        bool called = false;
        fetchOnlineChapter(bible.get(), u"abc"_s, u"Romans"_s, 8, context, [&called] { called = true; });
        delete context;
        // The request still goes out after its context is gone. Waiting for it also makes sure
        // that it takes the first queued reply, not the one added next.
        QVERIFY(gateway->waitForRequests(1));
        // The reply's own handling finishes with a later fetch's reply on the same client.
        gateway->enqueue(FakeReply::json(passageBody({u"b"_s})));
        // Chapter 9 leaves chapter 8 untouched, so the final checks see only what the abandoned
        // fetch did.
        fetchOnlineChapter(bible.get(), u"abc"_s, u"Romans"_s, 9, this, [this] { ++done; });
        QVERIFY(QTest::qWaitFor([this] { return done > 0; }, 5000));
        QTest::qWait(200);
        QVERIFY(!called);
        QVERIFY(!bible->hasChapter(u"abc"_s, u"Romans"_s, 8));
        QVERIFY(!bible->isChapterMissing(u"abc"_s, u"Romans"_s, 8));
    }

    // No de-duplication: each call its own request and its own end; the later reply wins.
    void twoCallsTwoRequests()
    {
        gateway->enqueue(FakeReply::json(esvBody({u"first"_s})));
        gateway->enqueue(FakeReply::json(esvBody({u"second"_s})));
        int firstDone = 0;
        int secondDone = 0;
        // The second call is made while the first is still under way, and must neither join it nor
        // be dropped.
        fetchOnlineChapter(bible.get(), u"esv"_s, u"Romans"_s, 8, this, [&] { ++firstDone; });
        fetchOnlineChapter(bible.get(), u"esv"_s, u"Romans"_s, 8, this, [&] { ++secondDone; });
        QVERIFY(QTest::qWaitFor([&] { return firstDone > 0 && secondDone > 0; }, 5000));
        QTest::qWait(100);
        QCOMPARE(firstDone, 1);
        QCOMPARE(secondDone, 1);
        QCOMPARE(gateway->requests().size(), 2);
        // value(0) yields an empty pair when there is no query, so that case fails the comparison
        // instead of reading past the end.
        for (const test::FakeRequest& request : gateway->requests())
            QCOMPARE(request.query.value(0).second, u"Romans 8"_s);
        const QString text = bible->verseTextIn(u"esv"_s, u"Romans"_s, 8, 1);
        // Which of the two replies is handled last is not fixed, so either text is accepted.
        QVERIFY2(text == u"first"_s || text == u"second"_s, qPrintable(text));
    }

    // An empty callback is allowed: the chapter is stored all the same. With no end to count, the
    // test polls the service.
    void emptyDone()
    {
        gateway->enqueue(FakeReply::json(passageBody({u"kept"_s})));
        fetchOnlineChapter(bible.get(), u"abc"_s, u"Romans"_s, 8, this, {});
        QVERIFY(QTest::qWaitFor([this] { return bible->hasChapter(u"abc"_s, u"Romans"_s, 8); }, 5000));
        QCOMPARE(bible->verseTextIn(u"abc"_s, u"Romans"_s, 8, 1), u"kept"_s);
    }

private:
    std::unique_ptr<FakeGateway> gateway;
    std::unique_ptr<BibleService> bible;
    // A counter and not a flag, so that a callback run twice is noticed.
    int done = 0;
};


// Sets up a QCoreApplication, which is enough for the event loop and the network without any
// window. The moc file is included below because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestOnlineReplies)
#include "tst_onlinereplies.moc"
