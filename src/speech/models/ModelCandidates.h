#pragma once

#include <QString>

namespace ryx {

// The speech models installed for one language and what the machine allows; a path is
// empty when that model is not installed.
struct ModelCandidates {
    QString language;
    QString turboPath;
    QString basePath;
    QString baseEnPath;
    bool machineCapable = false;
    bool turboTooSlow = false;
};

} // namespace ryx
