/*
 * Recognises media files by name, builds library assets from them and walks folders for them. The
 * suffix table decides what counts as media, both for a single path and for the folder walk, so a
 * suffix added there affects each. Asset urls and walk results pass through the same path
 * normalisation, which lets one file be compared by its string. The walk fills one shared list
 * recursively and the list is sorted once at the end.
 */
#include "model/media/MediaFiles.h"

#include "model/NaturalOrder.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

struct KindSuffixes {
    MediaAssetKind kind;
    QStringList suffixes;
};

// Built on the first call and then shared. Suffixes are lower case without the dot, because the
// lookup lower-cases its input and compares exactly.
const QList<KindSuffixes>& kindSuffixes()
{
    static const QList<KindSuffixes> table = {
        {MediaAssetKind::Photo,
         {u"jpg"_s, u"jpeg"_s, u"png"_s, u"heic"_s, u"heif"_s, u"tif"_s, u"tiff"_s, u"gif"_s, u"bmp"_s, u"webp"_s}},
        {MediaAssetKind::Video,
         {u"mov"_s, u"mp4"_s, u"m4v"_s, u"mkv"_s, u"mpg"_s, u"mpeg"_s, u"avi"_s, u"webm"_s, u"wmv"_s}},
        {MediaAssetKind::Audio, {u"wav"_s, u"aif"_s, u"aiff"_s, u"mp3"_s, u"m4a"_s, u"aac"_s, u"flac"_s}},
        {MediaAssetKind::Slides, {u"pptx"_s, u"ppt"_s, u"key"_s, u"pdf"_s, u"ppsx"_s, u"pps"_s, u"odp"_s, u"otp"_s}},
    };
    return table;
}

QString fileName(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

} // namespace

// Searches for the dot in the last path component only, so a dot in a folder name gives no kind.
// "/a.b/Clip.MOV" yields "mov" and Video; "/a.mov/readme" yields none.
std::optional<MediaAssetKind> mediaKindForFile(const QString& path)
{
    const QString name = fileName(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return std::nullopt;
    const QString suffix = name.mid(dot + 1).toLower();
    for (const KindSuffixes& entry : kindSuffixes()) {
        if (entry.suffixes.contains(suffix))
            return entry.kind;
    }
    return std::nullopt;
}

// The file is not opened: kind and hasAudio come from the suffix alone, and fields such as the
// duration keep their defaults.
MediaAsset makeMediaAsset(const QString& path)
{
    MediaAsset asset;
    asset.id = u"ma-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    asset.url = normalizedFilePath(path);
    const QString name = fileName(asset.url);
    const qsizetype dot = name.lastIndexOf(u'.');
    // Cuts at the last dot only: "Talk.v2.mp4" becomes "Talk.v2".
    asset.name = dot < 0 ? name : name.left(dot);
    const std::optional<MediaAssetKind> kind = mediaKindForFile(path);
    asset.kind = kind.value_or(MediaAssetKind::Photo);
    // Compares the optional itself, so an unknown suffix, stored as Photo, gets no audio.
    asset.hasAudio = kind == MediaAssetKind::Video || kind == MediaAssetKind::Audio;
    return asset;
}

// Works on the text of the path: the file need not exist and links are not resolved.
// "/m//a/../b.mov" becomes "/m/b.mov".
QString normalizedFilePath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void collectMediaFiles(const QString& folderPath, QStringList& files)
{
    // Links are never listed, so a link back up the tree cannot make the walk endless.
    const QFileInfoList entries =
        QDir(folderPath).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        // The dot test also catches dot files on platforms where hiding is a file attribute.
        if (entry.isHidden() || entry.fileName().startsWith(u'.'))
            continue;
        const bool hasKind = mediaKindForFile(entry.fileName()).has_value();
        // A folder with a media suffix is added by the branch below and never entered, so its
        // inner files do not show up as separate items.
        if (entry.isDir() && !hasKind)
            collectMediaFiles(entry.absoluteFilePath(), files);
        else if (hasKind)
            files.append(normalizedFilePath(entry.absoluteFilePath()));
    }
}

QStringList mediaFilesIn(const QString& folderPath)
{
    if (folderPath.isEmpty() || !QFileInfo(folderPath).isDir())
        return {};
    QStringList files;
    collectMediaFiles(folderPath, files);
    sortNaturally(files);
    return files;
}

QString localPathFromUrl(const QString& text)
{
    if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(text, QUrl::TolerantMode).toLocalFile();
    return text;
}

} // namespace ryx
