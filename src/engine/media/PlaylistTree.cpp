/*
 * Answers questions about a playlist tree held as a flat list in which each entry names its parent
 * by id. Walks down gather children recursively against a set of visited ids, while the walk up
 * follows parentID under a step limit. The insertion index joins the two views: it takes the
 * subtree from the walk down and looks up its positions in the list.
 */
#include "engine/media/PlaylistTree.h"

#include <QSet>

namespace ryx {

namespace {

void collectDescendants(const MediaLibrary& library, const QString& folderId, QSet<QString>& visited,
                        QList<MediaPlaylist>& out)
{
    for (const MediaPlaylist& child : library.childPlaylists(folderId)) {
        if (visited.contains(child.id))
            continue;
        // Marked before descending, so a cycle that leads back to this child finds it visited and
        // stops.
        visited.insert(child.id);
        out.append(child);
        collectDescendants(library, child.id, visited, out);
    }
}

} // namespace

QList<MediaPlaylist> descendantPlaylists(const MediaLibrary& library, const QString& folderId)
{
    QList<MediaPlaylist> out;
    if (folderId.isEmpty())
        return out;
    // The folder counts as visited from the start, so a cycle through it never lists it among its
    // own descendants.
    QSet<QString> visited{folderId};
    collectDescendants(library, folderId, visited, out);
    return out;
}

bool playlistIsWithin(const MediaLibrary& library, const QString& playlistId, const QString& folderId)
{
    QString current = playlistId;
    // A chain without a cycle cannot be longer than the list, so running out of steps means a
    // cycle that misses the folder.
    const qsizetype maxSteps = library.playlists.size() + 1;
    for (qsizetype steps = 0; !current.isEmpty() && steps <= maxSteps; ++steps) {
        if (current == folderId)
            return true;
        const MediaPlaylist* playlist = library.findPlaylist(current);
        current = playlist ? playlist->parentID : QString();
    }
    return false;
}

int indexOfPlaylistIn(const QList<MediaPlaylist>& playlists, const QString& id)
{
    for (int i = 0; i < playlists.size(); ++i) {
        if (playlists.at(i).id == id)
            return i;
    }
    return -1;
}

int insertionIndexAfterSubtree(const QList<MediaPlaylist>& playlists, const QString& parentId)
{
    const int parentIndex = parentId.isEmpty() ? -1 : indexOfPlaylistIn(playlists, parentId);
    if (parentIndex < 0)
        return int(playlists.size());
    MediaLibrary library;
    library.playlists = playlists;
    // Starting from the parent covers descendants stored before it: a parent at 2 with descendants
    // at 1 and 6 gives 7.
    int last = parentIndex;
    for (const MediaPlaylist& descendant : descendantPlaylists(library, parentId))
        last = std::max(last, indexOfPlaylistIn(playlists, descendant.id));
    return last + 1;
}

} // namespace ryx
