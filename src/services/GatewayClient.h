#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QNetworkAccessManager;

namespace ryx {

struct BibleListEntry;

// The program's client of its maker's web gateway. Every request goes to one HTTPS origin
// fixed by the build (KELVANE_GATEWAY_URL); a base that is not https, a header value with
// CR, LF or NUL, a redirect leaving that origin, a body above 4 MiB, a network error, a
// time-out or a status outside 200-299 all end the same way: the callback receives empty
// bytes (the Bible operations an empty list) and one warning line names the path and the
// status, never a key or a token. Each callback is called exactly once, always from the
// event loop, never from inside the call that made the request.
class GatewayClient : public QObject {
    Q_OBJECT
public:
    using Query = QList<std::pair<QString, QString>>;
    using BytesCallback = std::function<void(const QByteArray& body)>;
    using ListCallback = std::function<void(const QList<BibleListEntry>& entries)>;
    using VersesCallback = std::function<void(const QStringList& verses)>;

    static constexpr qint64 kMaxBodyBytes = 4 * 1024 * 1024;
    static constexpr int kTransferTimeoutMs = 30000;

    static GatewayClient& instance();

    // GET base + path with the query items in their order; the Bearer token of the
    // session when it has one; "X-RYX-Bible-Key" when bibleKey is non-empty.
    void get(const QString& path, const Query& query, const QString& bibleKey, BytesCallback done);
    // POST of JSON bytes to base + path with the session's Bearer token when it has one.
    void postJson(const QString& path, const QByteArray& body, BytesCallback done);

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
    struct Endpoint {
        QByteArray baseUrl;
        QList<QSslCertificate> trustedCertificates;
        int transferTimeoutMs = kTransferTimeoutMs;
    };
    static void overrideEndpointForTests(const Endpoint& endpoint);
    static void restoreBuildEndpoint();
    static QByteArray buildBaseUrl();

private:
    GatewayClient();
    static void releaseNetwork();
    void send(const char* verb, const QString& path, const Query& query, const QString& bibleKey,
              const QByteArray* jsonBody, BytesCallback done);

    QNetworkAccessManager* network_ = nullptr;
};

} // namespace ryx
