#pragma once

#include "model/screens/StageElement.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace ryx {

// What a stage display shows the performers: a canvas with a background and elements.
struct StageLayout {
    QString id = QStringLiteral("default");
    QString name = QStringLiteral("Default");
    double canvasWidth = 1920;
    double canvasHeight = 1080;
    QColor backgroundColor{0, 0, 0};
    QList<StageElement> objects;
};

// An empty or unreadable object gives the default: "default", "Default", 1920 x 1080,
// black, no elements.
StageLayout stageLayoutFromJson(const QJsonObject& object);
QJsonObject stageLayoutToJson(const StageLayout& layout);

} // namespace ryx
