// Content fingerprints of files and folders: which bytes they cover and what a folder's
// fingerprint does and does not notice.
#include "documents/Fingerprint.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Size in bytes of the window hashed at each end of a file.
constexpr int kMiB = 1048576;

// A short write counts as a failure too. Returning bool instead of using QVERIFY here lets the
// calling test stop at once.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A fixed seed gives the same bytes in each run, so a failure can be repeated.
QByteArray noise(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

// A second, independent statement of the fingerprint format: the size in decimal, a dash, then the
// first 32 of the 64 hex digits of SHA-256 over the windows in order. A change of format in the
// library has to be made here as well.
QString expected(qint64 size, const QList<QByteArray>& windows)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QByteArray& window : windows)
        hash.addData(window);
    return QStringLiteral("%1-%2").arg(size).arg(QString::fromLatin1(hash.result().toHex().left(32)));
}

} // namespace

// File fingerprints are checked first, against expected() and fixed values. The folder tests then
// build on them: they rebuild the text that a folder's fingerprint hashes, using fileFingerprint()
// for its lines.
class TestFingerprints : public QObject {
    Q_OBJECT

private slots:
    // The sizes sit around the point where a second window appears. At 1048576 bytes one window
    // covers the file; at 1048577 there are two, which share all but one byte each.
    void windows_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("small") << 1000;
        QTest::newRow("exactly 1 MiB") << kMiB;
        QTest::newRow("1 MiB and a byte") << kMiB + 1;
        QTest::newRow("3 MiB") << 3 * kMiB;
    }

    void windows()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        const QByteArray bytes = noise(size, quint32(size));
        const QString path = dir.filePath(QStringLiteral("f.bin"));
        QVERIFY(writeFile(path, bytes));
        // left() returns the whole array when it is shorter than the window, so small and empty
        // files need no special case.
        QList<QByteArray> windows{bytes.left(kMiB)};
        if (size > kMiB)
            windows.append(bytes.right(kMiB)); // overlaps the first below 2 MiB
        QCOMPARE(ryx::fileFingerprint(path), expected(size, windows));
    }

    // The literal for an empty file pins the format without help from expected(), which could
    // otherwise drift together with the library. A missing file and a folder both give an empty
    // string, unlike an empty file.
    void knownValues()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("empty")), ""));
        QCOMPARE(ryx::fileFingerprint(dir.filePath(QStringLiteral("empty"))),
                 QStringLiteral("0-e3b0c44298fc1c149afbf4c8996fb924"));
        QCOMPARE(ryx::fileFingerprint(dir.filePath(QStringLiteral("missing"))), QString());
        QCOMPARE(ryx::fileFingerprint(dir.path()), QString());
    }

    void middleIsNotLookedAt()
    {
        QTemporaryDir dir;
        QByteArray bytes = noise(3 * kMiB, 7);
        QVERIFY(writeFile(dir.filePath(QStringLiteral("a")), bytes));
        // In a file of 3145728 bytes the windows cover 0 to 1048575 and 2097152 to 3145727. The
        // changed byte, 1572864, lies in neither, so the fingerprints must agree.
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x55);
        QVERIFY(writeFile(dir.filePath(QStringLiteral("b")), bytes));
        QCOMPARE(ryx::fileFingerprint(dir.filePath(QStringLiteral("a"))),
                 ryx::fileFingerprint(dir.filePath(QStringLiteral("b"))));
        // This is the last byte of the first window, which catches a window that is one byte
        // short. XOR with a nonzero value is sure to change the byte.
        bytes[kMiB - 1] = char(bytes[kMiB - 1] ^ 0x55);
        QVERIFY(writeFile(dir.filePath(QStringLiteral("b")), bytes));
        QVERIFY(ryx::fileFingerprint(dir.filePath(QStringLiteral("a")))
                != ryx::fileFingerprint(dir.filePath(QStringLiteral("b"))));
    }

    void folder()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("inbox"));
        QVERIFY(writeFile(root + QStringLiteral("/.DS_Store"), "x"));
        QVERIFY(writeFile(root + QStringLiteral("/.git/config"), "x"));
        // With nothing but a dot-file and a file inside a dot-folder, no line is left to hash, and
        // the result is the same empty string as for a missing folder.
        QCOMPARE(ryx::folderFingerprint(root), QString());
        QCOMPARE(ryx::folderFingerprint(dir.filePath(QStringLiteral("missing"))), QString());

        QVERIFY(writeFile(root + QStringLiteral("/a.json"), "{}"));
        QVERIFY(writeFile(root + QStringLiteral("/Songs/b.json"), "[]"));
        // One line per file: its path from the root with a leading slash, "=", and its own
        // fingerprint. "S" (0x53) sorts before "a" (0x61), so the file in Songs comes first. There
        // is no line break after the last line.
        const QString lines = QStringLiteral("/Songs/b.json=%1\n/a.json=%2")
                                  .arg(ryx::fileFingerprint(root + QStringLiteral("/Songs/b.json")),
                                       ryx::fileFingerprint(root + QStringLiteral("/a.json")));
        const QString first = ryx::folderFingerprint(root);
        QCOMPARE(first,
                 QStringLiteral("dir-")
                     + QString::fromLatin1(
                         QCryptographicHash::hash(lines.toUtf8(), QCryptographicHash::Sha256).toHex().left(32)));
        // The path is normalised before use, so dot segments and extra slashes can't leak into the
        // lines.
        QCOMPARE(ryx::folderFingerprint(root + QStringLiteral("/./Songs/..//")), first);

        // Folders themselves, dot-files and links to folders do not count.
        QVERIFY(QDir().mkpath(root + QStringLiteral("/Empty")));
        QVERIFY(writeFile(root + QStringLiteral("/Songs/.hidden"), "changed"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("elsewhere/c.json")), "{}"));
        // The target holds a visible file, so following the link would add a line for c.json and
        // change the result.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")), root + QStringLiteral("/Linked")));
        QCOMPARE(ryx::folderFingerprint(root), first);
        QVERIFY(QDir(root).rename(QStringLiteral("Empty"), QStringLiteral("Renamed")));
        QCOMPARE(ryx::folderFingerprint(root), first);

        QVERIFY(QDir().mkpath(root + QStringLiteral("/New")));
        // The content stays the same but the path in the line becomes /New/a.json, so a move is
        // noticed although renaming the empty folder was not.
        QVERIFY(QDir(root).rename(QStringLiteral("a.json"), QStringLiteral("New/a.json")));
        const QString moved = ryx::folderFingerprint(root);
        QVERIFY(moved != first);
        // 36 is the prefix of 4 characters plus 32 hex digits.
        QVERIFY(moved.startsWith(QLatin1String("dir-")) && moved.size() == 36);
    }

    // Writes the same files in opposite orders, so a fingerprint that relied on the order of a
    // directory listing could differ between the two folders.
    void listingOrderDoesNotMatter()
    {
        QTemporaryDir dir;
        const QStringList names = {QStringLiteral("b"),      QStringLiteral("A"),   QStringLiteral("a/z"),
                                   QStringLiteral("\u00e9"), QStringLiteral("a-b"), QStringLiteral("a/b")};
        for (int i = 0; i < names.size(); ++i)
            QVERIFY(writeFile(dir.filePath(QStringLiteral("one/") + names[i]), names[i].toUtf8()));
        for (int i = names.size() - 1; i >= 0; --i)
            QVERIFY(writeFile(dir.filePath(QStringLiteral("two/") + names[i]), names[i].toUtf8()));
        QCOMPARE(ryx::folderFingerprint(dir.filePath(QStringLiteral("one"))),
                 ryx::folderFingerprint(dir.filePath(QStringLiteral("two"))));
        // Lines sorted by UTF-16 code units: upper case, then "-" before "/", then the rest.
        QStringList lines;
        for (const QString& name : {QStringLiteral("A"), QStringLiteral("a-b"), QStringLiteral("a/b"),
                                    QStringLiteral("a/z"), QStringLiteral("b"), QStringLiteral("\u00e9")})
            lines.append(QLatin1Char('/') + name + QLatin1Char('=')
                         + ryx::fileFingerprint(dir.filePath(QStringLiteral("one/") + name)));
        // Sorting goes by UTF-16 units, but the hash takes the UTF-8 bytes, where the accented
        // letter fills two bytes.
        QCOMPARE(ryx::folderFingerprint(dir.filePath(QStringLiteral("one"))),
                 QStringLiteral("dir-")
                     + QString::fromLatin1(
                         QCryptographicHash::hash(lines.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256)
                             .toHex()
                             .left(32)));
    }
};

QTEST_GUILESS_MAIN(TestFingerprints)
#include "tst_fingerprints.moc"
