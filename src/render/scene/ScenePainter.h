#pragma once

#include "model/motion/TextAnimation.h"
#include "model/theme/ThemeObject.h"
#include "render/motion/MotionState.h"
#include "render/scene/SceneComposition.h"
#include "render/scene/ScenePhase.h"
#include "render/scene/ThemeLayout.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// Draws scenes into any painter: the 1920x1080 canvas scaled onto the target, each item
// lifted over its obstacles and composed with its content change, each object with its
// motion (transform, opacity, masks, blur) and its text build.
namespace ryx {

// Blur radii above this many canvas pixels draw as this much: theme JSON is unbounded.
inline constexpr double kMaxSceneBlur = 200;

void paintScene(QPainter& painter, const QRectF& target, const Scene& scene, qint64 nowMs);
// One object with its motion state; returns its canvas rectangle.
QRectF paintSceneObject(QPainter& painter, const LaidOutObject& object, const MotionState& state,
                        const ScenePhase& objectPhase, QPointF groupPivot);
// The object's kind in rect (canvas pixels); a text entering with a build plays it.
void drawThemeObject(QPainter& painter, const LaidOutObject& object, const QRectF& rect, const ScenePhase& objectPhase);
// Word-wrapped, vertically centred, aligned as the object, with its soft shadow.
void drawPlainText(QPainter& painter, const ThemeObject& object, const QRectF& rect, const QString& text);
// The text unit by unit (characters or words) at their progress after seconds.
void drawTextBuild(QPainter& painter, const ThemeObject& object, const QRectF& rect, const QString& text,
                   const TextAnimation& animation, double seconds);
// A look settled and zoomed onto its objects over a grey gradient, for the lower-thirds list.
QImage renderLowerThirdThumbnail(const ThemeLayout& layout, QSize size, double devicePixelRatio);

} // namespace ryx
