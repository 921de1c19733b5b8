#pragma once

#include "model/screens/Output.h"
#include "model/screens/Screen.h"

#include <QList>

namespace ryx {

// All screens and outputs, in insertion order. Ids are not forced to be unique; the id
// rules of addScreen produce unique ones.
struct ScreenModel {
    QList<Screen> screens;
    QList<Output> outputs;

    // Copies of the screens whose role value equals `role`, in model order.
    QList<Screen> screensWithRole(int role) const;
};

} // namespace ryx
