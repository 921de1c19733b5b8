// ProPresenter libraries: what counts as one, where its playlist documents are, and how a
// file reference becomes a local path (candidates in order, the Windows table, re-homing,
// the name walk), never through a link.
#include "import/LocalHeaderZip.h"
#include "import/PlaylistWriter.h"
#include "import/WireWriter.h"
#include "import/propresenter/FileResolver.h"
#include "import/propresenter/FolderWalk.h"
#include "import/propresenter/LibraryLookup.h"
#include "import/propresenter/WindowsPaths.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace ryx::propresenter;

namespace {

// Creates the missing parent folders first, so a test can name a deep path in one call. An
// existing file is truncated. A folder that can't be made, a failed open or a short write gives
// false, which callers wrap in QVERIFY. The one-byte default keeps files made only for their name
// from being empty.
bool writeFile(const QString& path, const QByteArray& bytes = "x")
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Uses the field numbers of typedDocument (2 for the type, 3 for the root), but field 3 holds the
// plain text "root" instead of an encoded playlist tree. That is enough for playlistSources, which
// only lists sources and does not load them.
QByteArray manifest()
{
    return ryx::test::WireWriter().varintField(2, 1).bytesField(3, "root").bytes();
}

// A playlist document of a type code (0: no type field) with one playlist of one entry.
QByteArray typedDocument(int type, const QString& playlist)
{
    ryx::test::WireWriter document;
    if (type != 0)
        document.varintField(2, std::uint64_t(type));
    // The outer writer is an unnamed root around one named playlist with one item, which is why
    // libraryPlaylists can expect exactly one playlist and one entry from each document it loads.
    ryx::test::PlaylistWriter root;
    root.child(ryx::test::PlaylistWriter(playlist).item(ryx::test::playlistItem(u"Song"_s, u"Songs/Song.pro"_s)));
    return document.messageField(3, root.message()).bytes();
}

// Trims the temporary prefix so that expected lists can be written as short paths. With root
// "/t/P", "/t/P/Songs" loses size + 1 = 5 characters and becomes "Songs". The slash in the prefix
// test keeps "/t/Pq" whole, and a path outside the root stays absolute, so a stray result shows up
// in the comparison.
QStringList relativeTo(const QString& root, const QStringList& paths)
{
    QStringList out;
    for (const QString& path : paths)
        out.append(path.startsWith(root + u'/') ? path.mid(root.size() + 1) : path);
    return out;
}

// The walk a lookup per reference would make: recursive, a folder's files by name, then
// its folders by name, hidden entries included, links and special files passed over.
void plainWalk(const QString& folder, QStringList& out)
{
    // QDir::System brings in pipes and broken links, which the loop then drops by its own test.
    // Unsorted leaves the order to the comparator below.
    QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                       | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Files come before folders, and within each group names compare by code unit, so "B.mov"
    // precedes "a". This order decides which of several files with the same name counts as the
    // first.
    std::sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.isDir() != b.isDir() ? !a.isDir() : a.fileName() < b.fileName();
    });
    QStringList folders;
    for (const QFileInfo& entry : entries) {
        // isFile() and isDir() look through a link at its target, so the link test has to stand
        // beside them. Without it a link to a parent folder would send the recursion round in
        // circles.
        if (entry.isSymLink() || !(entry.isFile() || entry.isDir()))
            continue;
        out.append(entry.absoluteFilePath());
        if (entry.isDir())
            folders.append(entry.absoluteFilePath());
    }
    // Recursion starts only after the whole level is listed. A root holding the file b.mov and a
    // folder a with x inside gives b.mov, a, a/x: a folder is recorded with its siblings, ahead of
    // its contents.
    for (const QString& sub : folders)
        plainWalk(sub, out);
}

// The Windows table stays empty outside the test that fills it.
struct WindowsTable
{
    // Fills tables that live outside this object, so what it sets is seen by later calls such as
    // localDrivePath and rootFolder. Only drive C can be set here. An empty drive leaves C unset,
    // while the public folder is passed on even when empty.
    WindowsTable(const QString& drive, const QString& publicFolder)
    {
        if (!drive.isEmpty())
            setWindowsDriveFolder(u'C', drive);
        setWindowsPublicFolder(publicFolder);
    }
    // Runs on an early return from a failed QCOMPARE too, so one data row can't leak its folders
    // into the next. It clears the tables instead of restoring earlier values, so two of these
    // must not be nested.
    ~WindowsTable() { clearWindowsFolders(); }
};

} // namespace

// Qt Test runs the private slots in turn. A slot ending in _data builds the rows for the slot of
// the same name, which then runs once per row. The class has no fields: tests that need files
// build their own temporary tree, and the settings changed outside an object (the Windows table,
// TMPDIR) are undone by scope guards.
class TestLibraryLookup : public QObject
{
    Q_OBJECT

private slots:
    void isLibraryFolder_data();
    void isLibraryFolder();
    void playlistSources();
    void libraryPlaylists();
    void rootFolders_data();
    void rootFolders();
    void joining_data();
    void joining();
    void rehoming_data();
    void rehoming();
    void driveSpecs();
    void windowsTable();
    void candidates_data();
    void candidates();
    void resolving_data();
    void resolving();
    void onePassOneWalk();
    void documentReferences();
    void indexAnswersLikeAPlainWalk();
};

void TestLibraryLookup::isLibraryFolder_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<bool>("library");
    QTest::newRow("playlists and media") << QStringList{u"Playlists"_s, u"Media"_s} << QStringList{} << QStringList{}
                                         << true;
    QTest::newRow("libraries and configuration")
        << QStringList{u"Libraries"_s, u"Configuration"_s} << QStringList{} << QStringList{} << true;
    QTest::newRow("themes and more") << QStringList{u"Themes"_s, u"Media"_s, u"Playlists"_s, u"Other"_s}
                                     << QStringList{} << QStringList{} << true;
    // One known folder is too few; the rows that expect true have at least two. The rows below
    // keep Playlists as the one real folder and add a second name that must not count.
    QTest::newRow("playlists only") << QStringList{u"Playlists"_s} << QStringList{} << QStringList{} << false;
    QTest::newRow("files named like folders")
        << QStringList{u"Playlists"_s} << QStringList{u"Media"_s, u"Themes"_s} << QStringList{} << false;
    // Names have to match exactly. On a file system that ignores case, merely asking whether
    // "Playlists" exists would say yes here, so the names as listed on disk matter.
    QTest::newRow("other spelling") << QStringList{u"playlists"_s, u"MEDIA"_s} << QStringList{} << QStringList{}
                                    << false;
    QTest::newRow("a linked folder is absent")
        << QStringList{u"Playlists"_s} << QStringList{} << QStringList{u"Media"_s} << false;
    QTest::newRow("two linked folders") << QStringList{} << QStringList{} << QStringList{u"Media"_s, u"Themes"_s}
                                        << false;
    QTest::newRow("empty") << QStringList{} << QStringList{} << QStringList{} << false;
}

void TestLibraryLookup::isLibraryFolder()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QStringList, links);
    QFETCH(bool, library);
    QTemporaryDir dir;
    const QString root = dir.filePath(u"Library"_s);
    // The link target is a real, existing folder, so the link rows fail because the entry is a
    // link and not because it points nowhere.
    QVERIFY(QDir().mkpath(root) && QDir().mkpath(dir.filePath(u"elsewhere"_s)));
    for (const QString& name : folders)
        QVERIFY(QDir(root).mkdir(name));
    for (const QString& name : files)
        QVERIFY(writeFile(QDir(root).filePath(name)));
    for (const QString& name : links)
        QVERIFY(QFile::link(dir.filePath(u"elsewhere"_s), QDir(root).filePath(name)));
    // The qualified name is needed: inside the class, the bare name finds this test slot, which
    // takes no arguments.
    QCOMPARE(ryx::propresenter::isLibraryFolder(root), library);
    // A file is never a library, nor a path that is not there.
    QVERIFY(!ryx::propresenter::isLibraryFolder(dir.filePath(u"missing"_s)));
    // QDir reads an empty path as the working folder, so an empty string has to be turned down
    // instead of judging whatever folder the test runs in.
    QVERIFY(!ryx::propresenter::isLibraryFolder(QString()));
}

void TestLibraryLookup::playlistSources()
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    const QString library = root.filePath(u"Library"_s);
    // The library folder does not exist yet at this point; a missing library gives an empty list.
    QVERIFY(findPlaylistSources(library).isEmpty());
    const QString playlists = library + u"/Playlists"_s;
    const QDir lists(playlists);
    // A file without the suffix is told by its content: this one holds a manifest and is listed,
    // while notes.txt and the empty file below are not.
    QVERIFY(writeFile(lists.filePath(u"Songs"_s), manifest()));
    // With the .proPlaylist suffix the name alone is enough. The bytes after the signature are no
    // archive, yet the file is expected in the list.
    QVERIFY(writeFile(lists.filePath(u"Christmas.proPlaylist"_s), "PK\3\4 not looked at"));
    // Gives two sources: the folder, because it holds "data", and the "data" file itself, because
    // its content is a manifest.
    QVERIFY(writeFile(lists.filePath(u"Old.proPlaylist/data"_s), manifest()));
    // The counterpart of the case above: the folder counts whatever its "data" contains, but the
    // inner file has no manifest and is not listed on its own.
    QVERIFY(writeFile(lists.filePath(u"Unpacked/data"_s), "any content"));
    QVERIFY(writeFile(lists.filePath(u"Sub/Deeper/Easter"_s), manifest()));
    // These two hold a valid manifest, so only their names can rule them out. The hidden folder
    // below is different: it is entered and its Inner file is listed.
    QVERIFY(writeFile(lists.filePath(u".DS_Store"_s), manifest()));
    QVERIFY(writeFile(lists.filePath(u"._Songs"_s), manifest()));
    QVERIFY(writeFile(lists.filePath(u".hidden/Inner"_s), manifest()));
    QVERIFY(writeFile(lists.filePath(u"notes.txt"_s), "plain words"));
    QVERIFY(writeFile(lists.filePath(u"empty"_s), QByteArray()));
    // Nothing is reached through a link: a linked playlist, a linked folder holding "data",
    // a folder whose "data" is a link, a link back up.
    QVERIFY(writeFile(root.filePath(u"outside/data"_s), manifest()));
    QVERIFY(writeFile(root.filePath(u"outside/Far.proPlaylist"_s), "PK\3\4"));
    QVERIFY(QFile::link(root.filePath(u"outside/Far.proPlaylist"_s), lists.filePath(u"Link.proPlaylist"_s)));
    QVERIFY(QFile::link(root.filePath(u"outside"_s), lists.filePath(u"Linked"_s)));
    QVERIFY(QDir().mkpath(lists.filePath(u"LinkedData"_s)));
    QVERIFY(QFile::link(root.filePath(u"outside/data"_s), lists.filePath(u"LinkedData/data"_s)));
    // Following this link would lead from the library back into itself without end.
    QVERIFY(QFile::link(library, lists.filePath(u"Sub/up"_s)));
    // Opening a pipe for reading blocks until something writes to it, so the kind of entry has to
    // be checked before its content, even with the matching suffix. A mistake here shows as a
    // hanging test.
    QCOMPARE(::mkfifo(QFile::encodeName(lists.filePath(u"Pipe.proPlaylist"_s)).constData(), 0600), 0);

    // The result is sorted by whole path. It is not the files-first order of the folder walk,
    // which would put Christmas.proPlaylist and Songs ahead of .hidden/Inner.
    QCOMPARE(relativeTo(playlists, findPlaylistSources(library)),
             (QStringList{u".hidden/Inner"_s, u"Christmas.proPlaylist"_s, u"Old.proPlaylist"_s,
                          u"Old.proPlaylist/data"_s, u"Songs"_s, u"Sub/Deeper/Easter"_s, u"Unpacked"_s}));

    // A Playlists entry that is a file or a link gives nothing.
    const QString other = root.filePath(u"Other"_s);
    QVERIFY(writeFile(other + u"/Playlists"_s, manifest()));
    QVERIFY(findPlaylistSources(other).isEmpty());
    const QString linked = root.filePath(u"LinkedLibrary"_s);
    // The link leads to the filled Playlists folder from above, so an empty result can only come
    // from refusing the link.
    QVERIFY(QDir().mkpath(linked) && QFile::link(playlists, linked + u"/Playlists"_s));
    QVERIFY(findPlaylistSources(linked).isEmpty());
}

void TestLibraryLookup::libraryPlaylists()
{
    QTemporaryDir dir;
    const QDir top(dir.path());
    // Archives unpack below the temporary folder: this test's own, to see that none stays.
    const QString temp = top.filePath(u"temp"_s);
    QVERIFY(QDir().mkpath(temp));
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp));
    // Restores the variable on an early return as well, since a failing QVERIFY leaves the
    // function at once and later tests make temporary folders of their own.
    const auto restore = qScopeGuard([&] { qputenv("TMPDIR", oldTemp); });
    // Proves that the new setting took effect. Otherwise the check for leftovers further down
    // would look into a folder nobody used and pass for nothing.
    QCOMPARE(QDir::tempPath(), QDir(temp).absolutePath());

    const QString library = top.filePath(u"Library"_s);
    const QDir lists(library + u"/Playlists"_s);
    // A document without a type field ranks as "other", after types 1, 2 and 3 but still before
    // the unknown code 9 of the next file.
    QVERIFY(writeFile(lists.filePath(u"Misc"_s), typedDocument(0, u"m"_s)));
    QVERIFY(writeFile(lists.filePath(u"Unknown"_s), typedDocument(9, u"u"_s)));
    // This and Zeta share type 1, so their names decide. 'Z' is 0x5A and 'a' is 0x61, which puts
    // Zeta first; an order that ignored case would turn them round.
    QVERIFY(writeFile(lists.filePath(u"alpha"_s), typedDocument(1, u"a"_s)));
    QVERIFY(writeFile(lists.filePath(u"Zeta"_s), typedDocument(1, u"z"_s)));
    QVERIFY(writeFile(lists.filePath(u"Songs"_s), typedDocument(3, u"s"_s)));
    // The archive carries its document in the entry "data", followed by a media file. The document
    // is named after the archive without its suffix, "Clips", not after the inner entry.
    QVERIFY(writeFile(lists.filePath(u"Clips.proPlaylist"_s),
                      ryx::test::storedEntry("data", typedDocument(2, u"c"_s))
                          + ryx::test::storedEntry("Media/clip.mov", "movie")));
    // Loads twice, once as the folder "Adverts" and once as the file "data". Both are type 2, so
    // with Clips they sort as Adverts, Clips, data.
    QVERIFY(writeFile(lists.filePath(u"Adverts/data"_s), typedDocument(2, u"ad"_s)));
    // Found as sources, but they do not load: dropped without a word.
    QVERIFY(writeFile(lists.filePath(u"Broken.proPlaylist"_s), "not a zip"));
    // Fails at a later step than the file above: the entry is well formed, but none is called
    // "data".
    QVERIFY(writeFile(lists.filePath(u"Empty.proPlaylist"_s), ryx::test::storedEntry("other", "x")));

    const QList<PlaylistDocument> documents = loadLibraryPlaylists(library);
    QStringList names;
    for (const PlaylistDocument& document : documents) {
        names.append(document.name);
        QCOMPARE(document.playlists.size(), 1);
        QCOMPARE(document.playlists.first().entries.size(), 1);
        QVERIFY(QFileInfo(document.sourcePath).isAbsolute());
    }
    // Presentations, media, audio, other, then unknown codes; names case-sensitively. The
    // folder holding "data" and that "data" itself are both sources.
    QCOMPARE(names, (QStringList{u"Zeta"_s, u"alpha"_s, u"Adverts"_s, u"Clips"_s, u"data"_s, u"Songs"_s,
                                 u"Misc"_s, u"Unknown"_s}));
    // An archive reports its own path, not that of the unpacked "data", whose temporary folder is
    // already gone when the list is returned.
    QCOMPARE(documents.at(3).sourcePath, lists.filePath(u"Clips.proPlaylist"_s));
    // Names sort as Adverts, Clips, data within type 2, so index 2 is the folder source and its
    // path is the folder, not the "data" inside.
    QCOMPARE(documents.at(2).sourcePath, lists.filePath(u"Adverts"_s));
    // Each archive's folder went as soon as its tree was read, and no failure left one.
    QCOMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(loadLibraryPlaylists(top.filePath(u"missing"_s)).isEmpty());
}

void TestLibraryLookup::rootFolders_data()
{
    QTest::addColumn<int>("root");
    QTest::addColumn<QString>("publicFolder");
    QTest::addColumn<QString>("folder");
    QTest::newRow("0 none") << 0 << QString() << QString();
    QTest::newRow("1 file-system root") << 1 << QString() << QDir::rootPath();
    QTest::newRow("2 home") << 2 << QString() << u"/h/me"_s;
    QTest::newRow("3 documents") << 3 << QString() << u"/h/me/Documents"_s;
    QTest::newRow("4 downloads") << 4 << QString() << u"/h/me/Downloads"_s;
    QTest::newRow("5 music") << 5 << QString() << u"/h/me/Music"_s;
    QTest::newRow("6 pictures") << 6 << QString() << u"/h/me/Pictures"_s;
    QTest::newRow("7 videos") << 7 << QString() << u"/h/me/Videos"_s;
    QTest::newRow("8 roaming") << 8 << QString() << u"/h/me/AppData/Roaming"_s;
#ifndef Q_OS_WIN
    // Left out on Windows, where the public folder comes from the system and not from the table.
    QTest::newRow("9 public, table empty") << 9 << QString() << QString();
    QTest::newRow("9 public, from the table") << 9 << u"/mnt/public"_s << u"/mnt/public"_s;
#endif
    QTest::newRow("10 library") << 10 << QString() << u"/lib"_s;
    QTest::newRow("11 desktop") << 11 << QString() << u"/h/me/Desktop"_s;
    QTest::newRow("12 library") << 12 << QString() << u"/lib"_s;
    // Codes outside the known range, above or below, give an empty path instead of falling back to
    // some default folder.
    QTest::newRow("13 none") << 13 << QString() << QString();
    QTest::newRow("-1 none") << -1 << QString() << QString();
}

void TestLibraryLookup::rootFolders()
{
    QFETCH(int, root);
    QFETCH(QString, publicFolder);
    QFETCH(QString, folder);
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this statement
    // and clear the table before rootFolder reads it.
    const WindowsTable table({}, publicFolder);
    QCOMPARE(rootFolder({u"/lib"_s, u"/search"_s, u"/h/me"_s}, root), folder);
    // Without a home or a library the folders below them are not the file-system root's.
    if (root != 1 && root != 9)
        QVERIFY(rootFolder({}, root).isEmpty());
}

void TestLibraryLookup::joining_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("joined");
    QTest::newRow("backslashes") << u"/b"_s << u"Media\\Intro.mp4"_s << u"/b/Media/Intro.mp4"_s;
    QTest::newRow("leading slashes") << u"/b"_s << u"//x/y"_s << u"/b/x/y"_s;
    QTest::newRow("leading backslash") << u"/b"_s << u"\\x"_s << u"/b/x"_s;
    QTest::newRow("base with a slash") << u"/b/"_s << u"x"_s << u"/b/x"_s;
    // A base that is already "/" must not gain a second slash, neither in the result nor in the
    // test for staying below the base.
    QTest::newRow("under the root") << u"/"_s << u"x"_s << u"/x"_s;
    // What counts is where the cleaned path ends: "/b/a/../x" becomes "/b/x" and stays, while
    // "/b/a/../../x" further down becomes "/x" and is refused.
    QTest::newRow("dot dot inside") << u"/b"_s << u"a/../x"_s << u"/b/x"_s;
    // Only a whole ".." component climbs; dots at the start or end of a name are ordinary
    // characters.
    QTest::newRow("dots in a name") << u"/b"_s << u"..x/y.."_s << u"/b/..x/y.."_s;
    // The base itself counts as being under the base, so callers that want a file must skip an
    // empty relative path themselves.
    QTest::newRow("empty relative") << u"/b"_s << QString() << u"/b"_s;
    QTest::newRow("leaves the base") << u"/b"_s << u"../x"_s << QString();
    QTest::newRow("leaves it later") << u"/b"_s << u"a/../../x"_s << QString();
    QTest::newRow("leaves it after a slash") << u"/b"_s << u"/../x"_s << QString();
    // "/b/../bb/x" cleans to "/bb/x", which begins with the text "/b". The comparison therefore
    // has to include the separator after the base.
    QTest::newRow("a sibling with the same start") << u"/b"_s << u"../bb/x"_s << QString();
    QTest::newRow("leaves it by backslashes") << u"/b"_s << u"..\\..\\x"_s << QString();
    // Without a base the answer is empty; returning "x" would name something in the working
    // folder.
    QTest::newRow("no base") << QString() << u"x"_s << QString();
}

void TestLibraryLookup::joining()
{
    QFETCH(QString, base);
    QFETCH(QString, relative);
    QFETCH(QString, joined);
    QCOMPARE(joinUnder(base, relative), joined);
}

void TestLibraryLookup::rehoming_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("rehomed");
    QTest::newRow("another user's music") << u"/Users/someone/Music/x.mp3"_s << u"/h/me/Music/x.mp3"_s;
    // Shared and Public are folders for all users, not somebody's home, so there is nothing to
    // swap for the local home.
    QTest::newRow("shared") << u"/Users/Shared/Media/x.mov"_s << QString();
    QTest::newRow("public") << u"/Users/Public/Media/x.mov"_s << QString();
    // The last part of the home "/h/me" is taken as the user's own name, and a path that already
    // carries it is not moved.
    QTest::newRow("the user's own name") << u"/Users/me/Music/x.mp3"_s << QString();
    QTest::newRow("case counts without a drive") << u"/users/someone/Music/x.mp3"_s << QString();
    // Something has to follow the user name; the bare user folder is not mapped to the home.
    QTest::newRow("too short") << u"/Users/someone"_s << QString();
    QTest::newRow("not under Users") << u"/Volumes/someone/x/y"_s << QString();
    // Cleaning gives "/etc/passwd", which is no longer under Users. Swapping the start first would
    // give "/h/me/../../etc/passwd", which leads out of the home.
    QTest::newRow("cleaned first") << u"/Users/someone/../../etc/passwd"_s << QString();
    QTest::newRow("dot dot inside") << u"/Users/someone/a/../Music/x.mp3"_s << u"/h/me/Music/x.mp3"_s;
    QTest::newRow("a drive, backslashes") << u"C:\\Users\\bob\\Music\\x.mp3"_s << u"/h/me/Music/x.mp3"_s;
    // After a drive letter, both "Users" and the user name compare without regard to case, unlike
    // the plain path "/users/someone" above.
    QTest::newRow("a drive ignores case") << u"c:/users/BOB/Videos/y.mp4"_s << u"/h/me/Videos/y.mp4"_s;
    QTest::newRow("a drive, public") << u"C:/USERS/public/x/y"_s << QString();
    QTest::newRow("a drive, own name in capitals") << u"D:/Users/ME/x/y"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestLibraryLookup::rehoming()
{
    QFETCH(QString, path);
    QFETCH(QString, rehomed);
    QCOMPARE(rehomeUserPath({{}, {}, u"/h/me"_s}, path), rehomed);
    // Without a home folder there is nowhere to move a path to, so each row has to come back
    // empty.
    QVERIFY(rehomeUserPath({}, path).isEmpty());
}

void TestLibraryLookup::driveSpecs()
{
    for (const QString& yes : {u"C:"_s, u"z:"_s})
        QVERIFY2(isDriveSpec(yes), qPrintable(yes));
    // A drive spec is exactly one ASCII letter and a colon. "é:" is the case that a general
    // Unicode letter test would let through.
    for (const QString& no : {u"C"_s, u"C:/"_s, u"1:"_s, u"é:"_s, u"::"_s, u":C"_s, QString()})
        QVERIFY2(!isDriveSpec(no), qPrintable(no));
}

void TestLibraryLookup::windowsTable()
{
#ifdef Q_OS_WIN
    QSKIP("Windows gives its own paths");
#else
    // Until something fills it, no Windows path names anything here.
    QVERIFY(localDrivePath(u"C:/x"_s).isEmpty());
    QVERIFY(windowsPublicFolder().isEmpty());
    {
        // The inner braces end this object's life before the last check of the test, which then
        // sees the drive unset again.
        const WindowsTable table(u"/mnt/c"_s, u"/mnt/c/Users/Public"_s);
        QCOMPARE(localDrivePath(u"C:/x/y"_s), u"/mnt/c/x/y"_s);
        QCOMPARE(localDrivePath(u"c:\\x\\y"_s), u"/mnt/c/x/y"_s);
        QCOMPARE(localDrivePath(u"C:"_s), u"/mnt/c"_s);
        // ".." stops at the drive's folder.
        QCOMPARE(localDrivePath(u"C:/../../etc/passwd"_s), u"/mnt/c/etc/passwd"_s);
        // Filling C leaves other drives unset: an unknown drive gives an empty path, not the text
        // passed in.
        QVERIFY(localDrivePath(u"D:/x"_s).isEmpty());
        // Not drive paths: passed through as they are.
        QCOMPARE(localDrivePath(u"C:x"_s), u"C:x"_s);
        QCOMPARE(localDrivePath(u"/C:/x"_s), u"/C:/x"_s);
        QCOMPARE(windowsPublicFolder(), u"/mnt/c/Users/Public"_s);
    }
    // Checks the guard itself: its destructor must have emptied the table at the closing brace.
    QVERIFY(localDrivePath(u"C:/x"_s).isEmpty());
#endif
}

void TestLibraryLookup::candidates_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("drive");       // what C: stands for here
    QTest::addColumn<QString>("publicFolder");
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("root");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("candidates");
    const QString none;

    // The expected paths need not exist on disk: candidatePaths only builds names in order of
    // preference, and resolveFile looks for them.
    QTest::newRow("root 3 with backslashes")
        << none << none << none << none << none << 3 << u"Media\\Intro.mp4"_s << u"Intro.mp4"_s
        << QStringList{u"/h/me/Documents/Media/Intro.mp4"_s};
    // Shows the order: the relative path under its root, the same path under the search folder,
    // then the bare file name directly in the search folder.
    QTest::newRow("root, search folder, bare name")
        << none << u"/s"_s << none << none << none << 3 << u"Media\\Intro.mp4"_s << u"Intro.mp4"_s
        << QStringList{u"/h/me/Documents/Media/Intro.mp4"_s, u"/s/Media/Intro.mp4"_s, u"/s/Intro.mp4"_s};
    QTest::newRow("root 10 without a library")
        << none << u"/s"_s << none << none << none << 10 << u"a/x.mov"_s << u"x.mov"_s
        << QStringList{u"/s/a/x.mov"_s, u"/s/x.mov"_s};
    // "/lib/../../x" and "/s/../../x" both leave their folders and are dropped, so only the bare
    // name under the search folder remains.
    QTest::newRow("../../x under root 10 leaves both folders")
        << u"/lib"_s << u"/s"_s << none << none << none << 10 << u"../../x"_s << u"x"_s
        << QStringList{u"/s/x"_s};
    // "a/.." under "/s" cleans to "/s" itself and is kept, while the file name ".." would climb to
    // "/" and is refused.
    QTest::newRow("a bare name that climbs") << none << u"/s"_s << none << none << none << 0 << u"a/.."_s
                                            << u".."_s << QStringList{u"/s"_s};
    // Root, search folder and bare name all lead to "/s/x.mov"; the path is listed once, at its
    // first place.
    QTest::newRow("the same file twice")
        << u"/s"_s << u"/s"_s << none << none << none << 10 << u"x.mov"_s << u"x.mov"_s << QStringList{u"/s/x.mov"_s};
    QTest::newRow("shared user url")
        << none << none << none << none << u"file:///Users/Shared/Media/x.mov"_s << 0 << none << u"x.mov"_s
        << QStringList{u"/Users/Shared/Media/x.mov"_s};
    // The URL's own path comes first, and the version moved to the local home is added after it.
    // Shared, in the row above, gets no second path.
    QTest::newRow("another user's url")
        << none << none << none << none << u"file:///Users/someone/Media/x.mov"_s << 0 << none << u"x.mov"_s
        << QStringList{u"/Users/someone/Media/x.mov"_s, u"/h/me/Media/x.mov"_s};
    QTest::newRow("url cleaned") << none << none << none << none << u"file:///a/./b/../c.mov"_s << 0 << none
                                 << u"c.mov"_s << QStringList{u"/a/c.mov"_s};
    QTest::newRow("url after relative")
        << u"/lib"_s << u"/s"_s << none << none << u"file:///m/x.mov"_s << 12 << u"x.mov"_s << u"x.mov"_s
        << QStringList{u"/lib/x.mov"_s, u"/s/x.mov"_s, u"/m/x.mov"_s};
    QTest::newRow("a relative file url names nothing")
        << none << none << none << none << u"file:x.mov"_s << 0 << none << u"x.mov"_s << QStringList{};
#ifndef Q_OS_WIN
    // With C unset the URL has no local path of its own, but moving it to the home works on the
    // text of the path and still gives one candidate.
    QTest::newRow("drive url, table empty")
        << none << none << none << none << u"file:///C:/Users/bob/Music/x.mp3"_s << 0 << none << u"x.mp3"_s
        << QStringList{u"/h/me/Music/x.mp3"_s};
    QTest::newRow("drive url through the table")
        << none << none << u"/mnt/c"_s << none << u"file:///C:/Users/bob/Music/x.mp3"_s << 0 << none << u"x.mp3"_s
        << QStringList{u"/mnt/c/Users/bob/Music/x.mp3"_s, u"/h/me/Music/x.mp3"_s};
    QTest::newRow("drive url of a public file")
        << none << none << u"/mnt/c"_s << none << u"file:///C:/Users/Public/x.mp3"_s << 0 << none << u"x.mp3"_s
        << QStringList{u"/mnt/c/Users/Public/x.mp3"_s};
    QTest::newRow("root 9, table empty")
        << none << none << none << none << none << 9 << u"Videos/a.mp4"_s << u"a.mp4"_s << QStringList{};
    QTest::newRow("root 9 through the table")
        << none << none << none << u"/pub"_s << none << 9 << u"Videos\\a.mp4"_s << u"a.mp4"_s
        << QStringList{u"/pub/Videos/a.mp4"_s};
#endif
    // "lib/x.mov" would be read against the working folder, so a library that is not absolute adds
    // nothing.
    QTest::newRow("a relative library is dropped")
        << u"lib"_s << none << none << none << none << 10 << u"x.mov"_s << u"x.mov"_s << QStringList{};
    // joinUnder gives the base itself for an empty relative path, so empty parts have to be
    // skipped; otherwise "/s" would turn up as a candidate.
    QTest::newRow("nothing to go on") << u"/lib"_s << u"/s"_s << none << none << none << 0 << none << none
                                      << QStringList{};
}

void TestLibraryLookup::candidates()
{
    QFETCH(QString, library);
    QFETCH(QString, search);
    QFETCH(QString, drive);
    QFETCH(QString, publicFolder);
    QFETCH(QString, url);
    QFETCH(int, root);
    QFETCH(QString, relative);
    QFETCH(QString, fileName);
    QFETCH(QStringList, candidates);
    const WindowsTable table(drive, publicFolder);
    const ReferenceParts reference{url.isEmpty() ? QUrl() : QUrl(url), root, relative, fileName};
    QCOMPARE(candidatePaths({library, search, u"/h/me"_s}, reference), candidates);
}

void TestLibraryLookup::resolving_data()
{
    QTest::addColumn<int>("root");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("found"); // relative to the temporary folder
    const QString none;
    QTest::newRow("first candidate") << 10 << u"Media/x.mov"_s << none << u"x.mov"_s << u"lib/Media/x.mov"_s;
    QTest::newRow("second candidate") << 10 << u"Only/y.mov"_s << none << u"y.mov"_s << u"search/Only/y.mov"_s;
    QTest::newRow("a folder resolves too") << 10 << u"Media"_s << none << u"Media"_s << u"lib/Media"_s;
    // No candidate exists, as neither "gone" nor a deep.mov directly in the search folder is
    // there, so the file is found by walking the search folder.
    QTest::newRow("by name anywhere below") << 10 << u"gone/deep.mov"_s << none << u"deep.mov"_s
                                            << u"search/a/b/deep.mov"_s;
    // Both a and b hold the file; a is walked first, so its copy wins.
    QTest::newRow("the first in walk order") << 0 << none << none << u"twice.mov"_s << u"search/a/twice.mov"_s;
    QTest::newRow("files before folders") << 0 << none << none << u"x.mov"_s << u"search/x.mov"_s;
    QTest::newRow("case counts") << 0 << none << none << u"DEEP.MOV"_s << none;
    QTest::newRow("hidden entries are walked") << 0 << none << none << u".secret.mov"_s
                                               << u"search/.hidden/.secret.mov"_s;
    // The marker %1 is replaced by the temporary folder when the row runs, as that path is not
    // known while the rows are built.
    QTest::newRow("url") << 0 << none << u"file:%1/elsewhere/z.mov"_s << u"z.mov"_s << u"elsewhere/z.mov"_s;
    QTest::newRow("url to a link") << 0 << none << u"file:%1/lib/linked.mov"_s << u"linked.mov"_s << none;
    QTest::newRow("../../x under root 10") << 10 << u"../../outside.mov"_s << none << u"outside.mov"_s << none;
    // The last part is a real file and only "up" in the middle is a link, so each part of the path
    // matters, not just the end. The file name "nothing" keeps the walk from finding an x.mov
    // instead.
    QTest::newRow("through a link to the parent") << 10 << u"up/lib/Media/x.mov"_s << none << u"nothing"_s << none;
    QTest::newRow("a link to an outside file") << 10 << u"out.mov"_s << none << u"out.mov"_s << none;
    QTest::newRow("a link's name found by the walk") << 0 << none << none << u"out.mov"_s << none;
    // The pipe exists under the library, but it is neither a file nor a folder and does not count
    // as found.
    QTest::newRow("a pipe") << 10 << u"pipe.mov"_s << none << u"pipe.mov"_s << none;
    QTest::newRow("missing") << 10 << u"gone.mov"_s << none << u"gone.mov"_s << none;
}

void TestLibraryLookup::resolving()
{
    QFETCH(int, root);
    QFETCH(QString, relative);
    QFETCH(QString, url);
    QFETCH(QString, fileName);
    QFETCH(QString, found);
    QTemporaryDir dir;
    const QDir top(dir.path());
    for (const QString& file : {u"lib/Media/x.mov"_s, u"search/Only/y.mov"_s, u"search/a/b/deep.mov"_s,
                                u"search/a/twice.mov"_s, u"search/b/twice.mov"_s, u"search/x.mov"_s,
                                u"search/a/x.mov"_s, u"search/.hidden/.secret.mov"_s, u"elsewhere/z.mov"_s,
                                u"outside.mov"_s, u"elsewhere/out.mov"_s})
        QVERIFY(writeFile(top.filePath(file)));
    QVERIFY(QFile::link(top.filePath(u"lib/Media/x.mov"_s), top.filePath(u"lib/linked.mov"_s)));
    QVERIFY(QFile::link(dir.path(), top.filePath(u"lib/up"_s)));
    QVERIFY(QFile::link(top.filePath(u"elsewhere/out.mov"_s), top.filePath(u"lib/out.mov"_s)));
    QVERIFY(QFile::link(top.filePath(u"elsewhere/out.mov"_s), top.filePath(u"search/a/out.mov"_s)));
    // A link back to the parent of the search folder: a walk that followed it would meet itself
    // again and not end.
    QVERIFY(QFile::link(dir.path(), top.filePath(u"search/loop"_s)));
    QCOMPARE(::mkfifo(QFile::encodeName(top.filePath(u"lib/pipe.mov"_s)).constData(), 0600), 0);

    // The fields are library, search folder and home, in that order. The home is not created, so
    // candidates below it simply do not exist.
    const PathContext context{top.filePath(u"lib"_s), top.filePath(u"search"_s), top.filePath(u"home"_s)};
    const ReferenceParts reference{url.isEmpty() ? QUrl() : QUrl(url.arg(dir.path())), root, relative, fileName};
    QCOMPARE(resolveFile(context, reference), found.isEmpty() ? QString() : top.filePath(found));
}

void TestLibraryLookup::onePassOneWalk()
{
    QTemporaryDir dir;
    const QDir top(dir.path());
    QVERIFY(writeFile(top.filePath(u"a/one.mov"_s)));
    FileResolver resolver({{}, dir.path(), {}});
    // The bare name directly under the search folder does not exist, so this call goes on to the
    // name index and causes the one walk.
    QCOMPARE(resolver.resolve({{}, 0, {}, u"one.mov"_s}), top.filePath(u"a/one.mov"_s));
    // The pass walked once: what appears later is not seen by name, only as a candidate.
    QVERIFY(writeFile(top.filePath(u"b/later.mov"_s)));
    QVERIFY(resolver.resolve({{}, 0, {}, u"later.mov"_s}).isEmpty());
    // Candidates are checked on disk at the time of the call, so the relative path finds the file
    // the index does not know.
    QCOMPARE(resolver.resolve({{}, 0, u"b/later.mov"_s, u"later.mov"_s}), top.filePath(u"b/later.mov"_s));
    // A relative search folder is never read against the working folder.
    FileResolver relative({{}, u"a"_s, {}});
    QVERIFY(relative.resolve({{}, 0, {}, u"one.mov"_s}).isEmpty());
}

// References as the playlist tree reads them: the file name comes from the relative path
// (backslashes as separators), else from the URL.
void TestLibraryLookup::documentReferences()
{
    QTemporaryDir dir;
    const QDir top(dir.path());
    QVERIFY(writeFile(top.filePath(u"home/Documents/Media/Intro.mp4"_s)));
    QVERIFY(writeFile(top.filePath(u"search/deep/er/Outro.mov"_s)));
    const PathContext context{{}, top.filePath(u"search"_s), top.filePath(u"home"_s)};

    const auto intro = parseFileReference(ryx::test::fileReference({}, 3, u"Media\\Intro.mp4"_s).bytes());
    QVERIFY(intro);
    // The third path shows that the file name was cut at the backslash: "Media\Intro.mp4" gives
    // "Intro.mp4" under the search folder.
    QCOMPARE(candidatePaths(context, *intro),
             (QStringList{top.filePath(u"home/Documents/Media/Intro.mp4"_s), top.filePath(u"search/Media/Intro.mp4"_s),
                          top.filePath(u"search/Intro.mp4"_s)}));
    QCOMPARE(resolveFile(context, *intro), top.filePath(u"home/Documents/Media/Intro.mp4"_s));

    const auto outro = parseFileReference(ryx::test::fileReference(u"file:///Users/someone/Movies/Outro.mov"_s).bytes());
    QVERIFY(outro);
    FileResolver resolver(context);
    // With no relative path the name Outro.mov comes from the URL. The candidates made from it are
    // not there, and the walk finds the file two folders down.
    QCOMPARE(resolver.resolve(*outro), top.filePath(u"search/deep/er/Outro.mov"_s));
}

// Random trees with repeated names, hidden entries and links: the pass's index gives the
// same answer as walking the tree for each name, and the walk visits what a plain
// recursive walk does, in the same order.
void TestLibraryLookup::indexAnswersLikeAPlainWalk()
{
    // A small pool makes the same name turn up in many folders. The pairs differing only in case,
    // the hidden name, the space and the non-ASCII letter test comparison and order.
    const QStringList names{u"a"_s, u"A"_s, u"b.mov"_s, u"B.mov"_s, u".h"_s, u"data"_s, u"x y"_s, u"é"_s};
    // Fixed seeds make the same random choices on each run, so a failure can be repeated.
    for (quint32 seed = 1; seed <= 25; ++seed) {
        QRandomGenerator random(seed);
        QTemporaryDir dir;
        const QString root = dir.filePath(u"tree"_s);
        QVERIFY(QDir().mkpath(root));
        QStringList folders{root};
        // Gives 10 to 69 attempts, since bounded(60) stays below 60. Attempts that hit a taken
        // name are skipped, so a tree may hold fewer entries.
        const int entries = 10 + int(random.bounded(60));
        for (int i = 0; i < entries; ++i) {
            const QString parent = folders.at(int(random.bounded(folders.size())));
            const QString path = parent + u'/' + names.at(int(random.bounded(names.size())));
            // exists() asks about a link's target, so isSymLink() is needed to ask about the entry
            // itself.
            if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
                continue;
            // Of five equally likely values, two make a file, two a folder and one a link.
            switch (random.bounded(5)) {
            case 0:
            case 1:
                QVERIFY(writeFile(path));
                break;
            case 2:
            case 3:
                QVERIFY(QDir().mkdir(path));
                folders.append(path);
                break;
            default:
                // The target may be the link's own parent or the root, which makes loops. Links
                // are not added to the folder list, so entries are created only through real
                // folders.
                QVERIFY(QFile::link(folders.at(int(random.bounded(folders.size()))), path));
                break;
            }
        }
        QStringList plain;
        plainWalk(root, plain);
        QStringList walked;
        walkEntries(root, [&](const QFileInfo& entry) { walked.append(entry.absoluteFilePath()); });
        // Compares order as well as content, because findByName has to return the first match in
        // walk order.
        QCOMPARE(walked, plain);

        // A new resolver for each tree, as one resolver walks its search folder only once.
        FileResolver resolver({{}, root, {}});
        // The extra name is in no tree, so its expected path stays empty and tests the answer for
        // an unknown name.
        for (const QString& name : names + QStringList{u"missing"_s}) {
            QString first;
            for (const QString& path : std::as_const(plain)) {
                // The list holds folders too, so the index must also answer with a folder when
                // that is the first entry of the name.
                if (QFileInfo(path).fileName() == name) {
                    first = path;
                    break;
                }
            }
            QCOMPARE(resolver.findByName(name), first);
        }
    }
}

// Runs the slots with a core application and no display. The class is declared in this source
// file, so the generated moc code has to be included below it.
QTEST_GUILESS_MAIN(TestLibraryLookup)
#include "tst_librarylookup.moc"
