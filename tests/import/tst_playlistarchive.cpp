// Playlist sources: recognising them without opening them, unpacking archives (outside
// input: nothing may land outside the fresh folder, and nothing cut may count as written),
// opening and loading the three forms, and reading the document into its tree.
#include "common/HeapBytes.h"
#include "documents/SeamFiles.h"
#include "import/LocalHeaderZip.h"
#include "import/PlaylistWriter.h"
#include "import/PythonZip.h"
#include "import/WireWriter.h"
#include "import/propresenter/DocumentFile.h"
#include "import/propresenter/PlaylistArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <limits>

using namespace Qt::StringLiterals;
using namespace ryx::propresenter;
using namespace ryx::test;

using Files = QMap<QString, QByteArray>; // relative path -> content

// QMap<QString, QByteArray> has a comma that the preprocessor would take as splitting the macro's
// argument, so the alias stands in for it here. QTest::addColumn and QFETCH need a known metatype
// for each column's type, and QFETCH must name exactly the type the column was declared with.
Q_DECLARE_METATYPE(Files)
Q_DECLARE_METATYPE(ryx::test::NodeWriter)
Q_DECLARE_METATYPE(ryx::test::EntryWriter)

namespace {

// The data is not really compressed. The header says method 8 with the plain byte count as its
// size, which is enough for a reader that steps over such entries without unpacking them. Tests
// can therefore put anything in the data, even another local header.
QByteArray deflatedEntry(const QByteArray& name, const QByteArray& data)
{
    return localHeaderBytes({name, 8, 0, std::uint32_t(data.size()), {}}) + data;
}

// Every file below `root` with its content, and every folder (content "<folder>").
Files treeOf(const QString& root)
{
    Files files;
    // Hidden and System matter here: a stray dot file or a dangling link left by an extraction has
    // to show up in the comparison. Without FollowSymlinks the walk does not descend into a linked
    // folder, so files behind a link are not listed as if they were inside the root.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QByteArray content = "<folder>";
        // The link test has to come first, because isFile() follows links and would report a link
        // to a file as that file, with its target's content.
        if (info.isSymLink()) {
            content = "<link>";
        } else if (info.isFile()) {
            QFile file(path);
            // A file that cannot be opened gets its own marker, since an empty array would look
            // the same as a file that is truly empty.
            content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        }
        files.insert(QDir(root).relativeFilePath(path), content);
    }
    return files;
}

// Looks for unpack folders by name in the temporary folder. It relies on initTestCase having
// pointed TMPDIR at the run's private folder; otherwise folders of another process could be
// counted as well.
QStringList playlistFolders()
{
    return QDir(QDir::tempPath()).entryList({u"RYX-proPlaylist-*"_s}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

// Creates missing parent folders first, so callers can pass paths such as
// "Library/Playlists/Songs" directly. The result of mkpath is not checked on its own, because the
// open fails if the folder is not there.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing or unreadable file reads as empty, the same as an empty one. Compare the result with
// content that is not empty, as the callers here do, or a lost file would pass.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A writer that runs out of disk space after `budget` bytes in all. `direct` writes into
// the target as it goes, as a careless writer would; otherwise through the local
// file system's own device, which replaces the target only on commit.
class FullDisk : public SeamFiles
{
public:
    // The saver installed here captures `this`, and the devices it hands out hold a reference to
    // m_budget. The object must therefore stay where it is and outlive both the extraction and its
    // devices; a copy would carry a saver still tied to the first object.
    FullDisk(qint64 budget, bool direct) : m_budget(budget), m_direct(direct)
    {
        saver = [this](const QString& path) -> std::unique_ptr<ryx::SaveDevice> {
            // The qualified name calls LocalFileOps's own openSave and not an override. A null
            // inner device is the sign for Device to write straight into the target file.
            auto inner = m_direct ? nullptr : ryx::LocalFileOps::openSave(path);
            auto device = std::make_unique<Device>(path, std::move(inner), m_budget);
            // Mirrors an open that fails: the caller gets no device at all, not one whose first
            // write would fail.
            if (!device->isOpen())
                return nullptr;
            return device;
        };
    }

private:
    // Stands between the extractor and the real file and charges each write to the shared budget.
    // With an inner device the bytes go there and the target appears on commit; without one they
    // land in m_file at once, so a cut file is visible under its final name until somebody removes
    // it.
    class Device : public ryx::SaveDevice
    {
    public:
        Device(const QString& path, std::unique_ptr<ryx::SaveDevice> inner, qint64& budget)
            : m_inner(std::move(inner)), m_file(path), m_budget(budget)
        {
            // With an inner device m_file stays closed, so the target is not created or truncated
            // early. The base device opens when there is somewhere to write, and its isOpen() is
            // what the saver checks.
            if (m_inner || m_file.open(QIODevice::WriteOnly))
                open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        }
        // In direct mode this reports success even after a write was cut short, as the careless
        // writer would. The extractor must therefore remember the failed write itself and cannot
        // take a good commit as proof that the file is whole.
        bool commit() override
        {
            close();
            if (m_inner)
                return m_inner->commit();
            m_file.close();
            return true;
        }

    protected:
        // A save device is write-only, but QIODevice declares readData pure virtual, so it has to
        // be defined; -1 reports an error.
        qint64 readData(char*, qint64) override { return -1; }
        // Writes as much as still fits and then reports failure for the whole call, so part of the
        // data may be on disk although the caller sees -1. With 3 bytes left and 10 to write, 3
        // are written, the budget drops to 0 and the result is -1. A write of length 0 still
        // succeeds on a full disk.
        qint64 writeData(const char* data, qint64 length) override
        {
            const qint64 fits = std::min(length, m_budget);
            const qint64 wrote = m_inner ? m_inner->write(data, fits) : m_file.write(data, fits);
            // Pushes the bytes out of QFile's buffer, so that the cut file in the target really
            // has content while the caller is dealing with the error.
            if (!m_inner)
                m_file.flush();
            // A failed write returns -1; without the floor of 0, subtracting it would give the
            // budget a byte back.
            m_budget -= std::max<qint64>(wrote, 0);
            return wrote == length ? length : -1;
        }

    private:
        std::unique_ptr<ryx::SaveDevice> m_inner;
        QFile m_file;
        // A reference, not a copy: files saved one after another draw on the same budget, so once
        // it is used up, later and smaller files fail too.
        qint64& m_budget;
    };

    qint64 m_budget;
    bool m_direct;
};

// The smallest useful document: one playlist "Sunday" with one entry "Clip" that refers to
// Media/clip.mov under root 0. It is built on first use and then shared, so tests can compare an
// extracted "data" file with the same bytes.
const QByteArray& manifest()
{
    static const QByteArray bytes = playlistTreeDocument(
        {NodeWriter().name(u"Sunday"_s).entries({EntryWriter().name(u"Clip"_s).presentation(fileReference({}, 0, u"Media/clip.mov"_s))})});
    return bytes;
}

} // namespace

// QtTest runs the private slots in declaration order, once for each row of the matching _data
// function. initTestCase comes before all of them and cleanup follows each row, so a folder left
// behind fails the row that left it.
class TestPlaylistArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void recognisesSources_data();
    void recognisesSources();
    void opensNoPipe();
    void displayNames_data();
    void displayNames();

    void extractsStoredEntries_data();
    void extractsStoredEntries();
    void refusesEscapes_data();
    void refusesEscapes();
    void neverWritesThroughLinks();
    void stopsAfterHeaderLimit();
    void fullDiskCountsNoCutFile_data();
    void fullDiskCountsNoCutFile();
    void readsOtherWriters_data();
    void readsOtherWriters();
    void largeArchiveKeepsHeapSmall();

    void opensSources_data();
    void opensSources();
    void loadsDocuments();

    void readsDocument_data();
    void readsDocument();
    void nodeKinds_data();
    void nodeKinds();
    void entryKinds_data();
    void entryKinds();
    void missingIdsAreNewUuids();
    void deepTreesAreCut();
    void messageReaders();

private:
    // Created together with the test object, before TMPDIR changes, so it lies in the real
    // temporary folder. Temporary folders made later lie inside it and go when it is destroyed,
    // even if a test stops halfway.
    QTemporaryDir m_temp; // the system temporary folder for the whole run
};

void TestPlaylistArchive::initTestCase()
{
    QVERIFY(m_temp.isValid());
    // This has to happen before a test asks for a temporary folder. Both QTemporaryDir and the
    // unpack folders follow TMPDIR, and cleanup would otherwise look through the machine's shared
    // folder.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    // The comparison uses the canonical path because the temporary folder may sit behind a link,
    // as /var does on macOS. It also proves that the variable took effect before other tests
    // depend on it.
    QCOMPARE(QDir::tempPath(), QDir(m_temp.path()).canonicalPath());
}

void TestPlaylistArchive::cleanup()
{
    // Whatever a test did, no failed open left its folder behind.
    QCOMPARE(playlistFolders(), QStringList());
}

void TestPlaylistArchive::recognisesSources_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // written as a file unless the name ends in "/"
    QTest::addColumn<bool>("manifest");
    QTest::addColumn<bool>("playlist");
    // The outer message is 10 bytes: tag and length for field 3, then 8 bytes holding field 2 with
    // "Sunday". The "cut message" row drops the last byte, so the length still says 8 while 7
    // bytes follow, and the file no longer parses.
    const QByteArray root = WireWriter().messageField(3, WireWriter().bytesField(2, "Sunday")).bytes();
    QTest::newRow("root message") << u"Songs"_s << root << true << true;
    // Presence of field 3 is what counts, even as a varint. parsePlaylistDocument agrees: it takes
    // such a document and gives it no playlists.
    QTest::newRow("field 3 of any wire type") << u"Varint"_s << WireWriter().varintField(3, 1).bytes() << true << true;
    QTest::newRow("no field 3") << u"Other"_s << WireWriter().bytesField(2, "x").bytes() << false << false;
    QTest::newRow("cut message") << u"Cut"_s << root.left(root.size() - 1) << false << false;
    QTest::newRow("empty file") << u"Empty"_s << QByteArray() << false << false;
    // The two answers part ways here. The name alone makes it a playlist path, in any letter case
    // and without a readable zip behind it, while the manifest check goes by the content and says
    // no.
    QTest::newRow("archive by suffix") << u"Set.PROPLAYLIST"_s << QByteArray("PK\x03\x04") << false << true;
    QTest::newRow("missing, by suffix") << u"missing.proPlaylist"_s << QByteArray() << false << true;
    QTest::newRow("missing") << u"missing"_s << QByteArray() << false << false;
    // A folder is not a manifest file itself, but a "data" file in it that holds a manifest makes
    // the folder a playlist, without any suffix on its name.
    QTest::newRow("folder with data") << u"Unpacked/"_s << root << false << true;
    QTest::newRow("folder without") << u"Plain/"_s << QByteArray() << false << false;
}

void TestPlaylistArchive::recognisesSources()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, manifest);
    QFETCH(bool, playlist);
    QTemporaryDir dir;
    QString path = dir.filePath(name);
    // The slash is just the table's mark for a folder. It is cut off so that the functions get the
    // path in the form a caller would pass, without a trailing separator.
    if (name.endsWith(u'/')) {
        path.chop(1);
        QVERIFY(QDir().mkpath(path));
        if (!bytes.isEmpty()) {
            QFile data(QDir(path).filePath(u"data"_s));
            QVERIFY(data.open(QIODevice::WriteOnly) && data.write(bytes) == bytes.size());
        }
    } else if (!name.startsWith(u"missing")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    QCOMPARE(isPlaylistManifestFile(path), manifest);
    QCOMPARE(isPlaylistPath(path), playlist);
}

void TestPlaylistArchive::opensNoPipe()
{
    // A pipe named like a manifest is not waited on: only regular files are read.
    QTemporaryDir dir;
    const QString pipe = dir.filePath(u"Songs"_s);
    // Opening a pipe for reading waits until something opens it for writing, and nothing here
    // does. If the check for a regular file were lost, this test would hang rather than fail.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(!isPlaylistManifestFile(pipe));
    QVERIFY(!isPlaylistPath(pipe));
}

// None of these paths exist, so the name has to come from the text of the path alone. Just the
// last suffix is removed, and "data" borrows its folder's name only if that folder carries the
// playlist suffix, whatever its letter case.
void TestPlaylistArchive::displayNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("archive") << u"/x/Easter Sunday.proPlaylist"_s << u"Easter Sunday"_s;
    QTest::newRow("any case, two dots") << u"/x/Set.v2.PROPLAYLIST"_s << u"Set.v2"_s;
    QTest::newRow("data of a playlist folder") << u"/x/Advent.proplaylist/data"_s << u"Advent"_s;
    QTest::newRow("data elsewhere") << u"/x/Advent/data"_s << u"data"_s;
    QTest::newRow("Data is not data") << u"/x/Advent.proPlaylist/Data"_s << u"Data"_s;
    QTest::newRow("bare manifest") << u"/lib/Playlists/Songs"_s << u"Songs"_s;
}

void TestPlaylistArchive::displayNames()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(playlistDisplayName(path), name);
}

// `written` counts files and not the folders made for them. It counts writes, too: two entries for
// a.txt give 2 although one file remains.
void TestPlaylistArchive::extractsStoredEntries_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<int>("written");
    QTest::addColumn<Files>("files");

    const QByteArray alpha = storedEntry("a.txt", "alpha");
    QTest::newRow("stored, in folders") << alpha + storedEntry("Media/Sub/b.mov", "beta") << 2
                                        << Files{{u"a.txt"_s, "alpha"}, {u"Media"_s, "<folder>"},
                                                 {u"Media/Sub"_s, "<folder>"}, {u"Media/Sub/b.mov"_s, "beta"}};
    QTest::newRow("empty stored file") << storedEntry("empty", {}) + alpha << 2
                                       << Files{{u"empty"_s, {}}, {u"a.txt"_s, "alpha"}};
    QTest::newRow("later duplicate replaces") << alpha + storedEntry("a.txt", "again") << 2
                                              << Files{{u"a.txt"_s, "again"}};
    // A deflated entry is passed over by its size: a header inside its data is not seen.
    QTest::newRow("deflated passed over by size") << deflatedEntry("c.bin", storedEntry("inner", "x")) + alpha << 1
                                                  << Files{{u"a.txt"_s, "alpha"}};
    // An entry for a folder writes nothing and is not counted, and the folder is not created
    // either. Folders appear when a file inside them is written.
    QTest::newRow("folder entries") << storedEntry("Dir/", {}) + alpha << 1 << Files{{u"a.txt"_s, "alpha"}};
    // The fork entries are recognised in three places: under __MACOSX, as a "._" file inside a
    // folder, and as one at the top. They are skipped without ending the walk, which the file
    // after them shows.
    QTest::newRow("macOS forks") << storedEntry("__MACOSX/Media/x", "fork") + storedEntry("Media/._clip", "fork")
                                        + storedEntry("._data", "fork") + alpha
                                 << 1 << Files{{u"a.txt"_s, "alpha"}};

    // Data descriptors: cut at the one recording its own distance from the data start.
    QTest::newRow("descriptor") << describedEntry("d", "described") + alpha << 2
                                << Files{{u"d"_s, "described"}, {u"a.txt"_s, "alpha"}};
    // Header and name take 30 + 1 = 31 bytes, so the data starts at 31. The first descriptor sits
    // 2 bytes into the data but records a size of 5, so it must be taken as content.
    QByteArray wrongFirst = localHeaderBytes({"d", 0, 0x0008, 0, {}}) + "ab" + "PK\7\10";
    appendLittleEndian(wrongFirst, 0, 4);
    appendLittleEndian(wrongFirst, 5, 4);
    appendLittleEndian(wrongFirst, 5, 4);
    wrongFirst += "cd";
    // The 64-bit form has 8-byte sizes. It starts after "ab" (2), the false descriptor (4 + 12)
    // and "cd" (2), that is 20 bytes into the data, and records 20, so the file ends here. The
    // checksum field is 0 in both descriptors, which leaves the recorded size to tell them apart.
    QByteArray wide = "PK\7\10";
    appendLittleEndian(wide, 0, 4);
    appendLittleEndian(wide, 20, 8);
    appendLittleEndian(wide, 20, 8);
    wrongFirst += wide;
    // The expected content keeps the false descriptor whole. Its 12 bytes after the signature are
    // taken from offset 37, which is 31 for the header and name, 2 for "ab" and 4 for the
    // signature.
    QTest::newRow("descriptor that does not match, then a 64-bit one")
        << wrongFirst + alpha << 2 << Files{{u"d"_s, QByteArray("abPK\7\10") + wrongFirst.mid(37, 12) + "cd"}, {u"a.txt"_s, "alpha"}};
    QTest::newRow("no descriptor: runs to the next header")
        << localHeaderBytes({"d", 0, 0x0008, 0, {}}) + "open run" + alpha << 2
        << Files{{u"d"_s, "open run"}, {u"a.txt"_s, "alpha"}};
    QTest::newRow("no descriptor: runs to the end") << alpha + localHeaderBytes({"d", 0, 0x0008, 0, {}}) + "tail" << 2
                                                    << Files{{u"d"_s, "tail"}, {u"a.txt"_s, "alpha"}};

    // ZIP64 sizes, read only inside their block.
    QTest::newRow("zip64 size") << localHeaderBytes({"z", 0, 0, 0xffffffffu, zip64Extra(3)}) + "zzz" + alpha << 2
                                << Files{{u"z"_s, "zzz"}, {u"a.txt"_s, "alpha"}};
    // The block declares 4 bytes where a size needs 8. A reader that ignored the declared length
    // would run on into the next block and join 3 with the bytes 01 00 00 00, giving 4294967299.
    // The second block has the right id but no content, so it cannot supply a size either.
    QByteArray shortBlock;
    appendLittleEndian(shortBlock, 0x0001, 2);
    appendLittleEndian(shortBlock, 4, 2); // too short to hold a size
    appendLittleEndian(shortBlock, 3, 4);
    appendLittleEndian(shortBlock, 0x0001, 2);
    appendLittleEndian(shortBlock, 0, 2);
    QTest::newRow("zip64 block too short: scanned") << localHeaderBytes({"z", 0, 0, 0xffffffffu, shortBlock}) + "run" + alpha
                                                    << 2 << Files{{u"z"_s, "run"}, {u"a.txt"_s, "alpha"}};
    // The 64-bit field repeats the 32-bit "look elsewhere" value, so it gives no usable size. The
    // entry is then treated like one of unknown length and runs to the next header.
    QTest::newRow("zip64 size unknown: scanned")
        << localHeaderBytes({"z", 0, 0, 0xffffffffu, zip64Extra(0xffffffffu)}) + "run" + alpha << 2
        << Files{{u"z"_s, "run"}, {u"a.txt"_s, "alpha"}};
    // The size is 2^64 - 3. Adding it to the data offset in 64 bits would wrap to 3 bytes before
    // that offset and seem to fit, so the size has to be compared with what is left. The walk
    // stops, and "late" is not written although its header is intact.
    QTest::newRow("zip64 size near 2^64 stops")
        << alpha + localHeaderBytes({"z", 0, 0, 0xffffffffu, zip64Extra(std::numeric_limits<std::uint64_t>::max() - 2)})
               + "zzz" + storedEntry("late", "never")
        << 1 << Files{{u"a.txt"_s, "alpha"}};

    // Damage stops the walk and keeps what was written.
    QTest::newRow("size past the end") << alpha + localHeaderBytes({"big", 0, 0, 1000, {}}) + "short" << 1
                                       << Files{{u"a.txt"_s, "alpha"}};
    // The fixed part of a local header is 30 bytes and 20 are present, so there is not even a
    // complete name length to read.
    QTest::newRow("header cut short") << alpha + localHeaderBytes({"cut", 0, 0, 1, {}}).first(20) << 1
                                      << Files{{u"a.txt"_s, "alpha"}};
    // The header declares a 9-byte name, but 33 bytes leave just 3 of them after the fixed 30.
    QTest::newRow("name past the end") << alpha + localHeaderBytes({"long-name", 0, 0, 0, {}}).first(33) << 1
                                       << Files{{u"a.txt"_s, "alpha"}};
    // Without a header the result is 0 files and no error. Telling "not a zip" from "nothing
    // readable" is left to openPlaylistArchive, which has a message for each.
    QTest::newRow("not a zip") << QByteArray("plain text, no headers") << 0 << Files{};
}

void TestPlaylistArchive::extractsStoredEntries()
{
    QFETCH(QByteArray, archive);
    QFETCH(int, written);
    QFETCH(Files, files);
    QTemporaryDir destination;
    // The count and the tree are both needed: the count shows that no cut file passed for written,
    // and the tree shows that nothing extra, such as a partial file or an empty folder, was left.
    QCOMPARE(extractStoredZipEntries(archive, destination.path()), written);
    QCOMPARE(treeOf(destination.path()), files);

    // The chunked scan over a file agrees with the one in memory.
    QTemporaryDir again;
    // The archive lies beside "out" and not in it, so it does not turn up in the tree that is
    // compared. Writing leaves the position at the end of the file, hence the seek back to the
    // first header.
    QFile file(again.filePath(u"archive.zip"_s));
    QVERIFY(file.open(QIODevice::ReadWrite) && file.write(archive) == archive.size() && file.seek(0));
    const QString out = again.filePath(u"out"_s);
    QVERIFY(QDir().mkpath(out));
    QCOMPARE(extractStoredZipEntries(file, out), written);
    QCOMPARE(treeOf(out), files);
}

void TestPlaylistArchive::refusesEscapes_data()
{
    QTest::addColumn<QByteArray>("name");
    // The names cover parent steps, absolute paths, drive letters and backslashes used as
    // separators, then names that Windows treats specially: devices such as CON and LPT1, trailing
    // dots and spaces, and colons. They are refused on every platform the test runs on. The fork
    // names are here because they must not be written either.
    for (const char* name : {"../x", "/x", "\\x", "C:x", "a/../../x", "a\\..\\..\\x", "CON", "aux.txt", "sub/LPT1",
                             "x. ", "x.", "tab\tname", "__MACOSX/y", "._data", "a/b:c"})
        QTest::newRow(name) << QByteArray(name);
    // The length is given because the constructor from a plain C string would stop at the zero
    // byte and test the harmless name "x". This is also why the row cannot be part of the loop
    // above.
    QTest::newRow("NUL") << QByteArray("x\0.txt", 6);
}

void TestPlaylistArchive::refusesEscapes()
{
    QFETCH(QByteArray, name);
    QTemporaryDir parent;
    const QString destination = parent.filePath(u"dest"_s);
    QVERIFY(QDir().mkpath(destination));
    // This is the file that "../x" would overwrite. Its content is in the snapshot, so a changed
    // file is noticed as well as a new one.
    QVERIFY(writeFile(parent.filePath(u"x"_s), "mine"));
    // Takes stock of what lies around the destination and leaves out the destination itself, which
    // is meant to change. A name such as "/x" would land beyond the reach of this snapshot; there
    // the count of 1 below is what catches it.
    const auto outside = [&] {
        Files files = treeOf(parent.path());
        files.removeIf([](const auto& file) { return file.key() == u"dest"_s || file.key().startsWith(u"dest/"_s); });
        return files;
    };
    const Files before = outside();
    // The good entry comes second, so it also proves that a refused name is stepped over by its
    // size and does not end the walk.
    const QByteArray archive = storedEntry(name, "escaped") + storedEntry("ok", "kept");
    QCOMPARE(extractStoredZipEntries(archive, destination), 1);
    QCOMPARE(outside(), before);
    // The exact tree also rules out leftovers of a refused path, such as a "sub" folder made for
    // "sub/LPT1" before its last part was looked at.
    QCOMPARE(treeOf(destination), (Files{{u"ok"_s, "kept"}}));
}

void TestPlaylistArchive::neverWritesThroughLinks()
{
    QTemporaryDir parent;
    const QString destination = parent.filePath(u"dest"_s);
    const QString away = parent.filePath(u"away"_s);
    QVERIFY(QDir().mkpath(destination) && QDir().mkpath(away));
    QVERIFY(writeFile(parent.filePath(u"target"_s), "mine"));
    // The links are in the destination before extraction starts, so every name in the archive is
    // harmless by itself. Checking names is not enough here; what already lies on the path has to
    // be looked at too.
    QVERIFY(QFile::link(away, destination + u"/folder"_s));
    QVERIFY(QFile::link(parent.filePath(u"target"_s), destination + u"/file"_s));
    const QByteArray archive = storedEntry("folder/x", "through") + storedEntry("folder/deep/y", "through")
                               + storedEntry("file", "over") + storedEntry("ok", "kept");
    QCOMPARE(extractStoredZipEntries(archive, destination), 1);
    // An empty folder means that not even "deep" was created through the link, so the check has to
    // come before missing folders are made.
    QCOMPARE(treeOf(away), Files{});
    QCOMPARE(readFile(parent.filePath(u"target"_s)), QByteArray("mine"));
    // The link must survive as well: the entry is refused, not written in its place. An atomic
    // save that replaced the link would leave the target alone and still fail here.
    QVERIFY(QFileInfo(destination + u"/file"_s).isSymLink());
    QCOMPARE(readFile(destination + u"/ok"_s), QByteArray("kept"));
}

void TestPlaylistArchive::stopsAfterHeaderLimit()
{
    // Deflated headers are counted but write nothing, so the limit costs no disk work.
    QByteArray headers;
    // Starting at 1 gives one header fewer than the limit, so "last" in the next call is exactly
    // the final header allowed.
    for (int i = 1; i < kMaxArchiveHeaders; ++i)
        headers += deflatedEntry("n", {});
    QTemporaryDir destination;
    QCOMPARE(extractStoredZipEntries(headers + storedEntry("last", "in"), destination.path()), 1);
    // One more header pushes "over" just past the limit, and the call returns 0. Both calls use
    // the same destination, so the tree below shows that the second added nothing to the first.
    QCOMPARE(extractStoredZipEntries(headers + deflatedEntry("n", {}) + storedEntry("over", "out"), destination.path()), 0);
    QCOMPARE(treeOf(destination.path()), (Files{{u"last"_s, "in"}}));
}

void TestPlaylistArchive::fullDiskCountsNoCutFile_data()
{
    QTest::addColumn<bool>("direct");
    QTest::newRow("atomic writer") << false;
    QTest::newRow("direct writer") << true;
}

// Runs the same shortage through both writers. The atomic one drops its unfinished file by not
// committing; the direct one has already put part of the file under its final name, so the
// extractor has to remove it.
void TestPlaylistArchive::fullDiskCountsNoCutFile()
{
    QFETCH(bool, direct);
    const QByteArray big(3 * 1024 * 1024 + 17, 'b'); // more than one copy chunk
    const QByteArray archive = storedEntry("a", "small") + storedEntry("Media/big.mov", big) + storedEntry("c", "late");
    QTemporaryDir dir;
    QFile file(dir.filePath(u"archive.zip"_s));
    QVERIFY(file.open(QIODevice::ReadWrite) && file.write(archive) == archive.size() && file.seek(0));
    const QString out = dir.filePath(u"out"_s);
    QVERIFY(QDir().mkpath(out));
    // "small" takes 5 bytes and leaves 2097147, while the big file needs 3145745. Its writes use
    // up the rest and fail, and then even the 4 bytes of "late" find no room.
    FullDisk disk(2 * 1024 * 1024, direct); // the big file fails halfway; the disk stays full
    QCOMPARE(extractStoredZipEntries(file, out, &disk), 1);
    // The Media folder stays because it was made before its file failed. The file itself must be
    // gone, not left at a shorter length.
    QCOMPARE(treeOf(out), (Files{{u"a"_s, "small"}, {u"Media"_s, "<folder>"}}));

    // The open of an archive whose manifest cannot be written fails and leaves no folder.
    const QString set = dir.filePath(u"Set.proPlaylist"_s);
    QVERIFY(writeFile(set, storedEntry("data", manifest())));
    // With no budget at all even the manifest fails, so the archive counts as having nothing
    // readable in it. The unpack folder already exists by then, and cleanup checks that the failed
    // open removed it.
    FullDisk none(0, direct);
    const PlaylistArchive opened = openPlaylistArchive(set, &none);
    QVERIFY(!opened.ok);
    QCOMPARE(opened.error, u"Couldn't open the .proPlaylist archive: nothing readable inside it."_s);
}

// The keys do double duty: the start of the key chooses the tool and the ending "piped" chooses
// output to a pipe, where the writer cannot go back to fill in sizes. The rows need Python and the
// zip command on the machine.
void TestPlaylistArchive::readsOtherWriters_data()
{
    QTest::addColumn<QString>("writer");
    QTest::newRow("Python, seekable") << u"python"_s;
    QTest::newRow("Python, piped") << u"python-piped"_s;
    QTest::newRow("Info-ZIP zip -0") << u"zip"_s;
    QTest::newRow("Info-ZIP zip -0 to a pipe") << u"zip-piped"_s;
    QTest::newRow("local headers by hand") << u"hand"_s;
}

void TestPlaylistArchive::readsOtherWriters()
{
    QFETCH(QString, writer);
    // The clip holds what looks like a descriptor, as media can, and, where its size is
    // written before it, a local header too. (A run of unknown size ends at the next local
    // header, so there it could not.)
    const bool described = writer.endsWith(u"piped") || writer == u"hand"_s;
    // The false descriptor starts 6 bytes into the clip, and the letters behind it do not record a
    // size of 6, so the scan has to carry on to the real end.
    const QByteArray clip = QByteArray("movie PK\7\10 frames ") + (described ? "" : "PK\3\4 ") + QByteArray(70000, 'm');
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Sunday.proPlaylist"_s);
    if (writer.startsWith(u"python")) {
        // The last value of each part says whether it is stored; notes.txt is deflated and should
        // be passed over. The -1 goes with parts whose bytes are given here, unlike the large part
        // in the heap test, which gives a size instead.
        QVERIFY(writePythonZip(path,
                               {{u"data"_s, manifest(), -1, true}, {u"Media/clip.mov"_s, clip, -1, true},
                                {u"notes.txt"_s, "deflated notes", -1, false}},
                               writer.endsWith(u"piped")));
    } else if (writer.startsWith(u"zip")) {
        const QString source = dir.filePath(u"source"_s);
        QVERIFY(writeFile(source + u"/data"_s, manifest()) && writeFile(source + u"/Media/clip.mov"_s, clip));
        QProcess zip;
        zip.setWorkingDirectory(source);
        const bool piped = writer.endsWith(u"piped");
        // Running inside the source folder keeps the names relative, so "data" sits at the top of
        // the archive where the manifest is looked for. -0 stores without compressing, and "-" as
        // the archive name sends it to standard output.
        zip.start(u"zip"_s, {u"-0"_s, u"-q"_s, u"-r"_s, piped ? u"-"_s : path, u"data"_s, u"Media"_s});
        QVERIFY(zip.waitForFinished(60000) && zip.exitCode() == 0);
        if (piped)
            QVERIFY(writeFile(path, zip.readAllStandardOutput()));
    } else {
        QVERIFY(writeFile(path, storedEntry("data", manifest()) + describedEntry("Media/clip.mov", clip)
                                    + deflatedEntry("notes.txt", "xx")));
    }

    LoadedPlaylistDocument loaded = loadPlaylistDocument(path);
    QVERIFY2(loaded.ok, qPrintable(loaded.error));
    QVERIFY(loaded.temporary);
    // The random part must be eight uppercase hex digits. playlistFolders() finds leftovers by the
    // same prefix, so a change to the naming has to be made in both places or the leak check goes
    // blind.
    QVERIFY(QFileInfo(loaded.folder).fileName().contains(QRegularExpression(u"^RYX-proPlaylist-[0-9A-F]{8}$"_s)));
    // The unpacked files may be private and the temporary folder may be shared, so other users
    // must not be able to list the folder, and those outside the group must not be able to write
    // to it.
    QVERIFY(!(QFileInfo(loaded.folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther)));
    QCOMPARE(loaded.name, u"Sunday"_s);
    QCOMPARE(loaded.sourcePath, path);
    // Comparing the whole clip catches a cut in either direction: ending at the false descriptor
    // would make it shorter, and missing the real one would add the descriptor's bytes to it.
    QCOMPARE(readFile(loaded.folder + u"/Media/clip.mov"_s), clip);
    QCOMPARE(readFile(loaded.folder + u"/data"_s), manifest());
    QVERIFY(!QFileInfo::exists(loaded.folder + u"/notes.txt"_s) || writer.startsWith(u"zip"));
    QCOMPARE(loaded.playlists.size(), 1);
    // Releasing deletes the unpacked folder and clears the flag. A folder still there after the
    // test would be reported by cleanup.
    loaded.releaseTemporaryFolder();
    QVERIFY(!loaded.temporary);
    QVERIFY(!QFileInfo::exists(loaded.folder));
}

// Copying in chunks is what this protects: reading the archive or its media entry into memory as a
// whole would take 512 MiB, far above the 16 MiB allowed.
void TestPlaylistArchive::largeArchiveKeepsHeapSmall()
{
    constexpr qint64 size = qint64(512) << 20;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Large.proPlaylist"_s);
    // The part has no bytes, just a size of 536870912, so the test does not hold the media in
    // memory itself.
    ZipPart media{u"Media/long.mov"_s, {}, size, true};
    QVERIFY(writePythonZip(path, {{u"data"_s, manifest(), -1, true}, media}));
    // The archive is larger than its media, which shows that the part was stored. A compressed
    // part would be passed over and the test would measure nothing.
    QVERIFY(QFileInfo(path).size() > size);

    // Taken before the load, so that memory already in use, such as the shared manifest, is not
    // charged to it.
    const std::size_t base = ryx::bench::heapBytesInUse();
    ryx::bench::resetPeakHeapBytes();
    LoadedPlaylistDocument loaded = loadPlaylistDocument(path);
    // Read straight after the load, before the checks and the release below can allocate and raise
    // the peak.
    const std::size_t peak = ryx::bench::peakHeapBytes() - base;
    QVERIFY2(loaded.ok, qPrintable(loaded.error));
    QCOMPARE(QFileInfo(loaded.folder + u"/Media/long.mov"_s).size(), size);
    loaded.releaseTemporaryFolder();
    // Without a working counter the numbers mean nothing, so the limit is skipped while the checks
    // on the loaded file still count.
    if (ryx::bench::heapByteCounterIsLive()) {
        qInfo("peak heap while loading a %lld MiB archive: %.1f MiB", size >> 20, double(peak) / 1048576.0);
        QVERIFY2(peak < std::size_t(16) << 20, qPrintable(u"peak heap %1 bytes"_s.arg(peak)));
    }
}

void TestPlaylistArchive::opensSources_data()
{
    QTest::addColumn<QString>("name");    // inside the test folder; "/" ends a folder
    QTest::addColumn<QByteArray>("bytes"); // the file, or the folder's "data"; none when empty
    QTest::addColumn<QString>("error");    // empty: opens
    QTest::addColumn<QString>("folder");   // expected folder, relative; "*" a temporary one

    const QString noManifest = u"No playlist manifest found — expected a `data` file inside the .proPlaylist."_s;
    QTest::newRow("missing") << u"Gone.proPlaylist"_s << QByteArray() << noManifest << QString();
    QTest::newRow("folder without data") << u"Plain.proPlaylist/"_s << QByteArray() << noManifest << QString();
    QTest::newRow("folder with data") << u"Set.proPlaylist/"_s << manifest() << QString() << u"Set.proPlaylist"_s;
    // A bare manifest in a folder named Playlists belongs to the library one level up, so
    // Library/Playlists/Songs gives "Library". Elsewhere, as in the next row, the manifest's own
    // folder is used. Relative media paths depend on which of the two is chosen.
    QTest::newRow("bare manifest in a library") << u"Library/Playlists/Songs"_s << manifest() << QString()
                                                << u"Library"_s;
    QTest::newRow("bare manifest elsewhere") << u"Other/Songs"_s << manifest() << QString() << u"Other"_s;
    QTest::newRow("not a zip") << u"Notes.proPlaylist"_s << QByteArray("plain text")
                               << u"Couldn't open the .proPlaylist archive: it isn't a zip file."_s << QString();
    // This has the same outcome on disk as the text file above, no file written, but the headers
    // show that it is a zip, so the message differs.
    QTest::newRow("all deflated") << u"Packed.proPlaylist"_s
                                  << deflatedEntry("data", "xx") + deflatedEntry("Media/a.mov", "yy")
                                  << u"Couldn't open the .proPlaylist archive: nothing readable inside it."_s
                                  << QString();
    // Here the extraction succeeds and writes Set/data, yet the open fails because a manifest is
    // looked for at the top alone. The folder already has files in it by then and must still be
    // removed.
    QTest::newRow("data not at the top") << u"Nested.proPlaylist"_s << storedEntry("Set/data", manifest())
                                         << noManifest << QString();
    QTest::newRow("archive") << u"Good.proPlaylist"_s << storedEntry("data", manifest()) << QString() << u"*"_s;
}

void TestPlaylistArchive::opensSources()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    QString path = dir.filePath(name);
    if (name.endsWith(u'/')) {
        path.chop(1);
        QVERIFY(QDir().mkpath(path));
        if (!bytes.isEmpty())
            QVERIFY(writeFile(path + u"/data"_s, bytes));
    } else if (!bytes.isEmpty()) {
        QVERIFY(writeFile(path, bytes));
    }
    const PlaylistArchive archive = openPlaylistArchive(path);
    // The message is compared before the flag, so a row that fails unexpectedly shows its reason
    // in the test output.
    QCOMPARE(archive.error, error);
    QCOMPARE(archive.ok, error.isEmpty());
    if (!archive.ok)
        return;
    if (folder == u"*"_s) {
        QVERIFY(archive.temporary);
        QCOMPARE(QFileInfo(archive.folder).path(), QDir::tempPath());
        QCOMPARE(archive.manifestPath, archive.folder + u"/data"_s);
        // After a successful open the folder belongs to the caller. This test does not go through
        // a loaded document with its release call, so it deletes the folder itself; cleanup would
        // fail otherwise.
        QVERIFY(QDir(archive.folder).removeRecursively());
    } else {
        QVERIFY(!archive.temporary);
        QCOMPARE(archive.folder, dir.filePath(folder));
        // An unpacked folder leads to the "data" file inside it, while a bare manifest is its own
        // manifest path.
        QCOMPARE(archive.manifestPath, name.endsWith(u'/') ? path + u"/data"_s : path);
    }
}

void TestPlaylistArchive::loadsDocuments()
{
    QTemporaryDir dir;
    // An archive whose data is no playlist: the folder goes at once.
    const QString wrong = dir.filePath(u"Wrong.proPlaylist"_s);
    // The data is a well-formed message without field 3, so unpacking succeeds and the failure
    // comes later, at parsing. By then the temporary folder exists, and the loader has to remove
    // it before it reports the error.
    QVERIFY(writeFile(wrong, storedEntry("data", WireWriter().bytesField(2, "no root").bytes())));
    LoadedPlaylistDocument loaded = loadPlaylistDocument(wrong);
    QVERIFY(!loaded.ok);
    QCOMPARE(loaded.error, u"“Wrong.proPlaylist” isn't a ProPresenter playlist file."_s);
    QVERIFY(loaded.folder.isEmpty() && !loaded.temporary);

    // A manifest larger than the document cap is no manifest, in a folder or bare.
    const QString large = dir.filePath(u"Large.proPlaylist/data"_s);
    QVERIFY(writeFile(large, manifest()));
    // Lengthens the file to one byte past the cap without building that much data in memory.
    QVERIFY(QFile::resize(large, kMaxDocumentBytes + 1));
    loaded = loadPlaylistDocument(QFileInfo(large).path());
    QCOMPARE(loaded.error, u"“Large.proPlaylist” isn't a ProPresenter playlist file."_s);
    QVERIFY(!isPlaylistManifestFile(large));

    // A pipe named like an archive is not waited on.
    const QString pipe = dir.filePath(u"Pipe.proPlaylist"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The error names the reason because the path passes for an archive by its suffix, and is then
    // turned away for not being a regular file before a read could block.
    loaded = loadPlaylistDocument(pipe);
    QCOMPARE(loaded.error, u"Couldn't open the .proPlaylist archive: not a regular file"_s);

    // An unpacked folder is the owner's: loading and releasing it removes nothing.
    const QString folder = dir.filePath(u"Kept.proPlaylist"_s);
    QVERIFY(writeFile(folder + u"/data"_s, manifest()));
    loaded = loadPlaylistDocument(folder);
    QVERIFY(loaded.ok);
    QCOMPARE(loaded.name, u"Kept"_s);
    QCOMPARE(loaded.type, int(PlaylistDocument::Presentations));
    QCOMPARE(loaded.folder, folder);
    // Release must look at the temporary flag and not just at the folder's path, because here the
    // path is the owner's own folder.
    loaded.releaseTemporaryFolder();
    QVERIFY(QFileInfo::exists(folder + u"/data"_s));
}

// Stored types 1, 2 and 3 become 0, 1 and 2. Another number or no type at all gives 3, and the
// playlists are still read. A document is refused when field 3 is absent or the bytes are not a
// message, not when the root's own content is bad.
void TestPlaylistArchive::readsDocument_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("playlists");

    const NodeWriter a = NodeWriter().name(u"A"_s);
    const NodeWriter b = NodeWriter().name(u"B"_s);
    QTest::newRow("presentations") << playlistTreeDocument({a, b}, 1) << true << 0 << QStringList{u"A"_s, u"B"_s};
    QTest::newRow("media") << playlistTreeDocument({a}, 2) << true << 1 << QStringList{u"A"_s};
    QTest::newRow("audio") << playlistTreeDocument({a}, 3) << true << 2 << QStringList{u"A"_s};
    QTest::newRow("other type") << playlistTreeDocument({a}, 9) << true << 3 << QStringList{u"A"_s};
    QTest::newRow("no type") << WireWriter().messageField(3, NodeWriter().children({a}).message()).bytes() << true
                             << 3 << QStringList{u"A"_s};
    // The root's own kind is not used: a smart root still gives its children.
    QTest::newRow("smart root") << WireWriter().messageField(3, NodeWriter().type(3).children({a}).message()).bytes()
                                << true << 3 << QStringList{u"A"_s};
    QTest::newRow("root of another wire type") << WireWriter().varintField(3, 1).bytes() << true << 3 << QStringList{};
    // The byte 0xff announces that a varint goes on, and then the data ends. The root is present
    // but unreadable, which gives an empty document rather than none.
    QTest::newRow("root that does not parse") << WireWriter().bytesField(3, "\xff").bytes() << true << 3
                                              << QStringList{};
    QTest::newRow("no root") << WireWriter().varintField(2, 1).bytes() << false << 0 << QStringList{};
    QTest::newRow("not a message") << QByteArray("\x0a\x05ab") << false << 0 << QStringList{};
}

void TestPlaylistArchive::readsDocument()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, parses);
    QFETCH(int, type);
    QFETCH(QStringList, playlists);
    const auto document = parsePlaylistDocument(data, u"Name"_s, u"/x/Name.proPlaylist"_s);
    QCOMPARE(document.has_value(), parses);
    if (!document)
        return;
    QCOMPARE(document->name, u"Name"_s);
    QCOMPARE(document->sourcePath, u"/x/Name.proPlaylist"_s);
    QCOMPARE(document->type, type);
    QStringList names;
    for (const PlaylistNode& node : document->playlists)
        names << node.name;
    QCOMPARE(names, playlists);
}

// Kinds are 0 for a folder, 1 for a playlist and 2 for smart. In these rows a usable folder
// reference or type 3 makes a node smart, and it then has no children. Otherwise types 2 and 4 or
// a child container make it a folder, which drops its entries, and what remains is a playlist.
void TestPlaylistArchive::nodeKinds_data()
{
    QTest::addColumn<NodeWriter>("node");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("folderPath"); // the folder reference's relative path, "-" for none

    const NodeWriter child = NodeWriter().name(u"Child"_s);
    const EntryWriter entry = EntryWriter().name(u"Song"_s);
    const WireWriter watched = fileReference({}, 3, u"Media/Watched"_s);
    // A web address is no place on disk, so the reference counts as unusable.
    const WireWriter unusable = fileReference(u"http://example.org/x"_s);
    QTest::newRow("playlist") << NodeWriter().type(1).entries({entry}) << 1 << QStringList{} << QStringList{u"Song"_s}
                              << u"-"_s;
    QTest::newRow("no type: playlist") << NodeWriter().entries({entry}) << 1 << QStringList{} << QStringList{u"Song"_s}
                                       << u"-"_s;
    QTest::newRow("unknown type: playlist") << NodeWriter().type(9).entries({entry}) << 1 << QStringList{}
                                            << QStringList{u"Song"_s} << u"-"_s;
    QTest::newRow("folder with children, entries dropped") << NodeWriter().children({child}).entries({entry}) << 0
                                                           << QStringList{u"Child"_s} << QStringList{} << u"-"_s;
    // The container being present is what decides: without any children in it the node is still a
    // folder, not an empty playlist.
    QTest::newRow("empty child container: folder") << NodeWriter().children({}) << 0 << QStringList{} << QStringList{}
                                                   << u"-"_s;
    QTest::newRow("type 2: folder") << NodeWriter().type(2).entries({entry}) << 0 << QStringList{} << QStringList{}
                                    << u"-"_s;
    QTest::newRow("type 4: folder") << NodeWriter().type(4) << 0 << QStringList{} << QStringList{} << u"-"_s;
    QTest::newRow("type 3 with children: smart, childless")
        << NodeWriter().type(3).children({child}).entries({entry}) << 2 << QStringList{} << QStringList{u"Song"_s}
        << u"-"_s;
    QTest::newRow("folder reference: smart") << NodeWriter().folderReference(watched).children({child}) << 2
                                             << QStringList{} << QStringList{} << u"Media/Watched"_s;
    QTest::newRow("first folder reference kept")
        << NodeWriter().folderReference(watched).folderReference(fileReference({}, 1, u"Later"_s)) << 2
        << QStringList{} << QStringList{} << u"Media/Watched"_s;
    QTest::newRow("watched folder replaces") << NodeWriter().folderReference(watched).watchedFolder(fileReference({}, 1, u"Other"_s))
                                             << 2 << QStringList{} << QStringList{} << u"Other"_s;
    // The later field wins even when it cannot be used: it removes the earlier reference instead
    // of leaving it. Without a reference, type or children, the node falls back to a playlist.
    QTest::newRow("unusable watched folder clears") << NodeWriter().folderReference(watched).watchedFolder(unusable)
                                                    << 1 << QStringList{} << QStringList{} << u"-"_s;
    QTest::newRow("later containers replace")
        << NodeWriter().type(1).entries({entry}).entries({EntryWriter().name(u"Later"_s)}) << 1 << QStringList{}
        << QStringList{u"Later"_s} << u"-"_s;
    QTest::newRow("later children replace") << NodeWriter().children({child}).children({NodeWriter().name(u"Second"_s)})
                                            << 0 << QStringList{u"Second"_s} << QStringList{} << u"-"_s;
    NodeWriter broken;
    // Field 12 is a second child container. It replaces the first, so "Child" is gone, and its own
    // single child is cut in the middle of a varint, so nothing is left in the list. The node
    // remains a folder all the same.
    broken.children({child}).raw(WireWriter().messageField(12, WireWriter().bytesField(1, "\xff\xff")));
    QTest::newRow("children that do not parse dropped") << broken << 0 << QStringList{} << QStringList{} << u"-"_s;
}

void TestPlaylistArchive::nodeKinds()
{
    QFETCH(NodeWriter, node);
    QFETCH(int, kind);
    QFETCH(QStringList, children);
    QFETCH(QStringList, entries);
    QFETCH(QString, folderPath);
    const auto parsed = parsePlaylistNode(node.name(u"Node"_s).message().bytes(), 1);
    QVERIFY(parsed);
    QCOMPARE(parsed->name, u"Node"_s);
    QCOMPARE(parsed->kind, kind);
    QStringList childNames, entryNames;
    for (const PlaylistNode& child : parsed->children)
        childNames << child.name;
    for (const PlaylistItem& item : parsed->entries)
        entryNames << item.name;
    QCOMPARE(childNames, children);
    QCOMPARE(entryNames, entries);
    // The dash keeps "no reference" apart from a reference whose relative path is empty.
    QCOMPARE(parsed->folderReference ? parsed->folderReference->relativePath : u"-"_s, folderPath);
}

// Kinds are 0 for a header, 1 for a presentation, 2 for media and 3 when nothing usable was found.
// An entry's own valid name comes first; without one the name is made from the file it refers to.
void TestPlaylistArchive::entryKinds_data()
{
    QTest::addColumn<EntryWriter>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("file"); // "root:relative" or the URL; "-" for none

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const WireWriter grace = fileReference({}, 2, u"Songs/Grace.final.pro"_s);
    // Channels are limited to 0 through 1 and then scaled: 1.2 becomes 1 and FF, -0.5 becomes 0
    // and 00, and 0.5 gives 127.5, rounded up to 128, which is 80.
    QTest::newRow("header colour clamped") << EntryWriter().name(u"Worship"_s).header(colourMessage(1.2f, -0.5f, 0.5f))
                                           << u"Worship"_s << 0 << u"#FF0080"_s << u"-"_s;
    // NaN fails every ordinary comparison and can slip through a plain clamp, so it has its own
    // row and comes out as 00. The 0.2 gives 51, which is 33 in hex.
    QTest::newRow("header colour NaN") << EntryWriter().name(u"H"_s).header(colourMessage(nan, 1.0f, 0.2f)) << u"H"_s
                                       << 0 << u"#00FF33"_s << u"-"_s;
    QTest::newRow("header without colour") << EntryWriter().name(u"H"_s).header(WireWriter().varintField(4, 1))
                                           << u"H"_s << 0 << QString() << u"-"_s;
    QTest::newRow("name from the relative path") << EntryWriter().presentation(grace) << u"Grace.final"_s << 1
                                                 << QString() << u"2:Songs/Grace.final.pro"_s;
    QTest::newRow("leading dot kept") << EntryWriter().presentation(fileReference({}, 2, u"Songs/.hidden"_s))
                                      << u".hidden"_s << 1 << QString() << u"2:Songs/.hidden"_s;
    // Backslashes separate folders when the name is worked out, and the trailing one is ignored.
    // The stored path keeps its original spelling. Root 12 is still accepted here, while 13, a few
    // rows down, is turned into 0.
    QTest::newRow("backslashes and trailing slashes")
        << EntryWriter().presentation(fileReference({}, 12, u"Media\\Clips\\Intro.mov\\"_s)) << u"Intro"_s << 1
        << QString() << u"12:Media\\Clips\\Intro.mov\\"_s;
    QTest::newRow("name from the URL") << EntryWriter().presentation(fileReference(u"file:///Users/a/Amazing%20Grace.pro"_s))
                                       << u"Amazing Grace"_s << 1 << QString() << u"file:///Users/a/Amazing Grace.pro"_s;
    QTest::newRow("no file name: Untitled") << EntryWriter().presentation(fileReference({}, 2, u"/"_s)) << u"Untitled"_s
                                            << 1 << QString() << u"2:/"_s;
    QTest::newRow("root out of range") << EntryWriter().name(u"S"_s).presentation(fileReference({}, 13, u"a.pro"_s))
                                       << u"S"_s << 1 << QString() << u"0:a.pro"_s;
    // 0xc3 opens a two-byte character, but 0x28 cannot continue it. The name is treated as absent
    // and not repaired with replacement characters, so the file name takes its place.
    QTest::newRow("invalid UTF-8 name falls back") << EntryWriter().rawName("\xc3\x28").presentation(grace)
                                                   << u"Grace.final"_s << 1 << QString() << u"2:Songs/Grace.final.pro"_s;
    QTest::newRow("unusable presentation alone") << EntryWriter().name(u"U"_s).presentation(fileReference(u"https://x/y.pro"_s))
                                                 << u"U"_s << 3 << QString() << u"-"_s;
    // A later usable form takes over completely, dropping the file of the earlier one. The next
    // row shows the limit of that rule: a presentation with neither URL nor path does not displace
    // the header before it.
    QTest::newRow("presentation then header") << EntryWriter().name(u"H"_s).presentation(grace).header(colourMessage(0, 0, 0))
                                              << u"H"_s << 0 << u"#000000"_s << u"-"_s;
    QTest::newRow("header then unusable presentation")
        << EntryWriter().name(u"H"_s).header(colourMessage(1, 1, 1)).presentation(fileReference({}, 0, {}))
        << u"H"_s << 0 << u"#FFFFFF"_s << u"-"_s;
    // The reference lies one message deeper, next to a plain number, so it is found by searching
    // the cue's nested messages rather than at a fixed place. The text "cue name" is not used as
    // the entry's name.
    const WireWriter cue = WireWriter().bytesField(1, "cue name").messageField(
        3, WireWriter().varintField(1, 7).messageField(2, fileReference(u"file:///media/Loop.mp4"_s)));
    QTest::newRow("media reference found inside the cue") << EntryWriter().mediaCue(cue) << u"Loop"_s << 2 << QString()
                                                         << u"file:///media/Loop.mp4"_s;
    QTest::newRow("media cue without reference") << EntryWriter().name(u"M"_s).mediaCue(WireWriter().bytesField(2, "x"))
                                                 << u"M"_s << 3 << QString() << u"-"_s;
    // The linked entry lends its kind and colour but not its identity: entryKinds checks that the
    // outer id stays "entry-id", and the outer name "Link" stays as well.
    const EntryWriter target = EntryWriter().id(u"linked-id"_s).name(u"Target"_s).header(colourMessage(0, 1, 0));
    QTest::newRow("linked in 6") << EntryWriter().name(u"Link"_s).linkedIn6(target) << u"Link"_s << 0 << u"#00FF00"_s
                                 << u"-"_s;
    // Without a name of its own the outer entry is named after the borrowed file, not after the
    // linked entry's "Target".
    QTest::newRow("linked in 8 takes the reference")
        << EntryWriter().linkedIn8(EntryWriter().name(u"Target"_s).presentation(grace)) << u"Grace.final"_s << 1
        << QString() << u"2:Songs/Grace.final.pro"_s;
    // A link that holds no entry still takes over from the header before it, so the red is lost
    // and the kind is 3.
    QTest::newRow("linked entry missing") << EntryWriter().name(u"L"_s).header(colourMessage(1, 0, 0))
                                                 .raw(WireWriter().messageField(6, WireWriter().varintField(1, 1)))
                                          << u"L"_s << 3 << QString() << u"-"_s;
    QTest::newRow("nothing") << EntryWriter().name(u"Plain"_s) << u"Plain"_s << 3 << QString() << u"-"_s;
}

void TestPlaylistArchive::entryKinds()
{
    QFETCH(EntryWriter, entry);
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QString, color);
    QFETCH(QString, file);
    const auto item = parsePlaylistItem(entry.id(u"entry-id"_s).message().bytes(), 1);
    QVERIFY(item);
    QCOMPARE(item->id, u"entry-id"_s);
    QCOMPARE(item->name, name);
    QCOMPARE(item->kind, kind);
    QCOMPARE(item->color, color);
    QString reference = u"-"_s;
    // A valid URL is shown in preference to root and path. toString() decodes the escapes, which
    // is why the table has a space where the source had %20.
    if (item->file)
        reference = item->file->url.isValid() ? item->file->url.toString()
                                              : u"%1:%2"_s.arg(item->file->root).arg(item->file->relativePath);
    QCOMPARE(reference, file);
}

void TestPlaylistArchive::missingIdsAreNewUuids()
{
    const QByteArray data = playlistTreeDocument(
        {NodeWriter().name(u"A"_s).entries({EntryWriter().name(u"x"_s), EntryWriter().name(u"y"_s)}),
         NodeWriter().id(u"kept"_s).entries({EntryWriter().id(u"kept too"_s).raw(WireWriter().messageField(1, uuidMessage(u""_s)))}),
         NodeWriter().raw(WireWriter().messageField(1, WireWriter().bytesField(1, "\xff")))});
    const auto document = parsePlaylistDocument(data, {}, {});
    QVERIFY(document && document->playlists.size() == 3);
    // Uppercase digits are part of the rule: an id made from a lowercase UUID would not match.
    const QRegularExpression uuid(u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s);
    const PlaylistNode& first = document->playlists.at(0);
    QVERIFY(uuid.match(first.id).hasMatch());
    QVERIFY(uuid.match(first.entries.at(0).id).hasMatch());
    // Each missing id needs its own value; two entries sharing one could not be told apart by id.
    QVERIFY(first.entries.at(0).id != first.entries.at(1).id);
    QCOMPARE(document->playlists.at(1).id, u"kept"_s);
    // The last UUID message counts; an empty text there is no id.
    QVERIFY(uuid.match(document->playlists.at(1).entries.at(0).id).hasMatch());
    QVERIFY(uuid.match(document->playlists.at(2).id).hasMatch());
}

void TestPlaylistArchive::deepTreesAreCut()
{
    // Playlists sit at depth 1 below the root; depth 32 is the last that parses.
    const auto depthOf = [](const PlaylistDocument& document, QString* deepest, qsizetype* entries) {
        int depth = 0;
        const PlaylistNode* node = &document.playlists.at(0);
        // Follows the first child down until a node has none. The count starts at 1 for the
        // playlist itself, so a lone playlist gives depth 1.
        for (depth = 1; !node->children.isEmpty(); ++depth)
            node = &node->children.at(0);
        *deepest = node->name;
        *entries = node->entries.size();
        return depth;
    };
    QString deepest;
    qsizetype entries = 0;
    // Forty levels are built and 32 survive. The document still parses: a tree that is too deep
    // loses its lower part and is not refused as a whole.
    const auto forty = parsePlaylistDocument(playlistTreeDocument({nestedFolders(40)}), {}, {});
    QVERIFY(forty);
    QCOMPARE(depthOf(*forty, &deepest, &entries), 32);
    QCOMPARE(deepest, u"level 32"_s);

    // A playlist at depth 31 keeps its entries (depth 32); one at depth 32 loses them.
    const auto kept = parsePlaylistDocument(playlistTreeDocument({nestedFolders(31)}), {}, {});
    QCOMPARE(depthOf(*kept, &deepest, &entries), 31);
    QCOMPARE(entries, 1);
    const auto lost = parsePlaylistDocument(playlistTreeDocument({nestedFolders(32)}), {}, {});
    QCOMPARE(depthOf(*lost, &deepest, &entries), 32);
    QCOMPARE(entries, 0);

    // Linked entries share the count: a chain of links ends in "not parsing" at 33.
    EntryWriter chain = EntryWriter().header(colourMessage(1, 0, 0));
    for (int i = 0; i < 40; ++i)
        chain = EntryWriter().linkedIn8(chain);
    // Starting at depth 0, the fortieth link would be at depth 40. The chain breaks at 33, and the
    // failure comes back up through the links as "nothing usable", so the colour at the far end is
    // not seen.
    QCOMPARE(parsePlaylistItem(chain.message().bytes(), 0)->kind, 3);
    EntryWriter shortChain = EntryWriter().header(colourMessage(1, 0, 0));
    for (int i = 0; i < 32; ++i)
        shortChain = EntryWriter().linkedIn8(shortChain);
    // With 32 links the header sits exactly at depth 32, the last that parses, and its colour is
    // handed up through all of them.
    QCOMPARE(parsePlaylistItem(shortChain.message().bytes(), 0)->color, u"#FF0000"_s);

    // The media search counts on its own from the cue.
    WireWriter cue = fileReference(u"file:///deep.mov"_s);
    for (int i = 0; i < 33; ++i)
        cue = WireWriter().messageField(2, cue);
    // The entry starts at depth 30 on purpose. The reference is 33 messages below the cue, one
    // more than the search goes.
    QCOMPARE(parsePlaylistItem(EntryWriter().mediaCue(cue).message().bytes(), 30)->kind, 3);
    WireWriter reachable = fileReference(u"file:///deep.mov"_s);
    for (int i = 0; i < 32; ++i)
        reachable = WireWriter().messageField(2, reachable);
    // With 32 messages the reference is found, although 30 + 32 would be far past the limit if the
    // search shared the entry's count.
    QCOMPARE(parsePlaylistItem(EntryWriter().mediaCue(reachable).message().bytes(), 30)->name, u"deep"_s);
}

void TestPlaylistArchive::messageReaders()
{
    // The literal is split because a hex escape takes as many hex digits as follow it: without the
    // break, "ce" would be read as part of \xa2.
    QCOMPARE(decodeUtf8Strict("Gr\xc3\xa2" "ce"), std::optional<QString>(u"Grâce"_s));
    QCOMPARE(decodeUtf8Strict("\xef\xbb\xbfx"), std::optional<QString>(u"\ufeffx"_s)); // a BOM is text
    // In turn: an overlong form of "/", a UTF-16 surrogate, a three-byte character cut after two,
    // and a byte that UTF-8 does not use. A lenient decoder would put replacement characters here
    // and hide the damage.
    for (const QByteArray& invalid : {QByteArray("\xc0\xaf"), QByteArray("\xed\xa0\x80"), QByteArray("ab\xe2\x82"),
                                      QByteArray("\xff")})
        QVERIFY2(!decodeUtf8Strict(invalid), invalid.toHex().constData());

    const QByteArray message = WireWriter().bytesField(1, "").bytesField(1, "\xff").bytesField(1, "third").varintField(2, 5).bytes();
    // The empty value and the one that is not UTF-8 are both passed over for text. As bytes, two
    // lines down, the empty value is a proper answer and comes back as an empty array, which is
    // not the same as no value.
    QCOMPARE(firstStringField(message, 1), std::optional<QString>(u"third"_s));
    QCOMPARE(firstStringField(message, 2), std::nullopt);
    QCOMPARE(firstBytesField(message, 1), std::optional<QByteArray>(QByteArray()));
    // The extra byte is a tag with nothing behind it. The whole message has to be well formed, so
    // the value is withheld even though it stands before the damage.
    QCOMPARE(firstBytesField(message + "\x0a", 1), std::nullopt);
    // The contents come back raw and in order, including those that are empty or would not parse,
    // and the number in field 2 is left out. Callers have to parse each one themselves.
    QCOMPARE(repeatedMessages(message), (QList<QByteArray>{"", "\xff", "third"}));
    QCOMPARE(repeatedMessages("\x0a\x09"), QList<QByteArray>{});
    // Four bytes from offset 1 are 02 03 04 05, lowest first, which makes 0x05040302. Too few
    // bytes or a negative offset give 0, so a caller cannot tell that from a stored zero and must
    // check the range if it matters.
    QCOMPARE(readUInt32LE("\x01\x02\x03\x04\x05", 1), 0x05040302u);
    QCOMPARE(readUInt32LE("\x01\x02\x03", 0), 0u);
    QCOMPARE(readUInt32LE("\x01\x02\x03\x04", -1), 0u);
}

// The guiless form starts a plain core application, so the tests run without a display. The moc
// file has to be included after the class, because Q_OBJECT is used in a source file and the
// generated code needs the full definition.
QTEST_GUILESS_MAIN(TestPlaylistArchive)
#include "tst_playlistarchive.moc"
