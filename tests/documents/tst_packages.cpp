// Media moving into and out of packages, package entry lookup, unpacking, and packages
// crafted to reach outside themselves.
#include "PackageFiles.h"
#include "common/ProgramCatalogue.h"

#include "documentio/RyxDocumentIO.h"
#include "documents/packages/DocumentJson.h"
#include "documents/packages/DocumentsFolder.h"
#include "documents/packages/FileNames.h"
#include "documents/packages/RyxPackage.h"
#include "engine/EngineTestSupport.h"
#include "engine/KelvaneEngine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace packagetest;

namespace {

// Bytes that don't parse, or that hold an array at the top, give an empty object here, so a failed
// pack shows up as an empty refs list in the comparison.
QJsonObject objectOf(const QByteArray& bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// Order is the contract between this helper and refsOf(): the strings go in as one array, and the
// tests compare what comes out by position.
QByteArray documentWith(const QJsonArray& strings)
{
    return jsonToBytes(QJsonObject{{"refs"_L1, strings}}, true);
}

// An entry that isn't a string comes back as an empty string instead of being skipped, so the
// positions still line up with the input.
QStringList refsOf(const QByteArray& bytes)
{
    QStringList refs;
    for (const QJsonValue& value : objectOf(bytes).value("refs"_L1).toArray())
        refs.append(value.toString());
    return refs;
}

} // namespace

// Qt Test runs init() and cleanup() around each test and each data row, while a _data slot runs
// once, ahead of init() for its rows. The rows therefore use "@" for paths, and the test body
// fills them in.
class PackagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oneFileNamedThreeWaysPacksOnce();
    void sameNamesGetNumbered();
    void stringsThatStay_data();
    void stringsThatStay();
    void packingNeedsJson();
    void unpackingResolvesOncePerEntry();
    void unpackingLeavesEscapesAlone();
    void entryLookup();
    void unpackingPackages();
    void copiesIntoDocumentsMedia();
    void craftedZipPackages_data();
    void craftedZipPackages();
    void folderPackageLinksLeadNowhere();

private:
    // Lives as long as the test object. Files written straight into it, such as outside.ryxsong,
    // outlast a single test, because cleanup() clears only the files, package and tmp folders.
    QTemporaryDir m_tmp;
    QString m_files; // media on the "exporting machine"
    QString m_package;
};

void PackagesTest::initTestCase()
{
    enginetest::useApplicationNames();
    // On Unix, Qt takes its temporary folder from TMPDIR, so unpack folders land inside m_tmp,
    // where cleanup() can look for leftovers.
    qputenv("TMPDIR", QFile::encodeName(m_tmp.filePath(u"tmp"_s)));
    QVERIFY(installEnglishCatalogue());
}

void PackagesTest::init()
{
    enginetest::resetLibrary();
    // cleanup() deletes this folder after each test, and a temporary folder can't be made under a
    // parent that is gone.
    QDir().mkpath(m_tmp.filePath(u"tmp"_s));
    // Only the path is set, the folder isn't created. Tests rely on writeFile or mkpath to make
    // it.
    m_files = m_tmp.filePath(u"files"_s);
    m_package = m_tmp.filePath(u"package"_s);
    QDir().mkpath(m_package);
    // Media left by an earlier test would shift the numbered names, for example turning an
    // expected "x.jpg" into "x 2.jpg".
    QDir(documentsRoot()).removeRecursively();
}

void PackagesTest::cleanup()
{
    QDir(m_files).removeRecursively();
    QDir(m_package).removeRecursively();
    // Has to run before tmp is removed, or there would be nothing left to find. It also means a
    // test that unpacks a package must delete the folder itself. The plain outside.ryxsong that
    // craftedZipPackages() leaves in tmp must not be counted as staging.
    QCOMPARE(stagingLeftIn(m_tmp.filePath(u"tmp"_s)), QStringList());
    QDir(m_tmp.filePath(u"tmp"_s)).removeRecursively();
}

void PackagesTest::oneFileNamedThreeWaysPacksOnce()
{
    const QString picture = m_files + u"/Sun rise.jpg"_s;
    QVERIFY(writeFile(picture, "jpeg bytes"));
    const QString url = QUrl::fromLocalFile(picture).toString();
    const QString upper = u"FILE://"_s + url.mid(7);
    const QStringList refs = refsOf(RyxPackage::packMedia(
        documentWith({upper, url, picture, m_files + u"/./Sun rise.jpg"_s}), m_package));
    // The prefix records which form the string had, URL or path, so unpacking can restore the same
    // form. The name after it is plain text in both cases, with the space not percent-encoded.
    QCOMPARE(refs, (QStringList{u"ryx-package-url:Media/Sun rise.jpg"_s, u"ryx-package-url:Media/Sun rise.jpg"_s,
                                u"ryx-package-path:Media/Sun rise.jpg"_s, u"ryx-package-path:Media/Sun rise.jpg"_s}));
    // Four references share one copy, so the spellings, including the one with "/./", must be
    // brought to a common path before they are compared.
    QCOMPARE(filesBelow(m_package), (QMap<QString, QByteArray>{{u"Media/Sun rise.jpg"_s, "jpeg bytes"_ba}}));
}

void PackagesTest::sameNamesGetNumbered()
{
    QVERIFY(writeFile(m_files + u"/a/x.jpg"_s, "first"));
    QVERIFY(writeFile(m_files + u"/b/x.jpg"_s, "other"));
    // The first file is named again at the end to show that names are remembered per source file.
    // It gets "x.jpg" back instead of a third name, while b/x.jpg takes the next free number,
    // placed before the suffix.
    const QStringList refs = refsOf(RyxPackage::packMedia(
        documentWith({m_files + u"/a/x.jpg"_s, m_files + u"/b/x.jpg"_s, m_files + u"/a/x.jpg"_s}), m_package));
    QCOMPARE(refs, (QStringList{u"ryx-package-path:Media/x.jpg"_s, u"ryx-package-path:Media/x 2.jpg"_s,
                                u"ryx-package-path:Media/x.jpg"_s}));
    QCOMPARE(filesBelow(m_package),
             (QMap<QString, QByteArray>{{u"Media/x.jpg"_s, "first"_ba}, {u"Media/x 2.jpg"_s, "other"_ba}}));
}

void PackagesTest::stringsThatStay_data()
{
    QTest::addColumn<QString>("text"); // "@" stands for the test's media folder

    // This file exists on Unix systems, so the string isn't left alone merely because there is
    // nothing to copy.
    QTest::newRow("a private file in a lyric") << u"/etc/passwd"_s;
    QTest::newRow("a private file as a URL") << u"file:///etc/passwd"_s;
    QTest::newRow("a file without a media kind") << u"@/notes.txt"_s;
    // The test never writes this file. The suffix is right, but there is nothing to pack.
    QTest::newRow("a missing picture") << u"@/gone.jpg"_s;
    QTest::newRow("a folder with a media suffix") << u"@/album.jpg"_s;
    QTest::newRow("a relative path") << u"pic.jpg"_s;
    QTest::newRow("a web URL") << u"https://example.org/pic.jpg"_s;
    QTest::newRow("a drive letter and colon") << u"C:"_s;
    QTest::newRow("a drive path") << u"C:\\pics\\pic.jpg"_s;
    QTest::newRow("a network path") << u"\\\\server\\share\\pic.jpg"_s;
    QTest::newRow("a doubled slash") << u"//server/share/pic.jpg"_s;
    QTest::newRow("a URL with a host") << u"file://server/share/pic.jpg"_s;
    // Already in packed form; packing it again must not nest or rewrite the reference.
    QTest::newRow("a package reference") << u"ryx-package-path:Media/pic.jpg"_s;
}

void PackagesTest::stringsThatStay()
{
    QFETCH(QString, text);
    QVERIFY(writeFile(m_files + u"/notes.txt"_s, "private"));
    QVERIFY(QDir().mkpath(m_files + u"/album.jpg"_s));
    text.replace(u"@"_s, m_files);
    QCOMPARE(refsOf(RyxPackage::packMedia(documentWith({text}), m_package)), QStringList{text});
    // The Media folder may appear only when something is copied into it, so its absence shows that
    // no file was taken along.
    QVERIFY(!QFileInfo::exists(m_package + u"/Media"_s));
}

void PackagesTest::packingNeedsJson()
{
    // An empty result means the input was refused. QJsonDocument holds only an object or an array
    // at the top, so a bare string or number fails like broken text does. An empty array is a
    // valid document and comes back in indented form.
    QCOMPARE(RyxPackage::packMedia("not json"_ba, m_package), QByteArray());
    QCOMPARE(RyxPackage::packMedia("\"/etc/passwd\""_ba, m_package), QByteArray());
    QCOMPARE(RyxPackage::unpackMedia("7"_ba, m_package, {}), QByteArray());
    QCOMPARE(RyxPackage::packMedia("[]"_ba, m_package), "[\n]\n"_ba);
}

void PackagesTest::unpackingResolvesOncePerEntry()
{
    QVERIFY(writeFile(m_package + u"/Media/a b.jpg"_s, "x"));
    QStringList asked;
    // The callback stands in for whatever places a media file on this machine. It records each
    // path it is asked for, which lets the test count the calls as well as check the results.
    const QByteArray bytes = RyxPackage::unpackMedia(
        documentWith({u"ryx-package-path:Media/a b.jpg"_s, u"ryx-package-url:Media/a b.jpg"_s,
                      u"RYX-package-path:Media/a b.jpg"_s, u"ryx-package-path:Media/missing.jpg"_s}),
        m_package, [&](const QString& path) {
            asked.append(path);
            return u"/restored/"_s + QFileInfo(path).fileName();
        });
    const QString root = QFileInfo(m_package).absoluteFilePath();
    // Four references lead to two calls. The path and URL forms of "a b.jpg" share one answer, the
    // prefix in capitals isn't recognised, and the missing file is still asked about, so the
    // callback has to cope with paths that don't exist.
    QCOMPARE(asked, (QStringList{root + u"/Media/a b.jpg"_s, root + u"/Media/missing.jpg"_s}));
    // One answer is written in two forms: as it is for a path reference, and as a percent-encoded
    // file URL for a URL reference.
    QCOMPARE(refsOf(bytes), (QStringList{u"/restored/a b.jpg"_s, u"file:///restored/a%20b.jpg"_s,
                                         u"RYX-package-path:Media/a b.jpg"_s, u"/restored/missing.jpg"_s}));
    QVERIFY(!bytes.contains('\n')); // compact
}

void PackagesTest::unpackingLeavesEscapesAlone()
{
    // The second one cleans up to "../outside.jpg", since Media is left by the first "..". The
    // last two name no file at all, only the package folder itself.
    const QStringList escaping{u"ryx-package-path:../outside.jpg"_s, u"ryx-package-url:Media/../../outside.jpg"_s,
                               u"ryx-package-path:"_s, u"ryx-package-path:."_s};
    bool called = false;
    const QByteArray bytes = RyxPackage::unpackMedia(documentWith(QJsonArray::fromStringList(escaping)), m_package,
                                                     [&](const QString& path) {
                                                         called = true;
                                                         // Returning the path unchanged means that any call
                                                         // would also alter the refs, so both checks below
                                                         // would notice it.
                                                         return path;
                                                     });
    QCOMPARE(refsOf(bytes), escaping);
    QVERIFY(!called);
}

void PackagesTest::entryLookup()
{
    // The same visible name in two Unicode spellings: é as one character, or e followed by a
    // combining accent. The disk holds Café in the split form and Nü in the joined form, so lookup
    // is tried across forms in both directions.
    const QString composed = u"Songs/Caf\u00e9.ryxsong"_s;
    const QString decomposed = u"Songs/Cafe\u0301.ryxsong"_s;
    QVERIFY(writeFile(m_package + u'/' + decomposed, "nfd"));
    QVERIFY(writeFile(m_package + u"/Songs/N\u00fc.ryxsong"_s, "nfc"));
    // This file really exists, so the refusals below come from where it lies and not from a failed
    // search.
    QVERIFY(writeFile(m_tmp.filePath(u"outside.ryxsong"_s), "outside"));
    QVERIFY(writeFile(m_package + u"/data.json"_s, "{}"));

    auto contentAt = [&](const QString& relative) {
        const QString path = resolvePackageEntry(m_package, relative);
        // The marker keeps a refused lookup apart from a file whose content is empty.
        return path.isEmpty() ? "<none>"_ba : readFile(path);
    };
    QCOMPARE(contentAt(composed), "nfd"_ba);
    QCOMPARE(contentAt(decomposed), "nfd"_ba);
    QCOMPARE(contentAt(u"Songs/Nu\u0308.ryxsong"_s), "nfc"_ba);
    QCOMPARE(contentAt(u"data.json"_s), "{}"_ba);
    QCOMPARE(contentAt(u"Songs/missing.ryxsong"_s), "<none>"_ba);
    QCOMPARE(contentAt(u"../outside.ryxsong"_s), "<none>"_ba);
    QCOMPARE(contentAt(u"Songs/../../outside.ryxsong"_s), "<none>"_ba);
    QCOMPARE(contentAt(m_tmp.filePath(u"outside.ryxsong"_s)), "<none>"_ba);
    QCOMPARE(contentAt(u"/etc/passwd"_s), "<none>"_ba);
    QCOMPARE(contentAt(QString()), "<none>"_ba);
    QCOMPARE(contentAt(u"."_s), "<none>"_ba);
}

void PackagesTest::unpackingPackages()
{
    // Starts as true so that the false expected for a folder package must have been written by a
    // call.
    bool made = true;
    DocumentError error;
    QVERIFY(!unpackToTemporaryFolder(m_tmp.filePath(u"none.ryxPlaylist"_s), made, &error));
    QCOMPARE(error.text(), u"“none.ryxPlaylist” isn't a Kelvane file."_s);

    const std::optional<QString> folder = unpackToTemporaryFolder(m_package, made, &error);
    // A folder package is used in place and nothing is copied. The flag tells the caller whether
    // the folder is its own to delete; deleting this one would destroy the user's package.
    QCOMPARE(folder.value_or(QString()), QFileInfo(m_package).absoluteFilePath());
    QVERIFY(!made);

    const QString zip = m_tmp.filePath(u"p.ryxPlaylist"_s);
    QVERIFY(pythonZip(zip, {{u"data.json"_s, "{}"_ba}, {u"Songs/a.ryxsong"_s, "a"_ba}}));
    const std::optional<QString> unpacked = unpackToTemporaryFolder(zip, made, &error);
    QVERIFY(unpacked);
    QVERIFY(made);
    QVERIFY(QFileInfo(*unpacked).fileName().startsWith(u"RYX-package-"_s));
    // Map keys are sorted by character code, which puts the capital S before the small d.
    QCOMPARE(filesBelow(*unpacked).keys(), (QStringList{u"Songs/a.ryxsong"_s, u"data.json"_s}));
    QDir(*unpacked).removeRecursively();

    // The first four bytes are the usual start of a zip entry, so the file looks like a zip but
    // can't be unpacked. cleanup() then checks that the failed attempt left no staging folder.
    QVERIFY(writeFile(zip, "PK\3\4 but broken"));
    QVERIFY(!unpackToTemporaryFolder(zip, made, &error));
    QCOMPARE(error.kind, 3);
    QVERIFY(error.text().startsWith(u"Couldn't read or write the package: "_s));
}

void PackagesTest::copiesIntoDocumentsMedia()
{
    const QString assets = documentsSubfolder(MediaAssetsFolder, documentsRoot());
    QVERIFY(writeFile(m_files + u"/a/x.jpg"_s, "AAAA"));
    QVERIFY(writeFile(m_files + u"/b/x.jpg"_s, "BBBB")); // same size, other picture
    QVERIFY(writeFile(m_files + u"/c/x.jpg"_s, "AAAA"));

    // Reuse is decided by content. a and b share name and size but differ, so b is numbered; c
    // equals a and gets the existing "x.jpg". Copying b again finds "x 2.jpg" instead of making a
    // third file.
    QCOMPARE(copyIntoDocumentsMedia(m_files + u"/a/x.jpg"_s), assets + u"/x.jpg"_s);
    QCOMPARE(copyIntoDocumentsMedia(m_files + u"/b/x.jpg"_s), assets + u"/x 2.jpg"_s);
    QCOMPARE(copyIntoDocumentsMedia(m_files + u"/c/x.jpg"_s), assets + u"/x.jpg"_s);
    QCOMPARE(copyIntoDocumentsMedia(m_files + u"/b/x.jpg"_s), assets + u"/x 2.jpg"_s);
    QCOMPARE(filesBelow(assets), (QMap<QString, QByteArray>{{u"x.jpg"_s, "AAAA"_ba}, {u"x 2.jpg"_s, "BBBB"_ba}}));
    // Nothing to copy: the path comes back as it was.
    QCOMPARE(copyIntoDocumentsMedia(m_files + u"/gone.jpg"_s), m_files + u"/gone.jpg"_s);
}

void PackagesTest::craftedZipPackages_data()
{
    QTest::addColumn<QString>("file"); // the item's "file"; "@" is the planted document
    QTest::addColumn<QString>("entryName"); // an extra zip entry, empty for none
    // True means only that the package could be read, not that a song came in. A bad item path
    // costs that item, while a bad entry name makes the whole zip fail.
    QTest::addColumn<bool>("opens");

    QTest::newRow("item naming ../outside") << u"../outside.ryxsong"_s << QString() << true;
    QTest::newRow("item naming Songs/../../outside") << u"Songs/../../outside.ryxsong"_s << QString() << true;
    QTest::newRow("item naming an absolute path") << u"@"_s << QString() << true;
    // The zip holds no Songs/a.ryxsong, but that doesn't matter here: unpacking is expected to
    // fail before any item is looked up.
    QTest::newRow("entry named ../outside") << u"Songs/a.ryxsong"_s << u"../outside.ryxsong"_s << false;
    QTest::newRow("entry named by an absolute path") << u"Songs/a.ryxsong"_s << u"@"_s << false;
}

void PackagesTest::craftedZipPackages()
{
    QFETCH(QString, file);
    QFETCH(QString, entryName);
    QFETCH(bool, opens);

    // The planted document lies beside the unpack folders, where "../" from one leads.
    const QString planted = m_tmp.filePath(u"tmp/outside.ryxsong"_s);
    // A valid song, so that if it were reached it would be imported and show up in the engine.
    // Unreadable bytes would hide the mistake behind a parse error.
    const QByteArray plantedBytes = songDocumentBytes(song(u"outside"_s, u"Outside"_s, {u"private"_s}));
    QVERIFY(writeFile(planted, plantedBytes));
    file.replace(u"@"_s, planted);
    entryName.replace(u"@"_s, planted);

    const QJsonObject playlist{{"format"_L1, u"ryx.playlist"_s},
                               {"name"_L1, u"Crafted"_s},
                               {"items"_L1, QJsonArray{QJsonObject{{"kind"_L1, u"song"_s}, {"name"_L1, u"x"_s},
                                                                    {"file"_L1, file}}}}};
    QMap<QString, QByteArray> entries{{u"data.json"_s, jsonToBytes(playlist, true)}};
    if (!entryName.isEmpty())
        entries.insert(entryName, "overwritten");
    const QString zip = m_tmp.filePath(u"Crafted.ryxPlaylist"_s);
    QVERIFY(pythonZip(zip, entries));

    KelvaneEngine engine;
    QString message;
    QCOMPARE(RyxDocumentIO::importPlaylistFile(zip, engine, &message), opens);
    if (opens)
        QCOMPARE(message, u"“Crafted” has no songs Kelvane could read"_s);
    else
        QVERIFY2(message.startsWith(u"Couldn't read or write the package: "_s), qPrintable(message));
    QVERIFY(engine.songs.isEmpty());
    QVERIFY(engine.runningOrder.isEmpty());
    // Catches an entry written outside the unpack folder, since the extra entry carries the bytes
    // "overwritten".
    QCOMPARE(readFile(planted), plantedBytes);
}

void PackagesTest::folderPackageLinksLeadNowhere()
{
    const QString secret = m_tmp.filePath(u"secret.jpg"_s);
    QVERIFY(writeFile(secret, "private picture"));
    const QString outsideSong = m_tmp.filePath(u"outside.ryxsong"_s);
    QVERIFY(writeFile(outsideSong, songDocumentBytes(song(u"outside"_s, u"Outside"_s, {u"private"_s}))));

    const QString folder = m_tmp.filePath(u"Linked.ryxPlaylist"_s);
    QVERIFY(QDir().mkpath(folder + u"/Songs"_s));
    QVERIFY(QDir().mkpath(folder + u"/Media"_s));
    QVERIFY(QFile::link(outsideSong, folder + u"/Songs/linked.ryxsong"_s));
    QVERIFY(QFile::link(secret, folder + u"/Media/linked.jpg"_s));
    // Links a whole folder, so "Songs/up/outside.ryxsong" contains no ".." and still ends outside
    // the package. Checking the text of a path isn't enough here; links have to be resolved.
    QVERIFY(QFile::link(m_tmp.path(), folder + u"/Songs/up"_s));

    // An inside song whose cue shows the linked picture.
    SongDocument inside;
    inside.cue = QJsonObject{{"id"_L1, u"cue-in"_s},
                             {"title"_L1, u"Inside"_s},
                             {"kind"_L1, u"custom"_s},
                             {"slides"_L1, QJsonArray{QJsonObject{
                                               {"id"_L1, u"s1"_s},
                                               {"content"_L1, QJsonObject{{"kind"_L1, u"image"_s},
                                                                          {"source"_L1, u"ryx-package-path:Media/linked.jpg"_s}}}}}}};
    QVERIFY(writeFile(folder + u"/Songs/inside.ryxsong"_s, writeSongDocument(inside)));
    auto item = [](const QString& file) {
        return QJsonObject{{"kind"_L1, u"song"_s}, {"name"_L1, file}, {"file"_L1, file}};
    };
    const QJsonObject playlist{{"format"_L1, u"ryx.playlist"_s},
                               {"name"_L1, u"Linked"_s},
                               {"items"_L1, QJsonArray{item(u"Songs/linked.ryxsong"_s), item(u"Songs/up/outside.ryxsong"_s),
                                                       item(u"Songs/inside.ryxsong"_s)}}};
    QVERIFY(writeFile(folder + u"/data.json"_s, jsonToBytes(playlist, false)));

    KelvaneEngine engine;
    QString message;
    // The two linked songs are dropped without failing the import, which leaves one of the three
    // items. It goes into the running order and not into the song library.
    QVERIFY(RyxDocumentIO::importPlaylistFile(folder, engine, &message));
    QCOMPARE(message, u"Imported service “Linked” · 1 song"_s);
    QVERIFY(engine.songs.isEmpty());
    QCOMPARE(engine.runningOrder.size(), 1);
    QCOMPARE(engine.runningOrder.first().id, u"cue-in"_s);
    // The song itself is inside the package and is accepted, but its picture is a link leading
    // out, so the reference stays unresolved. value(0) yields a default slide if there are none,
    // so the comparison fails instead of crashing.
    QCOMPARE(engine.runningOrder.first().slides.value(0).source, u"ryx-package-path:Media/linked.jpg"_s);
    // init() removed the documents folder, so a file here could only have come from this import.
    QVERIFY(!QFileInfo::exists(documentsSubfolder(MediaAssetsFolder, documentsRoot()) + u"/linked.jpg"_s));
    QVERIFY(QFileInfo(folder + u"/data.json"_s).isFile()); // a folder package stays where it lies
}

QTEST_MAIN(PackagesTest)
#include "tst_packages.moc"
