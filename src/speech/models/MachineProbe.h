#pragma once

#include <QtGlobal>

#include <functional>

namespace ryx {

// What decides whether this machine may run the large speech model.
struct MachineProbe {
    quint64 totalMemoryBytes = 0; // 0 when the query failed
    quint32 hardwareThreads = 0;
    bool hasAvx2 = false;
};

// Asks the operating system and the processor.
MachineProbe probeThisMachine();

// Enough memory, threads and AVX2 for the large model.
bool probeCanRunTurbo(const MachineProbe& probe);

// probeCanRunTurbo of the probe, taken at the first call and kept for the process.
bool machineCanRunTurbo();

// Replaces the probe machineCanRunTurbo takes (an empty source restores this machine's)
// and forgets the remembered answer, so tests can stand in for any machine.
void setMachineProbeSource(std::function<MachineProbe()> source);

} // namespace ryx
