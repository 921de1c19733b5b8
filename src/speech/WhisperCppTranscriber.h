#pragma once

#include "speech/Transcriber.h"
#include "speech/VadSettings.h"
#include "speech/capture/CaptureWatch.h"
#include "speech/whisper/CaptureChunk.h"
#include "speech/whisper/WhisperDecoder.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace ryx {

class AudioCaptureThread;

// The local recogniser: captures the room input, keeps the newest 5.5 s as mono 16 kHz,
// and decodes that window with whisper.cpp each time enough new audio has come in. The
// input is read on a capture thread that queues each read for a processing thread, which
// converts, classifies and trims, so a busy GUI thread holds no audio back; one detached
// round at a time decodes a copy of the window. Rounds, the preload and this object share one state block, so a round
// or preload still running when the object goes keeps what it uses alive and nothing here
// waits for it. Every signal is emitted on the GUI thread: the threads leave their results
// in the state block and a queued call, dropped once the object is gone, delivers them.
class WhisperCppTranscriber final : public Transcriber {
    Q_OBJECT

public:
    struct Options {
        QString language;
        // Give the recogniser the tail of the previous result as its prompt.
        bool carryPrompt = true;
        // Capture from the input named by "detection/audioInputId", else the default input.
        bool usePreferredInput = true;
        // Read the voice-activity settings from the settings store at each use, else use vad.
        bool vadFromSettings = true;
        VadSettings vad;

        bool operator==(const Options&) const = default;
    };

    // What the engine reaches the outside through; tests replace parts of it.
    struct Seams {
        // Opens a model file; by default checked, probed in a child process and loaded.
        WhisperDecoderOpener openModel;
        // The input to capture from; by default the preferred input or the system default.
        std::function<QAudioDevice(bool* fellBack)> chooseInput;
        // The capture watchdog's timings.
        CaptureWatch::Options watch;
        // Runs on the processing thread each time it wakes for queued chunks, before it
        // takes them; a test holds the thread here.
        std::function<void()> beforeBatch;
    };

    explicit WhisperCppTranscriber(QObject* parent = nullptr);
    explicit WhisperCppTranscriber(const Options& options, QObject* parent = nullptr);
    WhisperCppTranscriber(const Options& options, Seams seams, QObject* parent = nullptr);
    ~WhisperCppTranscriber() override;

    TranscriberStats takeStats() override;
    double realtimeFactor() override;
    bool loadModel(const QString& path) override;
    void preloadModel(const QString& path) override;
    void setSongLocked(bool locked) override;
    void setPowerConstrained(bool constrained) override;
    bool needsModel() override { return true; }
    void start() override;
    void stop() override;
    bool isRunning() override { return m_running.load(); }

    // Queues one chunk for the processing thread, as the capture does on every read (the
    // newest 256 are kept). Tests feed chunks here.
    void intake(CaptureChunk chunk);
    // True while a decode round runs (from the moment the processing thread launches it).
    bool isDecoding() const;
    // The generation the next intake chunk should carry to continue the current capture.
    std::uint64_t captureGeneration() const;

    const Options& options() const { return m_options; }

private:
    struct Shared;

    // Emits what the processing thread, the rounds and the preload left for clients.
    Q_INVOKABLE void deliverOutbox();

    bool openCapture();
    void closeCapture();
    void reopenCapture();
    void onDevicesSettled();
    QAudioDevice chooseInput(bool* fellBack) const;

    const Options m_options;
    Seams m_seams;
    std::shared_ptr<Shared> m_shared;
    std::atomic<bool> m_running{false};

    AudioCaptureThread* m_capture = nullptr; // made at the first open
    bool m_captureOpen = false;
    CaptureWatch* m_watch = nullptr;
    QByteArray m_inputId;
    bool m_usingFallbackInput = false;

    std::thread m_processing;
    std::thread m_preload; // guarded by the state block's preload mutex
};

} // namespace ryx
