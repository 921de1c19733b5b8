#include "model/store/LocalFileOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

namespace ryx {

namespace {

// SaveDevice over QSaveFile, which writes beside the target and renames it into place.
class LocalSaveDevice : public SaveDevice {
public:
    explicit LocalSaveDevice(const QString& path) : m_file(path) {}

    bool start()
    {
        if (!m_file.open(QIODevice::WriteOnly))
            return false;
        return open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool commit() override
    {
        close();
        return m_file.commit();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override { return m_file.write(data, length); }

private:
    QSaveFile m_file;
};

} // namespace

std::shared_ptr<FileOps> LocalFileOps::shared()
{
    static const std::shared_ptr<FileOps> instance = std::make_shared<LocalFileOps>();
    return instance;
}

bool LocalFileOps::exists(const QString& path) const
{
    return QFileInfo::exists(path);
}

bool LocalFileOps::isFile(const QString& path) const
{
    return QFileInfo(path).isFile();
}

qint64 LocalFileOps::size(const QString& path) const
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : -1;
}

bool LocalFileOps::makeFolder(const QString& path)
{
    return QDir().mkpath(path);
}

QStringList LocalFileOps::fileNames(const QString& folder) const
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
}

bool LocalFileOps::remove(const QString& path)
{
    return QFile::remove(path);
}

bool LocalFileOps::rename(const QString& from, const QString& to)
{
    if (QFileInfo::exists(to))
        return false;
    return QFile::rename(from, to);
}

bool LocalFileOps::copy(const QString& from, const QString& to)
{
    if (QFileInfo::exists(to))
        return false;
    // QFile::copy writes through a temporary file and renames it into place, so a copy
    // cut short by a full disk leaves nothing at the target.
    return QFile::copy(from, to);
}

std::optional<QByteArray> LocalFileOps::read(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool LocalFileOps::write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush())
        return false; // the unfinished temporary file is discarded with `file`
    // On the disk before it replaces the old file: a record that pauses saving must
    // survive a power cut as well as a crash.
    if (::fsync(file.handle()) != 0)
        return false;
    return file.commit();
}

std::unique_ptr<QIODevice> LocalFileOps::openRead(const QString& path) const
{
    auto file = std::make_unique<QFile>(path);
    if (QFileInfo(path).isDir() || !file->open(QIODevice::ReadOnly))
        return nullptr;
    return file;
}

std::unique_ptr<SaveDevice> LocalFileOps::openSave(const QString& path)
{
    auto device = std::make_unique<LocalSaveDevice>(path);
    if (!device->start())
        return nullptr;
    return device;
}

} // namespace ryx
