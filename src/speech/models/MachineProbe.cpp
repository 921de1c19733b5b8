/*
 * Decides whether this machine can run the large speech model, from its physical memory, thread
 * count and AVX2 support. machineCanRunTurbo takes one probe, from a replaceable source or from
 * the system, judges it with probeCanRunTurbo and keeps the answer. The source and the answer
 * share one mutex, and replacing the source drops the answer.
 */
#include "speech/models/MachineProbe.h"

#include <mutex>
#include <optional>
#include <thread>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <unistd.h>
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#define KELVANE_X86_CPUID 1
#endif

namespace ryx {

namespace {

// 15.75 GiB: a 16 GiB machine reports a little less than 16 GiB as physical memory.
constexpr quint64 kTurboMinMemory = 16911433728ull;
constexpr quint32 kTurboMinThreads = 16;

quint64 totalPhysicalMemory()
{
#if defined(Q_OS_WIN)
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    return GlobalMemoryStatusEx(&status) ? quint64(status.ullTotalPhys) : 0;
#else
    // sysconf gives -1 on failure; the 0 returned then is below the memory minimum, so the verdict
    // is no.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    return pages > 0 && pageSize > 0 ? quint64(pages) * quint64(pageSize) : 0;
#endif
}

bool processorHasAvx2()
{
#if defined(KELVANE_X86_CPUID)
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    // AVX2 is reported in leaf 7, so a highest leaf of 6 or less settles it here.
    if (!__get_cpuid(0, &eax, &ebx, &ecx, &edx) || eax <= 6)
        return false;
    __cpuid(1, eax, ebx, ecx, edx);
    const bool osxsave = ecx & (1u << 27);
    const bool avx = ecx & (1u << 28);
    if (!osxsave || !avx)
        return false;
    // The processor may have AVX while the system does not save its registers.
    unsigned xcr0Low = 0, xcr0High = 0;
    // xgetbv faults unless OSXSAVE is set, hence the check above. Bits 1 and 2 of the result (mask
    // 0x6) tell that the system saves the XMM and YMM registers.
    __asm__ volatile("xgetbv" : "=a"(xcr0Low), "=d"(xcr0High) : "c"(0));
    if ((xcr0Low & 0x6u) != 0x6u)
        return false;
    __cpuid_count(7, 0, eax, ebx, ecx, edx);
    return ebx & (1u << 5);
#else
    return false;
#endif
}

struct Capability {
    std::mutex mutex;
    std::function<MachineProbe()> source;
    std::optional<bool> answer;
};

Capability& capability()
{
    static Capability state;
    return state;
}

} // namespace

MachineProbe probeThisMachine()
{
    MachineProbe probe;
    probe.totalMemoryBytes = totalPhysicalMemory();
    probe.hardwareThreads = std::thread::hardware_concurrency();
    probe.hasAvx2 = processorHasAvx2();
    return probe;
}

bool probeCanRunTurbo(const MachineProbe& probe)
{
    return probe.totalMemoryBytes >= kTurboMinMemory && probe.hardwareThreads >= kTurboMinThreads && probe.hasAvx2;
}

bool machineCanRunTurbo()
{
    Capability& state = capability();
    const std::lock_guard lock(state.mutex);
    // The source runs with the mutex held, so it must not call machineCanRunTurbo or
    // setMachineProbeSource, which would lock it again.
    if (!state.answer)
        state.answer = probeCanRunTurbo(state.source ? state.source() : probeThisMachine());
    return *state.answer;
}

void setMachineProbeSource(std::function<MachineProbe()> source)
{
    Capability& state = capability();
    const std::lock_guard lock(state.mutex);
    state.source = std::move(source);
    state.answer.reset();
}

} // namespace ryx
