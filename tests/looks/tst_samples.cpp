/*
 * Checks which sample content is chosen for a template and for a bare kind string.
 * sampleContentForTheme looks at the verse slots in a template's text objects first and falls back
 * to its lowerThirdContent, while sampleContentForKind goes by the string alone. Small templates
 * from templateWith drive the slot table, and compareSentences sends the real compare presets and
 * built-in looks through the same function. The alternate flag switches to a second set of texts.
 * The tests share no state, so their order does not matter.
 */
#include "looks/BuiltInLooks.h"
#include "looks/CompareLooks.h"
#include "looks/SampleContent.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// A middle dot with a space on both sides, as the sample translation labels are joined. The tests
// use it to build expected labels and to rejoin sample.translations.
const QString kDot = u" \u00B7 "_s;

// A template whose text objects hold the given texts; a shape holding a token never counts.
ContentTemplate templateWith(const QStringList& texts, const QString& content)
{
    ContentTemplate tmpl;
    tmpl.role = u"lowerThird"_s;
    tmpl.lowerThirdContent = content;
    for (const QString& text : texts) {
        // The kind keeps its default value, which the slot rows need to be read as text.
        ThemeObject object;
        object.text = text;
        tmpl.objects.append(object);
    }
    // Added to each template built here, so a row expecting 0 or 1 verses also checks that slot 8
    // inside a shape is ignored.
    ThemeObject shape;
    shape.kind = ThemeObjectKind::Shape;
    shape.text = u"{{verse:8}}"_s;
    tmpl.objects.append(shape);
    return tmpl;
}

} // namespace

// Qt Test finds the private slots through the meta-object. A slot ending in _data is not run as a
// test but fills the table for the slot of the same name without the suffix.
class SampleContentTest : public QObject {
    Q_OBJECT

private slots:
    void forTheme_data();
    void forTheme();
    void forKind_data();
    void forKind();
    void compareSentences();
    void lyricsLineFeeds();
};

// Column names and types must match the QFETCH lines in forTheme, and row values are streamed in
// column order. The verses column is the expected length of both the verses and the translations
// list.
void SampleContentTest::forTheme_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("alternate");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<int>("verses");

    // Labels come in the fixed order KJV, NIV, NLT, GNT, and a sample with n slots takes the first
    // n, so two slots give KJV and NIV.
    const QString twoLabels = u"KJV"_s + kDot + u"NIV"_s;
    const QString allLabels = QStringList({u"KJV"_s, u"NIV"_s, u"NLT"_s, u"GNT"_s}).join(kDot);
    QTest::newRow("slots 1 and 2") << QStringList({u"{{verse:1}}"_s, u"{{verse:2}}"_s}) << u"scripture"_s << false
                                   << u"scripture"_s << u"John 3:16"_s << twoLabels << 2;
    // Both tokens sit in one text object and the content is empty, so the slots alone make this
    // scripture. The alternate flag moves the reference from John 3:16 to John 3:17.
    QTest::newRow("slots 1 and 2, alternate") << QStringList({u"{{verse:1}} {{verse:2}}"_s}) << QString() << true
                                              << u"scripture"_s << u"John 3:17"_s << twoLabels << 2;
    // A slot outweighs the stated content: the template says lyrics, yet the sample is scripture.
    QTest::newRow("slot 1 only") << QStringList({u"{{verse:1}}"_s}) << u"lyrics"_s << false << u"scripture"_s
                                 << u"John 3:16"_s << u"KJV"_s << 1;
    // The highest slot number sets the count, not the number or order of tokens. Slot 6 comes
    // first among two tokens, and the result stops at the four translations there are.
    QTest::newRow("highest slot 6") << QStringList({u"{{verse:6}}"_s, u"{{verse:1}}"_s}) << u"scripture"_s << false
                                    << u"scripture"_s << u"John 3:16"_s << allLabels << 4;
    // Slots 1 and 2 are absent, but the highest slot is 3, so three verses are still filled.
    QTest::newRow("slot 3 alone") << QStringList({u"{{verse:3}}"_s}) << u"scripture"_s << false << u"scripture"_s
                                  << u"John 3:16"_s << u"KJV"_s + kDot + u"NIV"_s + kDot + u"NLT"_s << 3;
    // Slot 9 is not treated as a slot, so the content decides and the numbered verses stay empty.
    QTest::newRow("slot 9 does not count") << QStringList({u"{{verse:9}}"_s}) << u"scripture"_s << false
                                           << u"scripture"_s << u"John 3:16"_s << u"KJV"_s << 0;
    QTest::newRow("plain verse, scripture") << QStringList({u"{{verse}}"_s}) << u"scripture"_s << false
                                            << u"scripture"_s << u"John 3:16"_s << u"KJV"_s << 0;
    // With neither slots nor a kind, the sample is lyrics, which has no reference or translation.
    QTest::newRow("plain verse, no kind") << QStringList({u"{{verse}}"_s}) << QString() << false << u"lyrics"_s
                                          << QString() << QString() << 0;
    QTest::newRow("lyrics, alternate") << QStringList({u"{{lyrics}}"_s}) << u"lyrics"_s << true << u"lyrics"_s
                                       << QString() << QString() << 0;
    // The kind is compared with case: "Lyrics" is not "lyrics", and an unknown kind that is not
    // empty gives scripture.
    QTest::newRow("odd kind") << QStringList({u"{{title}}"_s}) << u"Lyrics"_s << true << u"scripture"_s
                              << u"John 3:17"_s << u"KJV"_s << 0;
}

void SampleContentTest::forTheme()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, content);
    QFETCH(bool, alternate);
    QFETCH(QString, kind);
    QFETCH(QString, reference);
    QFETCH(QString, translation);
    QFETCH(int, verses);

    const ThemeContent sample = sampleContentForTheme(templateWith(texts, content), alternate);
    QCOMPARE(sample.kind, kind);
    QCOMPARE(sample.reference, reference);
    QCOMPARE(sample.translation, translation);
    QCOMPARE(sample.verses.size(), verses);
    // Both lists have the same length, so a verse and its translation label share an index.
    QCOMPARE(sample.translations.size(), verses);
    // With slots, the single verse and translation fields are the lists joined together. Rows with
    // 0 verses skip this, since their verse is a text of its own or empty.
    if (verses > 0) {
        QCOMPARE(sample.verse, sample.verses.join(u' '));
        QCOMPARE(sample.translations.join(kDot), sample.translation);
        QVERIFY(sample.lyrics.isEmpty() && sample.section.isEmpty());
    }
}

void SampleContentTest::forKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("lyrics");
    QTest::newRow("lyrics") << u"lyrics"_s << true;
    QTest::newRow("scripture") << u"scripture"_s << false;
    QTest::newRow("capital L") << u"Lyrics"_s << false;
    QTest::newRow("song") << u"song"_s << false;
    // An empty kind gives scripture here, while the "plain verse, no kind" row in forTheme gives
    // lyrics. The two functions differ on this point.
    QTest::newRow("empty") << QString() << false;
}

void SampleContentTest::forKind()
{
    QFETCH(QString, kind);
    QFETCH(bool, lyrics);
    for (const bool alternate : {false, true}) {
        const ThemeContent sample = sampleContentForKind(kind, alternate);
        if (lyrics) {
            QCOMPARE(sample.kind, u"lyrics"_s);
            QCOMPARE(sample.section, u"Verse 1"_s);
            QVERIFY(sample.verse.isEmpty() && sample.reference.isEmpty());
        } else {
            QCOMPARE(sample.kind, u"scripture"_s);
            QCOMPARE(sample.translation, u"KJV"_s);
            QCOMPARE(sample.reference, alternate ? u"John 3:17"_s : u"John 3:16"_s);
            QVERIFY(sample.verse.startsWith(alternate ? u"For God sent not his Son"_s : u"For God so loved"_s));
            QVERIFY(sample.lyrics.isEmpty() && sample.verses.isEmpty());
        }
    }
    QCOMPARE(sampleContentForKind(u"scripture"_s, false).verse,
             u"For God so loved the world, that he gave his only begotten Son, that whosoever believeth in him should "
             u"not perish, but have everlasting life."_s);
    // This text holds a semicolon, which compareSentences bars from slot sentences. The KJV
    // sentence there therefore ends at "condemn the world."
    QCOMPARE(sampleContentForKind(u"scripture"_s, true).verse,
             u"For God sent not his Son into the world to condemn the world; but that the world through him might be "
             u"saved."_s);
}

void SampleContentTest::compareSentences()
{
    const ContentTemplate four = makeComparePreset(4, false);
    for (const bool alternate : {false, true}) {
        const ThemeContent sample = sampleContentForTheme(four, alternate);
        QCOMPARE(sample.translations, QStringList({u"KJV"_s, u"NIV"_s, u"NLT"_s, u"GNT"_s}));
        QCOMPARE(sample.verses.size(), 4);
        // Four different single sentences.
        QCOMPARE(QSet<QString>(sample.verses.cbegin(), sample.verses.cend()).size(), 4);
        // A full stop inside a sentence, as in an abbreviation, would raise the count to 2 and
        // fail.
        for (const QString& sentence : sample.verses) {
            QVERIFY2(sentence.endsWith(u'.') && sentence.count(u'.') == 1 && !sentence.contains(u'\n'),
                     qPrintable(sentence));
            QVERIFY(!sentence.contains(u'?') && !sentence.contains(u'!') && !sentence.contains(u';'));
        }
        const QString kjv = alternate ? u"For God sent not his Son into the world to condemn the world."_s
                                      : u"For God so loved the world, that he gave his only begotten Son."_s;
        QCOMPARE(sample.verses.constFirst(), kjv);
        // The comparison is strict, so a tie with one of the first three fails. The default set
        // has no such rule.
        if (alternate) {
            // The last is the shortest.
            for (int i = 0; i < 3; ++i)
                QVERIFY(sample.verses.last().size() < sample.verses.at(i).size());
        }
    }
    QCOMPARE(sampleContentForTheme(makeComparePreset(3, true), false).verses.size(), 3);
    // Only the compare looks among the built-ins have slots; the others get their kind's sample.
    for (const ContentTemplate& look : builtInLyricsLooks() + builtInScriptureLooks()) {
        const ThemeContent sample = sampleContentForTheme(look, false);
        // This also needs each look to name its kind, because an empty lowerThirdContent would
        // come back as lyrics and not match.
        QCOMPARE(sample.kind, look.lowerThirdContent);
        QVERIFY(sample.verses.isEmpty());
    }
}

void SampleContentTest::lyricsLineFeeds()
{
    const ThemeContent sample = sampleContentForKind(u"lyrics"_s, false);
    // One line feed means two lines and none trailing. The alternate sample below is a single
    // line, so the pair covers both line counts.
    QCOMPARE(sample.lyrics.count(u'\n'), 1);
    QCOMPARE(sample.lyrics, u"Amazing grace how sweet the sound\nThat saved a wretch like me"_s);
    const ThemeContent alternate = sampleContentForKind(u"lyrics"_s, true);
    QCOMPARE(alternate.lyrics, u"Was blind but now I see"_s);
    QCOMPARE(alternate.section, u"Verse 1"_s);
}

// The guiless main runs without a display. The moc include after it is needed because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_GUILESS_MAIN(SampleContentTest)
#include "tst_samples.moc"
