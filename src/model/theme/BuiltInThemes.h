#pragma once

#include "model/theme/Theme.h"

#include <QList>

namespace ryx {

// The three themes every library starts from, in order: "default-dark", "bold-red",
// "minimal-white". Their ids are fixed so that stored copies replace them by id. A new
// list at every call.
QList<Theme> builtInThemes();

} // namespace ryx
