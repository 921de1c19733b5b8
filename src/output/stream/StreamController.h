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

class QAudioSource;
class QIODevice;
class QThread;
class QTimer;

namespace ryx {

class KelvaneEngine;
class StreamOutput;
class VideoInput;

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
    // (id, display name): camera sources, then NDI sources.
    QList<QPair<QString, QString>> videoSources() const;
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

};

} // namespace ryx
