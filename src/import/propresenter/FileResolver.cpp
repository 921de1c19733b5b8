/*
 * Resolves a reference by testing its ordered candidate paths and, when none is taken, looking its
 * file name up below the search folder. The candidates and the test come from LibraryLookup, the
 * walk from FolderWalk.
 */
#include "import/propresenter/FileResolver.h"

#include "import/propresenter/FolderWalk.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace ryx::propresenter {

FileResolver::FileResolver(PathContext context)
    : m_context(std::move(context))
{
}

QString FileResolver::resolve(const ReferenceParts& reference)
{
    for (const PathCandidate& candidate : pathCandidates(m_context, reference)) {
        if (isTakenCandidate(candidate))
            return candidate.path;
    }
    return findByName(reference.fileName);
}

QString FileResolver::findByName(const QString& name)
{
    if (name.isEmpty() || m_context.searchFolder.isEmpty())
        return {};
    if (!m_indexed) {
        // Set before the walk, so a relative folder or an empty result is not tried again; files
        // that appear later stay unseen by this instance.
        m_indexed = true;
        // A relative search folder would be read against the working folder.
        if (QDir::isAbsolutePath(m_context.searchFolder)) {
            walkEntries(m_context.searchFolder, [&](const QFileInfo& entry) {
                const QString key = entry.fileName();
                if (!m_firstByName.contains(key))
                    m_firstByName.insert(key, QDir::cleanPath(entry.absoluteFilePath()));
            });
        }
    }
    return m_firstByName.value(name);
}

} // namespace ryx::propresenter
