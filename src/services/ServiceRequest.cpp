#include "services/ServiceRequest.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace ryx {

using namespace Qt::StringLiterals;

namespace {

constexpr char kTooLargeProperty[] = "ryx.service.tooLarge";

// A CR or LF would let a value start a header of its own; NUL ends it early.
bool isSafeHeaderValue(const QString& value)
{
    return !value.contains(u'\r') && !value.contains(u'\n') && !value.contains(QChar(0));
}

QString encodedQuery(const ServiceRequest::Query& query)
{
    QByteArray encoded;
    for (const auto& [key, value] : query) {
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return QString::fromLatin1(encoded);
}

} // namespace

bool ServiceRequest::Reply::succeeded() const
{
    return !notSent && !tooLarge && error == QNetworkReply::NoError && status >= 200 && status <= 299;
}

QByteArray ServiceRequest::Reply::describe() const
{
    if (notSent)
        return "not sent: "_ba + notSent;
    const QByteArray head = "status " + QByteArray::number(status);
    if (tooLarge)
        return head + " aborted: the body is larger than 4 MiB";
    if (!succeeded())
        return head + " failed: " + QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return head;
}

QUrl ServiceRequest::url(const QByteArray& base) const
{
    QUrl formed(QString::fromLatin1(base) + path);
    if (!query.isEmpty())
        formed.setQuery(encodedQuery(query));
    return formed;
}

void ServiceRequest::send(QNetworkAccessManager* network, const Endpoint& endpoint, QObject* context,
                          Callback done) const
{
    if (!done)
        done = [](const Reply&) {}; // an empty std::function would throw when called
    const auto refuse = [context, &done](const char* why) {
        Reply reply;
        reply.notSent = why;
        QTimer::singleShot(0, context, [reply, done = std::move(done)] { done(reply); });
    };
    if (!network)
        return refuse("the application is closing");
    if (!isHttpsOrigin(endpoint.baseUrl))
        return refuse("the service address is not an https origin");
    for (const auto& [name, value] : headers) {
        if (!isSafeHeaderValue(value))
            return refuse("a header value holds a control character");
    }

    const QUrl address = url(endpoint.baseUrl);
    if (!address.isValid())
        return refuse("the path does not form a URL");

    QNetworkRequest request(address);
    request.setTransferTimeout(endpoint.transferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    if (!endpoint.trustedCertificates.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(endpoint.trustedCertificates);
        request.setSslConfiguration(tls);
    }
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value.toUtf8());
    if (jsonBody)
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json"_ba);

    QNetworkReply* reply = nullptr;
    // GET and POST by name: the manager treats a custom verb differently on redirects.
    if (verb == "GET" && !jsonBody)
        reply = network->get(request);
    else if (verb == "POST" && jsonBody)
        reply = network->post(request, *jsonBody);
    else if (jsonBody)
        reply = network->sendCustomRequest(request, verb, *jsonBody);
    else
        reply = network->sendCustomRequest(request, verb);
    // Judged on every chunk: the manager's progress signal is throttled, so a body whose
    // last chunk comes right after the previous report and then stalls would never be
    // seen to pass the cap. Nothing is read before the end, so what is available is all
    // that came; a declared length above the cap ends it before any of the body.
    const auto judge = [reply] {
        if (reply->bytesAvailable() > kMaxBodyBytes
            || reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxBodyBytes) {
            reply->setProperty(kTooLargeProperty, true);
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, judge);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, judge);
    if (wholeRequestDeadline) {
        // The transfer time-out only notices a stalled transfer; a body that keeps
        // trickling in is ended by this deadline on the whole request.
        auto* deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        QObject::connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
        deadline->start(endpoint.transferTimeoutMs);
    }
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, done = std::move(done)] {
        reply->deleteLater();
        Reply outcome;
        outcome.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        outcome.error = reply->error();
        outcome.tooLarge = reply->property(kTooLargeProperty).toBool();
        if (outcome.error != QNetworkReply::NoError)
            outcome.errorText = textWithoutQuery(textWithoutQuery(reply->errorString(), reply->request().url()), reply->url());
        if (!outcome.tooLarge && reply->isReadable()) // an aborted reply is closed
            outcome.body = reply->readAll();
        done(outcome);
    });
}

} // namespace ryx
