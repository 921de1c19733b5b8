#include "services/GatewayClient.h"

#include "services/AccountSession.h"
#include "services/HttpsOrigin.h"
#include "services/TokenClaims.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <optional>

#ifndef KELVANE_GATEWAY_URL
#define KELVANE_GATEWAY_URL ""
#endif

namespace ryx {

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcGateway, "ryx.gateway")

constexpr char kTooLargeProperty[] = "ryx.gateway.tooLarge";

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

// A CR or LF would let a value start a header of its own; NUL ends it early.
bool isSafeHeaderValue(const QString& value)
{
    return !value.contains(u'\r') && !value.contains(u'\n') && !value.contains(QChar(0));
}

QString encodedQuery(const GatewayClient::Query& query)
{
    QByteArray encoded;
    for (const auto& [key, value] : query) {
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return QString::fromLatin1(encoded);
}

QByteArray errorName(QNetworkReply::NetworkError error)
{
    return QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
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

void GatewayClient::restoreBuildEndpoint()
{
    testEndpoint().reset();
}

void GatewayClient::get(const QString& path, const Query& query, const QString& bibleKey, BytesCallback done)
{
    send("GET", path, query, bibleKey, nullptr, std::move(done));
}

void GatewayClient::postJson(const QString& path, const QByteArray& body, BytesCallback done)
{
    send("POST", path, {}, {}, &body, std::move(done));
}

bool GatewayClient::hasValidToken()
{
    const QJsonValue exp = tokenClaims(AccountSession::instance().accessToken()).value("exp"_L1);
    return exp.isDouble() && exp.toDouble() > double(QDateTime::currentSecsSinceEpoch() + 60);
}

void GatewayClient::send(const char* verb, const QString& path, const Query& query, const QString& bibleKey,
                         const QByteArray* jsonBody, BytesCallback done)
{
    if (!done)
        done = [](const QByteArray&) {}; // an empty std::function would throw when called
    const Endpoint endpoint = currentEndpoint();
    const QString token = AccountSession::instance().accessToken();
    const auto refuse = [this, verb, &path, &done](const char* why) {
        qCWarning(lcGateway).noquote() << "gateway:" << verb << path << "not sent:" << why;
        QTimer::singleShot(0, this, [done = std::move(done)] { done({}); });
    };
    if (!network_)
        return refuse("the application is closing");
    if (!isHttpsOrigin(endpoint.baseUrl))
        return refuse("the gateway address of this build is not an https origin");
    if (!isSafeHeaderValue(token) || !isSafeHeaderValue(bibleKey))
        return refuse("a header value holds a control character");

    QUrl url(QString::fromLatin1(endpoint.baseUrl) + path);
    if (!query.isEmpty())
        url.setQuery(encodedQuery(query));
    if (!url.isValid())
        return refuse("the path does not form a URL");

    QNetworkRequest request(url);
    request.setTransferTimeout(endpoint.transferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    if (!endpoint.trustedCertificates.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(endpoint.trustedCertificates);
        request.setSslConfiguration(tls);
    }
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    if (!bibleKey.isEmpty())
        request.setRawHeader("X-RYX-Bible-Key", bibleKey.toUtf8());

    QNetworkReply* reply = nullptr;
    if (jsonBody) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json"_ba);
        reply = network_->post(request, *jsonBody);
    } else {
        reply = network_->get(request);
    }
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > kMaxBodyBytes || total > kMaxBodyBytes) {
            reply->setProperty(kTooLargeProperty, true);
            reply->abort();
        }
    });
    // The transfer time-out only notices a stalled transfer; a body that keeps trickling
    // in is ended by this deadline on the whole request.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start(endpoint.transferTimeoutMs);
    connect(reply, &QNetworkReply::finished, this, [reply, verb, path, done = std::move(done)] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->property(kTooLargeProperty).toBool()) {
            qCWarning(lcGateway).noquote() << "gateway:" << verb << path << "status" << status
                                           << "aborted: the body is larger than 4 MiB";
            return done({});
        }
        if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
            qCWarning(lcGateway).noquote() << "gateway:" << verb << path << "status" << status << "failed:"
                                           << errorName(reply->error());
            return done({});
        }
        done(reply->readAll());
    });
}

} // namespace ryx
