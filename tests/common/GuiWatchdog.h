#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace ryx::test {

// How long the GUI thread went without turning its event loop while an operation ran: a
// precise timer fires every couple of milliseconds, and the longest time between two of
// its firings is the longest the window, the outputs and the previews stood still. A call
// made straight from the test between start() and stop() counts as well, as it holds the
// turn it runs in. Shared by the tests and the benchmarks.
// Beside it, the same gap less the time the thread stood ready while other processes had the
// cores (the kernel's run-queue wait for this thread): what the window itself spent working
// or waiting. A wait on disk, network or a lock still counts in full; a busy machine does not.
class GuiWatchdog : public QObject {
public:
    static constexpr double kFrameMs = 1000.0 / 60.0;

    GuiWatchdog()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(2);
        connect(&m_timer, &QTimer::timeout, this, &GuiWatchdog::turn);
        // Read by the GUI thread only, so "thread-self" is that thread.
        m_schedstat = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    }

    ~GuiWatchdog() override
    {
        if (m_schedstat >= 0)
            ::close(m_schedstat);
    }

    void start()
    {
        m_longestNs = 0;
        m_longestOwnNs = 0;
        m_clock.start();
        m_lastNs = 0;
        m_lastReadyNs = readyNs();
        m_timer.start();
    }

    // Counts the time since the last turn, so an operation still holding the thread when
    // it is stopped is not missed.
    void stop()
    {
        turn();
        m_timer.stop();
    }

    qint64 longestGapMs() const { return m_longestNs / 1000000; }
    qint64 longestOwnGapMs() const { return m_longestOwnNs / 1000000; }
    double longestGapFrames() const { return double(m_longestNs) / 1e6 / kFrameMs; }

    // Turns the event loop until `done` holds or `timeoutMs` passed, without the sleeps of
    // QTest::qWaitFor that would count as gaps; false on the time-out.
    template <typename Done>
    static bool spinUntil(Done done, int timeoutMs)
    {
        const QDeadlineTimer deadline(timeoutMs);
        // Wakes the wait below when nothing else arrives.
        QTimer wake;
        wake.start(5);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return true;
    }

    // Runs `operation`, then turns the loop until `done` holds; the longest gap in ms, or -1
    // when `done` never came within `timeoutMs`.
    template <typename Operation, typename Done>
    qint64 measure(Operation operation, Done done, int timeoutMs = 30000)
    {
        start();
        operation();
        const bool came = spinUntil(done, timeoutMs);
        stop();
        return came ? longestGapMs() : -1;
    }

private:
    void turn()
    {
        const qint64 now = m_clock.nsecsElapsed();
        const qint64 ready = readyNs();
        m_longestNs = std::max(m_longestNs, now - m_lastNs);
        m_longestOwnNs = std::max(m_longestOwnNs, now - m_lastNs - std::max<qint64>(0, ready - m_lastReadyNs));
        m_lastNs = now;
        m_lastReadyNs = ready;
    }

    // The thread's time spent ready to run but not running, in ns; 0 where the kernel does
    // not say.
    qint64 readyNs() const
    {
        if (m_schedstat < 0)
            return 0;
        char text[96] = {};
        const ssize_t read = ::pread(m_schedstat, text, sizeof text - 1, 0);
        if (read <= 0)
            return 0;
        char* end = nullptr;
        std::strtoll(text, &end, 10); // time on the CPU
        return std::strtoll(end, nullptr, 10);
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
    qint64 m_lastReadyNs = 0;
    qint64 m_longestOwnNs = 0;
    int m_schedstat = -1;
};

} // namespace ryx::test
