/*
 * Puts media files and playlists into the engine's library, finding what is already there before
 * creating anything. A file's path is resolved to an asset through a cache of earlier answers,
 * then an index of the library's urls, and only then by adding a new asset. The index is built on
 * first use and kept up to date as assets are added here. The engine's media batch stays open for
 * as long as the object lives.
 */
#include "inbox/EngineMediaBinTarget.h"

#include "engine/KelvaneEngine.h"
#include "engine/media/MediaFolders.h"
#include "model/media/MediaFiles.h"


using namespace Qt::StringLiterals;

namespace ryx::propresenter {

namespace {

PlaylistKind engineKind(int type)
{
    switch (type) {
    case PlaylistNode::Folder:
        return PlaylistKind::Folder;
    case PlaylistNode::SmartPlaylist:
        return PlaylistKind::Smart;
    default:
        return PlaylistKind::Playlist;
    }
}

} // namespace

// Searching and creating both pass names through here, so a playlist created from a blank name is
// found again by a blank name.
QString playlistNameOrDefault(const QString& name)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? u"Playlist"_s : trimmed;
}

// Walks the whole library and returns the first match, or an empty id. It does not use the
// target's index, so it works with an engine alone.
QString findAssetByPath(const KelvaneEngine& engine, const QString& path)
{
    const QString normalized = normalizedFilePath(path);
    for (const MediaAsset& asset : engine.mediaLibrary.assets) {
        if (asset.url == path || normalizedFilePath(asset.url) == normalized)
            return asset.id;
    }
    return {};
}

bool EngineMediaBinTarget::manageMediaFor(bool forceManageMedia)
{
    return forceManageMedia || manageMediaPreference();
}

EngineMediaBinTarget::EngineMediaBinTarget(KelvaneEngine& engine, bool forceManageMedia)
    : EngineMediaBinTarget(engine, MediaCopies{manageMediaFor(forceManageMedia), {}})
{
}

EngineMediaBinTarget::EngineMediaBinTarget(KelvaneEngine& engine, MediaCopies copies)
    : m_engine(engine)
    , m_copies(std::move(copies))
{
    // Ended in the destructor, so the target's lifetime marks the batch and the engine must
    // outlive it.
    m_engine.beginMediaBatch();
}

EngineMediaBinTarget::~EngineMediaBinTarget()
{
    m_engine.endMediaBatch();
}

// Kind and name must both match, and the name exactly: a folder called "Songs" is not taken for a
// playlist called "Songs".
QString EngineMediaBinTarget::findChildPlaylist(const QString& parentId, const QString& name, int type)
{
    const PlaylistKind kind = engineKind(type);
    const QString wanted = playlistNameOrDefault(name);
    for (const MediaPlaylist& playlist : m_engine.mediaLibrary.childPlaylists(parentId)) {
        if (playlist.kind == kind && playlist.name == wanted)
            return playlist.id;
    }
    return {};
}

QString EngineMediaBinTarget::createPlaylist(const QString& parentId, const QString& name, int type,
                                             const QString& directory)
{
    return m_engine.createPlaylist(playlistNameOrDefault(name), engineKind(type), parentId, directory);
}

void EngineMediaBinTarget::setSmartDirectory(const QString& playlistId, const QString& directory)
{
    m_engine.setSmartPlaylistDirectory(playlistId, directory);
}

QStringList EngineMediaBinTarget::playlistAssetNames(const QString& playlistId)
{
    QStringList names;
    const MediaPlaylist* playlist = m_engine.mediaLibrary.findPlaylist(playlistId);
    if (!playlist)
        return names;
    // Ids without an asset in the library are skipped, so the result can be shorter than the
    // playlist.
    for (const QString& assetId : playlist->assetIds) {
        if (const MediaAsset* asset = m_engine.mediaAssetById(assetId))
            names.append(asset->name);
    }
    return names;
}

bool EngineMediaBinTarget::addFileToPlaylist(const QString& playlistId, const QString& path,
                                             const QString& name, bool fileExists)
{
    const MediaPlaylist* playlist = m_engine.mediaLibrary.findPlaylist(playlistId);
    // Checked before the asset is resolved, so that a refused playlist leaves no new asset behind
    // in the library.
    if (!playlist || playlist->kind != PlaylistKind::Playlist)
        return false;
    const QString assetId = assetForFile(path, name, fileExists);
    if (assetId.isEmpty())
        return false;
    m_engine.addAssetToPlaylist(playlistId, assetId);
    return true;
}

// Turns a path into an asset id, creating the asset if need be. `name` is used only for an asset
// made here by makeMediaAsset; one found in the library keeps its own.
QString EngineMediaBinTarget::assetForFile(const QString& path, const QString& name, bool fileExists)
{
    if (const QString cached = m_fileCache.value(path); !cached.isEmpty())
        return cached;
    QString id = indexedAsset(path);
    // Slides go through the engine's own import. If that gives no id, the general branch below
    // takes over.
    if (id.isEmpty() && fileExists && mediaKindForFile(path) == MediaAssetKind::Slides) {
        id = m_engine.addMediaFile(path, m_copies);
        if (const MediaAsset* asset = m_engine.mediaAssetById(id))
            indexAsset(asset->url, id);
    }
    if (id.isEmpty()) {
        MediaAsset asset = makeMediaAsset(path);
        if (!name.isEmpty())
            asset.name = name;
        if (fileExists && m_copies.managed) {
            QString kept = m_copies.keptPathFor(path);
            if (kept.isEmpty())
                kept = copyMediaIntoShowFolder(path);
            // The kept copy may already belong to an asset even though the original path does not,
            // so the index is asked again before a new one is made.
            id = indexedAsset(kept);
            asset.url = normalizedFilePath(kept);
        }
        // The index holds every url the library has, so no scan is needed to know the
        // asset is new.
        if (id.isEmpty()) {
            id = m_engine.addNewMediaAsset(asset);
            indexAsset(asset.url, id);
        }
    }
    // Stored under the path asked for, not the copy's, so the next request for the same file ends
    // at the cache and copies nothing.
    if (!id.isEmpty())
        m_fileCache.insert(path, id);
    return id;
}

QString EngineMediaBinTarget::indexedAsset(const QString& path)
{
    if (!m_indexed) {
        // Set before the loop, because indexAsset ignores calls while it is false and the index
        // would stay empty.
        m_indexed = true;
        m_assetByUrl.reserve(m_engine.mediaLibrary.assets.size());
        for (const MediaAsset& asset : std::as_const(m_engine.mediaLibrary.assets))
            indexAsset(asset.url, asset.id);
    }
    return m_assetByUrl.value(normalizedFilePath(path));
}

void EngineMediaBinTarget::indexAsset(const QString& url, const QString& id)
{
    // Until the index exists there is nothing to update: building it reads the whole library,
    // including what was added before.
    if (!m_indexed || id.isEmpty())
        return;
    // The first asset in library order answers, as the plain scan would.
    const QString key = normalizedFilePath(url);
    if (!m_assetByUrl.contains(key))
        m_assetByUrl.insert(key, id);
}

} // namespace ryx::propresenter
