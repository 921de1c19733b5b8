/*
 * Lists folder trees with an explicit stack and one shared budget, and builds name lookups on top
 * of that walk. The entry points differ in whether hidden entries are listed and whether folders
 * reach the visitor. FileNameIndex and filesBelow both take their files from walkFiles, so they
 * see the same files in the same order before their own grouping or sorting.
 */
#include "import/propresenter/FolderWalk.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>
#include <utility>

namespace ryx::propresenter {

namespace {

// Lists below root in walk order, at most maxEntries entries in all; hidden says whether
// dot entries are listed (and dot folders entered).
void walk(const QString& root, bool hidden, int maxEntries, const std::function<void(const QFileInfo&)>& visit)
{
    if (root.isEmpty() || maxEntries <= 0)
        return;
    const QFileInfo top(root);
    if (!top.isDir() || isLink(top))
        return;
    QDir::Filters filters = QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    if (hidden)
        filters |= QDir::Hidden;
    // Shared by the whole walk; an entry costs one when it is listed, even if it is then dropped
    // as a link.
    int budget = maxEntries;
    // Folders still to walk, the next one last.
    QStringList pending{top.absoluteFilePath()};
    while (!pending.isEmpty() && budget > 0) {
        // Listed unsorted and cut at the budget, so one enormous folder is never held whole.
        QFileInfoList entries;
        QDirIterator it(pending.takeLast(), filters);
        while (budget > 0 && it.hasNext()) {
            it.next();
            entries.append(it.fileInfo());
            --budget;
        }
        // Files come before folders. Only what was listed is sorted, so in a folder cut by the
        // budget the file system's own order decides what is seen.
        std::sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
            if (a.isDir() != b.isDir())
                return !a.isDir();
            return a.fileName() < b.fileName();
        });
        QStringList subfolders;
        for (const QFileInfo& entry : std::as_const(entries)) {
            // isLink also knows junctions, so one that the listing lets through is neither visited
            // nor queued.
            if (isLink(entry))
                continue;
            if (entry.isDir()) {
                visit(entry);
                subfolders.append(entry.absoluteFilePath());
            } else if (entry.isFile()) {
                visit(entry);
            }
        }
        // The stack is taken from its end: sub-folders a and b are pushed as b, a, so a comes off
        // next, and its own sub-folders go on top of b and are walked before it.
        std::reverse(subfolders.begin(), subfolders.end());
        pending.append(subfolders);
    }
}

} // namespace

bool isLink(const QFileInfo& info)
{
    return info.isSymLink() || info.isJunction();
}

void walkFiles(const QString& root, const std::function<void(const QFileInfo&)>& visit)
{
    // Folders use up the budget too, although visit does not get them.
    walk(root, false, kMaxWalkEntries, [&](const QFileInfo& entry) {
        if (entry.isFile())
            visit(entry);
    });
}

void walkEntries(const QString& root, const std::function<void(const QFileInfo&)>& visit, int maxEntries)
{
    walk(root, true, maxEntries, visit);
}

QStringList filesBelow(const QString& root, const std::function<bool(const QString& fileName)>& keep)
{
    QStringList found;
    walkFiles(root, [&](const QFileInfo& file) {
        if (keep(file.fileName()))
            found.append(file.absoluteFilePath());
    });
    std::stable_sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return found;
}

bool sameFileName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString childFolder(const QString& parent, const QString& name)
{
    if (parent.isEmpty() || name.isEmpty())
        return {};
    const QDir dir(parent);
    const QFileInfo exact(dir.filePath(name));
    // Where the file system ignores case this already succeeds for another spelling, and the path
    // returned keeps the spelling asked for.
    if (exact.isDir() && !isLink(exact))
        return exact.absoluteFilePath();
    const QFileInfoList entries = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (!isLink(entry) && sameFileName(entry.fileName(), name))
            return entry.absoluteFilePath();
    }
    return {};
}

FileNameIndex::FileNameIndex(QString root)
    : m_root(std::move(root))
{
}

QString FileNameIndex::find(const QString& name)
{
    if (name.isEmpty())
        return {};
    if (!m_built) {
        // Set first, so a root with no files is not walked again at the next lookup.
        m_built = true;
        walkFiles(m_root, [&](const QFileInfo& file) {
            // The first file of a name in walk order stays.
            const QString key = file.fileName().toCaseFolded();
            if (!m_firstByName.contains(key))
                m_firstByName.insert(key, file.absoluteFilePath());
        });
    }
    return m_firstByName.value(name.toCaseFolded());
}

} // namespace ryx::propresenter
