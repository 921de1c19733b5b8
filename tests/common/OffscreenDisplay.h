#pragma once

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QSize>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>

// The offscreen platform's displays reconfigured at run time, the way the system plugs,
// unplugs and changes them: every screen event of one configuration is delivered before the
// event loop turns again. Needs the private Gui target (Qt6::GuiPrivate).
namespace ryx::test {

// Hands the offscreen platform a configuration {"screens": [...]}; false where the platform
// offers no such hook.
inline bool setOffscreenConfiguration(const QJsonObject& configuration)
{
    using SetConfiguration = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    const auto set = native ? reinterpret_cast<SetConfiguration>(native->nativeResourceForIntegration("setConfiguration"))
                            : nullptr;
    if (!set)
        return false;
    set(configuration, native);
    QWindowSystemInterface::flushWindowSystemEvents();
    return true;
}

// One display of that size and pixel ratio, for widgets that work in device pixels.
inline bool setOffscreenDisplay(QSize size, qreal devicePixelRatio)
{
    if (const QScreen* primary = QGuiApplication::primaryScreen();
        primary && primary->size() == size && primary->devicePixelRatio() == devicePixelRatio)
        return true;
    const QJsonObject screen{{QStringLiteral("name"), QStringLiteral("offscreen-test")},
                             {QStringLiteral("x"), 0},
                             {QStringLiteral("y"), 0},
                             {QStringLiteral("width"), size.width()},
                             {QStringLiteral("height"), size.height()},
                             {QStringLiteral("logicalDpi"), 96},
                             {QStringLiteral("logicalBaseDpi"), 96},
                             {QStringLiteral("dpr"), devicePixelRatio}};
    if (!setOffscreenConfiguration(QJsonObject{{QStringLiteral("screens"), QJsonArray{screen}}}))
        return false;
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary && qFuzzyCompare(primary->devicePixelRatio(), devicePixelRatio);
}

} // namespace ryx::test
