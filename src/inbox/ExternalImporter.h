#pragma once

#include "inbox/ImportContext.h"
#include "inbox/ImportLookups.h"
#include "inbox/ImportRead.h"
#include "inbox/ImportResult.h"

#include <QString>

#include <optional>

namespace ryx {

// One kind of file the inbox imports without asking. Each import is split in two: `read`
// does the file reads, fingerprints and parsing from copies, with no engine and no mapping
// store, and may run on a worker; `apply` makes the look-ups and engine calls on the GUI
// thread. `importFile` runs both.
class ExternalImporter {
public:
    virtual ~ExternalImporter() = default;
    virtual bool canImport(const QString& path) const = 0;
    // GUI thread. `fingerprint` is the path's content identity, stored into the mappings.
    virtual ImportResult importFile(const QString& path, const QString& fingerprint,
                                    const ImportContext& context) const;
    virtual bool wantsMediaPlaylist() const { return false; }

    // Any thread.
    virtual ImportRead read(const QString& path, const QString& fingerprint, const ImportLookups& lookups) const = 0;
    // GUI thread. Empty when the library no longer holds what the copies said (a song the
    // read reused was deleted meanwhile): nothing was changed, and the path is to be read
    // again with fresh copies.
    virtual std::optional<ImportResult> apply(const ImportRead& read, const ImportContext& context) const = 0;
};

} // namespace ryx
