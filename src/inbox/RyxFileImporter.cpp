/*
 * Brings the program's own documents into the engine in two steps. The read half picks a reader by
 * the file's kind and keeps the opened document in an ImportRead, without touching the engine. The
 * apply half commits that document and turns the id that comes back into a source mapping carrying
 * the fingerprint taken at read time. A failed read or commit yields no mapping.
 */
#include "inbox/RyxFileImporter.h"

#include "import/ImportKinds.h"
#include "inbox/ImporterFunctions.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace ryx {

bool RyxFileImporter::canImport(const QString& path) const
{
    const int kind = ImportKinds::kindOf(path);
    return kind == ImportKinds::OwnSong || kind == ImportKinds::OwnPlaylist || kind == ImportKinds::OwnTheme;
}

ImportRead RyxFileImporter::read(const QString& path, const QString& fingerprint, const ImportLookups&) const
{
    ImportRead read;
    read.path = path;
    read.fingerprint = fingerprint;
    read.kind = ImportKinds::kindOf(path);
    // Anything that is neither a song nor a playlist is read as a theme, so callers ask canImport
    // first.
    if (read.kind == ImportKinds::OwnSong)
        read.opened = RyxDocumentIO::readSongFile(path);
    else if (read.kind == ImportKinds::OwnPlaylist)
        read.opened = RyxDocumentIO::readPlaylistFile(path);
    else
        read.opened = RyxDocumentIO::readThemeFile(path);
    return read;
}

std::optional<ImportResult> RyxFileImporter::apply(const ImportRead& read, const ImportContext& context) const
{
    ImportResult result;
    if (!read.opened) {
        result.ok = false;
        return result;
    }
    const QString source = sourceKey(read.path);
    CommittedSong created;
    QString storedId;
    QString message;
    result.ok = RyxDocumentIO::commitOpenedDocument(*read.opened, *context.engine, &message, &created, &storedId);
    result.message = message;
    // A failed commit keeps its message but records no target.
    if (!result.ok)
        return result;

    if (read.kind == ImportKinds::OwnSong) {
        // An empty song id means the song went to the running order alone. A mapping needs a
        // library id to point at, so none is made, though the import still counts as a success.
        if (!created.songId.isEmpty()) {
            result.targets.append(
                importedMapping(source, read.fingerprint, SourceMapping::Target::libraryEntry, created.songId));
            result.message =
                QCoreApplication::translate("RyxFileImporter", "“%1” in the Library").arg(created.title);
        } else {
            result.message =
                QCoreApplication::translate("RyxFileImporter", "“%1” in the running order").arg(created.title);
        }
    } else if (read.kind == ImportKinds::OwnPlaylist) {
        if (!storedId.isEmpty())
            result.targets.append(
                importedMapping(source, read.fingerprint, SourceMapping::Target::serviceTemplate, storedId));
    } else {
        result.targets.append(importedMapping(source, read.fingerprint, SourceMapping::Target::theme, storedId));
    }
    return result;
}

} // namespace ryx
