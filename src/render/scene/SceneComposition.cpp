/*
 * Places lower thirds on a millisecond timeline and answers questions about their timing. The item
 * builders lay out the content and set start, leave and change times; addSceneObstacles then
 * records what an item must rise above, and sceneItemLift turns that into a distance for a given
 * moment. sceneItemActiveRanges feeds both sceneIsAnimating and nextSceneChangeTime, so a new kind
 * of movement has to be added there to be seen by both. The current time is passed in as nowMs,
 * never read from a clock, and the only state kept is the overflow cache.
 */
#include "render/scene/SceneComposition.h"

#include "model/theme/ContentLowerThirdSettings.h"
#include "render/motion/ContentTransitions.h"
#include "render/scene/LowerThirdTemplates.h"
#include "render/scene/TextMeasure.h"

#include <QHash>
#include <QJsonDocument>
#include <QtNumeric>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Durations come from theme JSON: a NaN counts as 0 and huge values stay far inside qint64.
qint64 msOf(double seconds)
{
    constexpr double kLimit = 1.0e15;
    const double ms = seconds * 1000;
    // NaN would pass through the clamp, and converting it to an integer is undefined; the clamp
    // does the same service for huge values. Fractions are dropped, so 1234.5 ms becomes 1234.
    if (std::isnan(ms))
        return 0;
    return qint64(std::trunc(std::clamp(ms, -kLimit, kLimit)));
}

qint64 addMs(qint64 a, qint64 b)
{
    qint64 out = 0;
    // A sum can overflow only when both numbers have the same sign, so the sign of b tells which
    // end to stop at.
    if (qAddOverflow(a, b, &out))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return out;
}

void appendEntranceAndExit(QList<QPair<qint64, qint64>>& ranges, const ThemeLayout& layout, qint64 startMs,
                           std::optional<qint64> leaveMs)
{
    const qint64 entranceEnd = addMs(startMs, msOf(layout.inDuration));
    if (!leaveMs)
        ranges.append({startMs, entranceEnd});
    else if (startMs < *leaveMs)
        ranges.append({startMs, std::min(entranceEnd, *leaveMs)});
    if (leaveMs)
        ranges.append({*leaveMs, addMs(*leaveMs, msOf(layout.outDuration))});
}

std::optional<ContentLowerThirdSettings> settingsOf(const Theme& theme)
{
    return theme.contentLowerThirds;
}

// Process-wide, GUI thread only; destroyed at exit.
QHash<QString, bool>& overflowCache()
{
    static QHash<QString, bool> cache;
    return cache;
}

} // namespace

Scene lowerThirdSceneItems(const LowerThird* current, qint64 currentStartMs, const std::optional<LowerThird>& leaving,
                           qint64 leaveMs, const QList<ContentTemplate>& templates)
{
    Scene scene;
    if (leaving) {
        SceneItem item;
        // With the time in the id, the same lower third leaving at another moment gives a
        // different item.
        item.id = u"out-%1-%2"_s.arg(leaving->id).arg(leaveMs);
        item.layout = layoutLowerThird(*leaving, templates);
        // The real start is not passed in, so the item is dated back from its leave time.
        item.startMs = addMs(leaveMs, -kLeavingItemLeadMs);
        item.leaveMs = leaveMs;
        scene.append(item);
    }
    if (current) {
        SceneItem item;
        item.id = u"in-%1-%2"_s.arg(current->id).arg(currentStartMs);
        item.layout = layoutLowerThird(*current, templates);
        item.startMs = currentStartMs;
        // Auto-hide counts from the start of the item, entrance included, and not from the moment
        // it is fully shown.
        if (current->autoHideSeconds)
            item.leaveMs = addMs(currentStartMs, msOf(*current->autoHideSeconds));
        scene.append(item);
    }
    return scene;
}

Scene contentLowerThirdSceneItems(const std::optional<ThemeContent>& current, qint64 startMs,
                                  const std::optional<ThemeContent>& previous, qint64 changeMs,
                                  const std::optional<ThemeContent>& leaving, qint64 leaveMs, const Theme& theme)
{
    Scene scene;
    if (leaving) {
        SceneItem item;
        item.id = u"content-out-%1"_s.arg(leaveMs);
        item.layout = layoutContentLowerThird(*leaving, theme);
        item.startMs = addMs(leaveMs, -kLeavingItemLeadMs);
        item.leaveMs = leaveMs;
        scene.append(item);
    }
    if (current) {
        SceneItem item;
        item.id = u"content-%1-%2"_s.arg(current->kind).arg(startMs);
        item.layout = layoutContentLowerThird(*current, theme);
        item.startMs = startMs;
        // Without a positive change time there is no moment to animate from, and the current
        // content simply stands alone.
        if (previous && changeMs > 0)
            item.previous = SceneItem::Previous{layoutContentLowerThird(*previous, theme), changeMs};
        scene.append(item);
    }
    return scene;
}

Scene addSceneObstacles(const Scene& scene, const Scene& obstacles)
{
    if (obstacles.isEmpty())
        return scene;
    Scene out;
    out.reserve(scene.size());
    for (const SceneItem& a : scene) {
        SceneItem copy = a;
        for (const SceneItem& b : obstacles) {
            // Positive when the item reaches into the gap kept above the obstacle. A bottom edge
            // at 1000 and an obstacle top at 980 overlap by 20 plus the gap.
            const double overlap = a.layout.bottomEdge() - (b.layout.topEdge() - kObstacleGap);
            // An obstacle without objects draws nothing, so nothing has to move for it. The times
            // are copied along because the lift follows the obstacle's own entrance and exit.
            if (overlap > 0 && !b.layout.objects.isEmpty())
                copy.obstacles.append(SceneObstacle{b.layout, b.startMs, b.leaveMs, overlap});
        }
        out.append(copy);
    }
    return out;
}

ThemeLayout layoutLowerThird(const LowerThird& lowerThird, const QList<ContentTemplate>& templates)
{
    return layoutTheme(resolveLowerThirdTheme(lowerThird, templates), lowerThird, measureText);
}

ThemeLayout layoutContentLowerThird(const ThemeContent& content, const Theme& theme)
{
    const auto settings = settingsOf(theme);
    return layoutThemeContent(content, resolveContentTemplate(content, settings, theme.slides), settings, measureText);
}

bool contentLowerThirdOverflows(const ThemeContent& content, const Theme& theme)
{
    const auto settings = settingsOf(theme);
    const ContentTemplate tmpl = resolveContentTemplate(content, settings, theme.slides);

    // The token values in a stable order; the template and settings as stored, so an
    // edited template or changed settings never reuse an answer given for the old ones.
    const TokenMap tokens = content.tokenMap();
    QStringList keys = tokens.keys();
    keys.sort();
    QStringList values;
    values.reserve(keys.size());
    for (const QString& k : keys)
        values.append(tokens.value(k));
    // The separator keeps neighbouring values apart; without it "ab" and "c" would hash like "a"
    // and "bc".
    const size_t h = qHash(values.join(QChar(0x1F)), 0);
    const QByteArray look = QJsonDocument(contentTemplateToJson(tmpl)).toJson(QJsonDocument::Compact)
                            + (settings ? QJsonDocument(contentLowerThirdSettingsToJson(*settings))
                                              .toJson(QJsonDocument::Compact)
                                        : QByteArray());
    const QString key = tmpl.id + u'|' + theme.id + u'|' + QString::number(h) + u'|' + content.kind + content.lyrics
                        + content.verse + u'|' + QString::number(qHash(look, 0)) + u'|' + QString::number(look.size());

    QHash<QString, bool>& cache = overflowCache();
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    // The whole cache is dropped rather than single entries, and the next questions are measured
    // afresh. As the test comes before the insertion, the cache can hold one entry more than the
    // limit.
    if (cache.size() > kOverflowCacheLimit)
        cache.clear();
    // The layout, with its text measuring, runs only on a cache miss.
    const bool overflow = layoutThemeContent(content, tmpl, settings, measureText).overflow;
    cache.insert(key, overflow);
    return overflow;
}

qsizetype contentOverflowCacheSize()
{
    return overflowCache().size();
}

QList<QPair<qint64, qint64>> sceneItemActiveRanges(const SceneItem& item)
{
    QList<QPair<qint64, qint64>> ranges;
    appendEntranceAndExit(ranges, item.layout, item.startMs, item.leaveMs);
    // The change from the previous content lasts as long as composeTransition mixes the two
    // layouts, since both use transitionDuration.
    if (item.previous) {
        const double d = transitionDuration(item.layout, item.previous->layout);
        ranges.append({item.previous->changedAtMs, addMs(item.previous->changedAtMs, msOf(d))});
    }
    // The item itself moves while an obstacle comes or goes, so the obstacle's ranges count as its
    // own.
    for (const SceneObstacle& o : item.obstacles)
        appendEntranceAndExit(ranges, o.layout, o.startMs, o.leaveMs);
    return ranges;
}

double sceneItemLift(const SceneItem& item, qint64 nowMs)
{
    double lift = 0;
    for (const SceneObstacle& o : item.obstacles) {
        // The lift grows with the obstacle's presence: half present with an overlap of 40 lifts by
        // 20. Several obstacles do not add up; the greatest lift is enough to clear each of them.
        const double p = o.layout.presence(sceneItemPhase(o.layout, nowMs, o.startMs, o.leaveMs));
        const double l = p * o.overlap;
        if (l > lift) // NaN never wins
            lift = l;
    }
    return lift;
}

bool sceneIsAnimating(const Scene& scene, qint64 nowMs)
{
    for (const SceneItem& item : scene) {
        if (item.layout.isAnimatingIn(sceneItemPhase(item.layout, nowMs, item.startMs, item.leaveMs)))
            return true;
        // The phase alone does not show content changes or moving obstacles, so the ranges are
        // checked too. Both ends are inclusive, so the moment at which a movement ends still
        // counts as animating.
        for (const auto& r : sceneItemActiveRanges(item)) {
            if (r.first <= nowMs && nowMs <= r.second)
                return true;
        }
    }
    return false;
}

bool sceneFinished(const Scene& scene, qint64 nowMs)
{
    for (const SceneItem& item : scene) {
        // An item with nothing to draw must not keep the scene from finishing. An empty scene is
        // finished at once.
        if (item.layout.objects.isEmpty())
            continue;
        if (sceneItemPhase(item.layout, nowMs, item.startMs, item.leaveMs).kind != ScenePhase::Gone)
            return false;
    }
    return true;
}

std::optional<qint64> nextSceneChangeTime(const Scene& scene, qint64 nowMs)
{
    std::optional<qint64> best;
    const auto consider = [&](qint64 t) {
        // Only times strictly after now qualify, so asking again at the returned time moves on to
        // a later one or to none.
        if (t > nowMs && (!best || t < *best))
            best = t;
    };
    for (const SceneItem& item : scene) {
        if (item.leaveMs)
            consider(*item.leaveMs);
        // A loop takes over when the entrance ends, and that moment is not the start of any range.
        if (item.layout.loopDuration > 0)
            consider(addMs(item.startMs, msOf(item.layout.inDuration)));
        // Only the starts are needed, because sceneIsAnimating already answers true from the start
        // of a range to its end.
        for (const auto& r : sceneItemActiveRanges(item))
            consider(r.first);
    }
    return best;
}

Scene settledScene(const Scene& scene, qint64 nowMs)
{
    Scene out;
    for (const SceneItem& item : scene) {
        const int kind = sceneItemPhase(item.layout, nowMs, item.startMs, item.leaveMs).kind;
        // Items that are leaving or gone have no settled look and are dropped.
        if (kind != ScenePhase::Entering && kind != ScenePhase::Shown)
            continue;
        SceneItem copy = item;
        // The start is moved back so that the entrance ended 1 ms ago: with now at 10000 and an
        // entrance of 500 ms it becomes 9499. Without a leave time the copy then stays shown.
        copy.startMs = addMs(addMs(nowMs, -msOf(item.layout.inDuration)), -1);
        copy.leaveMs.reset();
        out.append(copy);
    }
    return out;
}

SceneItem stillSceneItem(const ThemeLayout& layout)
{
    SceneItem item;
    item.id = u"still"_s;
    item.layout = layout;
    // One day before time zero, so at time 0 an entrance shorter than a day is already over; with
    // no leave time set, the item does not go away.
    item.startMs = -86'400'000;
    return item;
}

} // namespace ryx
