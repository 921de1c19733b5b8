/*
 * Finds screens by role in one linear pass; a number no screen carries gives an empty list.
 */
#include "model/screens/ScreenModel.h"

namespace ryx {

QList<Screen> ScreenModel::screensWithRole(int role) const
{
    QList<Screen> result;
    for (const Screen& screen : screens) {
        if (int(screen.role) == role)
            result.append(screen);
    }
    return result;
}

} // namespace ryx
