// Evaluating one object's motion state at one instant, as every output, preview and editor
// canvas does for every animated object of every painted frame. The evaluation must not
// touch the heap: global operator new is replaced to count calls, and the count during the
// timed loop is reported as the "allocations" counter (it must stay 0).
#include "render/motion/MotionEvaluation.h"
#include "model/motion/MotionPresets.h"

#include "common/AllocationCounter.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// A typical lower-third title: a masked entrance, a gentle loop and a fading exit, with
// a text build and a change block that evaluation must step over.
std::optional<ryx::ObjectMotion> titleMotion()
{
    ryx::ObjectMotion motion;
    motion.in = ryx::entrancePresetAnimation(u"emergeUp"_s, 0.6, 0.1);
    motion.in->tracks.append(ryx::opacityFadeInTrack(0.3, 0.1, ryx::Easing::easeOut()));
    motion.out = ryx::exitPresetAnimation(u"defocus"_s, 0.4, 0, ryx::Easing::easeIn());
    ryx::KeyframeAnimation loop;
    loop.tracks.append(ryx::KeyframeTrack(ryx::KeyframeProperty::Scale, {{0, 1, ryx::Easing::linear()},
                                                                         {1.5, 1.03, ryx::Easing::easeInOut()},
                                                                         {3, 1, ryx::Easing::easeInOut()}}));
    motion.loop = loop;
    motion.text = ryx::TextAnimation{};
    motion.change = ryx::ChangeMotion{};
    return motion;
}

// A zero count only means something when the replaced operator new is really in use.
void report(benchmark::State& state, long long allocations)
{
    state.counters["allocations"] = double(allocations);
    if (!ryx::bench::allocationCounterIsLive())
        state.SkipWithError("allocation counter is not active");
    else if (allocations != 0)
        state.SkipWithError("motion evaluation allocated");
}

// One call per iteration, the phase and time moving as they do from frame to frame.
void BM_ObjectMotionState(benchmark::State& state)
{
    const std::optional<ryx::ObjectMotion> motion = titleMotion();
    const int phase = int(state.range(0));
    double seconds = 0;
    const long long before = ryx::bench::allocationCount();
    for (auto _ : state) {
        const ryx::MotionState s = ryx::objectMotionStateAt(motion, {phase, seconds});
        benchmark::DoNotOptimize(s);
        seconds += 1.0 / 60;
        if (seconds > 4)
            seconds = 0;
    }
    report(state, ryx::bench::allocationCount() - before);
}

// The raw keyframe evaluation of a busier animation: every property animated.
void BM_MotionStateAllProperties(benchmark::State& state)
{
    ryx::KeyframeAnimation animation;
    for (int p = 0; p <= int(ryx::KeyframeProperty::Blur); ++p) {
        animation.tracks.append(ryx::KeyframeTrack(ryx::KeyframeProperty(p), {{0, 0, ryx::Easing::linear()},
                                                                              {0.5, 1, ryx::Easing::expoOut()},
                                                                              {1, 0.5, ryx::Easing::backOut()}}));
    }
    const std::optional<ryx::KeyframeAnimation> optional = animation;
    double seconds = 0;
    const long long before = ryx::bench::allocationCount();
    for (auto _ : state) {
        const ryx::MotionState s = ryx::motionStateAt(optional, seconds);
        benchmark::DoNotOptimize(s);
        seconds += 1.0 / 60;
        if (seconds > 1.2)
            seconds = -0.1;
    }
    report(state, ryx::bench::allocationCount() - before);
}

} // namespace

BENCHMARK(BM_ObjectMotionState)->ArgName("phase")->Arg(0)->Arg(1)->Arg(2)->Arg(3);
BENCHMARK(BM_MotionStateAllProperties);
BENCHMARK_MAIN();
