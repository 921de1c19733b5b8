#pragma once

#include "output/stream/StreamSettings.h"
#include "render/scene/SceneComposition.h"

#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QAudioSource;
class QIODevice;
class QMediaDevices;
class QThread;
class QTimer;

namespace ryx {

class KelvaneEngine;
class StreamOutput;
class StreamPump;
class VideoInput;
struct StreamFrameSources;
struct StreamPumpLink;

// Turns the program feed into a live stream: a pump thread composes camera, live slide and
// lower-third scene thirty times a second and hands them, with the microphone, to a stream
// output. The GUI thread never waits on the network or the encoder.
class StreamController : public QObject {
    Q_OBJECT
public:
    enum Status { Idle = 0, Starting, Live, Reconnecting, Stopping, Error };
    Q_ENUM(Status)

    using OutputFactory = std::function<std::unique_ptr<StreamOutput>()>;

    StreamController(KelvaneEngine* engine, QObject* parent = nullptr);
    ~StreamController() override;

    Status status() const;
    // (id, display name): camera sources, then NDI sources. Listing the NDI sources waits on
    // the network's finder, so the GUI thread asks for them with listVideoSourcesLater.
    QList<QPair<QString, QString>> videoSources() const;
    // Lists the video sources on a thread of the controller's own, joined when it goes, and
    // answers with videoSourcesListed on the GUI thread; a request while one runs joins it.
    void listVideoSourcesLater();
    // (id, description) of the platform's audio inputs, in its order.
    QList<QPair<QString, QString>> audioSources() const;

    // The picture size and video bit rate of the next goLive (and its reconnects).
    void setVideoQuality(int width, int height, int videoKbps);

    // Test seams: where outputs come from (default: the stream-output factory), and the
    // reconnect delays' unit (default 1000 ms per table second).
    void setOutputFactory(OutputFactory factory);
    void setReconnectUnitMs(int ms);

    Q_INVOKABLE void onConnectionLost();

public slots:
    bool openCamera(const QString& deviceId);
    void closeCamera();
    void setMicrophone(const QString& deviceId);
    bool goLive(const QString& url);
    void stop();

signals:
    void statusChanged(ryx::StreamController::Status s);
    void reconnecting(int attempt, int maxAttempts, int delaySeconds);
    void failed(const QString& reason);
    void framePushed(qint64 total);
    void videoSourcesListed(const QList<QPair<QString, QString>>& sources);

private:
    void setStatus(Status s);
    void refreshProgramImage();
    void rebuildScene();
    QSize composeSize() const;
    void refreshCameraList() const;
    // `listed` asks the input's own list first (cameras: Qt Multimedia's, at once); an NDI
    // receiver opens by name, as listing would wait on the network's finder.
    bool tryVideoInput(std::unique_ptr<VideoInput> input, const QString& id, bool listed);

    bool startAudioCapture();
    void stopAudioCapture();
    void readAudio();

    void startPump(std::unique_ptr<StreamOutput> output);
    void finishPump();
    void pumpOpened(bool ok);
    void pumpReopened(bool ok);
    void pumpFinished(QThread* thread, quint64 serial);
    void stopTimedOut(quint64 serial);

    void scheduleReconnect();
    void attemptReconnect(quint64 run);

    KelvaneEngine* m_engine;
    std::unique_ptr<VideoInput> m_camera;

    // The pump of the current broadcast: a thread and the worker that lives in it. The
    // worker is told only until it is asked to finish, since it ends its thread then.
    QThread* m_pumpThread = nullptr;
    StreamPump* m_pump = nullptr;
    bool m_pumpFinishing = false;
    // Tells a pump's late signals from the current one's.
    quint64 m_broadcastSerial = 0;

    // Shared with the pump (and the camera's delivering thread): the frame mutex with the
    // program image, scene and camera frame.
    std::shared_ptr<StreamFrameSources> m_sources;
    std::shared_ptr<StreamPumpLink> m_link;

    std::atomic<int> m_status{Idle};
    QString m_cameraId;
    QString m_microphoneId;
    StreamSettings m_settings;
    // The quality of the next goLive.
    int m_width = 1920;
    int m_height = 1080;
    int m_videoKbps = 4500;
    int m_reconnectAttempt = 0;
    // Raised by every stop and goLive, so that a pending attempt of an earlier run does
    // nothing.
    quint64 m_reconnectRun = 0;
    int m_reconnectUnitMs = 1000;
    OutputFactory m_outputFactory;

    QAudioSource* m_audioSource = nullptr;
    QIODevice* m_audioDevice = nullptr;
    const int m_frameRate = 30;
    const int m_sampleRate = 48000;
    const int m_channelCount = 2;

    // Cameras as last listed on the GUI thread, for a listing from another thread.
    mutable QMutex m_cameraListMutex;
    mutable QList<QPair<QString, QString>> m_cameraList;
    QMediaDevices* m_mediaDevices = nullptr;
    std::thread m_sourceLister;
    std::atomic_bool m_listingSources{false};
    // Closes a camera whose close waits for its receive thread, so a switch of source does
    // not hold the GUI thread for a capture time-out; joined when the next one starts and
    // when the controller goes.
    std::thread m_cameraCloser;
};

} // namespace ryx
