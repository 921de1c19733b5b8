/*
 * Converts a Screen to and from JSON and turns role numbers into stored words or display names. A
 * screen's assignments are converted one by one in list order by the functions of
 * OutputAssignment, its layers by those of Layer.
 */
#include "model/screens/Screen.h"

#include "model/JsonRead.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
// Both tables are indexed by ScreenRole, so they need the same order: index 2 gives "multiview" as
// the stored word and "MultiView" as the name.
constexpr WordTable kRoleWords = {"audience", "stage", "multiview", "confidence"};
constexpr WordTable kRoleNames = {"Audience", "Stage", "MultiView", "Confidence"};
} // namespace

QString screenRoleKey(int role)
{
    return enumWord(role, kRoleWords, "audience");
}

QString screenRoleDisplayName(int role)
{
    return enumWord(role, kRoleNames, "Audience");
}

Screen screenFromJson(const QJsonObject& object)
{
    Screen screen;
    screen.id = readText(object, "id"_L1);
    screen.name = readText(object, "name"_L1);
    screen.role = enumFromWord(readText(object, "role"_L1), kRoleWords, ScreenRole::Audience);
    // Without the key the default set from Screen stays, which already is the base set.
    if (object.contains("visibleLayers"_L1)) {
        screen.visibleLayers = layerSetFromJson(object.value("visibleLayers"_L1));
        screen.visibleLayers.unite(kBaseLayerSet);
    }
    // A missing or non-array value gives an empty array, hence a screen without outputs. Elements
    // that are not objects are not skipped; they are read as empty objects, so the count stays the
    // same.
    const QJsonArray assignments = object.value("outputAssignments"_L1).toArray();
    screen.outputAssignments.reserve(assignments.size());
    for (const QJsonValue& element : assignments)
        screen.outputAssignments.append(outputAssignmentFromJson(element.toObject()));
    if (object.contains("multiviewSourceScreenIDs"_L1))
        screen.multiviewSourceScreenIDs = readStringList(object, "multiviewSourceScreenIDs"_L1);
    return screen;
}

QJsonObject screenToJson(const Screen& screen)
{
    QJsonArray assignments;
    for (const OutputAssignment& assignment : screen.outputAssignments)
        assignments.append(outputAssignmentToJson(assignment));
    QJsonObject object{
        {"id"_L1, screen.id},
        {"name"_L1, screen.name},
        {"role"_L1, screenRoleKey(int(screen.role))},
        {"visibleLayers"_L1, layerSetToJson(screen.visibleLayers)},
        {"outputAssignments"_L1, assignments},
    };
    // A set but empty list is written as an empty array, so it does not come back as absent.
    if (screen.multiviewSourceScreenIDs)
        object.insert("multiviewSourceScreenIDs"_L1, QJsonArray::fromStringList(*screen.multiviewSourceScreenIDs));
    return object;
}

} // namespace ryx
