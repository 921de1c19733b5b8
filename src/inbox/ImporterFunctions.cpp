/*
 * Picks the importer for an inbox path, puts imported songs into the library and builds the
 * mappings that tie a source to its result. commitMappedSong tries three homes in a fixed order
 * and wraps the chosen song's id with importedMapping. It reads the mapping store but does not
 * write to it, so an import is remembered only if the caller records the returned mapping.
 */
#include "inbox/ImporterFunctions.h"

#include "documents/SongMatch.h"
#include "engine/KelvaneEngine.h"
#include "inbox/MediaFileImporter.h"
#include "inbox/ProPresenterAdapter.h"
#include "inbox/RyxFileImporter.h"
#include "inbox/SourceMappingStore.h"
#include "model/service/SongSlides.h"

#include <QCryptographicHash>

using namespace Qt::StringLiterals;

namespace ryx {

const ExternalImporter* findImporter(const QString& path)
{
    static const RyxFileImporter own;
    static const ProPresenterAdapter proPresenter;
    static const MediaFileImporter media;
    // The first match wins, so a path that two importers accept goes to the one listed earlier.
    for (const ExternalImporter* importer : {static_cast<const ExternalImporter*>(&own),
                                             static_cast<const ExternalImporter*>(&proPresenter),
                                             static_cast<const ExternalImporter*>(&media)}) {
        if (importer->canImport(path))
            return importer;
    }
    return nullptr;
}

std::optional<SourceMapping> commitMappedSong(Song song, const QString& source, const QString& fingerprint,
                                              const ImportContext& context, QString* title)
{
    if (song.sections.isEmpty())
        return std::nullopt;
    if (title)
        *title = song.title;
    KelvaneEngine& engine = *context.engine;

    const std::optional<SourceMapping> earlier = context.store ? context.store->find(source) : std::nullopt;
    if (earlier && earlier->target.kind == SourceMapping::Target::libraryEntry) {
        if (const Song* existing = engine.songById(earlier->target.id)) {
            song.id = existing->id;
            if (song.artist.isEmpty())
                song.artist = existing->artist;
            if (song.ccli.isEmpty())
                song.ccli = existing->ccli;
            if (song.copyright.isEmpty())
                song.copyright = existing->copyright;
            engine.upsertSong(song);
            return importedMapping(source, fingerprint, SourceMapping::Target::libraryEntry, song.id);
        }
    }

    // An equal song is reused as it stands: the mapping points at it and nothing of the import is
    // written.
    if (const Song* equal = findMatchingSong(song.title, slidesForSong(song), engine.songs))
        return importedMapping(source, fingerprint, SourceMapping::Target::libraryEntry, equal->id);

    song.id = drawnId(u"lib-"_s, [&engine](const QString& id) { return engine.songById(id) != nullptr; });
    const Song created = engine.createSong(song);
    return importedMapping(source, fingerprint, SourceMapping::Target::libraryEntry, created.id);
}

QString dataFingerprint(const QByteArray& bytes)
{
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    // Half of the digest's 64 hex digits are kept. 1500 bytes give "1500-" and 32 digits, so
    // inputs of different lengths always differ.
    return u"%1-%2"_s.arg(bytes.size()).arg(QString::fromLatin1(digest.left(32)));
}

SourceMapping importedMapping(const QString& source, const QString& fingerprint, int kind, const QString& id)
{
    SourceMapping mapping;
    mapping.source = source;
    mapping.fingerprint = fingerprint;
    mapping.target = {kind, id};
    mapping.updatedAt = QDateTime::currentDateTimeUtc();
    return mapping;
}

} // namespace ryx
