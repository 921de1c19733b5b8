#pragma once

#include "extras/ExtrasPackage.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace ryx {

class StreamedDownload;

// The optional packages on offer (four public-domain Bibles built in, the rest from the
// gateway's manifest for signed-in users), their downloads into the Extras folder, their
// removal, and the copy of downloaded Bibles to where the Bible library reads them.
// A package is installed whole: its files download to ".part" files, each held to its
// stated size (or capped), and take their final names together when the last one has
// arrived; a failure anywhere leaves no part of it behind. Nothing downloaded is made
// executable or loaded as code. GUI thread only; the Bible check runs on the thread pool.
class ExtrasManager : public QObject {
    Q_OBJECT
public:
    static constexpr int kManifestTimeoutMs = 8000;
    static constexpr qint64 kMaxUnsizedFileBytes = qint64(8) << 30;

    explicit ExtrasManager(QObject* parent = nullptr);
    ~ExtrasManager() override; // aborts running downloads and deletes their ".part" files

    QList<ExtrasPackage> packages() const { return packages_; }
    std::optional<ExtrasPackage> findPackage(const QString& id) const;
    // "Detection Models", "Bible", "Themes", "Runtime" as they occur, then the rest sorted.
    QStringList categories() const;

    // Asks the gateway for the manifest when signed in; a 200 replaces the list (keeping
    // "Detection Models" packages), anything else changes nothing.
    void fetchManifest();
    // Downloads the package; progress, finished and stateChanged report it. Ignored while
    // an install of the same id runs.
    void install(const QString& id);
    // Deletes the package's folder (a real folder directly under Extras, never a link).
    // Bible files already copied stay; a running download goes on.
    void remove(const QString& id);

    bool isInstalled(const ExtrasPackage& package) const { return !installedPath(package).isEmpty(); }
    // The package's first file when every one of its files exists, else empty.
    QString installedPath(const ExtrasPackage& package) const;
    bool isDownloading(const QString& id) const { return installs_.contains(id); }

    static QString extrasFolder();
    static QString biblesFolder();

    // Copies every "*.json" file directly in packageFolder that the translation reader reads
    // into biblesFolder, each through a temporary file renamed over the old one; a file
    // the reader refuses is left out and the old copy stays. Returns the names copied.
    // Blocking: the manager runs it on the thread pool.
    static QStringList installBibleFiles(const QString& packageFolder, const QString& biblesFolder);

    // Tests only, never a setting: the Bible repository's base URL for managers made
    // afterwards, certificates trusted for every download on top of the system's, and a
    // shorter inactivity time-out. The manifest follows GatewayClient's test endpoint.
    struct DownloadOverride {
        QByteArray bibleBaseUrl;
        QList<QSslCertificate> trustedCertificates;
        int inactivityTimeoutMs = 30000;
    };
    static void overrideDownloadsForTests(const DownloadOverride& override);
    static void restoreBuildDownloads();

signals:
    void progress(const QString& packageId, double fraction);
    void finished(const QString& packageId, bool ok, const QString& errorText);
    void stateChanged();
    void bibleTranslationsChanged();

private:
    struct Install;

    void addBuiltInBibles();
    void applyManifest(const QByteArray& body);
    void fileFinished(const QString& id, bool ok, const QString& errorText);
    void complete(const QString& id);
    void finish(const QString& id, bool ok, const QString& errorText);

    QNetworkAccessManager* network_ = nullptr;
    QList<ExtrasPackage> packages_;
    QHash<QString, std::shared_ptr<Install>> installs_;
};

} // namespace ryx
