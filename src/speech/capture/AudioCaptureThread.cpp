/*
 * Runs an audio source on a dedicated event loop and hands its bytes to a caller's sink. open and
 * close post work to m_context, which lives on that thread, and block until it has run. readHere
 * calls the sink directly, while arrivals and errors go back to the owner as queued calls tagged
 * with the opening number. Because of the blocking calls, open and close must not be called from
 * the capture thread itself, where they would deadlock.
 */
#include "speech/capture/AudioCaptureThread.h"

#include <QAudioSource>
#include <QIODevice>

namespace ryx {

AudioCaptureThread::AudioCaptureThread(QObject* parent)
    : QObject(parent)
    , m_context(new QObject)
{
    m_thread.setObjectName(QStringLiteral("audio capture"));
    m_context->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
    m_thread.start();
}

AudioCaptureThread::~AudioCaptureThread()
{
    // The capture closes while the thread's loop still runs, since a blocking call needs that loop
    // to answer. Only then does quit end it, and finished deletes m_context.
    close();
    m_thread.quit();
    m_thread.wait();
}

bool AudioCaptureThread::open(const QAudioDevice& device, const QAudioFormat& format, Sink sink)
{
    close();
    {
        std::lock_guard lock(m_sinkMutex);
        m_sink = std::move(sink);
    }
    const quint64 opening = ++m_opening;
    bool started = false;
    QMetaObject::invokeMethod(
        m_context, [&] { openHere(device, format, opening, &started); }, Qt::BlockingQueuedConnection);
    m_open = started;
    if (!started)
        close();
    return started;
}

void AudioCaptureThread::close()
{
    m_open = false;
    QMetaObject::invokeMethod(m_context, [this] { closeHere(); }, Qt::BlockingQueuedConnection);
    std::lock_guard lock(m_sinkMutex);
    m_sink = nullptr;
}

void AudioCaptureThread::openHere(const QAudioDevice& device, const QAudioFormat& format, quint64 opening,
                                  bool* started)
{
    closeHere();
    auto* source = new QAudioSource(device, format, m_context);
    QIODevice* io = source->start();
    if (!io) {
        delete source;
        return;
    }
    m_source = source;
    m_device = io;
    connect(source, &QAudioSource::stateChanged, m_context, [this, source, opening](QAudio::State state) {
        if (state != QAudio::StoppedState || source->error() == QAudio::NoError)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, opening, error = int(source->error())] {
                if (m_open && opening == m_opening)
                    emit stoppedWithError(error);
            },
            Qt::QueuedConnection);
    });
    connect(io, &QIODevice::readyRead, m_context, [this, opening] { readHere(opening); });
    *started = true;
}

void AudioCaptureThread::closeHere()
{
    if (!m_source)
        return;
    disconnect(m_source, nullptr, m_context, nullptr);
    disconnect(m_device, nullptr, m_context, nullptr);
    m_source->stop();
    // A PulseAudio source runs this thread's loop while it is destroyed; nothing of it is
    // connected any more.
    delete std::exchange(m_source, nullptr);
    m_device = nullptr;
}

void AudioCaptureThread::readHere(quint64 opening)
{
    if (!m_device)
        return;
    // The flag is cleared on the owner's thread before the signal goes out, so a read that lands
    // while the slots run queues a fresh arrival.
    if (!m_arrivalQueued.exchange(true)) {
        QMetaObject::invokeMethod(
            this,
            [this, opening] {
                m_arrivalQueued.store(false);
                if (m_open && opening == m_opening)
                    emit audioArrived();
            },
            Qt::QueuedConnection);
    }
    const QByteArray bytes = m_device->readAll();
    if (bytes.isEmpty())
        return;
    std::lock_guard lock(m_sinkMutex);
    if (m_sink)
        m_sink(bytes);
}

} // namespace ryx
