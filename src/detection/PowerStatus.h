#pragma once

#include <QString>

namespace ryx {

// Whether the machine is saving power, for throttling detection. Running on battery
// alone is not a constraint; only the operating system's battery saver is.
struct PowerStatus {
    bool constrained = false;
    QString description;

    bool operator==(const PowerStatus&) const = default;
};

// Asks the operating system once; keeps no state, may be called at any time.
PowerStatus probePowerStatus();

// The unavailable result: not constrained, "power status unavailable".
PowerStatus unavailablePowerStatus();

// The reading of the two fields of the Windows power status: acLineStatus 0 offline,
// 1 online, 255 unknown (read as mains); systemStatusFlag 1 while battery saver is on.
PowerStatus powerStatusFromFields(int acLineStatus, int systemStatusFlag);

// The Linux reading under root (normally "/"): the line state from
// sys/class/power_supply, the saver from sys/firmware/acpi/platform_profile being
// "low-power". When neither can be read, the unavailable result.
PowerStatus powerStatusFromSysfs(const QString& root);

} // namespace ryx
