#pragma once

#include <functional>

namespace ryx {

// Runs work over [0, rows) split into bands on worker threads of its own and
// returns when every band is done; the calling thread works too. For per-frame
// image work the GUI thread must finish before it paints. Bands never overlap.
void forEachRowBand(int rows, const std::function<void(int begin, int end)>& work);

} // namespace ryx
