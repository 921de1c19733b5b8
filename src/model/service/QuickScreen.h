#pragma once

#include <QString>

namespace ryx {

// A typed message on air.
struct QuickScreen {
    bool shown = false;
    QString text;
    int target = 1; // 0 all outputs, 1 stage outputs only, 2 audience outputs only
};

} // namespace ryx
