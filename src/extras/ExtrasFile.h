#pragma once

#include <QString>

namespace ryx {

// One file of an extras package.
struct ExtrasFile {
    QString url;  // where it is downloaded from
    QString path; // destination below the package folder; may hold subfolders
    qint64 sizeBytes = 0;
    // The size is a display figure only (the built-in Bibles): the download is capped
    // instead of held to it.
    bool nominalSize = false;
};

} // namespace ryx
