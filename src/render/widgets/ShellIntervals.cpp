/*
 * Scales timer lengths by one process-wide factor, which starts at 1.
 */
#include "render/widgets/ShellIntervals.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace ryx {

namespace {

double& scale()
{
    static double value = 1.0;
    return value;
}

} // namespace

int shellInterval(int ms)
{
    const double scaled = std::round(double(ms) * scale());
    // The lower bound keeps a tiny scale from giving zero: 300 at 0.001 rounds to 0 and becomes 1.
    return int(std::clamp(scaled, 1.0, double(INT_MAX)));
}

void setShellIntervalScaleForTest(double value)
{
    scale() = value > 0 ? value : 1.0;
}

double shellIntervalScale()
{
    return scale();
}

} // namespace ryx
