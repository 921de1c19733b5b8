#pragma once

#include "model/media/MediaAsset.h"
#include "model/media/MediaPlaylist.h"

#include <QList>
#include <QString>

namespace ryx {

// The media library as the engine holds it: assets in the order added, then the flat
// list of playlists that forms a tree through their parent ids.
struct MediaLibrary {
    QList<MediaAsset> assets;
    QList<MediaPlaylist> playlists;

    // The first playlist with the id; null for an empty id. Valid until the list changes.
    const MediaPlaylist* findPlaylist(const QString& id) const;
    MediaPlaylist* findPlaylist(const QString& id);

    // The children of a folder in list order. For an empty id, the top level: every
    // playlist whose parent id is empty or names no playlist.
    QList<MediaPlaylist> childPlaylists(const QString& folderId) const;
};

} // namespace ryx
