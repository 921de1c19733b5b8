/*
 * Turns a set of named reasons into one on/off state and calls a platform hook each time that
 * state flips. setHeld() edits the set, and apply() compares it with active_.
 */
#include "output/power/KeepAwake.h"

#include <QtGlobal>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include "output/power/ScreenSaverInhibitor.h"

#include <QCoreApplication>
#include <QPointer>
#endif

namespace ryx {

namespace {

#if defined(Q_OS_LINUX)
// Made on first use, on the session bus, and deleted with the application so that it
// never outlives the bus connection.
ScreenSaverInhibitor* sessionInhibitor()
{
    static QPointer<ScreenSaverInhibitor> inhibitor;
    // The QPointer clears itself when the application object deletes the inhibitor, so a later
    // call sees null instead of a dangling pointer.
    if (!inhibitor && QCoreApplication::instance())
        inhibitor = new ScreenSaverInhibitor(QDBusConnection::sessionBus(), QCoreApplication::instance());
    return inhibitor;
}
#endif

void platformAcquire()
{
#if defined(Q_OS_WIN)
    // ES_CONTINUOUS makes the request last until the next such call. It belongs to the calling
    // thread, so the release has to come from the same one.
    SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED);
#elif defined(Q_OS_LINUX)
    if (ScreenSaverInhibitor* inhibitor = sessionInhibitor())
        inhibitor->inhibit();
#endif
}

void platformRelease()
{
#if defined(Q_OS_WIN)
    SetThreadExecutionState(ES_CONTINUOUS);
#elif defined(Q_OS_LINUX)
    if (ScreenSaverInhibitor* inhibitor = sessionInhibitor())
        inhibitor->uninhibit();
#endif
}

} // namespace

KeepAwake& KeepAwake::shared()
{
    static KeepAwake keepAwake;
    return keepAwake;
}

KeepAwake::KeepAwake()
    : KeepAwake(platformAcquire, platformRelease)
{
}

KeepAwake::KeepAwake(std::function<void()> acquire, std::function<void()> release)
    : acquireHook_(std::move(acquire))
    , releaseHook_(std::move(release))
{
}

void KeepAwake::setHeld(const QString& reason, bool held)
{
    if (held)
        reasons_.insert(reason);
    else
        reasons_.remove(reason);
    apply();
}

void KeepAwake::apply()
{
    if (!reasons_.isEmpty() && !active_) {
        // Set before the hook runs, so a hook that calls setHeld() does not trigger a second
        // acquire. With reasons A and B, adding A acquires, adding B and removing A do nothing,
        // and removing B releases.
        active_ = true;
        if (acquireHook_)
            acquireHook_();
    } else if (reasons_.isEmpty() && active_) {
        active_ = false;
        if (releaseHook_)
            releaseHook_();
    }
}

} // namespace ryx
