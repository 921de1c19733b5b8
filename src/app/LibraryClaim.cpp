/*
 * Tries the lock once and, if another process has it, alternates between offering the launch to
 * that process and trying again until the time is up. Errors that mean the lock file cannot be
 * written end the attempt at once, with a message picked from the lock's error and a one-byte disk
 * probe. The QLockFile belongs to the caller and must live as long as the library is in use, since
 * destroying it gives the lock up.
 */
#include "app/LibraryClaim.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <cerrno>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// QLockFile reports a failed write of its contents only as an unknown error; one byte
// written beside it tells a disk with no room from other trouble.
bool diskIsFull(const QString& folder)
{
#if defined(Q_OS_UNIX)
    const QByteArray probe = QFile::encodeName(folder + u"/.kelvane-space-check"_s);
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == ENOSPC || errno == EDQUOT;
    const char byte = 0;
    // Worked out before close() and unlink(), either of which may change errno.
    const bool full = ::write(fd, &byte, 1) != 1 && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG);
    ::close(fd);
    ::unlink(probe.constData());
    return full;
#else
    Q_UNUSED(folder);
    return false;
#endif
}

// Call this straight after a failed tryLock(), as error() describes the latest attempt. The disk
// is probed only when permissions are not the cause.
QString cannotLockMessage(const QLockFile& lock, const QString& path)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    if (lock.error() == QLockFile::PermissionError)
        return QCoreApplication::translate("ryx::LibraryClaim",
                                           "Kelvane cannot write to its data folder (%1), so it cannot open the "
                                           "library. Make sure the folder is not read-only, then start Kelvane "
                                           "again.")
            .arg(folder);
    if (diskIsFull(QFileInfo(path).absolutePath()))
        return QCoreApplication::translate("ryx::LibraryClaim",
                                           "The disk that holds Kelvane's data folder (%1) is full, so Kelvane "
                                           "cannot open the library. Free some space, then start Kelvane again.")
            .arg(folder);
    return QCoreApplication::translate("ryx::LibraryClaim",
                                       "Kelvane cannot write to its data folder (%1), so it cannot open the "
                                       "library. Check the folder and the disk, then start Kelvane again.")
        .arg(folder);
}

// LockFailedError is left out: it means another process holds the lock, which claim() answers by
// waiting.
bool cannotWrite(const QLockFile& lock)
{
    return lock.error() == QLockFile::PermissionError || lock.error() == QLockFile::UnknownError;
}

} // namespace

LibraryClaim LibraryClaim::claim(QLockFile& lock, const std::function<bool()>& handOff, int retryMs, int giveUpMs)
{
    lock.setStaleLockTime(0); // only a dead holder's lock is taken over
    const QString path = lock.fileName();
    if (lock.tryLock(0))
        return {Outcome::Taken, {}};
    if (cannotWrite(lock))
        return {Outcome::CannotLock, cannotLockMessage(lock, path)};
    QDeadlineTimer deadline(giveUpMs);
    // The deadline is checked only between rounds, so a slow handOff can overrun it. With 250 and
    // 10000 there are at most 40 rounds; with giveUpMs 0 the result is Busy and no hand-off is
    // tried.
    while (!deadline.hasExpired()) {
        QThread::msleep(retryMs);
        // If the holder has exited, the offer fails and the tryLock() below can take the lock in
        // the same round.
        if (handOff && handOff())
            return {Outcome::HandedOff, {}};
        if (lock.tryLock(0))
            return {Outcome::Taken, {}};
        if (cannotWrite(lock))
            return {Outcome::CannotLock, cannotLockMessage(lock, path)};
    }
    return {Outcome::Busy,
            QCoreApplication::translate("ryx::ProgramStart",
                                        "Kelvane is already running with this library but does not respond. "
                                        "Close it or wait until it responds, then start Kelvane again.")};
}

} // namespace ryx
