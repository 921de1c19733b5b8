#include "render/slides/LineBalance.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The breaks are chosen among every split of the words, which costs the square of their
// number; a lyric line has a handful, and a paragraph far longer is left to the platform.
constexpr qsizetype kMaxBalancedWords = 48;

// The paragraph broken into exactly `lines` lines no wider than `width`, the sum of the
// squared line widths as small as it can be (for a fixed set of words that is the most
// even split); empty when no such split exists.
QStringList evenSplit(const QStringList& words, const std::vector<double>& advances, double space, qsizetype lines,
                      double width)
{
    const qsizetype m = words.size();
    std::vector<double> prefix(size_t(m) + 1, 0.0);
    for (qsizetype i = 0; i < m; ++i)
        prefix[size_t(i) + 1] = prefix[size_t(i)] + advances[size_t(i)];
    const auto span = [&](qsizetype from, qsizetype to) {
        return prefix[size_t(to)] - prefix[size_t(from)] + double(to - from - 1) * space;
    };

    constexpr double kNone = std::numeric_limits<double>::infinity();
    const size_t columns = size_t(m) + 1;
    std::vector<double> cost(size_t(lines + 1) * columns, kNone);
    std::vector<qsizetype> from(size_t(lines + 1) * columns, -1);
    cost[0] = 0;
    for (qsizetype k = 1; k <= lines; ++k) {
        for (qsizetype j = k; j <= m; ++j) {
            for (qsizetype i = k - 1; i < j; ++i) {
                const double before = cost[size_t(k - 1) * columns + size_t(i)];
                const double w = span(i, j);
                if (before == kNone || w > width)
                    continue;
                const double total = before + w * w;
                double& best = cost[size_t(k) * columns + size_t(j)];
                if (total < best) {
                    best = total;
                    from[size_t(k) * columns + size_t(j)] = i;
                }
            }
        }
    }
    if (cost[size_t(lines) * columns + size_t(m)] == kNone)
        return {};

    QStringList split;
    qsizetype end = m;
    for (qsizetype k = lines; k >= 1; --k) {
        const qsizetype start = from[size_t(k) * columns + size_t(end)];
        split.prepend(words.mid(start, end - start).join(u' '));
        end = start;
    }
    return split;
}

QString balancedParagraph(const QFont& font, const QFontMetricsF& metrics, const QString& paragraph, double width)
{
    const QStringList words = paragraph.split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2 || words.size() > kMaxBalancedWords)
        return paragraph;
    std::vector<double> advances;
    advances.reserve(size_t(words.size()));
    double total = 0;
    for (const QString& word : words) {
        advances.push_back(metrics.horizontalAdvance(word));
        total += advances.back();
    }
    const double space = metrics.horizontalAdvance(u" "_s);
    if (total + double(words.size() - 1) * space <= width)
        return paragraph;

    const qsizetype lines = platformLines(font, paragraph, width).size();
    if (lines < 2 || lines > words.size())
        return paragraph;
    const QStringList split = evenSplit(words, advances, space, lines, width);
    // The sums leave out kerning across words: each line is checked as the platform sets
    // it, so the hand breaks never add a line of their own.
    for (const QString& line : split) {
        if (metrics.horizontalAdvance(line) > width || platformLines(font, line, width).size() != 1)
            return paragraph;
    }
    return split.isEmpty() ? paragraph : split.join(u'\n');
}

} // namespace

QStringList platformLines(const QFont& font, const QString& text, double width)
{
    QString laidOut = text;
    laidOut.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QStringView part = QStringView(laidOut).mid(line.textStart(), line.textLength());
        while (!part.isEmpty() && part.back().isSpace())
            part.chop(1);
        lines.append(part.toString());
    }
    layout.endLayout();
    return lines;
}

QString balanceLineBreaks(const QFont& font, const QString& text, double width)
{
    if (!(width > 0) || !std::isfinite(width) || !text.contains(u' '))
        return text;
    const QFontMetricsF metrics(font);
    QStringList paragraphs = text.split(u'\n');
    for (QString& paragraph : paragraphs)
        paragraph = balancedParagraph(font, metrics, paragraph, width);
    return paragraphs.join(u'\n');
}

} // namespace ryx
