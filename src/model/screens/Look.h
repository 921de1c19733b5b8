#pragma once

#include "model/screens/LookScreenAssignment.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <optional>

namespace ryx {

// A named set of per-screen settings, with an optional theme for every screen.
struct Look {
    QString id;
    QString name;
    QMap<QString, LookScreenAssignment> screenAssignments; // by screen id
    QString globalThemeID;

    // The look's own settings for the screen; nothing when it has none.
    std::optional<LookScreenAssignment> assignmentFor(const QString& screenId) const;
};

// A member of "screenAssignments" that is not an object gives an assignment with no
// visible layers.
Look lookFromJson(const QJsonObject& object);
QJsonObject lookToJson(const Look& look);

} // namespace ryx
