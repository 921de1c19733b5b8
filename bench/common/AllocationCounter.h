#pragma once

// Benchmarks of per-frame paths link AllocationCounter.cpp, which replaces the global
// operator new to count every heap allocation of the process.
namespace ryx::bench {

long long allocationCount();

// A zero count only means something when the replaced operator new is really in use.
bool allocationCounterIsLive();

} // namespace ryx::bench
