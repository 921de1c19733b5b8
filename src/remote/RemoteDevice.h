#pragma once

#include <QDateTime>
#include <QString>

class QHostAddress;

namespace ryx {

// One phone as the access store knows it.
struct RemoteDevice {
    QString id;          // SHA-256 of the key this computer issued to the phone
    QString name;        // friendly name; empty until one is learned
    QDateTime approvedAt; // UTC; invalid unless approved
    QString address;     // the last address the phone came from, for display only

    bool operator==(const RemoteDevice&) const = default;
};

// The normalised text of an address, so one phone always shows the same address.
QString normaliseRemoteAddress(const QString& text);
QString remoteAddressText(const QHostAddress& address);

// A friendly name from a reverse lookup of address; empty when the lookup found no name.
QString remoteHostLabel(const QString& hostName, const QString& address);

// What names a phone on the approval card and in the phone rows.
QString remoteDeviceLabel(const RemoteDevice& device);

} // namespace ryx
