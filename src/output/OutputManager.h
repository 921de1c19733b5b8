#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QScreen;

namespace ryx {

// Watches the displays and folds every burst of display events (connected, disconnected,
// moved, resized, re-scaled) into one notification from the event loop, which sees the
// final state: the subscribers run in subscription order, then displaysChanged.
class OutputManager : public QObject {
    Q_OBJECT

public:
    explicit OutputManager(QObject* parent = nullptr);
    ~OutputManager() override;

    // An empty callback is ignored. Subscribers live as long as the manager.
    void subscribe(std::function<void()> callback);
    // Asks for one notification; further calls before it runs add nothing.
    void scheduleNotify();
    // Follows one display's geometry and pixel density; null is ignored.
    void watchScreen(QScreen* screen);

signals:
    void displaysChanged(int screenCount);

private:
    void notify();

    QList<std::function<void()>> subscribers_;
    bool pending_ = false;
};

} // namespace ryx
