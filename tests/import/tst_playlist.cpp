/*
 * Builds playlists and zip archives in memory or on disk, hands them to the playlist importer and
 * compares the entries, names, paths and document bytes that come back. Where a slot has a _data
 * partner, the partner fills a table and the slot runs once per row, with an empty expected error
 * standing for success. Files go under one temporary directory shared by the whole run, so tests
 * keep to their own subfolders and often put the row's tag in the path. The checks move from the
 * bare message, through archives and naming, to finding documents on disk and the limits on
 * reading and searching.
 */
#include "common/HeapBytes.h"
#include "import/LocalHeaderZip.h"
#include "import/PlaylistWriter.h"
#include "import/PythonZip.h"
#include "import/propresenter/DocumentFile.h"
#include "import/propresenter/DocumentSearch.h"
#include "import/propresenter/PlaylistReader.h"
#include "import/propresenter/StoredZip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace ryx::propresenter;
using ryx::test::PlaylistWriter;
using ryx::test::playlistHeaderItem;
using ryx::test::playlistItem;
using ryx::test::ZipPart;

namespace {

// "name|header|relativePath|url" for each entry, and data or path where present.
QStringList described(const PlaylistImport& playlist)
{
    // One flat string per entry lets a single list comparison show which entry and field differ.
    // Talk with embedded bytes gives "Talk|Sermon|Talk.pro||data=talk"; the doubled bar is the
    // empty url.
    QStringList out;
    for (const PlaylistEntry& entry : playlist.entries) {
        QString line = entry.name + u'|' + entry.header + u'|' + entry.relativePath + u'|' + entry.url;
        if (!entry.data.isEmpty())
            line += u"|data="_s + QString::fromUtf8(entry.data);
        out.append(line);
    }
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // Parent folders are made first because opening a file for writing does not create them. A
    // failed mkpath shows up as a failed open, and the size comparison also catches a short write
    // or the -1 of an error.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Only the two fields that locate a document are set; name and header keep their defaults.
PlaylistEntry entryFor(const QString& relativePath, const QString& url = {})
{
    PlaylistEntry entry;
    entry.relativePath = relativePath;
    entry.url = url;
    return entry;
}

// Worship with two songs, then Sermon with one.
PlaylistWriter serviceOrder(const QString& name = u"Sunday"_s)
{
    // A header item applies to the items after it until the next header, so Opening and Second
    // fall under Worship and Talk under Sermon. Second has no relative path, so its file name has
    // to come from the percent-encoded URL, as "Second Song.pro".
    PlaylistWriter playlist(name);
    playlist.item(playlistHeaderItem(u"Worship"_s))
        .item(playlistItem(u"Opening"_s, u"Songs/Opening.pro"_s))
        .item(playlistItem(u"Second"_s, {}, u"file:///Users/me/Docs/Second%20Song.pro"_s))
        .item(playlistHeaderItem(u"Sermon"_s))
        .item(playlistItem(u"Talk"_s, u"Talk.pro"_s));
    return playlist;
}

} // namespace

// Qt Test runs the private slots in declaration order on one object, so the temporary directory
// outlives each test and is removed with the object.
class TestPlaylist : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;

    // Only joins the path; nothing is created, so callers must make the parent folders themselves.
    QString workPath(const QString& relative) const { return m_work.filePath(relative); }

private slots:
    // A failure here makes Qt Test skip the remaining slots, so none of them runs without a usable
    // directory.
    void initTestCase() { QVERIFY(m_work.isValid()); }

    void readsTheMessage_data();
    void readsTheMessage();
    void readsArchives_data();
    void readsArchives();
    void namesBarePlaylists_data();
    void namesBarePlaylists();
    void refusesWhatIsNoPlaylistFile();
    void resolvesDocumentsOnDisk();
    void findsTheLibraryRootAtMostSevenFoldersUp();
    void scansCraftedArchives_data();
    void scansCraftedArchives();
    void neverLooksOutsideTheLibrary_data();
    void neverLooksOutsideTheLibrary();
    void readsAHugeArchiveWithoutHoldingIt();
};

void TestPlaylist::readsTheMessage_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("entries");

    const QStringList service{u"Opening|Worship|Songs/Opening.pro|"_s,
                              u"Second|Worship||file:///Users/me/Docs/Second%20Song.pro"_s, u"Talk|Sermon|Talk.pro|"_s};
    QTest::newRow("headers") << serviceOrder().document() << QString() << u"Sunday"_s << service;

    // The playlist name is searched for below the root first. Here the first child has no name and
    // is passed over, so Morning wins over its later sibling Evening.
    PlaylistWriter unnamedRoot;
    unnamedRoot.child(PlaylistWriter()).child(PlaylistWriter(u"Morning"_s)).child(PlaylistWriter(u"Evening"_s));
    QTest::newRow("first named child") << unnamedRoot.document() << QString() << u"Morning"_s << QStringList();
    // The name sits two levels down, under an unnamed child, and is still preferred to the root's
    // own. The next row shows the root's name used once no descendant has one.
    PlaylistWriter namedRoot(u"Root"_s);
    namedRoot.child(PlaylistWriter().child(PlaylistWriter(u"Grandchild"_s)));
    QTest::newRow("named descendant beats the root") << namedRoot.document() << QString() << u"Grandchild"_s << QStringList();
    PlaylistWriter onlyRoot(u"Root"_s);
    onlyRoot.child(PlaylistWriter().child(PlaylistWriter()));
    QTest::newRow("root name last") << onlyRoot.document() << QString() << u"Root"_s << QStringList();

    // A playlist's own items come before its children's; a child starts without a header.
    PlaylistWriter order(u"Order"_s);
    // The child is added between the items but its entry is expected last, and without Band, since
    // headers do not carry into children. The empty header clears Band, so After has none. The
    // final item has a field but no document reference and yields no entry.
    order.item(playlistHeaderItem(u"Band"_s))
        .child(PlaylistWriter().item(playlistItem(u"Inner"_s, u"Inner.pro"_s)))
        .item(playlistItem(u"Outer"_s, u"Outer.pro"_s))
        .item(playlistHeaderItem(QString()))
        .item(playlistItem(u"After"_s, u"After.pro"_s))
        .item(ryx::test::WireWriter().bytesField(2, "no reference"));
    QTest::newRow("items, then children")
        << order.document() << QString() << u"Order"_s
        << QStringList{u"Outer|Band|Outer.pro|"_s, u"After||After.pro|"_s, u"Inner||Inner.pro|"_s};

    QStringList twelve;
    // The root counts as depth 0, so the list runs from "0||d0.pro|" to "12||d12.pro|", thirteen
    // entries. The row for 13 expects the same list and no error: deeper levels are dropped, and
    // the rest of the playlist is kept.
    for (int depth = 0; depth <= 12; ++depth)
        twelve.append(u"%1||d%1.pro|"_s.arg(depth));
    QTest::newRow("depth 12 read") << ryx::test::nestedPlaylistDocument(12) << QString() << QString() << twelve;
    QTest::newRow("depth 13 not") << ryx::test::nestedPlaylistDocument(13) << QString() << QString() << twelve;

    // A root that is present but empty is a valid playlist without name or entries, unlike a root
    // that is absent.
    QTest::newRow("empty root") << ryx::test::WireWriter().bytesField(3, {}).bytes() << QString() << QString()
                                << QStringList();
    QTest::newRow("not a message") << QByteArray("<?xml version=\"1.0\"?><RVPlaylistDocument/>")
                                   << u"Not a ProPresenter playlist (unreadable)."_s << QString() << QStringList();
    // The bytes parse as a message, but field 3 is a number instead of a nested message, so it
    // does not count as a root. That gives a different error from bytes that do not parse.
    QTest::newRow("no root") << ryx::test::WireWriter().bytesField(2, "x").varintField(3, 1).bytes()
                             << u"Not a ProPresenter playlist (no root)."_s << QString() << QStringList();
}

void TestPlaylist::readsTheMessage()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, error);
    QFETCH(QString, name);
    QFETCH(QStringList, entries);
    const PlaylistImport playlist = readPlaylist(document);
    // The flag and the message must agree. Name and entries are compared for failing rows too, so
    // a refused document has to leave both empty.
    QCOMPARE(playlist.ok, error.isEmpty());
    QCOMPARE(playlist.error, error);
    QCOMPARE(playlist.name, name);
    QCOMPARE(described(playlist), entries);
}

void TestPlaylist::readsArchives_data()
{
    QTest::addColumn<QList<ZipPart>>("parts");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("entries");

    // The message carries the name Ignored, while the slot expects the archive's file name; a
    // reader that used the inner name would fail.
    const QByteArray data = serviceOrder(u"Ignored"_s).document();
    // Documents are matched by file name whatever folder they lie in: Songs/Opening.pro is served
    // by Sunday/Media/Opening.pro. The "._" forks must supply neither the playlist nor a document.
    // Talk.pro is present only compressed, so its entry stays but gets no bytes.
    QTest::newRow("documents in subfolders, resource forks ignored")
        << QList<ZipPart>{{u"Sunday/Media/Opening.pro"_s, "opening", -1, true},
                          {u"__MACOSX/Sunday/._Opening.pro"_s, "fork", -1, true},
                          {u"Sunday/data"_s, data, -1, true},
                          {u"__MACOSX/Sunday/._data"_s, "fork of the data", -1, true},
                          {u"Second Song.pro"_s, "second", -1, true},
                          {u"Notes/Talk.pro"_s, "compressed talk", -1, false}}
        << QString()
        << QStringList{u"Opening|Worship|Songs/Opening.pro||data=opening"_s,
                       u"Second|Worship||file:///Users/me/Docs/Second%20Song.pro|data=second"_s,
                       u"Talk|Sermon|Talk.pro|"_s};
    // The first data is a valid but empty playlist, so taking it would give no entries. Talk.pro
    // stands before the data that wins and must still be found, so matching cannot depend on the
    // order in the archive.
    QTest::newRow("a later data replaces an earlier one")
        << QList<ZipPart>{{u"data"_s, ryx::test::WireWriter().bytesField(3, {}).bytes(), -1, true},
                          {u"Talk.pro"_s, "talk", -1, true},
                          {u"Inner/data"_s, data, -1, true}}
        << QString()
        << QStringList{u"Opening|Worship|Songs/Opening.pro|"_s,
                       u"Second|Worship||file:///Users/me/Docs/Second%20Song.pro"_s, u"Talk|Sermon|Talk.pro||data=talk"_s};
    // Only stored entries are read, so compressed playlist data counts as absent. The two rows
    // after this one expect the same error for a fork and for an entry of zero bytes.
    QTest::newRow("deflated data") << QList<ZipPart>{{u"data"_s, data, -1, false}}
                                   << u"That .proPlaylist has no playlist data inside it."_s << QStringList();
    QTest::newRow("only a fork of the data") << QList<ZipPart>{{u"._data"_s, data, -1, true}}
                                             << u"That .proPlaylist has no playlist data inside it."_s << QStringList();
    QTest::newRow("empty data") << QList<ZipPart>{{u"data"_s, {}, -1, true}, {u"Talk.pro"_s, "talk", -1, true}}
                                << u"That .proPlaylist has no playlist data inside it."_s << QStringList();
    // The entry is found and has bytes, so the error comes from parsing the message and not from
    // searching the archive.
    QTest::newRow("unreadable data") << QList<ZipPart>{{u"data"_s, "\xff\xff\xff", -1, true}}
                                     << u"Not a ProPresenter playlist (unreadable)."_s << QStringList();
}

void TestPlaylist::readsArchives()
{
    QFETCH(QList<ZipPart>, parts);
    QFETCH(QString, error);
    QFETCH(QStringList, entries);
    // The tag keeps the rows' archives apart, while the file name stays the same so that one
    // expected name, "Easter Service", fits each successful row.
    const QString path = workPath(u"archives/%1/Easter Service.proPlaylist"_s.arg(QString::fromUtf8(QTest::currentDataTag())));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(ryx::test::writePythonZip(path, parts));

    const PlaylistImport playlist = readPlaylistFile(path, {});
    QCOMPARE(playlist.error, error);
    QCOMPARE(playlist.ok, error.isEmpty());
    QCOMPARE(playlist.name, error.isEmpty() ? u"Easter Service"_s : QString());
    QCOMPARE(described(playlist), entries);
    // The flattened lines leave out the path, so it is checked here: a document taken from the
    // archive has no place on disk, and one not found has none either.
    for (const PlaylistEntry& entry : playlist.entries)
        QVERIFY(entry.path.isEmpty());
}

void TestPlaylist::namesBarePlaylists_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("messageName");
    QTest::addColumn<QString>("name");

    // A file called data inside a .proPlaylist folder takes the folder's name, even over the name
    // in the message. The suffix is matched without regard to case, and in a plain folder the
    // message's name stands.
    QTest::newRow("data in a .proPlaylist folder") << u"Sunday.proPlaylist/data"_s << u"Kept?"_s << u"Sunday"_s;
    QTest::newRow("folder suffix in capitals") << u"Week.PROPLAYLIST/data"_s << u"Kept?"_s << u"Week"_s;
    QTest::newRow("data elsewhere keeps its name") << u"plain/data"_s << u"Named"_s << u"Named"_s;
    // The exact names "Playlist" and "PLAYLIST" count as no name, so the file name without its
    // last suffix is used: "Good Friday.v2.playlist" gives "Good Friday.v2". Lower-case "playlist"
    // is kept as a real name.
    QTest::newRow("Playlist") << u"Easter.playlist"_s << u"Playlist"_s << u"Easter"_s;
    QTest::newRow("PLAYLIST") << u"Good Friday.v2.playlist"_s << u"PLAYLIST"_s << u"Good Friday.v2"_s;
    QTest::newRow("unnamed") << u"Advent.pro6plx"_s << QString() << u"Advent"_s;
    QTest::newRow("other case kept") << u"Lent.playlist"_s << u"playlist"_s << u"playlist"_s;
}

void TestPlaylist::namesBarePlaylists()
{
    QFETCH(QString, file);
    QFETCH(QString, messageName);
    QFETCH(QString, name);
    // The file column may hold a folder of its own, such as "Sunday.proPlaylist/data"; writeFile
    // creates it.
    const QString path = workPath(u"bare/%1/%2"_s.arg(QString::fromUtf8(QTest::currentDataTag()), file));
    QVERIFY(writeFile(path, serviceOrder(messageName).document()));
    const PlaylistImport playlist = readPlaylistFile(path, {});
    QVERIFY2(playlist.ok, qPrintable(playlist.error));
    QCOMPARE(playlist.name, name);
    QCOMPARE(playlist.entries.size(), 3);
}

void TestPlaylist::refusesWhatIsNoPlaylistFile()
{
    // The message gives the file name only, without the folders that lead to it.
    QCOMPARE(readPlaylistFile(workPath(u"nowhere/Gone.proPlaylist"_s), {}).error, u"Could not open Gone.proPlaylist"_s);

    // A pipe would block a reader for ever; it is refused without being waited on.
    const QString pipe = workPath(u"refused/Pipe.proPlaylist"_s);
    QDir().mkpath(QFileInfo(pipe).absolutePath());
    // The owner may read and write the pipe, so the refusal must come from what kind of file it is
    // and not from its permissions.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const PlaylistImport fromPipe = readPlaylistFile(pipe, {});
    QVERIFY(!fromPipe.ok);
    QCOMPARE(fromPipe.error, u"Not a ProPresenter playlist (unreadable)."_s);

    // Past the document cap, a bare playlist is refused before it is read.
    const QString large = workPath(u"refused/Large.playlist"_s);
    QFile file(large);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(serviceOrder().document()) > 0);
    // The file starts as a valid playlist and is then stretched to one byte over the limit, the
    // smallest size that has to be refused.
    QVERIFY(file.resize(kMaxDocumentBytes + 1));
    file.close();
    QCOMPARE(readPlaylistFile(large, {}).error, u"Not a ProPresenter playlist (unreadable)."_s);
}

// The three roads: by relative path under the library root, next to the playlist, and by
// name anywhere below the root; the root found above the playlist when none is given.
void TestPlaylist::resolvesDocumentsOnDisk()
{
    const QString home = workPath(u"resolve"_s);
    const QString root = home + u"/ProPresenter/Libraries"_s;
    const QString folder = home + u"/ProPresenter/Playlists/Sunday"_s;
    // Talk.pro exists both beside the playlist and in the root, and two files match "Second
    // Song.pro" when case is ignored, so the expected paths show which step wins and which match
    // comes first.
    QVERIFY(writeFile(root + u"/Default/Songs/Opening.pro"_s, "opening"));
    QVERIFY(writeFile(folder + u"/Talk.pro"_s, "talk next to the playlist"));
    QVERIFY(writeFile(root + u"/Talk.pro"_s, "talk in the root"));
    QVERIFY(writeFile(root + u"/Archive/2019/Second Song.pro"_s, "second, first in walk order"));
    QVERIFY(writeFile(root + u"/Other/SECOND SONG.PRO"_s, "second, later in walk order"));
    // A folder whose name matches the reference is not a document, so the last entry must stay
    // without a path.
    QVERIFY(QDir().mkpath(root + u"/Default/Songs/Opening.pro.d"_s));

    PlaylistWriter playlist(u"Sunday"_s);
    playlist.item(playlistItem(u"Opening"_s, u"Default/Songs/Opening.pro"_s))
        .item(playlistItem(u"Second"_s, {}, u"file:///Users/me/Docs/Second%20Song.pro"_s))
        .item(playlistItem(u"Talk"_s, u"Moved/Talk.pro"_s))
        .item(playlistItem(u"Missing"_s, u"Default/Songs/Missing.pro"_s))
        .item(playlistItem(u"Folder"_s, u"Default/Songs/Opening.pro.d"_s));
    const QString path = folder + u"/Sunday.playlist"_s;
    QVERIFY(writeFile(path, playlist.document()));

    // Documents found under the root come back as canonical paths, so the expectation must be
    // canonical too, or a temporary directory reached through a link would not compare equal. The
    // one beside the playlist is compared as a plain absolute path.
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QStringList expected{canonicalRoot + u"/Default/Songs/Opening.pro"_s,
                               canonicalRoot + u"/Archive/2019/Second Song.pro"_s,
                               QDir(folder).absoluteFilePath(u"Talk.pro"_s), QString(), QString()};
    // The empty root makes the reader climb from Playlists/Sunday to ProPresenter and find
    // Libraries there. Passing that same folder explicitly must give identical results.
    for (const QString& given : {QString(), root}) {
        const PlaylistImport read = readPlaylistFile(path, given);
        QVERIFY2(read.ok, qPrintable(read.error));
        QStringList paths;
        for (const PlaylistEntry& entry : read.entries) {
            paths.append(entry.path);
            QVERIFY(entry.data.isEmpty());
        }
        QCOMPARE(paths, expected);
    }
    // Without the playlist folder the root's own copy is found first.
    QCOMPARE(resolveDocumentPath(entryFor(u"Moved/Talk.pro"_s), root, {}), canonicalRoot + u"/Talk.pro"_s);
}

void TestPlaylist::findsTheLibraryRootAtMostSevenFoldersUp()
{
    // The playlist folder is top/1/…/depth and Libraries lies directly in top. Seven steps up from
    // depth 7 reach top; from depth 8 they end at top/1, so nothing is found. Each depth has its
    // own tree, so neither can see the other's Libraries.
    for (const int depth : {7, 8}) {
        const QString top = workPath(u"ancestors/%1"_s.arg(depth));
        QString folder = top;
        for (int level = 1; level <= depth; ++level)
            folder += u"/%1"_s.arg(level);
        QVERIFY(writeFile(top + u"/Libraries/Default/Talk.pro"_s, "talk"));
        const QString path = folder + u"/Service.playlist"_s;
        QVERIFY(writeFile(path, serviceOrder().document()));
        const PlaylistImport read = readPlaylistFile(path, {});
        QVERIFY(read.ok);
        const QString expected = depth == 7 ? QFileInfo(top + u"/Libraries/Default/Talk.pro"_s).canonicalFilePath() : QString();
        // Index 2 is Talk, the one entry whose document was planted. It lies in Libraries/Default
        // and not directly under Libraries, so it is found by name.
        QCOMPARE(read.entries.at(2).path, expected);
    }
}

void TestPlaylist::scansCraftedArchives_data()
{
    using namespace ryx::test;
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArrayList>("contents");

    // Put after most of the odd entries, so a row also shows that the scan picks up again at the
    // next real header.
    const QByteArray beta = storedEntry("b.pro", "beta");
    // Five bytes, "alpha", follow the header whatever size it declares, so the expected content
    // shows which size the scan believed.
    const auto withSize = [](std::uint32_t field, const QByteArray& extra) {
        return localHeaderBytes({"a.pro", 0, 0, field, extra}) + "alpha";
    };
    // A size of 0 means unknown, and the content then runs to the next signature, which gives the
    // whole "alpha". The next row's size cannot fit, so that entry is left out while b.pro is
    // still found.
    QTest::newRow("ZIP64 size 0xFFFFFFFF counts as 0") << withSize(0xffffffffu, zip64Extra(0xffffffffu)) + beta
                                                        << QStringList{u"a.pro"_s, u"b.pro"_s}
                                                        << QByteArrayList{"alpha", "beta"};
    QTest::newRow("ZIP64 size 2^64 - 1 passed over") << withSize(0xffffffffu, zip64Extra(~std::uint64_t(0))) + beta
                                                     << QStringList{u"b.pro"_s} << QByteArrayList{"beta"};
    // The 64-bit size replaces the all-ones field, so only "alp" is taken; the leftover "ha" is
    // passed over on the way to the next header.
    QTest::newRow("ZIP64 size taken") << withSize(0xffffffffu, zip64Extra(3)) + beta
                                      << QStringList{u"a.pro"_s, u"b.pro"_s} << QByteArrayList{"alp", "beta"};
    // The record declares 4 bytes where a 64-bit size needs 8, so it must not be used. Had its
    // value 3 been taken, the content would be "alp" instead of "alpha".
    QByteArray shortRecord;
    appendLittleEndian(shortRecord, 0x0001, 2);
    appendLittleEndian(shortRecord, 4, 2);
    appendLittleEndian(shortRecord, 3, 4);
    QTest::newRow("ZIP64 record cut short") << withSize(0xffffffffu, shortRecord) + beta
                                            << QStringList{u"a.pro"_s, u"b.pro"_s} << QByteArrayList{"alpha", "beta"};
    // The header claims 6 bytes and only 5 remain, so the entry is dropped, not returned short.
    QTest::newRow("size past the end") << withSize(6, {}) << QStringList() << QByteArrayList();
    QTest::newRow("size 0 with a data descriptor") << describedEntry("data", "payload") + beta
                                                   << QStringList{u"data"_s, u"b.pro"_s}
                                                   << QByteArrayList{"payload", "beta"};
    QTest::newRow("deflated entry passed over") << localHeaderBytes({"c.pro", 8, 0, 5, {}}) + "xxxxx" + beta
                                                << QStringList{u"b.pro"_s} << QByteArrayList{"beta"};
    // The declared size covers the embedded header, so the scan has to jump over the compressed
    // bytes. Searching them for signatures would report inner.pro.
    const QByteArray innerHeader = storedEntry("inner.pro", "x");
    QTest::newRow("header inside a deflated entry not seen")
        << localHeaderBytes({"c.pro", 8, 0, std::uint32_t(innerHeader.size()), {}}) + innerHeader + beta
        << QStringList{u"b.pro"_s} << QByteArrayList{"beta"};
    // Size 0 again means content up to the next signature. The central directory's signature
    // counts as one, so the entry is empty and does not swallow the directory.
    QTest::newRow("empty entry before the central directory")
        << beta + localHeaderBytes({"empty.pro", 0, 0, 0, {}}) + QByteArray("PK\1\2 central directory")
        << QStringList{u"b.pro"_s, u"empty.pro"_s} << QByteArrayList{"beta", ""};
    // A local header has 30 fixed bytes and the input ends before that; the entries found so far
    // are kept.
    QTest::newRow("header cut short") << beta + QByteArray("PK\3\4\24\0\0\0") << QStringList{u"b.pro"_s}
                                      << QByteArrayList{"beta"};
    // The full header is 30 fixed bytes plus a 13-byte name. Cutting at 36 leaves six bytes of the
    // name, so the entry cannot be read and is dropped.
    QTest::newRow("name past the end") << beta + localHeaderBytes({"long-name.pro", 0, 0, 0, {}}).first(36)
                                       << QStringList{u"b.pro"_s} << QByteArrayList{"beta"};

    // Long runs, read from a file in more than one chunk, with a signature across a chunk.
    const QByteArray filler(65499, 'f');
    QTest::newRow("long deflated entry") << localHeaderBytes({"c.pro", 8, 0, 5, {}}) + filler + beta
                                         << QStringList{u"b.pro"_s} << QByteArrayList{"beta"};
    QTest::newRow("long described entry") << describedEntry("big.pro", QByteArray(200000, 'x')) + beta
                                          << QStringList{u"big.pro"_s, u"b.pro"_s}
                                          << QByteArrayList{QByteArray(200000, 'x'), "beta"};

    // A deck carried stored inside the archive brings its own headers and its own "data".
    const QByteArray outerData = PlaylistWriter(u"Outer"_s).item(playlistItem(u"Talk"_s, u"Talk.pro"_s)).document();
    const QByteArray innerData = PlaylistWriter(u"Inner"_s).item(playlistItem(u"Deck"_s, u"Slide.pro"_s)).document();
    // The inner zip is one stored entry and must be stepped over by its size. If its headers were
    // seen, its data would come later than the outer one and replace it, and "inner talk" could be
    // taken for Talk.pro.
    const QByteArray inner = storedEntry("data", innerData) + storedEntry("Talk.pro", "inner talk");
    QTest::newRow("stored inner zip with its own data")
        << storedEntry("data", outerData) + storedEntry("Media/deck.zip", inner) + storedEntry("Talk.pro", "talk")
        << QStringList{u"data"_s, u"Media/deck.zip"_s, u"Talk.pro"_s} << QByteArrayList{outerData, inner, "talk"};
}

void TestPlaylist::scansCraftedArchives()
{
    QFETCH(QByteArray, archive);
    QFETCH(QStringList, names);
    QFETCH(QByteArrayList, contents);

    QStringList memoryNames;
    QByteArrayList memoryContents;
    for (const ArchiveEntry& entry : readStoredZipEntries(archive)) {
        memoryNames.append(entry.name);
        memoryContents.append(entry.data);
    }
    QCOMPARE(memoryNames, names);
    QCOMPARE(memoryContents, contents);

    // The chunked scan of a file finds the same entries in the same places.
    QFile file(workPath(u"crafted/%1.zip"_s.arg(QString::fromUtf8(QTest::currentDataTag()))));
    QVERIFY(writeFile(file.fileName(), archive));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList fileNames;
    QByteArrayList fileContents;
    for (const StoredEntrySpan& span : scanStoredZipEntries(file)) {
        fileNames.append(span.name);
        // The file scan returns only offsets and sizes, not bytes. The file holds exactly the
        // bytes of the archive, so cutting the span from memory shows whether the offsets are
        // right.
        fileContents.append(archive.mid(qsizetype(span.start), qsizetype(span.size)));
    }
    QCOMPARE(fileNames, names);
    QCOMPARE(fileContents, contents);

    // Rows with a data entry also go through the whole reader, which must agree with parsing the
    // last data directly. This holds whether or not that data is a valid playlist, since the
    // outcomes are compared with each other.
    if (archive.startsWith("PK\3\4") && names.contains(u"data"_s)) {
        const PlaylistImport read = readPlaylistFile(file.fileName(), {});
        const PlaylistImport expected = readPlaylist(contents.at(names.lastIndexOf(u"data"_s)));
        QCOMPARE(read.ok, expected.ok);
        QCOMPARE(read.entries.size(), expected.entries.size());
        for (qsizetype i = 0; i < read.entries.size(); ++i)
            QCOMPARE(read.entries.at(i).name, expected.entries.at(i).name);
    }
}

void TestPlaylist::neverLooksOutsideTheLibrary_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("found"); // below the library root; empty for none

    const QString escape = workPath(u"escape"_s);
    // From Lib/Root two steps up is the escape folder, where outside.pro really exists. An empty
    // result therefore means the path was refused, not that nothing was there.
    QTest::newRow("up and out") << u"../../outside.pro"_s << QString() << QString();
    QTest::newRow("absolute") << escape + u"/abs/outside.pro"_s << QString() << QString();
    // %5C decodes to a backslash, and a file with exactly the decoded name is planted beside the
    // playlist, so a lookup that accepted such a name would find it.
    QTest::newRow("backslashes in a URL") << QString() << u"file:///Users/me/..%5C..%5Coutside.pro"_s << QString();
    QTest::newRow("dot-dot as a URL name") << QString() << u"file:///Users/me/Library/%2E%2E"_s << QString();
    QTest::newRow("dot as the last component") << u"Songs/."_s << QString() << QString();
    QTest::newRow("through a linked folder") << u"Linked/secret.pro"_s << QString() << QString();
    // The folder Gone does not exist, which pushes the lookup on to the search by name. That
    // search meets a link inside the root whose target lies outside, and must not return it.
    QTest::newRow("linked file in the root") << u"Gone/linked.pro"_s << QString() << QString();
    QTest::newRow("linked file next to the playlist") << u"Gone/beside.pro"_s << QString() << QString();
    // Read as patterns, this and the two rows below would match a.pro or b.pro in Songs. Names are
    // compared literally, so they find nothing.
    QTest::newRow("star") << u"*.pro"_s << QString() << QString();
    QTest::newRow("brackets") << u"Songs/[ab].pro"_s << QString() << QString();
    QTest::newRow("question mark") << QString() << u"file:///x/%3F.pro"_s << QString();
    // The path leaves the root and comes back, and is accepted because of where it ends. The row
    // after it shows that the search by name ignores case.
    QTest::newRow("up and back in") << u"../Root/Songs/a.pro"_s << QString() << u"Songs/a.pro"_s;
    QTest::newRow("literal name, other case") << u"Gone/B.PRO"_s << QString() << u"Songs/b.pro"_s;
}

void TestPlaylist::neverLooksOutsideTheLibrary()
{
    QFETCH(QString, relativePath);
    QFETCH(QString, url);
    QFETCH(QString, found);

    // escape/Lib/Root is the library, the playlist sits in Root/Playlists; the escape
    // targets hold documents outside it, and the look-alikes of the patterns lie inside.
    const QString escape = workPath(u"escape"_s);
    const QString root = escape + u"/Lib/Root"_s;
    const QString folder = root + u"/Playlists"_s;
    // The rows share one tree, so only the first to run plants it. Making a link again where one
    // already exists would fail the checks below.
    if (!QFileInfo::exists(root)) {
        for (const QString& planted : {escape + u"/Lib/outside.pro"_s, escape + u"/outside.pro"_s,
                                       escape + u"/abs/outside.pro"_s, escape + u"/secret/secret.pro"_s,
                                       folder + u"/..\\..\\outside.pro"_s, root + u"/Songs/a.pro"_s,
                                       root + u"/Songs/b.pro"_s, escape + u"/Lib/..pro"_s})
            QVERIFY(writeFile(planted, "planted"));
        QVERIFY(QFile::link(escape + u"/secret"_s, root + u"/Linked"_s));
        QVERIFY(QFile::link(escape + u"/outside.pro"_s, root + u"/linked.pro"_s));
        QVERIFY(QFile::link(escape + u"/outside.pro"_s, folder + u"/beside.pro"_s));
    }
    // An empty expectation is handled apart, because the root joined with an empty name would
    // resolve to the root folder itself.
    const QString expected = found.isEmpty() ? QString() : QFileInfo(root + u'/' + found).canonicalFilePath();
    // The resolver is called directly first; the same reference is then written to a playlist and
    // read back, so both routes must give the same path.
    QCOMPARE(resolveDocumentPath(entryFor(relativePath, url), root, folder), expected);

    const QString path = folder + u"/%1.playlist"_s.arg(QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY(writeFile(path, PlaylistWriter().item(playlistItem(u"Item"_s, relativePath, url)).document()));
    const PlaylistImport read = readPlaylistFile(path, root);
    QVERIFY(read.ok);
    QCOMPARE(read.entries.size(), 1);
    QCOMPARE(read.entries.first().path, expected);
    QVERIFY(read.entries.first().data.isEmpty());
}

// An exported playlist with its video: 8 GiB, almost all of it one stored media entry (a
// hole in the file). Only the headers, the playlist and the one presentation are read.
void TestPlaylist::readsAHugeArchiveWithoutHoldingIt()
{
    using namespace ryx::test;
    // The memory limit at the end means nothing if allocations are not counted, so the test fails
    // here in that case.
    QVERIFY2(ryx::bench::heapByteCounterIsLive(), "the heap byte counter is not live in this build");

    QByteArray presentation = WireWriter().bytesField(1, QByteArray(512 * 1024, 'p')).bytes();
    const QByteArray document = PlaylistWriter(u"Easter"_s)
                                    .item(playlistItem(u"Video"_s, u"Media/Easter.mov"_s))
                                    .item(playlistItem(u"Song"_s, u"Songs/Risen.pro"_s))
                                    .document();
    // The shift is done on a 64-bit value; in a plain int, 8 << 30 would overflow.
    constexpr std::uint64_t kMedia = std::uint64_t(8) << 30;
    const QString path = workPath(u"huge/Easter.proPlaylist"_s);
    // The 32-bit size field is all ones, so the real size of 8 GiB comes from the ZIP64 extra. The
    // media header comes last so that growing the file supplies its content.
    QVERIFY(writeFile(path, storedEntry("data", document)
                                + localHeaderBytes({"Media/Easter.mov", 0, 0, 0xffffffffu, zip64Extra(kMedia)})));
    QFile file(path);
    // ReadWrite keeps the headers just written, where WriteOnly would truncate the file.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(file.size() + qint64(kMedia)));
    // The next header must start exactly where the media entry's declared size ends, or the scan
    // would not find the song after its jump.
    QVERIFY(file.seek(file.size()));
    QVERIFY(file.write(storedEntry("Songs/Risen.pro", presentation)) > 0);
    file.close();

    // The baseline is taken and the peak reset after the archive is built, so the difference
    // counts only what reading adds to the heap.
    const std::size_t before = ryx::bench::heapBytesInUse();
    ryx::bench::resetPeakHeapBytes();
    const PlaylistImport read = readPlaylistFile(path, {});
    const std::size_t peak = ryx::bench::peakHeapBytes() - before;

    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.entries.size(), 2);
    QVERIFY(read.entries.at(0).data.isEmpty()); // past the document cap: not read
    QCOMPARE(read.entries.at(1).data, presentation);
    const std::size_t documents = std::size_t(document.size() + presentation.size());
    // The limit scales with the two documents: just over 512 KiB in total, so a little over 2 MiB.
    // Loading the media entry or a large part of it would go far beyond that.
    QVERIFY2(peak <= 4 * documents, qPrintable(u"peak %1 bytes for %2 bytes of documents"_s.arg(peak).arg(documents)));
}

// Runs the tests under a core application without a GUI, so no display is needed. The moc output
// is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPlaylist)
#include "tst_playlist.moc"
