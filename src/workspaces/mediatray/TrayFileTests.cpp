/*
 * Keeps one process-wide hook in an atomic, so it can be set while worker threads call it.
 */
#include "workspaces/mediatray/TrayFileTests.h"

#include <atomic>

namespace ryx {

namespace {

std::atomic<TrayFileTestHook> fileTestHook{nullptr};

} // namespace

void setTrayFileTestHook(TrayFileTestHook hook)
{
    fileTestHook.store(hook);
}

void beforeTrayFileTest(const QString& path)
{
    // Loaded once, so the pointer tested is the one called.
    if (const TrayFileTestHook hook = fileTestHook.load())
        hook(path);
}

} // namespace ryx
