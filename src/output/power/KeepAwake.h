#pragma once

#include <QSet>
#include <QString>

#include <functional>

namespace ryx {

// Keeps the machine and its display awake while anything puts pictures on air. Each
// holder names its reason ("output:<id>:<n>", "stage:<id>", "feeds:<id>", "overlayFeed",
// "serviceOnAir"); the acquire hook runs when the first reason arrives and the release
// hook when the last one goes, never per reason. GUI thread only.
class KeepAwake {
public:
    // Created on first use with the platform's hooks, destroyed at program exit.
    static KeepAwake& shared();

    // The platform's hooks: the thread execution state on Windows, the session's
    // screen saver inhibition over D-Bus on Linux, nothing elsewhere.
    KeepAwake();
    KeepAwake(std::function<void()> acquire, std::function<void()> release);

    // Adds or removes the reason, then applies the set; repeating either changes nothing.
    void setHeld(const QString& reason, bool held);
    bool isActive() const { return active_; }
    bool isHeld(const QString& reason) const { return reasons_.contains(reason); }

private:
    void apply();

    std::function<void()> acquireHook_;
    std::function<void()> releaseHook_;
    QSet<QString> reasons_;
    bool active_ = false;
};

} // namespace ryx
