#pragma once

#include "inbox/ExternalImporter.h"

namespace ryx {

// Decks, PDFs, Keynote files, images, video and audio, added to the media library where
// they lie (no managed copy) and to the media playlist the caller names. Nothing to read
// ahead: the engine looks at the file itself.
class MediaFileImporter : public ExternalImporter {
public:
    bool canImport(const QString& path) const override;
    bool wantsMediaPlaylist() const override { return true; }
    ImportRead read(const QString& path, const QString& fingerprint, const ImportLookups& lookups) const override;
    std::optional<ImportResult> apply(const ImportRead& read, const ImportContext& context) const override;
};

} // namespace ryx
