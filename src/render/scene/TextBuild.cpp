/*
 * Splits text into build units and computes their timing. Unit n starts at delay plus n times
 * stagger and runs for duration, so the total is the moment the last unit ends; both timing
 * functions must keep that formula in step.
 */
#include "render/scene/TextBuild.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

QStringList textAnimationUnits(const TextAnimation& animation, const QString& text)
{
    if (animation.unit == TextUnit::Word) {
        static const QRegularExpression whitespace(u"\\s+"_s);
        return text.split(whitespace, Qt::SkipEmptyParts);
    }
    // A character is a whole grapheme, so surrogate pairs and combining marks are never
    // drawn apart from their base.
    QStringList units;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        // The finder returns -1 when it has no further boundary; taking the rest of the text
        // guarantees the loop ends.
        if (end <= start)
            end = text.size();
        if (!text.at(start).isSpace())
            units.append(text.mid(start, end - start));
        start = end;
    }
    return units;
}

double textAnimationDuration(const TextAnimation& animation, qsizetype unitCount)
{
    if (unitCount <= 0)
        return 0;
    // Five units with stagger 0.1, delay 0.2 and duration 0.5 take 1.1 seconds.
    return double(unitCount - 1) * animation.stagger + animation.delay + animation.duration;
}

double textUnitProgress(const TextAnimation& animation, qsizetype unitIndex, double seconds)
{
    const double start = animation.delay + double(unitIndex) * animation.stagger;
    if (animation.duration <= 0)
        return seconds >= start ? 1 : 0;
    const double progress = std::clamp((seconds - start) / animation.duration, 0.0, 1.0);
    return animation.easing.valueAt(progress);
}

} // namespace ryx
