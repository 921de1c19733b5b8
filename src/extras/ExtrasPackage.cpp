#include "extras/ExtrasPackage.h"

namespace ryx {

using namespace Qt::StringLiterals;

QString ExtrasPackage::sizeText() const
{
    if (sizeBytes <= 0)
        return u"—"_s;
    const double mib = double(sizeBytes) / 1048576.0;
    if (mib >= 1024.0)
        return u"%1 GB"_s.arg(mib / 1024.0, 0, 'f', 1);
    return u"%1 MB"_s.arg(mib, 0, 'f', 0);
}

} // namespace ryx
