#pragma once

#include "render/scene/ScenePhase.h"
#include "render/scene/ThemeLayout.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// One laid-out thing on a screen (a lower third, a content lower third) and its life:
// entering from its start for the layout's entrance, shown, leaving from its leave time
// for the exit, then gone. Times are milliseconds on the caller's clock.
namespace ryx {

// Another item below this one that pushes it up while it is present.
struct SceneObstacle {
    ThemeLayout layout;
    qint64 startMs = 0;
    std::optional<qint64> leaveMs;
    double overlap = 0; // frame fraction to rise by when the other item is fully present
};

struct SceneItem {
    // The layout shown before the content last changed, and when it changed.
    struct Previous {
        ThemeLayout layout;
        qint64 changedAtMs = 0;
    };

    QString id; // unique within its scene
    ThemeLayout layout;
    qint64 startMs = 0;
    std::optional<qint64> leaveMs;
    std::optional<Previous> previous;
    QList<SceneObstacle> obstacles;
};

// The phase at nowMs: leaving from leaveMs for the exit, then gone; before that entering
// from startMs (earlier times count as the start) for the entrance, then shown.
ScenePhase sceneItemPhase(const ThemeLayout& layout, qint64 nowMs, qint64 startMs, std::optional<qint64> leaveMs);

} // namespace ryx
