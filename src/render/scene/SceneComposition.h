#pragma once

#include "model/service/LowerThird.h"
#include "model/theme/Theme.h"
#include "model/theme/ThemeContent.h"
#include "render/scene/SceneItem.h"
#include "render/scene/ThemeLayout.h"

#include <QList>
#include <QPair>
#include <QtGlobal>

#include <optional>

// Scenes of lower thirds and content lower thirds built from plain presentation state, and
// the questions the outputs ask about them over time (when to repaint, when to drop).
namespace ryx {

// Later items are drawn over earlier ones.
using Scene = QList<SceneItem>;

// A leaving item starts this long before its exit, so it is fully shown when it leaves.
inline constexpr qint64 kLeavingItemLeadMs = 3'600'000;
// Gap kept between a lower third and the content lower third under it, frame fraction.
inline constexpr double kObstacleGap = 0.018;
// The overflow cache is emptied when it grows past this many answers.
inline constexpr qsizetype kOverflowCacheLimit = 4096;

// The leaving lower third (if any) first, then the one on air; an auto-hide gives it a
// leave time.
Scene lowerThirdSceneItems(const LowerThird* current, qint64 currentStartMs, const std::optional<LowerThird>& leaving,
                           qint64 leaveMs, const QList<ContentTemplate>& templates);
// The leaving content (if any) first, then the current one, changing from previous at
// changeMs when changeMs > 0.
Scene contentLowerThirdSceneItems(const std::optional<ThemeContent>& current, qint64 startMs,
                                  const std::optional<ThemeContent>& previous, qint64 changeMs,
                                  const std::optional<ThemeContent>& leaving, qint64 leaveMs, const Theme& theme);
// Each item records the items of obstacles (with objects) that its bottom reaches into.
Scene addSceneObstacles(const Scene& scene, const Scene& obstacles);

ThemeLayout layoutLowerThird(const LowerThird& lowerThird, const QList<ContentTemplate>& templates);
ThemeLayout layoutContentLowerThird(const ThemeContent& content, const Theme& theme);
// Cached per template, theme and content; the key holds the content's token values, and
// the template's own text so an edited template is judged afresh.
bool contentLowerThirdOverflows(const ThemeContent& content, const Theme& theme);
// How many distinct answers the overflow cache holds; for tests.
qsizetype contentOverflowCacheSize();

// Closed ranges in which the item moves: entrance first, exit, content change, obstacles'.
QList<QPair<qint64, qint64>> sceneItemActiveRanges(const SceneItem& item);
// How far up the item is pushed at nowMs by its obstacles' presence; 0 or more.
double sceneItemLift(const SceneItem& item, qint64 nowMs);
bool sceneIsAnimating(const Scene& scene, qint64 nowMs);
// Every item with objects is gone; true for an empty scene.
bool sceneFinished(const Scene& scene, qint64 nowMs);
// The earliest later time something starts to move, for callers idle until then.
std::optional<qint64> nextSceneChangeTime(const Scene& scene, qint64 nowMs);
// Entering and shown items 1 ms into their shown phase and staying; the rest dropped.
Scene settledScene(const Scene& scene, qint64 nowMs);
// A look shown past its entrance at every time from 0 on.
SceneItem stillSceneItem(const ThemeLayout& layout);

} // namespace ryx
