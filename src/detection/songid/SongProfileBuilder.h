#pragma once

#include "detection/songid/SongMatcher.h"

#include <QList>
#include <QObject>
#include <QThreadPool>

#include <functional>
#include <mutex>
#include <optional>

namespace ryx {

// Builds song profiles on a worker thread of its own from copies of the running order and
// library (implicitly shared: nothing is copied deeply on the GUI thread). The requests of
// one burst go into one build, started from the event loop; requests arriving while a build
// runs wait for it as one, and a build overtaken by a newer request is dropped, so only the
// newest lyrics are announced. Lives on the GUI thread and announces there.
class SongProfileBuilder : public QObject {
    Q_OBJECT

public:
    explicit SongProfileBuilder(QObject* parent = nullptr);
    // Waits for a build in progress, whose result is then dropped.
    ~SongProfileBuilder() override;

    void request(const QList<Cue>& runningOrder, const QList<Song>& songs);
    bool isBusy() const { return m_running || m_pending.has_value(); }

    // Tests: runs on the worker at the start of every build.
    std::function<void()> onWorker;

signals:
    void built(const ryx::SongProfiles& profiles);

private slots:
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
        SongProfiles profiles;
    };

    void startPending();
    void runJob(); // on the worker

    std::optional<Lyrics> m_pending;
    bool m_startScheduled = false;
    bool m_running = false;
    quint64 m_requested = 0;
    std::mutex m_handOver;
    std::optional<Job> m_job;
    std::optional<Result> m_result;
    QThreadPool m_pool; // last, so it is gone (and its worker done) first
};

} // namespace ryx
