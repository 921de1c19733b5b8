#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QProcess>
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

#include <memory>
#include <optional>
#include <utility>

#include <sys/socket.h>

// A stand-in for the web gateway: HTTPS on 127.0.0.1 at a free port, with a self-signed
// certificate made by openssl at test time. It records every request and answers them
// in order with scripted replies; a request with none scripted gets 404 and no body.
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
    };

    int status = 200;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    Ending ending = Ending::Complete;
    qsizetype bytesBeforeEnd = 0;
    // False: no Content-Length; the body ends when the connection closes.
    bool declareLength = true;

    static FakeReply json(const QByteArray& body, int status = 200)
    {
        FakeReply reply;
        reply.status = status;
        reply.headers = {{"Content-Type", "application/json"}};
        reply.body = body;
        return reply;
    }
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
    const QList<FakeRequest>& requests() const { return requests_; }
    // TLS connections begun, whether or not a request followed.
    int connections() const { return connections_; }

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
                answer(socket, replies_.isEmpty() ? FakeReply{404, {}, {}, {}, 0} : replies_.takeFirst());
            }
        });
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
        const QUrl url(QString::fromLatin1(request.target), QUrl::StrictMode);
        request.path = url.path();
        const QUrlQuery query(url);
        for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
            request.query.append({key, value});
        return request;
    }

    static void answer(QSslSocket* socket, const FakeReply& reply)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n";
        for (const auto& [name, value] : reply.headers)
            head += name + ": " + value + "\r\n";
        if (reply.declareLength)
            head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
        else
            head += "Connection: close\r\n\r\n";
        socket->write(head);
        if (reply.ending == FakeReply::Ending::Complete) {
            socket->write(reply.body);
            if (!reply.declareLength)
                socket->disconnectFromHost();
            return;
        }
        if (reply.ending == FakeReply::Ending::Trickle) {
            auto* drip = new QTimer(socket);
            auto sent = std::make_shared<qsizetype>(0);
            QObject::connect(drip, &QTimer::timeout, socket, [socket, sent, body = reply.body] {
                if (*sent + 1 < body.size())
                    socket->write(body.mid((*sent)++, 1));
            });
            drip->start(100);
            return;
        }
        socket->write(reply.body.left(reply.bytesBeforeEnd));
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

    std::unique_ptr<QSslServer> server_;
    QList<QPointer<QSslSocket>> sockets_;
    QList<FakeReply> replies_;
    QList<FakeRequest> requests_;
    int connections_ = 0;
    QString error_;
};

} // namespace ryx::test
