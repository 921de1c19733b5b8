/*
 * Matches the name against Qt's current screen list on each call, so the pointer holds only while
 * that display stays connected.
 */
#include "output/windows/ConnectedDisplays.h"

#include <QGuiApplication>
#include <QScreen>

namespace ryx {

QScreen* connectedDisplayNamed(const QString& name)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

} // namespace ryx
