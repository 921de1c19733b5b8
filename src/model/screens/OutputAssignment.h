#pragma once

#include <QJsonObject>
#include <QString>

namespace ryx {

enum class OutputAssignmentKind { Single = 0, Mirror = 1, Grouped = 2, EdgeBlend = 3 };

// How one output carries its screen. `group` is used by grouped and edge-blend outputs,
// `blendPercent` by edge-blend ones.
struct OutputAssignmentMode {
    OutputAssignmentKind kind = OutputAssignmentKind::Single;
    QString group;
    double blendPercent = 0;
};

// An output that carries a screen.
struct OutputAssignment {
    QString outputID;
    OutputAssignmentMode mode;
};

// Unknown kinds (also a missing one) read as single; only the fields of the kind are read.
OutputAssignmentMode outputAssignmentModeFromJson(const QJsonObject& object);
// Writes only the fields of the kind; a kind outside the enum is written as single.
QJsonObject outputAssignmentModeToJson(const OutputAssignmentMode& mode);

OutputAssignment outputAssignmentFromJson(const QJsonObject& object);
QJsonObject outputAssignmentToJson(const OutputAssignment& assignment);

} // namespace ryx
