#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QAudioBuffer;
class QEventLoop;

namespace ryx {

// What one decoder delivers for one file while decodeAudioFile's nested loop runs: the
// mono samples, the rate of the first buffer, the format and decoder errors, whether the
// decoder finished, and the file's duration as probed. The real decoder and a test's
// stand-in feed the same run, so the completeness rules see both alike.
class AudioDecodeRun : public QObject {
public:
    explicit AudioDecodeRun(QEventLoop* loop);

    // One decoded buffer, each frame averaged over its channels; an invalid buffer is
    // ignored. Buffers after the decoder was done add nothing.
    void deliver(const QAudioBuffer& buffer);
    // The decoder read the whole file.
    void finish();
    // The decoder stopped with text (its error string, or the time limit's text).
    void fail(const QString& text);
    // The file's duration in ms as the container reports it; 0 when unknown.
    void setDurationMs(qint64 ms);
    // Set by decodeAudioFile while the duration probe still runs; the loop ends only
    // once the decoder is done and no probe is outstanding.
    void setProbePending(bool pending);

    bool decoderDone() const { return m_decoderDone; }
    bool finished() const { return m_finished; }
    const QString& decoderError() const { return m_decoderError; }
    const QString& formatError() const { return m_formatError; }
    qint64 durationMs() const { return m_durationMs; }
    int sampleRate() const { return m_sampleRate; }
    std::vector<float>& samples() { return m_samples; }

private:
    void quitWhenDone();

    QEventLoop* m_loop = nullptr;
    std::vector<float> m_samples;
    int m_sampleRate = 0;
    qint64 m_durationMs = 0;
    QString m_decoderError;
    QString m_formatError;
    bool m_finished = false;
    bool m_decoderDone = false;
    bool m_probePending = false;
};

} // namespace ryx
