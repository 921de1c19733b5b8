#include "inbox/ExternalImporter.h"

#include "engine/KelvaneEngine.h"
#include "inbox/SourceMappingStore.h"

namespace ryx {

ImportResult ExternalImporter::importFile(const QString& path, const QString& fingerprint,
                                          const ImportContext& context) const
{
    // On the GUI thread nothing changes between the copies and the apply, so a second
    // read always applies; the loop only stays sound should that ever change.
    for (;;) {
        if (std::optional<ImportResult> result = apply(read(path, fingerprint, ImportLookups::of(context)), context))
            return *result;
    }
}

ImportLookups ImportLookups::of(const ImportContext& context)
{
    ImportLookups lookups;
    if (context.store)
        lookups.mappings = context.store->mappings();
    if (context.engine) {
        lookups.songIds.reserve(context.engine->songs.size());
        for (const Song& song : std::as_const(context.engine->songs))
            lookups.songIds.insert(song.id);
    }
    return lookups;
}

} // namespace ryx
