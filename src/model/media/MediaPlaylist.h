#pragma once

#include "model/media/PlayThrough.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace ryx {

enum class PlaylistKind { Playlist = 0, Folder = 1, Smart = 2 };
enum class PlaylistLayer { Background = 0, Foreground = 1 };

// A playlist, a folder of playlists, or a smart folder mirroring a directory. The
// library keeps them in one flat list that forms a tree through parentID.
struct MediaPlaylist {
    QString id;
    QString name;
    QStringList assetIds; // play order
    PlaylistKind kind = PlaylistKind::Playlist;
    QString parentID;      // empty at the top level
    QString smartDirectory;
    PlaylistLayer smartLayer = PlaylistLayer::Background;
    bool isExpanded = true;
    std::optional<PlayThrough> playThrough;
    QStringList foregroundAssetIds;

    MediaPlaylist();
};

MediaPlaylist mediaPlaylistFromJson(const QJsonObject& object);
QJsonObject mediaPlaylistToJson(const MediaPlaylist& playlist);

} // namespace ryx
