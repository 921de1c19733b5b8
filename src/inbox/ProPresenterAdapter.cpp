/*
 * Turns a ProPresenter document into a library song, and a playlist into songs, cues and one
 * service template. Reading parses files and works from lookup copies without touching the engine;
 * applying then commits what was read. For a playlist, the read holds a list of distinct documents
 * and a list of items that point into it by index, and apply builds a list of song ids with the
 * same indexes. Documents already imported and unchanged are not parsed again, but apply checks
 * them against the live store and engine first and gives up with no result if they no longer hold.
 */
#include "inbox/ProPresenterAdapter.h"

#include "documents/Fingerprint.h"
#include "engine/KelvaneEngine.h"
#include "import/ImportKinds.h"
#include "import/propresenter/PlaylistReader.h"
#include "import/propresenter/Presentation.h"
#include "import/propresenter/PresentationFiles.h"
#include "import/propresenter/Pro6Document.h"
#include "inbox/ImporterFunctions.h"
#include "inbox/SongFileImport.h"
#include "inbox/SourceMappingStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Passed to both presentation readers, so a document gets the same limit whether it is imported
// alone or through a playlist.
constexpr int kLinesPerSlide = 2;

QString noLyrics()
{
    return QCoreApplication::translate("ProPresenterAdapter", "no lyrics in it");
}

// Fills the documents and items of the read. Entries A, B, A give the documents A, B and the items
// 0, 1, 0. A document that can't be parsed keeps its place with no song, so the indexes stay
// valid.
void readPlaylist(ImportRead& read, const ImportLookups& lookups, const ProPresenterAdapter::Readers& readers)
{
    const QFileInfo info(read.path);
    // When the playlist is a folder, its content is read from the file "data" inside it.
    const QString document = info.isDir() ? QDir(read.path).filePath(u"data"_s) : read.path;
    const propresenter::PlaylistImport playlist = propresenter::readPlaylistFile(document, QString());
    if (!playlist.ok) {
        read.ok = false;
        read.error = playlist.error;
        return;
    }
    read.playlistName = playlist.name;

    // A document named by many items is fingerprinted and read once: files by path,
    // embedded bytes by item name and the bytes they share.
    QHash<QString, int> byFile;
    // One item name can stand for different contents, hence a list per name. Two entries "Intro"
    // with different bytes become two documents, and a third with the bytes of the first gets the
    // first one's index.
    QHash<QString, QList<std::pair<QByteArray, int>>> byEmbedded;
    for (const propresenter::PlaylistEntry& entry : playlist.entries) {
        const bool embedded = !entry.data.isEmpty();
        // Such entries leave no item at all. The underscore rule is applied to files only, not to
        // embedded documents.
        if (!embedded && (entry.path.isEmpty() || propresenter::hasUnderscorePrefix(entry.path)))
            continue;

        int index = -1;
        bool fresh = false;
        if (embedded) {
            const QString source = sourceKey(read.path, entry.name);
            QList<std::pair<QByteArray, int>>& seen = byEmbedded[source];
            for (const auto& [bytes, known] : std::as_const(seen)) {
                // Entries sharing one buffer match on the pointer, which spares comparing the
                // contents; equal copies still match on the second test.
                if (bytes.constData() == entry.data.constData() || bytes == entry.data) {
                    index = known;
                    break;
                }
            }
            if (index < 0) {
                ImportRead::Document item{source, dataFingerprint(entry.data), {}, std::nullopt};
                index = int(read.documents.size());
                fresh = true;
                seen.append({entry.data, index});
                read.documents.append(item);
            }
        } else {
            const QString source = sourceKey(entry.path);
            index = byFile.value(source, -1);
            if (index < 0) {
                index = int(read.documents.size());
                fresh = true;
                byFile.insert(source, index);
                read.documents.append({source, readers.fileFingerprint(entry.path), {}, std::nullopt});
            }
        }
        // Repeats get an item too, which keeps the playlist order and each entry's own header;
        // only the first sight of a document goes on to be looked up and parsed.
        read.items.append({index, entry.header});
        if (!fresh)
            continue;
        // Nothing may be appended to the documents while this reference is in use, since growing
        // the list can move its elements.
        ImportRead::Document& item = read.documents[index];

        const auto earlier = lookups.mappings.constFind(item.source);
        // An empty fingerprint on either side rules out reuse, as two unknown states would
        // otherwise compare equal. The song must also still be among the known ids, or it would
        // have to be imported anew.
        if (!item.fingerprint.isEmpty() && earlier != lookups.mappings.cend() && !earlier->fingerprint.isEmpty()
            && earlier->fingerprint == item.fingerprint && earlier->target.kind == SourceMapping::Target::libraryEntry
            && lookups.songIds.contains(earlier->target.id)) {
            item.reusedSongId = earlier->target.id;
            continue;
        }
        const propresenter::PresentationImport presentation = embedded
            ? readers.fromBytes(entry.data, entry.name, kLinesPerSlide)
            : readers.fromFile(entry.path, kLinesPerSlide);
        // The document stays without a song, and apply then passes over its items instead of
        // failing the whole playlist.
        if (!presentation.ok)
            continue;
        Song song = propresenter::songFromPresentation(presentation);
        if (!song.sections.isEmpty())
            item.song = std::move(song);
    }
}

// Checks first, then commits songs, cues with their notes, and the template, each step using the
// ids from the one before. An empty optional means the read is out of date and nothing was
// changed; a playlist that couldn't be read gives a failed result instead.
std::optional<ImportResult> applyPlaylist(const ImportRead& read, const ImportContext& context)
{
    KelvaneEngine& engine = *context.engine;
    ImportResult result;
    if (!read.ok) {
        result.ok = false;
        result.message = read.error;
        return result;
    }

    // A song the copies said was there and unchanged must still be, before anything changes.
    for (const ImportRead::Document& document : read.documents) {
        if (document.reusedSongId.isEmpty())
            continue;
        // Without a store nothing can be confirmed, so a single reused song is enough to give up.
        const std::optional<SourceMapping> now = context.store ? context.store->find(document.source) : std::nullopt;
        if (!now || now->fingerprint != document.fingerprint || now->target.kind != SourceMapping::Target::libraryEntry
            || now->target.id != document.reusedSongId || !engine.songById(document.reusedSongId))
            return std::nullopt;
    }

    QStringList songIds;
    songIds.reserve(read.documents.size());
    for (const ImportRead::Document& document : read.documents) {
        QString songId = document.reusedSongId;
        if (songId.isEmpty() && document.song) {
            if (const std::optional<SourceMapping> mapping =
                    commitMappedSong(*document.song, document.source, document.fingerprint, context)) {
                result.targets.append(*mapping);
                songId = mapping->target.id;
            }
        }
        // Appended even when empty: the items index this list by document number, so leaving one
        // out would shift the songs after it.
        songIds.append(songId);
    }

    // One operator note per cue, the header the item order leaves last: one save each.
    QStringList cueIds;
    QHash<QString, QString> notes;
    for (const ImportRead::Item& item : read.items) {
        const QString& songId = songIds.at(item.document);
        if (songId.isEmpty())
            continue;
        engine.addSongCue(songId);
        // A song that has no cue under its id after the call is kept out of the notes and the
        // template.
        if (!engine.cueById(songId))
            continue;
        // Inserting replaces the earlier header while the cue keeps its first position. Song X
        // under "Opening", Y, then X under "Closing" gives the cues X, Y, with the note "Closing"
        // on X.
        notes.insert(songId, item.header);
        if (!cueIds.contains(songId))
            cueIds.append(songId);
    }
    for (const QString& cueId : std::as_const(cueIds)) {
        const Cue* cue = engine.cueById(cueId);
        if (cue && cue->operatorNote != notes.value(cueId))
            engine.setCueOperatorNote(cueId, notes.value(cueId));
    }

    // No template is made for a playlist without cues, but mappings of songs committed above still
    // go back in the targets.
    if (cueIds.isEmpty()) {
        result.message = QCoreApplication::translate("ProPresenterAdapter", "no songs found");
        return result;
    }
    // The playlist name is part of the key, so the same file with a renamed playlist doesn't find
    // its earlier template and gets a new id.
    const QString templateSource = sourceKey(read.path, u"playlist:"_s + read.playlistName);
    const std::optional<SourceMapping> earlier = context.store ? context.store->find(templateSource) : std::nullopt;
    ServiceTemplate plan;
    // The earlier id is taken without asking whether the engine still has that template. A new id
    // is drawn with a test that reports ids already in use.
    plan.id = earlier && earlier->target.kind == SourceMapping::Target::serviceTemplate
        ? earlier->target.id
        : drawnId(u"st-"_s, [&engine](const QString& id) {
              return std::any_of(engine.serviceTemplates.cbegin(), engine.serviceTemplates.cend(),
                                 [&id](const ServiceTemplate& t) { return t.id == id; });
          });
    plan.name = read.playlistName;
    plan.cueIDs = cueIds;
    engine.upsertServiceTemplate(plan);
    result.targets.append(
        importedMapping(templateSource, read.fingerprint, SourceMapping::Target::serviceTemplate, plan.id));
    result.message = QCoreApplication::translate("ProPresenterAdapter", "service “%1”").arg(read.playlistName);
    return result;
}

} // namespace

// The values are given by position, so their order must follow the members of Readers.
ProPresenterAdapter::Readers ProPresenterAdapter::Readers::standard()
{
    return {&propresenter::readPresentation, &propresenter::readPresentationFile, &ryx::fileFingerprint};
}

bool ProPresenterAdapter::canImport(const QString& path) const
{
    const int kind = ImportKinds::kindOf(path);
    return kind == ImportKinds::ProPresenterLegacy || kind == ImportKinds::ProPresenter7
        || kind == ImportKinds::ProPresenterPlaylist;
}

ImportRead ProPresenterAdapter::read(const QString& path, const QString& fingerprint,
                                     const ImportLookups& lookups) const
{
    // Initialised once, even when the first calls come from several threads.
    static const Readers readers = Readers::standard();
    return read(path, fingerprint, lookups, readers);
}

ImportRead ProPresenterAdapter::read(const QString& path, const QString& fingerprint, const ImportLookups& lookups,
                                     const Readers& readers)
{
    ImportRead read;
    read.path = path;
    read.fingerprint = fingerprint;
    read.kind = ImportKinds::kindOf(path);
    switch (read.kind) {
    case ImportKinds::ProPresenter7: {
        const propresenter::PresentationImport presentation = readers.fromFile(path, kLinesPerSlide);
        if (presentation.ok) {
            Song song = propresenter::songFromPresentation(presentation);
            if (!song.sections.isEmpty())
                read.song = std::move(song);
        }
        if (!read.song) {
            read.ok = false;
            read.error = noLyrics();
        }
        break;
    }
    case ImportKinds::ProPresenterPlaylist:
        readPlaylist(read, lookups, readers);
        break;
    // Legacy documents land here. One that parses but has no sections leaves the read ok without a
    // song, which apply reports as having no lyrics.
    default: {
        const propresenter::Pro6Document document = propresenter::readPro6File(path);
        if (!document.ok) {
            read.ok = false;
            read.error = document.error;
            break;
        }
        Song song = SongFileImport::songFromSlides(document.title, document.slides);
        if (!song.sections.isEmpty())
            read.song = std::move(song);
        break;
    }
    }
    return read;
}

std::optional<ImportResult> ProPresenterAdapter::apply(const ImportRead& read, const ImportContext& context) const
{
    if (read.kind == ImportKinds::ProPresenterPlaylist) {
        // Hundreds of songs and cues: saved and announced once, not once per item.
        context.engine->beginEditBatch();
        // applyPlaylist returns from several places, so the batch is opened and closed around it,
        // which pairs the two calls for each of those returns.
        std::optional<ImportResult> result = applyPlaylist(read, context);
        context.engine->endEditBatch();
        return result;
    }

    ImportResult result;
    if (!read.ok || !read.song) {
        result.ok = false;
        result.message = read.ok ? noLyrics() : read.error;
        return result;
    }
    QString title;
    // The title for the message is filled in by this call, so it is used only after the mapping is
    // known to exist.
    const std::optional<SourceMapping> mapping =
        commitMappedSong(*read.song, sourceKey(read.path), read.fingerprint, context, &title);
    if (!mapping) {
        result.ok = false;
        result.message = noLyrics();
        return result;
    }
    result.targets.append(*mapping);
    result.message = QCoreApplication::translate("ProPresenterAdapter", "“%1” in the Library").arg(title);
    return result;
}

} // namespace ryx
