/*
 * Fetches the update feed, has it parsed and reports the outcome in the log or a message box.
 * check starts a request whose signals drive checkLength, readAvailable and followRedirect; these
 * and the deadline timer stop it through fail, and finished judges the result, reports it and
 * emits checkDone. A set reply_ marks a run in progress, and failure_ keeps the reason it was
 * stopped. The free functions at the end put one process-wide checker behind the UpdateLibrary
 * table: the setters may come first, init creates the checker, the checks need it and cleanup
 * deletes it.
 */
#include "app/update/FeedChecker.h"

#include "app/update/Appcast.h"
#include "app/update/UpdateLibrary.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QNetworkReply>
#include <QPushButton>

#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

Q_LOGGING_CATEGORY(lcFeedChecker, "ryx.updater.feed")

namespace ryx {

namespace {

// A change applies from the next check on, since the timer reads the value when it starts.
std::chrono::milliseconds& transferTimeout()
{
    static std::chrono::milliseconds timeout = 30s;
    return timeout;
}

} // namespace

FeedChecker::FeedChecker(Details details, const QString& feedUrl, QObject* parent)
    : QObject(parent)
    , details_(std::move(details))
    , feedUrl_(feedUrl)
{
    // One deadline for the whole transfer: arriving data does not restart it, so a server that
    // trickles bytes is cut off as well.
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] { fail(Failure::TimedOut); });
}

FeedChecker::~FeedChecker()
{
    if (reply_) {
        // Disconnected first because abort() emits finished, which would otherwise report a
        // failure from an object being destroyed.
        reply_->disconnect(this);
        reply_->abort();
    }
    // The box is created without a parent, so an open one has to be deleted here.
    delete box_.data();
}

void FeedChecker::setTransferTimeout(std::chrono::milliseconds timeout)
{
    transferTimeout() = timeout;
}

void FeedChecker::setFeedUrl(const QString& url)
{
    feedUrl_ = url;
}

void FeedChecker::check(bool withUi)
{
    // A second call joins the running check instead of starting another. It can only add the
    // reports: a check asked for by the user during a silent one makes that one speak, never the
    // reverse.
    if (reply_) {
        withUi_ = withUi_ || withUi;
        return;
    }
    withUi_ = withUi;
    failure_ = Failure::None;
    detail_.clear();
    body_.clear();

    QNetworkRequest request{QUrl(feedUrl_)};
    // Under this policy a redirect waits until redirectAllowed is emitted, which leaves the
    // decision to followRedirect.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    reply_ = network_.get(request);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &FeedChecker::checkLength);
    connect(reply_, &QNetworkReply::readyRead, this, &FeedChecker::readAvailable);
    connect(reply_, &QNetworkReply::redirected, this, &FeedChecker::followRedirect);
    connect(reply_, &QNetworkReply::finished, this, &FeedChecker::finished);
    deadline_.start(transferTimeout());
}

// Refuses an oversized feed by its declared length before the body is loaded. The header may be
// missing, so readAvailable counts the bytes as well.
void FeedChecker::checkLength()
{
    if (!reply_)
        return;
    bool known = false;
    const qint64 length = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && length > kMaxFeedBytes)
        fail(Failure::TooLarge);
}

void FeedChecker::readAvailable()
{
    if (!reply_)
        return;
    // Reads at most one byte past the limit, enough to tell a feed of exactly the limit from a
    // larger one while the buffer stays bounded. With 10 bytes of room left it asks for 11.
    body_ += reply_->read(kMaxFeedBytes + 1 - body_.size());
    if (body_.size() > kMaxFeedBytes)
        fail(Failure::TooLarge);
}

void FeedChecker::followRedirect(const QUrl& target)
{
    if (!reply_)
        return;
    if (target.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0) {
        emit reply_->redirectAllowed();
        return;
    }
    // Set before fail, because the abort leads to finished, which reports with this text.
    detail_ = u"redirect to "_s + target.toDisplayString();
    fail(Failure::InsecureRedirect);
}

// Only the first reason counts. It is stored before the abort so that finished finds it instead of
// taking the cancellation for a network error.
void FeedChecker::fail(Failure failure)
{
    if (!reply_ || failure_ != Failure::None)
        return;
    failure_ = failure;
    reply_->abort();
}

void FeedChecker::finished()
{
    QNetworkReply* reply = reply_.data();
    if (!reply)
        return;
    // Cleared before anything is reported, so a slot on checkDone can start a new check. The reply
    // is deleted later because its own signal is still running.
    reply_ = nullptr;
    reply->disconnect(this);
    reply->deleteLater();
    deadline_.stop();

    // Zero when no HTTP answer came.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    Failure failure = failure_;
    if (failure == Failure::None) {
        // The status goes first because Qt sets an error for a 404 too. An error despite status
        // 200 means the body broke off (Incomplete); an error with status 0 means no server
        // answered (Network).
        if (status != 0 && (status < 200 || status > 299))
            failure = Failure::Http;
        else if (reply->error() != QNetworkReply::NoError)
            failure = status != 0 ? Failure::Incomplete : Failure::Network;
    }
    if (failure == Failure::None) {
        // Picks up what is still buffered, under the same limit as in readAvailable.
        body_ += reply->read(kMaxFeedBytes + 1 - body_.size());
        if (body_.size() > kMaxFeedBytes || reply->bytesAvailable() > 0)
            failure = Failure::TooLarge;
    }
    if (failure != Failure::None) {
        // The other reasons keep their own detail, such as the redirect target; the reply's text
        // would only say that the operation was cancelled.
        if (failure == Failure::Network || failure == Failure::Incomplete)
            detail_ = reply->errorString();
        reportFailure(failure, status);
    } else {
        conclude(std::exchange(body_, {}));
    }
    emit checkDone();
}

void FeedChecker::conclude(const QByteArray& body)
{
    const Appcast appcast = parseAppcast(body);
    if (appcast.status == Appcast::Malformed) {
        reportFailure(Failure::Malformed, 0);
        return;
    }
    if (appcast.status == Appcast::NotAppcast) {
        reportFailure(Failure::NotAppcast, 0);
        return;
    }
    const std::optional<AppcastItem> newest = newestAppcastItem(appcast.items);
    const std::optional<QList<quint32>> current = parseVersion(details_.version);
    // A program version that does not parse ends here too, as there is nothing to compare with.
    if (!newest || !current) {
        reportFailure(Failure::NoVersion, 0);
        return;
    }
    // The parse cannot fail here: newestAppcastItem returns only items whose version parses. A
    // newer version is shown even by a silent check; being up to date is not.
    if (compareVersions(*parseVersion(newest->version), *current) > 0)
        reportNewer(*newest);
    else if (withUi_)
        reportUpToDate();
}

// Logs every failure but opens a box only when the check was asked to show its result. httpStatus
// matters for Http alone.
void FeedChecker::reportFailure(Failure failure, int httpStatus)
{
    QString why;
    switch (failure) {
    case Failure::Http:
        why = tr("The update server answered with an error (HTTP %1).").arg(httpStatus);
        break;
    case Failure::Network:
        why = tr("The update server could not be reached.");
        break;
    case Failure::Incomplete:
        why = tr("The update feed arrived incomplete.");
        break;
    case Failure::TimedOut:
        why = tr("The update server did not answer in time.");
        break;
    case Failure::TooLarge:
        why = tr("The update feed is too large (over 1 MiB).");
        break;
    case Failure::InsecureRedirect:
        why = tr("The update feed moved to an address that is not secure.");
        break;
    case Failure::Malformed:
        why = tr("The update feed could not be read.");
        break;
    case Failure::NotAppcast:
        why = tr("The update address does not lead to an update feed.");
        break;
    case Failure::NoVersion:
        why = tr("The update feed offers no version this program can use.");
        break;
    case Failure::None:
        return;
    }
    if (detail_.isEmpty())
        qCWarning(lcFeedChecker).noquote() << "Update check failed:" << why;
    else
        qCWarning(lcFeedChecker).noquote() << "Update check failed:" << why << u'(' + detail_ + u')';
    if (!withUi_)
        return;
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Software Update"), tr("Could not check for updates."),
                                QMessageBox::Ok);
    box->setInformativeText(why);
    show(box);
}

void FeedChecker::reportUpToDate()
{
    auto* box = new QMessageBox(QMessageBox::Information, tr("Software Update"),
                                tr("%1 %2 is up to date.").arg(details_.application, details_.version),
                                QMessageBox::Ok);
    show(box);
}

void FeedChecker::reportNewer(const AppcastItem& item)
{
    QString text = tr("%1 %2 is available; you have %3.")
                       .arg(details_.application, item.displayVersion, details_.version);
    if (!item.releaseNotes.isEmpty())
        text += u'\n' + tr("Release notes: %1").arg(item.releaseNotes.toDisplayString());
    auto* box = new QMessageBox(QMessageBox::Information, tr("Software Update"), text, QMessageBox::Ok);
    if (!item.releaseNotes.isEmpty()) {
        QPushButton* notes = box->addButton(tr("Release Notes"), QMessageBox::ActionRole);
        // Copied because the item belongs to conclude and is gone by the time the button is
        // clicked.
        const QUrl link = item.releaseNotes;
        connect(notes, &QPushButton::clicked, box, [link] { QDesktopServices::openUrl(link); });
    }
    show(box);
}

void FeedChecker::show(QMessageBox* box)
{
    // The feed's texts are shown as they are, never as markup.
    box->setTextFormat(Qt::PlainText);
    box->setObjectName(u"UpdateReport"_s);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    // A new report replaces the one still open, so boxes do not pile up.
    delete box_.data();
    box_ = box;
    box->show();
}

// The table's entries. Like the library they stand for, they keep process-wide state: the
// details and the feed may arrive before the checker exists.
namespace {

// The checker belongs to the application object; the QPointer turns null if that deletes it first,
// which makes a later cleanup harmless.
struct Layer
{
    QString application;
    QString version;
    QByteArray language;
    QString feedUrl;
    QPointer<FeedChecker> checker;
};

Layer& layer()
{
    static Layer state;
    return state;
}

// Has to come before init: the checker copies both texts when it is created and does not see later
// changes.
void setAppDetails(const wchar_t* company, const wchar_t* application, const wchar_t* version)
{
    layer().application = QString::fromWCharArray(application);
    layer().version = QString::fromWCharArray(version);
}

void setLang(const char* language)
{
    // The program's own catalogue, already installed for this language, translates the reports.
    layer().language = language;
}

// Reaches an existing checker as well, but a request already under way keeps its old address.
void setAppcastUrl(const char* url)
{
    layer().feedUrl = QString::fromUtf8(url);
    if (layer().checker)
        layer().checker->setFeedUrl(layer().feedUrl);
}

// Returns 1 only for strict base64 that decodes to exactly 32 bytes, which is 44 characters with
// padding.
int setEddsaPublicKey(const char* key)
{
    const auto decoded =
        QByteArray::fromBase64Encoding(QByteArray(key), QByteArray::AbortOnBase64DecodingErrors);
    return decoded && decoded.decoded.size() == 32 ? 1 : 0;
}

// Does nothing while a checker exists.
void init()
{
    if (!layer().checker)
        layer().checker = new FeedChecker({layer().application, layer().version}, layer().feedUrl,
                                          QCoreApplication::instance());
}

void check(bool withUi)
{
    if (layer().checker)
        layer().checker->check(withUi);
    else
        qCWarning(lcFeedChecker) << "Update check asked for before the update library started";
}

void checkWithUi()
{
    check(true);
}

void checkWithoutUi()
{
    check(false);
}

// Deleting the checker also aborts a running request. The remembered details and feed stay, so
// init can create a new one.
void cleanup()
{
    delete layer().checker.data();
}

} // namespace

// The entries are matched to the table's fields by position. The last four functions share one
// signature, so swapping two of them would still compile.
const UpdateLibrary& platformUpdateLibrary()
{
    static const UpdateLibrary table{setAppDetails,  setLang,        setAppcastUrl,  setEddsaPublicKey,
                                     init,           checkWithUi,    checkWithoutUi, cleanup};
    return table;
}

} // namespace ryx
