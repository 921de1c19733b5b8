/*
 * Keeps the list of extras packages and installs or removes them below the app data folder. An
 * install downloads each file to a ".part" name; fileFinished() counts the files down, and
 * complete() then gives all of them their final names or none. Bible packages are next checked and
 * copied into the Bibles folder on a pool thread, and finish() reports the outcome. Running
 * installs are held in installs_ by package id: an entry there blocks a second install of that
 * package until finish() removes it.
 */
#include "extras/ExtrasManager.h"

#include "extras/ExtrasManifest.h"
#include "scripture/bible/BibleFiles.h"
#include "services/AccountSession.h"
#include "services/GatewayClient.h"
#include "services/ServiceRequest.h"
#include "services/StreamedDownload.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QPromise>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <system_error>

#ifndef KELVANE_BIBLE_REPOSITORY_URL
// A prefix the build may define; addBuiltInBibles puts the remote file name straight after it
// without adding a slash.
#define KELVANE_BIBLE_REPOSITORY_URL ""
#endif

namespace ryx {

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcExtrasManager, "ryx.extras")

constexpr qint64 kMiB = 1048576;

// One override for the whole process, not one per manager. The base URL is read in the
// constructor, so changing it later leaves listed packages as they are; certificates and timeout
// are read at each install.
std::optional<ExtrasManager::DownloadOverride>& downloadOverride()
{
    static std::optional<ExtrasManager::DownloadOverride> override;
    return override;
}

QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Creates the folders of `relative` below root one at a time, each a real folder: a link
// met on the way (planted to lead elsewhere) stops it before anything is made through it.
bool makeRealFolders(const QString& root, const QString& relative)
{
    // The root itself is not checked and must exist, since mkdir makes one level at a time. For
    // "a/b" the steps are root/a, then root/a/b.
    QString at = root;
    for (const QString& segment : relative.split(u'/', Qt::SkipEmptyParts)) {
        at += u'/' + segment;
        const QFileInfo info(at);
        // The link test has to come first: exists() and isDir() follow links, so a link to a
        // folder would otherwise pass as a folder.
        if (info.isSymLink())
            return false;
        if (info.exists()) {
            if (!info.isDir())
                return false;
        } else if (!QDir().mkdir(at)) {
            return false;
        }
    }
    return true;
}

// A rename over the old file: a reader sees the old copy or the new one, never half.
bool replaceFile(const QString& from, const QString& to)
{
    std::error_code error;
    // Unlike QFile::rename, this replaces an existing target, and the error_code overload reports
    // a failure instead of throwing.
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                            error);
    return !error;
}

bool writeFresh(const QString& path, const QByteArray& bytes)
{
    // Removing the old entry and opening with NewOnly makes sure the file is created here. Nothing
    // is written through a link left at the path, and if something reappears in between, the open
    // fails.
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    // write() may only fill a buffer, so a full disk can show up as late as flush().
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written)
        file.remove();
    return written;
}

} // namespace

// State of one running install. `remaining` counts the files that have not reported yet, and
// `failed` stays set once anything goes wrong.
struct ExtrasManager::Install {
    struct Part {
        StreamedDownload* download = nullptr;
        QString destination;
    };
    QString folder;
    bool bible = false;
    QList<Part> parts;
    qsizetype remaining = 0;
    bool failed = false;
    QString errorText;
};

ExtrasManager::ExtrasManager(QObject* parent)
    : QObject(parent)
    , network_(new QNetworkAccessManager(this))
{
    addBuiltInBibles();
}

ExtrasManager::~ExtrasManager()
{
    // Each download aborts its transfer and deletes its ".part" file as it goes.
    for (const std::shared_ptr<Install>& install : std::as_const(installs_)) {
        for (const Install::Part& part : std::as_const(install->parts))
            delete part.download;
    }
    installs_.clear();
}

QString ExtrasManager::extrasFolder()
{
    return appDataFolder() + u"/Extras"_s;
}

QString ExtrasManager::biblesFolder()
{
    return appDataFolder() + u"/Bibles"_s;
}

void ExtrasManager::overrideDownloadsForTests(const DownloadOverride& override)
{
    downloadOverride() = override;
}

void ExtrasManager::restoreBuildDownloads()
{
    downloadOverride().reset();
}

void ExtrasManager::addBuiltInBibles()
{
    struct BuiltIn {
        const char16_t* id;
        const char16_t* name;
        const char16_t* summary;
        const char16_t* remote;
        const char16_t* local;
        qint64 mib;
    };
    static constexpr BuiltIn kBibles[] = {
        {u"bible-synodal", u"Russian Synodal 1876", u"Russian · public domain", u"ru_synodal.json", u"synodal.json", 6},
        {u"bible-greek", u"Greek NT (Textus Receptus)", u"Greek · public domain", u"el_greek.json", u"greek.json", 8},
        {u"bible-esperanto", u"Esperanto (Londona Biblio)", u"Esperanto · public domain", u"eo_esperanto.json",
         u"esperanto.json", 4},
        {u"bible-vietnamese", u"Vietnamese (1934)", u"Vietnamese · public domain", u"vi_vietnamese.json",
         u"vietnamese.json", 5},
    };
    // An override replaces the build's prefix completely, even for the Bibles' file names that
    // follow it.
    const QString base = QString::fromUtf8(downloadOverride() ? downloadOverride()->bibleBaseUrl
                                                              : QByteArrayLiteral(KELVANE_BIBLE_REPOSITORY_URL));
    for (const BuiltIn& bible : kBibles) {
        // The MiB figure becomes bytes for display, 6 giving 6291456. The final `true` marks it
        // nominal, so install() applies a cap instead of demanding that exact size.
        ExtrasPackage package{QString::fromUtf16(bible.id), QString::fromUtf16(bible.name), u"Bible"_s,
                              QString::fromUtf16(bible.summary), bible.mib * kMiB, {}};
        package.files.append({base + QString::fromUtf16(bible.remote), QString::fromUtf16(bible.local),
                              bible.mib * kMiB, true});
        packages_.append(package);
    }
}

// Returns a copy, so a caller's package stays valid when applyManifest changes packages_.
std::optional<ExtrasPackage> ExtrasManager::findPackage(const QString& id) const
{
    for (const ExtrasPackage& package : packages_) {
        if (package.id == id)
            return package;
    }
    return std::nullopt;
}

QStringList ExtrasManager::categories() const
{
    QStringList seen;
    for (const ExtrasPackage& package : packages_) {
        if (!seen.contains(package.category))
            seen.append(package.category);
    }
    QStringList ordered;
    for (const QString& first : {u"Detection Models"_s, u"Bible"_s, u"Themes"_s, u"Runtime"_s}) {
        // removeAll returns how many entries it took out, so a preferred category is listed only
        // if present, and what stays in `seen` is the rest. Categories Zoo, Bible, Art come out as
        // Bible, Art, Zoo.
        if (seen.removeAll(first) > 0)
            ordered.append(first);
    }
    std::sort(seen.begin(), seen.end()); // QString's operator< compares UTF-16 code units
    return ordered + seen;
}

// Returns the path of the package's first file, or an empty string if it is not installed. Only
// the presence of the files is tested, not their size or content.
QString ExtrasManager::installedPath(const ExtrasPackage& package) const
{
    if (package.files.isEmpty())
        return {};
    // Every file, not the first alone: a package missing any of them is not installed.
    const QString folder = extrasPackageFolder(extrasFolder(), package.id);
    for (const ExtrasFile& file : package.files) {
        const QString destination = extrasFileDestination(folder, file.path);
        if (destination.isEmpty() || !QFileInfo(destination).isFile())
            return {};
    }
    return extrasFileDestination(folder, package.files.first().path);
}

// Without an access token no request is made, and a failed reply is only logged; in both cases the
// package list stays as it is.
void ExtrasManager::fetchManifest()
{
    const QString token = AccountSession::instance().accessToken();
    if (token.isEmpty())
        return;
    ServiceRequest request;
    request.path = u"/v1/extras/manifest"_s;
    request.headers.append({"Authorization"_ba, u"Bearer "_s + token});
    ServiceRequest::Endpoint endpoint = GatewayClient::currentEndpoint();
    // The manifest may shorten the endpoint's timeout but not lengthen it.
    endpoint.transferTimeoutMs = std::min(endpoint.transferTimeoutMs, kManifestTimeoutMs);
    request.send(network_, endpoint, this, [this](const ServiceRequest::Reply& reply) {
        if (!reply.succeeded() || reply.status != 200) {
            qCWarning(lcExtrasManager).noquote() << "extras: manifest" << reply.describe();
            return;
        }
        applyManifest(reply.body);
    });
}

void ExtrasManager::applyManifest(const QByteArray& body)
{
    // Of the packages listed so far only "Detection Models" stay. The built-in Bibles are dropped
    // too, so after this the Bible packages are those the manifest brings.
    packages_.removeIf([](const ExtrasPackage& package) { return package.category != u"Detection Models"_s; });
    packages_.append(readExtrasManifest(body, extrasFolder()));
    emit stateChanged();
}

void ExtrasManager::install(const QString& id)
{
    const std::optional<ExtrasPackage> package = findPackage(id);
    // An unknown package, one without files or one already being installed returns silently, with
    // no finished signal.
    if (!package || package->files.isEmpty() || installs_.contains(id))
        return;
    // The cleaned absolute root is used as a prefix below, where its length is cut off each
    // destination.
    const QString root = QDir::cleanPath(QDir(extrasFolder()).absolutePath());
    const QString folder = extrasPackageFolder(root, id);
    const QString cannotWrite = tr("Cannot write to %1").arg(folder);
    if (folder.isEmpty() || !QDir().mkpath(root) || !makeRealFolders(root, id))
        return finish(id, false, cannotWrite);
    // Taken only after mkpath, since canonicalFilePath is empty for a path that does not exist.
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();

    auto install = std::make_shared<Install>();
    install->folder = folder;
    install->bible = package->category.compare(u"Bible"_s, Qt::CaseInsensitive) == 0;
    // The full count is set and the install registered before the first download starts, so one
    // early file cannot complete the package while others have yet to begin.
    install->remaining = package->files.size();
    installs_.insert(id, install);

    const DownloadOverride tuning = downloadOverride().value_or(DownloadOverride{});
    for (const ExtrasFile& file : package->files) {
        const QString destination = extrasFileDestination(folder, file.path);
        // With root "/d/Extras" and destination "/d/Extras/p/sub/a.bin", mid(10) leaves
        // "p/sub/a.bin" and path() gives "p/sub", the folders to create.
        const QString relativeParent = QFileInfo(destination.mid(root.size() + 1)).path();
        // The folders are made first, then the parent is compared with all links resolved, because
        // a path that looks right as text can still lead out of the root. An empty destination
        // stops at the first test.
        const bool placed = !destination.isEmpty() && makeRealFolders(root, relativeParent)
            && isStrictlyUnder(QFileInfo(QFileInfo(destination).path()).canonicalFilePath(), canonicalRoot);
        StreamedDownload::Limits limits;
        limits.trustedCertificates = tuning.trustedCertificates;
        limits.inactivityTimeoutMs = tuning.inactivityTimeoutMs;
        // A declared size must be met exactly. A nominal size, or one of zero or less, leaves only
        // an upper limit.
        if (file.nominalSize)
            limits.maxBytes = kMaxTranslationFileBytes;
        else if (file.sizeBytes > 0)
            limits.exactBytes = file.sizeBytes;
        else
            limits.maxBytes = kMaxUnsizedFileBytes;
        auto* download = new StreamedDownload(network_, this);
        // Appended before start(), so the clean-up below also deletes a download that failed to
        // start.
        install->parts.append({download, destination});
        const StreamedDownload::Failure started = placed
            ? download->start(QUrl(file.url), destination + u".part"_s, limits)
            : StreamedDownload::Failure::CannotWrite;
        if (started != StreamedDownload::Failure::None) {
            // Nothing of a package that cannot be whole is kept: the files already
            // started stop and leave no ".part" behind.
            const QString text = started == StreamedDownload::Failure::NotHttps
                ? u"Protocol \"%1\" is unknown"_s.arg(QUrl(file.url).scheme())
                : cannotWrite;
            for (const Install::Part& part : std::as_const(install->parts))
                delete part.download;
            // Cleared so that no pointer to a deleted download stays in the install.
            install->parts.clear();
            return finish(id, false, text);
        }
        // Connected only after a successful start. The fraction belongs to the one file reporting,
        // 3 of 12 bytes giving 0.25, and nothing is emitted while the total is unknown.
        connect(download, &StreamedDownload::progress, this, [this, id](qint64 received, qint64 total) {
            if (total > 0)
                emit progress(id, double(received) / double(total));
        });
        connect(download, &StreamedDownload::finished, this, [this, id](const StreamedDownload::Result& result) {
            fileFinished(id, result.ok(), result.errorText);
        });
    }
}

// A failed file does not stop the others: the package is judged once all have reported. With three
// files `remaining` goes 3, 2, 1, 0, and the third call runs complete().
void ExtrasManager::fileFinished(const QString& id, bool ok, const QString& errorText)
{
    const std::shared_ptr<Install> install = installs_.value(id);
    // The entry is gone once the install has been finished, so a late report is ignored.
    if (!install)
        return;
    if (!ok) {
        install->failed = true;
        install->errorText = errorText; // the last failing file's text wins
    }
    if (--install->remaining > 0)
        return;
    complete(id);
}

void ExtrasManager::complete(const QString& id)
{
    const std::shared_ptr<Install> install = installs_.value(id);
    // All arrived: every file takes its final name now, or none is kept. A folder in a
    // file's place would fail its rename half-way through, so it fails the package first.
    for (const Install::Part& part : std::as_const(install->parts)) {
        // Checked for all parts before the first rename, so this failure needs nothing undone.
        if (!install->failed && QFileInfo(part.destination).isDir()) {
            install->failed = true;
            install->errorText = tr("Cannot write to %1").arg(install->folder);
        }
    }
    // A reinstall's earlier files step aside under ".old" while the new ones take their
    // names; a rename failing half-way removes the new files and puts the old ones back, so
    // the package is whole, old or new, and never half of each.
    QStringList placed;
    QStringList setAside;
    for (const Install::Part& part : std::as_const(install->parts)) {
        // After the first failure the remaining parts are only discarded and their installed files
        // are not touched.
        if (install->failed) {
            part.download->discard();
            continue;
        }
        const QString old = part.destination + u".old"_s;
        if (QFileInfo::exists(part.destination)) {
            // Clears a backup left by an earlier run; the installed file is still in place at this
            // point.
            QFile::remove(old);
            if (!replaceFile(part.destination, old))
                install->failed = true;
            else
                setAside.append(part.destination);
        }
        // Say a and b were both installed and committing b fails: `placed` holds a, `setAside`
        // holds a and b. The new a is then removed and both ".old" files get their names back.
        if (!install->failed && part.download->commit(part.destination))
            placed.append(part.destination);
        else
            install->failed = true;
        if (install->failed) {
            part.download->discard();
            install->errorText = tr("Cannot write to %1").arg(install->folder);
        }
    }
    // This runs inside the finished signal of one of these downloads, so deleting them directly
    // would destroy the sender while it is still emitting.
    for (const Install::Part& part : std::as_const(install->parts))
        part.download->deleteLater();
    if (install->failed) {
        for (const QString& path : std::as_const(placed))
            QFile::remove(path);
        for (const QString& path : std::as_const(setAside))
            replaceFile(path + u".old"_s, path);
    } else {
        // The backups go only now, when every new file has its final name.
        for (const QString& path : std::as_const(setAside))
            QFile::remove(path + u".old"_s);
    }
    install->parts.clear();
    if (install->failed || !install->bible)
        return finish(id, !install->failed, install->errorText);

    // Reading a translation of up to 64 MiB is no work for the GUI thread.
    auto promise = std::make_shared<QPromise<QStringList>>();
    QFuture<QStringList> copied = promise->future();
    // QPromise is move-only, so a shared pointer lets the lambda be copied. The lambda takes the
    // folders by value and does not use `this`, so it can run on after the manager is gone. The
    // entry in installs_ stays during the copying and keeps a second install out.
    QThreadPool::globalInstance()->start([promise, folder = install->folder, bibles = biblesFolder()] {
        promise->start();
        promise->addResult(installBibleFiles(folder, bibles));
        promise->finish();
    });
    // Passing `this` as context runs the continuation on the manager's thread, where signals and
    // installs_ may be used, and drops it if the manager is destroyed first.
    copied.then(this, [this, id, bibles = biblesFolder()](const QStringList& names) {
        // A Bible package that put no translation in place has failed, whatever it downloaded.
        if (names.isEmpty()) {
            const QString reason = QFileInfo(bibles).isDir() ? tr("No readable Bible translation in this package.")
                                                             : tr("Cannot write to %1").arg(bibles);
            return finish(id, false, reason);
        }
        emit bibleTranslationsChanged();
        finish(id, true, {});
    });
}

void ExtrasManager::finish(const QString& id, bool ok, const QString& errorText)
{
    // Removed before the signals, so a slot may call install() for the same id at once. For an
    // install that failed before it was registered, this does nothing.
    installs_.remove(id);
    emit finished(id, ok, errorText);
    emit stateChanged();
}

// Deletes the package folder only; translations already copied into the Bibles folder stay. For a
// known package stateChanged is emitted even if nothing could be deleted.
void ExtrasManager::remove(const QString& id)
{
    if (!findPackage(id))
        return;
    const QString root = QDir::cleanPath(QDir(extrasFolder()).absolutePath());
    const QString folder = extrasPackageFolder(root, id);
    const QFileInfo info(folder);
    // Only a real folder directly under Extras: a link planted in its place is left alone,
    // so nothing it leads to is deleted.
    if (!folder.isEmpty() && info.isDir() && !info.isSymLink()
        && QFileInfo(info.canonicalFilePath()).path() == QFileInfo(root).canonicalFilePath())
        QDir(folder).removeRecursively();
    else if (info.isSymLink())
        qCWarning(lcExtrasManager) << "extras: not removing a link in place of a package folder";
    emit stateChanged();
}

// Returns the names of the files put in place. An unreadable file or a failed copy is logged and
// skipped, and the rest go on. It runs on a pool thread, so it works from its arguments and emits
// no signals.
QStringList ExtrasManager::installBibleFiles(const QString& packageFolder, const QString& biblesFolder)
{
    QStringList copied;
    if (!QDir().mkpath(biblesFolder))
        return copied;
    // Takes only real files directly in the package folder: links are left out and subfolders are
    // not searched.
    const QFileInfoList candidates =
        QDir(packageFolder).entryInfoList({u"*.json"_s}, QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& candidate : candidates) {
        // The file is read once, and the bytes that are checked are the same bytes that are
        // written, so a change on disk in between has no effect. The parsed verses and lengths
        // serve only as the check.
        const std::optional<QByteArray> bytes = readBoundedFile(candidate.filePath(), kMaxTranslationFileBytes);
        QHash<QString, QString> verses;
        QHash<QString, int> lengths;
        if (!bytes || !readTranslationBytes(*bytes, verses, lengths)) {
            qCWarning(lcExtrasManager).noquote() << "extras: not a readable translation, not copied:"
                                                 << candidate.fileName();
            continue;
        }
        const QString target = biblesFolder + u'/' + candidate.fileName();
        // "greek.json" is first written as ".greek.json.part". Being in the target's own folder
        // keeps the rename within one file system, and the name does not end in ".json" while the
        // file is incomplete.
        const QString temporary = biblesFolder + u"/."_s + candidate.fileName() + u".part"_s;
        // The rename is tried only after a complete write, so a failure leaves an earlier copy of
        // the translation as it was.
        if (!writeFresh(temporary, *bytes) || !replaceFile(temporary, target)) {
            QFile::remove(temporary);
            qCWarning(lcExtrasManager).noquote() << "extras: cannot copy into the Bibles folder:"
                                                 << candidate.fileName();
            continue;
        }
        copied.append(candidate.fileName());
    }
    return copied;
}

} // namespace ryx
