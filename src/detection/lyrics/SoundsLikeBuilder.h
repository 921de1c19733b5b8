#pragma once

#include "detection/LatestBuild.h"
#include "detection/lyrics/SoundsLikeCorrector.h"
#include "model/service/Cue.h"
#include "model/service/Song.h"

#include <QList>
#include <QObject>

#include <functional>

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

    void request(const QList<Cue>& runningOrder, const QList<Song>& songs);
    // A build is running or waiting to start.
    bool isBusy() const { return m_build.isBusy(); }

    // Tests: runs on the worker at the start of every build.
    std::function<void()> onWorker;

signals:
    void built(const ryx::SoundsLikeCorrector& corrector);

private:
    struct Lyrics {
        QList<Cue> runningOrder;
        QList<Song> songs;
    };
    LatestBuild<Lyrics, SoundsLikeCorrector> m_build; // last: waits for its worker first
};

} // namespace ryx
