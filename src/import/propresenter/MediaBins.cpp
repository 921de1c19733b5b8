/*
 * Brings media and audio playlist documents into a MediaBinTarget in two stages. The resolve stage
 * reads the file system and turns playlist nodes into a plain tree of names, paths and flags. The
 * apply stage walks that tree, finding or making the matching nodes in the target and counting the
 * outcome in MediaBinStats. The stages share only the resolved tree, so they can be run apart,
 * with foundBinFiles listing the files in between. Nodes are matched by parent, name and type, so
 * existing ones are reused.
 */
#include "import/propresenter/MediaBins.h"

#include "documents/packages/ExportText.h"
#include "model/media/MediaFiles.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ryx::propresenter {

namespace {

const QString kAudioBin = u"Audio Bin"_s;
const QString kDefaultName = u"Playlist"_s;

// A bin made by a program that had nothing in it still holds one empty "Playlist".
bool isEmptyBin(const PlaylistDocument& document)
{
    if (document.playlists.isEmpty())
        return true;
    // A folder, a smart playlist, a renamed playlist or one with entries makes the bin count as
    // filled; several empty "Playlist" nodes still count as empty.
    for (const PlaylistNode& node : document.playlists) {
        if (node.kind != PlaylistNode::Playlist || !node.entries.isEmpty() || node.name != kDefaultName)
            return false;
    }
    return true;
}

bool isBinType(int type)
{
    return type == PlaylistDocument::MediaFiles || type == PlaylistDocument::Audio;
}

// Nothing at all is there, not even a link: a reference may point at such a place and be
// relinked later, but an existing thing that the lookup refused is never taken this way.
bool nothingAt(const QString& path)
{
    // exists follows links and is false for one whose target is gone, so the link itself is asked
    // for as well.
    const QFileInfo info(path);
    return !info.exists() && !info.isSymLink();
}

std::optional<ResolvedBinEntry> resolveEntry(FileResolver& resolver, const PlaylistItem& item)
{
    if (item.kind != PlaylistItem::Media || !item.file || !item.file->isUsable())
        return std::nullopt;
    ResolvedBinEntry entry;
    // Only a regular file of a media kind becomes an asset: a reference to any other file
    // (a private one planted in a bin) is not followed.
    const QString found = resolver.resolve(*item.file);
    const QFileInfo info(found);
    // When this fails, whether nothing was found or the find is no media file, the entry can still
    // become a missing one below.
    if (!found.isEmpty() && info.isFile() && mediaKindForFile(found)) {
        entry.path = found;
        entry.fileExists = true;
    } else {
        const QStringList candidates = candidatePaths(resolver.context(), *item.file);
        // Only the most preferred place is considered for a missing file. If "/lib/Media/a.mp4"
        // comes first and nothing is there, that path is kept with fileExists false; if something
        // is there, the item is dropped.
        if (candidates.isEmpty() || !mediaKindForFile(candidates.first()) || !nothingAt(candidates.first()))
            return std::nullopt;
        entry.path = candidates.first();
    }
    // Only the last suffix goes: "clip.v2.mp4" is named "clip.v2".
    entry.name = item.name.isEmpty() ? QFileInfo(entry.path).completeBaseName() : item.name;
    return entry;
}

QString smartDirectory(FileResolver& resolver, const PlaylistNode& node)
{
    if (!node.folderReference || !node.folderReference->isUsable())
        return {};
    const QString found = resolver.resolve(*node.folderReference);
    if (!found.isEmpty() && QFileInfo(found).isDir())
        return found;
    const QStringList candidates = candidatePaths(resolver.context(), *node.folderReference);
    // A folder that is not there yet may still be named, but a first candidate occupied by
    // something the lookup did not accept as a folder gives no directory.
    if (candidates.isEmpty() || !nothingAt(candidates.first()))
        return {};
    return candidates.first();
}

QString displayPath(const QString& prefix, const QString& name)
{
    return prefix.isEmpty() ? name : prefix + u" / "_s + name;
}

QString problem(const QString& path, const QString& what)
{
    return u"%1 (%2)"_s.arg(path, what);
}

// The node of that type under the parent, found or made; empty when neither works.
QString findOrCreate(MediaBinTarget& target, const QString& parentId, const QString& name, int type,
                     const QString& directory, int& created)
{
    // The type is part of the match, so a folder and a playlist of one name do not stand in for
    // each other. The counter rises only when a node is made, not when one is found.
    QString id = target.findChildPlaylist(parentId, name, type);
    if (id.isEmpty()) {
        id = target.createPlaylist(parentId, name, type, directory);
        if (!id.isEmpty())
            ++created;
    }
    return id;
}

void applyPlaylist(MediaBinTarget& target, MediaBinStats& stats, const ResolvedBinNode& node,
                   const QString& id, const QString& path)
{
    // Entries whose name the playlist already holds are skipped and not counted, so a second
    // import does not add them again.
    const QStringList present = target.playlistAssetNames(id);
    for (const ResolvedBinEntry& entry : node.entries) {
        if (present.contains(entry.name))
            continue;
        const bool added = target.addFileToPlaylist(id, entry.path, entry.name, entry.fileExists);
        if (entry.fileExists) {
            // Recorded even when the target did not add the file; filesAdded counts only those it
            // did.
            stats.files.insert(entry.path);
            if (added)
                ++stats.filesAdded;
        } else if (added) {
            ++stats.missingMarked;
        } else {
            stats.problems.append(u"%1 / %2 (missing file)"_s.arg(path, entry.name));
        }
    }
}

} // namespace

QString MediaBinStats::summary() const
{
    QStringList parts;
    const auto add = [&parts](int count, const QString& noun) {
        // Zero counts leave no part, so the text names only what was made or added.
        if (count != 0)
            parts.append(countedNoun(count, noun));
    };
    add(playlistsCreated, u"media playlist"_s);
    add(foldersCreated, u"folder"_s);
    add(smartPlaylistsCreated, u"smart playlist"_s);
    add(filesAdded, u"media file"_s);
    QString text = parts.join(u" · "_s);
    if (missingMarked >= 1)
        text += u" — %1 missing, marked for Relink"_s.arg(missingMarked);
    if (!problems.isEmpty())
        text += u" — not brought across yet: %1"_s.arg(problems.join(u", "_s));
    return text;
}

QList<ResolvedBinNode> resolveBinNodes(FileResolver& resolver, const QList<PlaylistNode>& nodes)
{
    QList<ResolvedBinNode> resolved;
    resolved.reserve(nodes.size());
    for (const PlaylistNode& node : nodes) {
        ResolvedBinNode out;
        out.name = node.name.isEmpty() ? kDefaultName : node.name;
        out.kind = node.kind;
        switch (node.kind) {
        case PlaylistNode::Folder:
            // The same resolver goes down the tree, so the whole pass shares one walk of the
            // search folder.
            out.children = resolveBinNodes(resolver, node.children);
            break;
        case PlaylistNode::Playlist:
            for (const PlaylistItem& item : node.entries) {
                // An item that resolves to nothing is left out here and does not reach the stats.
                if (std::optional<ResolvedBinEntry> entry = resolveEntry(resolver, item))
                    out.entries.append(*entry);
            }
            break;
        case PlaylistNode::SmartPlaylist:
            // May be empty; the smart playlist is kept all the same, and the apply stage then sets
            // no directory on an existing one.
            out.directory = smartDirectory(resolver, node);
            break;
        default:
            // Goes on with the loop, not just out of the switch, so a node of another kind is not
            // appended.
            continue;
        }
        resolved.append(out);
    }
    return resolved;
}

QList<ResolvedMediaBin> resolveMediaBins(const QList<PlaylistDocument>& documents, const PathContext& context)
{
    // One resolver for all documents, so their lookups share its index.
    FileResolver resolver(context);
    QList<ResolvedMediaBin> bins;
    for (const PlaylistDocument& document : documents) {
        if (!isBinType(document.type) || isEmptyBin(document))
            continue;
        bins.append({document.type, resolveBinNodes(resolver, document.playlists)});
    }
    return bins;
}

QStringList foundBinFiles(const QList<ResolvedMediaBin>& bins)
{
    QStringList files;
    QSet<QString> seen;
    // The lambda receives itself as an argument because it cannot name itself while being defined.
    // Files are listed in tree order, a node's own entries before its children's, and a path used
    // twice appears once.
    const auto walk = [&](const auto& self, const QList<ResolvedBinNode>& nodes) -> void {
        for (const ResolvedBinNode& node : nodes) {
            for (const ResolvedBinEntry& entry : node.entries) {
                if (entry.fileExists && !seen.contains(entry.path)) {
                    seen.insert(entry.path);
                    files.append(entry.path);
                }
            }
            self(self, node.children);
        }
    };
    for (const ResolvedMediaBin& bin : bins)
        walk(walk, bin.nodes);
    return files;
}

void applyBinNodes(MediaBinTarget& target, MediaBinStats& stats, const QList<ResolvedBinNode>& nodes,
                   const QString& parentId, const QString& pathPrefix)
{
    for (const ResolvedBinNode& node : nodes) {
        // Used only in problem texts; the place in the target is given by parentId.
        const QString path = displayPath(pathPrefix, node.name);
        switch (node.kind) {
        case PlaylistNode::Folder: {
            // An existing folder of this name is reused, so its contents are merged with the
            // node's children.
            const QString id = findOrCreate(target, parentId, node.name, PlaylistNode::Folder, {},
                                            stats.foldersCreated);
            if (id.isEmpty())
                stats.problems.append(problem(path, u"folder"_s));
            // A folder that cannot be made still brings its contents, one level up.
            applyBinNodes(target, stats, node.children, id.isEmpty() ? parentId : id, path);
            break;
        }
        case PlaylistNode::Playlist: {
            const QString id = findOrCreate(target, parentId, node.name, PlaylistNode::Playlist, {},
                                            stats.playlistsCreated);
            if (id.isEmpty())
                stats.problems.append(problem(path, u"playlist"_s));
            else
                applyPlaylist(target, stats, node, id, path);
            break;
        }
        case PlaylistNode::SmartPlaylist: {
            const QString id = findOrCreate(target, parentId, node.name, PlaylistNode::SmartPlaylist,
                                            node.directory, stats.smartPlaylistsCreated);
            if (id.isEmpty())
                stats.problems.append(problem(path, u"smart playlist"_s));
            else if (!node.directory.isEmpty())
                target.setSmartDirectory(id, node.directory);
            break;
        }
        default:
            break;
        }
    }
}

MediaBinStats applyMediaBins(const QList<ResolvedMediaBin>& bins, MediaBinTarget& target)
{
    MediaBinStats stats;
    for (const ResolvedMediaBin& bin : bins) {
        QString parentId;
        QString prefix;
        // Audio nodes are gathered in one folder, while those of a media bin go in with an empty
        // parent id.
        if (bin.type == PlaylistDocument::Audio) {
            prefix = kAudioBin;
            parentId = target.findChildPlaylist({}, kAudioBin, PlaylistNode::Folder);
            if (parentId.isEmpty()) {
                parentId = target.createPlaylist({}, kAudioBin, PlaylistNode::Folder, {});
                // The parent id then stays empty, so the audio nodes are still applied, but
                // without their folder; the prefix remains in their problem texts.
                if (parentId.isEmpty())
                    stats.problems.append(problem(prefix, u"folder"_s));
                else
                    ++stats.foldersCreated;
            }
        }
        applyBinNodes(target, stats, bin.nodes, parentId, prefix);
    }
    return stats;
}

MediaBinStats importMediaBins(const QList<PlaylistDocument>& documents, const PathContext& context,
                              MediaBinTarget& target)
{
    return applyMediaBins(resolveMediaBins(documents, context), target);
}

void importBinNodes(const PathContext& context, MediaBinTarget& target, MediaBinStats& stats,
                    const QList<PlaylistNode>& nodes, const QString& parentId, const QString& pathPrefix)
{
    // A new resolver for each call, so separate calls do not share the search folder's index. The
    // counts are added to the caller's stats.
    FileResolver resolver(context);
    applyBinNodes(target, stats, resolveBinNodes(resolver, nodes), parentId, pathPrefix);
}

} // namespace ryx::propresenter
