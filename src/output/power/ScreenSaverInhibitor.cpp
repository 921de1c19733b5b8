#include "output/power/ScreenSaverInhibitor.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

Q_LOGGING_CATEGORY(lcKeepAwake, "ryx.keepawake")

const QString kService = u"org.freedesktop.ScreenSaver"_s;
const QString kPath = u"/org/freedesktop/ScreenSaver"_s;
const QString kInterface = u"org.freedesktop.ScreenSaver"_s;

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , bus_(bus)
{
}

// The service drops a connection's inhibitions when the connection goes, so nothing is
// left held when the program ends.
ScreenSaverInhibitor::~ScreenSaverInhibitor() = default;

void ScreenSaverInhibitor::inhibit()
{
    wanted_ = true;
    if (inhibitPending_ || cookie_)
        return;
    if (!bus_.isConnected()) {
        reportOnce(u"no D-Bus session bus"_s);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, u"Inhibit"_s);
    call << QCoreApplication::applicationName() << u"Presenting on air"_s;
    inhibitPending_ = true;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &ScreenSaverInhibitor::inhibitFinished);
}

void ScreenSaverInhibitor::uninhibit()
{
    wanted_ = false;
    // A pending inhibition is undone when its cookie arrives.
    if (cookie_)
        sendUninhibit();
}

void ScreenSaverInhibitor::inhibitFinished(QDBusPendingCallWatcher* watcher)
{
    watcher->deleteLater();
    inhibitPending_ = false;
    const QDBusPendingReply<uint> reply = *watcher;
    if (reply.isError()) {
        reportOnce(reply.error().name() + u": "_s + reply.error().message());
        return;
    }
    cookie_ = reply.value();
    if (!wanted_)
        sendUninhibit();
}

void ScreenSaverInhibitor::sendUninhibit()
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, u"UnInhibit"_s);
    call << *cookie_;
    cookie_.reset();
    // Nothing waits for the answer: there is nothing left to do when it fails.
    bus_.asyncCall(call);
}

void ScreenSaverInhibitor::reportOnce(const QString& why)
{
    if (reported_)
        return;
    reported_ = true;
    qCWarning(lcKeepAwake).noquote() << "The screen saver cannot be held off:" << why;
}

} // namespace ryx
