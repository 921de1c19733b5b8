// A package unzipped by the tools a church has at hand: Info-ZIP's unzip (Linux, macOS)
// and Python's zipfile must extract every name as written, whatever its script.
#include "documents/ZipPeers.h"
#include "documents/packages/DocumentWrite.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx::test;

namespace {

// Prints each entry's host system and the Unix mode in its external attributes.
const char* kPythonModes = R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    for i in z.infolist():
        print(i.filename, i.create_system, oct(i.external_attr >> 16), sep='\t')
)";

} // namespace

class TestUnzipNames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_source = m_dir.filePath(u"source"_s);
        const QStringList names{
            u"Lieder/Gr\u00f6\u00dfe \u2013 Lobpreis.txt"_s, // Latin with diacritics
            u"\u0421\u043b\u0430\u0432\u0430/\u0411\u043e\u0433\u0443.txt"_s, // Cyrillic
            u"\u0394\u03cc\u03be\u03b1.txt"_s, // Greek
            u"\u062a\u0633\u0628\u064a\u062d.txt"_s, // Arabic
            u"\u8b9a\u7f8e\u8a69/\u5947\u7570\u6069\u5178.txt"_s, // Han
            u"\u092d\u091c\u0928.txt"_s, // Devanagari
            u"plain.txt"_s,
        };
        for (const QString& name : names)
            QVERIFY(writeFile(m_source + u'/' + name, name.toUtf8()));
        m_zip = m_dir.filePath(u"names.ryxplaylist"_s);
        ryx::DocumentError error;
        QVERIFY(ryx::zipStagingFolder(m_source, m_zip, &error));
    }

    void extractsWithTheirNames_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("Info-ZIP unzip") << u"unzip"_s << QStringList{u"-q"_s, u"@zip"_s, u"-d"_s, u"@out"_s};
        QTest::newRow("Python zipfile") << u"python3"_s
                                        << QStringList{u"-m"_s, u"zipfile"_s, u"-e"_s, u"@zip"_s, u"@out"_s};
    }

    void extractsWithTheirNames()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        const QString out = dir.filePath(u"out"_s);
        arguments.replaceInStrings(u"@zip"_s, m_zip);
        arguments.replaceInStrings(u"@out"_s, out);
        QCOMPARE(runPeer(program, arguments), 0);
        QCOMPARE(filesBelow(out), filesBelow(m_source));
        // Plain readable files, not executables or read-only ones.
        for (const QString& name : filesBelow(out).keys()) {
            const QFileInfo file(out + u'/' + name);
            QVERIFY2(file.permission(QFile::ReadOwner | QFile::WriteOwner), qPrintable(name));
            QVERIFY2(!file.permission(QFile::ExeOwner), qPrintable(name));
        }
    }

    // Unix host (3) with a regular file's mode: the entries unzip reads names of as UTF-8.
    void entriesComeFromUnix()
    {
        const QString listing = m_dir.filePath(u"modes.txt"_s);
        QCOMPARE(runPeer(u"python3"_s, {u"-c"_s, QString::fromUtf8(kPythonModes), m_zip}, {}, listing), 0);
        const QStringList lines = QString::fromUtf8(readFile(listing)).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), filesBelow(m_source).size());
        for (const QString& line : lines)
            QVERIFY2(line.endsWith(u"\t3\t0o100644"_s), qPrintable(line));
    }

private:
    QTemporaryDir m_dir;
    QString m_source;
    QString m_zip;
};

QTEST_GUILESS_MAIN(TestUnzipNames)
#include "tst_unzipnames.moc"
