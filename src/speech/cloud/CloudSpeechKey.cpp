/*
 * Looks up the operator's cloud key in the keychain and brings over a value found in the settings.
 * read asks the keychain first and starts the move only on NotFound with a settings value present.
 * The move reads, writes, reads back and then removes, each step running in the callback of the
 * one before.
 */
#include "speech/cloud/CloudSpeechKey.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kName = u"detection/deepgramApiKey"_s;

// The callback is optional for moveToKeychain; read calls its own directly and so needs one.
void answer(const SecretStore::Callback& done, const SecretStore::Result& result)
{
    if (done)
        done(result);
}

} // namespace

QString CloudSpeechKey::name()
{
    return kName;
}

QByteArray CloudSpeechKey::digitsOf(const QString& key)
{
    // Other characters are dropped and letter case is kept: "12 aB-z" gives "12aB".
    QByteArray digits;
    for (const QChar c : key) {
        if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))
            digits += char(c.unicode());
    }
    return digits;
}

void CloudSpeechKey::moveToKeychain(QObject* context, SecretStore::Callback done)
{
    if (!QSettings().contains(kName)) {
        answer(done, {SecretStore::Status::Ok, {}, {}});
        return;
    }
    SecretStore::read(kName, context, [context, done](const SecretStore::Result& held) {
        const QString plain = QSettings().value(kName).toString();
        if (held.status == SecretStore::Status::Unavailable) {
            answer(done, held); // kept, unused, for a start with a keychain
            return;
        }
        // A keychain entry without a hexadecimal digit counts as none and is overwritten with the
        // plain value.
        if (held.status == SecretStore::Status::Ok && !digitsOf(held.secret).isEmpty()) {
            // The keychain's key is the one in use; the plain copy only goes.
            QSettings().remove(kName);
            answer(done, held);
            return;
        }
        SecretStore::write(kName, plain, context, [context, done, plain](const SecretStore::Result& written) {
            if (written.status != SecretStore::Status::Ok) {
                answer(done, written);
                return;
            }
            // Confirmed by reading it back before the only other copy goes.
            SecretStore::read(kName, context, [done, plain](const SecretStore::Result& back) {
                if (back.status == SecretStore::Status::Ok && back.secret == plain) {
                    QSettings settings;
                    // The setting goes only if it still holds the value that was moved; one
                    // changed in the meantime stays.
                    if (settings.value(kName).toString() == plain)
                        settings.remove(kName);
                    answer(done, back);
                    return;
                }
                // An Ok answer with different text becomes Unavailable, so the caller does not
                // take the write for a success.
                answer(done, back.status == SecretStore::Status::Ok
                                 ? SecretStore::Result{SecretStore::Status::Unavailable, {},
                                                       u"the keychain did not keep the key"_s}
                                 : back);
            });
        });
    });
}

void CloudSpeechKey::read(QObject* context, SecretStore::Callback done)
{
    SecretStore::read(kName, context, [context, done](const SecretStore::Result& held) {
        if (held.status != SecretStore::Status::NotFound || !QSettings().contains(kName)) {
            done(held);
            return;
        }
        // A plain value not moved yet (start-up moves it, on the event loop): move it now.
        moveToKeychain(context, [context, done](const SecretStore::Result& moved) {
            // Other answers lead to a fresh read, so done gets what the keychain holds after the
            // move.
            if (moved.status == SecretStore::Status::Unavailable)
                done(moved);
            else
                SecretStore::read(kName, context, done);
        });
    });
}

} // namespace ryx
