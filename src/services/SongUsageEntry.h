#pragma once

#include <QString>

namespace ryx {

// One use of a song on one day, as the usage log keeps it.
struct SongUsageEntry {
    QString date; // local calendar date, "yyyy-MM-dd"
    QString title;
    QString authors;
    QString ccliNumber;

    bool operator==(const SongUsageEntry&) const = default;
};

} // namespace ryx
