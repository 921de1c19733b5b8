// What a path is: kind codes and format words over real files, folders, links and pipes,
// and the two folder walkers that turn dropped folders into files to import.
#include "import/ImportKinds.h"
#include "import/PresentationWriter.h"
#include "import/WireWriter.h"
#include "import/propresenter/DocumentFile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
namespace kinds = ryx::ImportKinds;

namespace {

// 16 * 1024 * 1024 is 16777216 bytes. The bound is inclusive: limit.txt has exactly this size and
// is still looked into, huge.txt has one byte more and is not. The number is stated here
// separately, so a change in the classifier has to be made here too.
constexpr qint64 kTextBound = 16 * 1024 * 1024;

// Creates the parent folders first, so writing Full.proPlaylist/data also makes the playlist
// folder around it.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The bytes first, then zeros up to size without using the disk.
bool sparseFile(const QString& path, const QByteArray& start, qint64 size)
{
    // The size must not be smaller than the start bytes, because resize would then cut them off.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(start) == start.size() && file.resize(size);
}

// Also succeeds when the folder is already there, as it may be when a file was written beside or
// below it earlier.
bool makeFolder(const QString& path)
{
    return QDir().mkpath(path);
}

// A complete presentation message, because a .pro file is told apart by its content: v7.pro has to
// be recognised from these bytes.
QByteArray presentationBytes()
{
    return ryx::test::PresentationWriter()
        .identifier(u"0B0C2A41-7A2E-4B59-9D8E-5D3C2F1A0B99"_s)
        .name(u"Amazing Grace"_s)
        .cue(u"7E1F6D2C-3B4A-4C5D-8E9F-0A1B2C3D4E5F"_s, {u"Amazing grace"_s})
        .bytes();
}

// Has a number in field 2 and a nested message in field 3. These bytes must be enough to mark a
// playlist manifest in a file without a suffix, such as Playlists/Songs, where README fails.
QByteArray manifestBytes()
{
    using ryx::test::WireWriter;
    return WireWriter().varintField(2, 1).messageField(3, WireWriter().bytesField(2, "Sunday")).bytes();
}

QByteArray songSelectText()
{
    return "Amazing Grace\n\nVerse 1\nAmazing grace how sweet the sound\n\n"
           "CCLI Song # 22025\nJohn Newton\n\xc2\xa9 Public Domain\n"
           "For use solely with the SongSelect\xc2\xae Terms of Use.\n";
}

// Builds the expected paths in the order given, so comparing with the result checks the order of a
// walk as well as its content.
QStringList under(const QString& root, const QStringList& relative)
{
    QStringList out;
    for (const QString& path : relative)
        out.append(QDir(root).filePath(path));
    return out;
}

} // namespace

// The classifies rows share one tree, which is built once and only read afterwards. The walker and
// pipe tests each make a tree of their own, because they compare everything that a walk returns.
class TestImportKinds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void classifies_data();
    void classifies();
    void dialogFilter();
    void walkersDropUnknownFilesInFolders();
    void walkersOrderNaturallyInAnyLocale_data();
    void walkersOrderNaturallyInAnyLocale();
    void walkersListOneFileOnce();
    void walkersStopBelowTheDepth();
    void walkersKeepRecognisedFoldersWhole();
    void walkersEnterNoLinkedFolder();
    void pipesAreClassifiedWithoutBlocking();

private:
    // Removed from disk together with the test object, so m_root below is valid for as long as the
    // slots run.
    QTemporaryDir m_dir;
    QString m_root;
};

void TestImportKinds::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_root = m_dir.filePath(u"kinds"_s);
    const auto at = [&](const QString& relative) { return QDir(m_root).filePath(relative); };
    // Empty content does for files whose name or mere presence decides, such as x.pro7 or
    // Blue/Theme, and real content is given where the classifier looks inside. The empty/data
    // entry is different: it is there to fail as a manifest.
    const QList<std::pair<QString, QByteArray>> files = {
        {u"Song.RYXSONG"_s, {}},
        {u"old.ryx"_s, {}},
        {u"Full.proPlaylist/data"_s, manifestBytes()},
        {u"v7.pro"_s, presentationBytes()},
        {u"six.pro"_s, "<?xml version=\"1.0\"?>\n<RVPresentationDocument CCLISongTitle=\"Grace\"/>\n"},
        {u"chords.pro"_s, "{title: Amazing Grace}\n[G]Amazing [C]grace\n"},
        {u"x.pro7"_s, {}},
        {u"a.pro4"_s, {}},
        {u"b.pro5"_s, {}},
        {u"c.PRO6"_s, {}},
        {u"doc.pro6x"_s, {}},
        {u"zip.proPlaylist"_s, "PK\x03\x04"},
        {u"s.cho"_s, {}},
        {u"s.chordpro"_s, {}},
        {u"lyrics.txt"_s, "Amazing grace\nhow sweet the sound\n"},
        {u"songselect.txt"_s, songSelectText()},
        {u"onlynumber.txt"_s, "Amazing Grace\nCCLI Song # 22025\n"},
        {u"deck.pptx"_s, {}},
        {u"old.ppt"_s, {}},
        {u"notes.pdf"_s, {}},
        {u"talk.key"_s, {}},
        {u"talk.odp"_s, {}},
        {u"show.ppsx"_s, {}},
        {u"photo.TIF"_s, {}},
        {u"photo.jpg"_s, {}},
        {u"clip.webm"_s, {}},
        {u"clip.wmv"_s, {}},
        {u"clip.mov"_s, {}},
        {u"song.mp3"_s, {}},
        {u"bible.xml"_s, {}},
        {u"show.json"_s, {}},
        {u"manifest/data"_s, manifestBytes()},
        {u"Playlists/Songs"_s, manifestBytes()},
        {u"README"_s, "not a manifest\n"},
        {u"empty/data"_s, {}},
        {u"Theme"_s, {}},
        {u"lower/theme"_s, {}},
        {u"Blue/Theme"_s, {}},
        {u"HalfHome/Media"_s, {}},
        {u"Docs/.kelvane"_s, "Kelvane documents folder\n"},
        {u"name.docx"_s, {}},
    };
    for (const auto& [relative, bytes] : files)
        QVERIFY2(writeFile(at(relative), bytes), qPrintable(relative));
    // Some of these are near misses for the folder rules. NotTheme/Theme is a folder where
    // Blue/Theme is a file, and HalfHome has a Playlists folder but its Media is a file, while
    // ProHome has both as folders.
    for (const QString& relative : {u"x.ryxTheme"_s, u"Sunday.proPlaylist"_s, u"NotTheme/Theme"_s,
                                    u"ProHome/Playlists"_s, u"ProHome/Media"_s, u"HalfHome/Playlists"_s,
                                    u"Docs/Playlists"_s, u"Docs/Themes"_s, u"plain"_s})
        QVERIFY(makeFolder(at(relative)));
    // Unreadable by size alone: a presentation one byte over the document cap, lyric text
    // one byte over its bound, and the same text exactly at the bound.
    QVERIFY(sparseFile(at(u"big.pro"_s), presentationBytes(), ryx::propresenter::kMaxDocumentBytes + 1));
    // This file and the next start with the same SongSelect text, so only the size can explain why
    // they get different words.
    QVERIFY(sparseFile(at(u"huge.txt"_s), songSelectText(), kTextBound + 1));
    QVERIFY(sparseFile(at(u"limit.txt"_s), songSelectText(), kTextBound));
}

// The kind and the word come from two separate functions and need not agree. bible.xml has the
// word bible xml but kind 15, the same as a missing file, while photo.TIF has kind 12 and the word
// unknown.
void TestImportKinds::classifies_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("word");
    // The path doubles as the row's title, so a failure names the file concerned.
    const auto row = [](const char* path, int kind, const char* word) {
        QTest::newRow(path) << QString::fromUtf8(path) << kind << QString::fromUtf8(word);
    };
    // The program's own documents, by suffix before any folder rule.
    row("Song.RYXSONG", 3, "ryxsong");
    row("old.ryx", 3, "ryxsong");
    row("x.ryxTheme", 5, "ryxtheme");
    // Docs has no suffix to go by; the .kelvane file inside marks it as the program's own folder.
    row("Docs", 6, "ryxhome");
    // No such file is created, so the suffix alone has to decide.
    row("missing.ryxPlaylist", 4, "ryxplaylist");
    // Playlists: a folder counts for the kind only with "data", for the word always.
    row("Sunday.proPlaylist", 15, "proplaylist");
    row("Full.proPlaylist", 2, "proplaylist");
    // A plain file with this suffix gets the kind directly; the need for "data" applies to
    // folders.
    row("zip.proPlaylist", 2, "proplaylist");
    row("manifest/data", 15, "proplaylist");
    row("Playlists/Songs", 15, "proplaylist");
    row("manifest", 15, "proplaylist");
    row("empty/data", 15, "unknown");
    // The folder is judged by having a data file, not by what that file contains: empty/data fails
    // as a manifest in the row above, yet the folder around it still gets the playlist word.
    row("empty", 15, "proplaylist");
    row("README", 15, "unknown");
    // .pro by content; unreadable and missing ones are ChordPro.
    row("v7.pro", 1, "propresenter7");
    // The word recognises the XML document of an older format, while the kind is 7, the same as
    // for the ChordPro file below.
    row("six.pro", 7, "propresenter");
    row("chords.pro", 7, "chordpro");
    // The file starts with a valid presentation but is one byte over the document cap, so its
    // content does not count and it falls back to ChordPro.
    row("big.pro", 7, "chordpro");
    row("missing.pro", 7, "chordpro");
    row("x.pro7", 1, "propresenter7");
    row("a.pro4", 0, "propresenter");
    row("b.pro5", 0, "propresenter");
    row("c.PRO6", 0, "propresenter");
    // The word groups this suffix with .pro4 to .pro6, but the kind does not.
    row("doc.pro6x", 15, "propresenter");
    row("s.cho", 7, "chordpro");
    row("s.chordpro", 7, "chordpro");
    // Text: the word looks inside, within the bound.
    row("lyrics.txt", 8, "plain text");
    row("songselect.txt", 8, "songselect");
    // A song number without the licence line is not enough for songselect.
    row("onlynumber.txt", 8, "plain text");
    row("limit.txt", 8, "songselect");
    row("huge.txt", 8, "plain text");
    row("missing.txt", 8, "plain text");
    // Decks and documents.
    row("deck.pptx", 9, "pptx");
    row("old.ppt", 9, "pptx");
    row("notes.pdf", 10, "pdf");
    row("talk.key", 11, "keynote");
    // This row and the next share the pptx word with real decks but not their kind 9.
    row("talk.odp", 15, "pptx");
    row("show.ppsx", 15, "pptx");
    row("bible.xml", 15, "bible xml");
    row("show.json", 15, "presentation");
    // Media: the kind's sets are wider than the word's lists.
    row("photo.jpg", 12, "image");
    row("photo.TIF", 12, "unknown");
    row("clip.mov", 13, "video");
    row("clip.webm", 13, "unknown");
    row("clip.wmv", 13, "unknown");
    row("song.mp3", 14, "unknown");
    // ProPresenter homes and themes are words only.
    row("ProHome", 15, "propresenter home");
    row("HalfHome", 15, "unknown");
    row("Blue", 15, "propresenter theme");
    row("NotTheme", 15, "unknown");
    // The file named Theme gets the word itself, just as the folder Blue gets it for holding one.
    // Case counts, which is why lower/theme is unknown.
    row("Theme", 15, "propresenter theme");
    row("lower/theme", 15, "unknown");
    row("plain", 15, "unknown");
    row("name.docx", 15, "unknown");
    row("missing", 15, "unknown");
}

void TestImportKinds::classifies()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    QFETCH(QString, word);
    // The rows whose names begin with missing lead to paths that were not created, so both
    // functions also have to answer for files that are not there.
    const QString full = QDir(m_root).filePath(path);
    QCOMPARE(kinds::kindOf(full), kind);
    QCOMPARE(kinds::formatLabel(full), word);
}

void TestImportKinds::dialogFilter()
{
    const QString filter = kinds::fileDialogFilter();
    // The order of the suffixes and the ;; between the groups are compared exactly; a Qt file
    // dialog splits the filter at ;; and normally starts with the first group. A suffix added to
    // the filter changes this text and the length checked below.
    QCOMPARE(filter, u"Importable (*.ryxsong *.ryx *.ryxPlaylist *.ryxTheme *.pro *.pro7 *.proPlaylist *.cho "
                     u"*.chordpro *.pro4 *.pro5 *.pro6 *.txt *.pptx *.ppt *.pdf *.xml *.json);;Kelvane files "
                     u"(*.ryxsong *.ryx *.ryxPlaylist *.ryxTheme);;All files (*)"_s);
    QCOMPARE(filter.size(), 229);
}

void TestImportKinds::walkersDropUnknownFilesInFolders()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"dropped"_s);
    // The hidden file and the one under .git have importable suffixes, so they must be dropped for
    // being hidden, whereas b.docx is dropped for its format.
    for (const QString& name : {u"a.txt"_s, u"b.docx"_s, u".hidden.txt"_s, u"2/c.pro7"_s, u".git/d.pro7"_s})
        QVERIFY(writeFile(QDir(folder).filePath(name), "x"));
    // Files and subfolders are ordered together by path, so 2/c.pro7 comes before a.txt although
    // it lies deeper.
    const QStringList found = under(folder, {u"2/c.pro7"_s, u"a.txt"_s});
    QCOMPARE(kinds::expandingFolders({folder}, 8), found);
    QCOMPARE(kinds::expandingFoldersByFormat({folder}, 8), found);
    // Asked for by name, an unknown file stays; a missing one gives nothing.
    const QString docx = QDir(folder).filePath(u"b.docx"_s);
    QCOMPARE(kinds::expandingFolders({docx, dir.filePath(u"gone.txt"_s)}, 8), QStringList{docx});
    QCOMPARE(kinds::expandingFoldersByFormat({docx, dir.filePath(u"gone"_s)}, 8), QStringList{docx});
}

void TestImportKinds::walkersOrderNaturallyInAnyLocale_data()
{
    QTest::addColumn<QString>("locale");
    // Collation differs between locales, and C compares by plain character codes, so an order
    // taken from the default locale would change from row to row.
    for (const char* name : {"C", "C.UTF-8", "en_US", "de_DE", "sv_SE"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestImportKinds::walkersOrderNaturallyInAnyLocale()
{
    QFETCH(QString, locale);
    QTemporaryDir dir;
    // Stored in an order that is none of the expected one.
    const QStringList names = {u"song 10.txt"_s, u"Song 2.txt"_s, u"song 1.txt"_s, u"Song 1.txt"_s,
                               u"Song 01a.txt"_s, u"zz.txt"_s};
    for (const QString& name : names)
        QVERIFY(writeFile(dir.filePath(name), "x"));
    // A default-constructed QLocale is a copy of the current default. It is put back before the
    // comparison, because a failing QCOMPARE leaves the function at once and would leave the
    // changed locale to later tests.
    const QLocale previous;
    QLocale::setDefault(QLocale(locale));
    const QStringList found = kinds::expandingFolders({dir.path()}, 8);
    QLocale::setDefault(previous);
    // Digit runs by value, case aside; names equal that way in plain string order.
    QCOMPARE(found, under(dir.path(), {u"Song 1.txt"_s, u"song 1.txt"_s, u"Song 01a.txt"_s, u"Song 2.txt"_s,
                                       u"song 10.txt"_s, u"zz.txt"_s}));
}

void TestImportKinds::walkersListOneFileOnce()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(u"x/a.txt"_s), "x"));
    QVERIFY(QFile::link(dir.filePath(u"x/a.txt"_s), dir.filePath(u"x/link.txt"_s)));
    const QString previous = QDir::currentPath();
    // The relative spellings resolve only from this folder. The current folder belongs to the
    // whole process, so it is restored before any comparison can end the test.
    QVERIFY(QDir::setCurrent(dir.path()));
    // The first three spell the same path, once directly, once with a dot step and once in full;
    // the fourth is a link to that file.
    const QStringList spellings = {u"x/a.txt"_s, u"x/./a.txt"_s, dir.filePath(u"x/a.txt"_s), u"x/link.txt"_s};
    const QStringList byKind = kinds::expandingFolders(spellings, 8);
    const QStringList byFormat = kinds::expandingFoldersByFormat(spellings, 8);
    // Worked out while the folder is still current, because the system may report its path with
    // links resolved and so differ from dir.path().
    const QString absolute = QDir::current().absoluteFilePath(u"x/a.txt"_s);
    QDir::setCurrent(previous);
    // The first spelling as given; a link is another path to the kind walk, the same file
    // to the format walk, which hands back absolute paths.
    QCOMPARE(byKind, (QStringList{u"x/a.txt"_s, u"x/link.txt"_s}));
    QCOMPARE(byFormat, QStringList{absolute});
}

void TestImportKinds::walkersStopBelowTheDepth()
{
    QTemporaryDir dir;
    const QString seven = u"1/2/3/4/5/6/7"_s;
    // The dropped folder counts as the first level, so with a depth of 8 the folder 7 is the
    // eighth and last one listed. Folder 8 would be the ninth, which leaves dropped.txt out. A
    // depth of 0 does not even list the dropped folder.
    QVERIFY(writeFile(dir.filePath(seven + u"/kept.txt"_s), "x"));
    QVERIFY(writeFile(dir.filePath(seven + u"/8/dropped.txt"_s), "x"));
    const QStringList kept = under(dir.path(), {seven + u"/kept.txt"_s});
    QCOMPARE(kinds::expandingFolders({dir.path()}, 8), kept);
    QCOMPARE(kinds::expandingFoldersByFormat({dir.path()}, 8), kept);
    QCOMPARE(kinds::expandingFolders({dir.path()}, 0), QStringList{});
}

void TestImportKinds::walkersKeepRecognisedFoldersWhole()
{
    QTemporaryDir dir;
    const QString root = dir.filePath(u"drop"_s);
    const auto at = [&](const QString& relative) { return QDir(root).filePath(relative); };
    QVERIFY(writeFile(at(u"Set.proPlaylist/data"_s), manifestBytes()));
    // Files named inside show whether a folder was entered: they appear in the result if it was
    // walked and are missing if it was returned whole.
    QVERIFY(writeFile(at(u"Set.proPlaylist/inside.txt"_s), "x"));
    QVERIFY(writeFile(at(u"Home/.kelvane"_s), "Kelvane documents folder\n"));
    QVERIFY(writeFile(at(u"Home/Libraries/Default/inside.ryxsong"_s), "x"));
    QVERIFY(writeFile(at(u"Blue/Theme"_s), "x"));
    QVERIFY(writeFile(at(u"Blue/inside.txt"_s), "x"));
    QVERIFY(makeFolder(at(u"Pro/Playlists"_s)));
    QVERIFY(writeFile(at(u"Pro/Media/inside.mov"_s), "x"));
    QVERIFY(writeFile(at(u"Loose/data"_s), manifestBytes()));
    // By kind: the playlist folder and the own library come whole; the ProPresenter home,
    // the theme folder and the folder holding a bare manifest are plain folders walked.
    QCOMPARE(kinds::expandingFolders({root}, 8),
             (QStringList{at(u"Blue/inside.txt"_s), at(u"Home"_s), at(u"Pro/Media/inside.mov"_s),
                          at(u"Set.proPlaylist"_s)}));
    // By word: every recognised folder comes whole.
    QCOMPARE(kinds::expandingFoldersByFormat({root}, 8),
             (QStringList{at(u"Blue"_s), at(u"Home"_s), at(u"Loose"_s), at(u"Pro"_s), at(u"Set.proPlaylist"_s)}));
}

void TestImportKinds::walkersEnterNoLinkedFolder()
{
    QTemporaryDir dir;
    const QString root = dir.filePath(u"loop"_s);
    QVERIFY(writeFile(QDir(root).filePath(u"a.txt"_s), "x"));
    QVERIFY(writeFile(QDir(root).filePath(u"sub/b.txt"_s), "x"));
    // Each link leads back to the top, so a walk that entered them would find the same two files
    // again under many paths, multiplying at every level down to the depth.
    for (const QString& name : {u"self1"_s, u"self2"_s, u"self3"_s, u"sub/up"_s})
        QVERIFY(QFile::link(root, QDir(root).filePath(name)));
    const QStringList once = under(root, {u"a.txt"_s, u"sub/b.txt"_s});
    QCOMPARE(kinds::expandingFolders({root}, 8), once);
    QCOMPARE(kinds::expandingFoldersByFormat({root}, 8), once);
    // A link given by name is what was dropped, and is walked.
    QCOMPARE(kinds::expandingFolders({QDir(root).filePath(u"self1"_s)}, 1),
             under(root, {u"self1/a.txt"_s}));
}

void TestImportKinds::pipesAreClassifiedWithoutBlocking()
{
    QTemporaryDir dir;
    // The names are ones whose classification depends on content: .pro, .txt and a file without a
    // suffix. A plain open for reading would wait on each of them.
    const QStringList pipes = under(dir.path(), {u"x.pro"_s, u"y.txt"_s, u"data"_s});
    for (const QString& pipe : pipes)
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Filled by the worker and read here after wait() has returned, so no lock is needed.
    QList<int> kindsFound;
    QStringList words;
    QStringList walked;
    // The calls run in a thread of their own so that a blocked one can be given up on after ten
    // seconds instead of hanging the whole test program.
    QScopedPointer<QThread> worker(QThread::create([&] {
        for (const QString& pipe : pipes) {
            kindsFound.append(kinds::kindOf(pipe));
            words.append(kinds::formatLabel(pipe));
        }
        // Joins two results into one list: first the walk of the folder, which must give nothing,
        // then the pipes passed by name, which must all come back in order.
        walked = kinds::expandingFolders({dir.path()}, 8) + kinds::expandingFoldersByFormat(pipes, 8);
    }));
    worker->start();
    const bool finished = worker->wait(10000);
    if (!finished) {
        // Release a reader stuck on a pipe, so the failure is reported instead of hanging.
        for (const QString& pipe : pipes) {
            // With O_NONBLOCK the open fails at once on a pipe that nobody is reading, where a
            // plain one would wait for a reader itself. Opening and closing it lets a stuck reader
            // go on and see the end of the data.
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        // Waits without a limit, because the scoped pointer deletes the thread on return and
        // destroying a running QThread aborts the program.
        worker->wait();
    }
    QVERIFY2(finished, "classifying a pipe waited for a writer");
    QCOMPARE(kindsFound, (QList<int>{7, 8, 15}));
    QCOMPARE(words, (QStringList{u"chordpro"_s, u"plain text"_s, u"unknown"_s}));
    // A folder's listing leaves pipes out; named directly, they stay like any file.
    QCOMPARE(walked, pipes);
}

QTEST_GUILESS_MAIN(TestImportKinds)
#include "tst_importkinds.moc"
