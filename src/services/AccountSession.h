#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace ryx {

// The signed-in account of this process: e-mail and access token, in memory only, set
// and cleared together, `changed` after each. Request builders read the token each time
// they build a request, so a sign-out takes effect with the next one.
class AccountSession : public QObject {
    Q_OBJECT
public:
    static AccountSession& instance();

    QString email() const { return email_; }
    QString accessToken() const { return accessToken_; }
    bool isSignedIn() const { return !email_.isEmpty(); }

    // Counts every set and clear, so a reply that started before one can tell it is late.
    quint64 revision() const { return revision_; }

    void setSignedIn(const QString& email, const QString& accessToken);
    // Forgets the account and lets the main window offer sign-in again; the saved
    // credentials stay until AccountClient::clearSavedCredentials.
    void signOut();
    // Asks the gateway to delete the account (Bearer token and this device's id). Signed
    // out: `done(false)` before returning. Otherwise `done` runs once from the event loop;
    // on success the session is cleared first.
    void deleteAccount(std::function<void(bool deleted)> done);

signals:
    void changed();

private:
    AccountSession() = default;
    void clear();

    QString email_;
    QString accessToken_;
    quint64 revision_ = 0;
};

} // namespace ryx
