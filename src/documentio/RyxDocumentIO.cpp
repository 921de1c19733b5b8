#include "documentio/RyxDocumentIO.h"

#include "documents/CueExchange.h"
#include "documents/SlideExchange.h"
#include "documents/SongExchange.h"
#include "documents/ThemeExchange.h"
#include "documents/packages/DocumentEnvelope.h"
#include "documents/packages/DocumentWrite.h"
#include "documents/packages/DocumentsFolder.h"
#include "documents/packages/ExportText.h"
#include "documents/packages/FileNames.h"
#include "documents/packages/RyxPackage.h"
#include "engine/KelvaneEngine.h"
#include "engine/runningorder/RunningOrderEdits.h"
#include "engine/songs/SongEdits.h"
#include "model/service/CueNames.h"
#include "model/JsonRead.h"
#include "model/store/LocalFileOps.h"
#include "model/NaturalOrder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The catalogues file a tr() outside a class under its namespace.
QString tr(const char* text)
{
    return QCoreApplication::translate("ryx", text);
}

QString songCount(int n)
{
    return QCoreApplication::translate("ryx::RyxDocumentIO", "%n song(s)", nullptr, n);
}

QString themeCount(int n)
{
    return QCoreApplication::translate("ryx::RyxDocumentIO", "%n theme(s)", nullptr, n);
}

QString serviceCount(int n)
{
    return QCoreApplication::translate("ryx::RyxDocumentIO", "%n service(s)", nullptr, n);
}

FileOps& fileOps(FileOps* files)
{
    return files ? *files : *LocalFileOps::shared();
}

// The whole file; empty when it is not a regular file or cannot be read.
QByteArray readWhole(const QString& path, FileOps& files)
{
    if (path.isEmpty() || !files.isFile(path))
        return {};
    return files.read(path).value_or(QByteArray());
}

// Removes a staging or unpack folder with its contents when the scope ends.
class FolderCleanup {
public:
    explicit FolderCleanup(QString folder) : m_folder(std::move(folder)) {}
    ~FolderCleanup()
    {
        if (!m_folder.isEmpty())
            QDir(m_folder).removeRecursively();
    }
    FolderCleanup(const FolderCleanup&) = delete;
    FolderCleanup& operator=(const FolderCleanup&) = delete;

private:
    QString m_folder;
};

QString stagingFailure()
{
    return tr("Couldn't create a staging folder");
}

// The first name of the run's numbering not yet written by this run, so two items of one
// run never replace each other while a new run replaces the last one's files.
QString nameForRun(const QString& safeName, QSet<QString>& written)
{
    QString name = safeName;
    for (int n = 2; written.contains(name.toLower()); ++n)
        name = numberedFileName(safeName, n);
    written.insert(name.toLower());
    return name;
}

QString writeSongDocumentFile(const Song& song, const QString& target, QString* error, FileOps& files)
{
    SongDocument document;
    document.generator = documentGenerator();
    document.entry = songToExchangeJson(song, {});
    if (!writeFileAtomically(target, writeSongDocument(document), error, &files))
        return {};
    // A document of the older suffix beside it is superseded, but only when it holds this
    // very song: another song of the same title keeps its file.
    const QFileInfo info(target);
    for (const QString& suffix : legacySongSuffixes()) {
        const QString sibling = info.path() + u'/' + info.completeBaseName() + u'.' + suffix;
        if (!QFileInfo(sibling).isFile())
            continue;
        const std::optional<SongDocument> older = readSongDocument(readWhole(sibling, files), QString(), nullptr);
        if (older && older->entry && older->entry->value("id"_L1).toString() == song.id)
            files.remove(sibling);
    }
    return target;
}

// Media that could not be brought into the documents folder, said after the message.
QString unrestoredSuffix(int count)
{
    if (count <= 0)
        return {};
    return QCoreApplication::translate("ryx::RyxDocumentIO", " — %n media file(s) couldn't be restored", nullptr, count);
}

} // namespace

QString RyxDocumentIO::exportSongDocument(const Song& song, const QString& folder, QString* error, FileOps* files)
{
    FileOps& ops = fileOps(files);
    ops.makeFolder(folder);
    return writeSongDocumentFile(song, folder + u'/' + safeFileName(song.title, QLatin1String(songSuffix)), error,
                                 ops);
}

bool RyxDocumentIO::exportThemePackage(const Theme& theme, const QString& targetPath, QString* error,
                                       FileOps* files)
{
    const QString staging = makeStagingFolder(QString::fromLatin1(exportStagingPrefix));
    if (staging.isEmpty()) {
        if (error)
            *error = stagingFailure();
        return false;
    }
    const FolderCleanup cleanup(staging);
    const QByteArray document = writeThemeDocument(documentGenerator(), themeToExchangeJson(theme));
    const QByteArray packed = RyxPackage::packMedia(document, staging, files);
    if (!writeFileAtomically(staging + u"/data.json"_s, packed, error, files))
        return false;
    DocumentError zipError;
    if (!zipStagingFolder(staging, targetPath, &zipError, files)) {
        if (error)
            *error = zipError.text();
        return false;
    }
    return true;
}

namespace {

// The playlist export over any holder of cues and songs: the engine, or a backup's copies.
template<typename Library>
bool exportPlaylistFrom(const Library& library, const QString& name, const QString& id, const QString& description,
                        const QStringList& cueIds, const QString& targetPath, QString* error, FileOps* files)
{
    const QString staging = makeStagingFolder(QString::fromLatin1(exportStagingPrefix));
    const QString songsFolder = staging + u"/Songs"_s;
    if (staging.isEmpty() || !QDir().mkdir(songsFolder)) {
        if (!staging.isEmpty())
            QDir(staging).removeRecursively();
        if (error)
            *error = stagingFailure();
        return false;
    }
    const FolderCleanup cleanup(staging);

    PlaylistDocument playlist;
    playlist.generator = documentGenerator();
    playlist.id = id;
    playlist.name = name;
    playlist.description = description;
    QString lastHeader;
    for (const QString& cueId : cueIds) {
        const Cue* found = library.cueById(cueId);
        if (!found)
            continue;
        if (!found->operatorNote.isEmpty() && found->operatorNote != lastHeader) {
            playlist.items.append({true, found->operatorNote, QString()});
            lastHeader = found->operatorNote;
        }
        const Song* song = library.songById(found->id);
        SongDocument document;
        document.generator = documentGenerator();
        if (song)
            document.entry = songToExchangeJson(*song, {});
        Cue cue = *found;
        cue.slides = redactLicensedScripture(cue.slides);
        document.cue = cueToExchangeJson(cue, song ? song->id : QString());

        const QByteArray packed = RyxPackage::packMedia(writeSongDocument(document), staging, files);
        const QString title = songDocumentTitle(document);
        const QString fileName = uniqueFileName(safeFileName(title, QLatin1String(songSuffix)), songsFolder);
        if (!writeFileAtomically(songsFolder + u'/' + fileName, packed, error, files))
            return false;
        playlist.items.append({false, title, u"Songs/"_s + fileName});
    }
    if (!writeFileAtomically(staging + u"/data.json"_s, writePlaylistDocument(playlist), error, files))
        return false;
    DocumentError zipError;
    if (!zipStagingFolder(staging, targetPath, &zipError, files)) {
        if (error)
            *error = zipError.text();
        return false;
    }
    return true;
}

// The cue and song lookups of a backup's copies.
struct SnapshotLookup {
    const LibrarySnapshot& library;
    const Cue* cueById(const QString& id) const
    {
        const int index = indexOfCue(library.runningOrder, id);
        return index < 0 ? nullptr : &library.runningOrder.at(index);
    }
    const Song* songById(const QString& id) const
    {
        const int index = indexOfSong(library.songs, id);
        return index < 0 ? nullptr : &library.songs.at(index);
    }
};

} // namespace

bool RyxDocumentIO::exportPlaylistPackage(const QString& name, const QString& id, const QString& description,
                                          const QStringList& cueIds, const KelvaneEngine& engine,
                                          const QString& targetPath, QString* error, FileOps* files)
{
    return exportPlaylistFrom(engine, name, id, description, cueIds, targetPath, error, files);
}

bool RyxDocumentIO::exportPlaylistPackage(const QString& name, const QString& id, const QString& description,
                                          const QStringList& cueIds, const LibrarySnapshot& library,
                                          const QString& targetPath, QString* error, FileOps* files)
{
    return exportPlaylistFrom(SnapshotLookup{library}, name, id, description, cueIds, targetPath, error, files);
}

LibrarySnapshot LibrarySnapshot::of(const KelvaneEngine& engine)
{
    return {engine.songs, engine.themes, engine.serviceTemplates, engine.runningOrder};
}


QString RyxDocumentIO::backupToDocuments(const KelvaneEngine& engine, FileOps* files)
{
    return backupToDocuments(LibrarySnapshot::of(engine), files);
}

QString RyxDocumentIO::backupToDocuments(const LibrarySnapshot& engine, FileOps* files)
{
    FileOps& ops = fileOps(files);
    const QString root = ensureDocumentsFolder();
    int songs = 0;
    int themes = 0;
    int services = 0;
    int failures = 0;

    const QString songsFolder = documentsSubfolder(LibrarySongsFolder, root);
    ops.makeFolder(songsFolder);
    QSet<QString> writtenSongs;
    for (const Song& song : engine.songs) {
        const QString name = nameForRun(safeFileName(song.title, QLatin1String(songSuffix)), writtenSongs);
        if (writeSongDocumentFile(song, songsFolder + u'/' + name, nullptr, ops).isEmpty())
            ++failures;
        else
            ++songs;
    }

    const QString themesFolder = documentsSubfolder(ThemesFolder, root);
    QSet<QString> writtenThemes;
    for (const Theme& theme : engine.themes) {
        const QString name = nameForRun(safeFileName(theme.name, QLatin1String(themeSuffix)), writtenThemes);
        if (exportThemePackage(theme, themesFolder + u'/' + name, nullptr, files))
            ++themes;
        else
            ++failures;
    }

    struct Entry {
        QString id, name, description;
        QStringList cueIds;
    };
    QList<Entry> entries;
    for (const ServiceTemplate& plan : engine.serviceTemplates)
        entries.append({plan.id, plan.name, QString(), plan.cueIDs});
    if (!engine.runningOrder.isEmpty()) {
        QStringList ids;
        for (const Cue& cue : engine.runningOrder)
            ids.append(cue.id);
        entries.append({u"current-service"_s, tr("Current Service"), tr("The running order at backup time"), ids});
    }
    const QString playlistsFolder = documentsSubfolder(PlaylistsFolder, root);
    QSet<QString> writtenPlaylists;
    for (const Entry& entry : entries) {
        const QString name = nameForRun(safeFileName(entry.name, QLatin1String(playlistSuffix)), writtenPlaylists);
        if (exportPlaylistFrom(SnapshotLookup{engine}, entry.name, entry.id, entry.description, entry.cueIds,
                               playlistsFolder + u'/' + name, nullptr, files))
            ++services;
        else
            ++failures;
    }

    QString summary = tr("Backed up %1 · %2 · %3 to Documents › Kelvane")
                          .arg(songCount(songs), themeCount(themes), serviceCount(services));
    if (failures > 0)
        summary += tr(" — %1 couldn't be written").arg(failures);
    return summary;
}

CommittedSong RyxDocumentIO::commitImportedSong(const SongDocument& document, KelvaneEngine& engine)
{
    CommittedSong result;
    result.title = songDocumentTitle(document);
    const bool isSong = document.entry ? document.entry->value("kind"_L1).toString() == "song"_L1
                                       : document.cue && document.cue->value("kind"_L1).toString() == "song"_L1;
    if (isSong) {
        QJsonObject json;
        if (document.entry) {
            json = *document.entry;
        } else {
            json = {{"id"_L1, u"lib-"_s + document.cue->value("id"_L1).toString()},
                    {"title"_L1, document.cue->value("title"_L1).toString()},
                    {"kind"_L1, u"song"_s},
                    {"slides"_L1, document.cue->value("slides"_L1)}};
        }
        Song song;
        song.id = newId();
        song.rev = 1;
        if (songFromExchangeJson(json, song)) {
            if (const Song* existing = engine.songById(song.id)) {
                if (song.artist.isEmpty())
                    song.artist = existing->artist;
                if (song.ccli.isEmpty())
                    song.ccli = existing->ccli;
                if (song.copyright.isEmpty())
                    song.copyright = existing->copyright;
            }
            engine.upsertSong(song);
            result.songId = song.id;
            result.title = song.title;
            return result;
        }
    }

    Cue cue;
    cue.id = newId();
    cue.kind = CueKind::Custom;
    cue.slides.clear();
    if (document.cue) {
        cue = cueFromExchangeJson(*document.cue);
    } else if (document.entry) {
        const QJsonObject& entry = *document.entry;
        cue.id = entry.value("id"_L1).toString();
        cue.title = entry.value("title"_L1).toString();
        cue.kind = cueKindFromName(entry.value("kind"_L1).toString());
        cue.slides = slidesFromExchangeJson(entry);
        cue.lookID = entry.value("lookID"_L1).toString();
        cue.themeID = entry.value("themeID"_L1).toString();
    } else {
        return result;
    }
    if (cue.id.isEmpty() || cue.slides.isEmpty())
        return result;
    if (engine.cueById(cue.id))
        engine.updateCue(cue);
    else
        engine.appendCue(cue);
    result.cueId = cue.id;
    result.title = cue.title;
    return result;
}

namespace {

bool commitSong(const OpenedDocument& opened, KelvaneEngine& engine, QString* message, CommittedSong* created)
{
    const QString displayName = QFileInfo(opened.path).fileName();
    if (!opened.song) {
        if (message)
            *message = opened.error;
        return false;
    }
    const CommittedSong result = RyxDocumentIO::commitImportedSong(*opened.song, engine);
    if (created)
        *created = result;
    if (result.songId.isEmpty() && result.cueId.isEmpty()) {
        if (message)
            *message = DocumentError::notADocument(displayName).text();
        return false;
    }
    if (message) {
        *message = (result.songId.isEmpty() ? tr("Imported “%1” to the running order")
                                             : tr("Imported “%1” to the Library"))
                       .arg(result.title);
    }
    return true;
}

bool commitPlaylist(const OpenedDocument& opened, KelvaneEngine& engine, QString* message, QString* serviceTemplateId)
{
    if (!opened.playlist) {
        if (message)
            *message = opened.error;
        return false;
    }
    // Every song and cue of the playlist saved and announced once, at the end.
    engine.beginEditBatch();
    QStringList cueIds;
    for (const OpenedDocument::PlaylistSong& item : opened.playlistSongs) {
        const CommittedSong committed = RyxDocumentIO::commitImportedSong(item.document, engine);
        QString cueId = committed.cueId;
        if (!committed.songId.isEmpty()) {
            engine.addSongCue(committed.songId);
            cueId = committed.songId;
        }
        const Cue* cue = cueId.isEmpty() ? nullptr : engine.cueById(cueId);
        if (!cue)
            continue;
        if (cue->operatorNote != item.note)
            engine.setCueOperatorNote(cueId, item.note);
        if (!cueIds.contains(cueId))
            cueIds.append(cueId);
    }

    const PlaylistDocument& playlist = *opened.playlist;
    if (cueIds.isEmpty()) {
        engine.endEditBatch();
        if (message)
            *message = tr("“%1” has no songs Kelvane could read").arg(playlist.name) + unrestoredSuffix(opened.unrestored);
        return true;
    }
    ServiceTemplate plan;
    plan.id = playlist.id.isEmpty() ? newId() : playlist.id;
    plan.name = playlist.name;
    plan.cueIDs = cueIds;
    engine.upsertServiceTemplate(plan);
    engine.endEditBatch();
    if (serviceTemplateId)
        *serviceTemplateId = plan.id;
    if (message) {
        *message = tr("Imported service “%1” · %2").arg(playlist.name, songCount(int(cueIds.size())))
            + unrestoredSuffix(opened.unrestored);
    }
    return true;
}

bool commitTheme(const OpenedDocument& opened, KelvaneEngine& engine, QString* message, QString* themeId)
{
    if (!opened.theme) {
        if (message)
            *message = opened.error;
        return false;
    }
    const Theme theme = themeFromExchangeJson(opened.theme->theme);
    engine.upsertTheme(theme);
    if (themeId)
        *themeId = theme.id;
    if (message)
        *message = tr("Imported theme “%1”").arg(theme.name) + unrestoredSuffix(opened.unrestored);
    return true;
}

QString commitHome(const OpenedDocument& opened, KelvaneEngine& engine)
{
    int songs = 0;
    int themes = 0;
    int services = 0;
    for (const OpenedDocument& part : opened.contents) {
        const bool stored = RyxDocumentIO::commitOpenedDocument(part, engine);
        if (part.kind == OpenedDocument::Kind::Theme)
            themes += stored ? 1 : 0;
        else if (part.kind == OpenedDocument::Kind::Song)
            songs += stored ? 1 : 0;
        else if (part.kind == OpenedDocument::Kind::Playlist)
            services += stored ? 1 : 0;
    }
    const QString name = QDir::cleanPath(opened.path).section(u'/', -1);
    return tr("Imported %1 · %2 · %3 from %4")
        .arg(songCount(songs), themeCount(themes), serviceCount(services), name);
}

// Media of a package copied into the documents folder, counting what stays in a folder
// that goes away with the read.
RyxPackage::Resolve copyingResolve(bool madeTemporary, int& unrestored, FileOps& files)
{
    return [madeTemporary, &unrestored, &files](const QString& extracted) {
        const QString restored = copyIntoDocumentsMedia(extracted, &files);
        if (madeTemporary && restored == extracted)
            ++unrestored;
        return restored;
    };
}

// A package unpacked for reading; a zip's temporary folder goes with it.
struct UnpackedPackage {
    UnpackedPackage(const QString& path, FileOps* files)
        : root(unpackToTemporaryFolder(path, madeTemporary, &error, files))
        , cleanup(root && madeTemporary ? *root : QString())
    {
    }
    QByteArray data(FileOps& files) const { return readWhole(resolvePackageEntry(*root, u"data.json"_s), files); }

    bool madeTemporary = false;
    DocumentError error;
    std::optional<QString> root;
    FolderCleanup cleanup;
};

} // namespace

OpenedDocument RyxDocumentIO::readSongFile(const QString& path, FileOps* files)
{
    OpenedDocument opened;
    opened.kind = OpenedDocument::Kind::Song;
    opened.path = path;
    DocumentError error;
    opened.song = readSongDocument(readWhole(path, fileOps(files)), QFileInfo(path).fileName(), &error);
    if (!opened.song)
        opened.error = error.text();
    return opened;
}

OpenedDocument RyxDocumentIO::readPlaylistFile(const QString& path, FileOps* files)
{
    FileOps& ops = fileOps(files);
    OpenedDocument opened;
    opened.kind = OpenedDocument::Kind::Playlist;
    opened.path = path;
    const UnpackedPackage package(path, files);
    if (!package.root) {
        opened.error = package.error.text();
        return opened;
    }
    const QString& root = *package.root;
    const bool madeTemporary = package.madeTemporary;
    DocumentError error;
    std::optional<PlaylistDocument> playlist = readPlaylistDocument(package.data(ops), QFileInfo(path).fileName(), &error);
    if (!playlist) {
        opened.error = error.text();
        return opened;
    }
    const RyxPackage::Resolve resolve = copyingResolve(madeTemporary, opened.unrestored, ops);
    QString header;
    for (const PlaylistDocumentItem& item : playlist->items) {
        if (item.isHeader) {
            header = item.name;
            continue;
        }
        if (item.file.isEmpty())
            continue;
        const QString located = resolvePackageEntry(root, item.file);
        if (located.isEmpty())
            continue;
        const QByteArray bytes = RyxPackage::unpackMedia(readWhole(located, ops), root, resolve);
        std::optional<SongDocument> document = readSongDocument(bytes, item.file, nullptr);
        if (!document)
            continue;
        const QString ownNote = document->cue ? document->cue->value("operatorNote"_L1).toString() : QString();
        opened.playlistSongs.append({std::move(*document), ownNote.isEmpty() ? header : ownNote});
    }
    opened.playlist = std::move(playlist);
    return opened;
}

OpenedDocument RyxDocumentIO::readThemeFile(const QString& path, FileOps* files)
{
    FileOps& ops = fileOps(files);
    OpenedDocument opened;
    opened.kind = OpenedDocument::Kind::Theme;
    opened.path = path;
    const UnpackedPackage package(path, files);
    if (!package.root) {
        opened.error = package.error.text();
        return opened;
    }
    const QString displayName = QFileInfo(path).fileName();
    DocumentError error;
    const QByteArray bytes = package.data(ops);
    if (!checkEnvelope(bytes, QString::fromLatin1(themeFormat), displayName, &error)) {
        opened.error = error.text();
        return opened;
    }
    const QByteArray unpacked
        = RyxPackage::unpackMedia(bytes, *package.root, copyingResolve(package.madeTemporary, opened.unrestored, ops));
    opened.theme = readThemeDocument(unpacked, displayName, &error);
    if (!opened.theme)
        opened.error = error.text();
    return opened;
}

OpenedDocument RyxDocumentIO::readHome(const QString& libraryFolder, FileOps* files)
{
    OpenedDocument opened;
    opened.kind = OpenedDocument::Kind::LibraryFolder;
    opened.path = libraryFolder;
    for (const QString& path : listDocuments(libraryFolder, ThemesFolder,
                                             [](const QFileInfo& info) { return isThemePackageFile(info.fileName()); }))
        opened.contents.append(readThemeFile(path, files));
    for (const QString& path :
         listDocuments(libraryFolder, LibrarySongsFolder,
                       [](const QFileInfo& info) { return info.isFile() && isSongFile(info.fileName()); }))
        opened.contents.append(readSongFile(path, files));
    for (const QString& path : listDocuments(libraryFolder, PlaylistsFolder, [](const QFileInfo& info) {
             return isPlaylistPackageFile(info.fileName());
         }))
        opened.contents.append(readPlaylistFile(path, files));
    return opened;
}

bool RyxDocumentIO::commitOpenedDocument(const OpenedDocument& opened, KelvaneEngine& engine, QString* message)
{
    return commitOpenedDocument(opened, engine, message, nullptr, nullptr);
}

bool RyxDocumentIO::commitOpenedDocument(const OpenedDocument& opened, KelvaneEngine& engine, QString* message,
                                         CommittedSong* created, QString* storedId)
{
    switch (opened.kind) {
    case OpenedDocument::Kind::Song:
        return commitSong(opened, engine, message, created);
    case OpenedDocument::Kind::Playlist:
        return commitPlaylist(opened, engine, message, storedId);
    case OpenedDocument::Kind::Theme:
        return commitTheme(opened, engine, message, storedId);
    case OpenedDocument::Kind::LibraryFolder: {
        const QString summary = commitHome(opened, engine);
        if (message)
            *message = summary;
        return true;
    }
    }
    return false;
}

bool RyxDocumentIO::importSongFile(const QString& path, KelvaneEngine& engine, QString* message,
                                   CommittedSong* created)
{
    return commitSong(readSongFile(path), engine, message, created);
}

bool RyxDocumentIO::importPlaylistFile(const QString& path, KelvaneEngine& engine, QString* message,
                                       QString* serviceTemplateId)
{
    return commitPlaylist(readPlaylistFile(path), engine, message, serviceTemplateId);
}

bool RyxDocumentIO::importThemeFile(const QString& path, KelvaneEngine& engine, QString* message, QString* themeId)
{
    return commitTheme(readThemeFile(path), engine, message, themeId);
}

QString RyxDocumentIO::importHome(const QString& libraryFolder, KelvaneEngine& engine)
{
    return commitHome(readHome(libraryFolder), engine);
}

QStringList RyxDocumentIO::listDocuments(const QString& libraryFolder, int subfolderIndex,
                                         const std::function<bool(const QFileInfo&)>& predicate)
{
    const QString folder = documentsSubfolder(subfolderIndex, libraryFolder);
    QStringList candidates;
    QStringList folders;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.fileName().startsWith(u'.') || !predicate(info))
            continue;
        candidates.append(info.filePath());
        if (info.isDir())
            folders.append(info.filePath() + u'/');
    }
    QStringList documents;
    for (const QString& candidate : std::as_const(candidates)) {
        const bool nested = std::any_of(folders.cbegin(), folders.cend(),
                                        [&](const QString& outer) { return candidate.startsWith(outer); });
        if (!nested)
            documents.append(candidate);
    }
    sortNaturally(documents);
    return documents;
}

} // namespace ryx
