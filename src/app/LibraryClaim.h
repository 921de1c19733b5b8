#pragma once

#include <QString>

#include <functional>

class QLockFile;

namespace ryx {

// How a launch fares with the lock beside the library database. A lock that cannot be
// written at all (a read-only folder, a full disk) is told apart from one another process
// holds: the first says so at once, with the folder; only the second waits for the holder.
struct LibraryClaim {
    enum class Outcome { Taken, HandedOff, Busy, CannotLock };
    Outcome outcome = Outcome::Busy;
    QString message; // for Busy and CannotLock, written for the operator

    // Takes the lock, or hands the launch off through `handOff` while another process holds
    // it, retrying every retryMs until giveUpMs have passed.
    static LibraryClaim claim(QLockFile& lock, const std::function<bool()>& handOff, int retryMs, int giveUpMs);
};

} // namespace ryx
