#pragma once

#include <cstdlib>

namespace ryx::fuzz {

// A broken property ends the run as a crash, so the fuzzer keeps the input that broke it.
inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace ryx::fuzz
