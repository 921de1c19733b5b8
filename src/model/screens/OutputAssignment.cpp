/*
 * Converts an output assignment, and the mode nested in it under "mode", to and from JSON. The
 * word under "kind" selects which further fields are read, and the enum value selects which are
 * written. Fields that do not belong to the kind keep their defaults on reading and are dropped on
 * writing.
 */
#include "model/screens/OutputAssignment.h"

#include "model/JsonRead.h"

using namespace Qt::StringLiterals;

namespace ryx {

OutputAssignmentMode outputAssignmentModeFromJson(const QJsonObject& object)
{
    OutputAssignmentMode mode;
    const QString kind = readText(object, "kind"_L1);
    if (kind == "mirror"_L1) {
        mode.kind = OutputAssignmentKind::Mirror;
    } else if (kind == "grouped"_L1) {
        mode.kind = OutputAssignmentKind::Grouped;
        mode.group = readText(object, "group"_L1);
    } else if (kind == "edgeBlend"_L1) {
        mode.kind = OutputAssignmentKind::EdgeBlend;
        mode.group = readText(object, "group"_L1);
        mode.blendPercent = readDouble(object, "blendPercent"_L1, 0);
    }
    return mode;
}

QJsonObject outputAssignmentModeToJson(const OutputAssignmentMode& mode)
{
    // There is no default label, so a compiler can warn when a new enumerator is not handled.
    // Single and values outside the enum both reach the return after the switch.
    switch (mode.kind) {
    case OutputAssignmentKind::Mirror:
        return {{"kind"_L1, u"mirror"_s}};
    case OutputAssignmentKind::Grouped:
        return {{"kind"_L1, u"grouped"_s}, {"group"_L1, mode.group}};
    case OutputAssignmentKind::EdgeBlend:
        return {{"kind"_L1, u"edgeBlend"_s}, {"group"_L1, mode.group}, {"blendPercent"_L1, mode.blendPercent}};
    case OutputAssignmentKind::Single:
        break;
    }
    return {{"kind"_L1, u"single"_s}};
}

OutputAssignment outputAssignmentFromJson(const QJsonObject& object)
{
    OutputAssignment assignment;
    assignment.outputID = readText(object, "outputID"_L1);
    // A "mode" that is missing or not an object becomes an empty object here, which reads as
    // single.
    assignment.mode = outputAssignmentModeFromJson(object.value("mode"_L1).toObject());
    return assignment;
}

QJsonObject outputAssignmentToJson(const OutputAssignment& assignment)
{
    return {{"outputID"_L1, assignment.outputID}, {"mode"_L1, outputAssignmentModeToJson(assignment.mode)}};
}

} // namespace ryx
