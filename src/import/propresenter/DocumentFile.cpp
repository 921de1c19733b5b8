#include "import/propresenter/DocumentFile.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ryx::propresenter {

namespace {

bool fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

QString tooLarge(qint64 maxBytes)
{
    return QStringLiteral("larger than %1 MiB").arg(maxBytes / (1024 * 1024));
}

QString notRegular()
{
    return QStringLiteral("not a regular file");
}

} // namespace

#ifdef Q_OS_UNIX

bool readDocumentFile(const QString& path, QByteArray* bytes, QString* error, qint64 maxBytes)
{
    if (path.isEmpty())
        return fail(error, QStringLiteral("no file name"));
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer. The type
    // is then checked on the open descriptor, so a file swapped in between cannot slip by.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(error, QString::fromLocal8Bit(std::strerror(errno)));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return fail(error, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(info.st_mode))
        return fail(error, notRegular());
    if (info.st_size > maxBytes)
        return fail(error, tooLarge(maxBytes));
    QByteArray data(qsizetype(info.st_size), Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < data.size()) {
        const ssize_t got = ::read(fd, data.data() + filled, std::size_t(data.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(error, QString::fromLocal8Bit(std::strerror(errno)));
        if (got == 0)
            break; // shrank while being read: keep what is there
        filled += got;
    }
    data.truncate(filled);
    if (bytes)
        *bytes = std::move(data);
    return true;
}

RegularOpen openRegularFile(const QString& path, QFile& file, QString* error)
{
    const int fd = path.isEmpty() ? -1 : ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        fail(error, path.isEmpty() ? QStringLiteral("no file name") : QString::fromLocal8Bit(std::strerror(errno)));
        return RegularOpen::Missing;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        fail(error, notRegular());
        return RegularOpen::NotRegular;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        fail(error, file.errorString());
        ::close(fd);
        return RegularOpen::Missing;
    }
    return RegularOpen::Opened;
}

bool isRegularDocumentFile(const QString& path)
{
    struct stat info {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

#else

bool readDocumentFile(const QString& path, QByteArray* bytes, QString* error, qint64 maxBytes)
{
    if (path.isEmpty())
        return fail(error, QStringLiteral("no file name"));
    if (!isRegularDocumentFile(path))
        return fail(error, notRegular());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, file.errorString());
    if (file.size() > maxBytes)
        return fail(error, tooLarge(maxBytes));
    QByteArray data = file.read(maxBytes + 1);
    if (data.size() > maxBytes)
        return fail(error, tooLarge(maxBytes));
    if (bytes)
        *bytes = std::move(data);
    return true;
}

RegularOpen openRegularFile(const QString& path, QFile& file, QString* error)
{
    if (QFileInfo::exists(path) && !isRegularDocumentFile(path)) {
        fail(error, notRegular());
        return RegularOpen::NotRegular;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, file.errorString());
        return RegularOpen::Missing;
    }
    return RegularOpen::Opened;
}

bool isRegularDocumentFile(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile();
}

#endif

} // namespace ryx::propresenter
