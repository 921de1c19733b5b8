#pragma once

#include <QObject>

#include <functional>

namespace ryx {

// The GUI-thread end of a LatestBuild: a worker wakes it by name through a queued call, so
// nothing the worker allocates is handed across threads but the event Qt itself queues.
// Posted wake-ups die with it.
class LatestBuildWake : public QObject {
    Q_OBJECT

public:
    explicit LatestBuildWake(std::function<void()> onWake)
        : m_onWake(std::move(onWake))
    {
    }

public slots:
    void wake() { m_onWake(); }

private:
    std::function<void()> m_onWake;
};

} // namespace ryx
