#pragma once

#include "model/Output.h"
#include "model/Screen.h"

#include <QList>

namespace ryx {

// All screens and outputs, in insertion order. Ids are not forced to be unique; the id
// rules of addScreen produce unique ones.
struct ScreenModel {
    QList<Screen> screens;
    QList<Output> outputs;
};

} // namespace ryx
