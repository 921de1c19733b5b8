/*
 * Streams one https reply into a part file and puts the finished file in place by a rename.
 * start() checks the address, creates the part file and sends the request; the reply's signals
 * then drive the size checks, the writing and the final verdict. A refusal on the way is only
 * recorded, and onFinished() reports it once the reply has ended. After a good end the part file
 * waits for commit(); without one, discard() or the destructor removes it.
 */
#include "services/StreamedDownload.h"

#include "services/HttpsOrigin.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

#include <filesystem>
#include <system_error>

namespace ryx {

using namespace Qt::StringLiterals;

namespace {

// The most one read takes. The reply's buffer is capped at four of these, 1 MiB.
constexpr qint64 kChunkBytes = 256 * 1024;

bool isHttps(const QUrl& url)
{
    // QUrl lower-cases the scheme, so "HTTPS" passes too; an address without a host doesn't.
    return url.isValid() && url.scheme() == u"https"_s && !url.host().isEmpty();
}

// Goes through UTF-16 so that std::filesystem does the conversion to the platform's encoding and
// non-ASCII names survive.
std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

StreamedDownload::StreamedDownload(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent)
    , network_(network)
{
}

StreamedDownload::~StreamedDownload()
{
    abort();
}

StreamedDownload::Failure StreamedDownload::start(const QUrl& url, const QString& partPath, const Limits& limits)
{
    if (started_ || !network_)
        return Failure::CannotWrite;
    // Set even when the start is then refused: an object serves one attempt, and a second call
    // returns CannotWrite.
    started_ = true;
    if (!isHttps(url))
        return Failure::NotHttps;
    limits_ = limits;
    partPath_ = partPath;
    // -1 means the total is unknown; a later length header may fill it in.
    expected_ = limits.exactBytes >= 0 ? limits.exactBytes : -1;

    // Removed first and then created exclusively: a link planted under the part name is
    // replaced, never followed.
    QFile::remove(partPath);
    part_ = new QFile(partPath, this);
    if (!part_->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // With part_ null the cleanup does nothing, so a file this object failed to create isn't
        // removed by it.
        delete part_;
        part_ = nullptr;
        return Failure::CannotWrite;
    }
    // Nothing downloaded is ever executable.
    part_->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                          | QFileDevice::ReadOther);

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(limits.inactivityTimeoutMs);
    if (!limits.trustedCertificates.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(limits.trustedCertificates);
        request.setSslConfiguration(tls);
    }
    QNetworkReply* reply = network_->get(request);
    reply_ = reply;
    // Read as it arrives, so Qt's buffer never grows past a chunk or two.
    reply->setReadBufferSize(kChunkBytes * 4);
    connect(reply, &QNetworkReply::redirected, this, [this](const QUrl& to) {
        if (!isHttps(to))
            fail(Failure::NotHttps, u"The download was redirected away from https."_s);
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, &StreamedDownload::onMetaData);
    connect(reply, &QNetworkReply::readyRead, this, &StreamedDownload::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &StreamedDownload::onFinished);
    return Failure::None;
}

void StreamedDownload::onMetaData()
{
    if (!reply_ || failure_ != Failure::None)
        return;
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The length of a redirect or an error page says nothing about the file. Without a usable
    // length the download goes on, and onReadyRead() enforces the limit by counting.
    if (!length.isValid() || status < 200 || status > 299)
        return;
    const qint64 announced = length.toLongLong();
    // With 1000 bytes required, an announced 999 is refused before any of the body is stored.
    if (limits_.exactBytes >= 0 && announced != limits_.exactBytes)
        return fail(Failure::WrongSize, u"The server announced %1 bytes, not %2."_s.arg(announced).arg(limits_.exactBytes));
    if (limits_.exactBytes < 0 && announced > limits_.maxBytes)
        return fail(Failure::TooLarge, u"The server announced more than %1 bytes."_s.arg(limits_.maxBytes));
    if (limits_.exactBytes < 0)
        expected_ = announced;
}

void StreamedDownload::onReadyRead()
{
    if (!reply_ || !part_)
        return;
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Unwanted bytes are still read and thrown away below; left in the capped buffer, they would
    // stall the reply before its end.
    const bool keep = failure_ == Failure::None && status >= 200 && status <= 299;
    const qint64 before = received_;
    while (reply_ && reply_->bytesAvailable() > 0) {
        const QByteArray chunk = reply_->read(kChunkBytes);
        if (!keep)
            continue; // an error page or the rest of a refused body is not kept
        const qint64 limit = limits_.exactBytes >= 0 ? limits_.exactBytes : limits_.maxBytes;
        // Checked before writing: with a limit of 1000 and 900 received, a chunk of 101 is refused
        // whole, while one of 100 still fits.
        if (received_ + chunk.size() > limit) {
            if (limits_.exactBytes >= 0)
                return fail(Failure::WrongSize, u"The body is longer than %1 bytes."_s.arg(limits_.exactBytes));
            return fail(Failure::TooLarge, u"The body is larger than %1 bytes."_s.arg(limits_.maxBytes));
        }
        if (part_->write(chunk) != chunk.size())
            return fail(Failure::CannotWrite, part_->errorString());
        received_ += chunk.size();
    }
    // One signal per call however many chunks were read; the total is -1 while unknown.
    if (received_ > before)
        emit progress(received_, expected_);
}

void StreamedDownload::onFinished()
{
    QNetworkReply* reply = reply_;
    if (!reply)
        return;
    // Takes in what is left in the buffer. It needs reply_, so that is cleared only afterwards,
    // and it may record a failure that the checks below must see.
    onReadyRead();
    reply_ = nullptr;
    reply->disconnect(this);
    reply->deleteLater();

    Result result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.bytes = received_;
    // Comes first because fail() aborts the reply, which then carries an error of its own; tested
    // later, a size failure would be reported as Network.
    if (failure_ != Failure::None) {
        result.failure = failure_;
        result.errorText = failureText_;
    } else if (reply->error() != QNetworkReply::NoError) {
        result.failure = Failure::Network;
        result.errorText = textWithoutQuery(reply->errorString(), reply->request().url());
    } else if (result.status < 200 || result.status > 299) {
        result.failure = Failure::Network;
        result.errorText = u"The server answered with status %1."_s.arg(result.status);
    } else if (limits_.exactBytes >= 0 && received_ != limits_.exactBytes) {
        result.failure = Failure::WrongSize;
        result.errorText = u"The body has %1 bytes, not %2."_s.arg(received_).arg(limits_.exactBytes);
    } else if (!part_->flush()) {
        // Written bytes may sit in QFile's buffer until the flush, so a full disk can show up only
        // here.
        result.failure = Failure::CannotWrite;
        result.errorText = part_->errorString();
    }
    if (result.ok()) {
        part_->close();
        // part_ is kept though closed: commit() requires it, and the cleanup uses it to remove a
        // file that isn't committed.
        complete_ = true;
    } else {
        closeAndRemovePart();
    }
    // Must stay last, as a slot may delete this object.
    emit finished(result);
}

void StreamedDownload::fail(Failure failure, const QString& text)
{
    // The first failure wins; later ones are often just its consequences.
    if (failure_ != Failure::None)
        return;
    failure_ = failure;
    failureText_ = text;
    // Queued: aborting here would finish the reply inside this chunk's handler, and the
    // finished() slot may delete this object. What still arrives meanwhile is dropped.
    if (reply_)
        QMetaObject::invokeMethod(reply_.data(), &QNetworkReply::abort, Qt::QueuedConnection);
}

void StreamedDownload::abort()
{
    if (QNetworkReply* reply = reply_) {
        // Cleared and disconnected before the abort, which emits the reply's finished() at once; a
        // cancelled download therefore emits no finished() itself.
        reply_ = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    closeAndRemovePart();
}

void StreamedDownload::discard()
{
    closeAndRemovePart();
}

bool StreamedDownload::commit(const QString& destination)
{
    if (!complete_ || !part_)
        return false;
    // Allows one try only: after a failed rename the part file is gone, and the old destination
    // keeps its content.
    complete_ = false;
    // A rename over the old file: it stays whole until the new one takes its name.
    std::error_code error;
    std::filesystem::rename(nativePath(partPath_), nativePath(destination), error);
    if (error) {
        closeAndRemovePart();
        return false;
    }
    // Only the QFile object goes; remove() isn't called, as the file now lives under the
    // destination name.
    delete part_;
    part_ = nullptr;
    return true;
}

void StreamedDownload::closeAndRemovePart()
{
    // A repeated call finds part_ null and does nothing, so discard() may follow a failed commit()
    // and the destructor may follow either.
    complete_ = false;
    if (!part_)
        return;
    part_->close();
    part_->remove();
    delete part_;
    part_ = nullptr;
}

} // namespace ryx
