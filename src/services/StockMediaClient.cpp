/*
 * Finds stock photos and videos through a web API, loads preview pictures and saves chosen files.
 * A search first waits for the API key, then sends one request and turns the JSON reply into
 * assets whose URLs have passed a host check. Downloads go through a StreamedDownload child and
 * end in a signal, while previews go straight to a callback and fail silently. The stored key and
 * the test values are process-wide statics shared by all clients and held without a lock, so use
 * them from one thread.
 */
#include "services/StockMediaClient.h"

#include "model/secrets/SecretStore.h"
#include "services/ServiceRequest.h"
#include "services/StreamedDownload.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QPointer>
#include <QSettings>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <optional>

#ifndef KELVANE_STOCK_API_URL
#define KELVANE_STOCK_API_URL ""
#endif
#ifndef KELVANE_STOCK_CDN_URL
#define KELVANE_STOCK_CDN_URL ""
#endif
#ifndef KELVANE_STOCK_KEY
#define KELVANE_STOCK_KEY ""
#endif

namespace ryx {

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcStock, "ryx.stock")

const QString kKeySetting = u"stock/pixabayKey"_s;
const QString kKeySecret = u"stock/pixabayKey"_s;
// Marks a preview reply as refused for its size, so the finished handler can tell without state of
// its own.
constexpr char kTooLargeProperty[] = "ryx.stock.tooLarge";

// A set value replaces the build's values as a whole, not field by field.
std::optional<StockMediaClient::BuildValues>& testValues()
{
    static std::optional<StockMediaClient::BuildValues> values;
    return values;
}

// Returns a copy, so a request under way keeps the values it began with when a test overrides or
// restores them.
StockMediaClient::BuildValues buildValues()
{
    if (testValues())
        return *testValues();
    return {QByteArrayLiteral(KELVANE_STOCK_API_URL), QByteArrayLiteral(KELVANE_STOCK_CDN_URL),
            QStringLiteral(KELVANE_STOCK_KEY), {}, StockMediaClient::kInactivityTimeoutMs};
}

// The key a person stored, read once per run. Waiters queue while the keychain answers.
struct StoredKey {
    // Runs Unread, Reading, Known; a key found in the settings goes from Unread straight to Known.
    // Known says only that the lookup is over: the key may still be empty.
    enum class State { Unread, Reading, Known };
    State state = State::Unread;
    QString key;
    int generation = 0; // a forgotten read's late answer is ignored
    QList<StockMediaClient::KeyCallback> waiting;
};

StoredKey& storedKey()
{
    static StoredKey stored;
    return stored;
}

// Ends the lookup and serves the queue. The state is set before any callback runs, so one that
// asks for the key again is answered through the Known path.
void keyKnown(const QString& key)
{
    StoredKey& stored = storedKey();
    stored.key = key;
    stored.state = StoredKey::State::Known;
    // The queue is emptied before the loop, so a callback can't change the list being walked.
    const QList<StockMediaClient::KeyCallback> waiting = std::exchange(stored.waiting, {});
    // Waiters get apiKey(), not the bare stored key, so an empty stored key still falls back to
    // the environment or the built-in one.
    for (const StockMediaClient::KeyCallback& done : waiting)
        done(StockMediaClient::apiKey());
}

// First use: a key still in the settings is used at once and moved into the keychain,
// leaving the settings only once written; otherwise the keychain is asked.
void readStoredKey()
{
    StoredKey& stored = storedKey();
    // Both Reading and Known return here, so repeated calls start no second keychain read.
    if (stored.state != StoredKey::State::Unread)
        return;
    const int generation = stored.generation;
    QSettings settings;
    const QString fromSettings = settings.value(kKeySetting).toString();
    if (!fromSettings.isEmpty()) {
        // Comes before the write, so the key serves this run whether or not the keychain accepts
        // it.
        keyKnown(fromSettings);
        SecretStore::write(kKeySecret, fromSettings, nullptr, [fromSettings](const SecretStore::Result& written) {
            if (written.status != SecretStore::Status::Ok) {
                qCWarning(lcStock).noquote() << "stock key stays in the settings:" << written.error;
                return;
            }
            QSettings settings;
            // Compared again because the setting may have changed while the write was pending; a
            // newer value must not be removed with the old one.
            if (settings.value(kKeySetting).toString() == fromSettings)
                settings.remove(kKeySetting);
        });
        return;
    }
    // Set before the call: if the answer came from inside read(), a later assignment would turn
    // Known back into Reading and leave waiters stuck.
    stored.state = StoredKey::State::Reading;
    SecretStore::read(kKeySecret, nullptr, [generation](const SecretStore::Result& read) {
        // A read begun at generation 0 is dropped once forgetStoredKeyForTests() has raised the
        // count to 1; otherwise it would fill in a key that was meant to be forgotten.
        if (storedKey().generation != generation)
            return;
        if (read.status == SecretStore::Status::Unavailable)
            qCWarning(lcStock).noquote() << "stock key: no keychain answered:" << read.error;
        // Any status but Ok counts as an empty stored key. The lookup still ends, so waiters are
        // answered rather than left hanging.
        keyKnown(read.status == SecretStore::Status::Ok ? read.secret : QString());
    });
}

// A URL of a hit counts only on the service's own hosts, over https.
bool isAllowedHost(const QString& host, const QByteArray& origin)
{
    // The dot belongs to the suffix: with "host.test" allowed, "img.host.test" passes and
    // "myhost.test" doesn't. An origin without a host allows nothing.
    const QString allowed = QUrl(QString::fromLatin1(origin)).host();
    return !allowed.isEmpty() && (host == allowed || host.endsWith(u'.' + allowed));
}

// Gives the text back unchanged when it passes, else an empty string. A value that isn't a JSON
// string reads as empty and is refused the same way.
QString usableUrl(const QJsonValue& value, const StockMediaClient::BuildValues& values)
{
    const QString text = value.toString();
    if (text.isEmpty())
        return {};
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != "https"_L1 || !url.userInfo().isEmpty())
        return {};
    const QString host = url.host();
    return isAllowedHost(host, values.apiBaseUrl) || isAllowedHost(host, values.cdnBaseUrl) ? text : QString();
}

// The first usable field of the renditions named, in their order.
QString firstRendition(const QJsonObject& renditions, std::initializer_list<QLatin1StringView> names,
                       QLatin1StringView field, const StockMediaClient::BuildValues& values)
{
    // A missing rendition reads as an empty object and its field as an empty URL, so the loop just
    // moves on to the next name.
    for (QLatin1StringView name : names) {
        const QString url = usableUrl(renditions.value(name).toObject().value(field), values);
        if (!url.isEmpty())
            return url;
    }
    return {};
}

// A picture id goes into a path: letters, digits, "_" and "-" only.
bool isPictureId(const QString& id)
{
    // "12-ab_3" passes; "a/b" and "a?b" don't, since they would change the path or start a query
    // in the thumbnail URL.
    if (id.isEmpty())
        return false;
    for (QChar c : id) {
        const char16_t u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-'))
            return false;
    }
    return true;
}

// Adds to a copy of the default configuration, so the certificates trusted by default stay
// trusted.
QSslConfiguration trusting(const QList<QSslCertificate>& certificates)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(certificates);
    return tls;
}

// The service's own error text is used only when the request was sent, the reply wasn't too large
// and the text isn't empty; otherwise describe() supplies the reason.
QString searchFailure(const ServiceRequest::Reply& reply)
{
    if (reply.notSent || reply.tooLarge || reply.errorText.isEmpty())
        return QString::fromLatin1(reply.describe());
    return reply.errorText;
}

QPixmap decodePreview(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A small compressed file can unpack to a huge picture, so the byte limit on the download
    // isn't enough. At 4 bytes a pixel, 64 MiB holds 4096 x 4096; a larger picture fails to decode
    // and comes back as a null pixmap.
    reader.setAllocationLimit(StockMediaClient::kPreviewAllocationLimitMb);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

} // namespace

StockMediaClient::StockMediaClient(QObject* parent)
    : QObject(parent)
    , network_(new QNetworkAccessManager(this))
{
    readStoredKey(); // so the key is likely known by the first search
}

StockMediaClient::~StockMediaClient()
{
    // Downloads go before the manager their replies belong to; each deletes its part file.
    qDeleteAll(findChildren<StreamedDownload*>(Qt::FindDirectChildrenOnly));
    // Deleting a child takes it off its parent's list, so QObject's destructor doesn't delete it a
    // second time.
    delete network_;
}

// Only looks at what is known now and starts no read. An empty result means that none of the three
// sources has a key yet.
QString StockMediaClient::apiKey()
{
    if (!storedKey().key.isEmpty())
        return storedKey().key;
    const QString fromEnvironment = qEnvironmentVariable("RYX_PIXABAY_KEY");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return buildValues().builtInKey;
}

void StockMediaClient::resolveApiKey(QObject* context, KeyCallback done)
{
    if (!done)
        return;
    // May finish at once when the key is still in the settings, so the state is checked only
    // afterwards.
    readStoredKey();
    if (storedKey().state == StoredKey::State::Known) {
        // The zero timer keeps done from running inside this call, and Qt drops it if its context
        // object is destroyed first.
        QTimer::singleShot(0, context ? context : QCoreApplication::instance(), [done = std::move(done)] { done(apiKey()); });
        return;
    }
    // A null context and a destroyed one both leave the QPointer null; hadContext tells them
    // apart, so only the destroyed one silences the callback.
    storedKey().waiting.append([context = QPointer<QObject>(context), hadContext = context != nullptr,
                                done = std::move(done)](const QString& key) {
        if (!hadContext || context)
            done(key);
    });
}

const QList<StockMediaClient::Preset>& StockMediaClient::presetCategories()
{
    static const QList<Preset> presets{
        {u"Backgrounds"_s, u"abstract background"_s},
        {u"Worship"_s, u"worship church cross"_s},
        {u"Nature"_s, u"nature landscape"_s},
        {u"Abstract"_s, u"abstract light"_s},
    };
    return presets;
}

void StockMediaClient::search(const QString& query, int kind, int perPage)
{
    // The work waits for the key, so even the missing-key failure is emitted after search() has
    // returned. With this client as context, nothing is sent once it is gone.
    resolveApiKey(this, [this, query, kind, perPage](const QString& key) {
        if (key.isEmpty()) {
            emit failed(u"No Pixabay API key configured."_s);
            return;
        }
        const BuildValues values = buildValues();
        ServiceRequest request;
        request.path = kind == 1 ? u"/api/videos/"_s : u"/api/"_s;
        request.query = {{u"key"_s, key},
                         {u"q"_s, query},
                         {u"per_page"_s, QString::number(perPage)},
                         {u"safesearch"_s, u"true"_s}};
        request.wholeRequestDeadline = false;
        const ServiceRequest::Endpoint endpoint{values.apiBaseUrl, values.trustedCertificates,
                                                values.inactivityTimeoutMs};
        // Narrows kind to the two values a StockAsset uses: 7 searches photos and is stored as 0.
        const int searchKind = kind == 1 ? 1 : 0;
        request.send(network_, endpoint, this, [this, searchKind](const ServiceRequest::Reply& reply) {
            if (!reply.succeeded()) {
                qCWarning(lcStock).noquote() << "stock search:" << reply.describe();
                emit failed(searchFailure(reply));
                return;
            }
            // A body that isn't a JSON object reads as an empty one and gives an empty result
            // list.
            emit results(parseHits(QJsonDocument::fromJson(reply.body).object(), searchKind));
        });
    });
}

void StockMediaClient::download(const QString& url, const QString& destinationPath)
{
    if (url.isEmpty()) {
        emit failed(u"Empty download URL."_s);
        return;
    }
    const BuildValues values = buildValues();
    StreamedDownload::Limits limits;
    limits.maxBytes = kMaxDownloadBytes;
    limits.inactivityTimeoutMs = values.inactivityTimeoutMs;
    limits.trustedCertificates = values.trustedCertificates;
    // A part file of its own beside the destination: two downloads to one name may overlap.
    const QFileInfo destination(destinationPath);
    // "a.jpg" gets a part name like ".a.jpg.0123456789ab.part", with 12 hex digits from a fresh
    // UUID. It sits in the destination's folder so that the final step can be a plain rename
    // within one file system.
    const QString partPath = destination.dir().filePath(
        u".%1.%2.part"_s.arg(destination.fileName(), QUuid::createUuid().toString(QUuid::Id128).left(12)));
    auto* transfer = new StreamedDownload(network_, this);
    const StreamedDownload::Failure refused = transfer->start(QUrl(url), partPath, limits);
    // A refused start sends no request and emits no finished(), so the transfer is deleted here
    // and the failure reported directly.
    if (refused != StreamedDownload::Failure::None) {
        delete transfer;
        emit failed(refused == StreamedDownload::Failure::CannotWrite ? u"Can't write %1"_s.arg(destinationPath)
                                                                       : u"Not an https address."_s);
        return;
    }
    connect(transfer, &StreamedDownload::finished, this,
            [this, transfer, destinationPath](const StreamedDownload::Result& result) {
                // Deferred, because the transfer is still inside its own finished() signal and is
                // used again below.
                transfer->deleteLater();
                // The commit happens inside this condition, and only for a good result. Each of
                // the three branches then emits just one signal, so a started download isn't
                // reported both as failed and as done.
                if (result.failure == StreamedDownload::Failure::CannotWrite
                    || (result.ok() && !transfer->commit(destinationPath))) {
                    transfer->discard();
                    emit failed(u"Can't write %1"_s.arg(destinationPath));
                } else if (!result.ok()) {
                    transfer->discard();
                    qCWarning(lcStock).noquote() << "stock download failed, status" << result.status;
                    emit failed(result.errorText);
                } else {
                    emit downloaded(destinationPath);
                }
            });
}

void StockMediaClient::fetchPreview(const QString& url, QObject* context, PreviewCallback callback)
{
    const QUrl address(url);
    // Credential-free, so any https host will do; nothing ever steps down to http.
    if (url.isEmpty() || !callback || address.scheme() != "https"_L1)
        return;
    const BuildValues values = buildValues();
    QNetworkRequest request(address);
    request.setTransferTimeout(values.inactivityTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (!values.trustedCertificates.isEmpty())
        request.setSslConfiguration(trusting(values.trustedCertificates));
    QNetworkReply* reply = network_->get(request);
    // Nothing is read before the end, so what is available is all that came.
    const auto judge = [reply] {
        // The announced length stops a large picture early; the bytes on hand catch a reply that
        // announced none, as a missing header reads as 0. The limit is 8 MiB, 8388608 bytes.
        if (reply->bytesAvailable() > kMaxPreviewBytes
            || reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxPreviewBytes) {
            // Set before abort(), which can emit finished() before it returns; the handler must
            // already see the mark.
            reply->setProperty(kTooLargeProperty, true);
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, judge);
    connect(reply, &QNetworkReply::readyRead, reply, judge);
    // Deleted even when the context went first and its handler never runs.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    // Runs although deleteLater was connected first: that deletion waits for the event loop, so
    // the reply can still be read here.
    connect(reply, &QNetworkReply::finished, context ? context : this, [reply, callback = std::move(callback)] {
        if (reply->error() != QNetworkReply::NoError || reply->property(kTooLargeProperty).toBool())
            return;
        const QPixmap picture = decodePreview(reply->readAll());
        if (!picture.isNull())
            callback(picture);
    });
}

QList<StockAsset> StockMediaClient::parseHits(const QJsonObject& reply, int kind)
{
    const BuildValues values = buildValues();
    QList<StockAsset> assets;
    const QJsonArray hits = reply.value("hits"_L1).toArray();
    // An element that isn't an object reads as an empty hit; it ends up without a file URL and is
    // dropped below.
    for (const QJsonValue& element : hits) {
        const QJsonObject hit = element.toObject();
        StockAsset asset;
        asset.kind = kind;
        asset.tags = hit.value("tags"_L1).toString();
        if (kind == 1) {
            const QJsonObject renditions = hit.value("videos"_L1).toObject();
            // The tile picture is looked for from the largest rendition down, while the file
            // itself prefers "medium" to "large".
            asset.previewUrl = firstRendition(renditions, {"large"_L1, "medium"_L1, "small"_L1, "tiny"_L1},
                                              "thumbnail"_L1, values);
            const QString pictureId = hit.value("picture_id"_L1).toString();
            if (asset.previewUrl.isEmpty() && isPictureId(pictureId)) {
                // Without a thumbnail field the address is built from the picture id: "123" gives
                // "/video/123_295x166.jpg" on the CDN origin. It passes the same check as a URL
                // from the reply.
                asset.previewUrl = usableUrl(
                    QString::fromLatin1(values.cdnBaseUrl) + u"/video/%1_295x166.jpg"_s.arg(pictureId), values);
            }
            asset.url = firstRendition(renditions, {"medium"_L1, "large"_L1, "small"_L1, "tiny"_L1}, "url"_L1,
                                       values);
        } else {
            asset.previewUrl = usableUrl(hit.value("previewURL"_L1), values);
            asset.url = usableUrl(hit.value("largeImageURL"_L1), values);
            // The large image is preferred; the web-sized one stands in when the large URL is
            // missing or refused.
            if (asset.url.isEmpty())
                asset.url = usableUrl(hit.value("webformatURL"_L1), values);
        }
        // A hit without a file URL is useless and left out; one that lacks only a preview is kept.
        if (!asset.url.isEmpty())
            assets.append(asset);
    }
    return assets;
}

void StockMediaClient::overrideBuildValuesForTests(const BuildValues& values)
{
    // Takes effect at the next buildValues() call; the stored key is left alone and still outranks
    // the built-in one.
    testValues() = values;
}

void StockMediaClient::restoreBuildValues()
{
    testValues().reset();
}

void StockMediaClient::forgetStoredKeyForTests()
{
    StoredKey& stored = storedKey();
    // Makes the answer of a read still under way stale before the state allows a new one.
    ++stored.generation;
    stored.state = StoredKey::State::Unread;
    stored.key.clear();
    // Queued callbacks are dropped without being called.
    stored.waiting.clear();
}

} // namespace ryx
