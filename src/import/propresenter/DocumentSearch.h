#pragma once

#include "import/propresenter/FolderWalk.h"
#include "import/propresenter/PlaylistImport.h"

#include <QString>

#include <optional>

// Finds the document a playlist item names on disk: under the library root by its
// relative path, next to the playlist, directly in the library root, or anywhere below
// it by file name. Nothing outside those places is ever returned: a relative path counts
// only when its canonical form lies under the root, a linked file found by name is passed
// over, and the name looked for must be one plain file-name component.
namespace ryx::propresenter {

class DocumentSearch
{
public:
    DocumentSearch(const QString& libraryRoot, const QString& playlistFolder);

    // The document's path, or empty. The folder below the root is walked once, at the
    // first lookup that needs it, however many entries are resolved.
    QString find(const PlaylistEntry& entry);

private:
    bool liesUnderRoot(const QString& canonicalPath) const;

    QString m_root;          // canonical; empty when there is none
    QString m_playlistFolder;
    std::optional<FileNameIndex> m_index;
};

// The name an entry's document goes by: the relative path's last component, else the
// decoded URL's file name. Empty when both are empty.
QString documentKey(const PlaylistEntry& entry);

// True for one plain file-name component: not empty, not "." or "..", no separator, no NUL.
bool isPlainFileName(const QString& name);

QString resolveDocumentPath(const PlaylistEntry& entry, const QString& libraryRoot, const QString& playlistFolder);

} // namespace ryx::propresenter
