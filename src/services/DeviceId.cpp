/*
 * Hashes the machine id into a fixed UUID, and turns to a random one in the settings only when the
 * platform gives no id. The derivation is tried on every call, so a stored UUID is used only while
 * no machine id is available.
 */
#include "services/DeviceId.h"

#include <QMessageAuthenticationCode>
#include <QSettings>
#include <QSysInfo>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Fixed for this application: the same machine id gives another program another value.
constexpr QByteArrayView kApplicationId = "6f3c9a51e2d84b07a1c5e8f2b94d3a60";

} // namespace

QString deviceIdForMachineId(const QByteArray& machineId)
{
    if (machineId.isEmpty())
        return {};
    // A UUID holds 16 bytes, half of the SHA-256 result.
    QByteArray digest = QMessageAuthenticationCode::hash(kApplicationId.toByteArray(), machineId,
                                                         QCryptographicHash::Sha256)
                            .left(16);
    // A well-formed random-kind UUID: version 4, RFC 4122 variant.
    digest[6] = char((digest[6] & 0x0F) | 0x40);
    // Keeps the low six bits and sets the top two to 10: 0xFF becomes 0xBF.
    digest[8] = char((digest[8] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(digest).toString(QUuid::WithoutBraces).toUpper();
}

QString deviceId()
{
    const QString derived = deviceIdForMachineId(QSysInfo::machineUniqueId());
    if (!derived.isEmpty())
        return derived;
    QSettings settings;
    QString stored = settings.value(u"ryx.device.id"_s).toString();
    if (stored.isEmpty()) {
        stored = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        // Saved at once so that later calls return the same value.
        settings.setValue(u"ryx.device.id"_s, stored);
    }
    return stored;
}

} // namespace ryx
