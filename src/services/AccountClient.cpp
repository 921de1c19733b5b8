#include "services/AccountClient.h"

#include "model/secrets/SecretStore.h"
#include "services/AccountSession.h"
#include "services/ServiceRequest.h"
#include "services/TokenClaims.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <optional>

#ifndef KELVANE_ACCOUNT_URL
#define KELVANE_ACCOUNT_URL ""
#endif
#ifndef KELVANE_ACCOUNT_KEY
#define KELVANE_ACCOUNT_KEY ""
#endif
#ifndef KELVANE_ACCOUNT_PAGE_URL
#define KELVANE_ACCOUNT_PAGE_URL ""
#endif
#ifndef KELVANE_ACCOUNT_HELP_URL
#define KELVANE_ACCOUNT_HELP_URL ""
#endif

namespace ryx {

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcAccount, "ryx.account")

const QString kEmailKey = u"account/email"_s;
const QString kSecretName = u"account/secret"_s;
constexpr qsizetype kMaxTokenChars = 16 * 1024;
constexpr qsizetype kMaxMessageChars = 300;
// The silent grant runs again this long before the token expires.
constexpr qint64 kRenewAheadSecs = 5 * 60;

std::optional<AccountClient::BuildValues>& testValues()
{
    static std::optional<AccountClient::BuildValues> values;
    return values;
}

AccountClient::BuildValues buildValues()
{
    if (testValues())
        return *testValues();
    return {QString::fromUtf8(KELVANE_ACCOUNT_URL), QByteArrayLiteral(KELVANE_ACCOUNT_KEY), {},
            AccountClient::kInactivityTimeoutMs, QString::fromUtf8(KELVANE_ACCOUNT_PAGE_URL),
            QString::fromUtf8(KELVANE_ACCOUNT_HELP_URL)};
}

QUrl httpsPage(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    return url.isValid() && url.scheme() == "https"_L1 && !url.host().isEmpty() ? url : QUrl();
}

// Counts every save and clear of the credentials, so a refresh can tell it is late.
quint64& savedRevision()
{
    static quint64 revision = 0;
    return revision;
}

// Scheme, host and port of a backend URL: where its requests go, and all a saved
// password may be sent to.
QString originOf(const QString& url)
{
    QUrl origin = QUrl(url, QUrl::StrictMode)
                      .adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (origin.port() == 443)
        origin.setPort(-1);
    return origin.toString(QUrl::FullyEncoded);
}

// The keychain changes of the account's secret run one at a time in call order, reads
// among them, so a sign-out right after a sign-in leaves nothing stored.
class SecretQueue {
public:
    using Step = std::function<void(std::function<void()> next)>;

    static void push(Step step)
    {
        steps().append(std::move(step));
        if (!busy())
            runNext();
    }

private:
    static QList<Step>& steps()
    {
        static QList<Step> pending;
        return pending;
    }
    static bool& busy()
    {
        static bool running = false;
        return running;
    }
    static void runNext()
    {
        if (steps().isEmpty()) {
            busy() = false;
            return;
        }
        busy() = true;
        const Step step = steps().takeFirst();
        step([] { runNext(); });
    }
};

// The saved password is kept with the origin that accepted it.
QString secretRecord(const QString& origin, const QString& password)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{u"origin"_s, origin}, {u"password"_s, password}})
                                 .toJson(QJsonDocument::Compact));
}

} // namespace

// Runs the silent grant again shortly before the session's token expires, while the
// credentials are saved; a failure keeps the token the session has.
class AccountRenewal {
public:
    static void watchSession()
    {
        static bool watching = false;
        if (watching || !QCoreApplication::instance())
            return;
        watching = true;
        auto* timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, timer, [timer] { renewOrWait(timer); });
        QObject::connect(&AccountSession::instance(), &AccountSession::changed, timer, [timer] { schedule(timer); });
    }

private:
    // Seconds until the renewal is due, negative once it is past; nothing when signed out
    // or when the token has no expiry.
    static std::optional<qint64> secondsUntilDue()
    {
        const AccountSession& session = AccountSession::instance();
        if (!session.isSignedIn())
            return std::nullopt;
        const QJsonValue exp = tokenClaims(session.accessToken()).value("exp"_L1);
        if (!exp.isDouble())
            return std::nullopt;
        return qint64(exp.toDouble()) - kRenewAheadSecs - QDateTime::currentSecsSinceEpoch();
    }

    // A token that arrives already due is not renewed at once: a backend handing out
    // short-lived tokens would be asked again and again.
    static void schedule(QTimer* timer)
    {
        timer->stop();
        if (const std::optional<qint64> due = secondsUntilDue(); due && *due >= 0)
            timer->start(int(std::min<qint64>(*due * 1000, 24 * 3600 * 1000)));
    }

    static void renewOrWait(QTimer* timer)
    {
        const std::optional<qint64> due = secondsUntilDue();
        if (!due)
            return;
        if (*due > 0)
            return schedule(timer); // not due yet: a long-lived token, or a timer early by a little
        auto* client = new AccountClient(QCoreApplication::instance());
        client->deleteWhenSettled_ = true;
        client->refreshSavedSignIn();
    }
};

GrantOutcome readGrantReply(const QByteArray& body, int status)
{
    const QJsonObject reply = QJsonDocument::fromJson(body).object();
    const QString token = reply.value("access_token"_L1).toString();
    if (status == 200 && isPlausibleAccessToken(token))
        return {token, {}};
    return {{}, AccountClient::describeError(reply, status)};
}

bool isPlausibleAccessToken(const QString& token)
{
    if (token.isEmpty() || token.size() > kMaxTokenChars)
        return false;
    return std::all_of(token.cbegin(), token.cend(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-'
            || c == u'_' || c == u'.';
    });
}

AccountClient::AccountClient(QObject* parent)
    : QObject(parent)
    , network_(new QNetworkAccessManager(this))
{
    AccountRenewal::watchSession();
}

QString AccountClient::backendUrl()
{
    const QString configured = QSettings().value(u"account/supabaseURL"_s).toString().trimmed();
    return configured.isEmpty() ? buildValues().defaultBackendUrl.trimmed() : configured;
}

bool AccountClient::hasConfiguration()
{
    const QUrl url(backendUrl(), QUrl::StrictMode);
    return url.isValid() && url.scheme() == "https"_L1 && !url.host().isEmpty();
}

QString AccountClient::savedEmail()
{
    return QSettings().value(kEmailKey).toString();
}

QUrl AccountClient::accountPageUrl()
{
    return httpsPage(buildValues().accountPageUrl);
}

QUrl AccountClient::helpPageUrl()
{
    return httpsPage(buildValues().helpPageUrl);
}

void AccountClient::saveCredentials(const QString& email, const QString& password)
{
    QSettings().setValue(kEmailKey, email);
    ++savedRevision();
    const QString record = hasConfiguration() ? secretRecord(originOf(backendUrl()), password) : QString();
    SecretQueue::push([record](std::function<void()> next) {
        const auto removeThenNext = [next] {
            SecretStore::remove(kSecretName, nullptr, [next](const SecretStore::Result&) { next(); });
        };
        if (record.isEmpty())
            return removeThenNext();
        SecretStore::write(kSecretName, record, nullptr, [next, removeThenNext](const SecretStore::Result& written) {
            // A keychain that refused keeps no older password either.
            if (written.status == SecretStore::Status::Ok)
                next();
            else
                removeThenNext();
        });
    });
}

void AccountClient::clearSavedCredentials()
{
    QSettings().remove(kEmailKey);
    ++savedRevision();
    SecretQueue::push([](std::function<void()> next) {
        SecretStore::remove(kSecretName, nullptr, [next](const SecretStore::Result&) { next(); });
    });
}

QString AccountClient::describeError(const QJsonObject& reply, int status)
{
    const QString code = reply.value("error_code"_L1).toString();
    if (code == "invalid_credentials"_L1)
        return tr("Wrong email or password.");
    if (code == "email_not_confirmed"_L1)
        return tr("Confirm your email first — check your inbox, then sign in.");
    const QString message = reply.value("msg"_L1).toString();
    const bool showable = !message.isEmpty() && message.size() <= kMaxMessageChars
        && std::none_of(message.cbegin(), message.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
    if (showable)
        return message;
    if (status != 0)
        return tr("Wrong email or password.");
    return tr("Couldn't reach the account server. Check the internet connection.");
}

void AccountClient::overrideBuildValuesForTests(const BuildValues& values)
{
    testValues() = values;
}

void AccountClient::restoreBuildValues()
{
    testValues().reset();
}

void AccountClient::signIn(const QString& email, const QString& password)
{
    if (!hasConfiguration())
        return emit failed(tr("This build has no account configuration, so it can't sign in."));
    if (email.isEmpty() || password.isEmpty())
        return emit failed(tr("Enter your email and password."));
    grant(email, password, [this, email, password](const GrantOutcome& outcome) {
        if (!outcome.succeeded())
            return emit failed(outcome.error);
        AccountSession::instance().setSignedIn(email, outcome.accessToken);
        saveCredentials(email, password);
        emit succeeded(email);
    });
}

void AccountClient::refreshSavedSignIn()
{
    const QString email = savedEmail();
    if (!hasConfiguration() || email.isEmpty())
        return settleRefresh();
    // Whatever happens to the session or the saved credentials from now on wins over
    // this refresh's reply.
    const auto unchangedSince = [session = AccountSession::instance().revision(), saved = savedRevision()] {
        return AccountSession::instance().revision() == session && savedRevision() == saved;
    };
    const QString origin = originOf(backendUrl());
    QPointer<AccountClient> guard(this);
    SecretQueue::push([guard, email, origin, unchangedSince](std::function<void()> next) {
        SecretStore::read(kSecretName, nullptr, [=](const SecretStore::Result& read) {
            next();
            if (!guard)
                return;
            const QJsonObject record = QJsonDocument::fromJson(read.secret.toUtf8()).object();
            const QString password = record.value("password"_L1).toString();
            // A password goes back only to the origin that accepted it, whatever the
            // settings file says now.
            if (read.status != SecretStore::Status::Ok || password.isEmpty()
                || record.value("origin"_L1).toString() != origin || !unchangedSince())
                return guard->settleRefresh();
            guard->grant(email, password, [guard, email, password, unchangedSince](const GrantOutcome& outcome) {
                if (!outcome.succeeded()) {
                    emit guard->refreshUnavailable();
                } else if (unchangedSince()) {
                    AccountSession::instance().setSignedIn(email, outcome.accessToken);
                    saveCredentials(email, password);
                }
                if (guard) // a receiver of the report may have deleted the client outright
                    guard->settleRefresh();
            });
        });
    });
}

void AccountClient::settleRefresh()
{
    if (deleteWhenSettled_)
        deleteLater();
}

void AccountClient::grant(const QString& email, const QString& password, GrantDone done)
{
    const BuildValues values = buildValues();
    // The helper takes an origin; the rest of the backend URL goes before the path, so
    // "https://h/" asks for "https://h//auth/v1/token" as it stands.
    const QUrl backend(backendUrl(), QUrl::StrictMode);
    ServiceRequest request;
    request.verb = "POST";
    request.path = backend.path(QUrl::FullyEncoded) + "/auth/v1/token"_L1;
    request.query = {{u"grant_type"_s, u"password"_s}};
    request.headers = {{"apikey", QString::fromUtf8(values.anonymousKey)}};
    request.jsonBody = QJsonDocument(QJsonObject{{u"email"_s, email}, {u"password"_s, password}})
                           .toJson(QJsonDocument::Compact);
    // A grant may take long; only a silent server is given up on.
    request.wholeRequestDeadline = false;
    const ServiceRequest::Endpoint endpoint{originOf(backendUrl()).toUtf8(), values.trustedCertificates,
                                            values.inactivityTimeoutMs};
    request.send(network_, endpoint, this, [done = std::move(done)](const ServiceRequest::Reply& reply) {
        // Below 200 the account server's answer never arrived whole: not sent, a cut, a
        // time-out, a refused redirect, or a body that was too large.
        const bool arrived = !reply.notSent && !reply.tooLarge
            && (reply.error == QNetworkReply::NoError || int(reply.error) >= 200);
        const GrantOutcome outcome = readGrantReply(arrived ? reply.body : QByteArray(), arrived ? reply.status : 0);
        if (!outcome.succeeded())
            qCWarning(lcAccount).noquote() << "account: password grant" << reply.describe();
        done(outcome);
    });
}

} // namespace ryx
