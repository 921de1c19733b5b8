#pragma once

#include "model/store/StoreSafety.h"

#include <QString>

#include <functional>

namespace ryx {

class Store;

// The process-wide health record of the library store: the store reports every write,
// quarantine and restore here and installs the hooks through which the interface reaches
// it; the library safety banner installs the listener and calls the hooks.
class StoreHealth {
public:
    enum class Kind { Quarantined = 0, WriteFailed = 1, WriteSucceeded = 2, Restored = 3 };

    static StoreHealth& instance();

    // Passes a report to the listener, except a write failure with the text already held
    // and a success while no failure is held.
    void report(Kind kind, const QString& text);

    std::function<void(Kind, const QString&)> listener;
    QString lastFailure;
    std::function<StoreSafety::Quarantine()> pendingQuarantineHook;
    std::function<QString()> backupNowHook;
    std::function<QString()> restoreLatestBackupHook;
    std::function<void()> dismissQuarantineHook;
    std::function<QString()> backupsFolderHook;
    const Store* hookOwner = nullptr;

    StoreHealth(const StoreHealth&) = delete;
    StoreHealth& operator=(const StoreHealth&) = delete;

private:
    StoreHealth() = default;
};

} // namespace ryx
