#pragma once

#include <QString>

namespace ryx {

// A new phone key: 32 bytes of the system's secure random source as 43 characters of
// unpadded base64url. The key stays with the phone; the computer keeps only its id.
QString newRemoteDeviceKey();

// The device id of a key: the lower-case hexadecimal SHA-256 of its text; empty for
// anything that is not a key as newRemoteDeviceKey makes them.
QString remoteDeviceIdForKey(const QString& key);

// Whether text has the form of a device id: 64 lower-case hexadecimal digits.
bool isRemoteDeviceId(const QString& text);

} // namespace ryx
