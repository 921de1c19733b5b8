#pragma once

#include "engine/audio/CueAudioSink.h"
#include "model/service/AudioTrigger.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThread>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QAudioDecoder;
class QAudioEngine;
class QSpatialSound;

namespace ryx {

class CueAudioOutputs;
class PcmBuffer;
class PcmTrimThread;
struct RouteProbe;

// Plays a cue's audio to several outputs from one decoded copy of each track: the main
// track on front of house and mirrored on the stage monitor, each translation on its
// language's device, and with spatial audio on the main track again, binaurally, on the
// headphone device. Routes follow the router while they play and resume where the
// audience is.
//
// Decisions are made on the GUI thread; sinks and readers live on one audio thread of the
// engine and are driven through queued calls; the trim pass runs on a thread of its own.
class AudioEngine : public QObject {
    Q_OBJECT

public:
    using Resolver = std::function<QUrl(const QString& assetId)>;

    // One output as the GUI thread knows it, with where it stood at the last probe.
    struct RouteInfo {
        QString key;
        QString label;
        QByteArray deviceId;
        bool failed = false;
        int attempts = 0;
        qint64 startOffset = -1;
        qint64 position = -1;
        qint64 queuedBytes = 0;
        qint64 processedUSecs = 0;
        QAudioFormat format;
    };
    struct TrackInfo {
        QString language;
        QUrl source;
        QAudioFormat format;
        bool started = false;
        qint64 endOffset = 0;
        qint64 memoryBytes = 0;
        qint64 peakMemoryBytes = 0;
    };

    static AudioEngine* instance();

    void playCueAudio(const AudioTrigger& trigger, const Resolver& resolver);
    void stop();

    bool isActive() const { return m_active; }
    QList<RouteInfo> routes() const;
    QList<TrackInfo> tracks() const;
    QByteArray spatialDeviceId() const { return m_spatialDeviceId; }
    // The sinks are Qt's unless replaced; takes effect for routes opened after the call.
    void setSinkFactory(CueAudioSinkFactory factory);

    // Whether the spatial sound can play on the device: only on the default output.
    static bool spatialPlaysOn(const QAudioDevice& device);
    // Why there is no spatial sound on another device, as a route's failure reads.
    static QString spatialLimitReason();

    static QStringList routeKeysFor(const QString& language);
    static QString routeLabel(const QString& key);

signals:
    void playbackFinished();
    void busFailed(const QString& roleLabel, const QString& reason);
    void playbackFailed(const QString& name);

private:
    struct DecodeJob {
        int id = 0;
        QString language;
        QUrl source;
        QAudioDecoder* decoder = nullptr;
        std::shared_ptr<PcmBuffer> buffer;
        QAudioFormat format;
        bool started = false;
    };
    struct OutputRoute {
        QString key;
        QString label;
        DecodeJob* job = nullptr;
        QByteArray deviceId;
        bool failed = false;
        int attempts = 0;
        quint64 serial = 0;
        std::shared_ptr<RouteProbe> probe;
    };

    AudioEngine();
    ~AudioEngine() override;
    void shutdown();

    void stopAll();
    void playMainTrack(const QUrl& url);
    void startDecode(const QString& language, const QUrl& url);
    void onBufferReady(DecodeJob* job);
    void onDecodeFinished(DecodeJob* job);
    void onDecodeError(DecodeJob* job, const QString& reason);
    DecodeJob* jobById(int id) const;
    void reopenOutputs();
    void ensureRoute(DecodeJob& job, const QString& key);
    void openRoute(DecodeJob& job, const QString& key, const QAudioDevice& device, int attempts);
    void closeRoute(const QString& key, bool savePosition);
    void removeJob(DecodeJob* job);
    void scheduleRecovery();
    void onOpenFailed(const QString& key, quint64 serial);
    void onSinkFailed(const QString& key, quint64 serial, int error);
    void onDevicesChanged();
    void onRouterChanged();
    void startSpatial(const QUrl& url);
    void stopSpatial();
    OutputRoute* findRoute(const QString& key);
    static QString barredPair(const QString& key, const QByteArray& id);
    void callOutputs(std::function<void(CueAudioOutputs*)> call);

    std::vector<std::unique_ptr<DecodeJob>> m_jobs;
    std::vector<OutputRoute> m_routes;
    bool m_active = false;
    QUrl m_mainUrl;
    bool m_recoveryPending = false;
    quint64 m_recoveryGeneration = 0;
    QSet<QString> m_failedRoutes;
    QSet<QString> m_reportedMissing;
    QAudioEngine* m_spatialEngine = nullptr;
    QSpatialSound* m_spatialSound = nullptr;
    QByteArray m_spatialDeviceId;
    QByteArray m_spatialRefusedId; // the binaural device last reported as unable to play it

    int m_nextJobId = 1;
    quint64 m_nextSerial = 1;
    QThread m_audioThread;
    CueAudioOutputs* m_outputs = nullptr;
    std::unique_ptr<PcmTrimThread> m_trimmer;
};

} // namespace ryx
