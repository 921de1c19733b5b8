#include "workspaces/mediatray/MediaTray.h"

namespace ryx {

// Context menus and removal.

void MediaTray::showAssetMenu(const QPoint&) {}

void MediaTray::showNodeMenu(const QString&, const QPoint&) {}

void MediaTray::deleteSelectedAssets() {}

void MediaTray::deleteNode(const QString&) {}

} // namespace ryx
