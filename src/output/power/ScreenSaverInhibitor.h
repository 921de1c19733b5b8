#pragma once

#include <QDBusConnection>
#include <QObject>

#include <optional>

class QDBusPendingCallWatcher;

namespace ryx {

// Holds one inhibition of the session's screen saver (org.freedesktop.ScreenSaver) while
// asked to. Calls are asynchronous, so the GUI thread never waits on the bus; a release
// that arrives before the inhibition's cookie is applied when the cookie comes. Without a
// bus or a service nothing is held, and that is logged once.
class ScreenSaverInhibitor : public QObject {
    Q_OBJECT

public:
    explicit ScreenSaverInhibitor(const QDBusConnection& bus, QObject* parent = nullptr);
    ~ScreenSaverInhibitor() override;

    void inhibit();
    void uninhibit();
    bool holdsCookie() const { return cookie_.has_value(); }

private:
    void inhibitFinished(QDBusPendingCallWatcher* watcher);
    void sendUninhibit();
    void reportOnce(const QString& why);

    QDBusConnection bus_;
    bool wanted_ = false;
    bool inhibitPending_ = false;
    std::optional<uint> cookie_;
    bool reported_ = false;
};

} // namespace ryx
