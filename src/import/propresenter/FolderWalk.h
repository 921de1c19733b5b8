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
// Walk order: a folder's files by name, then its sub-folders by name (names compared as
// UTF-16 code units), each walked whole before the next. Each folder is listed once;
// nothing recurses on the call stack. A walk lists at most kMaxWalkEntries entries, so a
// huge or hostile tree costs a bounded time and memory; what lies past the bound is not
// seen. Pipes, devices and sockets are never listed.
namespace ryx::propresenter {

inline constexpr int kMaxWalkEntries = 500'000;

// Calls visit for every regular file below root, at any depth, in walk order.
void walkFiles(const QString& root, const std::function<void(const QFileInfo&)>& visit);

// Calls visit for every file and folder below root, at any depth, in walk order, hidden
// ones included (a folder is visited before what it holds). The root itself is not
// visited. maxEntries bounds the listing (tests pass a small one).
void walkEntries(const QString& root, const std::function<void(const QFileInfo&)>& visit,
                 int maxEntries = kMaxWalkEntries);

// A symbolic link, a Windows shortcut or a junction: the walks and the lookups treat it
// as absent, whatever it points at.
bool isLink(const QFileInfo& info);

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
