#include "workspaces/mediatray/MediaTray.h"

#include "model/media/MediaPlaylist.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace ryx {

// The playlist rail: a place holder until its rows are built.

void MediaTray::rebuildRail() {}

QWidget* MediaTray::buildNodeRow(const MediaPlaylist&, int)
{
    return new QWidget;
}

QWidget* MediaTray::makeRailDropArea()
{
    return new QWidget;
}

void MediaTray::selectNode(const QString&) {}

void MediaTray::beginRename(const QString&) {}

bool MediaTray::dropOnNode(const QString&, const QString&)
{
    return false;
}

void MediaTray::commitRename() {}

void MediaTray::cancelRename() {}

bool smartFolderMissing(const MediaPlaylist&)
{
    return false;
}

} // namespace ryx
