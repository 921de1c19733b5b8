#include "import/fonts/UserFonts.h"

#include "import/fonts/FontFileCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace ryx {

namespace {

// The file's bytes when it is small enough and passes the structural check, else empty.
QByteArray checkedFontBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFontFileBytes)
        return {};
    const QByteArray bytes = file.read(kMaxFontFileBytes + 1);
    return isStructurallyValidFont(bytes) ? bytes : QByteArray();
}

} // namespace

const QStringList& fontFileSuffixes()
{
    static const QStringList suffixes = {QStringLiteral("ttf"), QStringLiteral("otf"), QStringLiteral("ttc"),
                                         QStringLiteral("otc")};
    return suffixes;
}

QString userFontsFolder()
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return appData.isEmpty() ? QString() : appData + QStringLiteral("/Fonts");
}

QStringList installFontFile(const QString& path)
{
    const QFileInfo source(path);
    if (!source.isFile() || !fontFileSuffixes().contains(source.suffix().toLower()))
        return {};
    if (checkedFontBytes(path).isEmpty())
        return {};
    const QString folder = userFontsFolder();
    if (folder.isEmpty())
        return {};
    QDir().mkpath(folder);
    const QString target = folder + QLatin1Char('/') + source.fileName();
    // A file picked from the fonts folder itself is already where start-up finds it: copying
    // it over itself would first delete it.
    const QString canonicalSource = source.canonicalFilePath();
    const bool inPlace = !canonicalSource.isEmpty() && canonicalSource == QFileInfo(target).canonicalFilePath();
    // The copy is made beside the target under a hidden name that start-up passes over, and
    // takes the target's name only once it is complete and registered: an earlier font of
    // that name survives every failure.
    const QString staged = inPlace ? target : folder + QStringLiteral("/.") + source.fileName() + QStringLiteral(".part");
    if (!inPlace) {
        QFile::remove(staged);
        if (!QFile::copy(path, staged))
            return {};
    }
    // The bytes registered are the checked bytes of the copy, which start-up registers too.
    const QByteArray bytes = checkedFontBytes(staged);
    const int id = bytes.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(bytes);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        if (!inPlace)
            QFile::remove(staged);
        return {};
    }
    if (!inPlace) {
        std::error_code error;
        std::filesystem::rename(std::filesystem::path(staged.toStdU16String()),
                                std::filesystem::path(target.toStdU16String()), error);
        if (error) {
            QFontDatabase::removeApplicationFont(id);
            QFile::remove(staged);
            return {};
        }
    }
    return families;
}

void loadUserFonts()
{
    const QString folder = userFontsFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    QStringList patterns;
    for (const QString& suffix : fontFileSuffixes())
        patterns.append(QStringLiteral("*.") + suffix);
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(patterns, QDir::Files)) {
        const QByteArray bytes = checkedFontBytes(info.absoluteFilePath());
        if (!bytes.isEmpty())
            QFontDatabase::addApplicationFontFromData(bytes);
    }
}

} // namespace ryx
