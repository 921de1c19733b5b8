/*
 * Looks playlists up by id and derives the folder tree from the flat list, scanning anew on each
 * call.
 */
#include "engine/MediaLibrary.h"

#include <QSet>

namespace ryx {

const MediaPlaylist* MediaLibrary::findPlaylist(const QString& id) const
{
    if (id.isEmpty())
        return nullptr;
    for (const MediaPlaylist& playlist : playlists) {
        if (playlist.id == id)
            return &playlist;
    }
    return nullptr;
}

MediaPlaylist* MediaLibrary::findPlaylist(const QString& id)
{
    // Shares the const search; dropping const is allowed because this object is not const.
    return const_cast<MediaPlaylist*>(std::as_const(*this).findPlaylist(id));
}

QList<MediaPlaylist> MediaLibrary::childPlaylists(const QString& folderId) const
{
    QSet<QString> ids;
    for (const MediaPlaylist& playlist : playlists)
        ids.insert(playlist.id);
    QList<MediaPlaylist> children;
    for (const MediaPlaylist& playlist : playlists) {
        // An unknown parent id counts as none, so asking for that id as a folder returns nothing.
        const bool hasParent = !playlist.parentID.isEmpty() && ids.contains(playlist.parentID);
        if (hasParent ? playlist.parentID == folderId : folderId.isEmpty())
            children.append(playlist);
    }
    return children;
}

} // namespace ryx
