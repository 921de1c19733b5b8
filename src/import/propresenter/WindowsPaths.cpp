/*
 * Maps Windows drive paths and the public folder to local folders. On Windows the answers come
 * from the path itself and the environment; elsewhere they come from one process-wide table that
 * the setters fill and a mutex guards.
 */
#include "import/propresenter/WindowsPaths.h"

#include <QDir>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

using namespace Qt::StringLiterals;

namespace ryx::propresenter {

namespace {

struct Table
{
    QMutex mutex;
    QHash<QChar, QString> drives; // upper-case letter -> folder
    QString publicFolder;
};

Table& table()
{
    // Built on first use, which C++ makes safe when several threads arrive at once.
    static Table instance;
    return instance;
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// "X:" then the end or a separator; "C:x" is relative to a drive's current folder and
// names nothing here.
bool startsWithDrive(const QString& path)
{
    return path.size() >= 2 && isAsciiLetter(path.at(0)) && path.at(1) == u':'
        && (path.size() == 2 || path.at(2) == u'/' || path.at(2) == u'\\');
}

} // namespace

QString windowsPublicFolder()
{
#ifdef Q_OS_WIN
    // An unset variable reads as empty and gives the usual folder.
    const QString named = QDir::fromNativeSeparators(qEnvironmentVariable("PUBLIC"));
    return named.isEmpty() ? u"C:/Users/Public"_s : QDir::cleanPath(named);
#else
    QMutexLocker lock(&table().mutex);
    return table().publicFolder;
#endif
}

QString localDrivePath(const QString& path)
{
    if (!startsWithDrive(path))
        return path;
    const QString slashed = QString(path).replace(u'\\', u'/');
#ifdef Q_OS_WIN
    return slashed;
#else
    QString folder;
    {
        QMutexLocker lock(&table().mutex);
        // Keys are upper-case, so "c:" and "C:" find the same folder. The lock covers just the
        // lookup; the path is built from the copy.
        folder = table().drives.value(path.at(0).toUpper());
    }
    if (folder.isEmpty())
        return {};
    // ".." stops at the drive's top, as it does on Windows.
    QStringList parts;
    // Dropping the first two characters removes the drive. "C:\a\..\..\b" leaves a, then nothing,
    // then b, so the result stays below the drive's folder; cleanPath alone would let the second
    // ".." climb out of it.
    for (const QString& part : slashed.mid(2).split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"..") {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (part != u".") {
            parts.append(part);
        }
    }
    return QDir::cleanPath(folder + u'/' + parts.join(u'/'));
#endif
}

void setWindowsDriveFolder(QChar letter, const QString& folder)
{
    if (!isAsciiLetter(letter))
        return;
    QMutexLocker lock(&table().mutex);
    if (folder.isEmpty())
        table().drives.remove(letter.toUpper());
    else
        table().drives.insert(letter.toUpper(), folder);
}

void setWindowsPublicFolder(const QString& folder)
{
    QMutexLocker lock(&table().mutex);
    table().publicFolder = folder;
}

void clearWindowsFolders()
{
    QMutexLocker lock(&table().mutex);
    table().drives.clear();
    table().publicFolder.clear();
}

} // namespace ryx::propresenter
