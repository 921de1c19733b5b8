// The main window's part in the library's safety: when the banner's backups may run.
#include "app/ShellWindow.h"

namespace ryx {

bool ShellWindow::quietForLibraryBackup() const
{
    // The backup copies the library on the store's own connection, on the GUI thread;
    // a second connection would make the operator's writes fail meanwhile, so it waits
    // instead for a moment when nothing is on air or on screen.
    const LaunchLiveness liveness = launchLiveness();
    return !liveness.onAir && !liveness.outputLive;
}

} // namespace ryx
