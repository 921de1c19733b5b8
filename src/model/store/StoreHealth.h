#pragma once

#include "model/store/StoreSafety.h"

#include <QString>

#include <functional>
#include <mutex>

namespace ryx {

class Store;

// The process-wide health record of the library store: the store reports every write,
// quarantine and restore here and installs the hooks through which the interface reaches
// it; the library safety banner installs the listener and calls the hooks.
// Reports may come from any thread: the listener and the remembered failure are guarded by
// a lock, and the listener is called outside it (it may report or swap itself). Code that
// may race with a report uses exchangeListener() and failure(); the hooks are the GUI
// thread's.
class StoreHealth {
public:
    // RestoreFinished: a restore cut short by a crash was completed at the next open; the
    // text is the backup it put back (empty when unknown).
    enum class Kind { Quarantined = 0, WriteFailed = 1, WriteSucceeded = 2, Restored = 3, RestoreFinished = 4 };

    static StoreHealth& instance();

    // Passes a report to the listener, except a write failure with the text already held
    // and a success while no failure is held.
    void report(Kind kind, const QString& text);

    // Installs `next` (null removes it) and returns the listener it replaced.
    std::function<void(Kind, const QString&)> exchangeListener(std::function<void(Kind, const QString&)> next);
    QString failure() const;

    std::function<void(Kind, const QString&)> listener;
    QString lastFailure;
    std::function<StoreSafety::Quarantine()> pendingQuarantineHook;
    std::function<QString()> backupNowHook;
    std::function<QString()> restoreLatestBackupHook;
    std::function<void()> dismissQuarantineHook;
    std::function<QString()> backupsFolderHook;
    std::function<QString()> finishedRestoreHook;
    const Store* hookOwner = nullptr;

    StoreHealth(const StoreHealth&) = delete;
    StoreHealth& operator=(const StoreHealth&) = delete;

private:
    StoreHealth() = default;
    // Under the lock: updates the remembered failure; false when the report is not passed on.
    bool remember(Kind kind, const QString& text);

    mutable std::mutex m_lock;
};

} // namespace ryx
