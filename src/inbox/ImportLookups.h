#pragma once

#include "inbox/SourceMapping.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace ryx {

struct ImportContext;

// What a read half may know of the library: copies taken on the GUI thread, so that the
// read can run on a worker while the engine and the store go on changing. The mapping hash
// is implicitly shared, so the copy costs nothing until the store next writes.
struct ImportLookups {
    QHash<QString, SourceMapping> mappings;
    QSet<QString> songIds;

    // GUI thread.
    static ImportLookups of(const ImportContext& context);
};

} // namespace ryx
