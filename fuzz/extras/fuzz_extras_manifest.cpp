// Random manifest bodies: every package kept has a plain id and at least one file, and
// every file it would write resolves strictly below its package folder, itself directly
// below the Extras folder; every address is https.
#include "common/FuzzCheck.h"
#include "extras/ExtrasManifest.h"

#include <QLoggingCategory>
#include <QUrl>

using ryx::fuzz::check;

namespace {

bool strictlyBelow(const QString& path, const QString& folder)
{
    return path.size() > folder.size() + 1 && path.startsWith(folder) && path.at(folder.size()) == u'/';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString root = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("ryx.extras.warning=false")); // a line per refusal
        return QStringLiteral("/srv/data/Kelvane/Extras");
    }();
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<ryx::ExtrasPackage> packages = ryx::readExtrasManifest(body, root);
    for (const ryx::ExtrasPackage& package : packages) {
        check(!package.id.isEmpty() && package.id.size() <= ryx::kMaxExtrasIdLength);
        check(!package.files.isEmpty());
        check(package.sizeBytes >= 0);
        const QString folder = ryx::extrasPackageFolder(root, package.id);
        check(folder == root + u'/' + package.id);
        check(!package.id.contains(u'/') && !package.id.contains(u'\\') && package.id != QLatin1String(".."));
        for (const ryx::ExtrasFile& file : package.files) {
            const QString destination = ryx::extrasFileDestination(folder, file.path);
            check(strictlyBelow(destination, folder));
            check(!destination.contains(QLatin1String("/../")) && !destination.endsWith(QLatin1String("/..")));
            check(file.sizeBytes >= 0);
            check(QUrl(file.url).scheme() == QLatin1String("https"));
        }
    }
    return 0;
}
