#include "appcommon/ShortcutTip.h"

using namespace Qt::StringLiterals;

namespace ryx {

QString shortcutTip(const QString& tip, const QKeySequence& keys)
{
    if (keys.isEmpty())
        return tip;
    return u"%1 (%2)"_s.arg(tip, keys.toString(QKeySequence::NativeText));
}

} // namespace ryx
