#include "workspaces/mediatray/MediaTray.h"

#include "model/media/MediaAsset.h"
#include "model/media/MediaPlaylist.h"

#include <QIcon>
#include <QModelIndex>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace ryx {

// The media grid: a place holder until its tiles are built.

QWidget* MediaTray::buildContentArea()
{
    return new QWidget;
}

void MediaTray::refreshGrid()
{
    refreshQueued = false;
    updateCounts();
    upkeepSelection();
    rebuildRail();
}

void MediaTray::refreshTileBadges() {}

QIcon MediaTray::tileIcon(const QString&, int) const
{
    return QIcon();
}

int MediaTray::assetPlayState(const MediaAsset&) const
{
    return 0;
}

void MediaTray::activateAsset(const QString&) {}

void MediaTray::sendAssetLive(const QString&) {}

bool MediaTray::refuseSmartTarget()
{
    return false;
}

void MediaTray::gridItemClicked(const QModelIndex&) {}

void MediaTray::gridItemDoubleClicked(const QModelIndex&) {}

void MediaTray::clickTimedOut() {}

bool isForegroundMember(const MediaPlaylist&, const QString&)
{
    return false;
}

} // namespace ryx
