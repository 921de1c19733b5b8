#pragma once

namespace ryx {

// The compiled-in resources (fonts, style sheet, icons, licences) register themselves when
// this library loads. A library that only opens ":/" paths takes no symbol from it, and a
// linker that drops unused libraries (the default without sanitizers) would drop it; code
// that reads the resources calls this so the dependency stays. It does nothing else.
void linkBundledResources();

} // namespace ryx
