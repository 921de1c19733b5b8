#pragma once

#include "model/LookScreenAssignment.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

namespace ryx {

// A named set of per-screen settings, with an optional theme for every screen.
struct Look {
    QString id;
    QString name;
    QMap<QString, LookScreenAssignment> screenAssignments; // by screen id
    QString globalThemeID;
};

// A member of "screenAssignments" that is not an object gives an assignment with no
// visible layers.
Look lookFromJson(const QJsonObject& object);
QJsonObject lookToJson(const Look& look);

} // namespace ryx
