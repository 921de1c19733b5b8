#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <mutex>

class QAudioSource;
class QIODevice;

namespace ryx {

// An audio input read on a thread of its own, so a busy GUI thread neither delays nor drops
// captured audio: the source is made, read and closed on that thread, and each read goes
// straight to the sink there. The owner hears of arrivals and failures through queued
// signals, and only of the capture open now.
class AudioCaptureThread : public QObject {
    Q_OBJECT

public:
    // Called on the capture thread with every read; it must not block.
    using Sink = std::function<void(const QByteArray& bytes)>;

    explicit AudioCaptureThread(QObject* parent = nullptr);
    // Closes the capture and ends its thread.
    ~AudioCaptureThread() override;

    // Opens the device in the format on the capture thread, replacing any capture open;
    // false when the source did not start. Waits only for the source's start on that thread,
    // as opening it here would.
    bool open(const QAudioDevice& device, const QAudioFormat& format, Sink sink);
    // After it returns the sink is called no more.
    void close();

signals:
    // Audio came in; several reads between two turns of the owner's loop give one signal.
    void audioArrived();
    // The source stopped with this QAudio::Error.
    void stoppedWithError(int error);

private:
    void openHere(const QAudioDevice& device, const QAudioFormat& format, quint64 opening, bool* started);
    void closeHere();
    void readHere(quint64 opening);

    QThread m_thread;
    QObject* m_context = nullptr; // lives on m_thread; what runs there runs as its slots

    // The capture thread's alone.
    QAudioSource* m_source = nullptr;
    QIODevice* m_device = nullptr;

    std::mutex m_sinkMutex;
    Sink m_sink;
    std::atomic<bool> m_arrivalQueued{false};

    // The owner's thread's alone: which opening is current, so a late report of a closed
    // one is dropped.
    quint64 m_opening = 0;
    bool m_open = false;
};

} // namespace ryx
