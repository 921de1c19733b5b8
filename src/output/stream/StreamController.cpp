#include "output/stream/StreamController.h"

#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenResolution.h"
#include "output/BackendFactories.h"
#include "output/OutputBus.h"
#include "output/ScreenScene.h"
#include "output/overlays/LogoOverlay.h"
#include "output/overlays/OverlayBus.h"
#include "output/stream/StreamOutput.h"
#include "output/stream/StreamPump.h"
#include "output/video/VideoInput.h"
#include "render/slides/SlideLayerCache.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>
#include <QMutexLocker>
#include <QPainter>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace ryx {

namespace {

// Seconds before each reconnect attempt; its length is the number of attempts.
constexpr int kReconnectDelays[] = {1, 2, 4, 8, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15};
constexpr int kMaxAttempts = int(std::size(kReconnectDelays));
constexpr int kStopTimeoutMs = 5000;

const QString kNoDestination = QStringLiteral("No stream destination set.");
const QString kNoEncoder = QStringLiteral("This build has no streaming encoder (RYX_WITH_FFMPEG is off).");
const QString kOpenFailed = QStringLiteral("Couldn't open the stream destination.");
const QString kNoFormat = QStringLiteral("%1 can't provide 48 kHz stereo 16-bit.");
const QString kNoAudio = QStringLiteral("Streaming without audio — the microphone didn't open.");
const QString kConnectionLost = QStringLiteral("Stream connection lost — reconnecting…");
const QString kGaveUp = QStringLiteral("Stream reconnect gave up after %1 attempts.");
const QString kPumpStuck = QStringLiteral("Stream pump did not stop cleanly; left running to avoid a crash.");
const QString kNoCapture = QStringLiteral("Couldn't open capture device: %1");

const QString kAudienceOutput = QStringLiteral("audience");

} // namespace

StreamController::StreamController(KelvaneEngine* engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_sources(std::make_shared<StreamFrameSources>())
    , m_mediaDevices(new QMediaDevices(this))
{
    qRegisterMetaType<ryx::StreamController::Status>();

    using E = KelvaneEngine;
    for (auto signal : {&E::liveChanged, &E::presentationChanged})
        connect(m_engine, signal, this, &StreamController::refreshProgramImage);
    for (auto signal : {&E::themeChanged, &E::themesChanged, &E::activeLookChanged, &E::looksChanged,
                        &E::screensChanged, &E::lowerThirdStateChanged}) {
        connect(m_engine, signal, this, &StreamController::refreshProgramImage);
        connect(m_engine, signal, this, &StreamController::rebuildScene);
    }
    connect(m_engine, &E::lowerThirdsChanged, this, &StreamController::rebuildScene);
    connect(OutputBus::instance(), &OutputBus::changed, this, [this] {
        refreshProgramImage();
        rebuildScene();
    });
    connect(OverlayBus::instance(), &OverlayBus::changed, this, &StreamController::refreshProgramImage);
    connect(m_mediaDevices, &QMediaDevices::videoInputsChanged, this, &StreamController::refreshCameraList);

    rebuildScene();
    refreshCameraList();
}

StreamController::~StreamController()
{
    // The audio back-end can turn the event loop while its source is destroyed; done
    // first, what that delivers still meets a whole controller and a pump that exists.
    if (m_audioSource) {
        if (m_audioDevice)
            disconnect(m_audioDevice, nullptr, this, nullptr);
        m_audioSource->stop();
        delete m_audioSource;
        m_audioSource = nullptr;
        m_audioDevice = nullptr;
    }
    stop();
    if (m_pumpThread) {
        finishPump();
        if (m_pumpThread->wait(kStopTimeoutMs)) {
            delete m_pumpThread;
        } else {
            // The pump keeps its output and mutex; it is left to end on its own.
            qWarning("Stream pump did not stop cleanly; left running to avoid a crash.");
        }
        m_pumpThread = nullptr;
        m_pump = nullptr;
    }
    closeCamera();
    stopAudioCapture();
    // Bounded by one finder wait; its answer, queued to this object, is dropped with it.
    if (m_sourceLister.joinable())
        m_sourceLister.join();
    if (m_cameraCloser.joinable())
        m_cameraCloser.join();
}

StreamController::Status StreamController::status() const
{
    return Status(m_status.load());
}

void StreamController::setStatus(Status s)
{
    const int previous = m_status.exchange(s);
    if (m_link)
        m_link->pushing = s == Live;
    if (previous != s)
        emit statusChanged(s);
}

QList<QPair<QString, QString>> StreamController::videoSources() const
{
    // Qt Multimedia's objects belong on the GUI thread: another thread gets the cameras as
    // listed there last, and lists the NDI sources itself.
    if (QThread::currentThread() == thread())
        refreshCameraList();
    QList<QPair<QString, QString>> sources;
    {
        QMutexLocker lock(&m_cameraListMutex);
        sources = m_cameraList;
    }
    sources += makeNdiVideoInput()->listSources();
    return sources;
}

void StreamController::listVideoSourcesLater()
{
    if (m_listingSources.load())
        return;
    refreshCameraList();
    if (m_sourceLister.joinable())
        m_sourceLister.join(); // ended: the flag falls only as its thread finishes
    m_listingSources.store(true);
    m_sourceLister = std::thread([this] {
        const QList<QPair<QString, QString>> sources = videoSources();
        QMetaObject::invokeMethod(this, [this, sources] { emit videoSourcesListed(sources); }, Qt::QueuedConnection);
        m_listingSources.store(false);
    });
}

void StreamController::refreshCameraList() const
{
    const QList<QPair<QString, QString>> cameras = makeCameraVideoInput()->listSources();
    QMutexLocker lock(&m_cameraListMutex);
    m_cameraList = cameras;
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
    if (width < 2 || height < 2 || videoKbps < 1) {
        qWarning("Stream quality %dx%d at %d kbps ignored", width, height, videoKbps);
        return;
    }
    m_width = width;
    m_height = height;
    m_videoKbps = videoKbps;
}

void StreamController::setOutputFactory(OutputFactory factory)
{
    m_outputFactory = std::move(factory);
}

void StreamController::setReconnectUnitMs(int ms)
{
    m_reconnectUnitMs = qMax(1, ms);
}

QSize StreamController::composeSize() const
{
    // A broadcast keeps the size it opened with; the next one takes the chosen quality.
    return m_link ? QSize(m_settings.width, m_settings.height) : QSize(m_width, m_height);
}

void StreamController::refreshProgramImage()
{
    // Only a broadcast shows the picture; goLive and a reconnect draw it afresh.
    if (!m_link)
        return;
    const QString id = programScreenId(*m_engine);
    const QSize size = composeSize();
    QImage image;
    // A content lower third reaches the stream through the scene; the slide stays off.
    if (!m_engine->blank && !m_engine->showsContentLowerThird(id)) {
        const Theme& theme = id.isEmpty() ? m_engine->activeTheme : themeForScreen(*m_engine, id);
        image = keptSlideLayer({m_engine->liveSlide(), theme, size, false, QColor(Qt::transparent)});
    }
    if (image.isNull()) {
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        paintLogoOverlay(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QMutexLocker lock(&m_sources->mutex);
    m_sources->programImage = image;
}

void StreamController::rebuildScene()
{
    const bool propsHidden = isLayerHidden(kAudienceOutput, QStringLiteral("props"));
    const bool slideHidden = isLayerHidden(kAudienceOutput, QStringLiteral("slide"));
    Scene scene = buildScreenScene(*m_engine, programScreenId(*m_engine), !propsHidden, !slideHidden);
    QMutexLocker lock(&m_sources->mutex);
    m_sources->scene = std::move(scene);
}

bool StreamController::openCamera(const QString& deviceId)
{
    // The source already showing stays open: every Stream dialog applies its choice when
    // it opens, and reopening would leave the stream without a camera picture meanwhile.
    if (!deviceId.isEmpty() && deviceId == m_cameraId && m_camera && m_camera->isOpen())
        return true;
    closeCamera();
    if (deviceId.isEmpty())
        return true;
    if (!tryVideoInput(makeCameraVideoInput(), deviceId, true)
        && !tryVideoInput(makeNdiVideoInput(), deviceId, false)) {
        emit failed(kNoCapture.arg(deviceId));
        return false;
    }
    m_cameraId = deviceId;
    return true;
}

bool StreamController::tryVideoInput(std::unique_ptr<VideoInput> input, const QString& id, bool listed)
{
    if (!input)
        return false;
    if (listed) {
        const QList<QPair<QString, QString>> sources = input->listSources();
        if (std::none_of(sources.cbegin(), sources.cend(), [&id](const auto& source) { return source.first == id; }))
            return false;
    }
    // Runs on the input's delivering thread: the GUI thread for cameras, the receive
    // thread for NDI sources.
    input->setFrameHandler([sources = m_sources](const QImage& image) {
        QMutexLocker lock(&sources->mutex);
        sources->cameraFrame = image;
    });
    if (!input->open(id))
        return false;
    m_camera = std::move(input);
    return true;
}

void StreamController::closeCamera()
{
    if (m_camera) {
        m_camera->setFrameHandler({});
        if (m_camera->closesOnAnyThread()) {
            if (m_cameraCloser.joinable())
                m_cameraCloser.join(); // at most one capture time-out, for switches in quick succession
            m_cameraCloser = std::thread([camera = std::move(m_camera)] { camera->close(); });
        } else {
            m_camera->close();
            m_camera.reset();
        }
    }
    m_cameraId.clear();
    QMutexLocker lock(&m_sources->mutex);
    m_sources->cameraFrame = QImage();
}

void StreamController::setMicrophone(const QString& deviceId)
{
    // A capture of the same input keeps running: restarting it drops the samples queued
    // and puts the sound behind the picture for the rest of the broadcast.
    if (deviceId == m_microphoneId && m_audioSource && m_audioSource->state() != QAudio::StoppedState)
        return;
    m_microphoneId = deviceId;
    if (status() != Live)
        return;
    stopAudioCapture();
    startAudioCapture();
}

bool StreamController::startAudioCapture()
{
    if (m_microphoneId.isEmpty())
        return true;
    const QByteArray id = m_microphoneId.toUtf8();
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    const auto found = std::find_if(inputs.cbegin(), inputs.cend(),
                                    [&id](const QAudioDevice& device) { return device.id() == id; });
    if (found == inputs.cend())
        return false;
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(m_channelCount);
    format.setSampleRate(m_sampleRate);
    if (!found->isFormatSupported(format)) {
        emit failed(kNoFormat.arg(found->description()));
        return false;
    }
    m_audioSource = new QAudioSource(*found, format, this);
    m_audioDevice = m_audioSource->start();
    if (!m_audioDevice || m_audioSource->error() != QAudio::NoError) {
        delete m_audioSource;
        m_audioSource = nullptr;
        m_audioDevice = nullptr;
        return false;
    }
    // A new capture starts on a frame boundary.
    if (m_link)
        m_link->audio.clear();
    connect(m_audioDevice, &QIODevice::readyRead, this, &StreamController::readAudio);
    return true;
}

void StreamController::stopAudioCapture()
{
    if (!m_audioSource)
        return;
    if (m_audioDevice)
        disconnect(m_audioDevice, nullptr, this, nullptr);
    m_audioSource->stop();
    m_audioSource->deleteLater();
    m_audioSource = nullptr;
    m_audioDevice = nullptr;
}

void StreamController::readAudio()
{
    if (!m_audioDevice)
        return;
    const QByteArray bytes = m_audioDevice->readAll();
    if (bytes.isEmpty() || !m_link)
        return;
    // The pump drains the queue while live; what comes while the output is reopened is
    // dropped when it opens again.
    const Status current = status();
    if (current == Starting || current == Live || current == Reconnecting)
        m_link->audio.append(bytes);
}

bool StreamController::goLive(const QString& url)
{
    const Status current = status();
    if (current == Starting || current == Live || current == Reconnecting || current == Stopping)
        return true;
    if (url.isEmpty()) {
        emit failed(kNoDestination);
        return false;
    }
    std::unique_ptr<StreamOutput> output = m_outputFactory ? m_outputFactory() : makeStreamOutput();
    if (!output) {
        setStatus(Error);
        emit failed(kNoEncoder);
        return false;
    }
    // A pump that failed to open is already finishing; it cleans up after itself.
    m_pumpThread = nullptr;
    m_pump = nullptr;
    m_link.reset();
    ++m_reconnectRun;

    setStatus(Starting);
    StreamSettings settings;
    settings.url = url;
    settings.width = m_width;
    settings.height = m_height;
    settings.fps = m_frameRate;
    settings.videoKbps = m_videoKbps;
    settings.keyframeSeconds = 2;
    settings.sampleRate = m_sampleRate;
    settings.channels = m_microphoneId.isEmpty() ? 0 : m_channelCount;
    settings.audioKbps = 128;
    m_settings = settings;
    m_reconnectAttempt = 0;

    m_link = std::make_shared<StreamPumpLink>();
    m_link->audio.setFrameBytes(2 * m_channelCount);
    refreshProgramImage();
    // Capture starts before the output opens, so samples are flowing by the time the
    // clocks start; the pump keeps only those that come after.
    if (!startAudioCapture())
        emit failed(kNoAudio);
    startPump(std::move(output));
    return true;
}

void StreamController::startPump(std::unique_ptr<StreamOutput> output)
{
    const quint64 serial = ++m_broadcastSerial;
    auto* thread = new QThread;
    thread->setObjectName(QStringLiteral("ryx-stream-pump"));
    auto* pump = new StreamPump(std::move(output), m_settings, m_sources, m_link);
    pump->moveToThread(thread);
    connect(thread, &QThread::started, pump, &StreamPump::start);
    connect(thread, &QThread::finished, pump, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, [this, thread, serial] { pumpFinished(thread, serial); });
    connect(pump, &StreamPump::opened, this, [this, serial](bool ok) {
        if (serial == m_broadcastSerial)
            pumpOpened(ok);
    });
    connect(pump, &StreamPump::reopened, this, [this, serial](bool ok) {
        if (serial == m_broadcastSerial)
            pumpReopened(ok);
    });
    connect(pump, &StreamPump::connectionLost, this, [this, serial] {
        if (serial == m_broadcastSerial)
            onConnectionLost();
    });
    connect(pump, &StreamPump::pushed, this, &StreamController::framePushed, Qt::DirectConnection);
    m_pumpThread = thread;
    m_pump = pump;
    m_pumpFinishing = false;
    thread->start(QThread::InheritPriority);
}

void StreamController::finishPump()
{
    if (!m_pump || m_pumpFinishing)
        return;
    m_pumpFinishing = true;
    QMetaObject::invokeMethod(m_pump, &StreamPump::finish, Qt::QueuedConnection);
}

void StreamController::pumpOpened(bool ok)
{
    // After a stop the pump is already finishing.
    if (status() != Starting)
        return;
    if (!ok) {
        stopAudioCapture();
        setStatus(Error);
        emit failed(kOpenFailed);
        finishPump();
        return;
    }
    setStatus(Live);
}

void StreamController::pumpFinished(QThread* thread, quint64 serial)
{
    thread->deleteLater();
    if (serial != m_broadcastSerial || thread != m_pumpThread)
        return;
    m_pumpThread = nullptr;
    m_pump = nullptr;
    m_link.reset();
    if (status() == Stopping)
        setStatus(Idle);
}

void StreamController::stopTimedOut(quint64 serial)
{
    if (serial != m_broadcastSerial || !m_pumpThread || m_pumpThread->isFinished() || status() != Stopping)
        return;
    // The pump keeps its output and the output mutex until its thread ends; its late
    // signals carry an old serial, and its thread is deleted once it has finished.
    m_pumpThread = nullptr;
    m_pump = nullptr;
    m_link.reset();
    ++m_broadcastSerial;
    setStatus(Error);
    emit failed(kPumpStuck);
}

void StreamController::stop()
{
    const Status current = status();
    if (current != Starting && current != Live && current != Reconnecting)
        return;
    // Before anything else: a connect or write stalled on the server lets go at once, so
    // the pump ends well within the stop time-out.
    if (m_link)
        m_link->stopping = true;
    setStatus(Stopping);
    m_reconnectAttempt = 0;
    ++m_reconnectRun;
    stopAudioCapture();
    if (!m_pumpThread) {
        m_link.reset();
        setStatus(Idle);
        return;
    }
    finishPump();
    const quint64 serial = m_broadcastSerial;
    QTimer::singleShot(kStopTimeoutMs, this, [this, serial] { stopTimedOut(serial); });
}

void StreamController::onConnectionLost()
{
    if (status() != Live)
        return;
    setStatus(Reconnecting);
    emit failed(kConnectionLost);
    scheduleReconnect();
}

void StreamController::scheduleReconnect()
{
    if (status() != Reconnecting)
        return;
    if (m_reconnectAttempt >= kMaxAttempts) {
        // The broadcast is over: its pump and capture end with it.
        stopAudioCapture();
        setStatus(Error);
        emit failed(kGaveUp.arg(kMaxAttempts));
        finishPump();
        return;
    }
    const int delay = kReconnectDelays[m_reconnectAttempt];
    ++m_reconnectAttempt;
    emit reconnecting(m_reconnectAttempt, kMaxAttempts, delay);
    const quint64 run = m_reconnectRun;
    QTimer::singleShot(delay * m_reconnectUnitMs, this, [this, run] { attemptReconnect(run); });
}

void StreamController::attemptReconnect(quint64 run)
{
    if (run != m_reconnectRun || status() != Reconnecting || !m_pump)
        return;
    QMetaObject::invokeMethod(m_pump, &StreamPump::reopen, Qt::QueuedConnection);
}

void StreamController::pumpReopened(bool ok)
{
    if (status() != Reconnecting)
        return;
    if (!ok) {
        scheduleReconnect();
        return;
    }
    m_reconnectAttempt = 0;
    setStatus(Live);
    refreshProgramImage();
}

} // namespace ryx
