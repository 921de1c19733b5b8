/*
 * Finds a place to break one line into two parts of similar length. Three searches run in order of
 * preference: sentence marks, then comma or dash, then plain whitespace. A later search runs only
 * when the earlier ones found nothing, so a full stop within the tolerance beats a comma nearer
 * the middle.
 */
#include "render/scene/LowerThirdLineSplit.h"

#include <QStringView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Position after the punctuation mark nearest the middle that is followed by whitespace
// and lies within the tolerance of it; -1 when none.
qsizetype breakAfterPunctuation(const QString& text, QStringView marks, qsizetype middle, qsizetype tolerance)
{
    qsizetype best = -1;
    qsizetype bestDistance = 0;
    // The bounds keep the look at the next character inside the text, and skip a mark in first
    // position.
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (!marks.contains(text.at(i)) || !text.at(i + 1).isSpace())
            continue;
        const qsizetype distance = std::abs(middle - i);
        if (distance <= tolerance && (best < 0 || distance < bestDistance)) {
            best = i;
            bestDistance = distance;
        }
    }
    // One past the mark, so that the mark stays at the end of the first part.
    return best < 0 ? -1 : best + 1;
}

qsizetype nearestWhitespace(const QString& text, qsizetype middle)
{
    qsizetype best = -1;
    qsizetype bestDistance = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text.at(i).isSpace())
            continue;
        const qsizetype distance = std::abs(middle - i);
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

std::optional<std::pair<QString, QString>> splitLowerThirdLine(const QString& text)
{
    const qsizetype n = text.size();
    if (n < 2)
        return std::nullopt;
    const qsizetype middle = n / 2;
    // For 20 characters the tolerance is 8, so marks at positions 2 to 18 qualify; for 60 it is
    // 15, which gives 15 to 45.
    const qsizetype tolerance = std::max<qsizetype>(8, n / 4);
    qsizetype at = breakAfterPunctuation(text, u".;:!?", middle, tolerance);
    if (at < 0)
        at = breakAfterPunctuation(text, u",\u2014", middle, tolerance);
    if (at < 0)
        at = nearestWhitespace(text, middle);
    if (at < 0)
        return std::nullopt;
    QString first = text.left(at).trimmed();
    QString second = text.mid(at).trimmed();
    // Whitespace at the very start or end can be the only break found, which leaves one part empty
    // after trimming.
    if (first.isEmpty() || second.isEmpty())
        return std::nullopt;
    return std::pair{std::move(first), std::move(second)};
}

} // namespace ryx
