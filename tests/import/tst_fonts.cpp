/*
 * Checks which bytes pass as a font, how a font file is copied into the user's fonts folder, and
 * which files there are registered at start-up. The structure rows use fonts assembled table by
 * table, while the other tests use installed DejaVu files, whose family names Qt has to report.
 * Slots share a scratch folder, the fonts folder and Qt's process-wide list of application fonts,
 * so traces of an earlier slot are still there for a later one. Checks on start-up loading
 * therefore compare snapshots of that list from before and after the call.
 */
#include "import/FontBytes.h"
#include "import/fonts/FontFileCheck.h"
#include "import/fonts/UserFonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace ryx;
using test::FontTable;

namespace {

// Ends in a slash because file names are appended to it directly.
const QString kDejaVu = u"/usr/share/fonts/truetype/dejavu/"_s;

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folder first, so callers can name paths such as sub/Sub.ttf directly. The
// result of mkpath needs no check, since open fails when the folder is missing.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The families of every application font registered so far, by id.
QMap<int, QStringList> applicationFonts()
{
    // Qt has no call that lists the ids in use, so 0 to 499 are probed and those without families
    // skipped. A font with a higher id would go unseen.
    QMap<int, QStringList> fonts;
    for (int id = 0; id < 500; ++id) {
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            fonts.insert(id, families);
    }
    return fonts;
}

// The list is taken by value, so the caller's tables stay whole and calls can be nested to drop
// several tags.
QList<FontTable> without(QList<FontTable> tables, const QByteArray& tag)
{
    tables.removeIf([&](const FontTable& table) { return table.tag == tag; });
    return tables;
}

} // namespace

class TestFonts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;

    // Builds the collection once and reuses the file afterwards. The environment variable has to
    // name the folder holding the script, which takes the output path first and then the two
    // fonts. A failed run is not reported here but shows in the caller, whose copy then finds no
    // source.
    QString ttc()
    {
        const QString path = m_work.filePath(u"Both.ttc"_s);
        if (!QFileInfo::exists(path)) {
            QProcess python;
            python.start(u"/usr/bin/python3"_s, {qEnvironmentVariable("KELVANE_TEST_DATA") + u"/make_ttc.py"_s, path,
                                                  kDejaVu + u"DejaVuSans.ttf"_s, kDejaVu + u"DejaVuSerif.ttf"_s});
            python.waitForFinished();
        }
        return path;
    }

private slots:
    void initTestCase()
    {
        // QtTest runs this slot first and skips the others if it fails, so a missing font package
        // gives one clear message instead of many odd failures.
        QVERIFY2(QFileInfo::exists(kDejaVu + u"DejaVuSans.ttf"_s), "fonts-dejavu-core is not installed");
        QCOMPARE(userFontsFolder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/Fonts"_s);
        QCOMPARE(fontFileSuffixes(), (QStringList{u"ttf"_s, u"otf"_s, u"ttc"_s, u"otc"_s}));
    }

    void structure_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        // The length is given explicitly because the first byte is zero, and a plain C string
        // would end there.
        const QByteArray sfnt("\0\1\0\0", 4);
        QTest::newRow("TrueType") << test::fontFace(test::trueTypeTables()) << true;
        QTest::newRow("CFF") << test::fontFace(test::cffTables(), "OTTO") << true;
        // Swaps one outline table for the other. Table tags are four bytes long, hence the
        // trailing space in "CFF ".
        QTest::newRow("CFF2") << test::fontFace(without(test::cffTables(), "CFF ") << FontTable{"CFF2"}, "OTTO") << true;
        QTest::newRow("collection") << test::fontCollection(2) << true;
        // This row and the next use the same tables as the accepted TrueType row, so the leading
        // tag alone causes the refusal.
        QTest::newRow("Apple true header") << test::fontFace(test::trueTypeTables(), "true") << false;
        QTest::newRow("woff") << test::fontFace(test::trueTypeTables(), "wOFF") << false;
        QTest::newRow("too short") << QByteArray("\0\1\0\0\0\1", 6) << false;
        QTest::newRow("no tables") << test::fontFace({}) << false;
        QTest::newRow("directory past the end") << test::fontFace(test::trueTypeTables(), sfnt, 0, 200) << false;
        // The kern entry claims 1 << 20 = 1048576 bytes while left(400) keeps at most 400 bytes of
        // the file.
        QTest::newRow("table past the end")
            << test::fontFace(test::trueTypeTables() << FontTable{"kern", 0, 1 << 20}).left(400) << false;
        // 0xfffffff0 + 0x20 is 0x100000010, which in 32 bits wraps to 0x10 and looks like a spot
        // inside the file. The end of a table therefore has to be worked out without 32-bit
        // wrapping.
        QTest::newRow("table offset wrapping 32 bits")
            << test::fontFace(test::trueTypeTables() << FontTable{"kern", 0xfffffff0u, 0x20}) << false;
        QTest::newRow("no cmap") << test::fontFace(without(test::trueTypeTables(), "cmap")) << false;
        QTest::newRow("no name") << test::fontFace(without(test::trueTypeTables(), "name")) << false;
        // Having glyf is not enough, since it counts as outlines only together with loca. The next
        // row removes both.
        QTest::newRow("glyf without loca") << test::fontFace(without(test::trueTypeTables(), "loca")) << false;
        QTest::newRow("no outlines") << test::fontFace(without(without(test::trueTypeTables(), "loca"), "glyf")) << false;
        QTest::newRow("collection of none") << test::fontCollection(0) << false;
        // At four bytes per face offset, 0x40000000 faces need 0x100000000 bytes, which wraps to 0
        // in 32 bits and would then seem to fit.
        QTest::newRow("collection count past the end") << test::fontCollection(1, 0x40000000) << false;
        QTest::newRow("collection face past the end") << test::fontCollection(2, -1, 0x7fffffff) << false;
        // Offset 0 points back at the collection's own header, so the face would be the collection
        // itself.
        QTest::newRow("collection face of a collection") << test::fontCollection(2, -1, 0) << false;
    }

    void structure()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QCOMPARE(isStructurallyValidFont(bytes), valid);
    }

    // The source is either the path of a real font or one of the words ttc, truncated, garbage and
    // missing, which install() turns into a file. The name is what that file is called, and an
    // empty family list means that it must be refused.
    void install_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("families");
        QTest::newRow("ttf") << kDejaVu + u"DejaVuSans.ttf"_s << u"DejaVuSans.ttf"_s << QStringList{u"DejaVu Sans"_s};
        // TrueType content under an OTF name in capitals: the suffix is matched without regard to
        // case and need not agree with the content, and the copy keeps the name as spelt.
        QTest::newRow("suffix in capitals") << kDejaVu + u"DejaVuSerif.ttf"_s << u"Serif Copy.OTF"_s
                                            << QStringList{u"DejaVu Serif"_s};
        QTest::newRow("collection") << u"ttc"_s << u"Both.ttc"_s << QStringList{u"DejaVu Sans"_s, u"DejaVu Serif"_s};
        QTest::newRow("truncated") << u"truncated"_s << u"Cut.ttf"_s << QStringList();
        QTest::newRow("not a font") << u"garbage"_s << u"Garbage.ttf"_s << QStringList();
        // The bytes here and in the next row are a good font, so the name alone rules them out.
        QTest::newRow("other suffix") << kDejaVu + u"DejaVuSans.ttf"_s << u"Sans.woff"_s << QStringList();
        QTest::newRow("no suffix") << kDejaVu + u"DejaVuSans.ttf"_s << u"Sans"_s << QStringList();
        QTest::newRow("missing") << u"missing"_s << u"Missing.ttf"_s << QStringList();
    }

    void install()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(QStringList, families);
        const QString file = m_work.filePath(u"in/"_s + name);
        const QByteArray sans = readAll(kDejaVu + u"DejaVuSans.ttf"_s);
        // QFile::copy neither creates folders nor overwrites. The in folder comes from an earlier
        // row's writeFile, and a file already there is accepted.
        if (source == u"ttc"_s)
            QVERIFY(QFile::copy(ttc(), file) || QFileInfo::exists(file));
        else if (source == u"truncated"_s)
            QVERIFY(writeFile(file, sans.left(sans.size() / 2)));
        else if (source == u"garbage"_s)
            QVERIFY(writeFile(file, QByteArray(4096, 'g')));
        else if (source != u"missing"_s)
            QVERIFY(writeFile(file, readAll(source)));

        QStringList installed = installFontFile(file);
        // Sorted because the order of the families is not what is tested; the expected lists are
        // written in sorted order.
        std::sort(installed.begin(), installed.end());
        QCOMPARE(installed, families);
        const QString copy = userFontsFolder() + u"/"_s + name;
        // A refused file must leave nothing behind. The rows use different names, so a copy from
        // one row cannot be mistaken for another's.
        QCOMPARE(QFileInfo::exists(copy), !families.isEmpty());
        if (!families.isEmpty())
            QCOMPARE(readAll(copy), readAll(file));
    }

    void replacing()
    {
        const QString copy = userFontsFolder() + u"/Face.ttf"_s;
        const QByteArray sans = readAll(kDejaVu + u"DejaVuSans.ttf"_s);
        const QByteArray mono = readAll(kDejaVu + u"DejaVuSansMono.ttf"_s);
        // The three sources share one file name in different folders, so they all aim at the same
        // copy in the fonts folder.
        const QString first = m_work.filePath(u"one/Face.ttf"_s);
        const QString second = m_work.filePath(u"two/Face.ttf"_s);
        const QString broken = m_work.filePath(u"three/Face.ttf"_s);
        QVERIFY(writeFile(first, sans) && writeFile(second, mono) && writeFile(broken, mono.left(mono.size() - 1000)));

        QCOMPARE(installFontFile(first), QStringList{u"DejaVu Sans"_s});
        QCOMPARE(installFontFile(second), QStringList{u"DejaVu Sans Mono"_s});
        QCOMPARE(readAll(copy), mono);
        // A file refused by the check leaves the earlier copy of its name in place.
        QCOMPARE(installFontFile(broken), QStringList());
        QCOMPARE(readAll(copy), mono);
    }

    // The file picked is the fonts folder's own copy, spelt as it is or through a link to
    // the folder: it stays whole and is registered again at the next start.
    void pickedFromTheFontsFolder_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("same path") << false;
        QTest::newRow("through a link to the folder") << true;
    }

    void pickedFromTheFontsFolder()
    {
        QFETCH(bool, throughLink);
        const QString folder = userFontsFolder();
        const QByteArray serif = readAll(kDejaVu + u"DejaVuSerif.ttf"_s);
        const QString copy = folder + u"/Picked.ttf"_s;
        // Written straight into the fonts folder, so the source and the destination of the install
        // are one and the same file.
        QVERIFY(writeFile(copy, serif));
        QString picked = copy;
        if (throughLink) {
            const QString link = m_work.filePath(u"fonts-link"_s);
            // QFile::link fails if the name is taken, so any earlier link goes first. This removes
            // the link and not the folder behind it.
            QFile::remove(link);
            QVERIFY(QFile::link(folder, link));
            // As text this path differs from that of the copy, though both lead to one file.
            // Comparing the strings would miss that, and emptying the destination before reading
            // would destroy the source.
            picked = link + u"/Picked.ttf"_s;
        }

        QCOMPARE(installFontFile(picked), QStringList{u"DejaVu Serif"_s});
        QCOMPARE(readAll(copy), serif);
        // Hidden files are listed too, so a temporary or backup file with Picked in its name would
        // show up.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(u"Picked"_s), QStringList{u"Picked.ttf"_s});

        // Taken after the install, so a font registered by installFontFile itself is not credited
        // to loadUserFonts.
        const QMap<int, QStringList> before = applicationFonts();
        loadUserFonts();
        bool registered = false;
        const QMap<int, QStringList> after = applicationFonts();
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            registered |= !before.contains(it.key()) && it.value() == QStringList{u"DejaVu Serif"_s};
        QVERIFY(registered);
        // Cleans up so that neither the next row nor the next slot finds this font in the folder.
        QVERIFY(QFile::remove(copy));
    }

    void loadAtStartUp()
    {
        const QString folder = userFontsFolder();
        // Also clears away what earlier slots installed, which would otherwise be registered below
        // and spoil the expected list.
        QVERIFY(QDir(folder).removeRecursively());
        loadUserFonts(); // no folder: nothing happens
        const QByteArray sans = readAll(kDejaVu + u"DejaVuSans.ttf"_s);
        QVERIFY(writeFile(folder + u"/Mono.ttf"_s, readAll(kDejaVu + u"DejaVuSansMono.ttf"_s)));
        QVERIFY(writeFile(folder + u"/Caps.OTF"_s, readAll(kDejaVu + u"DejaVuSerif.ttf"_s)));
        // This file and the four after it hold DejaVu Sans, whole or cut, so that family turning
        // up in the result would mean that a wrong suffix, a subfolder, a hidden name or a damaged
        // file got through.
        QVERIFY(writeFile(folder + u"/notes.txt"_s, sans));
        QVERIFY(writeFile(folder + u"/Sans.ttf.bak"_s, sans));
        QVERIFY(writeFile(folder + u"/sub/Sub.ttf"_s, sans));
        QVERIFY(writeFile(folder + u"/.hidden.ttf"_s, sans));
        // Just the last byte is missing, so the start of the file looks the same as that of a good
        // font.
        QVERIFY(writeFile(folder + u"/Cut.ttf"_s, sans.left(sans.size() - 1)));
        // A folder named like a font has to be passed over by type.
        QVERIFY(QDir(folder).mkpath(u"Folder.ttf"_s));

        const QMap<int, QStringList> before = applicationFonts();
        loadUserFonts();
        QStringList added;
        const QMap<int, QStringList> after = applicationFonts();
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            if (!before.contains(it.key()))
                added += it.value();
        std::sort(added.begin(), added.end());
        QCOMPARE(added, (QStringList{u"DejaVu Sans Mono"_s, u"DejaVu Serif"_s}));
        QVERIFY(QFileInfo::exists(folder + u"/Cut.ttf"_s)); // left in place
    }
};

// QFontDatabase needs a GUI application, so the guiless main will not do here.
QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
