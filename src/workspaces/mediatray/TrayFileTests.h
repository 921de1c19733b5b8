#pragma once

#include <QString>

namespace ryx {

// The seam in front of every file test of the media tray's background work: a test sets a
// hook that blocks like a stat on a share that went away. Empty in the program.
using TrayFileTestHook = void (*)(const QString& path);
void setTrayFileTestHook(TrayFileTestHook hook);
// Calls the hook, when set, with the path about to be tested.
void beforeTrayFileTest(const QString& path);

} // namespace ryx
