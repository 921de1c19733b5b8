#pragma once

#include "voice/VoiceCommand.h"
#include "voice/VoiceCommandEngine.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace ryx {

class Transcriber;

// Jaccard similarity of the two texts' sets of words (runs of letters, lower-cased); 0 when
// either has none.
double transcriptSimilarity(const QString& a, const QString& b);

// How soon a similar transcript still counts as the same utterance heard twice: the local
// recogniser's overlapping windows repeat words within one decode step, while an operator
// who says "next" again a minute later means it.
inline constexpr std::int64_t kTranscriptRepeatWindowMs = 6000;

// True when text, arriving elapsedMs after the last accepted transcript last, is that one
// again (similarity 0.75 or more within the repeat window).
bool isRepeatTranscript(const QString& text, const QString& last, std::int64_t elapsedMs);

// The operator's own voice-command microphone: a transcriber of its own, its model loaded on
// a worker so the interface never waits, final transcripts turned into commands. It carries
// nothing out; its owner acts on commandRecognised and words the failures.
class OperatorMicSession : public QObject {
    Q_OBJECT

public:
    enum Failure {
        NoWhisper = 0,    // the factory yields no transcriber
        NoModel = 1,      // no model path, and the transcriber needs one
        ModelFailed = 2,  // the model did not load (or its worker could not start)
        NoMicrophone = 3, // the transcriber was not running right after its start
    };
    Q_ENUM(Failure)

    using TranscriberFactory = std::function<Transcriber*()>;
    using ModelPathProvider = std::function<QString()>;

    OperatorMicSession(TranscriberFactory transcriberFactory, ModelPathProvider modelPathProvider,
                       QObject* parent = nullptr);
    ~OperatorMicSession() override;

    void start();
    void stop();

    // What to tell the operator when the microphone did not open, in the words of this
    // platform's own settings.
    static QString noMicrophoneAdvice();

    bool isRunning() const { return active; }
    bool isLoading() const { return loading; }

    // The state the shell draws from. Public so that a view test can pose each state;
    // everything else only reads them.
    bool active = false;  // from the transcriber's install until stop or a failure
    bool loading = false; // while the model loads
    std::optional<Failure> lastFailure; // kept until the next start

signals:
    void runningChanged(bool running);
    void loadingChanged(bool loading);
    void transcriptHeard(QString text);
    void commandRecognised(ryx::VoiceCommand command);
    void failed(ryx::OperatorMicSession::Failure why);

private:
    friend class ModelLoadRelay;

    void loadFinished(std::uint64_t generation, bool ok);
    void onFinalText(const QString& text);
    void fail(Failure why);
    void release();

    TranscriberFactory m_transcriberFactory;
    ModelPathProvider m_modelPathProvider;
    VoiceCommandEngine m_commands;
    std::shared_ptr<Transcriber> m_transcriber;
    std::uint64_t m_generation = 0;
    QString m_lastText;
    QElapsedTimer m_lastAccepted;
};

} // namespace ryx
