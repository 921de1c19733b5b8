#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace ryx {

// The media tray's file-system work, off the GUI thread. Every task runs on a thread of
// its own with a cancel flag. Threads are never joined: a file test on a dead network
// share can block for minutes, and neither destroying the tray nor quitting may wait for
// it longer than waitForAll's time-out.
class TrayTasks {
public:
    using Cancelled = std::shared_ptr<std::atomic_bool>;

    TrayTasks();
    // Cancels every task and waits for none.
    ~TrayTasks();

    TrayTasks(const TrayTasks&) = delete;
    TrayTasks& operator=(const TrayTasks&) = delete;

    // Runs work on a new thread with the task's flag, which is also returned so a newer
    // task can cancel an older one. The work posts its own results to the GUI thread.
    Cancelled start(std::function<void(const std::atomic_bool& cancelled)> work);
    void cancelAll();
    // Waits up to timeoutMs for the running tasks to end; false when one still runs.
    bool waitForAll(int timeoutMs);
    int runningCount() const;

private:
    struct State;
    std::shared_ptr<State> state;
};

} // namespace ryx
