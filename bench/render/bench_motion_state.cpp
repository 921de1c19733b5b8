// Evaluating one object's motion state at one instant, as every output, preview and editor
// canvas does for every animated object of every painted frame. The evaluation must not
// touch the heap: global operator new is replaced to count calls, and the count during the
// timed loop is reported as the "allocations" counter (it must stay 0).
#include "render/MotionEvaluation.h"
#include "model/MotionPresets.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

using namespace Qt::StringLiterals;

namespace {
std::atomic<long long> gAllocations{0};

void* allocate(std::size_t size)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    std::abort(); // the benchmark does not run out of memory; nothing throws
}

void* allocateAligned(std::size_t size, std::align_val_t alignment)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t align = std::size_t(alignment);
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, rounded ? rounded : align))
        return p;
    std::abort();
}
} // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return allocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateAligned(size, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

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
bool counterIsLive()
{
    const long long before = gAllocations.load();
    int* probe = new int(1);
    benchmark::DoNotOptimize(probe);
    delete probe;
    return gAllocations.load() > before;
}

void report(benchmark::State& state, long long allocations)
{
    state.counters["allocations"] = double(allocations);
    if (!counterIsLive())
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
    const long long before = gAllocations.load();
    for (auto _ : state) {
        const ryx::MotionState s = ryx::objectMotionStateAt(motion, {phase, seconds});
        benchmark::DoNotOptimize(s);
        seconds += 1.0 / 60;
        if (seconds > 4)
            seconds = 0;
    }
    report(state, gAllocations.load() - before);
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
    const long long before = gAllocations.load();
    for (auto _ : state) {
        const ryx::MotionState s = ryx::motionStateAt(optional, seconds);
        benchmark::DoNotOptimize(s);
        seconds += 1.0 / 60;
        if (seconds > 1.2)
            seconds = -0.1;
    }
    report(state, gAllocations.load() - before);
}

} // namespace

BENCHMARK(BM_ObjectMotionState)->ArgName("phase")->Arg(0)->Arg(1)->Arg(2)->Arg(3);
BENCHMARK(BM_MotionStateAllProperties);
BENCHMARK_MAIN();
