/*
 * Reads playlist files and whole library folders into a LibraryPassRead, and holds the engine
 * calls that turn its songs and playlists into library songs, cues and services. The two read
 * functions work from a LibrarySnapshot instead of the engine: they resolve references, read each
 * presentation under its path, and list and copy media. LibraryPassApply then consumes the result
 * through upsertImportedTheme, applyPresentationSong, commitPresentationCue and
 * commitServiceTemplate. importPlaylistFile and importLibraryFolder run both halves back to back.
 * Presentations are keyed by resolved path, while canonical paths tell whether two paths are one
 * file.
 */
#include "inbox/LibraryPasses.h"

#include "engine/KelvaneEngine.h"
#include "engine/media/MediaCopies.h"
#include "import/propresenter/DocumentFile.h"
#include "import/propresenter/FolderWalk.h"
#include "import/propresenter/LibraryLookup.h"
#include "import/propresenter/PlaylistArchive.h"
#include "import/propresenter/Presentation.h"
#include "import/propresenter/PresentationFiles.h"
#include "import/propresenter/ThemeReader.h"
#include "inbox/EngineMediaBinTarget.h"
#include "inbox/ImporterFunctions.h"
#include "inbox/LibraryPassApply.h"
#include "model/media/MediaFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace ryx::propresenter {

namespace {

constexpr int kLinesPerSlide = 2;

// A null flag means the read cannot be stopped.
bool stopAsked(const std::atomic_bool* stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

// Only a regular file named like a presentation is ever read through a reference: a
// planted reference to anything else is missing, never opened.
bool isFollowedPresentation(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Both endings are tested because ".pro7" does not end in ".pro". The name is checked first,
    // which spares the file check for anything else.
    const bool named = path.endsWith(".pro"_L1, Qt::CaseInsensitive) || path.endsWith(".pro7"_L1, Qt::CaseInsensitive);
    return named && isRegularDocumentFile(path);
}

// Reads each presentation the playlists use once, between checks of the stop flag.
bool readPlaylistPresentations(LibraryPassRead& read, const std::atomic_bool* stop)
{
    for (const ResolvedPlaylist& playlist : std::as_const(read.playlists)) {
        for (const ResolvedPresentation& presentation : playlist.presentations) {
            if (read.presentations.contains(presentation.path))
                continue;
            if (stopAsked(stop))
                return false;
            // A presentation that gave no song is stored too, with an empty song. It is then not
            // read again for its next entry, and commitPresentationCue counts it as missing.
            read.presentations.insert(presentation.path,
                                      {canonicalPath(presentation.path), readPresentationSong(presentation.path)});
        }
    }
    return true;
}

// The smart playlists' folders, listed when the bins may create a smart playlist: the
// engine then syncs every smart folder of the library from these lists.
bool holdsSmartPlaylist(const QList<ResolvedBinNode>& nodes)
{
    // A smart playlist may sit at any depth, so the children are searched as well.
    return std::any_of(nodes.begin(), nodes.end(), [](const ResolvedBinNode& node) {
        return node.kind == PlaylistNode::SmartPlaylist || holdsSmartPlaylist(node.children);
    });
}

void collectSmartDirectories(const QList<ResolvedBinNode>& nodes, QStringList& directories)
{
    for (const ResolvedBinNode& node : nodes) {
        if (node.kind == PlaylistNode::SmartPlaylist && !node.directory.isEmpty())
            directories.append(node.directory);
        collectSmartDirectories(node.children, directories);
    }
}

void listSmartFolders(LibraryPassRead& read, const LibrarySnapshot& snapshot)
{
    bool any = false;
    // The library's own smart folders are included because LibraryPassApply::applyBins syncs those
    // too, not just the ones this import creates.
    QStringList directories = snapshot.smartDirectories;
    for (const ResolvedMediaBin& bin : std::as_const(read.bins)) {
        any = any || holdsSmartPlaylist(bin.nodes);
        collectSmartDirectories(bin.nodes, directories);
    }
    // Without a smart playlist in the bins the apply does no sync, so listing the folders would be
    // wasted work.
    if (!any)
        return;
    for (const QString& directory : std::as_const(directories)) {
        // A folder that does not exist gets no entry, and the apply then leaves its playlist
        // alone. An existing folder without media gets an empty list and is still synced.
        if (read.smartFolderFiles.contains(directory) || !QFileInfo(directory).isDir())
            continue;
        QList<MediaAsset> found;
        for (const QString& file : mediaFilesIn(directory))
            found.append(makeMediaAsset(file));
        read.smartFolderFiles.insert(directory, found);
    }
}

// Resolves the bins of the documents and makes the managed copies of their found files and
// of `extraFiles`.
void readBins(LibraryPassRead& read, const QList<PlaylistDocument>& documents, const PathContext& context,
              bool forceManageMedia, const QStringList& extraFiles, const LibrarySnapshot& snapshot)
{
    read.bins = resolveMediaBins(documents, context);
    QStringList files = foundBinFiles(read.bins);
    // Done before extraFiles are added: this map is for the bins' files, while the Media folder's
    // files carry their canonical path themselves.
    for (const QString& file : std::as_const(files))
        read.canonicalBinFiles.insert(file, canonicalPath(file));
    files.append(extraFiles);
    // A file both in a bin and in the Media folder is handed over for copying once.
    files.removeDuplicates();
    read.copies = keepMediaCopies(files, EngineMediaBinTarget::manageMediaFor(forceManageMedia), snapshot.assetUrls);
    listSmartFolders(read, snapshot);
}

QList<MediaFolderFile> mediaFolderFiles(const QString& libraryRoot)
{
    QList<MediaFolderFile> files;
    const QString media = childFolder(libraryRoot, u"Media"_s);
    if (media.isEmpty())
        return files;
    walkFiles(media, [&files](const QFileInfo& info) {
        if (isMediaFolderFile(info.fileName()))
            files.append({normalizedFilePath(info.filePath()), canonicalPath(info.filePath())});
    });
    // Paths that differ only in case compare as equal, and the stable sort leaves them in walk
    // order.
    std::stable_sort(files.begin(), files.end(), [](const MediaFolderFile& a, const MediaFolderFile& b) {
        return a.path.compare(b.path, Qt::CaseInsensitive) < 0;
    });
    return files;
}

QString drawnSongId(const KelvaneEngine& engine)
{
    // Cues are checked as well as songs because a song's cue is looked up by the song's id in
    // commitPresentationCue. An id already used by some other cue would lead there to the wrong
    // one.
    return drawnId(u"lib-"_s, [&engine](const QString& id) { return engine.songById(id) || engine.cueById(id); });
}

} // namespace

bool isMediaFolderFile(const QString& fileName)
{
    // Pictures and videos only: audio belongs to the audio bins, and a deck would start a
    // conversion nobody asked for.
    static const QSet<QString> kSuffixes{u"jpg"_s, u"jpeg"_s, u"png"_s, u"heic"_s, u"heif"_s, u"gif"_s, u"tiff"_s,
                                         u"bmp"_s, u"webp"_s, u"mp4"_s, u"mov"_s, u"m4v"_s, u"avi"_s, u"mkv"_s};
    // The part after the last dot decides, in either case: "clip.final.MP4" passes as mp4, while
    // "._photo.jpg" fails as a hidden file.
    return !fileName.startsWith(u'.') && kSuffixes.contains(QFileInfo(fileName).suffix().toLower());
}

LibrarySnapshot LibrarySnapshot::of(const KelvaneEngine& engine)
{
    LibrarySnapshot snapshot;
    snapshot.assetUrls = normalizedAssetUrls(engine.mediaLibrary.assets);
    for (const MediaPlaylist& playlist : engine.mediaLibrary.playlists) {
        // The same test as in LibraryPassApply::applyBins, so the folders synced there are the
        // ones offered for listing here. One added to the library in between has no listing and is
        // passed over.
        if (playlist.kind == PlaylistKind::Smart && !playlist.smartDirectory.isEmpty())
            snapshot.smartDirectories.append(playlist.smartDirectory);
    }
    return snapshot;
}

// Flattens the tree depth first and drops the folders themselves: A, a folder with B and C, then D
// gives A, B, C, D. Smart playlists are left out.
QList<PlaylistNode> collectPlaylists(const QList<PlaylistNode>& nodes)
{
    QList<PlaylistNode> playlists;
    for (const PlaylistNode& node : nodes) {
        if (node.kind == PlaylistNode::Playlist)
            playlists.append(node);
        else if (node.kind == PlaylistNode::Folder)
            playlists.append(collectPlaylists(node.children));
    }
    return playlists;
}

QList<ResolvedPlaylist> resolvePresentationPlaylists(const PlaylistDocument& document, const PathContext& context)
{
    // This resolver serves one document. readLibraryFolderPass uses the other overload to share
    // one across the whole library.
    FileResolver resolver(context);
    return resolvePresentationPlaylists(document, resolver);
}

QList<ResolvedPlaylist> resolvePresentationPlaylists(const PlaylistDocument& document, FileResolver& resolver)
{
    QList<ResolvedPlaylist> playlists;
    for (const PlaylistNode& node : collectPlaylists(document.playlists)) {
        ResolvedPlaylist playlist{node.id, node.name, {}, {}};
        // Starts empty for each playlist, so a header does not carry over into the next one. With
        // the entries "Opening", A, B, "Closing", C, the presentations A and B get "Opening" and C
        // gets "Closing".
        QString header;
        for (const PlaylistItem& entry : node.entries) {
            if (entry.kind == PlaylistItem::Header) {
                header = entry.name;
                continue;
            }
            if (entry.kind != PlaylistItem::Presentation || !entry.file)
                continue;
            const QString path = resolver.resolve(*entry.file);
            // There are three outcomes: a path that may not be followed is missing, a file with
            // the underscore prefix is passed over without counting as missing, and the rest are
            // kept.
            if (!isFollowedPresentation(path))
                playlist.missing.append(entry);
            else if (!hasUnderscorePrefix(path))
                playlist.presentations.append({path, header, entry.name});
        }
        playlists.append(playlist);
    }
    return playlists;
}

Theme upsertImportedTheme(KelvaneEngine& engine, Theme theme)
{
    const auto same = std::find_if(engine.themes.cbegin(), engine.themes.cend(),
                                   [&theme](const Theme& existing) { return existing.name == theme.name; });
    // Taking the id of the theme with the same name makes a repeated import replace that theme
    // instead of adding a twin. The names must match exactly, including case.
    if (same != engine.themes.cend())
        theme.id = same->id;
    else if (theme.id.isEmpty())
        theme.id = newId();
    engine.upsertTheme(theme);
    return theme;
}

QString canonicalPath(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // Qt gives an empty canonical path for a file that does not exist. The cleaned absolute path
    // stands in, so that such files do not all share one empty key.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

std::optional<Song> readPresentationSong(const QString& path)
{
    const PresentationImport presentation = readPresentationFile(path, kLinesPerSlide);
    if (!presentation.ok)
        return std::nullopt;
    Song song = songFromPresentation(presentation);
    if (song.sections.isEmpty())
        return std::nullopt;
    return song;
}

// Matches by title alone, ignoring case, and returns the first such song's id without changing
// that song. "Amazing Grace" is thus not added when "AMAZING GRACE" is there, even if the words
// differ. The result is empty when there is no song to apply, and isNew is true only when one was
// created.
QString applyPresentationSong(KelvaneEngine& engine, const std::optional<Song>& song, bool& isNew)
{
    isNew = false;
    if (!song)
        return {};
    for (const Song& existing : std::as_const(engine.songs)) {
        if (existing.title.compare(song->title, Qt::CaseInsensitive) == 0)
            return existing.id;
    }
    Song created = *song;
    created.id = drawnSongId(engine);
    isNew = true;
    return engine.createSong(created).id;
}

QString importPresentationSong(KelvaneEngine& engine, const QString& path, bool& isNew)
{
    return applyPresentationSong(engine, readPresentationSong(path), isNew);
}

void commitPresentationCue(KelvaneEngine& engine, const ResolvedPresentation& presentation,
                           const QHash<QString, PresentationSong>& presentations, ServiceCommit& commit,
                           QStringList& playlistSongIds)
{
    const auto read = presentations.constFind(presentation.path);
    bool isNew = false;
    // A path that was not read and one that gave no song both end with an empty id, and so count
    // as missing.
    const QString songId =
        read == presentations.cend() ? QString() : applyPresentationSong(engine, read->song, isNew);
    if (songId.isEmpty()) {
        ++commit.missing;
        return;
    }
    // Counted by playlist entry, not by distinct song, so a song used in two playlists adds to the
    // counts twice.
    ++(isNew ? commit.newSongs : commit.existingSongs);
    commit.importedFiles.append(read->canonicalPath);
    engine.addSongCue(songId);
    // The note is written only when it differs, which spares a needless edit. An empty header
    // clears a note left from before, and a song used under several headers keeps the last one.
    if (const Cue* cue = engine.cueById(songId); cue && cue->operatorNote != presentation.header)
        engine.setCueOperatorNote(songId, presentation.header);
    // A repeated song keeps its first place in the service: A, B, A gives A, B.
    if (!playlistSongIds.contains(songId))
        playlistSongIds.append(songId);
}

void commitServiceTemplate(KelvaneEngine& engine, const ResolvedPlaylist& playlist, const QStringList& songIds,
                           ServiceCommit& commit)
{
    // A playlist that gave no song makes no service. With no services at all, the summary of a
    // playlist file says that nothing could be resolved.
    if (songIds.isEmpty())
        return;
    engine.upsertServiceTemplateByName(playlist.name, songIds);
    commit.services.append(playlist.name);
}

// Makes the same calls as LibraryPassApply::applySongsTurn, but in one go and without an edit
// batch of its own.
ServiceCommit commitPlaylistsAsServices(KelvaneEngine& engine, const QList<ResolvedPlaylist>& playlists,
                                        const QHash<QString, PresentationSong>& presentations)
{
    ServiceCommit commit;
    for (const ResolvedPlaylist& playlist : playlists) {
        commit.missing += int(playlist.missing.size());
        QStringList songIds;
        for (const ResolvedPresentation& presentation : playlist.presentations)
            commitPresentationCue(engine, presentation, presentations, commit, songIds);
        commitServiceTemplate(engine, playlist, songIds, commit);
    }
    return commit;
}

ServiceCommit commitPlaylistsAsServices(KelvaneEngine& engine, const QList<ResolvedPlaylist>& playlists)
{
    LibraryPassRead read;
    read.playlists = playlists;
    // With no stop flag the read runs to the end, so its result needs no check.
    readPlaylistPresentations(read, nullptr);
    return commitPlaylistsAsServices(engine, playlists, read.presentations);
}

LibraryPassRead readPlaylistFilePass(const QString& path, const LibrarySnapshot& snapshot,
                                     const std::atomic_bool* stop)
{
    LibraryPassRead read;
    read.pass = LibraryPassRead::PlaylistFile;
    LoadedPlaylistDocument loaded = loadPlaylistDocument(path);
    if (!loaded.ok) {
        read.error = loaded.error;
        return read;
    }
    // Everything the apply needs of an archive is read or copied below: its folder goes
    // when this returns, whichever way.
    struct Release {
        LoadedPlaylistDocument& document;
        ~Release() { document.releaseTemporaryFolder(); }
    } release{loaded};

    read.name = loaded.name;
    const QString folder = loaded.folder;
    const bool library = isLibraryFolder(folder);
    const PlaylistDocument& document = loaded;
    if (stopAsked(stop)) {
        read.stopped = true;
        return read;
    }
    if (document.type == PlaylistDocument::MediaFiles || document.type == PlaylistDocument::Audio) {
        read.mediaDocument = true;
        const PathContext context{library ? folder : QString(), folder, QDir::homePath()};
        // An unpacked archive forces managed copies: its folder is removed on return, and assets
        // pointing into it would lose their files.
        readBins(read, {document}, context, loaded.temporary, {}, snapshot);
        return read;
    }
    const PathContext context{library ? folder : QString(), library ? QString() : folder, QDir::homePath()};
    read.playlists = resolvePresentationPlaylists(document, context);
    // Kept for the message shown when nothing resolves, which says how many presentations the
    // document references.
    for (const ResolvedPlaylist& playlist : std::as_const(read.playlists))
        read.presentationEntries += int(playlist.presentations.size() + playlist.missing.size());
    // A stopped read returns what it has gathered, but LibraryPassApply applies none of it.
    read.stopped = !readPlaylistPresentations(read, stop);
    return read;
}

LibraryPassRead readLibraryFolderPass(const QString& libraryRoot, const LibrarySnapshot& snapshot,
                                      const std::atomic_bool* stop)
{
    LibraryPassRead read;
    read.pass = LibraryPassRead::LibraryFolder;
    read.name = QFileInfo(libraryRoot).fileName();
    // Records the answer in read as well, so the early returns below hand back a read already
    // marked as stopped.
    const auto stopped = [&read, stop] {
        read.stopped = stopAsked(stop);
        return read.stopped;
    };

    for (const QString& file : findThemeFiles(libraryRoot)) {
        ThemeImport theme = readThemeFile(file);
        if (theme.ok)
            read.themes.append(std::move(theme));
    }
    if (stopped())
        return read;

    const QList<PlaylistDocument> documents = loadLibraryPlaylists(libraryRoot);
    const PathContext context{libraryRoot, QString(), QDir::homePath()};
    if (stopped())
        return read;

    FileResolver resolver(context);
    for (const PlaylistDocument& document : documents) {
        // Media and audio documents are passed over here and reach readBins below, which is given
        // the whole list.
        if (document.type != PlaylistDocument::MediaFiles && document.type != PlaylistDocument::Audio)
            read.playlists.append(resolvePresentationPlaylists(document, resolver));
    }
    if (!readPlaylistPresentations(read, stop)) {
        read.stopped = true;
        return read;
    }

    // What the playlists give songs from is known now; the rest of Libraries goes to the
    // song library alone.
    QSet<QString> songFiles;
    for (const PresentationSong& presentation : std::as_const(read.presentations)) {
        // Files that gave no song stay out, so the same file found under another path is still
        // tried.
        if (presentation.song)
            songFiles.insert(presentation.canonicalPath);
    }
    const QString libraries = childFolder(libraryRoot, u"Libraries"_s);
    const QStringList loose = libraries.isEmpty() ? QStringList() : findPresentationFiles(libraries);
    for (const QString& file : loose) {
        // A file a playlist named was read already: a song, or nothing to read again.
        if (read.presentations.contains(file))
            continue;
        const QString canonical = canonicalPath(file);
        // The check above goes by path. This one catches a file already read through a link or
        // another spelling, which would otherwise be read twice.
        if (songFiles.contains(canonical))
            continue;
        if (stopped())
            return read;
        PresentationSong presentation{canonical, readPresentationSong(file)};
        if (presentation.song) {
            songFiles.insert(canonical);
            // Only files that gave a song are listed for the apply. The result is stored under its
            // path either way, and the apply looks it up by that path.
            read.loosePresentations.append(file);
        }
        read.presentations.insert(file, std::move(presentation));
    }
    if (stopped())
        return read;

    // Listed before the bins are read, because readBins makes the managed copies for both sets of
    // files together.
    read.mediaFolderFiles = mediaFolderFiles(libraryRoot);
    QStringList media;
    media.reserve(read.mediaFolderFiles.size());
    for (const MediaFolderFile& file : std::as_const(read.mediaFolderFiles))
        media.append(file.path);
    // Copying comes last, so a stop seen earlier leaves no copies behind. Media is not forced to
    // be managed here: the library folder is not temporary, so the preference decides.
    readBins(read, documents, context, false, media, snapshot);
    return read;
}

// Both halves run on the calling thread without a stop flag, so this returns only when the pass is
// done. It uses the engine directly and belongs on the GUI thread.
QString importPlaylistFile(KelvaneEngine& engine, const QString& path, bool& changed)
{
    changed = false;
    LibraryPassApply apply(engine, readPlaylistFilePass(path, LibrarySnapshot::of(engine)));
    apply.runAll();
    changed = apply.changed();
    return apply.summary();
}

QString importLibraryFolder(KelvaneEngine& engine, const QString& libraryRoot, bool& changed)
{
    changed = false;
    LibraryPassApply apply(engine, readLibraryFolderPass(libraryRoot, LibrarySnapshot::of(engine)));
    // changed and summary are filled in by the last turn, so they are read after runAll.
    apply.runAll();
    changed = apply.changed();
    return apply.summary();
}

} // namespace ryx::propresenter
