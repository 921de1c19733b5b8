#pragma once

#include "services/HttpsOrigin.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <utility>

class QNetworkAccessManager;
class QObject;

namespace ryx {

// One request to an online service of this program (the web gateway, the account backend,
// the extras manifest, telemetry), sent under the rules they all share, kept here once:
// - the base must be an https origin (scheme, host, optional port, nothing more); a
//   service whose address carries a path puts it at the front of the request's path;
// - no header value may hold CR, LF or NUL (it would start a header of its own, or end
//   one early);
// - redirects are followed only within the base's origin;
// - a body above kMaxBodyBytes is aborted as it arrives;
// - a transfer that stalls for the endpoint's time-out is ended, and unless the request
//   asks otherwise so is one still running when that time has passed in all.
// A request that breaks a rule is not sent. Nothing is logged here: the caller names its
// own path with Reply::describe(), which holds no header value, body or query.
struct ServiceRequest {
    using Query = QList<std::pair<QString, QString>>;
    using Headers = QList<std::pair<QByteArray, QString>>;

    static constexpr qint64 kMaxBodyBytes = 4 * 1024 * 1024;
    static constexpr int kTransferTimeoutMs = 30000;

    // Where a service lives. The certificates are for tests: trusted on top of the system's.
    struct Endpoint {
        QByteArray baseUrl;
        QList<QSslCertificate> trustedCertificates;
        int transferTimeoutMs = kTransferTimeoutMs;
    };

    struct Reply {
        const char* notSent = nullptr; // why the request never left, else null
        int status = 0;                // 0 when no HTTP response arrived
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        bool tooLarge = false;
        // Whatever body arrived, for any status; empty when aborted for size or not sent.
        QByteArray body;
        // The network layer's text for a failed transfer, with every address in it given
        // without its query (which may hold a key); empty when none failed.
        QString errorText;

        // Sent, no network error, the whole body within the cap, status 200-299.
        bool succeeded() const;
        // "not sent: …", "status 404 failed: ContentNotFoundError", "status 200 aborted:
        // the body is larger than 4 MiB" or "status 200".
        QByteArray describe() const;
    };
    using Callback = std::function<void(const Reply& reply)>;

    QByteArray verb = "GET";
    QString path;  // appended to the base as text, so "/x" on "https://h/" gives "https://h//x"
    Query query;   // percent-encoded, in order
    Headers headers; // raw headers; values go as UTF-8
    std::optional<QByteArray> jsonBody; // sent with content type "application/json"
    bool wholeRequestDeadline = true;   // false: only a stalled transfer is ended

    // base + path as text, then the query. Qt's network stack merges a "//" in the path
    // into "/" on the wire; this is the address as formed.
    QUrl url(const QByteArray& base) const;

    // Sends through network. done runs exactly once, always from the event loop (never
    // inside this call), with context as its receiver: once context is gone it never runs.
    // A null network counts as a closing application: not sent.
    void send(QNetworkAccessManager* network, const Endpoint& endpoint, QObject* context, Callback done) const;
};

} // namespace ryx
