/*
 * Places media in the application data folder and sorts added files by kind. Copying compares
 * contents, so importing the same file again gives back the existing copy instead of a second one.
 * The thumbnail and deck paths are only computed, after the id has passed a check of its
 * characters.
 */
#include "engine/media/MediaFolders.h"

#include "import/decks/OfficeDecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The ranges are ASCII only, so a dot, a slash or an accented letter fails the id.
bool isSafeId(const QString& id)
{
    if (id.isEmpty())
        return false;
    for (const QChar c : id) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
            || c == u'-' || c == u'_';
        if (!ok)
            return false;
    }
    return true;
}

// Sizes are compared first, so most differing files are never read; then both are read in steps of
// 64 KiB. Two empty files count as equal, and a file that cannot be opened or read counts as
// different.
bool sameContent(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 chunk = 1 << 16;
    while (!first.atEnd()) {
        const QByteArray left = first.read(chunk);
        if (left.isEmpty() || left != second.read(chunk))
            return false;
    }
    return true;
}

} // namespace

QString copyMediaIntoShowFolder(const QString& path)
{
    const QString folder = QDir(appDataFolder()).filePath(u"media"_s);
    if (!QDir().mkpath(folder))
        return path;
    const QFileInfo source(path);
    QString target = QDir(folder).filePath(source.fileName());
    // With a different "clip.mp4" in place it tries "clip (2).mp4", then "clip (3).mp4", comparing
    // contents at each name taken. A file that already lies in the folder equals itself and keeps
    // its path.
    for (int n = 2; QFileInfo::exists(target); ++n) {
        if (sameContent(target, path))
            return target;
        const QString suffix = source.suffix();
        const QString name = suffix.isEmpty() ? u"%1 (%2)"_s.arg(source.completeBaseName()).arg(n)
                                              : u"%1 (%2).%3"_s.arg(source.completeBaseName()).arg(n).arg(suffix);
        target = QDir(folder).filePath(name);
    }
    // QFile::copy does not overwrite, so a file that appears under this name after the check makes
    // the copy fail.
    if (QFile::copy(path, target))
        return target;
    qWarning().noquote() << "Could not copy media into the show folder:" << path;
    return path;
}

QString thumbnailPathFor(const QString& assetId)
{
    if (!isSafeId(assetId))
        return {};
    return QDir(appDataFolder()).filePath(u"thumbs/"_s + assetId + u".png"_s);
}

QString deckFolderFor(const QString& assetId)
{
    if (!isSafeId(assetId))
        return {};
    return QDir(appDataFolder()).filePath(u"decks/"_s + assetId);
}

// The case of the suffix does not matter. Any suffix that is not video, audio or a deck counts as
// a photo, also a missing one.
MediaAssetKind addedFileKind(const QString& path)
{
    static const QStringList video{u"mov"_s, u"mp4"_s, u"m4v"_s, u"mkv"_s, u"mpg"_s,
                                   u"mpeg"_s, u"avi"_s, u"webm"_s, u"wmv"_s};
    static const QStringList audio{u"wav"_s, u"aif"_s, u"aiff"_s, u"mp3"_s, u"m4a"_s, u"aac"_s, u"flac"_s};
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (video.contains(suffix))
        return MediaAssetKind::Video;
    if (audio.contains(suffix))
        return MediaAssetKind::Audio;
    if (isDeckSuffix(suffix))
        return MediaAssetKind::Slides;
    return MediaAssetKind::Photo;
}

} // namespace ryx
