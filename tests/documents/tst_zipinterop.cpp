// The zip container against its peers: what zipFolder writes passes Info-ZIP's and
// Python's checks, and what they write extracts byte for byte.
#include "documents/zip/ZipExtract.h"
#include "documents/zip/ZipWrite.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Relative path of every file below a folder, with its content.
QMap<QString, QByteArray> filesBelow(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return files;
}

// Runs a peer; its standard output goes to `output` when given.
int run(const QString& program, const QStringList& arguments, const QString& workingDirectory = {},
        const QString& output = {})
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    // Peers decode UTF-8 names only in a UTF-8 locale.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    if (!output.isEmpty())
        process.setStandardOutputFile(output);
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        qWarning("%s did not finish: %s", qPrintable(program), qPrintable(process.errorString()));
        return -1;
    }
    if (process.exitCode() != 0)
        qWarning("%s: %s", qPrintable(program), process.readAllStandardError().constData());
    return process.exitCode();
}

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

const char* kPythonTest = R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    bad = z.testzip()
    if bad is not None:
        sys.exit('bad entry ' + bad)
    print('\n'.join(z.namelist()))
)";

} // namespace

class TestZipInterop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_source = m_dir.filePath(QStringLiteral("source"));
        QRandomGenerator random(12);
        QByteArray noise(300000, Qt::Uninitialized);
        for (char& b : noise)
            b = char(random.bounded(256));
        QByteArray json;
        for (int i = 0; json.size() < 60000; ++i)
            json += "{\"title\": \"Song " + QByteArray::number(i) + "\", \"lines\": [\"Amazing grace\"]},\n";
        QVERIFY(writeFile(m_source + QStringLiteral("/song.json"), json));
        QVERIFY(writeFile(m_source + QStringLiteral("/Media/clip.bin"), noise));
        QVERIFY(writeFile(m_source + QStringLiteral("/empty.txt"), ""));
        QVERIFY(writeFile(m_source + QStringLiteral("/deep/a/b/c.txt"), "c"));
        QVERIFY(writeFile(m_source + QStringLiteral("/Lieder/Gr\u00f6\u00dfe.txt"), "gross"));
        QVERIFY(writeFile(m_source + QStringLiteral("/caf\u00e9.txt"), "legacy"));
    }

    void peersAcceptWhatWeWrite()
    {
        const QString zip = m_dir.filePath(QStringLiteral("ours.zip"));
        QString error;
        QVERIFY2(ryx::zipFolder(m_source, zip, &error), qPrintable(error));
        QCOMPARE(run(QStringLiteral("unzip"), {QStringLiteral("-tq"), zip}), 0);
        const QString names = m_dir.filePath(QStringLiteral("names.txt"));
        QCOMPARE(run(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(kPythonTest), zip}, {}, names),
                 0);
        QCOMPARE(QString::fromUtf8(readFile(names)).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 QStringList(filesBelow(m_source).keys()));

        // Info-ZIP's unzip reads names of entries made on MS-DOS (host 0, as written here) in
        // the DOS code page whatever their UTF-8 flag, so the extracted files are compared
        // through Python, which honours the flag.
        const QString out = m_dir.filePath(QStringLiteral("unzipped"));
        QCOMPARE(run(QStringLiteral("python3"),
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
        for (const char* mode : {"stored", "deflated", "zip64", "comment", "cp437"})
            QTest::newRow(mode) << python
                                << QStringList{QStringLiteral("-c"), script, QString::fromLatin1(mode), m_source,
                                               QStringLiteral("@")}
                                << false;
        QTest::newRow("data descriptors, through a pipe")
            << python
            << QStringList{QStringLiteral("-c"), script, QStringLiteral("deflated"), m_source, QStringLiteral("-")}
            << true;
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
        QTemporaryDir dir;
        const QString zip = dir.filePath(QStringLiteral("peer.zip"));
        arguments.replaceInStrings(QStringLiteral("@"), zip);
        QCOMPARE(run(program, arguments, m_source, toStandardOutput ? zip : QString()), 0);

        const QString out = dir.filePath(QStringLiteral("out"));
        QString error;
        QVERIFY2(ryx::unzipTo(zip, out, &error), qPrintable(error));
        QMap<QString, QByteArray> expected = filesBelow(m_source);
        if (QByteArray(QTest::currentDataTag()) == "cp437") {
            // Legacy names that are not UTF-8 read as Latin-1: é is 0x82 in the DOS code page.
            expected.insert(QStringLiteral("caf\u0082.txt"), expected.take(QStringLiteral("caf\u00e9.txt")));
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
