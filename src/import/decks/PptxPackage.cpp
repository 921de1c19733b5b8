/*
 * Wraps unzipTo with a filter and with a budget that shrinks from call to call.
 */
#include "import/decks/PptxPackage.h"

#include "documents/zip/ZipExtract.h"

#include <QDir>

namespace ryx {

// Cleaned to an absolute path without a trailing slash, because extract cuts the folder's length
// plus one to get a package path.
PptxPackage::PptxPackage(const QString& zipPath, const QString& folder)
    : m_zipPath(zipPath), m_folder(QDir::cleanPath(QDir(folder).absolutePath()))
{
}

bool PptxPackage::extract(const std::function<bool(const QString& partPath)>& wanted, QString* error)
{
    quint64 bytes = 0;
    quint64 entries = 0;
    UnzipOptions options;
    options.maxBytes = m_bytesLeft;
    options.maxEntries = m_entriesLeft;
    options.accept = [&](const ZipEntry& entry) {
        if (entry.name.endsWith(QLatin1Char('/')) || entry.name.endsWith(QLatin1Char('\\')))
            return false;
        const QString target = packageEntryPath(m_folder, entry.name);
        if (target.isEmpty() || !wanted(target.mid(m_folder.size() + 1)))
            return false;
        // Capping each size at the budget keeps a huge declared size from wrapping the sum.
        bytes += std::min(entry.uncompressedSize, m_bytesLeft);
        ++entries;
        return true;
    };
    if (!unzipTo(m_zipPath, m_folder, error, options))
        return false;
    // Charged only after success; the min keeps the unsigned budgets from wrapping below zero.
    m_bytesLeft -= std::min(bytes, m_bytesLeft);
    m_entriesLeft -= std::min(entries, m_entriesLeft);
    return true;
}

} // namespace ryx
