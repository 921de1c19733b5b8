/*
 * Defines the accessor that gives every caller the same bus object.
 */
#include "output/overlays/OverlayBus.h"

namespace ryx {

OverlayBus* OverlayBus::instance()
{
    static OverlayBus bus;
    return &bus;
}

} // namespace ryx
