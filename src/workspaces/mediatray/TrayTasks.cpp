/*
 * Runs each task on a detached thread and counts it in a state that the threads share with this
 * object. Cancelling only sets flags; the work has to look at its own flag and return.
 */
#include "workspaces/mediatray/TrayTasks.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace ryx {

struct TrayTasks::State {
    mutable std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
    // Weak, so a flag lives only as long as its thread or a caller holds it.
    std::vector<std::weak_ptr<std::atomic_bool>> flags;
};

TrayTasks::TrayTasks()
    : state(std::make_shared<State>())
{
}

TrayTasks::~TrayTasks()
{
    cancelAll();
}

TrayTasks::Cancelled TrayTasks::start(std::function<void(const std::atomic_bool& cancelled)> work)
{
    auto flag = std::make_shared<std::atomic_bool>(false);
    {
        const std::lock_guard lock(state->mutex);
        // Counted before the thread exists, so a waitForAll() right after start() cannot miss it.
        ++state->running;
        // Drops the flags of finished tasks, or the list would grow with every start.
        std::erase_if(state->flags, [](const std::weak_ptr<std::atomic_bool>& weak) { return weak.expired(); });
        state->flags.push_back(flag);
    }
    // The thread keeps the state and the flag alive, so it may outlive the tray.
    std::thread([shared = state, flag, work = std::move(work)] {
        work(*flag);
        const std::lock_guard lock(shared->mutex);
        --shared->running;
        shared->ended.notify_all();
    }).detach();
    return flag;
}

void TrayTasks::cancelAll()
{
    const std::lock_guard lock(state->mutex);
    for (const std::weak_ptr<std::atomic_bool>& weak : state->flags) {
        if (const auto flag = weak.lock())
            flag->store(true);
    }
}

bool TrayTasks::waitForAll(int timeoutMs)
{
    std::unique_lock lock(state->mutex);
    // Waiting releases the mutex, so ending tasks can count down. With none running it returns
    // true at once.
    return state->ended.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return state->running == 0; });
}

int TrayTasks::runningCount() const
{
    const std::lock_guard lock(state->mutex);
    return state->running;
}

} // namespace ryx
