/*
 * Identifies files and folders by size and hashed content, reading only the ends of large files. A
 * folder's value is built from the fingerprints of its files and their paths relative to it, so it
 * does not depend on where the folder lies. Failure is reported as an empty string.
 */
#include "documents/Fingerprint.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace ryx {

namespace {

constexpr qint64 kWindow = 1048576;

QString shortHex(const QByteArray& digest)
{
    return QString::fromLatin1(digest.toHex().left(32));
}

// A short read counts as failure, so a partial range never yields a fingerprint. A length of 0
// succeeds, which gives an empty file a valid one.
bool hashRange(QFile& file, qint64 from, qint64 length, QCryptographicHash& hash)
{
    if (!file.seek(from))
        return false;
    const QByteArray bytes = file.read(length);
    if (bytes.size() != length)
        return false;
    hash.addData(bytes);
    return true;
}

} // namespace

QString fileFingerprint(const QString& path)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hashRange(file, 0, std::min(size, kWindow), hash))
        return {};
    // For 3145728 bytes the second range starts at 2097152. Below two windows the ranges overlap,
    // which is harmless.
    if (size > kWindow && !hashRange(file, size - kWindow, kWindow, hash))
        return {};
    return QStringLiteral("%1-%2").arg(size).arg(shortHex(hash.result()));
}

QString folderFingerprint(const QString& path)
{
    const QString root = QDir::cleanPath(QDir(path).absolutePath());
    QStringList lines;
    // Without FollowSymlinks the walk does not enter linked folders.
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = file.mid(root.size());
        const QStringList segments = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // Tests only the part below the root, so a dot-folder above it excludes nothing.
        if (std::any_of(segments.cbegin(), segments.cend(),
                        [](const QString& s) { return s.startsWith(QLatin1Char('.')); }))
            continue;
        const QString fingerprint = fileFingerprint(file);
        if (!fingerprint.isEmpty())
            lines.append(relative + QLatin1Char('=') + fingerprint);
    }
    if (lines.isEmpty())
        return {};
    // The walk's order is unspecified; sorting makes the hash repeatable.
    std::sort(lines.begin(), lines.end());
    return QStringLiteral("dir-")
           + shortHex(QCryptographicHash::hash(lines.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256));
}

} // namespace ryx
