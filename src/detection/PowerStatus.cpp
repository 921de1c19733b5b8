#include "detection/PowerStatus.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kLineOffline = 0;
constexpr int kLineOnline = 1;
constexpr int kLineUnknown = 255;
constexpr int kSaverOn = 1;

// One short sysfs attribute, trimmed; empty when it cannot be read.
QString readAttribute(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(256)).trimmed();
}

} // namespace

PowerStatus unavailablePowerStatus()
{
    return {false, u"power status unavailable"_s};
}

PowerStatus powerStatusFromFields(int acLineStatus, int systemStatusFlag)
{
    const bool constrained = systemStatusFlag == kSaverOn;
    return {constrained, u"battery saver %1, %2"_s.arg(constrained ? u"on"_s : u"off"_s,
                                                        acLineStatus == kLineOffline ? u"on battery"_s
                                                                                     : u"on mains"_s)};
}

PowerStatus powerStatusFromSysfs(const QString& root)
{
    const QDir base(root);
    const QString profile = readAttribute(base.filePath(u"sys/firmware/acpi/platform_profile"_s));

    // An adapter that is online means mains; otherwise a discharging battery means
    // battery; anything else is not known, which reads as mains like Windows' 255.
    bool anySupply = false;
    bool adapterOnline = false;
    bool discharging = false;
    const QDir supplies(base.filePath(u"sys/class/power_supply"_s));
    for (const QString& name : supplies.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = supplies.filePath(name);
        const QString type = readAttribute(folder + u"/type"_s);
        if (type.isEmpty())
            continue;
        anySupply = true;
        if (type == u"Battery"_s) {
            // A peripheral's battery (a mouse, a headset) says nothing about this machine.
            if (readAttribute(folder + u"/scope"_s) == u"Device"_s)
                continue;
            discharging = discharging || readAttribute(folder + u"/status"_s) == u"Discharging"_s;
        } else if (readAttribute(folder + u"/online"_s) == u"1"_s) {
            adapterOnline = true;
        }
    }

    if (profile.isEmpty() && !anySupply)
        return unavailablePowerStatus();
    const int line = adapterOnline ? kLineOnline : discharging ? kLineOffline : kLineUnknown;
    return powerStatusFromFields(line, profile == u"low-power"_s ? kSaverOn : 0);
}

PowerStatus probePowerStatus()
{
#if defined(Q_OS_WIN)
    SYSTEM_POWER_STATUS status{};
    if (!GetSystemPowerStatus(&status))
        return unavailablePowerStatus();
    return powerStatusFromFields(status.ACLineStatus, status.SystemStatusFlag);
#elif defined(Q_OS_LINUX)
    return powerStatusFromSysfs(u"/"_s);
#else
    return unavailablePowerStatus();
#endif
}

} // namespace ryx
