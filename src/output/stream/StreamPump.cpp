/*
 * Composes the live stream's pictures and pushes them, with the captured microphone audio, into
 * one stream output. After a successful open, a timer drives each step: it derives a frame number
 * from the clock, paints camera, program image and scene in that order, then hands audio and
 * picture to the output under its mutex. The shared link can pause pushing between or during
 * steps. Every successful open restarts the clock, the frame numbering and the audio queue
 * together.
 */
#include "output/stream/StreamPump.h"

#include "output/stream/StreamOutput.h"
#include "render/scene/ScenePainter.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QPainter>
#include <QThread>
#include <QTimer>

namespace ryx {

namespace {

// Keeps a zero or negative rate out of the division in intervalMs and gives step the same rate.
int effectiveFps(int fps)
{
    return fps < 1 ? 30 : fps;
}

} // namespace

StreamPump::StreamPump(std::unique_ptr<StreamOutput> output, const StreamSettings& settings,
                       std::shared_ptr<StreamFrameSources> sources, std::shared_ptr<StreamPumpLink> link)
    : m_settings(settings)
    , m_sources(std::move(sources))
    , m_link(std::move(link))
    , m_output(std::move(output))
{
    // The output keeps a pointer into the link; m_link is declared before m_output, so it is
    // destroyed after it.
    if (m_output)
        m_output->watchStopFlag(&m_link->stopping);
}

StreamPump::~StreamPump()
{
    QMutexLocker lock(&m_outputMutex);
    m_output.reset();
}

int StreamPump::intervalMs(int fps)
{
    // Whole milliseconds: 30 fps gives 33, slightly short of a frame, so step has to drop ticks
    // that repeat an index.
    return 1000 / effectiveFps(fps);
}

void StreamPump::start()
{
    m_timer = new QTimer(this);
    // A coarse timer may run 5 % late; the clock stamps the pictures either way, but a
    // late tick is a frame lost.
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(intervalMs(m_settings.fps));
    connect(m_timer, &QTimer::timeout, this, &StreamPump::step);
    bool ok = false;
    {
        QMutexLocker lock(&m_outputMutex);
        ok = m_output && m_output->open(m_settings);
    }
    if (ok) {
        restartClock();
        m_timer->start();
    }
    emit opened(ok);
}

void StreamPump::reopen()
{
    bool ok = false;
    {
        QMutexLocker lock(&m_outputMutex);
        if (m_output) {
            m_output->close();
            ok = m_output->open(m_settings);
        }
    }
    if (ok)
        restartClock();
    emit reopened(ok);
}

void StreamPump::finish()
{
    if (m_timer)
        m_timer->stop();
    m_link->pushing = false;
    {
        QMutexLocker lock(&m_outputMutex);
        if (m_output) {
            m_output->close();
            m_output.reset();
        }
    }
    thread()->quit();
}

void StreamPump::restartClock()
{
    // Both streams start again at 0 with every open: the audio from the samples captured
    // from here on, the video from this clock.
    m_clock.start();
    m_lastIndex = -1;
    m_lossReported = false;
    m_link->audio.dropFrames();
}

void StreamPump::step()
{
    if (!m_link->pushing.load())
        return;
    // At 30 fps, 66 ms gives index 1 and 100 ms gives 3: a late tick skips index 2 rather than
    // shifting later pictures.
    const qint64 index = m_clock.elapsed() * effectiveFps(m_settings.fps) / 1000;
    if (index <= m_lastIndex)
        return;
    const QImage frame = compose();

    qint64 total = 0;
    bool lost = false;
    {
        QMutexLocker lock(&m_outputMutex);
        // Checked again because pushing may have been cleared while the frame was composed.
        if (!m_link->pushing.load() || !m_output)
            return;
        const QByteArray samples = m_link->audio.takeFrames();
        if (!samples.isEmpty() && m_settings.channels > 0) {
            m_output->pushAudio(reinterpret_cast<const qint16*>(samples.constData()),
                                int(samples.size() / m_link->audio.frameBytes()));
        }
        m_output->pushVideo(frame, index);
        m_lastIndex = index;
        total = ++m_link->framesPushed;
        // Reported once per successful open; restartClock arms it again.
        if (!m_output->isOpen() && !m_lossReported) {
            m_lossReported = true;
            lost = true;
        }
    }
    emit pushed(total);
    if (lost)
        emit connectionLost();
}

QImage StreamPump::compose()
{
    QImage camera;
    QImage program;
    Scene scene;
    {
        // QImage copies share their pixels, so the lock is brief and the painting below runs
        // without it.
        QMutexLocker lock(&m_sources->mutex);
        camera = m_sources->cameraFrame;
        program = m_sources->programImage;
        scene = m_sources->scene;
    }
    const QSize size(m_settings.width, m_settings.height);
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::black);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!camera.isNull()) {
        // Covers the frame; the overflow is cropped equally on both sides.
        const QImage scaled = camera.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        // A 1280x960 camera in a 1920x1080 frame scales to 1920x1440 and is drawn at y = -180.
        painter.drawImage((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2, scaled);
    }
    if (!program.isNull()) {
        if (program.size() == size)
            painter.drawImage(0, 0, program);
        else
            painter.drawImage(QRect(QPoint(0, 0), size), program);
    }
    // One time serves both the finished check and the painting, so they agree on the scene's
    // state.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!scene.isEmpty() && !sceneFinished(scene, now))
        paintScene(painter, QRectF(0, 0, size.width(), size.height()), scene, now);
    painter.end();
    return frame;
}

} // namespace ryx
