#pragma once

#include <QString>
#include <QStringList>

namespace ryx {

// The two roles of the main output windows: their output ids, the %1 of their display
// settings and the first part of their mirrors' output ids.
QString audienceRoleName();
QString stageRoleName();

// The displays that get a mirror of `role`: the stored mirror list without the role's own
// display and without repeats, in stored order.
QStringList mirrorDisplayNames(const QString& role);

} // namespace ryx
