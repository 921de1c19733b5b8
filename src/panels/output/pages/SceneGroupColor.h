#pragma once

#include <QColor>
#include <QString>

namespace ryx {

// A scene group's colour from a palette of six, picked by the name's string hash (seed 0),
// so equal names always share a colour.
QColor sceneGroupColor(const QString& name);

} // namespace ryx
