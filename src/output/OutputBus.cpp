/*
 * Hands every caller the same function-local static, so emitters and listeners meet on one object.
 */
#include "output/OutputBus.h"

namespace ryx {

OutputBus* OutputBus::instance()
{
    static OutputBus bus;
    return &bus;
}

} // namespace ryx
