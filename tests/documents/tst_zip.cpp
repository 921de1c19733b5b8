// The zip container: reading directories (damaged and crafted ones included), extracting
// safely into a folder, and writing a folder as a zip, through the real file system and,
// where a fault or a 4 GiB file has to be staged, through the file seam.
#include "documents/zip/Crc32.h"
#include "documents/zip/ZipDirectory.h"
#include "documents/zip/ZipExtract.h"
#include "documents/zip/ZipWrite.h"

#include "SeamFiles.h"
#include "ZipFixture.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using ryx::test::FixtureArchive;
using ryx::test::FixtureEntry;

namespace {

FixtureEntry stored(const QByteArray& name, const QByteArray& data)
{
    FixtureEntry e;
    e.name = name;
    e.data = data;
    return e;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Everything below a folder (files, folders and links, links not followed), relative.
QStringList tree(const QString& folder)
{
    QStringList paths;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(QDir(folder).relativeFilePath(it.next()));
    paths.sort();
    return paths;
}

QList<ryx::ZipEntry> directoryOf(const QByteArray& zip, bool* ok = nullptr, QString* error = nullptr)
{
    QBuffer buffer;
    buffer.setData(zip);
    buffer.open(QIODevice::ReadOnly);
    QList<ryx::ZipEntry> entries;
    const bool read = ryx::readZipDirectory(buffer, entries, error);
    if (ok)
        *ok = read;
    return entries;
}

quint16 u16(const QByteArray& bytes, qint64 at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 u32(const QByteArray& bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint64 u64(const QByteArray& bytes, qint64 at)
{
    return qFromLittleEndian<quint64>(bytes.constData() + at);
}

} // namespace

class TestZip : public QObject {
    Q_OBJECT

private slots:
    void crc32()
    {
        QCOMPARE(ryx::crc32(QByteArrayView()), 0u);
        QCOMPARE(ryx::crc32("123456789"), 0xCBF43926u);
        const QByteArray text = "The quick brown fox jumps over the lazy dog, twice over";
        QCOMPARE(ryx::crc32(text.mid(13), ryx::crc32(text.left(13))), ryx::crc32(text));
        QCOMPARE(ryx::crc32(text),
                 quint32(::crc32(0, reinterpret_cast<const Bytef*>(text.constData()), uInt(text.size()))));
    }

    void isZipFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("zip");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("three bytes") << QByteArray("PK\x03", 3) << false;
        QTest::newRow("end record first") << FixtureArchive().bytes() << false;
        QTest::newRow("text") << QByteArray("PKZIP is not a zip") << false;
        QTest::newRow("zip") << FixtureArchive({stored("a", "b")}).bytes() << true;
    }

    void isZipFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, zip);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("f")), bytes));
        QCOMPARE(ryx::isZipFile(dir.filePath(QStringLiteral("f"))), zip);
        QVERIFY(!ryx::isZipFile(dir.filePath(QStringLiteral("missing"))));
        QVERIFY(!ryx::isZipFile(dir.path()));
    }

    void endRecordSearch()
    {
        FixtureArchive longest{{stored("a.txt", "a")}};
        longest.comment = QByteArray(65535, 'c');
        bool ok = false;
        QCOMPARE(directoryOf(longest.bytes(), &ok).size(), 1);
        QVERIFY(ok);

        longest.afterEnd = QByteArray(20, 'z'); // the ZIP64 locator's room
        QCOMPARE(directoryOf(longest.bytes(), &ok).size(), 1);
        QVERIFY(ok);

        FixtureArchive tooFar{{stored("a.txt", "a")}};
        tooFar.comment = QByteArray(65535, 'c');
        tooFar.afterEnd = QByteArray(21, 'z');
        QString error;
        directoryOf(tooFar.bytes(), &ok, &error);
        QVERIFY(!ok);
        QCOMPARE(error, QStringLiteral("not a zip file (no end record)"));
        directoryOf("PK\x03\x04 and nothing else", &ok, &error);
        QCOMPARE(error, QStringLiteral("not a zip file (no end record)"));
    }

    void directoryErrors_data()
    {
        QTest::addColumn<QByteArray>("zip");
        QTest::addColumn<QString>("error");
        const QString pastEnd = QStringLiteral("damaged zip (directory past end)");
        const QString badEntry = QStringLiteral("damaged zip (bad directory entry)");

        FixtureArchive offset{{stored("a", "abc")}};
        offset.directoryOffset = 1000;
        QTest::newRow("offset past end") << offset.bytes() << pastEnd;
        FixtureArchive size{{stored("a", "abc")}};
        size.directorySize = 100000;
        QTest::newRow("size past end") << size.bytes() << pastEnd;
        FixtureArchive wrapping{{stored("a", "abc")}};
        wrapping.zip64End = true;
        wrapping.directoryOffset = ~quint64(0) - 15;
        wrapping.directorySize = 64;
        QTest::newRow("ZIP64 offset that wraps") << wrapping.bytes() << pastEnd;
        FixtureArchive count{{stored("a", "abc")}};
        count.count = 2;
        QTest::newRow("more records than the directory") << count.bytes() << badEntry;
        FixtureArchive huge{{stored("a", "abc")}};
        huge.zip64End = true;
        huge.count = ~quint64(0);
        QTest::newRow("ZIP64 count of 2^64-1") << huge.bytes() << badEntry;
        FixtureArchive signature{{stored("a", "abc")}};
        signature.directoryOffset = 0;
        QTest::newRow("directory at a local header") << signature.bytes() << badEntry;
    }

    void directoryErrors()
    {
        QFETCH(QByteArray, zip);
        QFETCH(QString, error);
        bool ok = true;
        QString message;
        QList<ryx::ZipEntry> entries{ryx::ZipEntry{}};
        QBuffer buffer(&zip);
        buffer.open(QIODevice::ReadOnly);
        ok = ryx::readZipDirectory(buffer, entries, &message);
        QVERIFY(!ok);
        QCOMPARE(message, error);
        QCOMPARE(entries.size(), 1); // left as it was
    }

    void zip64Values()
    {
        FixtureEntry e = stored("big", "data");
        e.zip64Sizes = true;
        e.uncompressedSize = 5'000'000'000;
        e.compressedSize = 4;
        FixtureArchive archive{{e}};
        archive.zip64End = true;
        bool ok = false;
        const QList<ryx::ZipEntry> entries = directoryOf(archive.bytes(), &ok);
        QVERIFY(ok);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0].uncompressedSize, 5'000'000'000ull);
        QCOMPARE(entries[0].compressedSize, 4ull);
        QCOMPARE(entries[0].localHeaderOffset, 0ull);

        // A block shorter than its values: only what lies inside it is read.
        FixtureEntry shortBlock = stored("short", "data");
        shortBlock.zip64Markers = true;
        ryx::test::put16(shortBlock.centralExtra, 1);
        ryx::test::put16(shortBlock.centralExtra, 12);
        ryx::test::put64(shortBlock.centralExtra, 4);
        ryx::test::put32(shortBlock.centralExtra, 4);
        const QList<ryx::ZipEntry> cut = directoryOf(FixtureArchive({shortBlock}).bytes(), &ok);
        QVERIFY(ok);
        QCOMPARE(cut[0].uncompressedSize, 4ull);
        QCOMPARE(cut[0].compressedSize, 0xFFFFFFFFull);

        // A block that claims more than the extra field holds ends the walk at the field's end.
        FixtureEntry overlong = stored("overlong", "data");
        overlong.zip64Markers = true;
        ryx::test::put16(overlong.centralExtra, 1);
        ryx::test::put16(overlong.centralExtra, 40);
        ryx::test::put64(overlong.centralExtra, 4);
        const QList<ryx::ZipEntry> claimed = directoryOf(FixtureArchive({overlong, stored("next", "n")}).bytes(), &ok);
        QVERIFY(ok);
        QCOMPARE(claimed.size(), 2);
        QCOMPARE(claimed[0].uncompressedSize, 4ull);
        QCOMPARE(claimed[0].compressedSize, 0xFFFFFFFFull);
        QCOMPARE(claimed[1].name, QStringLiteral("next"));
    }

    void names_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("name");
        QTest::newRow("Latin-1, no flag") << QByteArray("caf\xe9.txt") << 0 << QStringLiteral("caf\u00e9.txt");
        QTest::newRow("UTF-8, no flag") << QByteArray("caf\xc3\xa9.txt") << 0 << QStringLiteral("caf\u00e9.txt");
        QTest::newRow("UTF-8, flag") << QByteArray("\xe2\x80\x9cq\xe2\x80\x9d") << 0x0800
                                     << QStringLiteral("\u201cq\u201d");
        QTest::newRow("decomposed becomes NFC") << QByteArray("cafe\xcc\x81") << 0x0800 << QStringLiteral("caf\u00e9");
        QTest::newRow("flag keeps UTF-8") << QByteArray("caf\xe9") << 0x0800 << QStringLiteral("caf\ufffd");
    }

    void names()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, flags);
        QFETCH(QString, name);
        FixtureEntry e = stored(bytes, "x");
        e.flags = quint16(flags);
        bool ok = false;
        const QList<ryx::ZipEntry> entries = directoryOf(FixtureArchive({e}).bytes(), &ok);
        QVERIFY(ok);
        QCOMPARE(entries[0].name, name);
    }

    void emptyArchive()
    {
        QTemporaryDir dir;
        const QByteArray empty = FixtureArchive().bytes();
        QCOMPARE(empty.size(), 22);
        bool ok = false;
        QVERIFY(directoryOf(empty, &ok).isEmpty());
        QVERIFY(ok);
        QVERIFY(writeFile(dir.filePath(QStringLiteral("e.zip")), empty));
        const QString dest = dir.filePath(QStringLiteral("out/deeper"));
        QString error;
        QVERIFY2(ryx::unzipTo(dir.filePath(QStringLiteral("e.zip")), dest, &error), qPrintable(error));
        QVERIFY(QFileInfo(dest).isDir());
        QVERIFY(tree(dest).isEmpty());
    }

    void zipSlip_data()
    {
        QTest::addColumn<QByteArray>("name");
        const char* names[] = {"../evil",   "..\\evil",    "/abs",      "/etc/x",     "\\\\server\\share\\x",
                               "//server/share/x", "C:/x", "C:x",       "a/../../x",  "a\\..\\..\\x",
                               "Media/x:ads", "CON",       "aux.txt",   "Media/con", "lpt1.log",
                               "COM9",      "x. ",         "a/b.",      "tab\there", "del\x7f"};
        for (const char* name : names)
            QTest::newRow(name) << QByteArray(name);
        QTest::newRow("NUL") << QByteArray("a\0b.txt", 7);
    }

    void zipSlip()
    {
        QFETCH(QByteArray, name);
        QTemporaryDir zips;
        QTemporaryDir parent;
        const QString zip = zips.filePath(QStringLiteral("slip.zip"));
        QVERIFY(FixtureArchive({stored("first.txt", "ok"), stored(name, "evil")}).write(zip));
        QString error;
        QVERIFY(!ryx::unzipTo(zip, parent.filePath(QStringLiteral("dest")), &error));
        const QString decoded = directoryOf(readFile(zip))[1].name;
        QCOMPARE(error, QStringLiteral("refusing entry outside the package: %1").arg(decoded));
        QCOMPARE(ryx::packageEntryPath(parent.filePath(QStringLiteral("dest")), decoded), QString());
        QCOMPARE(tree(parent.path()), QStringList({QStringLiteral("dest"), QStringLiteral("dest/first.txt")}));
        QCOMPARE(tree(QDir(zips.path()).filePath(QStringLiteral(".."))).contains(QStringLiteral("evil")), false);
    }

    // Links already in the destination cannot carry an entry outside it.
    void linksInDestination()
    {
        QTemporaryDir outside;
        QTemporaryDir parent;
        const QString dest = parent.filePath(QStringLiteral("dest"));
        QVERIFY(QDir().mkpath(dest));
        QVERIFY(QFile::link(outside.path(), dest + QStringLiteral("/linked")));
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("target.txt")), dest + QStringLiteral("/file.txt")));
        const QString zip = parent.filePath(QStringLiteral("z.zip"));
        for (const QByteArray& name : {QByteArray("linked/x.txt"), QByteArray("linked/sub/x.txt"),
                                       QByteArray("linked/sub/"), QByteArray("file.txt")}) {
            QVERIFY(FixtureArchive({stored(name, "evil")}).write(zip));
            QString error;
            QVERIFY2(!ryx::unzipTo(zip, dest, &error), name.constData());
            QCOMPARE(error, QStringLiteral("refusing entry outside the package: %1").arg(QString::fromUtf8(name)));
            QVERIFY(tree(outside.path()).isEmpty());
        }
    }

    // zip -y stores a link as its target text; it comes out as a plain file.
    void linkEntryIsPlainFile()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("src"));
        QVERIFY(QDir().mkpath(source));
        QVERIFY(QFile::link(QStringLiteral("../../outside.txt"), source + QStringLiteral("/link")));
        QProcess zip;
        zip.setWorkingDirectory(source);
        zip.start(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-y"), QStringLiteral("../l.zip"),
                                          QStringLiteral("link")});
        QVERIFY(zip.waitForFinished());
        QCOMPARE(zip.exitCode(), 0);
        const QString dest = dir.filePath(QStringLiteral("parent/dest"));
        QString error;
        QVERIFY2(ryx::unzipTo(dir.filePath(QStringLiteral("l.zip")), dest, &error), qPrintable(error));
        const QFileInfo link(dest + QStringLiteral("/link"));
        QVERIFY(link.isFile());
        QVERIFY(!link.isSymLink());
        QCOMPARE(readFile(link.filePath()), QByteArray("../../outside.txt"));
        QCOMPARE(tree(dir.filePath(QStringLiteral("parent"))),
                 QStringList({QStringLiteral("dest"), QStringLiteral("dest/link")}));
    }

    void acceptedNames()
    {
        QTemporaryDir dir;
        const QString dest = dir.filePath(QStringLiteral("dest"));
        QCOMPARE(ryx::packageEntryPath(dest + QStringLiteral("/./x/.."), QStringLiteral("a/../b.txt")),
                 QDir::cleanPath(dest) + QStringLiteral("/b.txt"));
        FixtureEntry secret = stored("x/._y", "s");
        secret.flags |= 1;
        FixtureArchive archive{{stored("a/../b.txt", "b"), stored("a\\b\\c.txt", "c"), stored("folder/", ""),
                                stored("__MACOSX/../../evil", "m"), secret, stored("../.DS_Store", "d"),
                                stored("Sub/._Icon", "i"), stored(".DS_Store/x", "kept")}};
        const QString zip = dir.filePath(QStringLiteral("a.zip"));
        QVERIFY(archive.write(zip));
        QString error;
        QVERIFY2(ryx::unzipTo(zip, dest, &error), qPrintable(error));
        QCOMPARE(tree(dest),
                 QStringList({QStringLiteral(".DS_Store"), QStringLiteral(".DS_Store/x"), QStringLiteral("a"),
                              QStringLiteral("a/b"), QStringLiteral("a/b/c.txt"), QStringLiteral("b.txt"),
                              QStringLiteral("folder")}));
        QCOMPARE(readFile(dest + QStringLiteral("/a/b/c.txt")), QByteArray("c"));
        QCOMPARE(tree(dir.path()).filter(QStringLiteral("evil")), QStringList());
    }

    void extractionFailures_data()
    {
        QTest::addColumn<QByteArray>("zip");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("left");
        const QStringList first{QStringLiteral("first.txt")};
        const FixtureEntry ok = stored("first.txt", "first");

        FixtureEntry method = stored("x.bin", "data");
        method.method = 12;
        QTest::newRow("method 12") << FixtureArchive({ok, method}).bytes()
                                   << QStringLiteral("x.bin uses an unsupported compression (12)") << first;
        FixtureEntry encrypted = stored("secret.txt", "data");
        encrypted.flags |= 1;
        QTest::newRow("encrypted") << FixtureArchive({ok, encrypted}).bytes()
                                   << QStringLiteral("secret.txt is encrypted") << first;
        FixtureEntry badCrc = stored("x.txt", "data");
        badCrc.crc = 1;
        QTest::newRow("stored, wrong CRC") << FixtureArchive({ok, badCrc}).bytes()
                                           << QStringLiteral("x.txt is damaged (checksum mismatch)") << first;
        FixtureEntry badDeflateCrc = ryx::test::deflatedEntry("x.txt", QByteArray(5000, 'z'));
        badDeflateCrc.crc = 1;
        QTest::newRow("deflated, wrong CRC") << FixtureArchive({ok, badDeflateCrc}).bytes()
                                             << QStringLiteral("x.txt is damaged (checksum mismatch)") << first;
        FixtureEntry misplaced = stored("x.txt", "data");
        misplaced.localHeaderOffset = 3;
        QTest::newRow("no local header") << FixtureArchive({ok, misplaced}).bytes()
                                         << QStringLiteral("damaged zip at x.txt") << first;
        FixtureEntry beyond = stored("x.txt", "data");
        beyond.localHeaderOffset = 1u << 30;
        QTest::newRow("local header past the end") << FixtureArchive({ok, beyond}).bytes()
                                                   << QStringLiteral("damaged zip at x.txt") << first;
        FixtureEntry truncated = stored("x.txt", "data");
        truncated.compressedSize = 5000;
        QTest::newRow("stored data past the end") << FixtureArchive({ok, truncated}).bytes()
                                                  << QStringLiteral("truncated entry x.txt") << first;
        FixtureEntry garbage = stored("x.txt", "\xff\xff\xff\xff");
        garbage.method = 8;
        QTest::newRow("deflate that does not decode") << FixtureArchive({ok, garbage}).bytes()
                                                      << QStringLiteral("cannot decompress x.txt") << first;

        // Crafted sizes: each fails before anything is allocated for it.
        FixtureEntry huge = stored("huge.bin", QByteArray(1000, 'h'));
        huge.zip64Sizes = true;
        huge.compressedSize = quint64(1) << 40;
        QTest::newRow("stored 2^40 in 1 KB")
            << FixtureArchive({huge}).bytes() << QStringLiteral("truncated entry huge.bin") << QStringList();
        FixtureEntry hugeDeflate = ryx::test::deflatedEntry("huge.bin", QByteArray(1000, 'h'));
        hugeDeflate.zip64Sizes = true;
        hugeDeflate.compressedSize = quint64(1) << 40;
        QTest::newRow("deflated 2^40 in 1 KB") << FixtureArchive({hugeDeflate}).bytes()
                                               << QStringLiteral("cannot decompress huge.bin") << QStringList();
        FixtureEntry shortExtra = ryx::test::deflatedEntry("short.bin", QByteArray(1000, 's'));
        shortExtra.zip64Markers = true;
        ryx::test::put16(shortExtra.centralExtra, 1);
        ryx::test::put16(shortExtra.centralExtra, 8);
        ryx::test::put64(shortExtra.centralExtra, 1000);
        QTest::newRow("short ZIP64 extra") << FixtureArchive({shortExtra}).bytes()
                                           << QStringLiteral("cannot decompress short.bin") << QStringList();
        FixtureEntry bomb = ryx::test::deflatedEntry("zeros.bin", QByteArray(1 << 20, '\0'));
        bomb.uncompressedSize = 1024;
        QTest::newRow("1 MiB of zeros stated as 1 KiB") << FixtureArchive({ok, bomb}).bytes()
                                                        << QStringLiteral("cannot decompress zeros.bin") << first;
    }

    void extractionFailures()
    {
        QFETCH(QByteArray, zip);
        QFETCH(QString, error);
        QFETCH(QStringList, left);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("z.zip"));
        QVERIFY(writeFile(path, zip));
        const QString dest = dir.filePath(QStringLiteral("dest"));
        QString message;
        QVERIFY(!ryx::unzipTo(path, dest, &message));
        QCOMPARE(message, error);
        QCOMPARE(tree(dest), left);
    }

    void failedEntryNeverReplacesTarget()
    {
        QTemporaryDir dir;
        const QString dest = dir.filePath(QStringLiteral("dest"));
        QVERIFY(writeFile(dest + QStringLiteral("/x.txt"), "old"));
        FixtureEntry badCrc = stored("x.txt", "new");
        badCrc.crc = 7;
        const QString zip = dir.filePath(QStringLiteral("z.zip"));
        QVERIFY(FixtureArchive({badCrc}).write(zip));
        QVERIFY(!ryx::unzipTo(zip, dest));
        QCOMPARE(readFile(dest + QStringLiteral("/x.txt")), QByteArray("old"));
        QCOMPARE(tree(dest), QStringList{QStringLiteral("x.txt")});
        QString error;
        QVERIFY(!ryx::unzipTo(dir.filePath(QStringLiteral("missing.zip")), dest, &error));
        QCOMPARE(error, QStringLiteral("cannot open %1").arg(dir.filePath(QStringLiteral("missing.zip"))));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("file")), "x"));
        QVERIFY(FixtureArchive({stored("a", "a")}).write(zip));
        QVERIFY(!ryx::unzipTo(zip, dir.filePath(QStringLiteral("file/sub")), &error));
        QCOMPARE(error, QStringLiteral("cannot create %1").arg(dir.filePath(QStringLiteral("file/sub"))));
    }

    void budgetAndFilter()
    {
        QTemporaryDir dir;
        const QString zip = dir.filePath(QStringLiteral("z.zip"));
        const QString dest = dir.filePath(QStringLiteral("dest"));
        QString error;

        // 10,000 records sharing one local header that inflates to 1 MiB: about 10 GB.
        FixtureArchive shared;
        shared.entries.append(ryx::test::deflatedEntry("0.bin", QByteArray(1 << 20, '\0')));
        for (int i = 1; i < 10000; ++i) {
            FixtureEntry again = shared.entries[0];
            again.name = QByteArray::number(i) + ".bin";
            again.writeLocal = false;
            again.localHeaderOffset = 0;
            shared.entries.append(again);
        }
        QVERIFY(shared.write(zip));
        QVERIFY(!ryx::unzipTo(zip, dest, &error));
        QCOMPARE(error, QStringLiteral("too much to extract from %1").arg(zip));
        QVERIFY(!QFileInfo::exists(dest));
        ryx::UnzipOptions few;
        few.maxEntries = 100;
        QVERIFY(!ryx::unzipTo(zip, dest, &error, few));
        QCOMPARE(error, QStringLiteral("too many entries in %1").arg(zip));

        // The filter picks what counts; refused names outside it are not looked at.
        ryx::UnzipOptions three;
        three.accept = [](const ryx::ZipEntry& e) { return e.name.section(QLatin1Char('.'), 0, 0).toInt() < 3; };
        QVERIFY2(ryx::unzipTo(zip, dest, &error, three), qPrintable(error));
        QCOMPARE(tree(dest), QStringList({QStringLiteral("0.bin"), QStringLiteral("1.bin"), QStringLiteral("2.bin")}));
        QCOMPARE(readFile(dest + QStringLiteral("/2.bin")), QByteArray(1 << 20, '\0'));

        QVERIFY(FixtureArchive({stored("a.txt", "12345"), stored("../evil", "x"), stored("b.txt", "678")}).write(zip));
        ryx::UnzipOptions exact;
        exact.maxBytes = 8;
        exact.accept = [](const ryx::ZipEntry& e) { return e.name.endsWith(QLatin1String(".txt")); };
        QVERIFY2(ryx::unzipTo(zip, dir.filePath(QStringLiteral("exact")), &error, exact), qPrintable(error));
        exact.maxBytes = 7;
        QVERIFY(!ryx::unzipTo(zip, dir.filePath(QStringLiteral("short")), &error, exact));
    }

    void writeOrderAndContent()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("stage"));
        const QList<QPair<QString, QByteArray>> files = {
            {QStringLiteral("b.txt"), "b"},        {QStringLiteral("A.txt"), "A"},   {QStringLiteral("a/c.txt"), "c"},
            {QStringLiteral(".hidden/x"), "h"},    {QStringLiteral("d/.git/y"), "g"}, {QStringLiteral("e/.f"), "f"},
            {QStringLiteral("Lied \u00fc.txt"), QByteArray(3 << 20, 'u')}};
        for (const auto& [name, bytes] : files)
            QVERIFY(writeFile(folder + QLatin1Char('/') + name, bytes));
        const QString zip = dir.filePath(QStringLiteral("out.zip"));
        QString error;
        QVERIFY2(ryx::zipFolder(folder, zip, &error), qPrintable(error));
        bool ok = false;
        QStringList names;
        for (const ryx::ZipEntry& e : directoryOf(readFile(zip), &ok)) {
            names.append(e.name);
            QCOMPARE(e.flags, quint16(0x0800));
            QCOMPARE(e.method, quint16(0));
        }
        QVERIFY(ok);
        QCOMPARE(names,
                 QStringList({QStringLiteral("A.txt"), QStringLiteral("Lied \u00fc.txt"), QStringLiteral("a/c.txt"),
                              QStringLiteral("b.txt")}));
        const QString dest = dir.filePath(QStringLiteral("back"));
        QVERIFY2(ryx::unzipTo(zip, dest, &error), qPrintable(error));
        QCOMPARE(readFile(dest + QStringLiteral("/Lied \u00fc.txt")), QByteArray(3 << 20, 'u'));
        QCOMPARE(readFile(dest + QStringLiteral("/a/c.txt")), QByteArray("c"));

        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("empty"))));
        QVERIFY(ryx::zipFolder(dir.filePath(QStringLiteral("empty")), zip, &error));
        QCOMPARE(readFile(zip), FixtureArchive().bytes());
        QVERIFY(!ryx::zipFolder(dir.filePath(QStringLiteral("none")), zip, &error));
        QCOMPARE(error, QStringLiteral("nothing to zip at %1").arg(dir.filePath(QStringLiteral("none"))));
        QCOMPARE(readFile(zip), FixtureArchive().bytes());
    }

    void dosStamps_data()
    {
        QTest::addColumn<QDateTime>("modified");
        QTest::addColumn<int>("date");
        QTest::addColumn<int>("time");
        QTest::newRow("1975") << QDateTime(QDate(1975, 6, 15), QTime(10, 20, 31)) << (6 * 32 + 15)
                              << (10 * 2048 + 20 * 32 + 15);
        QTest::newRow("2024") << QDateTime(QDate(2024, 12, 24), QTime(23, 59, 58)) << (44 * 512 + 12 * 32 + 24)
                              << (23 * 2048 + 59 * 32 + 29);
        QTest::newRow("2150") << QDateTime(QDate(2150, 3, 4), QTime(0, 0, 1)) << (127 * 512 + 3 * 32 + 4) << 0;
    }

    void dosStamps()
    {
        QFETCH(QDateTime, modified);
        QFETCH(int, date);
        QFETCH(int, time);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("stage/f.txt"));
        QVERIFY(writeFile(file, "f"));
        QFile handle(file);
        QVERIFY(handle.open(QIODevice::ReadWrite));
        QVERIFY(handle.setFileTime(modified, QFileDevice::FileModificationTime));
        handle.close();
        QVERIFY(ryx::zipFolder(dir.filePath(QStringLiteral("stage")), dir.filePath(QStringLiteral("z.zip"))));
        const QByteArray zip = readFile(dir.filePath(QStringLiteral("z.zip")));
        QCOMPARE(int(u16(zip, 10)), time);
        QCOMPARE(int(u16(zip, 12)), date);
        const qint64 central = u32(zip, zip.size() - 22 + 16);
        QCOMPARE(int(u16(zip, central + 12)), time);
        QCOMPARE(int(u16(zip, central + 14)), date);
    }

    // A file of 4294967295 bytes needs ZIP64 sizes, one of 4294967294 does not; the second
    // then starts past 4 GiB and needs a ZIP64 offset, and so does the directory.
    void zip64Switch()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("stage"));
        QVERIFY(writeFile(folder + QStringLiteral("/big"), ""));
        QVERIFY(writeFile(folder + QStringLiteral("/edge"), ""));
        SeamFiles files;
        files.readers[QStringLiteral("big")]
            = [](const QString&) { return std::make_unique<ZeroDevice>(0xFFFFFFFFll); };
        files.readers[QStringLiteral("edge")]
            = [](const QString&) { return std::make_unique<ZeroDevice>(0xFFFFFFFEll); };
        Capture capture;
        files.saver = [&](const QString&) { return std::make_unique<HeaderCapture>(capture); };
        QString error;
        QVERIFY2(ryx::zipFolder(folder, dir.filePath(QStringLiteral("z.zip")), &error, &files), qPrintable(error));
        QVERIFY(capture.committed);

        const QByteArray big = capture.at(0, 53);
        QCOMPARE(u32(big, 0), 0x04034B50u);
        QCOMPARE(u16(big, 4), quint16(45));
        QCOMPARE(u32(big, 18), 0xFFFFFFFFu);
        QCOMPARE(u16(big, 26), quint16(3));
        QCOMPARE(u16(big, 28), quint16(20));
        QCOMPARE(u16(big, 33), quint16(1));
        QCOMPARE(u16(big, 35), quint16(16));
        QCOMPARE(u64(big, 37), 0xFFFFFFFFull);
        QCOMPARE(u64(big, 45), 0xFFFFFFFFull);

        const qint64 edgeAt = 53 + 0xFFFFFFFFll;
        const QByteArray edge = capture.at(edgeAt, 34);
        QCOMPARE(u32(edge, 0), 0x04034B50u);
        QCOMPARE(u16(edge, 4), quint16(20));
        QCOMPARE(u32(edge, 18), 0xFFFFFFFEu);
        QCOMPARE(u16(edge, 28), quint16(0));

        CapturedZip written(capture);
        QList<ryx::ZipEntry> entries;
        QVERIFY2(ryx::readZipDirectory(written, entries, &error), qPrintable(error));
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].compressedSize, 0xFFFFFFFFull);
        QCOMPARE(entries[0].localHeaderOffset, 0ull);
        QCOMPARE(entries[1].compressedSize, 0xFFFFFFFEull);
        QCOMPARE(entries[1].localHeaderOffset, quint64(edgeAt));
        // The CRC-32 of n zero bytes, carried across 1 MiB chunks.
        const QByteArray mebibyte(1 << 20, '\0');
        quint32 crc = 0;
        for (int i = 0; i < 4095; ++i)
            crc = ryx::crc32(mebibyte, crc);
        const quint32 edgeCrc = ryx::crc32(QByteArrayView(mebibyte).first((1 << 20) - 2), crc);
        QCOMPARE(entries[1].crc32, edgeCrc);
        QCOMPARE(entries[0].crc32, ryx::crc32(QByteArrayView(mebibyte).first(1), edgeCrc));

        const qint64 directoryAt = edgeAt + 34 + 0xFFFFFFFEll;
        const QByteArray central = capture.at(directoryAt, capture.total - directoryAt);
        QCOMPARE(u16(central, 4), quint16(0x0300 | 45)); // big: sizes; made by Unix
        QCOMPARE(u16(central, 6), quint16(45));
        QCOMPARE(u16(central, 30), quint16(20));
        const qint64 second = 46 + 3 + 20;
        QCOMPARE(u16(central, second + 4), quint16(0x0300 | 45)); // edge: offset only
        QCOMPARE(u16(central, second + 6), quint16(45));
        QCOMPARE(u32(central, second + 20), 0xFFFFFFFEu);
        QCOMPARE(u16(central, second + 30), quint16(12));
        QCOMPARE(u32(central, second + 42), 0xFFFFFFFFu);
        const QByteArray end = central.right(22);
        QCOMPARE(u16(end, 10), quint16(0xFFFF));
        QCOMPARE(u32(end, 12), 0xFFFFFFFFu);
        QCOMPARE(u32(end, 16), 0xFFFFFFFFu);
        QCOMPARE(u32(central, central.size() - 22 - 20), 0x07064B50u);
    }

    void failuresKeepTheOldZip()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("stage"));
        QVERIFY(writeFile(folder + QStringLiteral("/a.txt"), "a"));
        QVERIFY(writeFile(folder + QStringLiteral("/b.bin"), QByteArray(3 << 20, 'b')));
        const QString zipFolderPath = dir.filePath(QStringLiteral("out"));
        const QString zip = zipFolderPath + QStringLiteral("/old.zip");
        QVERIFY(writeFile(zip, "the old zip"));

        // Read halfway into the copy of b.bin: its checksum pass read it all once already.
        SeamFiles failingRead;
        failingRead.readers[QStringLiteral("b.bin")] = [](const QString& path) {
            return std::make_unique<FailingReadDevice>(path, (3 << 20) + (3 << 19));
        };
        QString error;
        QVERIFY(!ryx::zipFolder(folder, zip, &error, &failingRead));
        QCOMPARE(error, QStringLiteral("cannot read b.bin"));
        QCOMPARE(readFile(zip), QByteArray("the old zip"));
        QCOMPARE(tree(zipFolderPath), QStringList{QStringLiteral("old.zip")});

        SeamFiles unreadable;
        unreadable.readers[QStringLiteral("a.txt")] = [](const QString&) { return nullptr; };
        QVERIFY(!ryx::zipFolder(folder, zip, &error, &unreadable));
        QCOMPARE(error, QStringLiteral("cannot read a.txt"));
        QCOMPARE(readFile(zip), QByteArray("the old zip"));

        QVERIFY(ryx::zipFolder(folder, zip, &error));
        QVERIFY(ryx::isZipFile(zip));
        QVERIFY(!ryx::zipFolder(folder, dir.filePath(QStringLiteral("no/such/folder.zip")), &error));
        QCOMPARE(error, QStringLiteral("cannot write %1").arg(dir.filePath(QStringLiteral("no/such/folder.zip"))));
    }
};

QTEST_GUILESS_MAIN(TestZip)
#include "tst_zip.moc"
