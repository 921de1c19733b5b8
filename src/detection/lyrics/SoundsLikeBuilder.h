#pragma once

#include "detection/lyrics/SoundsLikeCorrector.h"
#include "model/service/Cue.h"
#include "model/service/Song.h"

#include <QList>
#include <QObject>
#include <QThreadPool>

#include <functional>
#include <mutex>
#include <optional>

namespace ryx {

// Builds sounds-like correctors on a worker thread of its own, so that a large library
// never holds up the GUI thread. A request takes copies of the running order and library
// (implicitly shared: nothing is copied deeply on the GUI thread); the requests of one burst
// go into one build, started from the event loop, and requests arriving while a build runs
// wait for it as one. A build overtaken by a newer request is dropped: only the newest
// lyrics are ever announced. Lives on the GUI thread and announces there.
class SoundsLikeBuilder : public QObject {
    Q_OBJECT

public:
    explicit SoundsLikeBuilder(QObject* parent = nullptr);
    // Waits for a build in progress, whose result is then dropped.
    ~SoundsLikeBuilder() override;

    void request(const QList<Cue>& runningOrder, const QList<Song>& songs);
    // A build is running or waiting to start.
    bool isBusy() const { return m_running || m_pending.has_value(); }

    // Tests: runs on the worker at the start of every build.
    std::function<void()> onWorker;

signals:
    void built(const ryx::SoundsLikeCorrector& corrector);

private slots:
    // The worker's result, taken on the GUI thread.
    void deliver();

private:
    struct Lyrics {
        QList<Cue> runningOrder;
        QList<Song> songs;
    };
    struct Job {
        Lyrics lyrics;
        quint64 generation = 0;
        std::function<void()> hook;
    };
    struct Result {
        quint64 generation = 0;
        SoundsLikeCorrector corrector;
    };

    void startPending();
    void runJob(); // on the worker

    std::optional<Lyrics> m_pending;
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
