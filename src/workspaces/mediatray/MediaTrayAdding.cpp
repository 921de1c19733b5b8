#include "workspaces/mediatray/MediaTray.h"

#include <QMenu>
#include <QUrl>

namespace ryx {

// Adding media and new playlists.

void MediaTray::addFiles() {}

bool MediaTray::onUrlsDropped(const QList<QUrl>&)
{
    return false;
}

bool MediaTray::importDroppedPaths(const QList<QUrl>&, const QString&)
{
    return false;
}

void MediaTray::fillNewMenu(QMenu*, const QString&) {}

void MediaTray::createNode(int, const QString&) {}

void MediaTray::createSmartPlaylist(const QString&) {}

void MediaTray::createPlaylistFromAsset(const QString&) {}

void MediaTray::startSmartRescan() {}

} // namespace ryx
