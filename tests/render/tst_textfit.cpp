/*
 * Checks how slide text is wrapped, sized and broken into even lines. A FitTextSpec carries the
 * text and its font settings, fitsAt answers for one size and one box, and fitFontSize picks a
 * size and remembers real fits in a cache shared by the whole process. Because that cache outlives
 * each test, the tests compare counts with an earlier reading or use texts and boxes of their own.
 * The last tests compare the plain greedy lines with the balanced ones, once down to the pixels of
 * a rendered frame.
 */
#include "RenderFixtures.h"

#include "model/theme/BuiltInThemes.h"
#include "render/slides/FontSizeCache.h"
#include "render/slides/LineBalance.h"
#include "render/slides/SlideRenderer.h"
#include "render/widgets/Fonts.h"
#include "render/slides/TextFitting.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Bold, italic and the spacings keep the defaults of FitTextSpec, so a test sets just what it is
// about.
FitTextSpec request(const QString& text)
{
    FitTextSpec s;
    s.text = text;
    s.fontFamily = u"Geist"_s;
    return s;
}

// The default limits 18 and 400 come back as expected results below: a text that does not fit even
// at the minimum yields 18.
TextFit fitOf(TextFitMode mode, double min = 18, double max = 400)
{
    return TextFit{mode, min, max};
}

// Long enough to need several lines, so that at 800 x 300 it fits at size 30 but not at 72 or 120.
const QString kVerse = u"For God so loved the world that he gave his one and only Son, that whoever believes in "
                        "him shall not perish but have eternal life"_s;

// Empty parts are skipped, so an empty line counts as no words rather than one.
qsizetype wordCount(const QString& line)
{
    return line.split(u' ', Qt::SkipEmptyParts).size();
}

// The rows of the frame holding the text's colour, gathered into one band per drawn line:
// the horizontal extent of each.
QList<QPair<int, int>> inkLineExtents(const QImage& frame, QRgb ink)
{
    // The scan lines are read as QRgb below, which needs 32 bits per pixel in exactly this layout,
    // whatever format the frame came in.
    const QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
    QList<QPair<int, int>> bands;
    bool inBand = false;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        int left = -1;
        int right = -1;
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = row[x];
            // Each channel may differ by less than 24, so slightly blended pixels count, while the
            // fainter edge pixels of a glyph do not.
            if (std::abs(qRed(p) - qRed(ink)) < 24 && std::abs(qGreen(p) - qGreen(ink)) < 24
                && std::abs(qBlue(p) - qBlue(ink)) < 24) {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
        // A row without ink closes the band. Two text lines therefore need at least one clear row
        // between them to be counted as two.
        if (left < 0) {
            inBand = false;
            continue;
        }
        // The first inked row after a gap opens a band. Later rows widen it: {10, 50} followed by
        // {5, 40} becomes {5, 50}.
        if (!inBand)
            bands.append({left, right});
        else
            bands.last() = {std::min(bands.last().first, left), std::max(bands.last().second, right)};
        inBand = true;
    }
    return bands;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name. The order matters for the shared cache, which
// is still far from full when the tests that compare its count run.
class TestTextFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fixture::setUpApplication(); }

    void wrapsGreedilyAtBlanks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::addColumn<QStringList>("lines");
        // So wide that the width never forces a break: in the rows using it, newlines alone start
        // a new line.
        const double wide = 100000;
        QTest::newRow("one line") << u"a b c"_s << wide << QStringList{u"a b c"_s};
        QTest::newRow("runs of blanks collapse") << u"  a   b  "_s << wide << QStringList{u"a b"_s};
        QTest::newRow("empty paragraph kept") << u"one\n\ntwo"_s << wide << QStringList{u"one"_s, QString(), u"two"_s};
        QTest::newRow("tab stays inside a word") << u"a\tb c"_s << wide << QStringList{u"a\tb c"_s};
        // One pixel holds no word, yet words are not split. Each gets a line of its own, and no
        // empty line comes before the first.
        QTest::newRow("every word alone") << u"alpha beta gamma"_s << 1.0 << QStringList{u"alpha"_s, u"beta"_s, u"gamma"_s};
        // Empty text is one empty paragraph, so the result is a list with one empty line, not an
        // empty list.
        QTest::newRow("empty text") << QString() << wide << QStringList{QString()};
    }

    void wrapsGreedilyAtBlanks()
    {
        QFETCH(QString, text);
        QFETCH(double, width);
        QFETCH(QStringList, lines);
        QCOMPARE(wrapTextLines(QFontMetricsF(uiFont(20)), text, width), lines);
    }

    void wrapBreaksWhereTheNextWordOverflows()
    {
        const QFontMetricsF metrics(uiFont(20));
        // Exactly the advance of the first two words. A line as wide as the limit still fits, and
        // one pixel less sends "how" to the next line.
        const double width = metrics.horizontalAdvance(u"grace how"_s);
        QCOMPARE(wrapTextLines(metrics, u"grace how sweet"_s, width), (QStringList{u"grace how"_s, u"sweet"_s}));
        QCOMPARE(wrapTextLines(metrics, u"grace how sweet"_s, width - 1), (QStringList{u"grace"_s, u"how"_s, u"sweet"_s}));
    }

    void wrapMatchesMeasuringEveryCandidate()
    {
        // The greedy wrap written plainly: every candidate line measured whole.
        const auto reference = [](const QFontMetricsF& metrics, const QString& text, double width) {
            QStringList lines;
            for (const QString& paragraph : text.split(u'\n')) {
                QString line;
                for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
                    const QString candidate = line.isEmpty() ? word : line + u' ' + word;
                    // The first word of a line is taken without looking at its width. Otherwise a
                    // word wider than the limit would leave an empty line before it.
                    if (line.isEmpty() || metrics.horizontalAdvance(candidate) <= width) {
                        line = candidate;
                    } else {
                        lines.append(line);
                        line = word;
                    }
                }
                // Runs for an empty paragraph too, which is how a blank line in the text survives.
                lines.append(line);
            }
            return lines;
        };
        // Kerned pairs, ligatures, combining marks, emoji and right-to-left letters: here the
        // advance of a joined line may differ from the sum of its words' advances, so a wrap that
        // adds up word widths could break elsewhere.
        const QStringList texts = {kVerse, u"AV To Ty Wa y. VA T, LT \"AV\" fi ffi ff AWAY Tyyyy"_s,
                                   u"Yesu ni Bwana, Isa Masih, Jézus Krisztus, 耶稣基督 是主 👍🏽 e\u0301 \u05e9\u05dc\u05d5\u05dd"_s};
        for (const QFont& font : {uiFont(17), semiBoldFont(48), makeTextFont(u"Geist Mono"_s, 31, true, true, 7)}) {
            const QFontMetricsF metrics(font);
            for (const QString& text : texts) {
                // The fractional step tries 188 widths, from 40 to 1395.75, for each pair of font
                // and text, so that many of them fall close to a break.
                for (double width = 40; width < 1400; width += 7.25)
                    QCOMPARE(wrapTextLines(metrics, text, width), reference(metrics, text, width));
            }
        }
    }

    void makesTheFontOfAThemeText()
    {
        // An empty family falls back to Geist, and the size is cut to whole pixels, not rounded:
        // 41.9 gives 41.
        const QFont fallback = makeTextFont(QString(), 41.9, false, true, 0);
        QCOMPARE(fallback.family(), u"Geist"_s);
        QCOMPARE(fallback.weight(), QFont::Normal); // the fallback's 600 is replaced
        QCOMPARE(fallback.pixelSize(), 41);
        QVERIFY(fallback.italic());
        QCOMPARE(fallback.letterSpacing(), 0.0);

        // Letter spacing is given as the extra percentage, so 12.5 is stored by the font as 112.5
        // percent. A size under one pixel is raised to 1.
        const QFont spaced = makeTextFont(u"Geist Mono"_s, 0.2, true, false, 12.5);
        QCOMPARE(spaced.family(), u"Geist Mono"_s);
        QCOMPARE(spaced.weight(), QFont::Bold);
        QCOMPARE(spaced.pixelSize(), 1);
        QCOMPARE(spaced.letterSpacingType(), QFont::PercentageSpacing);
        QCOMPARE(spaced.letterSpacing(), 112.5);

        // The upper limit has to apply before the conversion to int, which 1e12 would overflow.
        QCOMPARE(makeTextFont(QString(), 1e12, false, false, 0).pixelSize(), kMaxFontPixelSize);
    }

    void fitsBySize()
    {
        // Fitting covers both directions: the wrapped lines must not be too high, and no single
        // word may be too wide.
        const QSizeF box(800, 300);
        FitTextSpec s = request(kVerse);
        QVERIFY(s.fitsAt(30, box));
        QVERIFY(!s.fitsAt(120, box));
        // A word wider than the box never fits, however short the text.
        QVERIFY(!request(u"Supercalifragilistic"_s).fitsAt(200, QSizeF(300, 1000)));
        // Extra line spacing counts once per wrapped line.
        s.lineSpacingRatio = 4;
        // Text, size and box are those that fitted above, so the spacing alone makes the
        // difference here. A negative ratio pulls the lines together and is allowed.
        QVERIFY(!s.fitsAt(30, box));
        s.lineSpacingRatio = -0.2;
        QVERIFY(s.fitsAt(30, box));
    }

    void fitsTheMode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<double>("size");
        QTest::addColumn<TextFit>("fit");
        // The marker -1 is used where the exact size depends on the font's metrics. The test then
        // checks the properties of the result instead of a number.
        QTest::addColumn<double>("expected"); // -1: a multiple of 0.5 strictly between min and size that fits
        const QSizeF box(800, 300);
        const QSizeF narrow(120, 1000);
        const QString word = u"Incomprehensibilities"_s;
        QTest::newRow("none keeps the size") << kVerse << box << 300.0 << fitOf(TextFitMode::None) << 300.0;
        // A box without area gives nothing to fit to, so the starting size comes back, although
        // 300 is far more than would fit.
        QTest::newRow("zero-width box keeps the size") << kVerse << QSizeF(0, 300) << 300.0 << fitOf(TextFitMode::Down)
                                                       << 300.0;
        QTest::newRow("blank text keeps the size") << u"  \n "_s << box << 300.0 << fitOf(TextFitMode::Down) << 300.0;
        // The word cannot be broken, and even size 18 is too wide for 120 pixels. The minimum is
        // returned all the same, so callers get a usable size, not a promise of a fit.
        QTest::newRow("upOrDown: word too wide even at min") << word << narrow << 72.0 << fitOf(TextFitMode::UpOrDown)
                                                             << 18.0;
        QTest::newRow("upOrDown: fits at max") << u"Hi"_s << QSizeF(1900, 1000) << 72.0
                                               << fitOf(TextFitMode::UpOrDown, 18, 300) << 300.0;
        QTest::newRow("down: fits at the start") << u"Amazing grace"_s << box << 72.0 << fitOf(TextFitMode::Down)
                                                 << 72.0;
        QTest::newRow("down: shrinks") << kVerse << box << 72.0 << fitOf(TextFitMode::Down) << -1.0;
        QTest::newRow("down: not even at min") << word << narrow << 72.0 << fitOf(TextFitMode::Down) << 18.0;
        // Down never enlarges: a start of 10 stays 10 and is not lifted to the minimum of 18.
        QTest::newRow("down: start below min") << u"Amazing"_s << box << 10.0 << fitOf(TextFitMode::Down) << 10.0;
        // The maximum binds even the starting size, so 500 comes down to 300 in a mode that
        // otherwise only grows.
        QTest::newRow("up: start above max") << u"Hi"_s << QSizeF(1900, 1000) << 500.0
                                             << fitOf(TextFitMode::Up, 18, 300) << 300.0;
        // Up does not shrink, so a text that is already too large at 120 stays at 120.
        QTest::newRow("up: does not fit at the start") << kVerse << box << 120.0 << fitOf(TextFitMode::Up) << 120.0;
    }

    void fitsTheMode()
    {
        QFETCH(QString, text);
        QFETCH(QSizeF, box);
        QFETCH(double, size);
        QFETCH(TextFit, fit);
        QFETCH(double, expected);
        const FitTextSpec s = request(text);
        const double result = fitFontSize(s, size, box, fit);
        if (expected >= 0) {
            QCOMPARE(result, expected);
        } else {
            QVERIFY2(result > fit.minFontSize && result < size, qPrintable(QString::number(result)));
            // Holds just for multiples of 0.5: 31.5 doubles to 63, while 31.25 doubles to 62.5 and
            // fails.
            QCOMPARE(std::floor(2 * result), 2 * result);
            QVERIFY(s.fitsAt(result, box));
            // Looking one whole step up, not half a one, lets the result lie at most 0.5 under the
            // largest size that fits.
            QVERIFY(!s.fitsAt(result + 1, box));
        }
    }

    void upGrowsIntoTheRoom()
    {
        const FitTextSpec s = request(u"Grace"_s);
        const QSizeF box(900, 400);
        const double grown = fitFontSize(s, 40, box, fitOf(TextFitMode::Up));
        QVERIFY(grown > 40);
        QVERIFY(s.fitsAt(grown, box));
        QVERIFY(!s.fitsAt(grown + 1, box));
    }

    void onlyRealFitsAreCached()
    {
        // Earlier tests have already filled part of the process-wide cache, so the count is
        // compared with this reading, not with zero.
        const int before = fontSizeCache().count();
        const FitTextSpec blank = request(u" "_s);
        fitFontSize(blank, 50, QSizeF(100, 100), fitOf(TextFitMode::Down));
        fitFontSize(request(u"x"_s), 50, QSizeF(100, 100), fitOf(TextFitMode::None));
        fitFontSize(request(u"x"_s), 50, QSizeF(100, -1), fitOf(TextFitMode::Down));
        QCOMPARE(fontSizeCache().count(), before);
        // The count alone could miss an entry that was there before, so the key of the blank text
        // is looked up as well.
        QVERIFY(!fontSizeCache().contains(fontSizeCacheKey(blank, 50, QSizeF(100, 100), fitOf(TextFitMode::Down))));
    }

    void keyFormat()
    {
        FitTextSpec s = request(u"Hi | there"_s);
        s.bold = true;
        s.letterSpacing = 2.5;
        s.lineSpacingRatio = 1.0 / 3.0;
        // Box sides are rounded, 800.5 to 801 and 299.5 to 300, and fractions keep ten significant
        // digits. The text comes last, so a bar inside it cannot shift the other fields.
        QCOMPARE(fontSizeCacheKey(s, 72, QSizeF(800.5, 299.5), fitOf(TextFitMode::Down, 18, 400)),
                 u"Geist|10|2.5|0.3333333333|72|801|300|3|18|400|Hi | there"_s);
        s.fontFamily.clear();
        s.bold = false;
        s.italic = true;
        // An empty family stays empty in the key rather than becoming Geist. The spacings still
        // hold the values set for the first key.
        QCOMPARE(fontSizeCacheKey(s, 1e-7, QSizeF(10, 10), fitOf(TextFitMode::UpOrDown, 1, 1e12)),
                 u"|01|2.5|0.3333333333|1e-07|10|10|1|1|1e+12|Hi | there"_s);
    }

    void boxesRoundingToOneSizeShareAnEntry()
    {
        // The prefix makes a text that no other test fits, which the check for a missing entry
        // below relies on.
        const FitTextSpec s = request(u"Two boxes, one entry: "_s + kVerse);
        const TextFit fit = fitOf(TextFitMode::Down);
        const QString wide = fontSizeCacheKey(s, 72, QSizeF(800.4, 300), fit);
        QCOMPARE(fontSizeCacheKey(s, 72, QSizeF(799.6, 300), fit), wide);
        QVERIFY(!fontSizeCache().contains(wide));
        const double first = fitFontSize(s, 72, QSizeF(800.4, 300), fit);
        const int count = fontSizeCache().count();
        QCOMPARE(fontSizeCache().find(wide), std::optional<double>(first));
        // A planted value proves the second box is answered from the entry, not searched.
        fontSizeCache().insert(wide, 33.5);
        QCOMPARE(fitFontSize(s, 72, QSizeF(799.6, 300), fit), 33.5);
        QCOMPARE(fontSizeCache().count(), count);
    }

    void evictsFirstInFirstOut()
    {
        // A cache of its own, so neither the count nor the order of eviction depends on what other
        // tests stored.
        FontSizeCache cache;
        for (int i = 0; i < FontSizeCache::kCapacity; ++i)
            cache.insert(QString::number(i), i);
        QCOMPARE(cache.count(), 512);
        cache.find(u"0"_s);          // a lookup does not move a key
        cache.insert(u"0"_s, 1000);  // nor does overwriting it
        QCOMPARE(cache.find(u"0"_s), std::optional<double>(1000));
        cache.insert(u"512"_s, 512); // the 513th key evicts the first
        QCOMPARE(cache.count(), 512);
        QVERIFY(!cache.contains(u"0"_s));
        QVERIFY(cache.contains(u"1"_s));
        QVERIFY(cache.contains(u"512"_s));
        // An evicted key that returns counts as new and joins the end of the queue, so the full
        // cache drops "1", now the oldest.
        cache.insert(u"0"_s, 0); // back, at the end: the next to go is "1"
        QVERIFY(!cache.contains(u"1"_s));
        QVERIFY(cache.contains(u"0"_s));
    }

    void theProcessCacheEvictsItsOldestFit()
    {
        const TextFit fit = fitOf(TextFitMode::Down, 18, 60);
        const QSizeF box(400, 200);
        const FitTextSpec first = request(u"first of many"_s);
        const QString firstKey = fontSizeCacheKey(first, 60, box, fit);
        fitFontSize(first, 60, box, fit);
        QVERIFY(fontSizeCache().contains(firstKey));
        // With 512 further keys, the first one is pushed out however many older entries the cache
        // held when it was added.
        for (int i = 0; i < FontSizeCache::kCapacity; ++i)
            fitFontSize(request(u"w%1"_s.arg(i)), 60, box, fit);
        QVERIFY(!fontSizeCache().contains(firstKey));
        QCOMPARE(fontSizeCache().count(), FontSizeCache::kCapacity);
        fitFontSize(first, 60, box, fit);
        QVERIFY(fontSizeCache().contains(firstKey));
    }

    void searchStaysBoundedForAnyRange()
    {
        const FitTextSpec s = request(kVerse);
        // The limits are cut to 0 and kMaxFontPixelSize before searching. Halving the raw range
        // would take very many steps, and its width alone is near the top of what a double holds.
        const double result = searchFittingFontSize(s, QSizeF(800, 300), -1e300, 1e300);
        QVERIFY(result >= 0 && result <= kMaxFontPixelSize);
        QVERIFY(s.fitsAt(result, QSizeF(800, 300)));
        // NaN fails every comparison, so it needs handling of its own: as limits it gives 0.
        QCOMPARE(searchFittingFontSize(s, QSizeF(800, 300), std::nan(""), std::nan("")), 0.0);
    }

    // Each row's width is where a greedy fill leaves the last word alone on its line.
    void balancedBreaksLeaveNoLoneWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("widthOf"); // the width: this text's advance, plus a pixel
        QTest::newRow("four words") << u"Holy holy holy Lord"_s << 110 << u"Holy holy holy"_s;
        QTest::newRow("a hymn line") << u"Be thou my vision O Lord of my heart"_s << 96 << u"Be thou my vision O Lord of my"_s;
        // Greedy filling gives 3, 3 and 1 words. Seven words on three lines of at most three leave
        // no lone word only as 3, 2 and 2 in some order.
        QTest::newRow("three lines") << u"light light light light light light light"_s << 80 << u"light light light"_s;
        QTest::newRow("two paragraphs") << u"Holy holy holy Lord\nGod almighty"_s << 110 << u"Holy holy holy"_s;
    }

    void balancedBreaksLeaveNoLoneWord()
    {
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(QString, widthOf);
        const QFont font = semiBoldFont(pixels);
        const double width = QFontMetricsF(font).horizontalAdvance(widthOf) + 1;
        const QStringList greedy = platformLines(font, text, width);
        // Guards the row itself: if a change of font metrics meant that greedy filling left no
        // lone word, the checks below would prove nothing.
        QVERIFY2(wordCount(greedy.first()) > 1 && std::ranges::any_of(greedy, [](const QString& l) { return wordCount(l) == 1; }),
                 qPrintable(greedy.join(u" | ")));

        const QString balanced = balanceLineBreaks(font, text, width);
        const QStringList lines = balanced.split(u'\n');
        // Balancing may move breaks but not add lines, since more lines could break the height the
        // text was fitted to.
        QCOMPARE(platformLines(font, balanced, width).size(), greedy.size());
        // With every newline turned into a blank, the two texts must be equal: words and their
        // order stay untouched.
        QCOMPARE(lines.join(u' '), QString(text).replace(u'\n', u' '));
        for (const QString& line : lines) {
            QVERIFY2(QFontMetricsF(font).horizontalAdvance(line) <= width, qPrintable(line));
            // A paragraph of under four words cannot be split without leaving a word alone, as
            // three words give 2 and 1, so it may stand as it is.
            const bool shortParagraph = std::ranges::any_of(text.split(u'\n'), [&](const QString& p) {
                return p == line && wordCount(p) < 4;
            });
            QVERIFY2(wordCount(line) > 1 || shortParagraph, qPrintable(balanced));
        }
    }

    void textThatNeedsNoBalanceStays_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::newRow("fits on one line") << u"Holy holy holy"_s << 100000.0;
        QTest::newRow("one word") << u"Hallelujah"_s << 10.0;
        QTest::newRow("no room at all") << u"Holy holy"_s << 0.0;
        // Each word already has a line to itself and no other break helps, so the text comes back
        // without inserted newlines.
        QTest::newRow("a word wider than the box") << u"Hallelujah amen"_s << 30.0;
    }

    void textThatNeedsNoBalanceStays()
    {
        QFETCH(QString, text);
        QFETCH(double, width);
        QCOMPARE(balanceLineBreaks(semiBoldFont(96), text, width), text);
    }

    // A bold theme's lyric, as the output draws it: the same two lines, the second no
    // longer a lone word under a full first line.
    void boldThemeLyricBreaksEvenly()
    {
        const QString line = u"Amazing grace how sweet the sound"_s;
        // Taken by position, so the id is checked next. A reordered theme list then fails there
        // and not in the pixel checks.
        const Theme bold = builtInThemes().at(1);
        QCOMPARE(bold.id, u"bold-red"_s);
        const QFont font = semiBoldFont(int(bold.lineFontSize));
        const QStringList greedy = platformLines(font, line, 1728);
        QCOMPARE(greedy.size(), 2);
        QCOMPARE(wordCount(greedy.last()), 1);

        // White is taken as the lyric's colour. Anything else drawn in nearly the same white would
        // widen a band or add one.
        const QList<QPair<int, int>> drawn = inkLineExtents(renderSlideFrame(fixture::textSlide({line}), bold), qRgb(255, 255, 255));
        QCOMPARE(drawn.size(), 2);
        const int first = drawn.at(0).second - drawn.at(0).first;
        const int second = drawn.at(1).second - drawn.at(1).first;
        // Each line must be more than half as wide as the other: 1000 and 520 pixels pass, 1000
        // and 480 do not.
        QVERIFY2(second > first / 2 && first > second / 2, qPrintable(u"%1 and %2 px wide"_s.arg(first).arg(second)));
    }
};

// The class with Q_OBJECT lives in this source file, so its moc output has to be included here,
// after the class is complete.
QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
