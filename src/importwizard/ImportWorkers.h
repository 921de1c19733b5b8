#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

// The wizard's file work off the GUI thread: its folder scans and its runs' reads.
namespace ryx {

// Shared by the wizard's jobs. Static, so that leaving the program waits for a read still
// returning rather than cutting it off.
QThreadPool& importWorkers();

// What a worker's job shares with the object that asked for it: never that object.
struct WorkerHandOff {
    std::atomic_bool cancelled{false};
    std::mutex mutex;
    QObject* receiver = nullptr; // cleared when the receiver goes; guarded by `mutex`
};

// Runs `work` on a worker, then `done` with its result on the receiver's thread, unless
// the job was cancelled or its receiver deleted meanwhile: then the result is dropped.
template<typename Work, typename Done>
void runOnWorker(const std::shared_ptr<WorkerHandOff>& state, Work work, Done done)
{
    importWorkers().start([state, work = std::move(work), done = std::move(done)]() mutable {
        if (state->cancelled.load())
            return;
        auto result = work();
        std::lock_guard lock(state->mutex);
        if (!state->receiver || state->cancelled.load())
            return;
        QMetaObject::invokeMethod(
            state->receiver,
            [done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); },
            Qt::QueuedConnection);
    });
}

} // namespace ryx
