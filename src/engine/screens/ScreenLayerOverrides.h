#pragma once

#include <QHash>
#include <QSet>
#include <QString>

namespace ryx {

// The layers the operator cleared from a screen or output at run time, by its id. The
// names are the output code's ("slide", "media", "props", "lowerthird", "messages"), not
// layer key words. Process-wide, memory only, GUI thread only; whoever changes an entry
// announces it to the outputs.
QHash<QString, QSet<QString>>& screenLayerOverrides();

} // namespace ryx
