// File names of documents and package entries, and the documents folder.
#include "documents/packages/DocumentsFolder.h"
#include "documents/packages/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Parent folders are made first, because QFile::open() does not create them. Opening for writing
// truncates, so a second call on the same path replaces the content, as documentsFolder() does
// with the marker. A failed QVERIFY here is recorded but returns from this helper alone; the
// calling test carries on.
void touch(const QString& path, const QByteArray& bytes = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "<missing>"_ba;
}

// A family of four: one cluster of seven code points.
const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"_s;

} // namespace

// Table-driven slots come in pairs: Qt Test calls the _data slot once, then runs the slot of the
// same name for each row. The folder tests work on real files, mostly inside a QTemporaryDir that
// is deleted when the function ends.
class FilesTest : public QObject {
    Q_OBJECT

private slots:
    void safeNames_data();
    void safeNames();
    void uniqueNames_data();
    void uniqueNames();
    void documentsFolder();
    void libraryFolders_data();
    void libraryFolders();
    void stagingFolders();
};

void FilesTest::safeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << u"Amazing Grace"_s << u"Amazing Grace.ryxsong"_s;
    // Each forbidden sign turns into one dash and its neighbours stay, so the blank after the
    // colon survives: "Why: who?" gives "Why- who-".
    QTest::newRow("colon and question mark") << u"Why: who?"_s << u"Why- who-.ryxsong"_s;
    QTest::newRow("every forbidden sign") << u"a/b\\c*d\"e<f>g|h"_s << u"a-b-c-d-e-f-g-h.ryxsong"_s;
    // A CR LF pair counts as two characters and gives two dashes. U+0085, U+2028 and U+2029 are
    // replaced like the ASCII controls.
    QTest::newRow("line breaks and controls") << u"a\r\nb\tc\u0085d\u2028e\u2029f\u0001"_s << u"a--b-c-d-e-f-.ryxsong"_s;
    QTest::newRow("leading blanks, trailing dot and blank") << u"   Hymn. "_s << u"Hymn.ryxsong"_s;
    // Trimming leaves nothing here, so the fallback name steps in, as it does for an empty name.
    QTest::newRow("only dots and blanks") << u" . .. "_s << u"Untitled.ryxsong"_s;
    QTest::newRow("empty") << QString() << u"Untitled.ryxsong"_s;
    // Windows reserves these names for devices whatever their case; a dash after the name makes it
    // an ordinary one.
    QTest::newRow("device name") << u"CON"_s << u"CON-.ryxsong"_s;
    QTest::newRow("device name, lower case") << u"lpt9"_s << u"lpt9-.ryxsong"_s;
    QTest::newRow("device name, mixed case") << u"Aux"_s << u"Aux-.ryxsong"_s;
    // The match covers the whole name: COM10 merely begins like a device, and COM0 is expected to
    // pass unchanged too.
    QTest::newRow("COM10") << u"COM10"_s << u"COM10.ryxsong"_s;
    QTest::newRow("COM0") << u"COM0"_s << u"COM0.ryxsong"_s;
    QTest::newRow("device name with extension") << u"CON.txt"_s << u"CON.txt.ryxsong"_s;
    // Trimming has to come before the device check: " nul." is harmless as typed but becomes "nul"
    // once trimmed.
    QTest::newRow("device name after trimming") << u" nul."_s << u"nul-.ryxsong"_s;
    // The limit of 120 applies to the name without its extension.
    QTest::newRow("120 clusters stay") << QString(120, u'a') << QString(120, u'a') + u".ryxsong"_s;
    // The family is 11 UTF-16 units but one cluster, so 119 letters plus the family make exactly
    // 120 and the "b" is cut. Counting QChars or code points would split the emoji.
    QTest::newRow("121 clusters with an emoji last")
        << QString(119, u'a') + family + u'b' << QString(119, u'a') + family + u".ryxsong"_s;
    QTest::newRow("emoji at the cut is kept whole")
        << QString(119, u'a') + family + family << QString(119, u'a') + family + u".ryxsong"_s;
    // The cut at 120 leaves 118 letters, a dot and a blank. Trimming must therefore happen after
    // the cut as well, which leaves the 118 letters.
    QTest::newRow("no blank or dot left at the cut") << QString(118, u'a') + u". tail"_s << QString(118, u'a') + u".ryxsong"_s;
    QTest::newRow("combining marks stay with their letter")
        << QString(119, u'a') + u"e\u0301\u0302x"_s << QString(119, u'a') + u"e\u0301\u0302.ryxsong"_s;
}

void FilesTest::safeNames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(safeFileName(name, u"ryxsong"_s), expected);
}

// An entry ending in "/" is created as a folder, any other as a file.
void FilesTest::uniqueNames_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("free") << QStringList{} << u"x.jpg"_s << u"x.jpg"_s;
    // Numbering starts at 2, since the existing file counts as the first, and the number goes
    // before the extension.
    QTest::newRow("taken") << QStringList{u"x.jpg"_s} << u"x.jpg"_s << u"x 2.jpg"_s;
    QTest::newRow("2 and 3 taken") << QStringList{u"x.jpg"_s, u"x 2.jpg"_s, u"x 3.jpg"_s} << u"x.jpg"_s
                                   << u"x 4.jpg"_s;
    QTest::newRow("a folder counts") << QStringList{u"Songs/"_s} << u"Songs"_s << u"Songs 2"_s;
    // A leading dot does not start an extension; otherwise the result would be " 2.kelvane".
    QTest::newRow("marker numbers the whole name") << QStringList{u".kelvane"_s} << u".kelvane"_s << u".kelvane 2"_s;
    QTest::newRow("last dot only") << QStringList{u"a.b.c"_s} << u"a.b.c"_s << u"a.b 2.c"_s;
    QTest::newRow("no extension") << QStringList{u"README"_s} << u"README"_s << u"README 2"_s;
}

void FilesTest::uniqueNames()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    for (const QString& entry : existing) {
        if (entry.endsWith(u'/'))
            QDir().mkpath(dir.filePath(entry));
        else
            touch(dir.filePath(entry));
    }
    QCOMPARE(uniqueFileName(name, dir.path()), expected);
}

void FilesTest::documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(!documents.isEmpty());
    const QString root = documents + u"/Kelvane"_s;
    QCOMPARE(documentsRoot(), root);
    // Leftovers of an earlier run would hide a subfolder that ensureDocumentsFolder() failed to
    // create.
    QDir(root).removeRecursively();
    QVERIFY(!QFileInfo::exists(root)); // documentsRoot creates nothing

    QCOMPARE(ensureDocumentsFolder(), root);
    // The position in this list is the index passed to documentsSubfolderName() and
    // documentsSubfolder(), so the order matters as much as the names.
    const QStringList names{u"Libraries/Default"_s, u"Playlists"_s, u"Themes"_s, u"Media/Assets"_s,
                            u"Stage"_s, u"Configuration"_s, u"Inbox"_s};
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(documentsSubfolderName(i), names.at(i));
        QVERIFY2(QFileInfo(documentsSubfolder(i, root)).isDir(), qPrintable(names.at(i)));
    }
    // Seven is one past the last index and yields an empty name. For -1 the subfolder is the root
    // itself, with no slash added.
    QCOMPARE(documentsSubfolderName(7), QString());
    QCOMPARE(documentsSubfolder(-1, u"/r"_s), u"/r"_s);
    const QString marker = root + u"/.kelvane"_s;
    QCOMPARE(contentOf(marker), "Kelvane documents folder\n"_ba);

    // A second call never rewrites the marker; a deleted subfolder comes back.
    touch(marker, "changed by hand");
    // Removing Media takes Assets with it, so the next call has to rebuild two levels.
    QVERIFY(QDir(root + u"/Media"_s).removeRecursively());
    QCOMPARE(ensureDocumentsFolder(), root);
    QCOMPARE(contentOf(marker), "changed by hand"_ba);
    QVERIFY(QFileInfo(root + u"/Media/Assets"_s).isDir());
    // Without QDir::Hidden the dot-file would be left out of the listing on Unix. The exact match
    // also shows that no other file was put at the top level.
    QCOMPARE(QDir(root).entryList(QDir::Files | QDir::Hidden), QStringList{u".kelvane"_s});
    QVERIFY(isLibraryFolder(root));
}

void FilesTest::libraryFolders_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("library");

    QTest::newRow("marker only") << QStringList{u".kelvane"_s} << true;
    // The marker counts by its name alone, whether it is a file or a folder.
    QTest::newRow("marker folder") << QStringList{u".kelvane/"_s} << true;
    QTest::newRow("one song document, no marker") << QStringList{u"Libraries/Default/Hymn.ryxsong"_s} << true;
    QTest::newRow("older song suffix") << QStringList{u"Libraries/Default/Hymn.RYX"_s} << true;
    // Songs are looked for directly in Libraries/Default, not below it.
    QTest::newRow("songs only in a deeper folder") << QStringList{u"Libraries/Default/old/Hymn.ryxsong"_s} << false;
    QTest::newRow("a folder named like a song") << QStringList{u"Libraries/Default/Hymn.ryxsong/"_s} << false;
    QTest::newRow("other files") << QStringList{u"Libraries/Default/notes.txt"_s, u"Playlists/a.ryxPlaylist"_s}
                                 << false;
    QTest::newRow("empty") << QStringList{} << false;
}

void FilesTest::libraryFolders()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, library);
    QTemporaryDir dir;
    // The neutral name shows that recognition rests on the content. The folder is made even for
    // the "empty" row, so that row tests an empty folder and not an absent one.
    const QString folder = dir.filePath(u"Copied"_s);
    QDir().mkpath(folder);
    for (const QString& entry : entries) {
        if (entry.endsWith(u'/'))
            QDir().mkpath(folder + u'/' + entry);
        else
            touch(folder + u'/' + entry);
    }
    QCOMPARE(isLibraryFolder(folder), library);
}

void FilesTest::stagingFolders()
{
    QTemporaryDir tmp;
    // On Unix Qt takes its temporary path from TMPDIR, so both staging functions work inside tmp,
    // and its destructor clears away what they leave.
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QString path = makeStagingPath(u"RYX-export-"_s);
    // makeStagingPath() picks a name and creates nothing, while makeStagingFolder() below also
    // makes the folder.
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QFileInfo(path).path(), tmp.path());
    QVERIFY(QFileInfo(path).fileName().contains(QRegularExpression(u"^RYX-export-[0-9a-f]{8}$"_s)));

    const QString made = makeStagingFolder(u"RYX-package-"_s);
    QVERIFY(QFileInfo(made).isDir());
    QVERIFY(QFileInfo(made).fileName().contains(QRegularExpression(u"^RYX-package-[0-9a-f]{8}$"_s)));
    // Masking keeps the three bits of interest; an empty result means that group and others can't
    // read the folder and others can't write to it.
    QCOMPARE(QFileInfo(made).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());

    // A file (not a folder) named like a library folder is not one.
    touch(tmp.filePath(u"Kelvane"_s));
    QVERIFY(!isLibraryFolder(tmp.filePath(u"Kelvane"_s)));
    qunsetenv("TMPDIR");
}

QTEST_GUILESS_MAIN(FilesTest)
#include "tst_files.moc"
