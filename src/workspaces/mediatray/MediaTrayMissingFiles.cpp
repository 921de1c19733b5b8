#include "workspaces/mediatray/MediaTray.h"

namespace ryx {

// Missing-file search.

void MediaTray::checkMediaFiles()
{
    startSmartRescan();
}

void MediaTray::locateMissingFile(const QString&) {}

} // namespace ryx
