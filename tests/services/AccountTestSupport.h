#pragma once

// Shared by the account tests: the client pointed at the TLS fake, a sign-in run to its
// end, and the keychain read back by a store of the test's own.
#include "common/FakeGateway.h"
#include "model/secrets/SecretStore.h"
#include "services/AccountClient.h"
#include "services/AccountSession.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <array>
#include <functional>
#include <optional>

namespace accounttest {

using namespace Qt::StringLiterals;

inline constexpr char kAnonKey[] = "eyJhbGciOiJIUzI1NiJ9.eyJyb2xlIjoiYW5vbiJ9.dummy-anon-key-for-tests";

// A token the client accepts: three base64url parts, the middle one with the claims.
inline QString tokenWithClaims(const QJsonObject& claims, const QByteArray& tag = "sig")
{
    const QByteArray middle = QJsonDocument(claims).toJson(QJsonDocument::Compact).toBase64(
        QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return QString::fromLatin1("eyJhbGciOiJIUzI1NiJ9." + middle + '.' + tag);
}

inline ryx::test::FakeReply grantReply(const QString& token)
{
    return ryx::test::FakeReply::json(
        QJsonDocument(QJsonObject{{u"access_token"_s, token}, {u"token_type"_s, u"bearer"_s}})
            .toJson(QJsonDocument::Compact));
}

// The build values of a configured build whose default backend is `fake`.
inline void useBackend(const ryx::test::FakeGateway& fake, int inactivityTimeoutMs = 30000)
{
    ryx::AccountClient::overrideBuildValuesForTests({QString::fromLatin1(fake.baseUrl()), kAnonKey,
                                                     {ryx::test::FakeGateway::certificate()}, inactivityTimeoutMs});
}

struct SignInResult {
    QStringList succeeded;
    QStringList failed;
    int refreshUnavailable = 0;
};

// Runs one sign-in to its signal, then a little longer so a second one would be seen.
inline SignInResult signIn(const QString& email, const QString& password)
{
    QObject owner;
    auto* client = new ryx::AccountClient(&owner);
    QSignalSpy succeeded(client, &ryx::AccountClient::succeeded);
    QSignalSpy failed(client, &ryx::AccountClient::failed);
    QSignalSpy unavailable(client, &ryx::AccountClient::refreshUnavailable);
    client->signIn(email, password);
    if (!QTest::qWaitFor([&] { return succeeded.size() + failed.size() > 0; }, 60000))
        qWarning("the sign-in never reported");
    QTest::qWait(50);
    SignInResult result;
    for (const QList<QVariant>& args : std::as_const(succeeded))
        result.succeeded.append(args.value(0).toString());
    for (const QList<QVariant>& args : std::as_const(failed))
        result.failed.append(args.value(0).toString());
    result.refreshUnavailable = int(unavailable.size());
    return result;
}

// The keychain entry as a store of the test's own reads it.
inline ryx::SecretStore::Result readSecret()
{
    std::optional<ryx::SecretStore::Result> result;
    ryx::SecretStore::read(u"account/secret"_s, nullptr, [&](const ryx::SecretStore::Result& r) { result = r; });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 20000))
        return {ryx::SecretStore::Status::Unavailable, {}, u"no answer"_s};
    return *result;
}

// Clears what an earlier test left and waits until the keychain holds no secret any more.
inline void forgetEverything()
{
    ryx::AccountClient::clearSavedCredentials();
    ryx::AccountSession::instance().signOut();
    if (!QTest::qWaitFor([] { return readSecret().status != ryx::SecretStore::Status::Ok; }, 20000))
        qWarning("the keychain still holds the account's secret");
}

// Files of the home holding any of `needles`, as "path: needle".
inline QStringList filesHolding(const QList<QByteArray>& needles)
{
    QStringList hits;
    QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.size() > 64 * 1024 * 1024 || !file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        for (const QByteArray& needle : needles) {
            if (bytes.contains(needle))
                hits.append(file.fileName() + u": "_s + QString::fromUtf8(needle));
        }
    }
    return hits;
}

} // namespace accounttest
