/*
 * Table-driven checks of how RTF found inside binary messages becomes lyric lines and a text
 * style. Rows of small hand-written documents go through rtfToLines and readRtfStyle, and the byte
 * decoding and zero-width stripping are also called on their own. For the search that digs
 * documents out of nested messages, WireWriter builds the input field by field. The test functions
 * share no state, so each can run alone.
 */
#include "import/WireWriter.h"
#include "import/propresenter/RtfText.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx::propresenter;
using ryx::test::WireWriter;

namespace {

// A message nesting `rtf` `depth` levels below the top message.
QByteArray nestedRtf(const QByteArray& rtf, int depth)
{
    // The document sits in field 3 of the innermost message, so depth 0 already gives a message
    // that holds it directly.
    QByteArray message = WireWriter().bytesField(3, rtf).bytes();
    // Each pass makes the whole message so far the payload of field 1 in a new one, so the nesting
    // grows by one level.
    for (int level = 0; level < depth; ++level)
        message = WireWriter().bytesField(1, message).bytes();
    return message;
}

} // namespace

class TestRtf : public QObject
{
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QStringList>("lines");

        // Tables, info, pictures and groups opened by \* give no text, not even from a group
        // nested inside them, so Hello is all that remains.
        QTest::newRow("skipped groups")
            << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red255\green0\blue0;}{\*\expandedcolortbl;;})"
                          R"({\stylesheet{\s0 Normal;}}{\info{\title T}}{\pict abc}{\listtable x}{\generator G})"
                          R"({\*\custom {nested} y}Hello})")
            << QStringList{u"Hello"_s};
        QTest::newRow("breaks") << QByteArray("{\\rtf1 A\\par B\\line C\\sect D\\\nE\\\r\nF}")
                                << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s};
        QTest::newRow("consecutive breaks") << QByteArray(R"({\rtf1 A\par\par\line B})")
                                            << QStringList{u"A"_s, u"B"_s};
        QTest::newRow("raw line ends ignored") << QByteArray("{\\rtf1 a\r\nb\nc}") << QStringList{u"abc"_s};
        QTest::newRow("tab") << QByteArray(R"({\rtf1 a\tab b})") << QStringList{u"a b"_s};
        QTest::newRow("u with fallback") << QByteArray(R"({\rtf1 it\u8217?s})") << QStringList{u"it\u2019s"_s};
        QTest::newRow("uc0 keeps the fallback") << QByteArray(R"({\rtf1\uc0 a\u8217?b})")
                                                << QStringList{u"a\u2019?b"_s};
        // The parameter is a signed 16-bit number: -3913 + 65536 = 61623, which is U+F0B7.
        QTest::newRow("negative u") << QByteArray(R"({\rtf1 \u-3913?x})") << QStringList{u"\uf0b7x"_s};
        // 70000 does not fit in 16 bits and becomes U+FFFD, while its fallback is still skipped.
        QTest::newRow("u past the range") << QByteArray(R"({\rtf1 a\u70000?b})") << QStringList{u"a\ufffdb"_s};
        QTest::newRow("fallback written as an escape") << QByteArray(R"({\rtf1 \u233\'e9x})")
                                                       << QStringList{u"\u00e9\u00e9x"_s};
        QTest::newRow("u line separator") << QByteArray(R"({\rtf1 a\u8232?b\u8233?c})")
                                          << QStringList{u"a"_s, u"b"_s, u"c"_s};
        QTest::newRow("escaped Windows-1252 byte") << QByteArray(R"({\rtf1 it\'92s})") << QStringList{u"it\u2019s"_s};
        // Neighbouring escapes are decoded as one run. E2 80 99 is a single UTF-8 character, which
        // byte by byte decoding would split into three.
        QTest::newRow("escaped UTF-8 run") << QByteArray(R"({\rtf1 it\'e2\'80\'99s})")
                                           << QStringList{u"it\u2019s"_s};
        QTest::newRow("escaped Latin-1 byte") << QByteArray(R"({\rtf1 caf\'e9})") << QStringList{u"caf\u00e9"_s};
        // Without two hex digits only the backslash and the quote are dropped, and what follows
        // stays as text.
        QTest::newRow("malformed escape") << QByteArray(R"({\rtf1 a\'zzb})") << QStringList{u"azzb"_s};
        QTest::newRow("escape cut by the end") << QByteArray(R"({\rtf1 a\'e)") << QStringList{u"ae"_s};
        QTest::newRow("escaped braces and backslash") << QByteArray(R"({\rtf1 \{x\}\\})") << QStringList{u"{x}\\"_s};
        QTest::newRow("no-break space and soft hyphen escapes") << QByteArray(R"({\rtf1 a\~b\-c\_d})")
                                                                << QStringList{u"abcd"_s};
        QTest::newRow("trailing lone backslash") << QByteArray("{\\rtf1 abc\\") << QStringList{u"abc"_s};
        // Raw bytes give one character each, unlike escaped ones, where C3 A9 would decode
        // together to a single U+00E9.
        QTest::newRow("raw bytes above 7F") << QByteArray("{\\rtf1 \xc3\xa9}") << QStringList{u"\u00c3\u00a9"_s};
        // No-break spaces (160 and A0), tabs and the zero-width 8203 and 65279 all count as blank,
        // so only A and B survive, with B trimmed.
        QTest::newRow("blank lines dropped")
            << QByteArray(R"({\rtf1 A\par    \par \u8203?\u65279?\par \u160?\par \'a0\tab\par  B  })")
            << QStringList{u"A"_s, u"B"_s};
        QTest::newRow("zero width inside a line") << QByteArray(R"({\rtf1 a\u8203?b})") << QStringList{u"ab"_s};
        // A control word owns just one blank after it. Of the two after \b0 the second is text,
        // which gives "bold x".
        QTest::newRow("unknown words and their delimiter") << QByteArray(R"({\rtf1\ansi\b bold\b0  x})")
                                                           << QStringList{u"bold x"_s};
        QTest::newRow("lone minus parameter") << QByteArray(R"({\rtf1\uc- a\u8217?b})")
                                              << QStringList{u"a\u2019?b"_s};
        // Surplus closing braces, even before the first group opens, must not stop the reading.
        QTest::newRow("unbalanced closing braces") << QByteArray(R"(}}{\rtf1 x}}})") << QStringList{u"x"_s};
        QTest::newRow("empty") << QByteArray() << QStringList{};
    }

    void lines()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QStringList, lines);
        QCOMPARE(rtfToLines(rtf), lines);
    }

    void decodeEscaped_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("euro") << QByteArray("\x80") << u"\u20ac"_s;
        // Windows-1252 assigns nothing to 81 and 9D, so they keep their own value as control
        // characters.
        QTest::newRow("undefined 81") << QByteArray("\x81") << u"\u0081"_s;
        QTest::newRow("undefined 9D") << QByteArray("\x9d") << u"\u009d"_s;
        QTest::newRow("y diaeresis 9F") << QByteArray("\x9f") << u"\u0178"_s;
        QTest::newRow("single lead byte") << QByteArray("\xe9") << u"\u00e9"_s;
        QTest::newRow("UTF-8 pair") << QByteArray("\xc3\xa9") << u"\u00e9"_s;
        // A run that is not complete, valid UTF-8 is read as Windows-1252 as a whole: E2 gives
        // U+00E2 and 80 the euro sign.
        QTest::newRow("incomplete UTF-8") << QByteArray("\xe2\x80") << u"\u00e2\u20ac"_s;
        QTest::newRow("invalid UTF-8") << QByteArray("\x92\x93") << u"\u2019\u201c"_s;
        QTest::newRow("overlong UTF-8") << QByteArray("\xc0\xaf") << u"\u00c0\u00af"_s;
    }

    void decodeEscaped()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(decodeEscapedBytes(bytes), text);
    }

    void zeroWidth()
    {
        // The string is edited in place and the count of removed characters returned: 200B, 200C,
        // 200D and FEFF make 4, while U+2060 stays.
        QString text = u"\u200ba\u200cb\u200dc\ufeff\u2060"_s;
        QCOMPARE(stripZeroWidth(text), 4);
        QCOMPARE(text, u"abc\u2060"_s);
    }

    void collect()
    {
        const QByteArray doc = R"({\rtf1 Amazing})";
        // Pins the limit from both sides: 24 wrappings are still searched, 25 are one too many.
        QCOMPARE(collectRtf(nestedRtf(doc, 24), kRtfSearchDepth), QList<QByteArray>{doc});
        QVERIFY(collectRtf(nestedRtf(doc, 25), kRtfSearchDepth).isEmpty());

        // Five bytes of "{\rtf" are neither collected nor entered; six are collected whole.
        QVERIFY(collectRtf(WireWriter().bytesField(1, "{\\rtf").bytes(), kRtfSearchDepth).isEmpty());
        QCOMPARE(collectRtf(WireWriter().bytesField(1, "{\\rtf1").bytes(), kRtfSearchDepth),
                 QList<QByteArray>{"{\\rtf1"});

        // Depth first in document order; a nested payload that does not parse adds nothing,
        // and neither does any part of a message that fails after a document was seen.
        const QByteArray first = R"({\rtf1 one})", second = R"({\rtf1 two})", third = R"({\rtf1 three})";
        // Field 6 holds a document but then ends in 0A 09, a field announcing nine bytes that
        // never come, so "three" is lost with its message.
        const QByteArray tree = WireWriter()
                                    .bytesField(1, WireWriter().bytesField(2, first).varintField(3, 1).bytes())
                                    .bytesField(4, "plain text, not a message")
                                    .bytesField(5, second)
                                    .bytesField(6, WireWriter().bytesField(7, third).raw("\x0a\x09").bytes())
                                    .bytes();
        QCOMPARE(collectRtf(tree, kRtfSearchDepth), (QList<QByteArray>{first, second}));
        // The byte 0B opens a group at the end of the top message. That makes the outermost parse
        // fail, and everything found inside goes with it.
        QVERIFY(collectRtf(tree + "\x0b", kRtfSearchDepth).isEmpty());
    }

    void style_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<bool>("named");
        QTest::addColumn<double>("size");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("alignment");

        // Equals the colour that style() passes in, so a row expecting it says the colour was left
        // untouched. Alignment -1 works the same way.
        const QColor given(1, 1, 1);
        const QByteArray table = R"({\colortbl;\red10\green20\blue30;\red40\green50\blue60;})";
        // \fs counts half points and the largest wins: 120 / 2 = 60.
        QTest::newRow("largest size") << QByteArray(R"({\rtf1\fs96 a\fs120 b\fs24 c})") << true << 60.0 << given << -1;
        QTest::newRow("no size, colour and alignment still set")
            << QByteArray("{\\rtf1" + table + "\\cf1\\qc x}") << false << 0.0 << QColor(10, 20, 30) << 1;
        QTest::newRow("last colour and alignment win")
            << QByteArray("{\\rtf1" + table + "\\cf1\\qr\\fs40 x\\cf2\\ql y}") << true << 20.0 << QColor(40, 50, 60) << 0;
        QTest::newRow("cf0 is the automatic colour") << QByteArray("{\\rtf1" + table + "\\cf0 x}") << false << 0.0
                                                     << given << -1;
        QTest::newRow("cf past the table") << QByteArray("{\\rtf1" + table + "\\cf5 x}") << false << 0.0 << given << -1;
        // \cf1 means the first entry with a colour, whether or not an empty one stands before it.
        QTest::newRow("no empty first entry")
            << QByteArray(R"({\rtf1{\colortbl\red1\green2\blue3;}\cf1 x})") << false << 0.0 << QColor(1, 2, 3) << -1;
        QTest::newRow("missing blue") << QByteArray(R"({\rtf1{\colortbl;\red1\green2;}\cf1 x})") << false << 0.0
                                      << given << -1;
        QTest::newRow("value above 255") << QByteArray(R"({\rtf1{\colortbl;\red256\green0\blue0;}\cf1 x})") << false
                                         << 0.0 << given << -1;
        QTest::newRow("red still open at the end of the table")
            << QByteArray(R"({\rtf1{\colortbl;\red9\green8\blue7}\cf1 x})") << false << 0.0 << QColor(9, 8, 7) << -1;
        // Words are compared whole: \fswiss is not \fs with a parameter, nor \cfx a \cf.
        QTest::newRow("font family words change nothing")
            << QByteArray(R"({\rtf1{\fonttbl{\f0\fswiss\cfx Helvetica;}}\qj x})") << false << 0.0 << given << -1;
        QTest::newRow("empty") << QByteArray() << false << 0.0 << given << -1;
    }

    void style()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(bool, named);
        QFETCH(double, size);
        QFETCH(QColor, colour);
        QFETCH(int, alignment);
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        // Starts at -1 so that the rows expecting 0.0 prove the size is written even when none is
        // found.
        double readSize = -1;
        QColor readColour(1, 1, 1);
        int readAlignment = -1;
        QCOMPARE(readRtfStyle(rtf, &readSize, &readColour, &readAlignment), named);
        QCOMPARE(readSize, size);
        QCOMPARE(readColour, colour);
        QCOMPARE(readAlignment, alignment);
        // The optional arguments may be left out.
        QCOMPARE(readRtfStyle(rtf, &readSize), named);
    }

    void longParameters()
    {
        // Ten thousand digits saturate instead of overflowing (the sanitizers watch).
        const QByteArray digits(10000, '9');
        QCOMPARE(rtfToLines("{\\rtf1 a\\u" + digits + "?b}"), QStringList{u"a\ufffdb"_s});
        QCOMPARE(rtfToLines("{\\rtf1\\uc" + digits + " a\\u8217 bcd}"), QStringList{u"a\u2019"_s});
        QCOMPARE(rtfToLines("{\\rtf1 a\\fs" + digits + " b}"), QStringList{u"ab"_s});
        double size = 0;
        QColor colour(1, 1, 1);
        // The red value spoils the only table entry and the second \cf points past the table, so
        // the colour stays, while the huge \fs still counts as a size.
        QVERIFY(readRtfStyle("{\\rtf1{\\colortbl;\\red" + digits + "\\green0\\blue0;}\\cf1\\cf" + digits + "\\fs"
                                 + digits + " x}",
                             &size, &colour));
        QVERIFY(size > 1e6);
        QCOMPARE(colour, QColor(1, 1, 1));
        // A saturated negative ends as U+FFFD too and does not wrap round as -3913 does.
        QCOMPARE(rtfToLines("{\\rtf1 a\\u-" + digits + "?b}"), QStringList{u"a\ufffdb"_s});
    }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestRtf)
#include "tst_rtf.moc"
