/*
 * Builds a ServiceRequest for each call and passes it through send, which adds the token, logs a
 * failure and hands the reply on. The endpoint is looked up for each request, so a test override
 * affects the next one without rebuilding the client. The single instance owns the network manager
 * but gives it up when the application object goes; requests made after that are reported as
 * failed.
 */
#include "services/GatewayClient.h"

#include "services/AccountSession.h"
#include "services/TokenClaims.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QNetworkAccessManager>

#include <optional>

#ifndef KELVANE_GATEWAY_URL
#define KELVANE_GATEWAY_URL ""
#endif

namespace ryx {

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcGateway, "ryx.gateway")

GatewayClient* livingClient = nullptr;

std::optional<GatewayClient::Endpoint>& testEndpoint()
{
    static std::optional<GatewayClient::Endpoint> endpoint;
    return endpoint;
}

GatewayClient::Endpoint currentEndpoint()
{
    if (testEndpoint())
        return *testEndpoint();
    return {GatewayClient::buildBaseUrl(), {}, GatewayClient::kTransferTimeoutMs};
}

// Drops the body of a failed reply, so a 404 with an error text arrives as empty bytes. A caller
// can't tell that from a success with an empty body.
ServiceRequest::Callback bodyOrNothing(GatewayClient::BytesCallback done)
{
    return [done = std::move(done)](const ServiceRequest::Reply& reply) {
        if (done)
            done(reply.succeeded() ? reply.body : QByteArray());
    };
}

} // namespace

GatewayClient::GatewayClient()
    : network_(new QNetworkAccessManager(this))
{
    // The manager's connections and TLS state must go while the application object
    // still exists; left to static destruction they are torn down half-way.
    livingClient = this;
    qAddPostRoutine(&GatewayClient::releaseNetwork);
}

void GatewayClient::releaseNetwork()
{
    if (livingClient) {
        delete livingClient->network_;
        // ServiceRequest::send refuses a null manager, so a late request fails in the normal way
        // instead of using a deleted object.
        livingClient->network_ = nullptr;
    }
}

GatewayClient& GatewayClient::instance()
{
    static GatewayClient client;
    return client;
}

QByteArray GatewayClient::buildBaseUrl()
{
    return QByteArrayLiteral(KELVANE_GATEWAY_URL);
}

void GatewayClient::overrideEndpointForTests(const Endpoint& endpoint)
{
    testEndpoint() = endpoint;
}

GatewayClient::Endpoint GatewayClient::endpoint()
{
    return currentEndpoint();
}

void GatewayClient::restoreBuildEndpoint()
{
    testEndpoint().reset();
}

void GatewayClient::get(const QString& path, const Query& query, const QString& bibleKey, BytesCallback done)
{
    ServiceRequest request;
    request.path = path;
    request.query = query;
    if (!bibleKey.isEmpty())
        request.headers.append({"X-RYX-Bible-Key"_ba, bibleKey});
    send(std::move(request), AccountSession::instance().accessToken(), bodyOrNothing(std::move(done)));
}

void GatewayClient::postJson(const QString& path, const QByteArray& body, BytesCallback done)
{
    ServiceRequest request;
    request.verb = "POST";
    request.path = path;
    request.jsonBody = body;
    send(std::move(request), AccountSession::instance().accessToken(), bodyOrNothing(std::move(done)));
}

// Takes the token from the caller rather than the session, so it can differ from the one the
// session holds now.
void GatewayClient::postForStatus(const QString& path, const QByteArray& body, const QString& token,
                                  StatusCallback done)
{
    ServiceRequest request;
    request.verb = "POST";
    request.path = path;
    request.jsonBody = body;
    send(std::move(request), token, [done = std::move(done)](const ServiceRequest::Reply& reply) {
        if (done)
            done(reply.succeeded());
    });
}

// A missing or non-numeric "exp" counts as not valid. With "exp" at 1000 the token passes at
// second 939 and fails at 940, which leaves a request time to finish before expiry.
bool GatewayClient::hasValidToken()
{
    const QJsonValue exp = tokenClaims(AccountSession::instance().accessToken()).value("exp"_L1);
    return exp.isDouble() && exp.toDouble() > double(QDateTime::currentSecsSinceEpoch() + 60);
}

void GatewayClient::send(ServiceRequest request, const QString& token, ServiceRequest::Callback done)
{
    if (!token.isEmpty())
        request.headers.append({"Authorization"_ba, u"Bearer "_s + token});
    // Copied because the request is gone by the time the reply arrives and the warning needs both.
    const QByteArray verb = request.verb;
    const QString path = request.path;
    request.send(network_, currentEndpoint(), this, [verb, path, done = std::move(done)](const ServiceRequest::Reply& reply) {
        if (!reply.succeeded())
            qCWarning(lcGateway).noquote() << "gateway:" << verb << path << reply.describe();
        done(reply);
    });
}

} // namespace ryx
