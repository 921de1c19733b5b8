#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>

class QMessageBox;
class QNetworkReply;

namespace ryx {

struct AppcastItem;

// The update library of this platform: reads the appcast on the event loop and tells the
// operator what it found. It downloads and starts nothing. With the interface a check
// always ends in one report (up to date, a newer version, or why it failed); without it
// only a newer version is shown.
class FeedChecker : public QObject {
    Q_OBJECT

public:
    struct Details
    {
        QString application;
        QString version;
    };

    static constexpr qint64 kMaxFeedBytes = 1024 * 1024;

    FeedChecker(Details details, const QString& feedUrl, QObject* parent = nullptr);
    ~FeedChecker() override;

    void setFeedUrl(const QString& url);
    // A check asked for while one runs joins it; with the interface it then reports.
    void check(bool withUi);

    // The whole transfer's limit, for checks started afterwards.
    static void setTransferTimeout(std::chrono::milliseconds timeout);

signals:
    // A check ended, after its report if it made one.
    void checkDone();

private:
    enum class Failure {
        None,
        Http,
        Network,
        Incomplete,
        TimedOut,
        TooLarge,
        InsecureRedirect,
        Malformed,
        NotAppcast,
        NoVersion,
    };

    void readAvailable();
    void checkLength();
    void followRedirect(const QUrl& target);
    void fail(Failure failure);
    void finished();
    void conclude(const QByteArray& body);
    void reportFailure(Failure failure, int httpStatus);
    void reportUpToDate();
    void reportNewer(const AppcastItem& item);
    void show(QMessageBox* box);

    Details details_;
    QString feedUrl_;
    QNetworkAccessManager network_;
    QPointer<QNetworkReply> reply_;
    QByteArray body_;
    Failure failure_ = Failure::None;
    QString detail_; // for the log only
    bool withUi_ = false;
    QTimer deadline_;
    QPointer<QMessageBox> box_;
};

} // namespace ryx
