#pragma once

#include "app/update/UpdateLibrary.h"
#include "app/update/Updater.h"

namespace ryx {

// Configures and drives the update library. The library takes the feed address at any
// time but is initialised only at the first check, and shut down only if it was.
class WinSparkleUpdater final : public Updater {
public:
    explicit WinSparkleUpdater(const UpdateLibrary& library = platformUpdateLibrary());
    ~WinSparkleUpdater() override;
    WinSparkleUpdater(const WinSparkleUpdater&) = delete;
    WinSparkleUpdater& operator=(const WinSparkleUpdater&) = delete;

    // A feed that is not https (or http to a loopback host) is replaced by the default one.
    void setFeedUrl(const QString& url) override;
    void checkForUpdates(bool withUi) override;

    // The key installers must be signed with; public, so compiled in rather than a setting.
    static const char* eddsaPublicKey();

private:
    bool ensureInitialised();

    const UpdateLibrary& library_;
    bool initialised_ = false;
};

} // namespace ryx
