#pragma once

#include <benchmark/benchmark.h>

namespace ryx::bench {

// "of60Hz": an iteration's time as a share of a 60 Hz frame (16.7 ms). An inverted rate, so
// the report shows it with an "s": 0.1s is a tenth of a frame.
inline void setOf60Hz(benchmark::State& state)
{
    state.counters["of60Hz"] = benchmark::Counter(double(state.iterations()) / 60,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace ryx::bench
