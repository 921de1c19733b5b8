/*
 * Takes media files into the engine's library where they lie and files them in the playlist the
 * caller names. The read step only carries path, fingerprint and kind across, so the work happens
 * in apply, which needs the engine. There an earlier mapping for the same path decides between
 * repointing an existing asset and adding a new one, and the resulting mapping goes back in the
 * result.
 */
#include "inbox/MediaFileImporter.h"

#include "engine/KelvaneEngine.h"
#include "import/ImportKinds.h"
#include "inbox/ImporterFunctions.h"
#include "inbox/SourceMappingStore.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ryx {

bool MediaFileImporter::canImport(const QString& path) const
{
    const int kind = ImportKinds::kindOf(path);
    // Leans on the numeric order of ImportKinds: each kind numbered from SlideDeck to Audio is
    // accepted, so renumbering changes what is imported.
    return kind >= ImportKinds::SlideDeck && kind <= ImportKinds::Audio;
}

ImportRead MediaFileImporter::read(const QString& path, const QString& fingerprint, const ImportLookups&) const
{
    ImportRead read;
    read.path = path;
    read.fingerprint = fingerprint;
    read.kind = ImportKinds::kindOf(path);
    return read;
}

std::optional<ImportResult> MediaFileImporter::apply(const ImportRead& read, const ImportContext& context) const
{
    KelvaneEngine& engine = *context.engine;
    const QString source = sourceKey(read.path);
    ImportResult result;

    QString assetId;
    const std::optional<SourceMapping> earlier = context.store ? context.store->find(source) : std::nullopt;
    if (earlier && earlier->target.kind == SourceMapping::Target::mediaAsset
        && engine.mediaAssetById(earlier->target.id)) {
        // Keeps the asset id, so importing a path again doesn't add a second asset. A mapping
        // whose asset is gone takes the other branch.
        assetId = earlier->target.id;
        engine.setMediaAssetSourceAndClearThumbnail(assetId, read.path);
    } else {
        assetId = engine.addMediaFile(read.path, false);
    }
    // A mapping to no asset would have the file skipped as imported for good.
    if (assetId.isEmpty()) {
        result.ok = false;
        result.message = QCoreApplication::translate("MediaFileImporter", "couldn't be added to the media library");
        return result;
    }
    if (!context.mediaPlaylistId.isEmpty())
        engine.addAssetToPlaylist(context.mediaPlaylistId, assetId);
    result.targets.append(importedMapping(source, read.fingerprint, SourceMapping::Target::mediaAsset, assetId));
    result.message = QFileInfo(read.path).fileName();
    return result;
}

} // namespace ryx
