#pragma once

#include "inbox/ExternalImporter.h"

namespace ryx {

// The program's own song documents and playlist and theme packages, through the document
// functions: the read half unpacks and reads, the apply half commits.
class RyxFileImporter : public ExternalImporter {
public:
    bool canImport(const QString& path) const override;
    ImportRead read(const QString& path, const QString& fingerprint, const ImportLookups& lookups) const override;
    std::optional<ImportResult> apply(const ImportRead& read, const ImportContext& context) const override;
};

} // namespace ryx
