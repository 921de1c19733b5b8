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

Q_DECLARE_METATYPE(Files)

namespace {

QByteArray deflatedEntry(const QByteArray& name, const QByteArray& data)
{
    return localHeaderBytes({name, 8, 0, std::uint32_t(data.size()), {}}) + data;
}

// Every file below `root` with its content, and every folder (content "<folder>").
Files treeOf(const QString& root)
{
    Files files;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QByteArray content = "<folder>";
        if (info.isSymLink()) {
            content = "<link>";
        } else if (info.isFile()) {
            QFile file(path);
            content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        }
        files.insert(QDir(root).relativeFilePath(path), content);
    }
    return files;
}

QStringList playlistFolders()
{
    return QDir(QDir::tempPath()).entryList({u"RYX-proPlaylist-*"_s}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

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
    FullDisk(qint64 budget, bool direct) : m_budget(budget), m_direct(direct)
    {
        saver = [this](const QString& path) -> std::unique_ptr<ryx::SaveDevice> {
            auto inner = m_direct ? nullptr : ryx::LocalFileOps::openSave(path);
            auto device = std::make_unique<Device>(path, std::move(inner), m_budget);
            if (!device->isOpen())
                return nullptr;
            return device;
        };
    }

private:
    class Device : public ryx::SaveDevice
    {
    public:
        Device(const QString& path, std::unique_ptr<ryx::SaveDevice> inner, qint64& budget)
            : m_inner(std::move(inner)), m_file(path), m_budget(budget)
        {
            if (m_inner || m_file.open(QIODevice::WriteOnly))
                open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        }
        bool commit() override
        {
            close();
            if (m_inner)
                return m_inner->commit();
            m_file.close();
            return true;
        }

    protected:
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char* data, qint64 length) override
        {
            const qint64 fits = std::min(length, m_budget);
            const qint64 wrote = m_inner ? m_inner->write(data, fits) : m_file.write(data, fits);
            if (!m_inner)
                m_file.flush();
            m_budget -= std::max<qint64>(wrote, 0);
            return wrote == length ? length : -1;
        }

    private:
        std::unique_ptr<ryx::SaveDevice> m_inner;
        QFile m_file;
        qint64& m_budget;
    };

    qint64 m_budget;
    bool m_direct;
};

const QByteArray& manifest()
{
    static const QByteArray bytes = playlistTreeDocument(
        {NodeWriter().name(u"Sunday"_s).entries({EntryWriter().name(u"Clip"_s).presentation(fileReference({}, 0, u"Media/clip.mov"_s))})});
    return bytes;
}

} // namespace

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

private:
    QTemporaryDir m_temp; // the system temporary folder for the whole run
};

void TestPlaylistArchive::initTestCase()
{
    QVERIFY(m_temp.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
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
    const QByteArray root = WireWriter().messageField(3, WireWriter().bytesField(2, "Sunday")).bytes();
    QTest::newRow("root message") << u"Songs"_s << root << true << true;
    QTest::newRow("field 3 of any wire type") << u"Varint"_s << WireWriter().varintField(3, 1).bytes() << true << true;
    QTest::newRow("no field 3") << u"Other"_s << WireWriter().bytesField(2, "x").bytes() << false << false;
    QTest::newRow("cut message") << u"Cut"_s << root.left(root.size() - 1) << false << false;
    QTest::newRow("empty file") << u"Empty"_s << QByteArray() << false << false;
    QTest::newRow("archive by suffix") << u"Set.PROPLAYLIST"_s << QByteArray("PK\x03\x04") << false << true;
    QTest::newRow("missing, by suffix") << u"missing.proPlaylist"_s << QByteArray() << false << true;
    QTest::newRow("missing") << u"missing"_s << QByteArray() << false << false;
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
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(!isPlaylistManifestFile(pipe));
    QVERIFY(!isPlaylistPath(pipe));
}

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
    QTest::newRow("folder entries") << storedEntry("Dir/", {}) + alpha << 1 << Files{{u"a.txt"_s, "alpha"}};
    QTest::newRow("macOS forks") << storedEntry("__MACOSX/Media/x", "fork") + storedEntry("Media/._clip", "fork")
                                        + storedEntry("._data", "fork") + alpha
                                 << 1 << Files{{u"a.txt"_s, "alpha"}};

    // Data descriptors: cut at the one recording its own distance from the data start.
    QTest::newRow("descriptor") << describedEntry("d", "described") + alpha << 2
                                << Files{{u"d"_s, "described"}, {u"a.txt"_s, "alpha"}};
    QByteArray wrongFirst = localHeaderBytes({"d", 0, 0x0008, 0, {}}) + "ab" + "PK\7\10";
    appendLittleEndian(wrongFirst, 0, 4);
    appendLittleEndian(wrongFirst, 5, 4);
    appendLittleEndian(wrongFirst, 5, 4);
    wrongFirst += "cd";
    QByteArray wide = "PK\7\10";
    appendLittleEndian(wide, 0, 4);
    appendLittleEndian(wide, 20, 8);
    appendLittleEndian(wide, 20, 8);
    wrongFirst += wide;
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
    QByteArray shortBlock;
    appendLittleEndian(shortBlock, 0x0001, 2);
    appendLittleEndian(shortBlock, 4, 2); // too short to hold a size
    appendLittleEndian(shortBlock, 3, 4);
    appendLittleEndian(shortBlock, 0x0001, 2);
    appendLittleEndian(shortBlock, 0, 2);
    QTest::newRow("zip64 block too short: scanned") << localHeaderBytes({"z", 0, 0, 0xffffffffu, shortBlock}) + "run" + alpha
                                                    << 2 << Files{{u"z"_s, "run"}, {u"a.txt"_s, "alpha"}};
    QTest::newRow("zip64 size unknown: scanned")
        << localHeaderBytes({"z", 0, 0, 0xffffffffu, zip64Extra(0xffffffffu)}) + "run" + alpha << 2
        << Files{{u"z"_s, "run"}, {u"a.txt"_s, "alpha"}};
    QTest::newRow("zip64 size near 2^64 stops")
        << alpha + localHeaderBytes({"z", 0, 0, 0xffffffffu, zip64Extra(std::numeric_limits<std::uint64_t>::max() - 2)})
               + "zzz" + storedEntry("late", "never")
        << 1 << Files{{u"a.txt"_s, "alpha"}};

    // Damage stops the walk and keeps what was written.
    QTest::newRow("size past the end") << alpha + localHeaderBytes({"big", 0, 0, 1000, {}}) + "short" << 1
                                       << Files{{u"a.txt"_s, "alpha"}};
    QTest::newRow("header cut short") << alpha + localHeaderBytes({"cut", 0, 0, 1, {}}).first(20) << 1
                                      << Files{{u"a.txt"_s, "alpha"}};
    QTest::newRow("name past the end") << alpha + localHeaderBytes({"long-name", 0, 0, 0, {}}).first(33) << 1
                                       << Files{{u"a.txt"_s, "alpha"}};
    QTest::newRow("not a zip") << QByteArray("plain text, no headers") << 0 << Files{};
}

void TestPlaylistArchive::extractsStoredEntries()
{
    QFETCH(QByteArray, archive);
    QFETCH(int, written);
    QFETCH(Files, files);
    QTemporaryDir destination;
    QCOMPARE(extractStoredZipEntries(archive, destination.path()), written);
    QCOMPARE(treeOf(destination.path()), files);

    // The chunked scan over a file agrees with the one in memory.
    QTemporaryDir again;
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
    for (const char* name : {"../x", "/x", "\\x", "C:x", "a/../../x", "a\\..\\..\\x", "CON", "aux.txt", "sub/LPT1",
                             "x. ", "x.", "tab\tname", "__MACOSX/y", "._data", "a/b:c"})
        QTest::newRow(name) << QByteArray(name);
    QTest::newRow("NUL") << QByteArray("x\0.txt", 6);
}

void TestPlaylistArchive::refusesEscapes()
{
    QFETCH(QByteArray, name);
    QTemporaryDir parent;
    const QString destination = parent.filePath(u"dest"_s);
    QVERIFY(QDir().mkpath(destination));
    QVERIFY(writeFile(parent.filePath(u"x"_s), "mine"));
    const auto outside = [&] {
        Files files = treeOf(parent.path());
        files.removeIf([](const auto& file) { return file.key() == u"dest"_s || file.key().startsWith(u"dest/"_s); });
        return files;
    };
    const Files before = outside();
    const QByteArray archive = storedEntry(name, "escaped") + storedEntry("ok", "kept");
    QCOMPARE(extractStoredZipEntries(archive, destination), 1);
    QCOMPARE(outside(), before);
    QCOMPARE(treeOf(destination), (Files{{u"ok"_s, "kept"}}));
}

void TestPlaylistArchive::neverWritesThroughLinks()
{
    QTemporaryDir parent;
    const QString destination = parent.filePath(u"dest"_s);
    const QString away = parent.filePath(u"away"_s);
    QVERIFY(QDir().mkpath(destination) && QDir().mkpath(away));
    QVERIFY(writeFile(parent.filePath(u"target"_s), "mine"));
    QVERIFY(QFile::link(away, destination + u"/folder"_s));
    QVERIFY(QFile::link(parent.filePath(u"target"_s), destination + u"/file"_s));
    const QByteArray archive = storedEntry("folder/x", "through") + storedEntry("folder/deep/y", "through")
                               + storedEntry("file", "over") + storedEntry("ok", "kept");
    QCOMPARE(extractStoredZipEntries(archive, destination), 1);
    QCOMPARE(treeOf(away), Files{});
    QCOMPARE(readFile(parent.filePath(u"target"_s)), QByteArray("mine"));
    QVERIFY(QFileInfo(destination + u"/file"_s).isSymLink());
    QCOMPARE(readFile(destination + u"/ok"_s), QByteArray("kept"));
}

void TestPlaylistArchive::stopsAfterHeaderLimit()
{
    // Deflated headers are counted but write nothing, so the limit costs no disk work.
    QByteArray headers;
    for (int i = 1; i < kMaxArchiveHeaders; ++i)
        headers += deflatedEntry("n", {});
    QTemporaryDir destination;
    QCOMPARE(extractStoredZipEntries(headers + storedEntry("last", "in"), destination.path()), 1);
    QCOMPARE(extractStoredZipEntries(headers + deflatedEntry("n", {}) + storedEntry("over", "out"), destination.path()), 0);
    QCOMPARE(treeOf(destination.path()), (Files{{u"last"_s, "in"}}));
}

void TestPlaylistArchive::fullDiskCountsNoCutFile_data()
{
    QTest::addColumn<bool>("direct");
    QTest::newRow("atomic writer") << false;
    QTest::newRow("direct writer") << true;
}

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
    FullDisk disk(2 * 1024 * 1024, direct); // the big file fails halfway; the disk stays full
    QCOMPARE(extractStoredZipEntries(file, out, &disk), 1);
    QCOMPARE(treeOf(out), (Files{{u"a"_s, "small"}, {u"Media"_s, "<folder>"}}));

    // The open of an archive whose manifest cannot be written fails and leaves no folder.
    const QString set = dir.filePath(u"Set.proPlaylist"_s);
    QVERIFY(writeFile(set, storedEntry("data", manifest())));
    FullDisk none(0, direct);
    const PlaylistArchive opened = openPlaylistArchive(set, &none);
    QVERIFY(!opened.ok);
    QCOMPARE(opened.error, u"Couldn't open the .proPlaylist archive: nothing readable inside it."_s);
}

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
    const QByteArray clip = QByteArray("movie PK\7\10 frames ") + (described ? "" : "PK\3\4 ") + QByteArray(70000, 'm');
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Sunday.proPlaylist"_s);
    if (writer.startsWith(u"python")) {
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
    QVERIFY(QFileInfo(loaded.folder).fileName().contains(QRegularExpression(u"^RYX-proPlaylist-[0-9A-F]{8}$"_s)));
    QVERIFY(!(QFileInfo(loaded.folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther)));
    QCOMPARE(loaded.name, u"Sunday"_s);
    QCOMPARE(loaded.sourcePath, path);
    QCOMPARE(readFile(loaded.folder + u"/Media/clip.mov"_s), clip);
    QCOMPARE(readFile(loaded.folder + u"/data"_s), manifest());
    QVERIFY(!QFileInfo::exists(loaded.folder + u"/notes.txt"_s) || writer.startsWith(u"zip"));
    QCOMPARE(loaded.playlists.size(), 1);
    loaded.releaseTemporaryFolder();
    QVERIFY(!loaded.temporary);
    QVERIFY(!QFileInfo::exists(loaded.folder));
}

void TestPlaylistArchive::largeArchiveKeepsHeapSmall()
{
    constexpr qint64 size = qint64(512) << 20;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Large.proPlaylist"_s);
    ZipPart media{u"Media/long.mov"_s, {}, size, true};
    QVERIFY(writePythonZip(path, {{u"data"_s, manifest(), -1, true}, media}));
    QVERIFY(QFileInfo(path).size() > size);

    const std::size_t base = ryx::bench::heapBytesInUse();
    ryx::bench::resetPeakHeapBytes();
    LoadedPlaylistDocument loaded = loadPlaylistDocument(path);
    const std::size_t peak = ryx::bench::peakHeapBytes() - base;
    QVERIFY2(loaded.ok, qPrintable(loaded.error));
    QCOMPARE(QFileInfo(loaded.folder + u"/Media/long.mov"_s).size(), size);
    loaded.releaseTemporaryFolder();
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
    QTest::newRow("bare manifest in a library") << u"Library/Playlists/Songs"_s << manifest() << QString()
                                                << u"Library"_s;
    QTest::newRow("bare manifest elsewhere") << u"Other/Songs"_s << manifest() << QString() << u"Other"_s;
    QTest::newRow("not a zip") << u"Notes.proPlaylist"_s << QByteArray("plain text")
                               << u"Couldn't open the .proPlaylist archive: it isn't a zip file."_s << QString();
    QTest::newRow("all deflated") << u"Packed.proPlaylist"_s
                                  << deflatedEntry("data", "xx") + deflatedEntry("Media/a.mov", "yy")
                                  << u"Couldn't open the .proPlaylist archive: nothing readable inside it."_s
                                  << QString();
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
    QCOMPARE(archive.error, error);
    QCOMPARE(archive.ok, error.isEmpty());
    if (!archive.ok)
        return;
    if (folder == u"*"_s) {
        QVERIFY(archive.temporary);
        QCOMPARE(QFileInfo(archive.folder).path(), QDir::tempPath());
        QCOMPARE(archive.manifestPath, archive.folder + u"/data"_s);
        QVERIFY(QDir(archive.folder).removeRecursively());
    } else {
        QVERIFY(!archive.temporary);
        QCOMPARE(archive.folder, dir.filePath(folder));
        QCOMPARE(archive.manifestPath, name.endsWith(u'/') ? path + u"/data"_s : path);
    }
}

void TestPlaylistArchive::loadsDocuments()
{
    QTemporaryDir dir;
    // An archive whose data is no playlist: the folder goes at once.
    const QString wrong = dir.filePath(u"Wrong.proPlaylist"_s);
    QVERIFY(writeFile(wrong, storedEntry("data", WireWriter().bytesField(2, "no root").bytes())));
    LoadedPlaylistDocument loaded = loadPlaylistDocument(wrong);
    QVERIFY(!loaded.ok);
    QCOMPARE(loaded.error, u"“Wrong.proPlaylist” isn't a ProPresenter playlist file."_s);
    QVERIFY(loaded.folder.isEmpty() && !loaded.temporary);

    // A manifest larger than the document cap is no manifest, in a folder or bare.
    const QString large = dir.filePath(u"Large.proPlaylist/data"_s);
    QVERIFY(writeFile(large, manifest()));
    QVERIFY(QFile::resize(large, kMaxDocumentBytes + 1));
    loaded = loadPlaylistDocument(QFileInfo(large).path());
    QCOMPARE(loaded.error, u"“Large.proPlaylist” isn't a ProPresenter playlist file."_s);
    QVERIFY(!isPlaylistManifestFile(large));

    // A pipe named like an archive is not waited on.
    const QString pipe = dir.filePath(u"Pipe.proPlaylist"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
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
    loaded.releaseTemporaryFolder();
    QVERIFY(QFileInfo::exists(folder + u"/data"_s));
}

QTEST_GUILESS_MAIN(TestPlaylistArchive)
#include "tst_playlistarchive.moc"
