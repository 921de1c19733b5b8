/*
 * Sorts the given paths into loose files and folders, then makes the copies for all of them. Both
 * passes check the cancel flag before each path, so a cancelled import holds only part of its
 * lists.
 */
#include "workspaces/mediatray/TrayImport.h"

#include "model/media/MediaFiles.h"

#include <QFileInfo>

namespace ryx {

void readTrayImportFiles(TrayImport& import, bool managed, const QSet<QString>& knownUrls,
                         const std::atomic_bool& cancelled)
{
    for (const QString& path : std::as_const(import.paths)) {
        if (cancelled)
            return;
        const QFileInfo info(path);
        if (!info.exists()) {
            import.files.append(path);
        } else if (info.isDir() && !mediaKindForFile(path)) {
            // Either the folder stays a group of its own, or its files join the loose ones at the
            // folder's place in the order.
            if (import.folderPlaylists)
                import.folders.append({path, mediaFilesIn(path)});
            else
                import.files.append(mediaFilesIn(path));
        } else if (info.isFile() || info.isDir()) {
            import.files.append(path);
        }
    }

    QStringList all = import.files;
    for (const auto& folder : std::as_const(import.folders))
        all.append(folder.second);
    import.copies.managed = managed;
    import.copies.madeAhead = true;
    // One path at a time, so a cancel is seen between two copies of a long list.
    for (const QString& path : std::as_const(all)) {
        if (cancelled)
            return;
        // A path that already has an entry, such as a file dropped both alone and within its
        // folder, is not copied twice.
        if (import.copies.kept.contains(path))
            continue;
        const MediaCopies one = keepMediaCopies({path}, managed, knownUrls);
        import.copies.kept.insert(one.kept);
    }
}

} // namespace ryx
