// The finder skips alias patterns that cannot hit and reads only the tokens a form needs;
// here it is held against the plain walk of every alias pattern over generated lines.
#include "scripture/ReferenceText.h"
#include "scripture/references/BookAliases.h"
#include "scripture/references/NumberWords.h"
#include "scripture/references/ScriptureReferenceFinder.h"
#include "scripture/references/TokenStream.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace ryx::test;

namespace {

// Every step of the finder, run for every matcher with nothing skipped.
QList<ScriptureReference> plainFind(const QString& text)
{
    // Hit positions refer to this lower-cased copy, so the text after an alias must be cut from it
    // too, not from the original.
    const QString lower = text.toLower();
    QList<ScriptureReference> found;
    // Start and length of each alias already dealt with. The matchers run in list order, so an
    // earlier one takes its text before later ones see it, and references are found in matcher
    // order, not text order.
    QList<std::pair<qsizetype, qsizetype>> consumed;
    for (const BookAliasMatcher& matcher : bookAliasMatchers()) {
        QRegularExpressionMatchIterator hits = matcher.pattern.globalMatch(lower);
        while (hits.hasNext()) {
            const QRegularExpressionMatch hit = hits.next();
            const qsizetype s = hit.capturedStart();
            const qsizetype n = hit.capturedLength();
            bool overlaps = false;
            // Treats both spans as half-open. With {0, 6} consumed, a hit at 2 of length 4
            // overlaps, while one at 6 does not, because 6 < 6 is false.
            for (const auto& [p, m] : consumed)
                overlaps = overlaps || (s < p + m && p < s + n);
            if (overlaps)
                continue;
            std::optional<ChapterVerse> parsed =
                ScriptureReferenceFinder::parseChapterAndVerse(lower.mid(s + n), matcher.book);
            // Without a chapter the alias is not consumed, so a later matcher may still claim the
            // same characters.
            if (!parsed)
                continue;
            // An ambiguous alias needs a verse to count. It is consumed all the same, which keeps
            // later matchers off that text.
            if (isAmbiguousBookAlias(matcher.alias) && !parsed->verse) {
                consumed.append({s, n});
                continue;
            }
            if (parsed->chapter < 1 || parsed->chapter > bookChapterCounts().value(matcher.book)) {
                // Splitting is tried only for an out-of-range chapter without a verse, such as
                // John 316, as John has 21 chapters. With a verse given, the hit is consumed and
                // yields no reference.
                const auto split = parsed->verse
                                       ? std::nullopt
                                       : ScriptureReferenceFinder::splitRunTogetherChapterVerse(
                                             parsed->chapter, matcher.book);
                if (!split) {
                    consumed.append({s, n});
                    continue;
                }
                parsed = ChapterVerse{split->first, split->second, std::nullopt};
            }
            const ScriptureReference reference{matcher.book, parsed->chapter, parsed->verse, parsed->endVerse};
            // A repeated reference is listed once, but its alias is still consumed below.
            if (!found.contains(reference))
                found.append(reference);
            consumed.append({s, n});
        }
    }
    return found;
}

// Appended straight after an alias, so each entry brings its own leading space or, like "3:16",
// deliberately none. Chapters 0 and 151 lie outside every book, and entries such as " is love"
// give no number at all.
const QStringList kAfterParts = {
    u" 3:16"_s, u" 3.16"_s, u" 3/16"_s, u" 3 16"_s, u" 3:16-18"_s, u" 3:16\u201318"_s, u" 316"_s,
    u" 22"_s, u" 1"_s, u" 0"_s, u" 151"_s, u" 12345"_s, u" 2:3"_s, u"3:16"_s, u"    4:1"_s,
    u" chapter three verse sixteen"_s, u" chapter 3 and verse 5"_s, u" ch 3 v 16"_s,
    u" capítulo tres versículo dieciséis"_s, u" capitulo 5"_s, u" chapitre 2 verset 4"_s,
    u" verse 5"_s, u" verses 3 to 5"_s, u" 3 verse 16 to 18"_s, u" 3 verse 16-18"_s,
    u" three sixteen"_s, u" tres dieciséis"_s, u" twenty three"_s, u" one hundred nineteen"_s,
    u" one hundred nineteen one hundred five"_s, u" twentieth"_s, u" fourth"_s, u" twenty-one"_s,
    u" 3 sixteen"_s, u" is love"_s, u""_s, u","_s, u" 5th"_s, u" hundred hundred hundred hundred"_s,
};

const QStringList kFiller = {
    u"and"_s, u"the"_s, u"march"_s, u"root"_s, u"act"_s, u"mark"_s, u"marked"_s, u"songs"_s,
    u"with"_s, u"y"_s, u"de"_s, u"of"_s, u"verse"_s, u"chapter"_s, u"i"_s, u"first"_s, u"san"_s,
    u"reverend"_s, u"16"_s, u"3"_s, u"twelve"_s, u"dieciséis"_s, u"once"_s, u"to"_s, u"al"_s,
    u"Éxodo"_s, u"GÉNESIS"_s, u"niño"_s, u"über"_s, u"2nd"_s, u"1"_s, u"ii"_s, u"john3"_s,
};

// The plain space is listed three times to be drawn more often. The combining accent attaches to
// the last letter of the segment before it, changing that word without adding a visible separator.
const QStringList kPunctuation = {
    u" "_s, u" "_s, u" "_s, u", "_s, u". "_s, u"; "_s, u" ("_s, u") "_s, u"-"_s, u" \u2014 "_s,
    u"  "_s, u"\t"_s, u"\u00bf"_s, u"! "_s, u":"_s, u"\n"_s, u"_"_s, u"\u0301 "_s, u"\u00a0"_s,
};

QString strippedAccents(const QString& text)
{
    // Decomposition splits an accented letter into its base and a combining mark, and dropping the
    // marks leaves the base: niño becomes nino.
    QString plain;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain.append(c);
    }
    return plain;
}

QString varied(const QString& alias, QRandomGenerator& random)
{
    // Draws 0 to 8, so 7 and 8 both leave the alias unchanged. Case 5 puts a digit directly before
    // the alias, and case 6 keeps its look but changes its code points.
    switch (random.bounded(9)) {
    case 0: return alias.toUpper();
    case 1: return alias.left(1).toUpper() + alias.mid(1);
    case 2: return strippedAccents(alias);
    case 3: return QString(alias).replace(u' ', u'-');
    case 4: return QString(alias).replace(u' ', u"  "_s);
    case 5: return QString::number(random.bounded(10)) + alias;
    case 6: return alias.normalized(QString::NormalizationForm_D);
    default: return alias;
    }
}

QString generatedLine(const QStringList& aliases, QRandomGenerator& random)
{
    // Every draw advances the shared generator, so adding a draw or a list entry changes the lines
    // that follow for the same seed.
    QString line;
    const int segments = 1 + random.bounded(5);
    for (int i = 0; i < segments; ++i) {
        if (i > 0)
            line += kPunctuation[random.bounded(kPunctuation.size())];
        // Four of the six values reach the default, so about two thirds of the segments are an
        // alias with something after it.
        switch (random.bounded(6)) {
        case 0:
            line += kFiller[random.bounded(kFiller.size())];
            break;
        case 1:
            line += QString::number(random.bounded(2000));
            break;
        default:
            line += varied(aliases[random.bounded(aliases.size())], random);
            line += kAfterParts[random.bounded(kAfterParts.size())];
            break;
        }
    }
    return line;
}

} // namespace

class DifferentialTest : public QObject {
    Q_OBJECT

private slots:
    void tokenStreamIsSplit();
    void finderIsPlainWalk();
};

void DifferentialTest::tokenStreamIsSplit()
{
    const QList<QRegularExpression> separators = {
        wordTokenSeparator(true),
        wordTokenSeparator(false),
        letterRunSeparator(),
    };
    QStringList aliases = bookAliasLookup().keys();
    // Sorting makes the seed produce the same lines whatever order keys() returns.
    aliases.sort();
    QRandomGenerator random(7);
    for (int n = 0; n < 5000; ++n) {
        const QString line = generatedLine(aliases, random).toLower();
        for (const QRegularExpression& separator : separators) {
            const QStringList expected = line.split(separator, Qt::SkipEmptyParts);
            TokenStream stream(line, separator);
            // Read a prefix first, as the forms do, then the rest.
            const int prefix = random.bounded(4);
            // Prefix is 0 to 3 and may lie past the last token. The loop below starts again at 0,
            // so tokens already read must remain available.
            QCOMPARE(stream.has(prefix), prefix < expected.size());
            QStringList read;
            for (int i = 0; stream.has(i); ++i)
                read.append(stream.at(i));
            QCOMPARE(read, expected);
            // Asks again after the end was reached: an exhausted stream must go on saying no.
            QVERIFY(!stream.has(int(expected.size())));
        }
    }
}

void DifferentialTest::finderIsPlainWalk()
{
    // The plain walk runs all 1997 patterns per text, so the 50,000 lines are compared one
    // by one for the first 2,000 and joined into texts of 25 lines for all of them; joined
    // lines also reach each other through the text after a book name.
    QStringList aliases = bookAliasLookup().keys();
    aliases.sort();
    QRandomGenerator random(45);
    QStringList lines;
    for (int n = 0; n < 50000; ++n)
        lines.append(generatedLine(aliases, random));

    // Returns its result instead of checking it, because QVERIFY contains a bare return and cannot
    // be used in a function that returns a value.
    const auto compare = [](const QString& text) {
        const QList<ScriptureReference> plain = plainFind(text);
        const QList<ScriptureReference> found = ScriptureReferenceFinder::find(text);
        // List comparison includes order, so the finder must also report references in the plain
        // walk's order.
        if (found != plain) {
            qWarning().noquote() << text << "\n  finder:" << referencesText(found)
                                 << "\n  plain: " << referencesText(plain);
        }
        return std::pair{found == plain, found.size()};
    };
    int withReferences = 0;
    for (int n = 0; n < 2000; ++n) {
        const auto [same, count] = compare(lines[n]);
        QVERIFY(same);
        withReferences += count > 0;
    }
    // The generator is meant to exercise hits, not only misses.
    QVERIFY2(withReferences > 1000, qPrintable(QString::number(withReferences)));
    // Makes 2,000 texts of 25 lines, the lines already compared singly among them.
    for (int n = 0; n < lines.size(); n += 25) {
        const auto [same, count] = compare(lines.mid(n, 25).join(u'\n'));
        QVERIFY(same);
        QVERIFY(count > 0);
    }
}

QTEST_GUILESS_MAIN(DifferentialTest)
#include "tst_differential.moc"
