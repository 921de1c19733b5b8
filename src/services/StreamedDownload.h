#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

namespace ryx {

// One credential-free file download streamed to disk. The body is appended to a part file
// as it arrives, so nothing holds the whole file in memory; the final name comes into being
// only through commit(), a rename over whatever was there, so an interrupted download never
// shows under it and a cut keeps the old file. Every hop must be https (a redirect may not
// step down), the body must have exactly its stated size or stay within a cap, and a
// transfer that stalls for the inactivity time-out is ended. Destroying the object aborts
// its transfer and deletes its part file unless it was committed.
class StreamedDownload : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kDefaultMaxBytes = qint64(8) << 30;
    static constexpr int kInactivityTimeoutMs = 30000;

    struct Limits {
        qint64 exactBytes = -1; // >= 0: accepted only at exactly this size
        qint64 maxBytes = kDefaultMaxBytes; // without an exact size, the most accepted
        int inactivityTimeoutMs = kInactivityTimeoutMs;
        QList<QSslCertificate> trustedCertificates; // tests: trusted on top of the system's
    };

    enum class Failure {
        None,
        NotHttps,    // the address, or a hop it was redirected to, is not https
        CannotWrite, // the part file cannot be created or written
        Network,     // a network error, an HTTP status outside 200-299 or the time-out
        WrongSize,   // the body, or its announced length, differs from the exact size
        TooLarge,    // the body, or its announced length, exceeds the cap
    };

    struct Result {
        Failure failure = Failure::None;
        int status = 0;    // 0 when no HTTP response arrived
        qint64 bytes = 0;  // body bytes written to the part file
        // Qt's error text for Network (its URL given without a query), else a short
        // English text; empty on success.
        QString errorText;

        bool ok() const { return failure == Failure::None; }
    };

    explicit StreamedDownload(QNetworkAccessManager* network, QObject* parent = nullptr);
    ~StreamedDownload() override;

    // Starts the GET of url into partPath, created anew (an earlier file or link of that
    // name is removed first). Returns NotHttps or CannotWrite at once, and nothing is sent;
    // otherwise None, and finished() follows exactly once from the event loop unless the
    // download is aborted or destroyed first. A download starts once.
    Failure start(const QUrl& url, const QString& partPath, const Limits& limits);

    // Ends the transfer and deletes the part file; no finished() follows.
    void abort();

    // After a successful finish: renames the part file to destination, replacing a file
    // there. False when that fails or there is nothing complete to commit; the part file
    // is then deleted.
    bool commit(const QString& destination);
    // Deletes the part file (after a finish, when the caller does not want it).
    void discard();

    QString partPath() const { return partPath_; }
    bool isRunning() const { return reply_ != nullptr; }
    qint64 bytesReceived() const { return received_; }
    // The exact size when given, else the announced Content-Length, else -1.
    qint64 expectedBytes() const { return expected_; }

signals:
    // After each chunk written; total as expectedBytes().
    void progress(qint64 received, qint64 total);
    void finished(const ryx::StreamedDownload::Result& result);

private:
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void fail(Failure failure, const QString& text);
    void closeAndRemovePart();

    QNetworkAccessManager* network_ = nullptr;
    QPointer<QNetworkReply> reply_;
    QFile* part_ = nullptr;
    QString partPath_;
    Limits limits_;
    qint64 received_ = 0;
    qint64 expected_ = -1;
    Failure failure_ = Failure::None;
    QString failureText_;
    bool started_ = false;
    bool complete_ = false;
};

} // namespace ryx
