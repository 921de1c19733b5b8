#pragma once

#include "services/StockAsset.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>

#include <functional>
#include <utility>

class QJsonObject;
class QNetworkAccessManager;
class QPixmap;

namespace ryx {

// Searches the stock-media service for photos and videos, fetches the pictures of result
// tiles and downloads chosen files. The search API's origin, the origin of the image CDN
// that serves video thumbnails and the built-in key come from the build
// (KELVANE_STOCK_API_URL, KELVANE_STOCK_CDN_URL, KELVANE_STOCK_KEY). The key a person
// stored lives in the keychain; a value left in the setting "stock/pixabayKey" is moved
// there the first time the key is needed, and the keychain is read once per run.
// Every failure is a `failed` signal with a short text that never holds the key.
class StockMediaClient : public QObject {
    Q_OBJECT
public:
    static constexpr int kInactivityTimeoutMs = 30000;
    static constexpr qint64 kMaxDownloadBytes = qint64(2) << 30;
    static constexpr qint64 kMaxPreviewBytes = qint64(8) << 20;
    // Decoding a preview may take at most this much memory (QImageReader's limit, in MiB).
    static constexpr int kPreviewAllocationLimitMb = 64;

    using Preset = std::pair<QString, QString>; // label, query
    using PreviewCallback = std::function<void(const QPixmap& picture)>;
    using KeyCallback = std::function<void(const QString& key)>;

    explicit StockMediaClient(QObject* parent = nullptr);
    ~StockMediaClient() override;

    // The first non-empty of: the stored key (the keychain's, or the setting's while it is
    // still there), the environment variable RYX_PIXABAY_KEY, the built-in key. Until the
    // keychain has answered this run, a key kept only there is not known yet: whoever must
    // be sure asks resolveApiKey.
    static QString apiKey();
    // done gets apiKey() once the stored key is known, from the event loop, unless context
    // is gone by then (no context: always).
    static void resolveApiKey(QObject* context, KeyCallback done);

    static const QList<Preset>& presetCategories();

    // kind 1 searches videos, anything else photos; perPage is sent as given.
    void search(const QString& query, int kind, int perPage);
    // Streams the file at url to destinationPath, which only a complete file replaces.
    void download(const QString& url, const QString& destinationPath);
    // The picture at url to callback, only when one arrives and decodes; nothing when
    // context (this client when null) is destroyed first.
    void fetchPreview(const QString& url, QObject* context, PreviewCallback callback);

    // The usable hits of a search reply. A URL counts only when it is https on the search
    // API's host, the CDN's host or a subdomain of either; anything else is passed over as
    // if it were empty.
    static QList<StockAsset> parseHits(const QJsonObject& reply, int kind);

    // Tests only, never a setting: other origins (https only, as built), the built-in key,
    // certificates trusted on top of the system's and a shorter inactivity time-out.
    struct BuildValues {
        QByteArray apiBaseUrl;
        QByteArray cdnBaseUrl;
        QString builtInKey;
        QList<QSslCertificate> trustedCertificates;
        int inactivityTimeoutMs = kInactivityTimeoutMs;
    };
    static void overrideBuildValuesForTests(const BuildValues& values);
    static void restoreBuildValues();
    // Forgets the stored key read this run, so the next use reads (and moves) it again.
    static void forgetStoredKeyForTests();

signals:
    void results(const QList<ryx::StockAsset>& assets);
    void failed(const QString& reason);
    void downloaded(const QString& path);

private:
    QNetworkAccessManager* network_ = nullptr;
};

} // namespace ryx
