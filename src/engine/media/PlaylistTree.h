#pragma once

#include "engine/MediaLibrary.h"

#include <QList>
#include <QString>

// Walks of the playlist tree. Stored data may hold a parent cycle, which the engine's own
// edits cannot make: every walk visits each playlist at most once.
namespace ryx {

// The playlists below a folder, depth first, each parent before its children; empty for
// an empty id.
QList<MediaPlaylist> descendantPlaylists(const MediaLibrary& library, const QString& folderId);

// True when the playlist is the folder or lies below it.
bool playlistIsWithin(const MediaLibrary& library, const QString& playlistId, const QString& folderId);

// Where a new child of the parent goes in the flat list: after the last playlist of the
// parent's subtree, directly after the parent when it has none, at the end for the top
// level or an unknown parent.
int insertionIndexAfterSubtree(const QList<MediaPlaylist>& playlists, const QString& parentId);

// Index of the first playlist with the id, -1 when none.
int indexOfPlaylistIn(const QList<MediaPlaylist>& playlists, const QString& id);

} // namespace ryx
