#pragma once

#include <QCoreApplication>

#include <utility>

namespace ryx::bench {

// One fixture for all the benchmarks of a file, made at first use (inside the application)
// and deleted with the application, before the widgets it holds lose their platform.
template <class Fixture>
Fixture& sharedFixture()
{
    static Fixture* shared = nullptr;
    if (!shared) {
        shared = new Fixture;
        qAddPostRoutine([] { delete std::exchange(shared, nullptr); });
    }
    return *shared;
}

} // namespace ryx::bench
