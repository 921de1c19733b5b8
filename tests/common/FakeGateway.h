#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <sys/socket.h>

// A stand-in for the web gateway and the account backend: HTTPS on 127.0.0.1 at a free
// port, with a self-signed certificate made by openssl at test time. It records every
// request and answers each with, first that applies:
// 1. the next reply scripted for its path (enqueueFor);
// 2. the authentication route, once an account was added (addAccount): a password grant
//    POSTed to a path ending in "/auth/v1/token" is answered as the hosted backend would;
// 3. the next reply scripted for any path (enqueue);
// 4. 404 and no body.
namespace ryx::test {

using namespace Qt::StringLiterals;

struct FakeRequest {
    QByteArray method;
    QByteArray target; // as sent: path and the encoded query
    QString path;
    QList<std::pair<QString, QString>> query; // decoded, in order
    QMap<QByteArray, QByteArray> headers; // names lower-cased
    QByteArray body;

    bool hasHeader(const QByteArray& name) const { return headers.contains(name.toLower()); }
    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
};

struct FakeReply {
    enum class Ending {
        Complete, // the whole body, then the connection stays open for the next request
        Stall,    // headers and the first bytesBeforeEnd of the body, then silence
        Reset,    // headers and the first bytesBeforeEnd of the body, then a TCP reset
        Trickle,  // headers, then one byte of the body every 100 ms, the last one never
        Silent,   // no answer at all; the connection stays open
        Cut,      // the connection closes without a byte of answer; so does every resend
                  // of the same request that follows it (the client may try again)
        Dribble,  // headers, then the whole body in pieces of bytesBeforeEnd every 20 ms
    };

    int status = 200;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    Ending ending = Ending::Complete;
    qsizetype bytesBeforeEnd = 0;
    // False: no Content-Length; the body ends when the connection closes.
    bool declareLength = true;
    // When set, the Content-Length sent in place of the body's own size.
    std::optional<qsizetype> announcedLength;
    // The answer waits this long after the request arrived.
    int delayMs = 0;
    // The answer waits until the test calls FakeGateway::release(): what the client does
    // while a request is in flight, on however busy a machine.
    bool held = false;
    // When positive, the body is `body`, then generatedFill bytes, then generatedTail, this
    // many bytes in all, made as the socket drains rather than held whole (see generated()).
    qsizetype generatedSize = 0;
    char generatedFill = 'x';
    QByteArray generatedTail;

    static FakeReply json(const QByteArray& body, int status = 200)
    {
        FakeReply reply;
        reply.status = status;
        reply.headers = {{"Content-Type", "application/json"}};
        reply.body = body;
        return reply;
    }

    // A redirect to location (another FakeGateway's baseUrl() plus a path is another origin).
    static FakeReply redirect(int status, const QByteArray& location)
    {
        FakeReply reply;
        reply.status = status;
        reply.headers = {{"Location", location}};
        return reply;
    }

    // A JSON reply of `size` bytes: head, then fill, then tail, e.g. an 8 MiB "msg" from
    // generated(8 << 20, R"({"msg":")", R"("})", 'a').
    static FakeReply generated(qsizetype size, const QByteArray& head = {}, const QByteArray& tail = {},
                               char fill = 'x', int status = 200)
    {
        FakeReply reply = json(head, status);
        reply.generatedSize = size;
        reply.generatedFill = fill;
        reply.generatedTail = tail;
        return reply;
    }

    static FakeReply endingWith(Ending how)
    {
        FakeReply reply;
        reply.ending = how;
        return reply;
    }

    qsizetype bodySize() const { return generatedSize > 0 ? generatedSize : body.size(); }
    // Bytes [from, from + count) of the body as sent.
    QByteArray bodyBytes(qsizetype from, qsizetype count) const
    {
        if (generatedSize <= 0)
            return body.mid(from, count);
        QByteArray bytes;
        const qsizetype end = std::min(from + count, generatedSize);
        const qsizetype tailStart = generatedSize - generatedTail.size();
        bytes.reserve(std::max<qsizetype>(0, end - from));
        for (qsizetype at = from; at < end;) {
            if (at < body.size()) {
                const qsizetype n = std::min(end, body.size()) - at;
                bytes += body.mid(at, n);
                at += n;
            } else if (at < tailStart) {
                const qsizetype n = std::min(end, tailStart) - at;
                bytes += QByteArray(n, generatedFill);
                at += n;
            } else {
                const qsizetype n = end - at;
                bytes += generatedTail.mid(at - tailStart, n);
                at += n;
            }
        }
        return bytes;
    }
};

// An account the authentication route knows.
struct FakeAccount {
    QString email;
    QString password;
    QString accessToken;
    bool confirmed = true;
};

// One key and certificate for the whole test process, made on first use.
struct FakeGatewayCredentials {
    QSslCertificate certificate;
    QSslKey key;
    QString error;

    static const FakeGatewayCredentials& shared()
    {
        static const FakeGatewayCredentials credentials = make();
        return credentials;
    }

private:
    static FakeGatewayCredentials make()
    {
        FakeGatewayCredentials made;
        QTemporaryDir dir;
        const QString keyPath = dir.filePath(u"key.pem"_s);
        const QString certPath = dir.filePath(u"cert.pem"_s);
        QProcess openssl;
        openssl.setProcessChannelMode(QProcess::MergedChannels);
        openssl.start(u"openssl"_s, {u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s,
                                     u"-days"_s, u"2"_s, u"-subj"_s, u"/CN=127.0.0.1"_s, u"-addext"_s,
                                     u"subjectAltName=IP:127.0.0.1"_s, u"-keyout"_s, keyPath, u"-out"_s,
                                     certPath});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
            made.error = u"openssl req -x509 failed: "_s + QString::fromLocal8Bit(openssl.readAll());
            return made;
        }
        QFile keyFile(keyPath);
        QFile certFile(certPath);
        if (!keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly)) {
            made.error = u"openssl wrote no key or certificate"_s;
            return made;
        }
        made.key = QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem);
        made.certificate = QSslCertificate(certFile.readAll(), QSsl::Pem);
        if (made.key.isNull() || made.certificate.isNull())
            made.error = u"openssl's key or certificate does not load"_s;
        return made;
    }
};

class FakeGateway {
public:
    // The path of the password grant below any backend base.
    static constexpr char kTokenPath[] = "/auth/v1/token";

    FakeGateway() = default;
    FakeGateway(const FakeGateway&) = delete;
    FakeGateway& operator=(const FakeGateway&) = delete;
    ~FakeGateway()
    {
        for (const QPointer<QSslSocket>& socket : std::as_const(sockets_)) {
            if (socket)
                socket->abort();
        }
        qDeleteAll(sockets_);
    }

    // Listens on a free loopback port; false with error() set when it cannot.
    bool start()
    {
        const FakeGatewayCredentials& credentials = FakeGatewayCredentials::shared();
        if (!credentials.error.isEmpty()) {
            error_ = credentials.error;
            return false;
        }
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(credentials.certificate);
        tls.setPrivateKey(credentials.key);
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        server_ = std::make_unique<QSslServer>();
        server_->setSslConfiguration(tls);
        QObject::connect(server_.get(), &QSslServer::startedEncryptionHandshake, server_.get(),
                         [this](QSslSocket*) { ++connections_; });
        QObject::connect(server_.get(), &QSslServer::pendingConnectionAvailable, server_.get(), [this] {
            while (QTcpServer* server = server_.get()) {
                auto* socket = qobject_cast<QSslSocket*>(server->nextPendingConnection());
                if (!socket)
                    break;
                adopt(socket);
            }
        });
        if (!server_->listen(QHostAddress::LocalHost, 0)) {
            error_ = server_->errorString();
            return false;
        }
        return true;
    }

    QString error() const { return error_; }
    quint16 port() const { return server_ ? server_->serverPort() : 0; }
    // The origin the client is pointed at: "https://127.0.0.1:<port>".
    QByteArray baseUrl() const { return "https://127.0.0.1:" + QByteArray::number(port()); }
    static QSslCertificate certificate() { return FakeGatewayCredentials::shared().certificate; }

    void enqueue(const FakeReply& reply) { replies_.append(reply); }
    // Scripted for requests whose decoded path is exactly `path`, ahead of everything else.
    void enqueueFor(const QString& path, const FakeReply& reply) { pathReplies_[path].append(reply); }
    const QList<FakeRequest>& requests() const { return requests_; }
    // TLS connections begun, whether or not a request followed.
    int connections() const { return connections_; }
    // Body bytes written so far by Trickle replies, all connections together.
    qsizetype trickledBytes() const { return trickled_; }

    // The authentication route. Once an account is added, a POST to a path ending in
    // kTokenPath is a password grant: query "grant_type=password", the "apikey" header
    // equal to the key given to requireApiKey (when one was), a JSON body with "email" and
    // "password". It is answered 200 with "access_token" for a known, confirmed account,
    // else 400 with the backend's "error_code" and "msg" (401 for a wrong key), after
    // setAuthDelay's milliseconds.
    void addAccount(const FakeAccount& account) { accounts_.append(account); }
    void requireApiKey(const QByteArray& key) { apiKey_ = key; }
    void setAuthDelay(int ms) { authDelayMs_ = ms; }
    // Points "account/supabaseURL" of the default settings at this server.
    void useAsAccountBackend() const { QSettings().setValue(u"account/supabaseURL"_s, QString::fromLatin1(baseUrl())); }
    // Grants the authentication route answered with a token.
    int grantsGiven() const { return grantsGiven_; }

    // Replies held back (FakeReply::held) for requests that have arrived.
    qsizetype heldReplies() const { return held_.size(); }
    // Sends the held replies, in the order their requests came.
    void release()
    {
        const QList<std::pair<QPointer<QSslSocket>, FakeReply>> held = std::exchange(held_, {});
        for (const auto& [socket, reply] : held) {
            if (socket)
                answer(socket, reply);
        }
    }

    // Runs the event loop until `count` requests have arrived or the time is up.
    bool waitForRequests(qsizetype count, int timeoutMs = 10000) const
    {
        return QTest::qWaitFor([&] { return requests_.size() >= count; }, timeoutMs);
    }

private:
    void adopt(QSslSocket* socket)
    {
        sockets_.append(socket);
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            while (std::optional<FakeRequest> request = takeRequest(*buffer)) {
                requests_.append(*request);
                const FakeReply reply = replyFor(*request);
                if (reply.held)
                    held_.append({socket, reply});
                else if (reply.delayMs > 0)
                    QTimer::singleShot(reply.delayMs, socket, [this, socket, reply] { answer(socket, reply); });
                else
                    answer(socket, reply);
            }
        });
    }

    FakeReply replyFor(const FakeRequest& request)
    {
        const bool resendOfCut = cut_ && cut_->method == request.method && cut_->target == request.target
            && cut_->body == request.body;
        cut_.reset();
        if (resendOfCut) {
            cut_ = request;
            return FakeReply::endingWith(FakeReply::Ending::Cut);
        }
        FakeReply reply = scriptedReplyFor(request);
        if (reply.ending == FakeReply::Ending::Cut)
            cut_ = request;
        return reply;
    }

    FakeReply scriptedReplyFor(const FakeRequest& request)
    {
        if (auto found = pathReplies_.find(request.path); found != pathReplies_.end() && !found->isEmpty())
            return found->takeFirst();
        if (!accounts_.isEmpty() && request.method == "POST" && request.path.endsWith(QLatin1String(kTokenPath))) {
            FakeReply reply = grant(request);
            reply.delayMs = authDelayMs_;
            return reply;
        }
        if (!replies_.isEmpty())
            return replies_.takeFirst();
        FakeReply missing;
        missing.status = 404;
        return missing;
    }

    FakeReply grant(const FakeRequest& request)
    {
        const auto refusal = [](int status, const char* code, const char* message) {
            return FakeReply::json(QJsonDocument(QJsonObject{{u"code"_s, status},
                                                             {u"error_code"_s, QString::fromLatin1(code)},
                                                             {u"msg"_s, QString::fromLatin1(message)}})
                                       .toJson(QJsonDocument::Compact),
                                   status);
        };
        if (!apiKey_.isEmpty() && request.header("apikey") != apiKey_)
            return FakeReply::json(R"({"message":"Invalid API key"})", 401);
        if (request.query != QList<std::pair<QString, QString>>{{u"grant_type"_s, u"password"_s}})
            return refusal(400, "validation_failed", "Unsupported grant type");
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(request.body, &parseError);
        const QJsonObject body = document.object();
        if (parseError.error != QJsonParseError::NoError || !body.value(u"email"_s).isString()
            || !body.value(u"password"_s).isString())
            return refusal(400, "bad_json", "Could not parse request body as JSON");
        const QString email = body.value(u"email"_s).toString();
        const QString password = body.value(u"password"_s).toString();
        for (const FakeAccount& account : std::as_const(accounts_)) {
            if (account.email.compare(email, Qt::CaseInsensitive) != 0 || account.password != password)
                continue;
            if (!account.confirmed)
                return refusal(400, "email_not_confirmed", "Email not confirmed");
            ++grantsGiven_;
            const QJsonObject user{{u"email"_s, account.email}};
            return FakeReply::json(QJsonDocument(QJsonObject{{u"access_token"_s, account.accessToken},
                                                             {u"token_type"_s, u"bearer"_s},
                                                             {u"expires_in"_s, 3600},
                                                             {u"refresh_token"_s, u"fake-refresh"_s},
                                                             {u"user"_s, user}})
                                       .toJson(QJsonDocument::Compact));
        }
        return refusal(400, "invalid_credentials", "Invalid login credentials");
    }

    // One complete request off the front of the buffer, if one has arrived.
    static std::optional<FakeRequest> takeRequest(QByteArray& buffer)
    {
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return std::nullopt;
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        FakeRequest request;
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        qsizetype contentLength = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = lines[i].left(colon).trimmed().toLower();
            request.headers.insert(name, lines[i].mid(colon + 1).trimmed());
            if (name == "content-length")
                contentLength = lines[i].mid(colon + 1).trimmed().toLongLong();
        }
        if (buffer.size() < headEnd + 4 + contentLength)
            return std::nullopt;
        request.body = buffer.mid(headEnd + 4, contentLength);
        buffer.remove(0, headEnd + 4 + contentLength);
        // Split by hand: as a URL, a target such as "//auth/v1/token" would name a host.
        const qsizetype mark = request.target.indexOf('?');
        request.path = QUrl::fromPercentEncoding(mark < 0 ? request.target : request.target.left(mark));
        if (mark >= 0) {
            const QUrlQuery query(QString::fromLatin1(request.target.mid(mark + 1)));
            for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
                request.query.append({key, value});
        }
        return request;
    }

    void answer(QSslSocket* socket, const FakeReply& reply)
    {
        if (reply.ending == FakeReply::Ending::Silent)
            return;
        if (reply.ending == FakeReply::Ending::Cut) {
            socket->disconnectFromHost();
            return;
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n";
        for (const auto& [name, value] : reply.headers)
            head += name + ": " + value + "\r\n";
        if (reply.declareLength)
            head += "Content-Length: " + QByteArray::number(reply.announcedLength.value_or(reply.bodySize())) + "\r\n\r\n";
        else
            head += "Connection: close\r\n\r\n";
        socket->write(head);
        if (reply.ending == FakeReply::Ending::Complete) {
            if (reply.generatedSize > 0)
                return pump(socket, reply);
            socket->write(reply.body);
            if (!reply.declareLength)
                socket->disconnectFromHost();
            return;
        }
        if (reply.ending == FakeReply::Ending::Dribble) {
            auto* drip = new QTimer(socket);
            auto sent = std::make_shared<qsizetype>(0);
            const qsizetype piece = std::max<qsizetype>(1, reply.bytesBeforeEnd);
            QObject::connect(drip, &QTimer::timeout, socket, [socket, drip, sent, piece, reply] {
                socket->write(reply.bodyBytes(*sent, piece));
                *sent += piece;
                if (*sent >= reply.bodySize()) {
                    drip->stop();
                    if (!reply.declareLength)
                        socket->disconnectFromHost();
                }
            });
            drip->start(20);
            return;
        }
        if (reply.ending == FakeReply::Ending::Trickle) {
            auto* drip = new QTimer(socket);
            auto sent = std::make_shared<qsizetype>(0);
            QObject::connect(drip, &QTimer::timeout, socket, [this, socket, sent, reply] {
                if (*sent + 1 < reply.bodySize()) {
                    socket->write(reply.bodyBytes((*sent)++, 1));
                    ++trickled_;
                }
            });
            drip->start(100);
            return;
        }
        socket->write(reply.bodyBytes(0, reply.bytesBeforeEnd));
        socket->flush();
        if (reply.ending == FakeReply::Ending::Reset) {
            // The partial body reaches the client first; then a linger of zero turns the
            // close into a reset.
            QTimer::singleShot(50, socket, [socket] {
                const linger immediately{1, 0};
                ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &immediately,
                             sizeof immediately);
                socket->abort();
            });
        }
    }

    // Writes a generated body a chunk at a time as the socket drains, so a large one is
    // never held whole and stops as soon as the client goes.
    static void pump(QSslSocket* socket, const FakeReply& reply)
    {
        constexpr qsizetype kChunk = 256 * 1024;
        auto sent = std::make_shared<qsizetype>(0);
        auto more = std::make_shared<std::function<void()>>();
        *more = [socket, sent, reply] {
            while (*sent < reply.bodySize() && socket->bytesToWrite() + socket->encryptedBytesToWrite() < 4 * kChunk) {
                const QByteArray chunk = reply.bodyBytes(*sent, kChunk);
                socket->write(chunk);
                *sent += chunk.size();
            }
            if (*sent >= reply.bodySize() && !reply.declareLength)
                socket->disconnectFromHost();
        };
        QObject::connect(socket, &QSslSocket::encryptedBytesWritten, socket, [more, sent, reply] {
            if (*sent < reply.bodySize())
                (*more)();
        });
        (*more)();
    }

    std::unique_ptr<QSslServer> server_;
    QList<QPointer<QSslSocket>> sockets_;
    QList<FakeReply> replies_;
    QList<std::pair<QPointer<QSslSocket>, FakeReply>> held_;
    QMap<QString, QList<FakeReply>> pathReplies_;
    QList<FakeRequest> requests_;
    std::optional<FakeRequest> cut_; // the request last cut, until another one arrives
    QList<FakeAccount> accounts_;
    QByteArray apiKey_;
    int authDelayMs_ = 0;
    int grantsGiven_ = 0;
    int connections_ = 0;
    qsizetype trickled_ = 0;
    QString error_;
};

} // namespace ryx::test
