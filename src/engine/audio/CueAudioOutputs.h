#pragma once

#include "engine/audio/CueAudioSink.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>
#include <vector>

namespace ryx {

class PcmBuffer;
class PcmReader;

// Where one output stands, written on the audio thread and read anywhere: the track
// offset it started at, its reader's position, the bytes queued in its sink and the
// audio its sink has played out.
struct RouteProbe {
    std::atomic<qint64> start{-1};
    std::atomic<qint64> position{-1};
    std::atomic<qint64> queuedBytes{0};
    std::atomic<qint64> processedUSecs{0};
};

// The sinks and readers of the cue-audio engine, on the engine's audio thread (Qt's
// PulseAudio sink pulls from the thread it lives in). The engine decides on the GUI
// thread and calls in with queued calls; start positions are worked out here, where the
// sinks can be asked what they still hold.
class CueAudioOutputs : public QObject {
    Q_OBJECT

public:
    struct OpenRequest {
        QString key;
        quint64 serial = 0;
        int jobId = 0;
        std::shared_ptr<PcmBuffer> buffer;
        QAudioDevice device;
        QAudioFormat format;
        std::shared_ptr<RouteProbe> probe;
    };

    CueAudioOutputs();
    ~CueAudioOutputs() override;

    void setSinkFactory(CueAudioSinkFactory factory);

    // Replaces the route of the key, if any, starting where the audience is: at a healthy
    // sibling's heard position, else this route's heard position, else the job's saved
    // position plus the time since, else the buffer's first offset.
    void openRoute(const OpenRequest& request);
    void closeRoute(const QString& key, bool savePosition);
    void closeJob(int jobId);
    void closeAll();
    // New audio arrived: sinks that ran dry pull again.
    void wakeJob(int jobId);

signals:
    void openFailed(const QString& key, quint64 serial);
    void sinkFailed(const QString& key, quint64 serial, int error);

private:
    struct Route {
        QString key;
        quint64 serial = 0;
        int jobId = 0;
        QAudioFormat format;
        std::unique_ptr<CueAudioSink> sink;
        PcmReader* reader = nullptr;
        bool failed = false;
        std::shared_ptr<RouteProbe> probe;
    };
    struct SavedPosition {
        qint64 position = -1;
        QElapsedTimer since;
    };

    Route* find(const QString& key);
    qint64 heardPosition(const Route& route) const;
    qint64 startPosition(const OpenRequest& request);
    void dispose(Route& route);
    void onSinkState(CueAudioSink* sink);
    void updateProbes();

    CueAudioSinkFactory m_factory;
    std::vector<Route> m_routes;
    QHash<int, SavedPosition> m_saved;
    QTimer* m_probeTimer;
};

} // namespace ryx
