/*
 * Checks StockMediaClient against a fake gateway: the search request and its key, the reading of
 * hits, downloads to disk and preview pictures. init() starts a new fake, points the client's
 * build values at it and clears stored keys; cleanup() undoes this, because those values and keys
 * outlive a single client. Searches go through the search() helper, which returns assets or
 * failure texts. Downloads are watched with signal spies and judged by the files left in a
 * temporary folder. Replies are queued by path before the client is asked for anything, and the
 * tests then wait in the event loop.
 */
#include "StockTestSupport.h"
#include "common/FakeGateway.h"
#include "common/IsolatedNetwork.h"
#include "services/StockMediaClient.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

// Lets a FakeReply travel in a QVariant, which is how QTest stores the "reply" column of
// previews_data(). The macro has to stand at global scope, outside the type's own namespace.
Q_DECLARE_METATYPE(ryx::test::FakeReply)

using namespace Qt::StringLiterals;
using namespace stocktest;
using ryx::StockAsset;
using ryx::StockMediaClient;
using ryx::test::FakeGateway;
using ryx::test::FakeReply;

namespace {

using Query = QList<std::pair<QString, QString>>;

// Gives a real, decodable picture whose size a test can recognise. The fill is needed because a
// new QImage holds uninitialised pixels.
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// The checksum that ends a PNG chunk, worked out bit by bit without a table. It starts with all
// bits set and is inverted at the end, as the PNG format requires.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        // 0u - (crc & 1u) is a mask: a low bit of 1 gives 0xffffffff and applies the polynomial, a
        // low bit of 0 gives 0 and leaves only the shift.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The length counts the data alone, while the checksum covers type and data. For the 13 bytes of
// IHDR the length is 00 00 00 0d and the whole chunk takes 4 + 4 + 13 + 4 = 25 bytes. Both numbers
// are big-endian.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray length(4, 0);
    qToBigEndian(quint32(data.size()), length.data());
    QByteArray crc(4, 0);
    qToBigEndian(crc32(type + data), crc.data());
    return length + type + data + crc;
}

// A well-formed PNG start that claims width x height pixels of 8-bit RGBA.
QByteArray hugePngHeader(quint32 width, quint32 height)
{
    // Width fills bytes 0 to 3 and height bytes 4 to 7. The last three bytes stay zero, which
    // selects the standard compression and filter and no interlacing.
    QByteArray header(13, 0);
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 6; // RGBA
    // qCompress() puts a four-byte length of its own before the zlib stream. PNG does not know it,
    // so mid(4) cuts it off. The checksums are right, so a reader gets as far as the claimed size
    // instead of stopping at a damaged chunk.
    return "\x89PNG\r\n\x1a\n"_ba + pngChunk("IHDR", header) + pngChunk("IDAT", qCompress(QByteArray(4096, 0)).mid(4));
}

// Wraps hits in the shape of a search reply. An empty array gives a valid reply with a total of 0,
// enough for tests that only look at the request.
QByteArray hitsJson(const QJsonArray& hits)
{
    return QJsonDocument(QJsonObject{{u"total"_s, hits.size()}, {u"hits"_s, hits}}).toJson(QJsonDocument::Compact);
}

// JSON fixtures are written with ' for " to stay readable.
QByteArray q(const char* json)
{
    // Every apostrophe is replaced, so a fixture cannot contain one as text: {'total':0} becomes
    // {"total":0}.
    return QByteArray(json).replace('\'', '"');
}

// Hidden entries are included so that a leftover part file is found even if its name starts with a
// dot. The list is sorted for direct comparison. A folder that does not exist also gives an empty
// list.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestStockMedia : public QObject {
    Q_OBJECT

private slots:
    // The names must be set before the first QSettings() without arguments, which finds its store
    // by them.
    void initTestCase()
    {
        KELVANE_REQUIRE_ISOLATED_NETWORK();
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
    }

    // The keys are cleared here as well as in cleanup(), so that the first test also starts
    // without one. noKeyFailsWithoutSending() depends on this.
    void init()
    {
        fake_ = std::make_unique<FakeGateway>();
        QVERIFY2(fake_->start(), qPrintable(fake_->error()));
        useFake(*fake_);
        forgetKeys();
    }

    // QTest calls this after a failed test too. Several tests set the key with qputenv() or
    // replace the build values and do not undo it themselves, so without these calls one test's
    // key or address would reach the next.
    void cleanup()
    {
        fake_.reset();
        forgetKeys();
        StockMediaClient::restoreBuildValues();
    }

    void presetsInOrder()
    {
        // Each pair is the label and the text searched for. QList compares element by element, so
        // a changed order fails as well as a changed word.
        const QList<StockMediaClient::Preset> expected{{u"Backgrounds"_s, u"abstract background"_s},
                                                       {u"Worship"_s, u"worship church cross"_s},
                                                       {u"Nature"_s, u"nature landscape"_s},
                                                       {u"Abstract"_s, u"abstract light"_s}};
        QCOMPARE(StockMediaClient::presetCategories(), expected);
    }

    void searchSendsItsQueryInOrder_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("path");
        QTest::newRow("photos") << 0 << 20 << u"abstract background"_s << u"/api/"_s;
        QTest::newRow("videos") << 1 << 20 << u"worship church cross"_s << u"/api/videos/"_s;
        // Only kind 1 means video; 7 must go to the photo route and come back as kind 0. The text
        // "a&b=c" must arrive as one value, so its & and = have to be escaped on the way.
        QTest::newRow("other kind is photos") << 7 << 3 << u"a&b=c"_s << u"/api/"_s;
        QTest::newRow("per page unclamped, query untrimmed") << 1 << 500 << u"  lake ü  "_s << u"/api/videos/"_s;
    }

    void searchSendsItsQueryInOrder()
    {
        QFETCH(int, kind);
        QFETCH(int, perPage);
        QFETCH(QString, query);
        QFETCH(QString, path);
        QSettings().setValue(kKeyName, u"12345678-0123456789abcdef0123456789"_s);
        // The address lies on the fake itself. A hit on a foreign host would be dropped, as
        // parseHits() shows, and the list would come back empty.
        const QJsonArray videoHit{QJsonObject{
            {u"tags"_s, u"v"_s},
            {u"videos"_s, QJsonObject{{u"medium"_s, QJsonObject{{u"url"_s, QString::fromLatin1(fake_->baseUrl() + "/v.mp4")}}}}}}};
        const QJsonArray photoHit{QJsonObject{{u"tags"_s, u"p"_s},
                                              {u"largeImageURL"_s, QString::fromLatin1(fake_->baseUrl() + "/p.jpg")}}};
        fake_->enqueueFor(path, FakeReply::json(hitsJson(kind == 1 ? videoHit : photoHit)));

        const SearchOutcome outcome = search(query, kind, perPage);
        QCOMPARE(outcome.failures, QStringList());
        QVERIFY(outcome.assets);
        QCOMPARE(outcome.assets->size(), 1);
        QCOMPARE(outcome.assets->first().kind, kind == 1 ? 1 : 0);
        QCOMPARE(outcome.assets->first().tags, kind == 1 ? u"v"_s : u"p"_s);

        QCOMPARE(fake_->requests().size(), 1);
        const ryx::test::FakeRequest& request = fake_->requests().first();
        QCOMPARE(request.method, "GET"_ba);
        QCOMPARE(request.path, path);
        // A list of pairs and not a map, so the comparison also covers the order of the parameters
        // and would notice a repeated one.
        const Query expected{{u"key"_s, u"12345678-0123456789abcdef0123456789"_s},
                             {u"q"_s, query},
                             {u"per_page"_s, QString::number(perPage)},
                             {u"safesearch"_s, u"true"_s}};
        QCOMPARE(request.query, expected);
        QVERIFY(!request.hasHeader("Authorization"));
    }

    void keyPrecedence_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("keychain");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("builtIn");
        QTest::addColumn<QString>("expected");
        // The rows step down the order of precedence: setting, keychain, environment, built-in
        // value. Where several are filled in, their texts differ, so the key on the wire tells
        // which source won.
        QTest::newRow("setting over all") << u"set"_s << u"chain"_s << u"env"_s << u"built"_s << u"set"_s;
        // The blanks must survive: a stored key is sent as it is, without trimming.
        QTest::newRow("setting as stored") << u" set "_s << QString() << u"env"_s << QString() << u" set "_s;
        QTest::newRow("keychain over environment") << QString() << u"chain"_s << u"env"_s << u"built"_s << u"chain"_s;
        QTest::newRow("empty setting falls through") << QString() << QString() << u"env"_s << u"built"_s << u"env"_s;
        QTest::newRow("built-in last") << QString() << QString() << QString() << u"built"_s << u"built"_s;
    }

    // Each through a search made right after the client, so it must wait for the keychain.
    void keyPrecedence()
    {
        QFETCH(QString, setting);
        QFETCH(QString, keychain);
        QFETCH(QString, environment);
        QFETCH(QString, builtIn);
        QFETCH(QString, expected);
        // An empty column leaves that source unset. All sources have to be in place before the
        // search helper makes its client.
        if (!keychain.isEmpty())
            QVERIFY(writeSecret(keychain));
        if (!setting.isEmpty())
            QSettings().setValue(kKeyName, setting);
        if (!environment.isEmpty())
            qputenv("RYX_PIXABAY_KEY", environment.toUtf8());
        useFake(*fake_, builtIn);
        fake_->enqueueFor(u"/api/"_s, FakeReply::json(hitsJson({})));

        const SearchOutcome outcome = search(u"x"_s, 0);
        QCOMPARE(outcome.failures, QStringList());
        QVERIFY(fake_->waitForRequests(1));
        // The key is the first query parameter, so value(0) is enough. By now the lookup has
        // finished, and the synchronous apiKey() must agree with what was sent.
        QCOMPARE(fake_->requests().first().query.value(0), std::pair(u"key"_s, expected));
        QCOMPARE(StockMediaClient::apiKey(), expected);
    }

    void settingMovesIntoTheKeychain()
    {
        QSettings().setValue(kKeyName, u"moved"_s);
        StockMediaClient client;
        QCOMPARE(StockMediaClient::apiKey(), u"moved"_s); // usable before the keychain answered
        // The disappearance of the setting is the signal that the move is over. The secret is read
        // only after that, so a client that dropped the setting without having stored the key
        // would fail below.
        QVERIFY(QTest::qWaitFor([] { return !QSettings().contains(kKeyName); }, 20000));
        const ryx::SecretStore::Result stored = readSecret();
        QCOMPARE(stored.status, ryx::SecretStore::Status::Ok);
        QCOMPARE(stored.secret, u"moved"_s);

        // The next run finds it in the keychain, still ahead of the environment.
        StockMediaClient::forgetStoredKeyForTests();
        qputenv("RYX_PIXABAY_KEY", "env");
        // An optional tells a callback that has not run yet from one that ran with an empty key. A
        // plain QString would look the same in both cases.
        std::optional<QString> resolved;
        StockMediaClient::resolveApiKey(nullptr, [&](const QString& key) { resolved = key; });
        QVERIFY(QTest::qWaitFor([&] { return resolved.has_value(); }, 20000));
        QCOMPARE(*resolved, u"moved"_s);
    }

    void noKeyFailsWithoutSending()
    {
        const SearchOutcome outcome = search(u"x"_s, 1);
        QCOMPARE(outcome.failures, QStringList{u"No Pixabay API key configured."_s});
        QVERIFY(!outcome.assets);
        // Gives a request that should not exist time to reach the fake. Without the wait the count
        // could be 0 merely because it was read too early.
        QTest::qWait(100);
        QCOMPARE(fake_->requests().size(), 0);
    }

    void refusedSearchTextHoldsNoKey()
    {
        const QString key = u"87654321-fedcba9876543210fedcba9876"_s;
        qputenv("RYX_PIXABAY_KEY", key.toUtf8());
        // The reply is an HTTP 400, so the failure text comes from the network layer, and that
        // text normally quotes the full address with its query.
        fake_->enqueueFor(u"/api/"_s, FakeReply::json(q("[ERROR 400] 'key' is invalid"), 400));
        const SearchOutcome outcome = search(u"sky"_s, 0);
        QVERIFY(!outcome.assets);
        QCOMPARE(outcome.failures.size(), 1);
        const QString text = outcome.failures.first();
        QVERIFY2(text.contains(u"/api/"_s), qPrintable(text)); // the network layer's text, with its address
        // Looks for the key, for "key=" and for the search word, so hiding only the key's value is
        // not enough: the query has to be gone while the path stays.
        QVERIFY2(!text.contains(key) && !text.contains(u"key="_s) && !text.contains(u"sky"_s), qPrintable(text));
    }

    // A server that never answers must not leave a search running for ever.
    void stalledSearchFails()
    {
        // The short limit of 500 ms has to end the search, since the silent reply never will. The
        // 10 s bound below is wide so that a slow machine does not fail the test, yet well under
        // the default of 30 s.
        useFake(*fake_, u"built"_s, 500);
        fake_->enqueueFor(u"/api/videos/"_s, FakeReply::endingWith(FakeReply::Ending::Silent));
        QElapsedTimer clock;
        clock.start();
        const SearchOutcome outcome = search(u"x"_s, 1);
        QVERIFY(!outcome.assets);
        QCOMPARE(outcome.failures.size(), 1);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    }

    // These bodies arrive with a successful status. They count as a search that found nothing, not
    // as a failure.
    void unusableRepliesGiveNoHits_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not JSON") << "<html>busy</html>"_ba;
        QTest::newRow("no hits") << q("{'total':0}");
        QTest::newRow("hits not an array") << q("{'hits':{'a':1}}");
        QTest::newRow("a JSON array") << q("[1,2]");
    }

    void unusableRepliesGiveNoHits()
    {
        QFETCH(QByteArray, body);
        qputenv("RYX_PIXABAY_KEY", "k");
        fake_->enqueueFor(u"/api/"_s, FakeReply::json(body));
        const SearchOutcome outcome = search(u"x"_s, 0);
        QCOMPARE(outcome.failures, QStringList());
        // `assets` is set but empty here, whereas a failed search leaves it unset. The two checks
        // together keep these outcomes apart.
        QVERIFY(outcome.assets);
        QVERIFY(outcome.assets->isEmpty());
    }

    void parseHits_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("hit");
        QTest::addColumn<QString>("previewUrl"); // "-" when the hit is dropped
        QTest::addColumn<QString>("url");

        const auto video = [](const QByteArray& renditions, const QByteArray& extra = {}) {
            return q("{'tags':'t','videos':") + renditions + extra + "}";
        };
        // The thumbnail of "large" is empty, so the search moves on to "medium" and never gets to
        // "small". The video address follows another order and takes "medium" first, although
        // "large" has one too.
        QTest::newRow("video: first thumbnail, medium url")
            << 1
            << video(q("{'large':{'url':'https://cdn.api.example.org/l.mp4','thumbnail':''},'medium':{'url':'https://api.example.org/m.mp4','thumbnail':'https://cdn.example.net/m.jpg'},'small':{'thumbnail':'https://cdn.example.net/s.jpg'}}"))
            << u"https://cdn.example.net/m.jpg"_s << u"https://api.example.org/m.mp4"_s;
        // With no usable "medium", "large" wins over "tiny". Together with the next row this gives
        // the order medium, large, small, tiny.
        QTest::newRow("video: medium without url takes large")
            << 1 << video(q("{'medium':{'url':''},'large':{'url':'https://api.example.org/l.mp4'},'tiny':{'url':'https://api.example.org/t.mp4'}}"))
            << QString() << u"https://api.example.org/l.mp4"_s;
        QTest::newRow("video: then small, then tiny")
            << 1 << video(q("{'tiny':{'url':'https://api.example.org/t.mp4'}}")) << QString()
            << u"https://api.example.org/t.mp4"_s;
        // A thumbnail and a picture id do not save a hit: without an address to download there is
        // nothing to offer.
        QTest::newRow("video: no url at all is dropped")
            << 1 << video(q("{'large':{'thumbnail':'https://cdn.example.net/x.jpg'}}"), q(",'picture_id':'9'"))
            << u"-"_s << QString();
        // With no thumbnail in any rendition, the address is formed from the CDN base and the id:
        // 529927645 becomes /video/529927645_295x166.jpg.
        QTest::newRow("video: picture id gives the CDN thumbnail")
            << 1 << video(q("{'medium':{'url':'https://api.example.org/m.mp4'}}"), q(",'picture_id':'529927645'"))
            << u"https://cdn.example.net/video/529927645_295x166.jpg"_s << u"https://api.example.org/m.mp4"_s;
        // The id becomes part of a path, so one with a slash or a question mark could point
        // somewhere else. Only the preview is lost; the hit stays with an empty preview address.
        QTest::newRow("video: picture id with a slash is ignored")
            << 1 << video(q("{'medium':{'url':'https://api.example.org/m.mp4'}}"), q(",'picture_id':'../../x'"))
            << QString() << u"https://api.example.org/m.mp4"_s;
        QTest::newRow("video: picture id with a query is ignored")
            << 1 << video(q("{'medium':{'url':'https://api.example.org/m.mp4'}}"), q(",'picture_id':'a?b=1'"))
            << QString() << u"https://api.example.org/m.mp4"_s;
        QTest::newRow("video: http medium passes to large")
            << 1 << video(q("{'medium':{'url':'http://api.example.org/m.mp4'},'large':{'url':'https://api.example.org/l.mp4'}}"))
            << QString() << u"https://api.example.org/l.mp4"_s;
        // "large" has a foreign thumbnail and "medium" has none, so "small" supplies it. Its host
        // is a subdomain of the CDN host, which is accepted.
        QTest::newRow("video: foreign thumbnail passes to the next")
            << 1 << video(q("{'large':{'thumbnail':'https://evil.test/l.jpg'},'small':{'thumbnail':'https://img.cdn.example.net/s.jpg'},'medium':{'url':'https://api.example.org/m.mp4'}}"))
            << u"https://img.cdn.example.net/s.jpg"_s << u"https://api.example.org/m.mp4"_s;
        QTest::newRow("video: no renditions") << 1 << q("{'tags':'t'}") << u"-"_s << QString();

        QTest::newRow("photo: large image")
            << 0 << q("{'tags':'t','previewURL':'https://cdn.api.example.org/p.jpg','largeImageURL':'https://api.example.org/l.jpg','webformatURL':'https://api.example.org/w.jpg'}")
            << u"https://cdn.api.example.org/p.jpg"_s << u"https://api.example.org/l.jpg"_s;
        QTest::newRow("photo: without large image takes webformat")
            << 0 << q("{'tags':'t','webformatURL':'https://api.example.org/w.jpg'}") << QString()
            << u"https://api.example.org/w.jpg"_s;
        QTest::newRow("photo: neither is dropped") << 0 << q("{'tags':'t','previewURL':'https://api.example.org/p.jpg'}")
                                                  << u"-"_s << QString();
        // The first host ends in the text api.example.org but without a dot before it, and the
        // second only begins with it. A plain endsWith or startsWith would accept one of them. As
        // both addresses fail, the hit is dropped.
        QTest::newRow("photo: a look-alike host is foreign")
            << 0 << q("{'tags':'t','largeImageURL':'https://evilapi.example.org/l.jpg','webformatURL':'https://api.example.org.evil.test/w.jpg'}")
            << u"-"_s << QString();
        // An unusable preview is emptied and an unusable large image passes on to webformat, so
        // one bad address does not cost the whole hit.
        QTest::newRow("photo: file and data schemes")
            << 0 << q("{'tags':'t','previewURL':'data:image/png;base64,AAAA','largeImageURL':'file:///etc/passwd','webformatURL':'https://api.example.org/w.jpg'}")
            << QString() << u"https://api.example.org/w.jpg"_s;
        QTest::newRow("photo: credentials in the address")
            << 0 << q("{'tags':'t','largeImageURL':'https://user:pw@api.example.org/l.jpg'}") << u"-"_s << QString();
        // Hosts are compared without regard to case, but the address is handed on exactly as it
        // was written.
        QTest::newRow("photo: upper-case host is the same host")
            << 0 << q("{'tags':'t','largeImageURL':'https://API.Example.ORG/l.jpg'}") << QString()
            << u"https://API.Example.ORG/l.jpg"_s;
        // Parsed by the photo rules, yet the asset is expected to carry the 5 it was given. A
        // search with kind 7, by contrast, reports 0.
        QTest::newRow("any other kind reads as a photo")
            << 5 << q("{'tags':'t','largeImageURL':'https://api.example.org/l.jpg'}") << QString()
            << u"https://api.example.org/l.jpg"_s;
        QTest::newRow("not an object") << 0 << "3"_ba << u"-"_s << QString();
    }

    void parseHits()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, hit);
        QFETCH(QString, previewUrl);
        QFETCH(QString, url);
        // These two hosts decide which addresses in the rows count as the service's own. cleanup()
        // puts the build values back.
        StockMediaClient::overrideBuildValuesForTests({"https://api.example.org", "https://cdn.example.net", {}, {}, 30000});
        // The brackets are needed for the row "3": QJsonDocument accepts only an array or an
        // object at the top level.
        const QJsonDocument parsed = QJsonDocument::fromJson("[" + hit + "]");
        // Guards the fixtures. A typing error would parse to an empty array, and the rows that
        // expect a dropped hit would then pass for the wrong reason.
        QVERIFY(parsed.isArray());
        const QList<StockAsset> assets = StockMediaClient::parseHits(QJsonObject{{u"hits"_s, parsed.array()}}, kind);
        // "-" means that the hit is dropped, while an empty string means that it is kept without a
        // preview.
        if (previewUrl == u"-"_s) {
            QCOMPARE(assets.size(), 0);
            return;
        }
        QCOMPARE(assets.size(), 1);
        QCOMPARE(assets.first(), (StockAsset{kind, previewUrl, url, u"t"_s}));
    }

    void parseHitsKeepsOrder()
    {
        StockMediaClient::overrideBuildValuesForTests({"https://api.example.org", "https://cdn.example.net", {}, {}, 30000});
        // The unusable hit stands in the middle, so the test shows that leaving it out neither
        // ends the loop nor leaves a gap.
        const QJsonArray hits{QJsonObject{{u"tags"_s, u"a"_s}, {u"webformatURL"_s, u"https://api.example.org/a"_s}},
                              QJsonObject{{u"tags"_s, u"dropped"_s}},
                              QJsonObject{{u"tags"_s, u"b"_s}, {u"largeImageURL"_s, u"https://api.example.org/b"_s}}};
        const QList<StockAsset> assets = StockMediaClient::parseHits(QJsonObject{{u"hits"_s, hits}}, 0);
        QCOMPARE(assets.size(), 2);
        QCOMPARE(assets[0].tags, u"a"_s);
        QCOMPARE(assets[1].tags, u"b"_s);
    }

    void downloadReplacesOnlyWhenComplete_data()
    {
        // Carried as an int, so the enum needs no metatype declaration of its own; the test casts
        // it back.
        QTest::addColumn<int>("ending"); // FakeReply::Ending
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("declareLength");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("complete") << int(FakeReply::Ending::Complete) << 200 << true << true;
        // Without a declared length the end of the transfer is the only sign that the file is
        // complete, and that has to be enough.
        QTest::newRow("complete without length") << int(FakeReply::Ending::Complete) << 200 << false << true;
        QTest::newRow("reset half way") << int(FakeReply::Ending::Reset) << 200 << true << false;
        QTest::newRow("stalled half way") << int(FakeReply::Ending::Stall) << 200 << true << false;
        QTest::newRow("404") << int(FakeReply::Ending::Complete) << 404 << true << false;
    }

    void downloadReplacesOnlyWhenComplete()
    {
        QFETCH(int, ending);
        QFETCH(int, status);
        QFETCH(bool, declareLength);
        QFETCH(bool, replaced);
        // The stalled row ends only through this limit of 1000 ms, which keeps it well within the
        // 20 s wait.
        useFake(*fake_, {}, 1000);
        QTemporaryDir folder;
        const QString destination = folder.filePath(u"sky.jpg"_s);
        // An earlier file stands at the destination, so a failed download must leave its bytes
        // alone and a successful one must replace them.
        QFile old(destination);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old picture");
        old.close();

        FakeReply reply;
        reply.status = status;
        reply.body = QByteArray(300 * 1024, 'n');
        reply.ending = FakeReply::Ending(ending);
        // Matters for the rows that break off: 100 of 300 KiB arrive, enough for part of the file
        // to be on disk when the transfer ends.
        reply.bytesBeforeEnd = 100 * 1024;
        reply.declareLength = declareLength;
        fake_->enqueueFor(u"/get/sky.jpg"_s, reply);

        StockMediaClient client;
        QSignalSpy downloaded(&client, &StockMediaClient::downloaded);
        QSignalSpy failed(&client, &StockMediaClient::failed);
        client.download(QString::fromLatin1(fake_->baseUrl() + "/get/sky.jpg"), destination);
        // Waits for either signal, and the pause after it would reveal a second one or its
        // opposite. Exactly one of the two may come for a download.
        QVERIFY(QTest::qWaitFor([&] { return downloaded.size() + failed.size() > 0; }, 20000));
        QTest::qWait(50);

        QFile file(destination);
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (replaced) {
            QCOMPARE(downloaded.size(), 1);
            QCOMPARE(downloaded.first().value(0).toString(), destination);
            QCOMPARE(failed.size(), 0);
            QCOMPARE(file.readAll(), reply.body);
        } else {
            QCOMPARE(downloaded.size(), 0);
            QCOMPARE(failed.size(), 1);
            QVERIFY(!failed.first().value(0).toString().isEmpty());
            QCOMPARE(file.readAll(), "old picture"_ba);
        }
        QCOMPARE(entriesOf(folder.path()), QStringList{u"sky.jpg"_s}); // no part file left
        QVERIFY(!(QFileInfo(destination).permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)));
    }

    // Ended as soon as the length is announced, long before 2 GiB would have come.
    void downloadOverTheCapFails()
    {
        QTemporaryDir folder;
        // One byte over the cap is the smallest size that must be refused.
        fake_->enqueueFor(u"/huge.mp4"_s, FakeReply::generated(StockMediaClient::kMaxDownloadBytes + 1));
        StockMediaClient client;
        QSignalSpy downloaded(&client, &StockMediaClient::downloaded);
        QSignalSpy failed(&client, &StockMediaClient::failed);
        client.download(QString::fromLatin1(fake_->baseUrl() + "/huge.mp4"), folder.filePath(u"huge.mp4"_s));
        QVERIFY(QTest::qWaitFor([&] { return failed.size() > 0; }, 20000));
        QCOMPARE(downloaded.size(), 0);
        // Neither the destination nor a part file may be left behind.
        QCOMPARE(entriesOf(folder.path()), QStringList());
    }

    void downloadFailuresBeforeSending_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("relativeDestination");
        QTest::addColumn<QString>("reason"); // %1 the destination; empty: any text
        QTest::newRow("empty url") << QString() << u"stock/a.jpg"_s << u"Empty download URL."_s;
        // The parent of the destination is an ordinary file, so no folder can be made there. The
        // temporary path is not known while the rows are built, hence the %1 that the test fills
        // in later.
        QTest::newRow("stock folder is a file") << u"https://127.0.0.1:1/a.jpg"_s << u"blocker/a.jpg"_s
                                                << u"Can't write %1"_s;
        QTest::newRow("plain http") << u"http://127.0.0.1:1/a.jpg"_s << u"stock/a.jpg"_s << QString();
    }

    void downloadFailuresBeforeSending()
    {
        QFETCH(QString, url);
        QFETCH(QString, relativeDestination);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(u"stock"_s));
        QFile blocker(folder.filePath(u"blocker"_s)); // tests run as root: a file, not permissions
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString destination = folder.filePath(relativeDestination);

        StockMediaClient client;
        // The spies are connected before download() is called, so a failure reported during the
        // call is caught as well as one that comes later.
        QSignalSpy downloaded(&client, &StockMediaClient::downloaded);
        QSignalSpy failed(&client, &StockMediaClient::failed);
        client.download(url, destination);
        QVERIFY(QTest::qWaitFor([&] { return failed.size() > 0; }, 5000));
        if (!reason.isEmpty())
            QCOMPARE(failed.first().value(0).toString(), reason.contains(u"%1"_s) ? reason.arg(destination) : reason);
        else
            QVERIFY(!failed.first().value(0).toString().isEmpty());
        QCOMPARE(downloaded.size(), 0);
        QCOMPARE(entriesOf(folder.filePath(u"stock"_s)), QStringList());
    }

    void renameOntoAFolderCannotWrite()
    {
        QTemporaryDir folder;
        const QString destination = folder.filePath(u"taken"_s);
        // The destination is a folder with something in it, which a rename cannot replace. The
        // transfer itself succeeds, so the failure comes at the last step, when the part file
        // already holds all the bytes.
        QVERIFY(QDir(folder.path()).mkpath(u"taken/inside"_s));
        fake_->enqueueFor(u"/taken"_s, FakeReply::json("bytes"));
        StockMediaClient client;
        QSignalSpy failed(&client, &StockMediaClient::failed);
        client.download(QString::fromLatin1(fake_->baseUrl() + "/taken"), destination);
        QVERIFY(QTest::qWaitFor([&] { return failed.size() > 0; }, 20000));
        QCOMPARE(failed.first().value(0).toString(), u"Can't write %1"_s.arg(destination));
        QCOMPARE(entriesOf(folder.path()), QStringList{u"taken"_s});
        // The folder that was in the way must keep its content, and the check above shows that the
        // part file is gone.
        QCOMPARE(entriesOf(destination), QStringList{u"inside"_s});
    }

    void destroyedClientLeavesNoPartFile()
    {
        QTemporaryDir folder;
        FakeReply reply;
        reply.body = QByteArray(200 * 1024, 'b');
        reply.ending = FakeReply::Ending::Stall;
        reply.bytesBeforeEnd = 50 * 1024;
        fake_->enqueueFor(u"/slow.mp4"_s, reply);
        auto client = std::make_unique<StockMediaClient>();
        client->download(QString::fromLatin1(fake_->baseUrl() + "/slow.mp4"), folder.filePath(u"slow.mp4"_s));
        QVERIFY(fake_->waitForRequests(1));
        // Waiting for the part file gives the last check its meaning: had nothing been written
        // yet, the folder would be empty anyway.
        QVERIFY(QTest::qWaitFor([&] { return !entriesOf(folder.path()).isEmpty(); }, 5000)); // the part file
        client.reset();
        // Read at once, without turning the event loop, so the destructor itself has to remove the
        // file and may not leave that to a later event.
        QCOMPARE(entriesOf(folder.path()), QStringList());
    }

    void previews_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QSize>("expected"); // invalid: no callback
        QTest::newRow("png") << FakeReply::json(png(40, 30)) << QSize(40, 30);
        // The signature is right and the rest is not, so a look at the first bytes alone would
        // take this for a picture.
        QTest::newRow("corrupt bytes") << FakeReply::json("\x89PNG\r\n\x1a\nnot really") << QSize();
        // The reply is small, but 30000 x 30000 pixels at 4 bytes each would take 3.6 GB once
        // decoded. The limit on bytes received cannot catch this.
        QTest::newRow("30000 x 30000 header") << FakeReply::json(hugePngHeader(30000, 30000)) << QSize();
        // The body begins with a real 4 x 4 PNG, so a decoder would be content with it and only
        // the size limit can turn it down.
        QTest::newRow("over 8 MiB") << FakeReply::generated(StockMediaClient::kMaxPreviewBytes + 1, png(4, 4)) << QSize();
        QTest::newRow("404 with a picture") << FakeReply::json(png(4, 4), 404) << QSize();
    }

    void previews()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QSize, expected);
        fake_->enqueueFor(u"/thumb.jpg"_s, reply);
        StockMediaClient client;
        int calls = 0;
        QSize got;
        client.fetchPreview(QString::fromLatin1(fake_->baseUrl() + "/thumb.jpg"), nullptr, [&](const QPixmap& picture) {
            ++calls;
            got = picture.size();
        });
        if (expected.isValid()) {
            // A rejected preview gives no signal to wait for. The other branch therefore makes
            // sure that the request was sent and then allows half a second for a callback that
            // should not come.
            QVERIFY(QTest::qWaitFor([&] { return calls > 0; }, 20000));
        } else {
            QVERIFY(fake_->waitForRequests(1));
            QTest::qWait(500);
        }
        QCOMPARE(calls, expected.isValid() ? 1 : 0);
        // A QSize that was never assigned is invalid and equals the invalid size in the rows
        // without a callback, so one comparison serves both cases.
        QCOMPARE(got, expected);
    }

    void previewOutlivedByNoContext()
    {
        FakeReply reply = FakeReply::json(png(8, 8));
        reply.delayMs = 200;
        fake_->enqueueFor(u"/late.png"_s, reply);
        fake_->enqueueFor(u"/kept.png"_s, reply);
        StockMediaClient client;
        auto tile = std::make_unique<QObject>();
        auto other = std::make_unique<QObject>();
        // The counters are shared with the callbacks, so a late call would still find them alive
        // after the test function has returned.
        auto calls = std::make_shared<int>(0);
        auto keptCalls = std::make_shared<int>(0);
        QObject* gone = tile.get();
        client.fetchPreview(QString::fromLatin1(fake_->baseUrl() + "/late.png"), tile.get(),
                            [gone, calls](const QPixmap&) { ++*calls, gone->setObjectName(u"touched"_s); });
        client.fetchPreview(QString::fromLatin1(fake_->baseUrl() + "/kept.png"), other.get(),
                            [keptCalls](const QPixmap&) { ++*keptCalls; });
        // Destroyed while both replies are still held back by their 200 ms delay. The second
        // preview serves as the clock: once it has arrived, the first has had the same time to
        // come.
        tile.reset();
        QVERIFY(QTest::qWaitFor([&] { return *keptCalls > 0; }, 20000));
        QTest::qWait(100);
        QCOMPARE(*calls, 0);
    }

private:
    // Made anew by init() for every test and data row, so queued replies and recorded requests do
    // not carry over.
    std::unique_ptr<FakeGateway> fake_;
};

// The full GUI application is needed because previews are delivered as QPixmap, which cannot be
// used without a QGuiApplication.
QTEST_MAIN(TestStockMedia)
#include "tst_stockmedia.moc"
