#include "app/shell/CueKindReport.h"

using namespace Qt::StringLiterals;

namespace ryx {

QString cueKindReportName(CueKind kind)
{
    // The report names are the stored kind words, with custom and unknown kinds as "generic".
    const QString word = cueKindWord(kind);
    return word == u"custom"_s ? u"generic"_s : word;
}

} // namespace ryx
