// The engine's media library: files, playlists and their tree, smart folders, removing
// assets with what showed them, and the per-asset edits.
#include "engine/KelvaneEngine.h"

#include "engine/media/MediaCopies.h"
#include "engine/media/MediaFolders.h"
#include "engine/media/MediaPlayout.h"
#include "engine/media/PlaylistTree.h"
#include "engine/navigation/ArrangedSlides.h"
#include "engine/runningorder/RunningOrderEdits.h"
#include "model/JsonRead.h"
#include "model/media/MediaFiles.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUrl>
#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Keeps the first eight characters of a random UUID, giving ids such as "pl-1a2b3c4d".
QString newPlaylistId()
{
    return u"pl-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
}

// An image or video slide whose source, or the local path of a file URL, is the url.
bool slideShowsAnyUrl(const Slide& slide, const QSet<QString>& urls)
{
    if ((slide.kind != SlideKind::Image && slide.kind != SlideKind::Video) || slide.source.isEmpty())
        return false;
    if (urls.contains(slide.source))
        return true;
    const QUrl asUrl(slide.source);
    return asUrl.isLocalFile() && urls.contains(asUrl.toLocalFile());
}

} // namespace

// Saving and announcing.

void KelvaneEngine::persistMedia()
{
    // Inside a batch nothing is written; the dirty mark makes the outermost endMediaBatch save
    // both assets and playlists once.
    if (mediaBatchDepth > 0) {
        mediaBatchDirty = true;
        return;
    }
    persistMediaLibrary();
    writeMediaPlaylists();
}

void KelvaneEngine::persistMediaPlaylists()
{
    if (mediaBatchDepth > 0) {
        mediaBatchDirty = true;
        return;
    }
    writeMediaPlaylists();
}

void KelvaneEngine::writeMediaPlaylists()
{
    // With the store closed the playlists stay in memory only and nothing is reported.
    if (store.isOpen())
        store.saveMediaPlaylists(mediaLibrary.playlists);
}

// Shares the dirty mark with the persist methods, so in a batch a pending signal and a pending
// save are settled together by endMediaBatch.
void KelvaneEngine::announceMedia()
{
    if (mediaBatchDepth > 0) {
        mediaBatchDirty = true;
        return;
    }
    emit mediaChanged();
}

// Meant for edits to one asset's own fields: the playlists are not written, and the signal goes
// out at once even while a batch is open.
void KelvaneEngine::saveAndAnnounceAsset()
{
    persistMediaLibrary();
    emit mediaChanged();
}

// Batches nest by counting. Each begin needs its own endMediaBatch, or later saves through
// persistMedia stay postponed.
void KelvaneEngine::beginMediaBatch()
{
    ++mediaBatchDepth;
}

void KelvaneEngine::endMediaBatch()
{
    if (mediaBatchDepth == 0)
        return;
    --mediaBatchDepth;
    // Only the outermost end acts: with depth 2 the first end leaves 1 and returns, the second
    // reaches 0 and saves. A batch in which nothing was marked dirty ends silently.
    if (mediaBatchDepth > 0 || !mediaBatchDirty)
        return;
    // Cleared before the signal, so a listener that opens a batch of its own starts with a clean
    // mark.
    mediaBatchDirty = false;
    persistMediaLibrary();
    writeMediaPlaylists();
    emit mediaChanged();
}

// Lookups.

const MediaAsset* KelvaneEngine::mediaAssetById(const QString& id) const
{
    for (const MediaAsset& asset : mediaLibrary.assets) {
        if (asset.id == id)
            return &asset;
    }
    return nullptr;
}

MediaAsset* KelvaneEngine::mutableMediaAsset(const QString& id)
{
    return const_cast<MediaAsset*>(std::as_const(*this).mediaAssetById(id));
}

int KelvaneEngine::indexOfPlaylist(const QString& id) const
{
    return indexOfPlaylistIn(mediaLibrary.playlists, id);
}

// Adding assets and files.

QString KelvaneEngine::addMediaAsset(const MediaAsset& asset)
{
    for (const MediaAsset& existing : std::as_const(mediaLibrary.assets)) {
        if (existing.url == asset.url)
            return existing.id;
    }
    return addNewMediaAsset(asset);
}

QString KelvaneEngine::addNewMediaAsset(const MediaAsset& asset)
{
    mediaLibrary.assets.append(asset);
    persistMedia();
    announceMedia();
    return asset.id;
}

// Adds one file without saving or announcing, so that callers can handle many files with a single
// save. The returned id may belong to an asset that was there already; callers notice a real
// addition by the growth of the asset list.
QString KelvaneEngine::addMediaFileEntry(const QString& path, const MediaCopies& copies)
{
    for (const MediaAsset& existing : std::as_const(mediaLibrary.assets)) {
        if (existing.url == path)
            return existing.id;
    }
    QString kept = path;
    if (copies.managed) {
        kept = copies.keptPathFor(path);
        // Without a kept path there are two cases: when the copies were made ahead, the original
        // path is used and no copying happens here; otherwise the file is copied now.
        if (kept.isEmpty())
            kept = copies.madeAhead ? path : copyMediaIntoShowFolder(path);
    }
    // Looked up a second time because the kept path can differ from the path given: a file whose
    // copy is already in the library matches only under the copy's location.
    for (const MediaAsset& existing : std::as_const(mediaLibrary.assets)) {
        if (existing.url == kept)
            return existing.id;
    }
    MediaAsset asset;
    asset.id = newId();
    // The name comes from the original path, so it stays the one the user picked even if the copy
    // is called something else.
    asset.name = QFileInfo(path).fileName();
    asset.url = kept;
    asset.scaling = MediaFit::Fit;
    asset.kind = addedFileKind(kept);
    // Decided by kind alone, without opening the file: motion assets and stills start without
    // audio.
    asset.hasAudio = asset.kind == MediaAssetKind::Video;
    // In the list before the conversion starts, since the result finds its asset by id.
    mediaLibrary.assets.append(asset);
    if (asset.kind == MediaAssetKind::Slides)
        convertDeck(asset, true);
    return asset.id;
}

QString KelvaneEngine::addMediaFile(const QString& path, bool managed)
{
    return addMediaFile(path, MediaCopies{managed, {}});
}

QString KelvaneEngine::addMediaFile(const QString& path, const MediaCopies& copies)
{
    const qsizetype before = mediaLibrary.assets.size();
    const QString id = addMediaFileEntry(path, copies);
    if (mediaLibrary.assets.size() > before) {
        persistMedia();
        announceMedia();
    }
    return id;
}

QStringList KelvaneEngine::addMediaFiles(const QStringList& paths)
{
    return addMediaFiles(paths, MediaCopies{manageMediaPreference(), {}});
}

// Returns one id per path in the same order, so a path given twice yields the same id twice.
// However many files are new, there is one save and one signal; if all were known already there is
// neither.
QStringList KelvaneEngine::addMediaFiles(const QStringList& paths, const MediaCopies& copies)
{
    const qsizetype before = mediaLibrary.assets.size();
    QStringList ids;
    ids.reserve(paths.size());
    for (const QString& path : paths)
        ids.append(addMediaFileEntry(path, copies));
    if (mediaLibrary.assets.size() > before) {
        persistMediaLibrary();
        emit mediaChanged();
    }
    return ids;
}

QStringList KelvaneEngine::importMediaIntoPlaylist(const QStringList& paths, const QString& playlistId)
{
    QStringList expanded;
    for (const QString& path : paths) {
        // A folder is replaced by the media files in it, unless mediaKindForFile recognises the
        // folder itself as media; then it goes in as one item.
        if (QFileInfo(path).isDir() && !mediaKindForFile(path))
            expanded.append(mediaFilesIn(path));
        else
            expanded.append(path);
    }
    return importMediaIntoPlaylist(expanded, playlistId, MediaCopies{manageMediaPreference(), {}});
}

QStringList KelvaneEngine::importMediaIntoPlaylist(const QStringList& files, const QString& playlistId,
                                                   const MediaCopies& copies)
{
    const QStringList ids = addMediaFiles(files, copies);
    // Looked up only after the files are in, because adding them emits mediaChanged and a listener
    // may change the playlists. The files stay in the library even when the target is unknown or
    // is not an ordinary playlist.
    MediaPlaylist* target = mediaLibrary.findPlaylist(playlistId);
    if (!target || target->kind != PlaylistKind::Playlist)
        return ids;
    bool appended = false;
    for (const QString& id : ids) {
        // Known assets keep their place in the playlist, and a path given twice is listed once. If
        // nothing was appended, the playlists are not saved again.
        if (!target->assetIds.contains(id)) {
            target->assetIds.append(id);
            appended = true;
        }
    }
    if (appended) {
        persistMediaPlaylists();
        emit mediaChanged();
    }
    return ids;
}

QString KelvaneEngine::importFolderAsPlaylist(const QString& folderPath, const QString& parentId)
{
    return importFolderAsPlaylist(folderPath, parentId, mediaFilesIn(folderPath),
                                  MediaCopies{manageMediaPreference(), {}});
}

QString KelvaneEngine::importFolderAsPlaylist(const QString& folderPath, const QString& parentId,
                                              const QStringList& files, const MediaCopies& copies)
{
    // The playlist is created first because the import needs its id. A folder without media files
    // therefore still gives an empty playlist.
    const QString id = createPlaylist(QFileInfo(folderPath).fileName(), PlaylistKind::Playlist, parentId, QString());
    importMediaIntoPlaylist(files, id, copies);
    return id;
}

// Playlists.

QString KelvaneEngine::createPlaylist(const QString& name, PlaylistKind kind, const QString& parentId,
                                      const QString& smartDirectory)
{
    MediaPlaylist playlist;
    playlist.id = newPlaylistId();
    playlist.name = name.trimmed().isEmpty() ? u"Playlist"_s : name.trimmed();
    playlist.kind = kind;
    // A parent that is unknown or is not a folder is ignored, and the playlist goes to the top
    // level instead of the call failing.
    const MediaPlaylist* parent = mediaLibrary.findPlaylist(parentId);
    if (parent && parent->kind == PlaylistKind::Folder)
        playlist.parentID = parentId;
    if (kind == PlaylistKind::Smart)
        playlist.smartDirectory = smartDirectory;
    playlist.isExpanded = true;
    playlist.playThrough.reset();
    playlist.smartLayer = PlaylistLayer::Background;
    // The list is flat but keeps tree order, so a new playlist goes in behind its parent's whole
    // subtree, after the siblings already there.
    mediaLibrary.playlists.insert(insertionIndexAfterSubtree(mediaLibrary.playlists, playlist.parentID), playlist);
    // Looked up again because the insert may have moved the entries, leaving the earlier parent
    // pointer stale. The folder is opened so the new playlist can be seen.
    if (MediaPlaylist* folder = mediaLibrary.findPlaylist(playlist.parentID))
        folder->isExpanded = true;
    persistMediaPlaylists();
    announceMedia();
    return playlist.id;
}

void KelvaneEngine::deleteMediaPlaylist(const QString& id)
{
    // Deleting a folder takes everything beneath it along. The ids are gathered before the
    // removal, while the tree can still be walked.
    QSet<QString> doomed{id};
    for (const MediaPlaylist& descendant : descendantPlaylists(mediaLibrary, id))
        doomed.insert(descendant.id);
    const qsizetype removed = mediaLibrary.playlists.removeIf(
        [&](const MediaPlaylist& playlist) { return doomed.contains(playlist.id); });
    if (removed == 0)
        return;
    // Playout is stopped when the running playlist is any of the removed ones, not only the one
    // named in the call.
    if (doomed.contains(mediaPlayout->runningPlaylistId))
        mediaPlayout->stop();
    // Runs after the playlists are gone, because an asset counts as an orphan only when no
    // remaining playlist lists it.
    pruneOrphanSmartAssets();
    persistMedia();
    emit mediaChanged();
}

// Removes assets that came from a smart folder and are no longer listed anywhere. A smart asset
// also placed in an ordinary playlist survives, and assets without a smartSource are left alone
// even if unlisted. Returns whether there were orphans, which syncSmartPlaylist uses to decide
// about saving.
bool KelvaneEngine::pruneOrphanSmartAssets()
{
    QSet<QString> listed;
    for (const MediaPlaylist& playlist : std::as_const(mediaLibrary.playlists)) {
        for (const QString& assetId : playlist.assetIds)
            listed.insert(assetId);
    }
    QSet<QString> orphans;
    for (const MediaAsset& asset : std::as_const(mediaLibrary.assets)) {
        if (!asset.smartSource.isEmpty() && !listed.contains(asset.id))
            orphans.insert(asset.id);
    }
    if (!orphans.isEmpty())
        removeMediaAssets(orphans);
    return !orphans.isEmpty();
}

// Moves a playlist with its descendants as one block: the flat list is split into the block and
// the rest, then the block is inserted again at the new place. An empty newParentId means the top
// level, and an empty beforeId means behind the parent's last descendant.
void KelvaneEngine::movePlaylist(const QString& id, const QString& newParentId, const QString& beforeId)
{
    if (!mediaLibrary.findPlaylist(id) || beforeId == id)
        return;
    if (!newParentId.isEmpty()) {
        const MediaPlaylist* parent = mediaLibrary.findPlaylist(newParentId);
        // Refuses a parent that is not a folder or lies within the moved playlist, since that
        // would cut the block off from the tree in a loop.
        if (!parent || parent->kind != PlaylistKind::Folder || playlistIsWithin(mediaLibrary, newParentId, id))
            return;
    }
    QSet<QString> blockIds{id};
    for (const MediaPlaylist& descendant : descendantPlaylists(mediaLibrary, id))
        blockIds.insert(descendant.id);
    QList<MediaPlaylist> block;
    QList<MediaPlaylist> rest;
    bool movedTaken = false;
    for (const MediaPlaylist& playlist : std::as_const(mediaLibrary.playlists)) {
        // The first playlist with the id is the one moved; a later namesake stays put.
        const bool isMoved = !movedTaken && playlist.id == id;
        if (isMoved || (playlist.id != id && blockIds.contains(playlist.id))) {
            block.append(playlist);
            if (isMoved) {
                // Only the moved playlist changes parent; its descendants keep theirs and so stay
                // attached to it.
                block.last().parentID = newParentId;
                movedTaken = true;
            }
        } else {
            rest.append(playlist);
        }
    }
    // Positions are counted in the rest, without the block, so no correction is needed for entries
    // taken out ahead of the target.
    int position = insertionIndexAfterSubtree(rest, newParentId);
    if (!beforeId.isEmpty()) {
        const int before = indexOfPlaylistIn(rest, beforeId);
        // The beforeId counts only if it is a direct child of the new parent. With folder F, its
        // child C and then X, moving X into F before C leaves F, C as the rest; C is at 1, and the
        // result is F, X, C.
        if (before >= 0 && rest.at(before).parentID == newParentId)
            position = before;
    }
    position = std::min(position, int(rest.size()));
    // Adding i keeps the block in its own order; inserting at a fixed position would reverse it.
    for (int i = 0; i < block.size(); ++i)
        rest.insert(position + i, block.at(i));
    mediaLibrary.playlists = rest;
    if (MediaPlaylist* folder = mediaLibrary.findPlaylist(newParentId))
        folder->isExpanded = true;
    persistMediaPlaylists();
    emit mediaChanged();
}

void KelvaneEngine::renamePlaylist(const QString& id, const QString& name)
{
    MediaPlaylist* playlist = mediaLibrary.findPlaylist(id);
    if (!playlist)
        return;
    // Unlike on creation, a blank name is not replaced here and leaves the name empty.
    playlist->name = name.trimmed();
    persistMediaPlaylists();
    emit mediaChanged();
}

void KelvaneEngine::setPlaylistExpanded(const QString& id, bool expanded)
{
    MediaPlaylist* playlist = mediaLibrary.findPlaylist(id);
    if (!playlist || playlist->isExpanded == expanded)
        return;
    playlist->isExpanded = expanded;
    persistMediaPlaylists();
    emit mediaChanged();
}

void KelvaneEngine::setPlaylistForegroundAsset(const QString& playlistId, const QString& assetId, bool foreground)
{
    MediaPlaylist* playlist = mediaLibrary.findPlaylist(playlistId);
    if (!playlist || playlist->kind != PlaylistKind::Playlist || !playlist->assetIds.contains(assetId))
        return;
    // Taken out before the optional append, so the asset is in the foreground list at most once
    // and setting it twice is harmless. The check above keeps that list within the playlist's own
    // assets.
    playlist->foregroundAssetIds.removeAll(assetId);
    if (foreground)
        playlist->foregroundAssetIds.append(assetId);
    persistMediaPlaylists();
    emit mediaChanged();
}

void KelvaneEngine::setPlaylistPlayThrough(const QString& id, const std::optional<PlayThrough>& playThrough)
{
    MediaPlaylist* playlist = mediaLibrary.findPlaylist(id);
    if (!playlist)
        return;
    playlist->playThrough = playThrough;
    // Clearing the setting stops the playlist if it is the one running. A change to another value
    // does not interrupt it here.
    if (!playThrough && mediaPlayout->runningPlaylistId == id)
        mediaPlayout->stop();
    persistMediaPlaylists();
    emit mediaChanged();
}

void KelvaneEngine::setSmartPlaylistDirectory(const QString& id, const QString& directory)
{
    MediaPlaylist* playlist = mediaLibrary.findPlaylist(id);
    if (!playlist || playlist->kind != PlaylistKind::Smart)
        return;
    // Stores the directory only; the listed assets change with the next syncSmartPlaylists.
    playlist->smartDirectory = directory;
    persistMediaPlaylists();
    announceMedia();
}

void KelvaneEngine::setSmartPlaylistLayer(const QString& id, PlaylistLayer layer)
{
    MediaPlaylist* playlist = mediaLibrary.findPlaylist(id);
    if (!playlist)
        return;
    playlist->smartLayer = layer;
    persistMediaPlaylists();
    emit mediaChanged();
}

void KelvaneEngine::addAssetToPlaylist(const QString& playlistId, const QString& assetId)
{
    MediaPlaylist* playlist = mediaLibrary.findPlaylist(playlistId);
    if (!playlist || playlist->kind != PlaylistKind::Playlist)
        return;
    if (!playlist->assetIds.contains(assetId))
        playlist->assetIds.append(assetId);
    persistMediaPlaylists();
    announceMedia();
}

void KelvaneEngine::removeAssetFromPlaylist(const QString& playlistId, const QString& assetId)
{
    MediaPlaylist* playlist = mediaLibrary.findPlaylist(playlistId);
    if (!playlist || playlist->kind != PlaylistKind::Playlist)
        return;
    playlist->assetIds.removeAll(assetId);
    // Removed from both lists, so no foreground entry is left for an asset the playlist no longer
    // has. The asset itself stays in the library.
    playlist->foregroundAssetIds.removeAll(assetId);
    persistMediaPlaylists();
    emit mediaChanged();
}

void KelvaneEngine::moveAssetToPlaylist(const QString& sourceId, const QString& assetId, const QString& targetId)
{
    if (sourceId == targetId)
        return;
    MediaPlaylist* source = mediaLibrary.findPlaylist(sourceId);
    MediaPlaylist* target = mediaLibrary.findPlaylist(targetId);
    if (!source || !target || !source->assetIds.contains(assetId) || target->kind != PlaylistKind::Playlist)
        return;
    // Out of a smart playlist the move works as a copy: its list mirrors the directory, so the
    // entry stays there and is only added to the target.
    if (source->kind == PlaylistKind::Playlist) {
        source->assetIds.removeAll(assetId);
        source->foregroundAssetIds.removeAll(assetId);
    }
    // If the target already lists the asset, it keeps its position and the move only takes it out
    // of the source.
    if (!target->assetIds.contains(assetId))
        target->assetIds.append(assetId);
    persistMediaPlaylists();
    emit mediaChanged();
}

// Smart folders.

void KelvaneEngine::syncSmartPlaylists()
{
    // The ids and directories are copied first, because syncing changes the library and emits
    // signals, which could upset a loop running over the playlists themselves.
    QList<std::pair<QString, QString>> folders;
    for (const MediaPlaylist& playlist : std::as_const(mediaLibrary.playlists)) {
        if (playlist.kind == PlaylistKind::Smart && !playlist.smartDirectory.isEmpty())
            folders.append({playlist.id, playlist.smartDirectory});
    }
    for (const auto& [id, directory] : std::as_const(folders)) {
        // A directory that is missing, such as one on an unplugged drive, is skipped and its
        // playlist keeps its assets. An existing but empty directory is synced and empties the
        // playlist.
        if (!QFileInfo(directory).isDir())
            continue;
        QList<MediaAsset> found;
        for (const QString& file : mediaFilesIn(directory))
            found.append(makeMediaAsset(file));
        syncSmartPlaylist(id, found);
    }
}

// Makes the playlist list exactly the found files in their order, reusing library assets at the
// same location and adding the others. Returns false when nothing had to change, in which case
// nothing is saved or announced.
bool KelvaneEngine::syncSmartPlaylist(const QString& playlistId, const QList<MediaAsset>& found)
{
    MediaPlaylist* playlist = mediaLibrary.findPlaylist(playlistId);
    if (!playlist || playlist->kind != PlaylistKind::Smart)
        return false;

    // The common rescan finds the same files in the same order: compare before building
    // anything else, and normalise only the paths whose text differs.
    QHash<QString, const MediaAsset*> assetById;
    // Built once so that each listed id is resolved without searching the whole library. The
    // stored pointers are used only for the comparison, before any asset is appended. The first
    // asset with an id wins, as in mediaAssetById.
    assetById.reserve(mediaLibrary.assets.size());
    for (const MediaAsset& asset : std::as_const(mediaLibrary.assets))
        if (!assetById.contains(asset.id))
            assetById.insert(asset.id, &asset);
    QStringList current;
    for (const QString& id : std::as_const(playlist->assetIds)) {
        // Ids without an asset are left out, so three listed ids with one unknown give two paths;
        // against three found files the sizes differ and the list is rebuilt.
        if (const MediaAsset* asset = assetById.value(id))
            current.append(asset->url);
    }
    bool same = current.size() == found.size();
    for (qsizetype i = 0; same && i < found.size(); ++i) {
        // Compared position by position, so the same files in another order count as a change too.
        same = current.at(i) == found.at(i).url
            || normalizedFilePath(current.at(i)) == normalizedFilePath(found.at(i).url);
    }
    if (same)
        return false;

    // The first asset for every normalised location.
    QHash<QString, QString> idByPath;
    idByPath.reserve(mediaLibrary.assets.size());
    for (const MediaAsset& asset : std::as_const(mediaLibrary.assets)) {
        const QString path = normalizedFilePath(asset.url);
        if (!idByPath.contains(path))
            idByPath.insert(path, asset.id);
    }
    QStringList wanted;
    wanted.reserve(found.size());
    for (const MediaAsset& asset : found)
        wanted.append(normalizedFilePath(asset.url));

    bool added = false;
    QStringList ids;
    QSet<QString> listed;
    for (qsizetype i = 0; i < found.size(); ++i) {
        // A file already in the library keeps its asset, with its edits, whether it was added by
        // hand or by another smart folder. Only new files get this playlist as their smartSource,
        // which later allows them to be pruned.
        QString id = idByPath.value(wanted.at(i));
        if (id.isEmpty()) {
            MediaAsset asset = found.at(i);
            asset.smartSource = playlistId;
            id = asset.id;
            mediaLibrary.assets.append(asset);
            // Recorded at once, so a second found entry with the same normalised path reuses this
            // asset instead of adding another.
            idByPath.insert(wanted.at(i), id);
            added = true;
            // Started without reporting, so a deck that yields no pages during a rescan logs no
            // warning, unlike one added by hand.
            if (asset.kind == MediaAssetKind::Slides && asset.slidePaths.isEmpty())
                convertDeck(asset, false);
        }
        // Two found files can lead to the same asset; it is listed once, at its first position.
        if (!listed.contains(id)) {
            listed.insert(id);
            ids.append(id);
        }
    }
    // Must be set before the prune, which treats as orphans the assets no playlist lists: files
    // gone from the directory drop out here.
    playlist->assetIds = ids;

    // The prune stands on the left so that it also runs when assets were added; the other way
    // round, the short circuit would skip it.
    if (pruneOrphanSmartAssets() || added)
        persistMediaLibrary();
    persistMediaPlaylists();
    emit mediaChanged();
    return true;
}

// Removing an asset.

void KelvaneEngine::removeMediaAsset(const QString& assetId)
{
    removeMediaAssets({assetId});
}

void KelvaneEngine::removeMediaAssets(const QSet<QString>& assetIds)
{
    // One pass and one save for any number of assets: a smart folder emptied on disk
    // removes thousands at once.
    QSet<QString> urls;
    QSet<QString> erased;
    mediaLibrary.assets.removeIf([&](const MediaAsset& asset) {
        // Takes out the first asset for each id and leaves a later one with the same id in the
        // list. The urls are noted during the pass, as the assets are gone afterwards and the cues
        // below are matched by url.
        if (!assetIds.contains(asset.id) || erased.contains(asset.id))
            return false;
        erased.insert(asset.id);
        if (!asset.url.isEmpty())
            urls.insert(asset.url);
        return true;
    });
    if (!erased.isEmpty()) {
        for (MediaPlaylist& playlist : mediaLibrary.playlists) {
            // Both lists are cleaned before the save, so no stored playlist refers to an erased
            // asset.
            playlist.assetIds.removeIf([&](const QString& id) { return erased.contains(id); });
            playlist.foregroundAssetIds.removeIf([&](const QString& id) { return erased.contains(id); });
        }
        persistMediaLibrary();
        writeMediaPlaylists();
        emit mediaChanged();
    }

    // Audio cues refer to their asset by id, so they are matched separately from the cues that
    // show a url.
    removeCuesMatching([&](const Cue& cue) {
        return isAudioOnlyCue(cue) && assetIds.contains(cue.audioTrigger->mediaAssetID);
    });
    // Without a url nothing on screen can be traced to the erased assets, so the slides and
    // background stay as they are.
    if (urls.isEmpty())
        return;

    // A cue goes only when each of its slides shows removed media; one with two removed pictures
    // and a remaining one is kept. The empty test is needed because all_of is true for no slides.
    removeCuesMatching([&](const Cue& cue) {
        return !cue.slides.isEmpty()
            && std::all_of(cue.slides.cbegin(), cue.slides.cend(),
                           [&](const Slide& slide) { return slideShowsAnyUrl(slide, urls); });
    });
    // The live cue can survive the step above when it mixes media. It is taken off air only if the
    // slide showing now is one of the removed ones.
    if (const Cue* cue = liveCue()) {
        const QList<Slide> slides = slidesForCue(*cue);
        // The slides are those slidesForCue gives, and the index is held within them: index 5 with
        // three slides reads the last, at 2.
        const Slide current = slides.isEmpty() ? Slide() : slides.at(std::clamp(liveSlideIndex, 0, int(slides.size()) - 1));
        if (!slides.isEmpty() && slideShowsAnyUrl(current, urls)) {
            liveCueIndex = -1;
            liveSlideIndex = 0;
            emit liveChanged();
        }
    }
    // The background url is wrapped in a slide so that the same test, file URLs included, decides.
    // With no background set the source is empty and the test is false.
    Slide background;
    background.kind = SlideKind::Image;
    background.source = backgroundMedia.url;
    if (slideShowsAnyUrl(background, urls)) {
        backgroundMedia = BackgroundMedia();
        emit backgroundMediaChanged();
    }
}

// Removes the matching cues in one pass and keeps the live position on the same cue, although its
// index may shift. Nothing is saved or announced when no cue matches.
void KelvaneEngine::removeCuesMatching(const std::function<bool(const Cue&)>& test)
{
    QSet<QString> doomed;
    for (const Cue& cue : std::as_const(runningOrder)) {
        if (test(cue))
            doomed.insert(cue.id);
    }
    if (doomed.isEmpty())
        return;
    // The live state is read before the running order is replaced, since liveCueIndex refers to
    // the old list.
    const bool wasLive = liveCue() != nullptr;
    const bool liveRemoved = wasLive && doomed.contains(liveCue()->id);
    const int liveIndex = liveCueIndex;
    int newLiveIndex = -1;
    QList<Cue> kept;
    kept.reserve(runningOrder.size());
    for (int i = 0; i < runningOrder.size(); ++i) {
        if (doomed.contains(runningOrder.at(i).id))
            continue;
        // The new index is the number of cues kept so far: with cue 3 live and cue 1 removed, cues
        // 0 and 2 are kept by then, so the live cue moves to 2.
        if (i == liveIndex)
            newLiveIndex = int(kept.size());
        kept.append(runningOrder.at(i));
    }
    runningOrder = kept;
    // The service templates refer to cues as well, so each removed id is taken out there too.
    for (const QString& id : std::as_const(doomed))
        removeCueFromTemplates(serviceTemplates, id);
    if (wasLive) {
        // If the live cue stays, only its index is corrected and the slide index is kept;
        // liveChanged is then not sent, as the output is the same.
        liveCueIndex = liveRemoved ? -1 : newLiveIndex;
        if (liveRemoved)
            liveSlideIndex = 0;
    }
    persistRunningOrder();
    emit presentationChanged();
    if (liveRemoved)
        emit liveChanged();
}

// Per-asset edits.

void KelvaneEngine::setMediaAssetColorTag(const QString& id, const QString& colorTag)
{
    if (MediaAsset* asset = mutableMediaAsset(id)) {
        asset->colorTag = colorTag;
        saveAndAnnounceAsset();
    }
}

void KelvaneEngine::setMediaAssetEndBehavior(const QString& id, EndBehavior behavior)
{
    if (MediaAsset* asset = mutableMediaAsset(id)) {
        asset->endBehavior = behavior;
        saveAndAnnounceAsset();
    }
}

void KelvaneEngine::setMediaAssetFavorite(const QString& id, bool favorite)
{
    if (MediaAsset* asset = mutableMediaAsset(id)) {
        asset->isFavorite = favorite;
        saveAndAnnounceAsset();
    }
}

void KelvaneEngine::setMediaAssetSource(const QString& id, const QString& url)
{
    MediaAsset* asset = mutableMediaAsset(id);
    // An unchanged url ends here without a save. The variant below that clears the thumbnail has
    // no such check, so it can also drop the picture for the same url.
    if (!asset || asset->url == url)
        return;
    asset->url = url;
    saveAndAnnounceAsset();
}

void KelvaneEngine::setMediaAssetSourceAndClearThumbnail(const QString& id, const QString& url)
{
    if (MediaAsset* asset = mutableMediaAsset(id)) {
        asset->url = url;
        asset->thumbnailPath.clear();
        saveAndAnnounceAsset();
    }
}

void KelvaneEngine::setMediaAssetThumbnail(const QString& id, const QString& path, qint64 durationMs)
{
    if (MediaAsset* asset = mutableMediaAsset(id)) {
        asset->thumbnailPath = path;
        // A duration of zero or less leaves the stored one alone; 12500 ms is stored as 12.5
        // seconds.
        if (durationMs > 0)
            asset->durationSeconds = double(durationMs) / 1000.0;
        saveAndAnnounceAsset();
    }
}

void KelvaneEngine::markMediaAssetUsed(const QString& id)
{
    if (MediaAsset* asset = mutableMediaAsset(id)) {
        asset->lastUsedAt = QDateTime::currentMSecsSinceEpoch();
        saveAndAnnounceAsset();
    }
}

void KelvaneEngine::setMediaAssetScaling(const QString& id, MediaFit fit)
{
    MediaAsset* asset = mutableMediaAsset(id);
    if (!asset)
        return;
    asset->scaling = fit;
    // Marks the fit as picked by the user, which tells it apart from the Fit that each added file
    // starts with.
    asset->scalingChosen = true;
    // Copied before the signal, because a listener may change the library and leave the asset
    // pointer stale.
    const QString url = asset->url;
    saveAndAnnounceAsset();

    if (!liveCue())
        return;
    // Slides hold their own copy of the fit, so the live cue is updated as well. Only its first
    // slide with this source changes; the other cues keep the fit they were made with.
    for (Slide& slide : runningOrder[liveCueIndex].slides) {
        if (slide.source == url) {
            slide.fit = fit;
            break;
        }
    }
    persistRunningOrder();
    emit liveChanged();
}

void KelvaneEngine::setMediaAssetLoopMode(const QString& id, LoopMode mode)
{
    const auto asset = std::find_if(mediaLibrary.assets.begin(), mediaLibrary.assets.end(),
                                    [&](const MediaAsset& a) { return a.id == id; });
    if (asset == mediaLibrary.assets.end())
        return;
    asset->loopMode = mode;
    const QString url = asset->url;
    // The same rule as in presentMediaAsset, so a live slide ends up looping just as a newly
    // presented one would. It is worked out before the signal, while the asset can still be read.
    const bool loops = mode == LoopMode::Loop || (mode == LoopMode::Unset && asset->kind == MediaAssetKind::Motion);
    persistMediaLibrary();
    emit mediaChanged();

    if (!liveCue())
        return;
    for (Slide& slide : runningOrder[liveCueIndex].slides) {
        // Only video slides loop, so an image with the same source is passed over. The first match
        // in the live cue is updated and the search ends.
        if (slide.kind == SlideKind::Video && slide.source == url) {
            slide.loops = loops;
            break;
        }
    }
    persistRunningOrder();
    emit liveChanged();
}


} // namespace ryx
