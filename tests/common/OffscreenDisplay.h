#pragma once

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QScreen>
#include <QString>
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

// A named display of the offscreen platform.
struct FakeDisplay {
    QString name;
    QRect geometry;
    int dpi = 96;
};

inline QJsonObject displayConfig(const FakeDisplay& d)
{
    return QJsonObject{{QStringLiteral("name"), d.name},
                       {QStringLiteral("x"), d.geometry.x()},
                       {QStringLiteral("y"), d.geometry.y()},
                       {QStringLiteral("width"), d.geometry.width()},
                       {QStringLiteral("height"), d.geometry.height()},
                       {QStringLiteral("logicalDpi"), d.dpi},
                       {QStringLiteral("logicalBaseDpi"), 96},
                       {QStringLiteral("dpr"), 1.0}};
}

// These displays, the first one primary, in place of the connected ones.
inline bool setDisplays(const QList<FakeDisplay>& displays)
{
    QJsonArray screens;
    for (const FakeDisplay& d : displays)
        screens.append(displayConfig(d));
    return setOffscreenConfiguration(QJsonObject{{QStringLiteral("screens"), screens}})
           && QGuiApplication::screens().size() == displays.size();
}

inline QScreen* screenNamed(const QString& name)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* s : screens) {
        if (s->name() == name)
            return s;
    }
    return nullptr;
}

} // namespace ryx::test
