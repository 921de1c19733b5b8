#include "extras/ExtrasManifest.h"

#include "documents/zip/ZipExtract.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QUrl>

#include <cmath>

namespace ryx {

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcExtras, "ryx.extras")

// A double's conversion to an integer is undefined outside its range, so anything that is
// not a plain count of bytes reads as no size.
qint64 byteCount(const QJsonValue& value)
{
    const double number = value.toDouble();
    constexpr double kLargest = 9007199254740992.0; // 2^53
    if (!std::isfinite(number) || number < 0 || number > kLargest)
        return 0;
    return qint64(number);
}

} // namespace

bool isStrictlyUnder(const QString& path, const QString& folder)
{
    return path.size() > folder.size() + 1 && path.startsWith(folder) && path.at(folder.size()) == u'/';
}

QString extrasPackageFolder(const QString& extrasFolder, const QString& id)
{
    if (id.isEmpty() || id.size() > kMaxExtrasIdLength || id.contains(u'/') || id.contains(u'\\') || id == u"."_s
        || id == u".."_s)
        return {};
    const QString folder = packageEntryPath(extrasFolder, id);
    const QString root = QDir::cleanPath(QDir(extrasFolder).absolutePath());
    // One segment directly below the root, nothing the name rules changed on the way.
    if (folder.isEmpty() || folder != root + u'/' + id)
        return {};
    return folder;
}

QString extrasFileDestination(const QString& packageFolder, const QString& path)
{
    const QString target = packageEntryPath(packageFolder, path);
    return isStrictlyUnder(target, packageFolder) ? target : QString();
}

QString extrasPackageProblem(const ExtrasPackage& package, const QString& extrasFolder)
{
    const QString folder = extrasPackageFolder(extrasFolder, package.id);
    if (folder.isEmpty())
        return u"the id is not one plain folder name"_s;
    for (const ExtrasFile& file : package.files) {
        if (extrasFileDestination(folder, file.path).isEmpty())
            return u"a file path leaves the package folder"_s;
        const QUrl url(file.url, QUrl::StrictMode);
        if (!url.isValid() || url.scheme() != u"https"_s || url.host().isEmpty())
            return u"a file address is not https"_s;
    }
    return {};
}

QList<ExtrasPackage> readExtrasManifest(const QByteArray& body, const QString& extrasFolder)
{
    QList<ExtrasPackage> packages;
    const QJsonArray entries = QJsonDocument::fromJson(body).object().value("packages"_L1).toArray();
    for (const QJsonValue& entry : entries) {
        const QJsonObject object = entry.toObject();
        ExtrasPackage package;
        package.id = object.value("id"_L1).toString();
        package.name = object.value("name"_L1).toString();
        package.category = object.value("category"_L1).toString();
        package.summary = object.value("summary"_L1).toString();
        package.sizeBytes = byteCount(object.value("sizeBytes"_L1));
        for (const QJsonValue& fileEntry : object.value("files"_L1).toArray()) {
            const QJsonObject fileObject = fileEntry.toObject();
            package.files.append({fileObject.value("url"_L1).toString(), fileObject.value("path"_L1).toString(),
                                  byteCount(fileObject.value("sizeBytes"_L1))});
        }
        if (package.id.isEmpty() || package.files.isEmpty())
            continue;
        if (const QString problem = extrasPackageProblem(package, extrasFolder); !problem.isEmpty()) {
            // The id is from the network: quoted, so a control character cannot forge a line.
            qCWarning(lcExtras) << "extras: package not offered," << problem << package.id.left(kMaxExtrasIdLength);
            continue;
        }
        packages.append(package);
    }
    return packages;
}

} // namespace ryx
