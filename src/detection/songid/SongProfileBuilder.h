#pragma once

#include "detection/LatestBuild.h"
#include "detection/songid/SongMatcher.h"

#include <QList>
#include <QObject>

#include <functional>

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

    void request(const QList<Cue>& runningOrder, const QList<Song>& songs);
    bool isBusy() const { return m_build.isBusy(); }

    // Tests: runs on the worker at the start of every build.
    std::function<void()> onWorker;

signals:
    void built(const ryx::SongProfiles& profiles);

private:
    struct Lyrics {
        QList<Cue> runningOrder;
        QList<Song> songs;
    };
    LatestBuild<Lyrics, SongProfiles> m_build; // last: waits for its worker first
};

} // namespace ryx
