#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

namespace ryx {

// What a finished password grant amounts to: the access token when it succeeded, else
// the text to show.
struct GrantOutcome {
    QString accessToken;
    QString error;
    bool succeeded() const { return !accessToken.isEmpty(); }
};

// Reads a grant's reply: status 0 when no answer of the account server arrived. Only
// status 200 with a plausible token succeeds; everything else is describeError's text.
GrantOutcome readGrantReply(const QByteArray& body, int status);

// A token counts only as 1 to 16 KiB of base64url characters and dots: anything else
// would end up in a header or be shown to phones.
bool isPlausibleAccessToken(const QString& token);

// Signs in to the account backend with a password grant, and keeps the credentials for
// the silent sign-in at start-up: the e-mail in the settings ("account/email"), the
// password only in the keychain ("account/secret", tagged with the backend origin it was
// accepted by), the token only in the session. Made for one action and discarded after.
// Nothing of the password, the token, the key or a body reaches a log.
class AccountClient : public QObject {
    Q_OBJECT
public:
    static constexpr int kInactivityTimeoutMs = 30000;

    explicit AccountClient(QObject* parent);

    // Reports through `succeeded` or `failed`, always once.
    void signIn(const QString& email, const QString& password);
    // The silent grant with the saved credentials; only a failure of a grant that was
    // sent is reported (`refreshUnavailable`). Nothing is sent without a saved e-mail and
    // a password saved for this backend's origin.
    void refreshSavedSignIn();

    // "account/supabaseURL" trimmed, else the build's default, trimmed.
    static QString backendUrl();
    // The backend URL is https with a host; nothing is sent otherwise.
    static bool hasConfiguration();
    static QString savedEmail();
    // The build's web pages for creating an account and for help with signing in: https
    // with a host, else empty (nothing to open).
    static QUrl accountPageUrl();
    static QUrl helpPageUrl();
    // The e-mail at once; the password to the keychain after every earlier keychain
    // change of this account has finished. A keychain that does not answer leaves no
    // password saved.
    static void saveCredentials(const QString& email, const QString& password);
    static void clearSavedCredentials();
    static QString describeError(const QJsonObject& reply, int status);

    // Tests only, never a setting: the build values, the certificates to trust on top of
    // the system's, and a shorter inactivity time-out.
    struct BuildValues {
        QString defaultBackendUrl;
        QByteArray anonymousKey;
        QList<QSslCertificate> trustedCertificates;
        int inactivityTimeoutMs = kInactivityTimeoutMs;
        QString accountPageUrl;
        QString helpPageUrl;
    };
    static void overrideBuildValuesForTests(const BuildValues& values);
    static void restoreBuildValues();

signals:
    void succeeded(const QString& email);
    void failed(const QString& message);
    void refreshUnavailable();

private:
    using GrantDone = std::function<void(const GrantOutcome& outcome)>;
    void grant(const QString& email, const QString& password, GrantDone done);
    // A renewal's own client goes once its grant has settled.
    void settleRefresh();

    QNetworkAccessManager* network_ = nullptr;
    bool deleteWhenSettled_ = false;

    friend class AccountRenewal;
};

} // namespace ryx
