/*
 * Turns display signals into one deferred pass over the subscribers. The constructor connects the
 * signals, scheduleNotify sets pending_ and queues a zero timer, and notify clears the flag, runs
 * the callbacks and emits the screen count.
 */
#include "output/OutputManager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace ryx {

OutputManager::OutputManager(QObject* parent)
    : QObject(parent)
{
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watchScreen(screen);
        scheduleNotify();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &OutputManager::scheduleNotify);
    // screenAdded reports later arrivals only, so displays already present are connected here. No
    // notification is scheduled for them.
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens)
        watchScreen(screen);
}

OutputManager::~OutputManager() = default;

void OutputManager::subscribe(std::function<void()> callback)
{
    if (callback)
        subscribers_.append(std::move(callback));
}

void OutputManager::scheduleNotify()
{
    if (pending_)
        return;
    pending_ = true;
    // With this as context, the timer makes no call if the manager is destroyed before it fires.
    QTimer::singleShot(0, this, &OutputManager::notify);
}

void OutputManager::watchScreen(QScreen* screen)
{
    if (!screen)
        return;
    connect(screen, &QScreen::geometryChanged, this, &OutputManager::scheduleNotify);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &OutputManager::scheduleNotify);
}

void OutputManager::notify()
{
    // Cleared first so that a change made by a subscriber asks for a fresh notification.
    pending_ = false;
    // A copy: a subscriber may subscribe another.
    const QList<std::function<void()>> subscribers = subscribers_;
    for (const std::function<void()>& callback : subscribers)
        callback();
    emit displaysChanged(static_cast<int>(QGuiApplication::screens().size()));
}

} // namespace ryx
