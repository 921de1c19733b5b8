#pragma once

#include "model/screens/Layer.h"
#include "model/screens/OutputAssignment.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace ryx {

enum class ScreenRole { Audience = 0, Stage = 1, Multiview = 2, Confidence = 3 };

// "audience" and "Audience" for values outside the enum.
QString screenRoleKey(int role);
QString screenRoleDisplayName(int role);

// A content role with the layers it shows and the outputs that carry it.
struct Screen {
    QString id;
    QString name;
    ScreenRole role = ScreenRole::Audience;
    LayerSet visibleLayers = kBaseLayerSet; // always holds the base layers after reading
    QList<OutputAssignment> outputAssignments;
    // The screens a multiview shows; absent and empty differ.
    std::optional<QStringList> multiviewSourceScreenIDs;
};

// The base layers are always added to "visibleLayers", which can only add the others; a
// role word other than exactly "stage", "multiview" or "confidence" reads as audience.
Screen screenFromJson(const QJsonObject& object);
QJsonObject screenToJson(const Screen& screen);

} // namespace ryx
