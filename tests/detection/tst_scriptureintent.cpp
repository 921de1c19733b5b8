// How a line says scripture: the text fold, the intent score and the passing-mention test,
// each case read against the line before it.
#include "detection/scripture/ScriptureIntent.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

// Checks the fold, the score and the passing-mention test, each from a table of rows. The score
// and the mention test take the heard line together with the line before it, and both run on every
// intent row, so a change to phrase matching shows in the two results side by side. The expected
// scores fix the arithmetic: 1.0 for a reading phrase, 0.6 for a quotation, 0.5 for a lone verb,
// less 0.6 for a passing mention, kept between 0 and 1. The last test ties the phrase lists to the
// fold, since both sides of a match must be folded alike.
class ScriptureIntentTest : public QObject {
    Q_OBJECT

private slots:
    void intent_data();
    void intent();
    void normalise_data();
    void normalise();
    void phraseLists();
};

// Line, previous line, the score and whether it is only a passing mention.
void ScriptureIntentTest::intent_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<double>("score");
    QTest::addColumn<bool>("passing");

    const auto row = [](const char* name, const QString& line, const QString& previous, double score, bool passing) {
        QTest::newRow(name) << line << previous << score << passing;
    };
    row("reading phrase", u"Let's turn to Romans chapter eight"_s, {}, 1.0, false);
    row("phrase in the line before", u"Romans eight"_s, u"if you have your Bible"_s, 1.0, false);
    row("quotation", u"And I quote:"_s, {}, 0.6, false);
    row("reading verb as a word", u"We read this every morning"_s, {}, 0.5, false);
    // "already" contains "read", so a verb has to stand as a whole word to earn its 0.5.
    row("verb inside a word", u"already"_s, {}, 0.0, false);
    // A phrase counts from the previous line as well, but a bare verb counts only in the line
    // itself.
    row("verb only in the line before", u"Romans eight"_s, u"go"_s, 0.0, false);
    // "as we said" and "last week" together cost 0.6 once: 1.0 - 0.6 = 0.4. Charged twice, the
    // result would sink to the floor of 0.
    row("penalty once for two passing phrases", u"As we said last week, turn to Romans eight"_s, {}, 0.4, true);
    row("quotation cancelled", u"It says, you all know it"_s, {}, 0.0, true);
    row("verb alone", u"Open"_s, {}, 0.5, false);
    // 0.5 - 0.6 falls below zero and is raised to exactly 0.0.
    row("verb and passing phrase, floored", u"go, as we said"_s, {}, 0.0, true);
    row("French reading", u"Ouvrez vos Bibles"_s, {}, 1.0, false);
    row("German with its umlaut", u"Schlägt auf"_s, {}, 1.0, false);
    row("Spanish with its accent", u"Mi versículo favorito"_s, {}, 0.0, true);
    row("Portuguese quotation", u"Está escrito"_s, {}, 0.6, false);
    // The previous line alone would give a reading phrase and a passing mention. A line with
    // nothing in it takes neither, and the next row shows that this is judged after the fold.
    row("empty line", QString(), u"turn to, last week"_s, 0.0, false);
    row("punctuation only", u"... ?!"_s, u"turn to, last week"_s, 0.0, false);
    // Unlike verbs, phrases are matched as plain substrings: "go to" is found inside "ago to".
    row("substring without word boundaries", u"ago to"_s, {}, 1.0, false);
    row("reading and quotation: no more than one", u"turn to it, it says"_s, {}, 1.0, false);
    row("favourite verse", u"My favourite verse is Romans 8:28"_s, {}, 0.0, true);
    row("passing phrase in the line before", u"Romans 8:28"_s, u"we talked about this"_s, 0.0, true);
    // The previous line is put in front of the current one before matching, so "turn" and "to
    // Romans 8" meet as "turn to".
    row("phrase across the join", u"to Romans 8"_s, u"turn"_s, 1.0, false);
    row("apostrophe deleted, not spaced", u"Today's text is John 3"_s, {}, 1.0, false);
    row("upper case folded", u"THE BIBLE SAYS"_s, {}, 1.0, false);
    row("nothing", u"Romans eight twenty-eight"_s, {}, 0.0, false);
}

void ScriptureIntentTest::intent()
{
    QFETCH(QString, line);
    QFETCH(QString, previous);
    QFETCH(double, score);
    QFETCH(bool, passing);

    QCOMPARE(scriptureIntentScore(line, previous), score);
    QCOMPARE(isMentionedInPassing(line, previous), passing);
}

void ScriptureIntentTest::normalise_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("apostrophe") << u"let's"_s << u"lets"_s;
    QTest::newRow("French apostrophe") << u"aujourd’hui"_s << u"aujourdhui"_s;
    QTest::newRow("hyphen deleted") << u"word-for-word"_s << u"wordforword"_s;
    QTest::newRow("accents") << u"Versículo ÉCRIT schlägt"_s << u"versiculo ecrit schlagt"_s;
    QTest::newRow("white space runs") << u"  turn \t to\n  Romans "_s << u"turn to romans"_s;
    QTest::newRow("digits kept, colon deleted") << u"Romans 8:28"_s << u"romans 828"_s;
    // Only ordinary white space separates words. A no-break space vanishes and fuses its
    // neighbours, so a phrase spread over one is no longer found.
    QTest::newRow("no-break space deleted like punctuation") << u"turn\u00A0to"_s << u"turnto"_s;
    QTest::newRow("other scripts kept") << u"Римлянам 8, 約翰福音"_s << u"римлянам 8 約翰福音"_s;
    // This letter takes two UTF-16 units, so a fold going unit by unit would lose it; the next row
    // shows that half of such a pair is dropped.
    QTest::newRow("letter outside the basic plane") << u"a\U0001D400b"_s << u"a\U0001D400b"_s;
    QTest::newRow("lone surrogate dropped") << (u"a"_s + QChar(0xD800) + u"b"_s) << u"ab"_s;
    QTest::newRow("nothing left") << u"¿¡…!?"_s << QString();
}

void ScriptureIntentTest::normalise()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(normalizeIntentText(text), expected);
}

// Every phrase is already in its folded form, or it could never occur in a folded context.
void ScriptureIntentTest::phraseLists()
{
    // The sizes and the end entries are pinned, so adding, removing or reordering phrases at the
    // ends of the reading list means updating this test too.
    QCOMPARE(readingIntentPhrases().size(), 54);
    QCOMPARE(quotationPhrases().size(), 17);
    QCOMPARE(passingMentionPhrases().size(), 24);
    QCOMPARE(readingIntentPhrases().first(), u"turn with me to"_s);
    QCOMPARE(readingIntentPhrases().last(), u"im buch"_s);
    for (const QStringList* list : {&readingIntentPhrases(), &quotationPhrases(), &passingMentionPhrases()}) {
        for (const QString& phrase : *list)
            QCOMPARE(normalizeIntentText(phrase), phrase);
    }
    // The one entry two languages share.
    QCOMPARE(passingMentionPhrases().count(u"versiculo favorito"_s), 2);
}

QTEST_GUILESS_MAIN(ScriptureIntentTest)
#include "tst_scriptureintent.moc"
