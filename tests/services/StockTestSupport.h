#pragma once

// Shared by the stock media tests: the client's build values pointed at the TLS fake, a
// search run to its signal, and the keychain entry of the stored key.
#include "common/FakeGateway.h"
#include "model/secrets/SecretStore.h"
#include "services/StockMediaClient.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace stocktest {

using namespace Qt::StringLiterals;

inline const QString kKeyName = u"stock/pixabayKey"_s;

inline void useFake(const ryx::test::FakeGateway& fake, const QString& builtInKey = {}, int inactivityMs = 30000)
{
    ryx::StockMediaClient::overrideBuildValuesForTests(
        {fake.baseUrl(), "https://cdn.example.net", builtInKey, {ryx::test::FakeGateway::certificate()}, inactivityMs});
}

inline ryx::SecretStore::Result readSecret()
{
    std::optional<ryx::SecretStore::Result> result;
    ryx::SecretStore::read(kKeyName, nullptr, [&](const ryx::SecretStore::Result& r) { result = r; });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 20000))
        return {ryx::SecretStore::Status::Unavailable, {}, u"no answer"_s};
    return *result;
}

inline bool writeSecret(const QString& key)
{
    std::optional<ryx::SecretStore::Status> status;
    ryx::SecretStore::write(kKeyName, key, nullptr, [&](const ryx::SecretStore::Result& r) { status = r.status; });
    return QTest::qWaitFor([&] { return status.has_value(); }, 20000) && *status == ryx::SecretStore::Status::Ok;
}

// Nothing stored anywhere, and nothing read this run.
inline void forgetKeys()
{
    QSettings().remove(kKeyName);
    qunsetenv("RYX_PIXABAY_KEY");
    std::optional<bool> removed;
    ryx::SecretStore::remove(kKeyName, nullptr, [&](const ryx::SecretStore::Result&) { removed = true; });
    if (!QTest::qWaitFor([&] { return removed.has_value(); }, 20000))
        qWarning("the keychain never answered the removal");
    ryx::StockMediaClient::forgetStoredKeyForTests();
}

struct SearchOutcome {
    std::optional<QList<ryx::StockAsset>> assets;
    QStringList failures;
};

// One search by a fresh client, run to its signal.
inline SearchOutcome search(const QString& query, int kind, int perPage = 20)
{
    ryx::StockMediaClient client;
    QSignalSpy results(&client, &ryx::StockMediaClient::results);
    QSignalSpy failed(&client, &ryx::StockMediaClient::failed);
    client.search(query, kind, perPage);
    if (!QTest::qWaitFor([&] { return results.size() + failed.size() > 0; }, 30000))
        qWarning("the search never reported");
    SearchOutcome outcome;
    if (!results.isEmpty())
        outcome.assets = results.first().value(0).value<QList<ryx::StockAsset>>();
    for (const QList<QVariant>& args : std::as_const(failed))
        outcome.failures.append(args.value(0).toString());
    return outcome;
}

} // namespace stocktest
