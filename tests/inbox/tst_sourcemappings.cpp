// The source-mapping store on real files in the test's home: what a file reads as, the exact
// bytes it writes, times kept to the millisecond, pruning against a real engine, and that
// neither a broken file nor a failed save loses a mapping.
#include "engine/KelvaneEngine.h"
#include "inbox/SourceMapping.h"
#include "inbox/SourceMappingStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using ryx::SourceMapping;
using ryx::SourceMappingStore;

namespace {

// Zero point of the times in this test. The file's updatedAt counts seconds from here, while the
// helpers count milliseconds, so 1.5 in a file is described as 1500. A missing or unusable time
// reads as this very instant.
const QDateTime kReference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

// The location depends on the organization and application names, so it is asked for anew on each
// call and is only right once initTestCase has set them.
QString appData()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// A store file of its own for each test, inside the application data folder.
QString freshPath(const QString& name)
{
    // The whole folder goes, not just the file, so a store has to make the folder again when it
    // saves. Asking twice for one name deletes what the first call's user wrote, which is how the
    // rows of a data-driven test start clean.
    const QString folder = appData() + u"/mappings-"_s + name;
    QDir(folder).removeRecursively();
    return folder + u"/source-mappings.json"_s;
}

// The kind is a plain int so that a test can pass one outside the enumeration, such as 9. The
// default time of 0 is also what a missing updatedAt reads as.
SourceMapping mapping(const QString& source, int kind, const QString& id, const QString& fingerprint = {},
                      qint64 msSinceReference = 0)
{
    SourceMapping result;
    result.source = source;
    result.fingerprint = fingerprint;
    result.target = {kind, id};
    result.updatedAt = kReference.addMSecs(msSinceReference);
    return result;
}

// "source|kind|id|fingerprint|ms" per mapping, sorted, joined by newlines; a mapping filed
// under another key than its source, or a time not in UTC, shows.
QString describe(const QHash<QString, SourceMapping>& mappings)
{
    QStringList lines;
    for (auto it = mappings.cbegin(); it != mappings.cend(); ++it) {
        const SourceMapping& m = it.value();
        // A theme t1 without fingerprint, filed under its source a and dated at the reference,
        // gives "a|2|t1||0". The empty field stays visible between its bars.
        QString line = u"%1|%2|%3|%4|%5"_s.arg(m.source).arg(m.target.kind).arg(m.target.id, m.fingerprint)
                           .arg(kReference.msecsTo(m.updatedAt));
        if (it.key() != m.source)
            line.prepend(it.key() + u" => "_s);
        if (m.updatedAt.timeSpec() != Qt::UTC)
            line += u" (not UTC)"_s;
        lines << line;
    }
    // A QHash has no fixed order of iteration, so without the sort equal mappings could give
    // different texts.
    lines.sort();
    return lines.join(u'\n');
}

// The check macros return from this helper only. They mark the running test as failed, but the
// caller carries on with its next line.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that can't be opened gives the same empty bytes as an empty one, so a missing file shows
// up in the caller's comparison.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes the members without their enclosing braces and puts no commas between them. Rows with
// several members therefore end each one but the last with a comma inside its own literal.
QByteArray wrap(const char* members)
{
    return QByteArray(R"({"mappings":{)") + members + "}}";
}

// Moves the file's modification time well into the past, so a rewrite shows.
const QDateTime kOldTime(QDate(2020, 5, 1), QTime(12, 0), Qt::UTC);
void ageFile(const QString& path)
{
    QFile file(path);
    // Changing the time needs an open file, and ReadWrite without Truncate leaves the content as
    // it was.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(kOldTime, QFileDevice::FileModificationTime));
}
QDateTime modified(const QString& path)
{
    return QFileInfo(path).fileTime(QFileDevice::FileModificationTime).toUTC();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot with a partner ending
// in _data once per row of it. The order matters at the start: the names must be set first, and
// the check for a missing folder must come before any other test writes there. After that each
// test works on a store file of its own, though pruneAgainstTheEngine clears the whole application
// data folder.
class SourceMappingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both names go into the application data path and into the place a default QSettings
        // uses, so they must be set before the shared store or the engine is first used.
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
    }

    // Runs first, before anything has made the application data folder.
    void firstRecordMakesFolderAndFile()
    {
        const QString expected = appData() + u"/source-mappings.json"_s;
        // A folder left over from an earlier run fails here, since the test could then not show
        // that recording makes it.
        QVERIFY(!QFileInfo::exists(appData()));
        SourceMappingStore& store = SourceMappingStore::instance();
        QCOMPARE(&SourceMappingStore::instance(), &store);
        QCOMPARE(store.path(), expected);
        QVERIFY(store.mappings().isEmpty());

        store.recordAll({mapping(u"file:/in/a.pro"_s, SourceMapping::Target::libraryEntry, u"lib-1a2b3c4d"_s)});
        QVERIFY(QFileInfo(expected).isFile());
        // A second store on the same path reads from disk, so this proves the file's content and
        // not just the map in memory.
        QCOMPARE(describe(SourceMappingStore(expected).mappings()), u"file:/in/a.pro|0|lib-1a2b3c4d||0"_s);
    }

    // Each row gives the bytes of a file and the describe() text they must read as, empty when no
    // mapping survives. The kinds show as numbers: libraryEntry 0, mediaAsset 1, theme 2 and
    // serviceTemplate 3.
    void readsTheFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QByteArray>("gone"); // not in the file once saved again

        QTest::newRow("no source: the member name") << wrap(R"("file:/a":{"target":{"theme":{"_0":"t1"}}})")
                                                    << u"file:/a|2|t1||0"_s << QByteArray();
        QTest::newRow("source not a string") << wrap(R"("file:/a":{"source":7,"target":{"theme":{"_0":"t1"}}})")
                                             << u"file:/a|2|t1||0"_s << QByteArray();
        QTest::newRow("source over the member name")
            << wrap(R"("x":{"source":"file:/b","target":{"mediaAsset":{"_0":"m1"}}})") << u"file:/b|1|m1||0"_s
            << QByteArray(R"("x")");
        // The order in the file doesn't count. In a, mediaAsset sorts before theme and gives kind
        // 1 though written second; in b, libraryEntry sorts before serviceTemplate and gives kind
        // 0.
        QTest::newRow("two-member target: first name sorted")
            << wrap(R"("a":{"target":{"theme":{"_0":"t"},"mediaAsset":{"_0":"m"}}},)"
                    R"("b":{"target":{"serviceTemplate":{"_0":"s"},"libraryEntry":{"_0":"l"}}})")
            << u"a|1|m||0\nb|0|l||0"_s << QByteArray();
        QTest::newRow("unknown kind dropped")
            << wrap(R"("a":{"target":{"song":{"_0":"x"}}},"b":{"target":{"serviceTemplate":{"_0":"s"}}})")
            << u"b|3|s||0"_s << QByteArray(R"("song")");
        // Only the first name in sorted order is looked at. Here that is the unknown "asset", so
        // the mapping is dropped although a usable theme follows.
        QTest::newRow("unknown kind sorting first")
            << wrap(R"("a":{"target":{"asset":{"_0":"x"},"theme":{"_0":"t"}}})") << QString()
            << QByteArray(R"("theme")");
        QTest::newRow("empty, missing or plain target dropped")
            << wrap(R"("a":{"target":{}},"b":{"source":"b"},"c":{"target":"theme"},"d":[1])") << QString()
            << QByteArray();
        // An object under a known kind is enough to keep the mapping. Unlike an empty target, a
        // missing id only leaves the id empty.
        QTest::newRow("no _0: empty id") << wrap(R"("a":{"target":{"theme":{}}})") << u"a|2|||0"_s
                                         << QByteArray();
        QTest::newRow("_0 not a string") << wrap(R"("a":{"target":{"theme":{"_0":5}}})") << u"a|2|||0"_s
                                         << QByteArray();
        QTest::newRow("fingerprint kept") << wrap(R"("a":{"fingerprint":"12-ab","target":{"theme":{"_0":"t"}}})")
                                          << u"a|2|t|12-ab|0"_s << QByteArray();
        QTest::newRow("updatedAt 0") << wrap(R"("a":{"target":{"theme":{"_0":"t"}},"updatedAt":0})")
                                     << u"a|2|t||0"_s << QByteArray();
        QTest::newRow("updatedAt 1.5") << wrap(R"("a":{"target":{"theme":{"_0":"t"}},"updatedAt":1.5})")
                                       << u"a|2|t||1500"_s << QByteArray();
        // 0.0019 s is 1.9 ms and must give 1, and -1.9 ms must give -1. Rounding to nearest would
        // give 2 and -2, and rounding down would turn the negative one into -2.
        QTest::newRow("updatedAt a fraction of a ms: cut toward zero")
            << wrap(R"("a":{"target":{"theme":{"_0":"t"}},"updatedAt":0.0019},)"
                    R"("b":{"target":{"theme":{"_0":"t"}},"updatedAt":-0.0019})")
            << u"a|2|t||1\nb|2|t||-1"_s << QByteArray();
        // The double nearest 1.005 lies just below it, and times 1000 it comes to slightly under
        // 1005, so a plain cut gives 1004. With the row above, this rules out both plain cutting
        // and plain rounding.
        QTest::newRow("updatedAt 1.005 keeps its millisecond")
            << wrap(R"("a":{"target":{"theme":{"_0":"t"}},"updatedAt":1.005})") << u"a|2|t||1005"_s
            << QByteArray();
        QTest::newRow("updatedAt before the reference")
            << wrap(R"("a":{"target":{"theme":{"_0":"t"}},"updatedAt":-86400.25})") << u"a|2|t||-86400250"_s
            << QByteArray();
        // Each of the four keeps its mapping and loses only its time. 1e300 s is finite in
        // milliseconds but far beyond a qint64, -1e13 s would fit one yet is still refused, and
        // 1.7e308 overflows to infinity when multiplied by 1000.
        QTest::newRow("updatedAt a string, out of range or infinite in ms: as missing")
            << wrap(R"("a":{"target":{"theme":{"_0":"t"}},"updatedAt":"5"},)"
                    R"("b":{"target":{"theme":{"_0":"t"}},"updatedAt":1e300},)"
                    R"("c":{"target":{"theme":{"_0":"t"}},"updatedAt":-1e13},)"
                    R"("d":{"target":{"theme":{"_0":"t"}},"updatedAt":1.7e308})")
            << u"a|2|t||0\nb|2|t||0\nc|2|t||0\nd|2|t||0"_s << QByteArray();
        // The two members differ in name but share the source s, so they collide in the map. The
        // second replaces the first instead of being dropped.
        QTest::newRow("one source twice: the later member")
            << wrap(R"("m1":{"source":"s","target":{"theme":{"_0":"first"}}},)"
                    R"("m2":{"source":"s","target":{"theme":{"_0":"second"}}})")
            << u"s|2|second||0"_s << QByteArray(R"("first")");
        QTest::newRow("mappings not an object") << QByteArray(R"({"mappings":[1,2]})") << QString() << QByteArray();
        QTest::newRow("root an array") << QByteArray(R"([{"mappings":{}}])") << QString() << QByteArray();
        // The length is passed because the literal starts with a zero byte, where a QByteArray
        // made without a length would end.
        QTest::newRow("not JSON") << QByteArray("\x00\xff{{", 4) << QString() << QByteArray();
        QTest::newRow("empty file") << QByteArray() << QString() << QByteArray();
    }

    // Whatever a file reads as is what the next save writes: dropped members are gone from
    // the file too.
    void readsTheFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QFETCH(QByteArray, gone);
        const QString path = freshPath(u"read"_s);
        writeFile(path, bytes);
        SourceMappingStore store(path);
        QCOMPARE(describe(store.mappings()), expected);

        // Saved with no change in between, so the file is written from the map just read, even
        // where the old bytes weren't JSON.
        store.save();
        const QByteArray saved = readFile(path);
        QCOMPARE(describe(SourceMappingStore(path).mappings()), expected);
        // Reading back can't reveal a dropped member that stayed in the file, as it would be
        // dropped again. Hence the search in the raw bytes, which are printed on failure.
        QVERIFY2(gone.isEmpty() || !saved.contains(gone), saved.constData());
    }

    void writesExactBytes()
    {
        const QString path = freshPath(u"bytes"_s);
        SourceMappingStore store(path);
        // Handed over out of order on purpose: the file must come out sorted by source, whatever
        // the order of recording.
        store.recordAll({
            mapping(u"file:/in/Sunday.pro#playlist:Sunday"_s, SourceMapping::Target::serviceTemplate,
                    u"st-0a1b2c3d"_s, u"2048-00112233445566778899aabbccddeeff"_s, 789'654'321'123),
            mapping(u"file:/in/Amazing Grace.pro"_s, SourceMapping::Target::libraryEntry, u"lib-9f8e7d6c"_s,
                    u"4096-ffeeddccbbaa99887766554433221100"_s, 1'500),
            mapping(u"file:/in/loop.mp4"_s, SourceMapping::Target::mediaAsset,
                    u"5b0f3c2e-7d41-4a6b-9c3e-1f2a3b4c5d6e"_s, QString(), -250),
        });
        // Compact JSON with members sorted by character code, so the capitals of "Amazing" and
        // "Sunday" come before "loop". An empty fingerprint is left out altogether. Times turn
        // from milliseconds into seconds: 1500 into 1.5, 789654321123 into 789654321.123 and -250
        // into -0.25.
        QCOMPARE(readFile(path),
                 QByteArray(R"({"mappings":{)"
                            R"("file:/in/Amazing Grace.pro":{)"
                            R"("fingerprint":"4096-ffeeddccbbaa99887766554433221100",)"
                            R"("source":"file:/in/Amazing Grace.pro",)"
                            R"("target":{"libraryEntry":{"_0":"lib-9f8e7d6c"}},"updatedAt":1.5},)"
                            R"("file:/in/Sunday.pro#playlist:Sunday":{)"
                            R"("fingerprint":"2048-00112233445566778899aabbccddeeff",)"
                            R"("source":"file:/in/Sunday.pro#playlist:Sunday",)"
                            R"("target":{"serviceTemplate":{"_0":"st-0a1b2c3d"}},"updatedAt":789654321.123},)"
                            R"("file:/in/loop.mp4":{"source":"file:/in/loop.mp4",)"
                            R"("target":{"mediaAsset":{"_0":"5b0f3c2e-7d41-4a6b-9c3e-1f2a3b4c5d6e"}},)"
                            R"("updatedAt":-0.25})"
                            R"(}})"));
    }

    // Every written time reads back to its millisecond, where multiplying by 1000 and cutting
    // loses one on some of them.
    void timesKeepTheirMillisecond()
    {
        const QString path = freshPath(u"times"_s);
        const qint64 span = kReference.msecsTo(QDateTime(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC));
        // A fixed seed draws the same times on every run, so a failure can be repeated.
        QRandomGenerator random(2001);
        QList<SourceMapping> written;
        for (int i = 0; i < 20000; ++i) {
            // The span of 99 years is about 3.1 million million milliseconds, too large for 32
            // bits, hence the 64-bit overload of bounded. Its upper limit is exclusive.
            written << mapping(u"s%1"_s.arg(i), SourceMapping::Target::theme, u"t"_s, QString(),
                               qint64(random.bounded(quint64(span))));
        }
        SourceMappingStore(path).recordAll(written);

        const SourceMappingStore store(path);
        QCOMPARE(store.mappings().size(), written.size());
        int plainCutLosses = 0;
        const QJsonObject members = QJsonDocument::fromJson(readFile(path)).object().value("mappings"_L1).toObject();
        for (const SourceMapping& m : std::as_const(written)) {
            QCOMPARE(store.find(m.source)->updatedAt, m.updatedAt);
            const double seconds = members.value(m.source).toObject().value("updatedAt"_L1).toDouble();
            // Adds one for each time that the naive conversion gets wrong, working on the number
            // as it stands in the file.
            plainCutLosses += qint64(seconds * 1000) != kReference.msecsTo(m.updatedAt);
        }
        // Guards the test itself: if no drawn time tripped the plain cut, the comparisons above
        // would pass for a naive reader too.
        QVERIFY2(plainCutLosses > 0, qPrintable(QString::number(plainCutLosses)));
    }

    void laterMappingOfASourceWins()
    {
        const QString path = freshPath(u"twice"_s);
        SourceMappingStore store(path);
        // The source a occurs twice in one call and b again in the next, so both ways of replacing
        // are covered. The new mapping takes over whole: a goes from theme t1 to media asset m1
        // with fingerprint f.
        store.recordAll({mapping(u"a"_s, SourceMapping::Target::theme, u"t1"_s),
                         mapping(u"b"_s, SourceMapping::Target::theme, u"t2"_s),
                         mapping(u"a"_s, SourceMapping::Target::mediaAsset, u"m1"_s, u"f"_s)});
        store.recordAll({mapping(u"b"_s, SourceMapping::Target::libraryEntry, u"l1"_s)});
        QCOMPARE(describe(store.mappings()), u"a|1|m1|f|0\nb|0|l1||0"_s);
        QCOMPARE(describe(SourceMappingStore(path).mappings()), describe(store.mappings()));
        QCOMPARE(store.find(u"a"_s)->target.id, u"m1"_s);
        // The lookup takes the source exactly as recorded and adds no prefix of its own.
        QVERIFY(!store.find(u"file:a"_s));
    }

    void pruneAgainstTheEngine_data()
    {
        // The value is the source name of the mapping that must go, and also selects the deletion
        // in the test. Empty means nothing is deleted.
        QTest::addColumn<QString>("gone");
        QTest::newRow("nothing gone") << QString();
        QTest::newRow("song deleted") << u"song"_s;
        QTest::newRow("asset removed") << u"asset"_s;
        QTest::newRow("theme removed") << u"theme"_s;
        QTest::newRow("template deleted") << u"template"_s;
    }

    // Prune drops the one mapping whose target went and rewrites the file; with nothing gone,
    // it and an empty recordAll leave the file alone.
    void pruneAgainstTheEngine()
    {
        QFETCH(QString, gone);
        QDir(appData()).removeRecursively(); // the engine's library, and any earlier mapping file
        // Settings are kept apart from the data folder, so they are cleared separately, and before
        // the engine is constructed.
        QSettings().clear();
        ryx::KelvaneEngine engine;
        ryx::Song song;
        song.title = u"Amazing Grace"_s;
        song = engine.createSong(song);
        ryx::MediaAsset asset;
        asset.url = u"file:///in/loop.mp4"_s;
        engine.addMediaAsset(asset);
        ryx::Theme theme;
        engine.upsertTheme(theme);
        ryx::ServiceTemplate serviceTemplate;
        serviceTemplate.name = u"Sunday"_s;
        engine.upsertServiceTemplate(serviceTemplate);

        const QString path = freshPath(u"prune"_s);
        SourceMappingStore store(path);
        // The sources are spelled like the values of the rows, so the expected list is all of them
        // minus the one gone. Kind 9 belongs to no known target and must survive pruning in
        // memory.
        store.recordAll({mapping(u"song"_s, SourceMapping::Target::libraryEntry, song.id),
                         mapping(u"asset"_s, SourceMapping::Target::mediaAsset, asset.id),
                         mapping(u"theme"_s, SourceMapping::Target::theme, theme.id),
                         mapping(u"template"_s, SourceMapping::Target::serviceTemplate, serviceTemplate.id),
                         mapping(u"unknown kind"_s, 9, u"anything"_s)});
        // Aged only after the first write, so that an unchanged time afterwards proves that
        // neither of the next two calls wrote the file.
        ageFile(path);
        store.recordAll({});
        store.prune(engine);
        QCOMPARE(modified(path), kOldTime);

        if (gone == "song"_L1)
            QVERIFY(engine.deleteSong(song.id, engine.songById(song.id)->rev));
        else if (gone == "asset"_L1)
            engine.removeMediaAsset(asset.id);
        else if (gone == "theme"_L1)
            engine.removeTheme(theme.id);
        else if (gone == "template"_L1)
            engine.deleteServiceTemplate(serviceTemplate.id);
        store.prune(engine);

        QStringList kept{u"asset"_s, u"song"_s, u"template"_s, u"theme"_s, u"unknown kind"_s};
        // With nothing gone this removes nothing, since no source in the list is empty.
        kept.removeAll(gone);
        QStringList sources = store.mappings().keys();
        sources.sort();
        QCOMPARE(sources, kept);
        // Holds both ways: the file must be rewritten when a target went and left alone when none
        // did.
        QCOMPARE(modified(path) != kOldTime, !gone.isEmpty());
        // The file holds every mapping with a kind it can name.
        kept.removeAll(u"unknown kind"_s);
        sources = SourceMappingStore(path).mappings().keys();
        sources.sort();
        QCOMPARE(sources, kept);
    }

    void sourceKeys_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QString>("expected");
        const QString here = QDir::currentPath();
        QTest::newRow("absolute") << u"/srv/Inbox/a.pro"_s << QString() << u"file:/srv/Inbox/a.pro"_s;
        // The "#" appears only when there is a fragment; the row above, without one, ends at the
        // path.
        QTest::newRow("fragment") << u"/srv/Inbox/a.pro"_s << u"playlist:Sunday"_s
                                  << u"file:/srv/Inbox/a.pro#playlist:Sunday"_s;
        // Doubled slashes, "." and ".." are resolved, so different spellings of one path share a
        // key and so a single mapping.
        QTest::newRow("cleaned") << u"/srv//Inbox/./old/../a.pro"_s << QString() << u"file:/srv/Inbox/a.pro"_s;
        // Since a "#" in the path or fragment stays as it is, a key can hold several and can't be
        // split back reliably at the first one.
        QTest::newRow("nothing encoded") << u"/srv/In box/ä#1.pro"_s << u"Song #1 ✝"_s
                                         << u"file:/srv/In box/ä#1.pro#Song #1 ✝"_s;
        QTest::newRow("relative") << u"b.txt"_s << QString() << u"file:"_s + here + u"/b.txt"_s;
        QTest::newRow("relative through ..") << u"a/../b.txt"_s << QString() << u"file:"_s + here + u"/b.txt"_s;
        // A Windows path is relative here; its backslashes still become slashes.
        QTest::newRow("backslashes") << u"C:\\Inbox\\a.pro"_s << u"playlist:Sunday"_s
                                     << u"file:"_s + here + u"/C:/Inbox/a.pro#playlist:Sunday"_s;
    }

    void sourceKeys()
    {
        QFETCH(QString, path);
        QFETCH(QString, fragment);
        QFETCH(QString, expected);
        QCOMPARE(ryx::sourceKey(path, fragment), expected);
    }

    // A file cut short reads as empty and the next save replaces it whole.
    void halfCutFileStartsEmpty()
    {
        const QString path = freshPath(u"cut"_s);
        SourceMappingStore(path).recordAll({mapping(u"a"_s, 0, u"l1"_s), mapping(u"b"_s, 1, u"m1"_s),
                                            mapping(u"c"_s, 2, u"t1"_s)});
        const QByteArray whole = readFile(path);
        // Half the bytes end before the closing braces, so the text is no longer valid JSON, and
        // even mappings that lie complete in the first half are not recovered.
        writeFile(path, whole.left(whole.size() / 2));

        SourceMappingStore store(path);
        QVERIFY(store.mappings().isEmpty());
        store.recordAll({mapping(u"d"_s, 3, u"s1"_s, u"f"_s, 42)});
        QCOMPARE(describe(SourceMappingStore(path).mappings()), u"d|3|s1|f|42"_s);
    }

    // A plain file where the folder must be made: each save fails with one warning and
    // nothing else, the map keeps every mapping, and once the way is clear one save writes
    // them all.
    void failedSaveKeepsTheMappings()
    {
        // Cuts off the last part of the path, the file name, and leaves the test's folder.
        const QString base = freshPath(u"blocked"_s).section(u'/', 0, -2);
        const QString blocker = base + u"/data"_s;
        writeFile(blocker, "not a folder");
        const QString path = blocker + u"/mappings/source-mappings.json"_s;
        // From here on an unannounced warning fails the test. Each ignoreMessage lets one matching
        // message through and fails the test if it never comes, so it is repeated before each save
        // that must fail.
        QTest::failOnWarning(QRegularExpression(u".*"_s));

        SourceMappingStore store(path);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"could not create .*/data/mappings"_s));
        store.recordAll({mapping(u"a"_s, 0, u"l1"_s)});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"could not create .*/data/mappings"_s));
        store.recordAll({mapping(u"b"_s, 1, u"m1"_s)});
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(describe(store.mappings()), u"a|0|l1||0\nb|1|m1||0"_s);
        QVERIFY(store.find(u"a"_s));

        QVERIFY(QFile::remove(blocker));
        // Only c is passed, yet a and b must reach the file too, because a save writes the whole
        // map and not just the new mappings.
        store.recordAll({mapping(u"c"_s, 2, u"t1"_s)});
        QCOMPARE(describe(SourceMappingStore(path).mappings()), u"a|0|l1||0\nb|1|m1||0\nc|2|t1||0"_s);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(SourceMappingsTest)
#include "tst_sourcemappings.moc"
