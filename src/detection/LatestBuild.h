#pragma once

#include "detection/LatestBuildWake.h"

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <mutex>
#include <optional>

namespace ryx {

// The hand-over of an owner that builds something heavy on a worker thread of its own:
// one build at a time, requests arriving while one runs wait for it as one, and a build
// overtaken by a newer request is dropped, so only the newest result reaches `deliver`, on
// the owner's thread. A member of its owner (which lives on the GUI thread); destroying it
// waits for a build in progress, whose result is then dropped.
template<typename Input, typename Output>
class LatestBuild {
public:
    using Build = std::function<Output(Input&)>;        // on the worker
    using Deliver = std::function<void(const Output&)>; // on the owner's thread

    enum class Start {
        AtOnce,
        // The rest of this event-loop turn's burst lands in the same build.
        NextTurn,
    };

    // `hook`, read on the owner's thread when each build starts, runs on the worker first
    // (tests hold builds there).
    LatestBuild(QObject* owner, Start start, Build build, Deliver deliver, const std::function<void()>* hook)
        : m_owner(owner)
        , m_start(start)
        , m_build(std::move(build))
        , m_deliver(std::move(deliver))
        , m_hook(hook)
        , m_wake([this] { takeResult(); })
    {
        m_pool.setMaxThreadCount(1);
    }

    ~LatestBuild()
    {
        m_pool.waitForDone();
        const std::lock_guard lock(m_handOver);
    }

    LatestBuild(const LatestBuild&) = delete;
    LatestBuild& operator=(const LatestBuild&) = delete;

    void request(Input input)
    {
        ++m_requested;
        m_pending = std::move(input);
        if (m_running)
            return;
        if (m_start == Start::AtOnce) {
            startPending();
        } else if (!m_startScheduled) {
            m_startScheduled = true;
            QTimer::singleShot(0, m_owner, [this] {
                m_startScheduled = false;
                startPending();
            });
        }
    }

    // A build is running or waiting to start.
    bool isBusy() const { return m_running || m_pending.has_value(); }

private:
    struct Job {
        Input input;
        quint64 generation = 0;
        std::function<void()> hook;
    };
    struct Result {
        quint64 generation = 0;
        Output output;
    };

    void startPending()
    {
        if (m_running || !m_pending)
            return;
        m_running = true;
        {
            const std::lock_guard lock(m_handOver);
            m_job = Job{std::move(*m_pending), m_requested, m_hook ? *m_hook : std::function<void()>()};
        }
        m_pending.reset();
        m_pool.start([this] { runJob(); });
    }

    void runJob()
    {
        std::optional<Result> done;
        {
            Job job;
            {
                const std::lock_guard lock(m_handOver);
                job = std::move(*m_job);
                m_job.reset();
            }
            if (job.hook)
                job.hook();
            done = Result{job.generation, m_build(job.input)};
        }
        // The wake-up is posted under the lock: the destructor takes it after the pool is
        // done, so nothing of this worker overlaps the owner's end, and a wake-up still
        // queued for a destroyed owner is discarded with it.
        const std::lock_guard lock(m_handOver);
        m_result = std::move(done);
        QMetaObject::invokeMethod(&m_wake, "wake", Qt::QueuedConnection);
    }

    void takeResult()
    {
        std::optional<Result> result;
        {
            const std::lock_guard lock(m_handOver);
            result.swap(m_result);
        }
        if (!result)
            return;
        m_running = false;
        const bool stale = result->generation != m_requested;
        if (m_pending)
            startPending();
        if (!stale)
            m_deliver(result->output);
    }

    QObject* m_owner = nullptr;
    Start m_start = Start::AtOnce;
    Build m_build;
    Deliver m_deliver;
    const std::function<void()>* m_hook = nullptr;
    LatestBuildWake m_wake;

    std::optional<Input> m_pending;
    bool m_startScheduled = false;
    bool m_running = false;
    quint64 m_requested = 0; // generation of the newest request
    // The job goes to the worker and its result comes back under this lock, so the hand-over
    // is ordered by the lock itself, not by whatever carries the wake-up.
    std::mutex m_handOver;
    std::optional<Job> m_job;
    std::optional<Result> m_result;
    QThreadPool m_pool; // last, so it is gone (and its worker done) first
};

} // namespace ryx
