/*
 * Tells the kinds of own document apart in two independent ways: by a path's suffix, without
 * opening the file, and by the envelope inside its bytes. The suffix tests compare in lower case,
 * while checkEnvelope parses the text and tests format, then version, stopping at the first
 * mismatch. It hands back only a verdict, so a caller that wants the fields parses the bytes
 * again.
 */
#include "documents/packages/DocumentEnvelope.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

QString lowerSuffix(const QString& path)
{
    return QFileInfo(path).suffix().toLower();
}

} // namespace

const QSet<QString>& legacySongSuffixes()
{
    static const QSet<QString> suffixes{u"ryx"_s};
    return suffixes;
}

bool isSongFile(const QString& path)
{
    const QString suffix = lowerSuffix(path);
    return suffix == QLatin1String(songSuffix) || legacySongSuffixes().contains(suffix);
}

bool isPlaylistPackageFile(const QString& path)
{
    // The constant has a capital letter, so it is lowered as well; a lowered suffix would never
    // equal "ryxPlaylist".
    return lowerSuffix(path) == QString::fromLatin1(playlistSuffix).toLower();
}

bool isThemePackageFile(const QString& path)
{
    return lowerSuffix(path) == QString::fromLatin1(themeSuffix).toLower();
}

QString documentGenerator()
{
    return u"Kelvane "_s + QStringLiteral(KELVANE_VERSION);
}

bool checkEnvelope(const QByteArray& bytes, const QString& expectedFormat, const QString& displayName,
                   DocumentError* error)
{
    auto fail = [&](DocumentError found) {
        if (error)
            *error = found;
        return false;
    };
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError || !document.isObject())
        return fail(DocumentError::notADocument(displayName));
    const QJsonObject object = document.object();
    if (object.value("format"_L1).toString() != expectedFormat)
        return fail(DocumentError::notADocument(displayName));
    const QJsonValue version = object.value("version"_L1);
    if (version.isDouble()) {
        // The range test comes before the conversion to int below, which would be undefined for a
        // double outside int's range.
        const double number = version.toDouble();
        const bool whole = std::isfinite(number) && std::floor(number) == number
            && number >= double(std::numeric_limits<qint32>::min())
            && number <= double(std::numeric_limits<qint32>::max());
        if (whole && number > DocumentEnvelope::currentVersion)
            return fail({DocumentError::NewerVersion, displayName, int(number)});
    }
    // Success resets the caller's error, so one object can serve several checks in turn.
    if (error)
        *error = {};
    return true;
}

} // namespace ryx
