#pragma once

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QSize>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>

// The offscreen platform's one display reconfigured at run time, for widgets that work in
// device pixels. Needs the private Gui target (Qt6::GuiPrivate).
namespace ryx::test {

inline bool setOffscreenDisplay(QSize size, qreal devicePixelRatio)
{
    if (const QScreen* primary = QGuiApplication::primaryScreen();
        primary && primary->size() == size && primary->devicePixelRatio() == devicePixelRatio)
        return true;
    using SetConfiguration = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    const auto set = native ? reinterpret_cast<SetConfiguration>(native->nativeResourceForIntegration("setConfiguration"))
                            : nullptr;
    if (!set)
        return false;
    const QJsonObject screen{{QStringLiteral("name"), QStringLiteral("offscreen-test")},
                             {QStringLiteral("x"), 0},
                             {QStringLiteral("y"), 0},
                             {QStringLiteral("width"), size.width()},
                             {QStringLiteral("height"), size.height()},
                             {QStringLiteral("logicalDpi"), 96},
                             {QStringLiteral("logicalBaseDpi"), 96},
                             {QStringLiteral("dpr"), devicePixelRatio}};
    set(QJsonObject{{QStringLiteral("screens"), QJsonArray{screen}}}, native);
    QWindowSystemInterface::flushWindowSystemEvents();
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary && qFuzzyCompare(primary->devicePixelRatio(), devicePixelRatio);
}

} // namespace ryx::test
