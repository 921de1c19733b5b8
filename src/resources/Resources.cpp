#include "resources/Resources.h"

// The resources of this library are registered by the object files Qt generates for them.

namespace ryx {

void linkBundledResources() {}

} // namespace ryx
