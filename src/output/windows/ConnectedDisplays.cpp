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

QScreen* lastConnectedDisplayNamed(const QString& name)
{
    QScreen* found = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            found = screen;
    }
    return found;
}

} // namespace ryx
