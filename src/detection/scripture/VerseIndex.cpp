/*
 * Finds the verses that share the most telling words with a line of text. Verses and lines pass
 * through the same tokenizer, so a change to its rules takes effect on both sides once the index
 * is built again. The build numbers the kept verses and lists those numbers under their words; the
 * search adds up word weights along these lists and divides by the weight of the whole line. Until
 * a build has stored a verse, the search returns nothing.
 */
#include "detection/scripture/VerseIndex.h"

#include "scripture/bible/BibleService.h"

#include <QChar>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// A transcript line needs this many words, and this many distinct words the index knows,
// before any verse can be its match.
constexpr qsizetype kMinLineWords = 3;
constexpr int kMinMatchedWords = 3;

// Both ranges lie in the basic plane, so testing a single UTF-16 unit is enough. Kana falls
// outside them and is collected as ordinary word letters.
bool isIdeograph(char16_t unit)
{
    return (unit >= 0x4E00 && unit <= 0x9FFF) || (unit >= 0x3400 && unit <= 0x4DBF);
}

} // namespace

const QSet<QString>& verseStopWords()
{
    // Words are compared after folding, so an entry must be lower case and without accents to have
    // an effect. Repeats between languages, such as "un", collapse in the set.
    static const QSet<QString> words{
        u"the"_s, u"and"_s, u"of"_s, u"to"_s, u"a"_s, u"in"_s, u"that"_s, u"is"_s, u"was"_s,
        u"he"_s, u"for"_s, u"it"_s, u"with"_s, u"as"_s, u"his"_s, u"on"_s, u"be"_s, u"but"_s,
        u"they"_s, u"him"_s, u"not"_s, u"them"_s, u"shall"_s, u"unto"_s, u"i"_s, u"you"_s,
        u"your"_s, u"my"_s, u"me"_s, u"we"_s, u"us"_s, u"are"_s, u"this"_s, u"which"_s,
        u"have"_s, u"had"_s, u"were"_s, u"el"_s, u"la"_s, u"los"_s, u"las"_s, u"de"_s,
        u"que"_s, u"y"_s, u"en"_s, u"un"_s, u"una"_s, u"por"_s, u"con"_s, u"no"_s, u"se"_s,
        u"su"_s, u"lo"_s, u"del"_s, u"al"_s, u"es"_s, u"para"_s, u"como"_s, u"o"_s, u"os"_s,
        u"as"_s, u"do"_s, u"da"_s, u"le"_s, u"les"_s, u"des"_s, u"du"_s, u"un"_s, u"une"_s,
        u"et"_s, u"est"_s, u"dans"_s, u"pour"_s, u"qui"_s, u"pas"_s, u"sur"_s, u"au"_s,
        u"aux"_s, u"ce"_s, u"il"_s, u"elle"_s, u"je"_s, u"vous"_s, u"nous"_s, u"der"_s,
        u"die"_s, u"das"_s, u"und"_s, u"ist"_s, u"zu"_s, u"den"_s, u"von"_s, u"mit"_s,
        u"nicht"_s, u"auch"_s,
    };
    return words;
}

QStringList tokenizeVerseText(const QString& text)
{
    // Decomposition splits an accented letter into its base letter and a combining mark, which the
    // loop then skips: "É" ends up as "e".
    const QString folded = text.toLower().normalized(QString::NormalizationForm_D);
    const QSet<QString>& stop = verseStopWords();
    QStringList words;
    QString word;
    QString run; // ideographs since the last other character
    const auto flushWord = [&] {
        // An apostrophe ends a word, so "God's" gives "god" and a lone "s", which the length test
        // drops.
        if (word.size() >= 2 && !stop.contains(word))
            words.append(word);
        word.clear();
    };
    const auto flushRun = [&] {
        if (run.size() == 1) {
            words.append(run);
        } else {
            // The pairs overlap: three ideographs ABC give AB and BC, so text written without
            // spaces can match from a different starting point.
            for (qsizetype i = 0; i + 1 < run.size(); ++i)
                words.append(run.mid(i, 2));
        }
        run.clear();
    };
    for (const QChar c : folded) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (isIdeograph(c.unicode())) {
            // The pending word goes out before the run starts, which keeps the result in text
            // order.
            flushWord();
            run.append(c);
            continue;
        }
        if (!run.isEmpty())
            flushRun();
        if (c.isLetterOrNumber())
            word.append(c);
        else
            flushWord();
    }
    flushWord();
    if (!run.isEmpty())
        flushRun();
    return words;
}

void VerseIndex::build(const BibleService& bible)
{
    // Postings hold positions in entries, so the two are emptied and refilled together.
    entries.clear();
    postings.clear();
    translationId = bible.currentTranslation();
    for (const BibleBook& book : bible.books()) {
        for (int chapter = 1; chapter <= book.chapters; ++chapter) {
            const int verses = bible.verseCount(book.name, chapter);
            for (int verse = 1; verse <= verses; ++verse) {
                // A gap in the numbering is no verse, and its placeholder text no words.
                if (!bible.hasVerse(book.name, chapter, verse))
                    continue;
                const QString text = bible.verseText(book.name, chapter, verse);
                if (text.isEmpty())
                    continue;
                const QStringList words = tokenizeVerseText(text);
                if (words.isEmpty())
                    continue;
                // Taken before the append, so the number equals the position the verse is about to
                // get.
                const int entry = int(entries.size());
                entries.append({book.name, chapter, verse, text});
                // Entries arrive in increasing order, so a repeat within the verse is the
                // list's last element.
                for (const QString& word : words) {
                    QList<int>& list = postings[word];
                    if (list.isEmpty() || list.constLast() != entry)
                        list.append(entry);
                }
            }
        }
    }
}

// A word's weight is the log of the verse count over the number of verses holding it. With 1000
// verses, words held by 10, 10 and 100 of them weigh 4.6, 4.6 and 2.3, in total 11.5; a verse with
// the first two scores 9.2 / 11.5 = 0.8. One unknown word adds 6.9 to the total and lowers that
// score to 0.5.
QList<VerseHit> VerseIndex::search(const QString& text, int maxHits, double minScore) const
{
    if (entries.isEmpty() || maxHits <= 0)
        return {};
    const QStringList words = tokenizeVerseText(text);
    if (words.size() < kMinLineWords)
        return {};

    const double n = double(entries.size());
    double total = 0.0;
    int matched = 0;
    QSet<QString> seen;
    // Weights per entry number, and the entries touched in the order first reached; only the
    // posting lists of the line's words are walked.
    std::vector<double> weight(entries.size(), 0.0);
    std::vector<int> touched;
    for (const QString& word : words) {
        if (seen.contains(word))
            continue;
        seen.insert(word);
        const auto list = postings.constFind(word);
        if (list == postings.constEnd()) {
            // Unknown to the index: weighs like a word of one verse, and no verse has it.
            total += std::log(n);
            continue;
        }
        const double w = std::log(n / double(list->size()));
        // A word found in every verse weighs zero; it says nothing about which verse was read and
        // does not count as matched.
        if (w <= 0.0)
            continue;
        total += w;
        ++matched;
        for (const int entry : *list) {
            // Zero marks an entry not reached yet. This works because the weights added here are
            // above zero.
            if (weight[size_t(entry)] == 0.0)
                touched.push_back(entry);
            weight[size_t(entry)] += w;
        }
    }
    if (total <= 0.0 || matched < kMinMatchedWords)
        return {};

    struct Scored {
        int entry;
        double score;
    };
    std::vector<Scored> kept;
    for (const int entry : touched) {
        const double score = weight[size_t(entry)] / total;
        if (!(score < minScore))
            kept.push_back({entry, score});
    }
    // Equal scores in entry order, so the same line always gives the same list.
    const auto better = [](const Scored& a, const Scored& b) {
        return a.score != b.score ? a.score > b.score : a.entry < b.entry;
    };
    const size_t count = std::min(kept.size(), size_t(maxHits));
    // Puts just the first count elements in order; the rest stay unsorted and are not read.
    std::partial_sort(kept.begin(), kept.begin() + qsizetype(count), kept.end(), better);

    QList<VerseHit> hits;
    hits.reserve(qsizetype(count));
    for (size_t i = 0; i < count; ++i) {
        const VerseEntry& e = entries.at(kept[i].entry);
        hits.append({e.book, e.chapter, e.verse, e.text, kept[i].score});
    }
    return hits;
}

} // namespace ryx
