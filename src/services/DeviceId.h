#pragma once

#include <QByteArray>
#include <QString>

namespace ryx {

// This computer's stable identifier as upper-case UUID text. Derived from the platform's
// machine id with an application-specific HMAC, so the raw machine id, which other
// programs also read, never leaves the process; without a machine id, a random UUID kept
// in the settings under "ryx.device.id".
QString deviceId();

// The derivation for a given machine id; empty for an empty one.
QString deviceIdForMachineId(const QByteArray& machineId);

} // namespace ryx
