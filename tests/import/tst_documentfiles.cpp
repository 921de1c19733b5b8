/*
 * Checks reading a size-capped document file, walking folders, looking names up in an index and
 * finding a child folder, using real files, links, pipes, a device and a socket. Each test builds
 * its own temporary tree, so no state passes between tests and they can run in any order. Slots
 * ending in _data supply rows that QtTest feeds one by one to the slot of the same base name. The
 * fixtures use POSIX calls and hold names that differ only by case, so they need a Unix system and
 * a file system that tells case apart.
 */
#include "import/propresenter/DocumentFile.h"
#include "import/propresenter/FolderWalk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace ryx::propresenter;

namespace {

// Comparing the byte count catches a short write as well as the -1 of a failed one. An empty array
// writes 0 bytes and passes, which is how the empty fixture is made.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Growing a new file by resize leaves a hole that reads as zeros, so a file as large as the cap
// takes next to no disk where sparse files are supported.
bool sparseFile(const QString& path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// Keeps the order of the paths, so comparing the result checks the walk order too, while the
// random name of the temporary folder drops out.
QStringList relativeTo(const QString& root, const QStringList& paths)
{
    QStringList out;
    for (const QString& path : paths)
        out.append(QDir(root).relativeFilePath(path));
    return out;
}

} // namespace

class TestDocumentFiles : public QObject
{
    Q_OBJECT

private slots:
    // The readable column is for readDocumentFile and regular for isRegularDocumentFile. They
    // differ in one row, the file one byte over the cap, which is regular and still refused. The
    // size is compared for readable rows alone, so the 0 elsewhere is filler.
    void read_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("regular");
        QTest::addColumn<qint64>("size");

        QTest::newRow("a small file") << u"small"_s << true << true << qint64(5);
        QTest::newRow("an empty file") << u"empty"_s << true << true << qint64(0);
        QTest::newRow("a link to a file") << u"link"_s << true << true << qint64(5);
        // The cap is inclusive: kMaxDocumentBytes bytes are still read, and the next row shows
        // that one more is refused.
        QTest::newRow("exactly the cap") << u"cap"_s << true << true << kMaxDocumentBytes;
        QTest::newRow("one byte over") << u"over"_s << false << true << qint64(0);
        QTest::newRow("missing") << u"missing"_s << false << false << qint64(0);
        QTest::newRow("a dangling link") << u"dangling"_s << false << false << qint64(0);
        QTest::newRow("a folder") << u"folder"_s << false << false << qint64(0);
        QTest::newRow("a pipe") << u"fifo"_s << false << false << qint64(0);
        QTest::newRow("a device") << u"device"_s << false << false << qint64(0);
        QTest::newRow("a socket") << u"socket"_s << false << false << qint64(0);
        QTest::newRow("no name") << u"none"_s << false << false << qint64(0);
    }

    void read()
    {
        QFETCH(QString, kind);
        QFETCH(bool, readable);
        QFETCH(bool, regular);
        QFETCH(qint64, size);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString path = dir.filePath(u"doc.pro"_s);
        // Stays -1 unless the socket row opens a descriptor, which is what the close at the end
        // tests for.
        int socketFd = -1;
        if (kind == u"small") {
            QVERIFY(writeFile(path, "hello"));
        } else if (kind == u"empty") {
            QVERIFY(writeFile(path, {}));
        } else if (kind == u"link") {
            // The row expects 5 bytes, the length of the target's text, so the read has to follow
            // the link.
            QVERIFY(writeFile(dir.filePath(u"target"_s), "hello"));
            QVERIFY(QFile::link(dir.filePath(u"target"_s), path));
        } else if (kind == u"cap" || kind == u"over") {
            QVERIFY(sparseFile(path, kMaxDocumentBytes + (kind == u"over" ? 1 : 0)));
        } else if (kind == u"dangling") {
            QVERIFY(QFile::link(dir.filePath(u"gone"_s), path));
        } else if (kind == u"folder") {
            QVERIFY(QDir(dir.path()).mkdir(u"doc.pro"_s));
        } else if (kind == u"fifo") {
            // Opening a pipe for reading normally waits for a writer, and there is none here, so a
            // reader that did not guard against that would hang in this row.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == u"device") {
            path = u"/dev/zero"_s; // endless: reading it whole would never finish
        } else if (kind == u"socket") {
            // It is bind that creates the entry in the file system, so the socket need not listen
            // or accept anything.
            socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray name = QFile::encodeName(path);
            // The comparison is strict to keep one byte for the terminating zero, which the
            // zero-initialised address already holds after the copied name.
            QVERIFY(name.size() < qsizetype(sizeof(address.sun_path)));
            std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
            QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        } else if (kind == u"none") {
            path.clear();
        }

        // Filled beforehand to show what a read does to the caller's buffer: a refused one must
        // leave these five bytes alone and set an error, while the empty file must bring the size
        // from 5 down to 0.
        QByteArray bytes = "stale";
        QString error;
        QCOMPARE(readDocumentFile(path, &bytes, &error), readable);
        QCOMPARE(isRegularDocumentFile(path), regular);
        if (readable) {
            QVERIFY(error.isEmpty());
            QCOMPARE(bytes.size(), size);
        } else {
            QVERIFY(!error.isEmpty());
            QCOMPARE(bytes, QByteArray("stale"));
        }
        if (socketFd >= 0)
            ::close(socketFd);
    }

    void walk()
    {
        QTemporaryDir dir, outside;
        QVERIFY(dir.isValid() && outside.isValid());
        const QDir root(dir.path());
        for (const QString& folder : {u"b/inner"_s, u"a"_s, u"c"_s, u".hidden"_s})
            QVERIFY(root.mkpath(folder));
        // The hidden folder's x.pro and the .dotfile must be missing from the results below, and
        // DEEP.PRO is in capitals to test the suffix match.
        for (const QString& file : {u"z.txt"_s, u"b/inner/deep.pro"_s, u"b/top.pro"_s, u"a/one.pro"_s,
                                    u"c/DEEP.PRO"_s, u".hidden/x.pro"_s, u".dotfile"_s})
            QVERIFY(writeFile(root.filePath(file), "x"));
        // This file lies outside the root and can be reached only through the two links made next,
        // so its name in a result would mean that a link was followed.
        QVERIFY(writeFile(QDir(outside.path()).filePath(u"outside.pro"_s), "x"));
        QVERIFY(QFile::link(outside.path(), root.filePath(u"a/linked"_s)));
        QVERIFY(QFile::link(QDir(outside.path()).filePath(u"outside.pro"_s), root.filePath(u"link.pro"_s)));
        // A link back up would make an endless tree if it were entered.
        QVERIFY(QFile::link(dir.path(), root.filePath(u"c/loop"_s)));
        // The pipe has the wanted suffix, so it has to be left out for its type and not for its
        // name.
        QCOMPARE(::mkfifo(QFile::encodeName(root.filePath(u"pipe.pro"_s)).constData(), 0600), 0);

        QStringList order;
        walkFiles(dir.path(), [&](const QFileInfo& file) { order.append(file.absoluteFilePath()); });
        // A folder's own files come before anything in its subfolders: z.txt leads although a
        // sorts before it, and b/top.pro precedes b/inner/deep.pro.
        QCOMPARE(relativeTo(dir.path(), order),
                 (QStringList{u"z.txt"_s, u"a/one.pro"_s, u"b/top.pro"_s, u"b/inner/deep.pro"_s, u"c/DEEP.PRO"_s}));

        // filesBelow returns path order instead of walk order, so b/inner/deep.pro now comes
        // before b/top.pro. The filter drops z.txt and, by ignoring case, keeps DEEP.PRO.
        QCOMPARE(relativeTo(dir.path(), filesBelow(dir.path(), [](const QString& name) {
                                return name.endsWith(u".pro"_s, Qt::CaseInsensitive);
                            })),
                 (QStringList{u"a/one.pro"_s, u"b/inner/deep.pro"_s, u"b/top.pro"_s, u"c/DEEP.PRO"_s}));

        // A linked folder is not entered even when it is the starting point itself.
        QVERIFY(relativeTo(dir.path(), filesBelow(root.filePath(u"a/linked"_s), [](const QString&) { return true; }))
                    .isEmpty());
        // Starting from a file or from an empty path gives an empty list. The empty path matters
        // because QDir takes one to mean the current folder.
        QVERIFY(filesBelow(root.filePath(u"z.txt"_s), [](const QString&) { return true; }).isEmpty());
        QVERIFY(filesBelow(QString(), [](const QString&) { return true; }).isEmpty());
    }

    // Every entry, hidden ones too, folders before what they hold; links and pipes passed
    // over; the listing stops at its bound.
    void walkEntries()
    {
        QTemporaryDir dir, outside;
        QVERIFY(dir.isValid() && outside.isValid());
        const QDir root(dir.path());
        QVERIFY(root.mkpath(u"b/inner"_s) && root.mkpath(u".hidden"_s) && root.mkpath(u"a"_s));
        for (const QString& file : {u"z.txt"_s, u"b/inner/deep"_s, u".hidden/x"_s, u".dotfile"_s, u"B"_s})
            QVERIFY(writeFile(root.filePath(file), "x"));
        QVERIFY(QFile::link(outside.path(), root.filePath(u"a/linked"_s)));
        QVERIFY(QFile::link(dir.path(), root.filePath(u"b/loop"_s)));
        // The target lies inside the root, so this shows that a link is passed over for being a
        // link and not for leading outside.
        QVERIFY(QFile::link(root.filePath(u"z.txt"_s), root.filePath(u"zlink.txt"_s)));
        QCOMPARE(::mkfifo(QFile::encodeName(root.filePath(u"pipe"_s)).constData(), 0600), 0);

        const auto walked = [&](int bound) {
            QStringList order;
            // The qualified name is needed because the plain one would find this test slot, which
            // takes no arguments.
            ryx::propresenter::walkEntries(
                dir.path(), [&](const QFileInfo& entry) { order.append(entry.absoluteFilePath()); }, bound);
            return relativeTo(dir.path(), order);
        };
        // The files of a folder are reported first, then its subfolders, and only after that what
        // those hold. So B, a file, precedes .hidden, and b is reported before b/inner.
        QCOMPARE(walked(ryx::propresenter::kMaxWalkEntries),
                 (QStringList{u".dotfile"_s, u"B"_s, u"z.txt"_s, u".hidden"_s, u"a"_s, u"b"_s, u".hidden/x"_s,
                              u"b/inner"_s, u"b/inner/deep"_s}));
        // A bound of four stops inside the top folder.
        QCOMPARE(walked(4).size(), 4);
        // Zero and negative bounds mean no entries at all, not an unlimited walk.
        QVERIFY(walked(0).isEmpty());
        QVERIFY(walked(-1).isEmpty());
    }

    void nameIndex_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found");

        QTest::newRow("exact") << u"song.pro"_s << u"song.pro"_s;
        QTest::newRow("other case") << u"SONG.PRO"_s << u"song.pro"_s;
        // Case aside, both a/Deep.pro and b/c/deep.pro match. The second has the exact spelling,
        // yet the first wins because the walk reaches it earlier.
        QTest::newRow("the first in walk order") << u"deep.pro"_s << u"a/Deep.pro"_s;
        QTest::newRow("a star is a character") << u"*.pro"_s << QString();
        QTest::newRow("a question mark is a character") << u"son?.pro"_s << QString();
        // Read as a pattern, [ab].pro would match b/a.pro, which the tree holds for this purpose.
        // Read as plain characters with case ignored, it is b/[AB].pro.
        QTest::newRow("brackets are characters") << u"[ab].pro"_s << u"b/[AB].pro"_s;
        QTest::newRow("a name with a folder is no name") << u"a/Deep.pro"_s << QString();
        QTest::newRow("behind a link") << u"outside.pro"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void nameIndex()
    {
        QFETCH(QString, name);
        QFETCH(QString, found);

        QTemporaryDir dir, outside;
        QVERIFY(dir.isValid() && outside.isValid());
        const QDir root(dir.path());
        QVERIFY(root.mkpath(u"a"_s) && root.mkpath(u"b/c"_s));
        for (const QString& file : {u"song.pro"_s, u"a/Deep.pro"_s, u"b/c/deep.pro"_s, u"b/a.pro"_s,
                                    u"b/[AB].pro"_s})
            QVERIFY(writeFile(root.filePath(file), "x"));
        QVERIFY(writeFile(QDir(outside.path()).filePath(u"outside.pro"_s), "x"));
        QVERIFY(QFile::link(outside.path(), root.filePath(u"a/linked"_s)));

        FileNameIndex index(dir.path());
        // A name that is not found gives an empty string. The expected value needs its own case
        // for that, because filePath of an empty name returns the root.
        QCOMPARE(index.find(name), found.isEmpty() ? QString() : root.filePath(found));
        // The second lookup answers from the same index.
        QCOMPARE(index.find(name), found.isEmpty() ? QString() : root.filePath(found));
    }

    // The steps build on each other. With themes alone, asking for Themes falls back to the other
    // case; once a folder spelt Themes exists, the exact spelling wins.
    void childFolders()
    {
        QTemporaryDir dir, outside;
        QVERIFY(dir.isValid() && outside.isValid());
        const QDir root(dir.path());
        QVERIFY(root.mkdir(u"themes"_s));
        QCOMPARE(childFolder(dir.path(), u"Themes"_s), root.filePath(u"themes"_s));
        QVERIFY(root.mkdir(u"Themes"_s));
        QCOMPARE(childFolder(dir.path(), u"Themes"_s), root.filePath(u"Themes"_s));
        // The link and the file below have exactly the name asked for, so an empty answer comes
        // from their type: only a real folder counts.
        QVERIFY(QFile::link(outside.path(), root.filePath(u"Linked"_s)));
        QVERIFY(childFolder(dir.path(), u"Linked"_s).isEmpty());
        QVERIFY(writeFile(root.filePath(u"File"_s), "x"));
        QVERIFY(childFolder(dir.path(), u"File"_s).isEmpty());
    }
};

// A core application is enough here, so the tests run without a display. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDocumentFiles)
#include "tst_documentfiles.moc"
