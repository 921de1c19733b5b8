#pragma once

#include <QString>
#include <QStringList>

#include <atomic>

namespace ryx {

enum class SofficeOutcome { Finished, NotStarted, TimedOut, Cancelled };

// Runs `program` with `arguments` (no shell) in a process group of its own and waits for
// it. On a time-out the whole group is killed, not only the program: LibreOffice's
// launcher leaves the converter running when it alone dies. Whatever the group still
// holds after the program ended is killed as well. `cancel`, when given, is looked at
// every few milliseconds while the program runs; once set, the group is killed as on a
// time-out.
SofficeOutcome runInOwnGroup(const QString& program, const QStringList& arguments, int startMs, int finishMs,
                             const std::atomic_bool* cancel = nullptr);

// Writes the settings of a fresh LibreOffice profile that keep document macros from ever
// running: the highest macro security and macro execution switched off.
bool seedSofficeProfile(const QString& profileFolder);

} // namespace ryx
