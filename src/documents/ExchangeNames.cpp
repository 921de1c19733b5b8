#include "documents/ExchangeNames.h"

#include "model/theme/HorizontalAlignment.h"

namespace ryx {

// The exchange table is the store one; only the value type differs.
QString alignmentName(int alignment)
{
    return horizontalAlignmentWord(HorizontalAlignment(alignment));
}

int alignmentFromName(const QString& name)
{
    return int(horizontalAlignmentFromWord(name));
}

} // namespace ryx
