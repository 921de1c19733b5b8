#pragma once

#include "model/media/MediaAsset.h"
#include "model/media/MediaPlaylist.h"

#include <QList>

namespace ryx {

// The media library as the engine holds it: assets in the order added, then the flat
// list of playlists that forms a tree through their parent ids.
struct MediaLibrary {
    QList<MediaAsset> assets;
    QList<MediaPlaylist> playlists;
};

} // namespace ryx
