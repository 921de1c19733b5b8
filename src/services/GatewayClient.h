#pragma once

#include "services/ServiceRequest.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QNetworkAccessManager;

namespace ryx {

struct BibleListEntry;

// The program's client of its maker's web gateway. Every request goes to one HTTPS origin
// fixed by the build (KELVANE_GATEWAY_URL) under the shared rules of ServiceRequest; a
// request those rules refuse, a network error, a time-out or a status outside 200-299 all
// end the same way: the callback receives empty bytes (the Bible operations an empty list,
// postForStatus false) and one warning line names the path and the status, never a key or
// a token. Each callback is called exactly once, always from the event loop, never from
// inside the call that made the request.
class GatewayClient : public QObject {
    Q_OBJECT
public:
    using Query = ServiceRequest::Query;
    using BytesCallback = std::function<void(const QByteArray& body)>;
    using StatusCallback = std::function<void(bool succeeded)>;
    using ListCallback = std::function<void(const QList<BibleListEntry>& entries)>;
    using VersesCallback = std::function<void(const QStringList& verses)>;

    static constexpr qint64 kMaxBodyBytes = ServiceRequest::kMaxBodyBytes;
    static constexpr int kTransferTimeoutMs = ServiceRequest::kTransferTimeoutMs;

    static GatewayClient& instance();

    // GET base + path with the query items in their order; the Bearer token of the
    // session when it has one; "X-RYX-Bible-Key" when bibleKey is non-empty.
    void get(const QString& path, const Query& query, const QString& bibleKey, BytesCallback done);
    // POST of JSON bytes to base + path with the session's Bearer token when it has one.
    void postJson(const QString& path, const QByteArray& body, BytesCallback done);
    // POST of JSON bytes with the given Bearer token (none when it is empty); done, which
    // may be empty, learns whether the status was 200-299. The body is not handed on.
    void postForStatus(const QString& path, const QByteArray& body, const QString& token, StatusCallback done);

    // True when the session's access token is a JWT whose "exp" lies more than 60 s ahead.
    static bool hasValidToken();

    // These three turn the body into data through the Bible reply readers, so they are
    // defined with them in kelvane::scripture (src/scripture/bible/GatewayBibleCalls.cpp);
    // this library needs nothing above it.
    void bibleList(const QString& bibleKey, ListCallback done);
    void biblePassage(const QString& bibleId, const QString& passageId, const QString& bibleKey,
                      VersesCallback done);
    void esvPassage(const QString& passageReference, VersesCallback done);

    // Tests only, never a setting: another origin (still only https is accepted), the
    // certificates to trust for it on top of the system's, and a shorter time-out.
    // Applies to requests made afterwards.
    using Endpoint = ServiceRequest::Endpoint;
    static void overrideEndpointForTests(const Endpoint& endpoint);
    static void restoreBuildEndpoint();
    static QByteArray buildBaseUrl();
    // Where requests go now: the test endpoint when one is set, else the build's.
    static Endpoint endpoint();

private:
    GatewayClient();
    static void releaseNetwork();
    // Adds the Bearer header when token is non-empty; a failure gets one warning line.
    void send(ServiceRequest request, const QString& token, ServiceRequest::Callback done);

    QNetworkAccessManager* network_ = nullptr;
};

} // namespace ryx
