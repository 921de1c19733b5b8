/*
 * Finds a look's settings for a screen and converts looks to and from JSON. The assignments are
 * stored as an object whose member names are the screen ids, with each value converted by the
 * functions of LookScreenAssignment.
 */
#include "model/screens/Look.h"

#include "model/JsonRead.h"

using namespace Qt::StringLiterals;

namespace ryx {

std::optional<LookScreenAssignment> Look::assignmentFor(const QString& screenId) const
{
    const auto found = screenAssignments.constFind(screenId);
    // An empty result keeps "no settings for this screen" apart from a default assignment, which
    // would show the base layers.
    if (found == screenAssignments.constEnd())
        return std::nullopt;
    return *found;
}

Look lookFromJson(const QJsonObject& object)
{
    Look look;
    look.id = readText(object, "id"_L1);
    look.name = readText(object, "name"_L1);
    look.globalThemeID = readText(object, "globalThemeID"_L1);
    const QJsonObject assignments = object.value("screenAssignments"_L1).toObject();
    // Screen ids are taken as they stand, without a check that such a screen exists.
    for (auto it = assignments.begin(); it != assignments.end(); ++it)
        look.screenAssignments.insert(it.key(), lookScreenAssignmentFromJson(it.value().toObject()));
    return look;
}

QJsonObject lookToJson(const Look& look)
{
    QJsonObject assignments;
    for (auto it = look.screenAssignments.begin(); it != look.screenAssignments.end(); ++it)
        assignments.insert(it.key(), lookScreenAssignmentToJson(it.value()));
    QJsonObject object{{"id"_L1, look.id}, {"name"_L1, look.name}, {"screenAssignments"_L1, assignments}};
    // An empty theme id means that the look sets no theme, so its key is left out; id and name are
    // written even when empty.
    if (!look.globalThemeID.isEmpty())
        object.insert("globalThemeID"_L1, look.globalThemeID);
    return object;
}

} // namespace ryx
