#pragma once

#include "output/stream/StreamAudioQueue.h"
#include "output/stream/StreamSettings.h"
#include "render/scene/SceneComposition.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <memory>

class QTimer;

namespace ryx {

class StreamOutput;

// The pictures a stream frame is composed of; the GUI thread (and a camera's delivering
// thread) replace them, the pump copies them. The mutex is held only to copy or swap.
struct StreamFrameSources {
    QMutex mutex;
    QImage programImage;
    Scene scene;
    QImage cameraFrame;
};

// What the controller and its pump share for one broadcast. The GUI thread writes
// `pushing` and `stopping` and appends microphone bytes; the pump and its output read them.
struct StreamPumpLink {
    std::atomic<bool> pushing{false};
    // Raised first when the broadcast stops; the output's blocked calls give up on it.
    std::atomic<bool> stopping{false};
    std::atomic<qint64> framesPushed{0};
    StreamAudioQueue audio;
};

// One broadcast's work on the pump thread: opening, composing, pushing, reopening and
// closing the stream output. It owns the output and the output mutex, so a pump left
// running after a stop that timed out keeps both until its thread ends. Made on the GUI
// thread, then moved to the pump thread; its slots run there, its signals reach the
// controller queued.
class StreamPump : public QObject {
    Q_OBJECT

public:
    StreamPump(std::unique_ptr<StreamOutput> output, const StreamSettings& settings,
               std::shared_ptr<StreamFrameSources> sources, std::shared_ptr<StreamPumpLink> link);
    ~StreamPump() override;

    static int intervalMs(int fps);

public slots:
    // Opens the output and starts the tick; `opened` tells how it went.
    void start();
    // Closes the output and reopens it with the same settings; `reopened` tells.
    void reopen();
    // Stops the tick, closes and destroys the output, and ends the thread.
    void finish();

signals:
    void opened(bool ok);
    void reopened(bool ok);
    void connectionLost();
    void pushed(qint64 total);

private:
    void step();
    QImage compose();
    void restartClock();

    const StreamSettings m_settings;
    const std::shared_ptr<StreamFrameSources> m_sources;
    const std::shared_ptr<StreamPumpLink> m_link;
    // Held around every call into the output.
    QMutex m_outputMutex;
    std::unique_ptr<StreamOutput> m_output;
    QTimer* m_timer = nullptr;
    // Video time: a monotonic clock since the output last opened, in frames.
    QElapsedTimer m_clock;
    qint64 m_lastIndex = -1;
    bool m_lossReported = false;
};

} // namespace ryx
