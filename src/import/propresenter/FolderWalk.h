#pragma once

#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// Walks below a library or a chosen folder for the document readers. Names are compared
// literally without regard to case, never as patterns ("*", "?" and "[" are ordinary
// characters). Linked files are passed over and linked folders never entered, so a walk
// stays inside the folder it was given and cannot loop. Hidden entries are left out.
//
// Walk order: a folder's files by name, then its sub-folders by name, each walked whole
// before the next. Each folder is listed once; nothing recurses on the call stack.
namespace ryx::propresenter {

// Calls visit for every regular file below root, at any depth, in walk order.
void walkFiles(const QString& root, const std::function<void(const QFileInfo&)>& visit);

// The paths of the files below root whose name keep accepts, sorted without regard to
// case (walk order on equal names).
QStringList filesBelow(const QString& root, const std::function<bool(const QString& fileName)>& keep);

// Literal equality without regard to case.
bool sameFileName(const QString& a, const QString& b);

// The child folder of parent named `name` without regard to case, the exact spelling
// first; not a linked folder. Empty when there is none.
QString childFolder(const QString& parent, const QString& name);

// The files below one root by name, from one walk made at the first lookup, so resolving
// many names costs one walk. One instance serves one thread.
class FileNameIndex
{
public:
    explicit FileNameIndex(QString root);

    // The first file in walk order whose name equals `name` without regard to case; empty
    // when there is none or the name is empty.
    QString find(const QString& name);

private:
    QString m_root;
    bool m_built = false;
    QHash<QString, QString> m_firstByName; // case-folded name -> path
};

} // namespace ryx::propresenter
