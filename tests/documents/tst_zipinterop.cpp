// The zip container against its peers: what zipFolder writes passes Info-ZIP's and
// Python's checks, and what they write extracts byte for byte.
#include "documents/zip/ZipExtract.h"
#include "documents/zip/ZipWrite.h"
#include "documents/ZipPeers.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

using ryx::test::filesBelow;
using ryx::test::readFile;
using ryx::test::writeFile;
using ryx::test::runPeer;

// Zips the source folder in one of Python's ways: argv[1] mode, argv[2] source, argv[3] zip
// (or "-" for standard output, which is a pipe and so gets data descriptors).
const char* kPythonZip = R"(
import os, sys, zipfile
mode, source, target = sys.argv[1], sys.argv[2], sys.argv[3]
if mode == 'cp437':
    # Legacy tools write names in the DOS code page and leave the UTF-8 flag clear.
    zipfile.ZipInfo._encodeFilenameFlags = lambda self: (self.filename.encode('cp437'), self.flag_bits)
method = zipfile.ZIP_STORED if mode == 'stored' else zipfile.ZIP_DEFLATED
out = sys.stdout.buffer if target == '-' else target
with zipfile.ZipFile(out, 'w', compression=method) as z:
    for root, dirs, files in os.walk(source):
        dirs.sort()
        for name in sorted(files):
            path = os.path.join(root, name)
            arcname = os.path.relpath(path, source)
            if mode == 'zip64':
                with open(path, 'rb') as f, z.open(zipfile.ZipInfo(arcname), 'w', force_zip64=True) as w:
                    w.write(f.read())
            else:
                z.write(path, arcname)
    if mode == 'comment':
        z.comment = b'c' * 65535
)";

// testzip reads each entry through and checks its CRC, returning the first bad name or None.
// sys.exit with a string prints it to standard error and exits with 1, so the caller needs to look
// only at the exit code. The names come out one per line, in archive order.
const char* kPythonTest = R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    bad = z.testzip()
    if bad is not None:
        sys.exit('bad entry ' + bad)
    print('\n'.join(z.namelist()))
)";

} // namespace

// Both directions share one source folder, built once. The tests only read it and write their
// archives and output outside it, because filesBelow(m_source) is the expected result every time.
class TestZipInterop : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before any test or data function, so m_source is already set when
    // weReadWhatPeersWrite_data copies it into its rows.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_source = m_dir.filePath(QStringLiteral("source"));
        // The fixed seed gives the same bytes on every run. Random bytes hardly compress, while
        // the repetitive JSON below compresses well, so deflate meets both kinds.
        QRandomGenerator random(12);
        QByteArray noise(300000, Qt::Uninitialized);
        for (char& b : noise)
            b = char(random.bounded(256));
        QByteArray json;
        // The size is checked before each append, so the text ends just past the limit: a record
        // takes 48 bytes plus the digits of i, which gives 1176 records and 60042 bytes.
        for (int i = 0; json.size() < 60000; ++i)
            json += "{\"title\": \"Song " + QByteArray::number(i) + "\", \"lines\": [\"Amazing grace\"]},\n";
        QVERIFY(writeFile(m_source + QStringLiteral("/song.json"), json));
        QVERIFY(writeFile(m_source + QStringLiteral("/Media/clip.bin"), noise));
        QVERIFY(writeFile(m_source + QStringLiteral("/empty.txt"), ""));
        QVERIFY(writeFile(m_source + QStringLiteral("/deep/a/b/c.txt"), "c"));
        // The accented letters here and in the next name all exist in code page 437. One that did
        // not would make the cp437 row's encode call raise an error.
        QVERIFY(writeFile(m_source + QStringLiteral("/Lieder/Gr\u00f6\u00dfe.txt"), "gross"));
        QVERIFY(writeFile(m_source + QStringLiteral("/caf\u00e9.txt"), "legacy"));
    }

    void peersAcceptWhatWeWrite()
    {
        const QString zip = m_dir.filePath(QStringLiteral("ours.zip"));
        QString error;
        QVERIFY2(ryx::zipFolder(m_source, zip, &error), qPrintable(error));
        QCOMPARE(runPeer(QStringLiteral("unzip"), {QStringLiteral("-tq"), zip}), 0);
        const QString names = m_dir.filePath(QStringLiteral("names.txt"));
        QCOMPARE(runPeer(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(kPythonTest), zip}, {}, names),
                 0);
        // The map's keys are sorted, so this checks order as well as names: "Media/clip.bin" has
        // to come before "empty.txt", since capitals sort first. An extra entry fails too.
        QCOMPARE(QString::fromUtf8(readFile(names)).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 QStringList(filesBelow(m_source).keys()));

        const QString out = m_dir.filePath(QStringLiteral("unzipped"));
        QCOMPARE(runPeer(QStringLiteral("python3"),
                     {QStringLiteral("-m"), QStringLiteral("zipfile"), QStringLiteral("-e"), zip, out}),
                 0);
        QCOMPARE(filesBelow(out), filesBelow(m_source));
    }

    void weReadWhatPeersWrite_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("toStandardOutput");
        const QString python = QStringLiteral("python3");
        const QString script = QString::fromUtf8(kPythonZip);
        // "@" stands for the archive path, which is not known until the test makes its own folder
        // for the row.
        for (const char* mode : {"stored", "deflated", "zip64", "comment", "cp437"})
            QTest::newRow(mode) << python
                                << QStringList{QStringLiteral("-c"), script, QString::fromLatin1(mode), m_source,
                                               QStringLiteral("@")}
                                << false;
        // There is no "@" here: the script writes to standard output, and the true flag has
        // runPeer send that to the archive path.
        QTest::newRow("data descriptors, through a pipe")
            << python
            << QStringList{QStringLiteral("-c"), script, QStringLiteral("deflated"), m_source, QStringLiteral("-")}
            << true;
        // The "." is the source folder, which the test passes to runPeer with the command. With
        // -r, zip also stores entries for folders, so unzipTo has to cope with those.
        QTest::newRow("zip -0") << QStringLiteral("zip")
                                << QStringList{QStringLiteral("-qr0"), QStringLiteral("@"), QStringLiteral(".")}
                                << false;
        QTest::newRow("zip -9") << QStringLiteral("zip")
                                << QStringList{QStringLiteral("-qr9"), QStringLiteral("@"), QStringLiteral(".")}
                                << false;
    }

    void weReadWhatPeersWrite()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(bool, toStandardOutput);
        // A new folder for each row keeps an earlier archive from being updated by zip and earlier
        // output from hiding a missing file.
        QTemporaryDir dir;
        const QString zip = dir.filePath(QStringLiteral("peer.zip"));
        // This replaces every "@" in every argument, so neither the script nor the source path may
        // contain one.
        arguments.replaceInStrings(QStringLiteral("@"), zip);
        QCOMPARE(runPeer(program, arguments, m_source, toStandardOutput ? zip : QString()), 0);

        const QString out = dir.filePath(QStringLiteral("out"));
        QString error;
        QVERIFY2(ryx::unzipTo(zip, out, &error), qPrintable(error));
        QMap<QString, QByteArray> expected = filesBelow(m_source);
        if (QByteArray(QTest::currentDataTag()) == "cp437") {
            // Legacy names that are not UTF-8 read as Latin-1: é is 0x82 in the DOS code page.
            expected.insert(QStringLiteral("caf\u0082.txt"), expected.take(QStringLiteral("caf\u00e9.txt")));
            // Here ö is 0x94 and ß is 0xE1, which Latin-1 reads as U+0094 and á. take removes the
            // old key and hands over its bytes, so only the name changes.
            expected.insert(QStringLiteral("Lieder/Gr\u0094\u00e1e.txt"),
                            expected.take(QStringLiteral("Lieder/Gr\u00f6\u00dfe.txt")));
        }
        QCOMPARE(filesBelow(out), expected);
    }

private:
    QTemporaryDir m_dir;
    QString m_source;
};

QTEST_GUILESS_MAIN(TestZipInterop)
#include "tst_zipinterop.moc"
