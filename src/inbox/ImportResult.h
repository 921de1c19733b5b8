#pragma once

#include "inbox/SourceMapping.h"

#include <QList>
#include <QString>

namespace ryx {

// What one import gave: the mappings for the caller to record, and the line for the inbox
// log (what was imported, or why not).
struct ImportResult {
    bool ok = true;
    QList<SourceMapping> targets;
    QString message;
};

} // namespace ryx
