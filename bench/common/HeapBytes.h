#pragma once

#include <cstddef>

// Benchmarks that report memory link HeapBytes.cpp, which wraps the C allocator (Qt's
// containers allocate with malloc, not operator new) to count the bytes in use and their
// peak. Under AddressSanitizer, which owns the allocator, it counts through the
// sanitizer's allocation hooks; under ThreadSanitizer the counter is not live.
namespace ryx::bench {

std::size_t heapBytesInUse();
std::size_t peakHeapBytes();
// Starts a new peak from the bytes in use now.
void resetPeakHeapBytes();
bool heapByteCounterIsLive();

} // namespace ryx::bench
