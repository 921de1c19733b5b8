/*
 * Checks how a ProPresenter theme document becomes a ryx::Theme, from raw bytes up to files in a
 * folder. The helpers build small messages in memory, with an RTF style or a stored double per
 * element, and the rows of read_data send such messages through readTheme in read. The two lower
 * steps, collecting elements and scanning bytes for sizes, are tested on their own in elementOrder
 * and sizeCandidates. The last two tests use real files in temporary folders to cover the search,
 * the naming and the refusal of paths. The tests share nothing but constants and helpers, so their
 * order does not matter.
 */
#include "import/PresentationWriter.h"
#include "import/propresenter/DocumentFile.h"
#include "import/propresenter/ThemeReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace ryx::propresenter;
using ryx::test::doubleBytes;
using ryx::test::nestedMessage;
using ryx::test::rtfDocument;
using ryx::test::themeDocument;
using ryx::test::themeElement;
using ryx::test::WireWriter;

namespace {

// Two entries for the RTF colour table: the rows count on \cf1 picking red and \cf2 blue, while
// \cf0 picks neither.
const QByteArray kRedBlue = "\\red255\\green0\\blue0;\\red0\\green0\\blue255;";
// Expected wherever an element's RTF selects no usable colour.
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// An element whose one RTF document carries `controls` over the red/blue colour table.
WireWriter styled(const QString& name, const QByteArray& controls)
{
    // \fs counts half points, so "\\fs60" stands for a size of 30. The expected sizes in the rows
    // are half the number in the controls.
    return themeElement(name, {rtfDocument({u"Sample"_s}, controls, kRedBlue)});
}

// An element without RTF size whose own field 9 holds `value` at an odd offset.
WireWriter storedSize(const QString& name, double value)
{
    // Three bytes come before the double and one after it. The RTF document gets no controls,
    // which leaves the stored double as the element's one source of a size.
    return themeElement(name, {rtfDocument({u"Sample"_s})},
                        WireWriter().bytesField(9, QByteArray("\x01\x02\x03", 3) + doubleBytes(value) + "\x04"));
}

// True only if the file opened and took all the bytes, so callers wrap it in QVERIFY. The QFile
// closes on leaving the function, which flushes the content before a test reads the path back.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot
// named before the suffix, which then runs once per row.
class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    // The rows pin down two choices. The text style goes by the role in an element's name first
    // and by size second; the label style is that of the largest element left over.
    void read_data()
    {
        // Rows must stream their values in this order and in exactly these types, which is why
        // sizes are written 60.0 and not 60.
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("error");
        QTest::addColumn<double>("textSize");
        QTest::addColumn<QColor>("textColour");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<double>("labelSize");
        QTest::addColumn<QColor>("labelColour");

        // Taken from a fresh Theme and not written as numbers, so the rows still hold when the
        // defaults change.
        const ryx::Theme defaults;
        const double defaultLabelSize = defaults.sectionLabelFontSize;
        const QColor defaultLabelColour = defaults.sectionLabelColor;

        // The sizes are 30 and 60. Lyrics gives the text although it comes second, its \ql gives
        // alignment 0, and Title is left for the label.
        QTest::newRow("lyrics and a title")
            << themeDocument({styled(u"Title"_s, "\\fs60\\cf2"), styled(u"Lyrics"_s, "\\fs120\\cf1\\ql")})
            << QString() << 60.0 << kRed << 0 << 30.0 << kBlue;
        // Role beats size: the verse at 50 wins over the reference at 100, which then goes to the
        // label. Alignment is 1 when the RTF sets none.
        QTest::newRow("verse role before a larger other")
            << themeDocument({styled(u"Reference"_s, "\\fs200\\cf2"), styled(u"Scripture Verse"_s, "\\fs100\\cf1")})
            << QString() << 50.0 << kRed << 1 << 100.0 << kBlue;
        // Letter case in names does not matter, and a body name goes before general text: 40 is
        // chosen over 45.
        QTest::newRow("body and general text")
            << themeDocument({styled(u"Footer text"_s, "\\fs90"), styled(u"Main BODY"_s, "\\fs80\\qr")})
            << QString() << 40.0 << kWhite << 2 << 45.0 << kWhite;
        QTest::newRow("general text before other")
            << themeDocument({styled(u"Logo"_s, "\\fs190"), styled(u"Text"_s, "\\fs100")})
            << QString() << 50.0 << kWhite << 1 << 95.0 << kWhite;
        // Within one role a size above 200 is passed over while a smaller one exists, and the tie
        // at 72 goes to the first, red element. The limit does not apply to the label, which takes
        // the 250.
        QTest::newRow("72, 250, 72: the first 72")
            << themeDocument({styled(u"Lyrics A"_s, "\\fs144\\cf1"), styled(u"Lyrics B"_s, "\\fs500"),
                              styled(u"Lyrics C"_s, "\\fs144\\cf2")})
            << QString() << 72.0 << kRed << 1 << 250.0 << kWhite;
        QTest::newRow("all above 200: the largest")
            << themeDocument({styled(u"Lyrics A"_s, "\\fs500\\cf1"), styled(u"Lyrics B"_s, "\\fs600\\cf2")})
            << QString() << 300.0 << kBlue << 1 << 250.0 << kRed;
        // \fs400 is exactly 200. If the limit excluded it, the text would be 100 and blue.
        QTest::newRow("exactly 200 still counts")
            << themeDocument({styled(u"Lyrics A"_s, "\\fs400\\cf1"), styled(u"Lyrics B"_s, "\\fs200\\cf2")})
            << QString() << 200.0 << kRed << 1 << 100.0 << kBlue;
        QTest::newRow("secondary on equal sizes: the first found")
            << themeDocument({styled(u"Lyrics"_s, "\\fs100"), styled(u"One"_s, "\\fs60\\cf1"),
                              styled(u"Two"_s, "\\fs60\\cf2")})
            << QString() << 50.0 << kWhite << 1 << 30.0 << kRed;
        QTest::newRow("a single element: no secondary")
            << themeDocument({styled(u"Lyrics"_s, "\\fs100\\cf1")})
            << QString() << 50.0 << kRed << 1 << defaultLabelSize << defaultLabelColour;
        QTest::newRow("stored double 48, no RTF size")
            << themeDocument({storedSize(u"Lyrics"_s, 48.0)}) << QString() << 48.0 << kWhite << 1
            << defaultLabelSize << defaultLabelColour;
        // 300 lies within the 8 to 800 that sizeCandidates tests, yet it does not count as a
        // stored size. Lyrics is then without a size, Other supplies the text at 20, and nothing
        // is left for the label.
        QTest::newRow("stored double 300 ignored")
            << themeDocument({storedSize(u"Lyrics"_s, 300.0), styled(u"Other"_s, "\\fs40")})
            << QString() << 20.0 << kWhite << 1 << defaultLabelSize << defaultLabelColour;
        QTest::newRow("cf0 and a colour past the table keep white; qr")
            << themeDocument({styled(u"Lyrics"_s, "\\fs100\\cf0\\qr"), styled(u"Label"_s, "\\fs50\\cf7")})
            << QString() << 50.0 << kWhite << 2 << 25.0 << kWhite;
        QTest::newRow("two RTF documents: the larger with its style")
            << themeDocument({themeElement(u"Lyrics"_s, {rtfDocument({u"a"_s}, "\\fs80\\cf1\\ql", kRedBlue),
                                                         rtfDocument({u"b"_s}, "\\fs100\\cf2\\qr", kRedBlue)})})
            << QString() << 50.0 << kBlue << 2 << defaultLabelSize << defaultLabelColour;
        QTest::newRow("two RTF documents of one size: the first stays")
            << themeDocument({themeElement(u"Lyrics"_s, {rtfDocument({u"a"_s}, "\\fs100\\cf1\\ql", kRedBlue),
                                                         rtfDocument({u"b"_s}, "\\fs100\\cf2\\qr", kRedBlue)})})
            << QString() << 50.0 << kRed << 0 << defaultLabelSize << defaultLabelColour;
        // Group has no RTF of its own; field 8 holds its child. Both count as elements of size 45,
        // so one supplies the text and the other the label.
        QTest::newRow("a named parent takes the style below it")
            << themeDocument({themeElement(u"Group"_s, {}, WireWriter().messageField(8, styled(u"Lyrics"_s, "\\fs90\\cf1")))})
            << QString() << 45.0 << kRed << 1 << 45.0 << kRed;
        // Fourteen wrappers are the deepest nesting still searched. One more, in the next row,
        // makes the element go unnoticed, which gives the error for a theme without text.
        QTest::newRow("element at depth 14")
            << nestedMessage(styled(u"Lyrics"_s, "\\fs100"), 14).bytes() << QString() << 50.0 << kWhite << 1
            << defaultLabelSize << defaultLabelColour;
        QTest::newRow("element at depth 15")
            << nestedMessage(styled(u"Lyrics"_s, "\\fs100"), 15).bytes() << u"No text elements in that theme."_s
            << 0.0 << QColor() << 0 << 0.0 << QColor();
        // A name alone does not make a text element. The zeros and empty colours only complete the
        // row, as read returns before comparing them.
        QTest::newRow("names without a size")
            << themeDocument({themeElement(u"Lyrics"_s, {rtfDocument({u"a"_s})})})
            << u"No text elements in that theme."_s << 0.0 << QColor() << 0 << 0.0 << QColor();
        // No bytes at all are a valid message without fields, hence a different error from the row
        // below, where a length of 5 has nothing behind it.
        QTest::newRow("empty") << QByteArray() << u"No text elements in that theme."_s << 0.0 << QColor() << 0
                               << 0.0 << QColor();
        QTest::newRow("unreadable") << QByteArray("\x0a\x05") << u"Not a ProPresenter theme (unreadable)."_s << 0.0
                                    << QColor() << 0 << 0.0 << QColor();
    }

    void read()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, error);
        QFETCH(double, textSize);
        QFETCH(QColor, textColour);
        QFETCH(int, alignment);
        QFETCH(double, labelSize);
        QFETCH(QColor, labelColour);

        // The name and the id are expected even when reading fails, so they are checked before the
        // two outcomes part.
        const ThemeImport result = readTheme(document, u"Sunday"_s);
        QCOMPARE(result.error, error);
        QCOMPARE(result.ok, error.isEmpty());
        QCOMPARE(result.name, u"Sunday"_s);
        QVERIFY(!result.theme.id.isEmpty());
        const ryx::Theme defaults;
        if (!result.ok) {
            QCOMPARE(result.theme.lineFontSize, defaults.lineFontSize);
            return;
        }
        const ryx::Theme& theme = result.theme;
        QCOMPARE(theme.name, u"Sunday"_s);
        // One chosen style must reach both the line fields and the verse fields.
        QCOMPARE(theme.lineFontSize, textSize);
        QCOMPARE(theme.verseFontSize, textSize);
        QCOMPARE(theme.textColor, textColour);
        QCOMPARE(theme.verseColor, textColour);
        // The column holds plain ints: 0 for \ql, 2 for \qr, and 1 where neither is given.
        QCOMPARE(int(theme.textAlign), alignment);
        QCOMPARE(int(theme.scriptureAlign), alignment);
        QCOMPARE(theme.sectionLabelFontSize, labelSize);
        QCOMPARE(theme.sectionLabelColor, labelColour);
        // Everything else stays as the default theme has it.
        QCOMPARE(theme.background, defaults.background);
        QCOMPARE(theme.referenceFontSize, defaults.referenceFontSize);
        QCOMPARE(theme.referenceColor, defaults.referenceColor);
        QCOMPARE(theme.lineSpacing, defaults.lineSpacing);
        QVERIFY(theme.objects.isEmpty());
    }

    // A parent comes before the element inside it, and siblings keep their document order. Outer
    // has no size of its own and reports the 20 of Inner.
    void elementOrder()
    {
        const QByteArray document = themeDocument(
            {themeElement(u"Outer"_s, {}, WireWriter().messageField(8, styled(u"Inner"_s, "\\fs40"))),
             styled(u"Next"_s, "\\fs30")});
        QList<ThemeTextElement> elements;
        collectTextElements(document, elements, 0);
        QStringList names;
        for (const ThemeTextElement& element : elements)
            names.append(element.name + u' ' + QString::number(element.fontSize));
        QCOMPARE(names, (QStringList{u"Outer 20"_s, u"Inner 20"_s, u"Next 15"_s}));

        // A caller starting deeper has that much less room.
        elements.clear();
        // Four wrappers from a start of 11 reach 15, the depth that is refused in read_data as
        // well.
        collectTextElements(nestedMessage(styled(u"Lyrics"_s, "\\fs40"), 4).bytes(), elements, 11);
        QVERIFY(elements.isEmpty());
    }

    void sizeCandidates_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<double>>("sizes");

        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // The first double begins at offset 1, so a scan in steps of eight from the start would
        // miss it.
        QTest::newRow("every offset, in order")
            << QByteArray("\x07") + doubleBytes(48.0) + "\x00\x00" + doubleBytes(72.0) + doubleBytes(800.0)
            << QList<double>{48.0, 72.0, 800.0};
        // Both ends of the range need care: 8 is accepted, while 7.999999 must not be taken for 8.
        QTest::newRow("the bounds")
            << doubleBytes(8.0) + doubleBytes(7.0) + doubleBytes(801.0) + doubleBytes(7.999999)
            << QList<double>{8.0};
        // 48.0000001 is close enough to a whole number and is listed unrounded; 48.00001 is
        // already too far off.
        QTest::newRow("near whole numbers") << doubleBytes(48.0000001) + doubleBytes(48.00001) + doubleBytes(48.5)
                                            << QList<double>{48.0000001};
        // NaN compares false with both bounds, so a check that only refuses values below 8 or
        // above 800 would let it through.
        QTest::newRow("not numbers") << doubleBytes(nan) + doubleBytes(inf) + doubleBytes(-48.0) << QList<double>{};
        QTest::newRow("seven bytes") << doubleBytes(48.0).chopped(1) << QList<double>{};
        QTest::newRow("empty") << QByteArray() << QList<double>{};
    }

    void sizeCandidates()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<double>, sizes);
        // Read from an odd address too: the doubles are not aligned in the buffer.
        const QByteArray shifted = "x" + bytes;
        QCOMPARE(fontSizeCandidates(bytes), sizes);
        // The view holds just a pointer and a length, so the shifted copy has to be a named
        // variable that outlives it.
        QCOMPARE(fontSizeCandidates(QByteArrayView(shifted).sliced(1)), sizes);
    }

    void files()
    {
        QTemporaryDir dir, outside;
        QVERIFY(dir.isValid() && outside.isValid());
        const QDir root(dir.path());
        const QByteArray theme = themeDocument({styled(u"Lyrics"_s, "\\fs100\\cf1")});
        for (const QString& folder : {u"Themes/Evening"_s, u"Themes/Sunday/Old"_s, u"Stray"_s})
            QVERIFY(root.mkpath(folder));
        QVERIFY(writeFile(root.filePath(u"Themes/Sunday/Theme"_s), theme));
        // The first byte, 'n', is 0x6e: field 13 with wire type 6, which the parser refuses.
        QVERIFY(writeFile(root.filePath(u"Themes/Evening/theme"_s), "not a message \xff"));
        QVERIFY(writeFile(root.filePath(u"Themes/Sunday/Old/THEME"_s), theme));
        QVERIFY(writeFile(root.filePath(u"Themes/Sunday/Theme.bak"_s), theme));
        // Lies beside Themes, so the first search must leave it out.
        QVERIFY(writeFile(root.filePath(u"Stray/Theme"_s), theme));
        QVERIFY(writeFile(QDir(outside.path()).filePath(u"Theme"_s), theme));
        // The target has a Theme file of its own, which would turn up in the results if links were
        // followed.
        QVERIFY(QFile::link(outside.path(), root.filePath(u"Themes/Linked"_s)));
        // Opening a pipe for reading blocks until a writer comes, so readThemeFile has to turn it
        // away without waiting or the test hangs.
        QCOMPARE(::mkfifo(QFile::encodeName(root.filePath(u"Themes/Evening/Old theme"_s)).constData(), 0600), 0);

        const QStringList found = findThemeFiles(dir.path());
        // Sorted by path, with the spelling found on disk. The checks below rely on this order
        // when they take the first and last entries.
        QCOMPARE(found, (QStringList{root.filePath(u"Themes/Evening/theme"_s), root.filePath(u"Themes/Sunday/Old/THEME"_s),
                                     root.filePath(u"Themes/Sunday/Theme"_s)}));
        // Without a Themes folder the folder itself is searched.
        QCOMPARE(findThemeFiles(root.filePath(u"Stray"_s)), QStringList{root.filePath(u"Stray/Theme"_s)});
        // A link is refused as the starting folder too.
        QVERIFY(findThemeFiles(root.filePath(u"Themes/Linked"_s)).isEmpty());

        const ThemeImport sunday = readThemeFile(found.last());
        QVERIFY(sunday.ok);
        // The theme is named after the folder that holds it, not after the file.
        QCOMPARE(sunday.name, u"Sunday"_s);
        QCOMPARE(sunday.theme.name, u"Sunday"_s);
        QCOMPARE(sunday.theme.textColor, kRed);

        const ThemeImport evening = readThemeFile(found.first());
        QCOMPARE(evening.error, u"Not a ProPresenter theme (unreadable)."_s);
        QCOMPARE(evening.name, u"Evening"_s);

        // A path that does not exist, a pipe and a folder end in the same error, which gives just
        // the last part of the path.
        for (const QString& unreadable : {u"Themes/Missing/Theme"_s, u"Themes/Evening/Old theme"_s, u"Themes"_s}) {
            const ThemeImport result = readThemeFile(root.filePath(unreadable));
            QVERIFY(!result.ok);
            QCOMPARE(result.error, u"Could not open "_s + QFileInfo(unreadable).fileName());
        }
    }

    void largeFileRefused()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid() && QDir(dir.path()).mkdir(u"Big"_s));
        QFile file(dir.filePath(u"Big/Theme"_s));
        // One byte above the limit. resize sets the length without the test having to build that
        // much data in memory.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(kMaxDocumentBytes + 1));
        file.close();
        QCOMPARE(readThemeFile(file.fileName()).error, u"Could not open Theme"_s);
    }
};

// QColor needs no window system, so a core application is enough. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTheme)
#include "tst_theme.moc"
