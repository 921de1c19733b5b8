#include "services/AccountSession.h"

#include "services/DeviceId.h"
#include "services/GatewayClient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace ryx {

using namespace Qt::StringLiterals;

AccountSession& AccountSession::instance()
{
    static AccountSession session;
    return session;
}

void AccountSession::setSignedIn(const QString& email, const QString& accessToken)
{
    email_ = email;
    accessToken_ = accessToken;
    ++revision_;
    emit changed();
}

void AccountSession::clear()
{
    email_.clear();
    accessToken_.clear();
    ++revision_;
    emit changed();
    QSettings().remove(u"app/signInPromptDismissed"_s);
}

void AccountSession::signOut()
{
    clear();
}

void AccountSession::deleteAccount(std::function<void(bool deleted)> done)
{
    if (!done)
        done = [](bool) {};
    if (accessToken_.isEmpty())
        return done(false);
    const QByteArray body = QJsonDocument(QJsonObject{{u"device_id"_s, deviceId()}}).toJson(QJsonDocument::Compact);
    GatewayClient::instance().postForStatus(u"/v1/account/delete"_s, body, accessToken_,
                                            [this, done = std::move(done)](bool deleted) {
        if (deleted)
            clear();
        done(deleted);
    });
}

} // namespace ryx
