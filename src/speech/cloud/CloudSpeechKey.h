#pragma once

#include "model/secrets/SecretStore.h"

#include <QObject>
#include <QString>

namespace ryx {

// The operator's cloud speech key lives in the system keychain only. Earlier versions kept
// it in the settings ("detection/deepgramApiKey"); such a plain value moves into the
// keychain once, at start-up, and leaves the settings only when the keychain confirms it
// holds the key. A plain value is never used as a key: when no keychain answers it stays
// where it is, unused, until a later start can move it.
class CloudSpeechKey {
public:
    // The settings name of the plain value and the keychain name of the key.
    static QString name();

    // Moves a plain value into the keychain; `done` (optional) gets the keychain's last
    // answer (Ok also when there was nothing to move).
    static void moveToKeychain(QObject* context, SecretStore::Callback done = {});

    // The key the cloud engine acts on: the keychain's, after moving a plain value in when
    // the keychain holds none. Unavailable when no keychain answered.
    static void read(QObject* context, SecretStore::Callback done);

    // Only the hexadecimal digits of a key count; a key without any is no key.
    static QByteArray digitsOf(const QString& key);
};

} // namespace ryx
