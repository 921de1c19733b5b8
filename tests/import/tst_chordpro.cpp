// ChordPro and plain lyric text: section directives cut stanzas, chords and comments go, the
// last title directive names the song, and every text gives at least one slide.
#include "LyricChecks.h"
#include "import/ChordPro.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using ryx::ChordProDirective;

namespace {

// A slide as its label followed by its lines; a blank slide as an empty list.
using Stanza = QStringList;

// Flattens a song into plain string lists, so that QCOMPARE can check labels, lines and slide
// order in one go.
QList<Stanza> stanzas(const ryx::ChordProSong& song)
{
    QList<Stanza> out;
    for (const ryx::Slide& slide : song.slides) {
        // A blank slide must differ from an unlabelled one: the first becomes an empty list, the
        // second a list that starts with an empty string.
        if (slide.kind == ryx::SlideKind::Blank)
            out.append(Stanza());
        else
            out.append(Stanza{slide.sectionLabel} + slide.lines);
    }
    return out;
}

} // namespace

// Qt Test runs each slot once per row of the slot named after it with "_data". A column name in
// the data slot must match the QFETCH name, and its type too. randomText() has no data slot and
// runs once.
class TestChordPro : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void directive_data();
    void directive();
    void words_data();
    void words();
    void randomText();
};

// In the expected slides the first string of each list is the label, the others are the lines.
void TestChordPro::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<Stanza>>("slides");
    // The title expected when a text has no title directive.
    const QString imported = u"Imported Song"_s;
    const QList<Stanza> blank{Stanza()};

    QTest::newRow("plain stanzas, blank lines cut nothing")
        << u"Amazing grace\nhow sweet the sound\n\n\nThat saved a wretch\nlike me\n"_s << imported
        << QList<Stanza>{{u""_s, u"Amazing grace"_s, u"how sweet the sound"_s, u"That saved a wretch"_s,
                          u"like me"_s}};
    QTest::newRow("start_of_chorus and end_of_chorus")
        << u"{start_of_chorus}\nHallelujah\n{end_of_chorus}"_s << imported
        << QList<Stanza>{{u"Chorus"_s, u"Hallelujah"_s}};
    QTest::newRow("soc and eoc") << u"{soc}\nHallelujah\n{eoc}"_s << imported
                                 << QList<Stanza>{{u"Chorus"_s, u"Hallelujah"_s}};
    QTest::newRow("label after the colon") << u"{start_of_verse: Verse 2}\nla"_s << imported
                                           << QList<Stanza>{{u"Verse 2"_s, u"la"_s}};
    // An empty label counts as none, so the section word supplies the label.
    QTest::newRow("empty label") << u"{start_of_verse:}\nla"_s << imported << QList<Stanza>{{u"Verse"_s, u"la"_s}};
    QTest::newRow("names in capitals") << u"{SOC}\nla"_s << imported << QList<Stanza>{{u"Chorus"_s, u"la"_s}};
    QTest::newRow("blanks inside the braces")
        << u"{ Start_Of_Chorus }\nla"_s << imported << QList<Stanza>{{u"Chorus"_s, u"la"_s}};
    // A start without any word still cuts a new slide, only with an empty label, so "lo" does not
    // join the Tab lines.
    QTest::newRow("section word title-cased")
        << u"{start_of_pre-chorus}\nla\n{start_of_tab}\nE|--\n{start_of_}\nlo"_s << imported
        << QList<Stanza>{{u"Pre-Chorus"_s, u"la"_s}, {u"Tab"_s, u"E|--"_s}, {u""_s, u"lo"_s}};
    // "sovx" starts a verse because the first three letters decide, but "eovx" is no end, so "b"
    // stays in the verse.
    QTest::newRow("short starts are prefixes, short ends whole")
        << u"{sovx}\na\n{eovx}\nb\n{sob}\nc\n{eob}"_s << imported
        << QList<Stanza>{{u"Verse"_s, u"a"_s, u"b"_s}, {u"Bridge"_s, u"c"_s}};
    // An end directive closes the section, and the lines after it get an unlabelled slide of their
    // own.
    QTest::newRow("lines between an end and the next start")
        << u"{soc}\na\n{eoc}\nbetween\n{sov}\nb"_s << imported
        << QList<Stanza>{{u"Chorus"_s, u"a"_s}, {u""_s, u"between"_s}, {u"Verse"_s, u"b"_s}};
    // A start also closes a section still open. The chorus has no lines before the bridge starts,
    // so it leaves no slide.
    QTest::newRow("two starts in a row")
        << u"{sov: One}\na\n{sov: Two}\nb\n{soc}\n{sob}\nc"_s << imported
        << QList<Stanza>{{u"One"_s, u"a"_s}, {u"Two"_s, u"b"_s}, {u"Bridge"_s, u"c"_s}};
    // The second line holds only chords and vanishes once they are removed. A lone "]" is dropped
    // by itself, while a "[" without its partner takes the rest of the line with it.
    QTest::newRow("chords removed, blanks collapsed")
        << u"[G]Amazing [D/F#]grace\n[G] [C]\ntwo   \t words\nstray] bracket\nopen [G never closed"_s
        << imported
        << QList<Stanza>{{u""_s, u"Amazing grace"_s, u"two words"_s, u"stray bracket"_s, u"open"_s}};
    // Removing the chord leaves two blanks side by side, which must become one.
    QTest::newRow("a chord between blanks") << u"a [G] b"_s << imported << QList<Stanza>{{u""_s, u"a b"_s}};
    // The title directive between "la" and "lo" does not split the slide either.
    QTest::newRow("title anywhere, later one wins")
        << u"la\n{title: First}\nlo\n{t: Second}"_s << u"Second"_s << QList<Stanza>{{u""_s, u"la"_s, u"lo"_s}};
    QTest::newRow("title keeps case, splits at the first colon")
        << u"{Title:  Psalm 23: The Lord  }\nla"_s << u"Psalm 23: The Lord"_s
        << QList<Stanza>{{u""_s, u"la"_s}};
    // A title directive without a value still counts as a title, so the default name must not
    // return.
    QTest::newRow("title without colon is empty") << u"{title}\nla"_s << u""_s << QList<Stanza>{{u""_s, u"la"_s}};
    // The last one wins even when it is empty: "X" is replaced by nothing.
    QTest::newRow("title with empty value") << u"{title: X}\n{title:}\nla"_s << u""_s
                                            << QList<Stanza>{{u""_s, u"la"_s}};
    // These lines disappear from the lyrics, and "a" and "b" remain in the same verse.
    QTest::newRow("other directives cut nothing")
        << u"{sov}\na\n{comment: Slowly}\n{c: Slowly}\n{key: G}\n{}\nb"_s << imported
        << QList<Stanza>{{u"Verse"_s, u"a"_s, u"b"_s}};
    QTest::newRow("comment line after blanks") << u"a\n \t # note\nb"_s << imported
                                               << QList<Stanza>{{u""_s, u"a"_s, u"b"_s}};
    // A directive has to fill its line. With text behind the closing brace the whole line is sung
    // text, braces included, and the title stays at its default.
    QTest::newRow("text after a directive is lyric")
        << u"{title: X} extra\n{\n}{"_s << imported << QList<Stanza>{{u""_s, u"{title: X} extra"_s, u"{"_s, u"}{"_s}};
    // If an ending were not recognised, the whole text would be one line and "{soc}" would no
    // longer be a directive, so a single missed kind fails its row.
    for (const auto& [name, end] : {std::pair{"CR LF", u"\r\n"_s}, std::pair{"lone CR", u"\r"_s},
                                    std::pair{"NEL", u"\u0085"_s}, std::pair{"U+2028", u"\u2028"_s},
                                    std::pair{"U+2029", u"\u2029"_s}}) {
        QTest::addRow("line end %s", name) << u"{soc}"_s + end + u"one"_s + end + u"two"_s + end + u"{eoc}"_s + end
                                                  + u"three"_s
                                           << imported
                                           << QList<Stanza>{{u"Chorus"_s, u"one"_s, u"two"_s}, {u""_s, u"three"_s}};
    }
    // The wide space between "one" and "two" survives unchanged, whereas ordinary blanks and tabs
    // inside a line are collapsed. The last line is nothing but wide spaces and gives no line.
    QTest::newRow("no-break and ideographic spaces trimmed, kept inside")
        << u"\u00a0\u3000{soc}\u00a0\n\u00a0 one\u3000two \u3000\n\u3000\u3000"_s << imported
        << QList<Stanza>{{u"Chorus"_s, u"one\u3000two"_s}};
    // Vertical tab and form feed neither end a line nor get trimmed. QString::trimmed() would
    // remove both, so it cannot stand in for the lyric trimming.
    QTest::newRow("control characters stay") << u"\u000bla\u000c"_s << imported
                                             << QList<Stanza>{{u""_s, u"\u000bla\u000c"_s}};
    QTest::newRow("empty text") << QString() << imported << blank;
    // With nothing left to sing there is one blank slide rather than none, and the title is still
    // taken.
    QTest::newRow("only comments and directives")
        << u"# a comment\n{comment: x}\n{soc}\n[G] [C]\n{eoc}\n{title: Quiet}"_s << u"Quiet"_s << blank;
}

void TestChordPro::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QList<Stanza>, slides);
    const ryx::ChordProSong song = ryx::parseChordPro(text);
    QCOMPARE(song.title, title);
    QCOMPARE(stanzas(song), slides);
    // The checker returns a description of the first thing it objects to, and an empty string
    // means the song passed. It runs on these rows as well as on the random texts.
    const QString broken = ryx::test::chordProBroken(text, song);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

// Covers the parsing of a single line, before any slide is cut.
void TestChordPro::directive_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind"); // -1: no directive
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("label"); // "-": none
    using K = ChordProDirective::Kind;
    QTest::newRow("title") << u"{title: Amazing Grace}"_s << int(K::Title) << u"Amazing Grace"_s << u"-"_s;
    QTest::newRow("t without argument") << u"{t}"_s << int(K::Title) << u""_s << u"-"_s;
    // Unlike the short section starts, title names must match whole, and the argument of an
    // unrelated directive is not reported.
    QTest::newRow("titles is other") << u"{titles: left}"_s << int(K::Other) << u""_s << u"-"_s;
    // The value is the section word in lower case and the label is trimmed; title-casing shows up
    // only in the slides of parse().
    QTest::newRow("start_of with label") << u"{start_of_verse: Verse 2 }"_s << int(K::SectionStart) << u"verse"_s
                                         << u"Verse 2"_s;
    // A label of blanks only must come back as absent, not as an empty string.
    QTest::newRow("start_of with empty label") << u"{start_of_chorus: }"_s << int(K::SectionStart)
                                               << u"chorus"_s << u"-"_s;
    QTest::newRow("start_of alone") << u"{start_of_}"_s << int(K::SectionStart) << u""_s << u"-"_s;
    QTest::newRow("sov") << u"{sov}"_s << int(K::SectionStart) << u"verse"_s << u"-"_s;
    QTest::newRow("socx with label") << u"{SOCX:Refrain}"_s << int(K::SectionStart) << u"chorus"_s << u"Refrain"_s;
    QTest::newRow("sob") << u"{sob}"_s << int(K::SectionStart) << u"bridge"_s << u"-"_s;
    // An end reports neither its word nor an argument, so it does not say which section it closes.
    QTest::newRow("end_of") << u"{end_of_whatever}"_s << int(K::SectionEnd) << u""_s << u"-"_s;
    QTest::newRow("eoc with argument") << u"{eoc: x}"_s << int(K::SectionEnd) << u""_s << u"-"_s;
    QTest::newRow("eocx") << u"{eocx}"_s << int(K::Other) << u""_s << u"-"_s;
    QTest::newRow("empty braces") << u"{}"_s << int(K::Other) << u""_s << u"-"_s;
    QTest::newRow("only a colon") << u"{:x}"_s << int(K::Other) << u""_s << u"-"_s;
    // A single brace cannot both open and close a directive.
    QTest::newRow("one brace") << u"{"_s << -1 << u""_s << u"-"_s;
    QTest::newRow("no closing brace") << u"{title: X"_s << -1 << u""_s << u"-"_s;
    QTest::newRow("text after the brace") << u"{soc} la"_s << -1 << u""_s << u"-"_s;
    QTest::newRow("lyric") << u"Amazing grace"_s << -1 << u""_s << u"-"_s;
}

void TestChordPro::directive()
{
    QFETCH(QString, line);
    QFETCH(int, kind);
    QFETCH(QString, value);
    QFETCH(QString, label);
    const std::optional<ChordProDirective> directive = ryx::parseChordProDirective(line);
    // Must come before any member is read: a failed QCOMPARE leaves the function, so from here on
    // an empty result means the row expected none.
    QCOMPARE(directive.has_value(), kind >= 0);
    if (!directive)
        return;
    QCOMPARE(int(directive->kind), kind);
    QCOMPARE(directive->value, value);
    // The "-" stands for a missing label, which keeps it apart from one that is present but empty.
    QCOMPARE(directive->label.value_or(u"-"_s), label);
}

void TestChordPro::words_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("verse") << u"titleCase"_s << u"verse"_s << u"Verse"_s;
    QTest::newRow("pre-chorus") << u"titleCase"_s << u"pre-chorus"_s << u"Pre-Chorus"_s;
    QTest::newRow("chorus 2") << u"titleCase"_s << u"chorus 2"_s << u"Chorus 2"_s;
    QTest::newRow("CHORUS") << u"titleCase"_s << u"CHORUS"_s << u"Chorus"_s;
    QTest::newRow("apostrophe") << u"titleCase"_s << u"o'brien"_s << u"O'brien"_s;
    // A letter after anything but a letter is raised, digits included, which gives "2Nd". The
    // apostrophe in the row above is the exception.
    QTest::newRow("after a digit") << u"titleCase"_s << u"2nd verse"_s << u"2Nd Verse"_s;
    QTest::newRow("empty word") << u"titleCase"_s << u""_s << u""_s;
    QTest::newRow("space kinds") << u"trim"_s << u" \t\u00a0\u3000\u2003la la\u3000\t "_s << u"la la"_s;
    // Only blanks are trimmed; line ends and control characters at the edges stay, which again
    // differs from QString::trimmed().
    QTest::newRow("line ends and controls stay") << u"trim"_s << u"\n\u0001la\r\u000b"_s
                                                 << u"\n\u0001la\r\u000b"_s;
    QTest::newRow("only blanks") << u"trim"_s << u"\u00a0 \t"_s << u""_s;
}

void TestChordPro::words()
{
    QFETCH(QString, function);
    QFETCH(QString, text);
    QFETCH(QString, result);
    // Any name but "trim" runs the title-casing, so the column must be spelt exactly.
    QCOMPARE(function == u"trim"_s ? ryx::trimLyricSpace(text) : ryx::titleCaseWords(text), result);
}

// Lines of lyric noise (no "{", so no directive but the ones placed) between directive
// lines, joined by every kind of line end: the invariants hold and the last placed title
// names the song.
void TestChordPro::randomText()
{
    // Includes halves of brackets, an unclosed chord, a stray "}" and a "#", so that chord removal
    // and comment detection meet odd combinations. Adding a "{" here could form a title that
    // lastTitle does not know of.
    static const QStringList noise{u"["_s, u"]"_s, u"[G]"_s, u"[D/F#"_s, u" "_s, u"\t"_s, u"\u00a0"_s,
                                   u"\u3000"_s, u"#"_s, u":"_s, u"}"_s, u"la"_s, u"grace"_s, u"\u00e9"_s,
                                   u"\u0001"_s, u"'"_s};
    // None of these may be a title directive, or the expected title below would be wrong.
    static const QStringList directives{u"{soc}"_s, u"{eoc}"_s, u"{start_of_verse: V}"_s, u"{sov}"_s,
                                        u"{c: note}"_s, u"{}"_s, u"{end_of_bridge}"_s, u"{ SOB : }"_s};
    static const QStringList ends{u"\n"_s, u"\r\n"_s, u"\r"_s, u"\u0085"_s, u"\u2028"_s, u"\u2029"_s};
    // A fixed seed repeats the same texts on each run, so a failure can be reproduced.
    QRandomGenerator random(67);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        QString lastTitle = u"Imported Song"_s;
        // Gives 0 to 11 lines; with 0 the text is empty and the default title is expected.
        const int lineCount = int(random.bounded(12));
        for (int l = 0; l < lineCount; ++l) {
            // Of ten picks, 0 places a title, 1 and 2 another directive, and 3 to 9 noise.
            const quint32 pick = random.bounded(10);
            if (pick == 0) {
                // Round and line make each title unique, such as "T12.3", so an earlier title that
                // was wrongly kept cannot pass for the last one.
                lastTitle = u"T"_s + QString::number(round) + u'.' + QString::number(l);
                text += u"{title: "_s + lastTitle + u'}';
            } else if (pick < 3) {
                text += u" "_s.repeated(int(random.bounded(2))) + directives.at(random.bounded(directives.size()));
            } else {
                // The count is drawn once, from 0 to 7, and 0 leaves an empty line.
                for (int t = int(random.bounded(8)); t > 0; --t)
                    text += noise.at(random.bounded(noise.size()));
            }
            // Endings are mixed within one text. A lone CR followed by an empty line ending in LF
            // even forms a CR LF pair, which must not disturb the result.
            text += ends.at(random.bounded(ends.size()));
        }
        const ryx::ChordProSong song = ryx::parseChordPro(text);
        const QString broken = ryx::test::chordProBroken(text, song);
        // Percent encoding makes control characters and unusual line ends visible in the failure
        // message.
        QVERIFY2(broken.isEmpty(), qPrintable(broken + u" in "_s + QString::fromLatin1(text.toUtf8().toPercentEncoding())));
        QVERIFY2(song.title == lastTitle, qPrintable(song.title + u" for "_s + text));
    }
}

// Runs on QCoreApplication alone, so the test needs no display.
QTEST_GUILESS_MAIN(TestChordPro)
#include "tst_chordpro.moc"
