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

// The size is taken from the opened file, so a file swapped in after the type check
// cannot slip past the cap.
bool readDocumentFile(const QString& path, QByteArray* bytes, QString* error, qint64 maxBytes)
{
    QFile file;
    if (openRegularFile(path, file, error) != RegularOpen::Opened)
        return false;
    const qint64 size = file.size();
    if (size > maxBytes)
        return fail(error, tooLarge(maxBytes));
    QByteArray data(qsizetype(size), Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < data.size()) {
        const qint64 got = file.read(data.data() + filled, data.size() - filled);
        if (got < 0)
            return fail(error, file.errorString());
        if (got == 0)
            break; // shrank while being read: keep what is there
        filled += qsizetype(got);
    }
    data.truncate(filled);
    if (bytes)
        *bytes = std::move(data);
    return true;
}

#ifdef Q_OS_UNIX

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
