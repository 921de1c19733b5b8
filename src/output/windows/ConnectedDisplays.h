#pragma once

#include <QString>

class QScreen;

namespace ryx {

// The first connected display with exactly this name, in the platform's order; null when
// none is connected.
QScreen* connectedDisplayNamed(const QString& name);

} // namespace ryx
