/*
 * Copies new media into the show folder ahead of an import. A caller reads the preference and the
 * set of known urls first and hands both to keepMediaCopies, whose result maps the paths it
 * handled to the paths to keep. The hook and the copy lock are shared by the whole process.
 */
#include "engine/media/MediaCopies.h"

#include "engine/media/MediaFolders.h"
#include "model/media/MediaFiles.h"

#include <QSettings>

#include <mutex>

namespace ryx {

namespace {

MediaCopyHook& copyHook()
{
    static MediaCopyHook hook;
    return hook;
}

} // namespace

void setMediaCopyHook(MediaCopyHook hook)
{
    copyHook() = std::move(hook);
}

bool manageMediaPreference()
{
    return QSettings().value(QStringLiteral("prefs/manageMedia"), true).toBool();
}

QSet<QString> normalizedAssetUrls(const QList<MediaAsset>& assets)
{
    QSet<QString> urls;
    urls.reserve(assets.size());
    for (const MediaAsset& asset : assets)
        urls.insert(normalizedFilePath(asset.url));
    return urls;
}

MediaCopies keepMediaCopies(const QStringList& paths, bool managed, const QSet<QString>& knownUrls)
{
    MediaCopies copies;
    copies.managed = managed;
    copies.madeAhead = true;
    if (!managed)
        return copies;
    // Two importers copying at once could pick the same free name in the media folder.
    static std::mutex copying;
    for (const QString& path : paths) {
        // The first test drops a path given twice, the second a file the library already has.
        if (copies.kept.contains(path) || knownUrls.contains(normalizedFilePath(path)))
            continue;
        if (copyHook())
            copyHook()(path);
        // Locked per file and only after the hook, so a hook that waits does not hold up another
        // importer.
        const std::lock_guard lock(copying);
        copies.kept.insert(path, copyMediaIntoShowFolder(path));
    }
    return copies;
}

} // namespace ryx
