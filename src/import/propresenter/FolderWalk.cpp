#include "import/propresenter/FolderWalk.h"

#include <QDir>

#include <algorithm>
#include <utility>

namespace ryx::propresenter {

namespace {

constexpr QDir::Filters kEntries = QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks;

} // namespace

void walkFiles(const QString& root, const std::function<void(const QFileInfo&)>& visit)
{
    if (root.isEmpty())
        return;
    const QFileInfo top(root);
    if (!top.isDir() || top.isSymLink())
        return;
    // Folders still to walk, the next one last.
    QStringList pending{top.absoluteFilePath()};
    while (!pending.isEmpty()) {
        const QDir folder(pending.takeLast());
        const QFileInfoList entries = folder.entryInfoList(kEntries, QDir::Name | QDir::DirsLast);
        QStringList subfolders;
        for (const QFileInfo& entry : entries) {
            if (entry.isSymLink())
                continue;
            if (entry.isDir())
                subfolders.append(entry.absoluteFilePath());
            else if (entry.isFile())
                visit(entry);
        }
        std::reverse(subfolders.begin(), subfolders.end());
        pending.append(subfolders);
    }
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
    if (exact.isDir() && !exact.isSymLink())
        return exact.absoluteFilePath();
    const QFileInfoList entries = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (!entry.isSymLink() && sameFileName(entry.fileName(), name))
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
