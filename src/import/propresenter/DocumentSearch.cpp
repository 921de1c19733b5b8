/*
 * Turns a playlist entry into the path of its document, trying the exact relative path first and
 * falling back to the file name alone. A name that passes isPlainFileName is tried beside the
 * playlist, then directly in the library root, then through an index of the tree below it. The
 * root is made canonical once, so containment can be tested by comparing path text. The index is
 * kept in the object, so one DocumentSearch should serve all entries of a pass.
 */
#include "import/propresenter/DocumentSearch.h"

#include "import/propresenter/DocumentFile.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace ryx::propresenter {

namespace {

constexpr Qt::CaseSensitivity kPathCase =
#ifdef Q_OS_WIN
    Qt::CaseInsensitive;
#else
    Qt::CaseSensitive;
#endif

// A linked file is passed over, as the walk below the root does: it could lead anywhere.
QString existingFile(const QString& folder, const QString& name)
{
    // QDir reads an empty path as the working folder, so without this test a missing folder would
    // search there.
    if (folder.isEmpty())
        return {};
    const QString candidate = QDir(folder).absoluteFilePath(name);
    if (QFileInfo(candidate).isSymLink())
        return {};
    return isRegularDocumentFile(candidate) ? candidate : QString();
}

} // namespace

DocumentSearch::DocumentSearch(const QString& libraryRoot, const QString& playlistFolder)
    : m_playlistFolder(playlistFolder)
{
    // A root that does not exist has an empty canonical path, and then only the playlist's own
    // folder is searched.
    if (!libraryRoot.isEmpty())
        m_root = QFileInfo(libraryRoot).canonicalFilePath();
}

bool DocumentSearch::liesUnderRoot(const QString& canonicalPath) const
{
    if (m_root.isEmpty() || canonicalPath.isEmpty())
        return false;
    // The closing slash keeps "/lib" from matching "/library/a.pro".
    const QString prefix = m_root.endsWith(QLatin1Char('/')) ? m_root : m_root + QLatin1Char('/');
    return canonicalPath.size() > prefix.size() && canonicalPath.startsWith(prefix, kPathCase);
}

QString DocumentSearch::find(const PlaylistEntry& entry)
{
    if (!m_root.isEmpty() && !entry.relativePath.isEmpty()) {
        // Canonical, so neither ".." nor a link inside the library leads out of it.
        const QString joined = QDir(m_root).filePath(entry.relativePath);
        // Empty when nothing exists there, which liesUnderRoot refuses.
        const QString canonical = QFileInfo(joined).canonicalFilePath();
        if (liesUnderRoot(canonical) && isRegularDocumentFile(canonical))
            return canonical;
    }
    const QString name = documentKey(entry);
    if (!isPlainFileName(name))
        return {};
    if (QString next = existingFile(m_playlistFolder, name); !next.isEmpty())
        return next;
    if (QString direct = existingFile(m_root, name); !direct.isEmpty())
        return direct;
    if (m_root.isEmpty())
        return {};
    if (!m_index)
        m_index.emplace(m_root);
    return m_index->find(name);
}

QString documentKey(const PlaylistEntry& entry)
{
    // "Songs/a.pro" gives "a.pro"; a path ending in a slash gives an empty part, so the URL is
    // asked instead.
    const QString last = entry.relativePath.section(QLatin1Char('/'), -1);
    if (!last.isEmpty())
        return last;
    if (entry.url.isEmpty())
        return {};
    return QUrl(entry.url).fileName(QUrl::FullyDecoded);
}

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString resolveDocumentPath(const PlaylistEntry& entry, const QString& libraryRoot, const QString& playlistFolder)
{
    // The index lives only for this call, so resolving many entries this way can repeat the walk.
    return DocumentSearch(libraryRoot, playlistFolder).find(entry);
}

} // namespace ryx::propresenter
