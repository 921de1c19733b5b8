// A GUI-thread stand-in for the stream controller: the interface's states, signals and
// texts without the pump thread, the composition or the microphone. Frames are black.
#include "output/stream/StreamController.h"

#include "output/BackendFactories.h"
#include "output/stream/StreamOutput.h"
#include "output/video/VideoInput.h"

#include <QHash>
#include <QMediaDevices>
#include <QAudioDevice>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kReconnectDelays[] = {1, 2, 4, 8, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15};
constexpr int kMaxAttempts = int(std::size(kReconnectDelays));

struct StandInState {
    std::atomic<int> status{StreamController::Idle};
    StreamController::OutputFactory factory;
    std::unique_ptr<StreamOutput> output;
    std::unique_ptr<VideoInput> camera;
    QTimer* pump = nullptr;
    StreamSettings settings;
    int width = 1920;
    int height = 1080;
    int kbps = 4500;
    int unitMs = 1000;
    int attempt = 0;
    qint64 frames = 0;
    QString microphone;
};

QHash<const StreamController*, StandInState*>& states()
{
    static QHash<const StreamController*, StandInState*> all;
    return all;
}

StandInState& state(const StreamController* c)
{
    return *states().value(c);
}

} // namespace

StreamController::StreamController(KelvaneEngine* engine, QObject* parent)
    : QObject(parent)
{
    auto* s = new StandInState;
    s->factory = [] { return makeStreamOutput(); };
    states().insert(this, s);
}

StreamController::~StreamController()
{
    stop();
    closeCamera();
    delete states().take(this);
}

StreamController::Status StreamController::status() const
{
    return Status(state(this).status.load());
}

QList<QPair<QString, QString>> StreamController::videoSources() const
{
    QList<QPair<QString, QString>> sources = makeCameraVideoInput()->listSources();
    sources += makeNdiVideoInput()->listSources();
    return sources;
}

QList<QPair<QString, QString>> StreamController::audioSources() const
{
    QList<QPair<QString, QString>> sources;
    for (const QAudioDevice& device : QMediaDevices::audioInputs())
        sources.append({QString::fromUtf8(device.id()), device.description()});
    return sources;
}

void StreamController::setVideoQuality(int width, int height, int videoKbps)
{
    StandInState& s = state(this);
    s.width = width;
    s.height = height;
    s.kbps = videoKbps;
}

void StreamController::setOutputFactory(OutputFactory factory)
{
    state(this).factory = std::move(factory);
}

void StreamController::setReconnectUnitMs(int ms)
{
    state(this).unitMs = ms;
}

bool StreamController::openCamera(const QString& deviceId)
{
    closeCamera();
    if (deviceId.isEmpty())
        return true;
    for (auto make : {&makeCameraVideoInput, &makeNdiVideoInput}) {
        std::unique_ptr<VideoInput> input = make();
        bool listed = false;
        for (const auto& source : input->listSources())
            listed = listed || source.first == deviceId;
        if (listed && input->open(deviceId)) {
            state(this).camera = std::move(input);
            return true;
        }
    }
    emit failed(u"Couldn't open capture device: %1"_s.arg(deviceId));
    return false;
}

void StreamController::closeCamera()
{
    StandInState& s = state(this);
    if (s.camera)
        s.camera->close();
    s.camera.reset();
}

void StreamController::setMicrophone(const QString& deviceId)
{
    state(this).microphone = deviceId;
}

static void setStatus(StreamController* c, StreamController::Status status)
{
    state(c).status = status;
    emit c->statusChanged(status);
}

bool StreamController::goLive(const QString& url)
{
    StandInState& s = state(this);
    const Status now = status();
    if (now == Starting || now == Live || now == Reconnecting || now == Stopping)
        return true;
    if (url.isEmpty()) {
        emit failed(u"No stream destination set."_s);
        return false;
    }
    s.output = s.factory ? s.factory() : nullptr;
    if (!s.output) {
        setStatus(this, Error);
        emit failed(u"This build has no streaming encoder (RYX_WITH_FFMPEG is off)."_s);
        return false;
    }
    setStatus(this, Starting);
    s.settings = StreamSettings{url, s.width, s.height, 30, s.kbps, 2, 48000, s.microphone.isEmpty() ? 0 : 2, 128};
    s.attempt = 0;
    if (!s.output->open(s.settings)) {
        setStatus(this, Error);
        emit failed(u"Couldn't open the stream destination."_s);
        return false;
    }
    s.frames = 0;
    s.pump = new QTimer(this);
    s.pump->setInterval(33);
    connect(s.pump, &QTimer::timeout, this, [this] {
        StandInState& st = state(this);
        if (status() != Live || !st.output)
            return;
        QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::black);
        st.output->pushVideo(frame, st.frames);
        emit framePushed(++st.frames);
        if (!st.output->isOpen())
            QMetaObject::invokeMethod(this, "onConnectionLost", Qt::QueuedConnection);
    });
    s.pump->start();
    setStatus(this, Live);
    return true;
}

static void scheduleAttempt(StreamController* c);

static void runAttempt(StreamController* c)
{
    StandInState& s = state(c);
    if (c->status() != StreamController::Reconnecting)
        return;
    bool opened = false;
    if (s.output) {
        s.output->close();
        opened = s.output->open(s.settings);
    }
    if (opened) {
        s.attempt = 0;
        setStatus(c, StreamController::Live);
    } else {
        scheduleAttempt(c);
    }
}

static void scheduleAttempt(StreamController* c)
{
    StandInState& s = state(c);
    if (c->status() != StreamController::Reconnecting)
        return;
    if (s.attempt >= kMaxAttempts) {
        setStatus(c, StreamController::Error);
        emit c->failed(u"Stream reconnect gave up after %1 attempts."_s.arg(kMaxAttempts));
        return;
    }
    const int delay = kReconnectDelays[s.attempt++];
    emit c->reconnecting(s.attempt, kMaxAttempts, delay);
    QTimer::singleShot(delay * s.unitMs, c, [c] { runAttempt(c); });
}

void StreamController::onConnectionLost()
{
    if (status() != Live)
        return;
    setStatus(this, Reconnecting);
    emit failed(u"Stream connection lost — reconnecting…"_s);
    scheduleAttempt(this);
}

void StreamController::stop()
{
    StandInState& s = state(this);
    const Status now = status();
    if (now != Starting && now != Live && now != Reconnecting)
        return;
    setStatus(this, Stopping);
    s.attempt = 0;
    delete s.pump;
    s.pump = nullptr;
    if (s.output)
        s.output->close();
    s.output.reset();
    setStatus(this, Idle);
}

} // namespace ryx
