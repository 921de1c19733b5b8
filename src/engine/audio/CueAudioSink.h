#pragma once

#include <QAudio>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>

#include <functional>
#include <memory>

class QIODevice;

namespace ryx {

// The part of an audio sink the cue-audio engine uses. Qt's sink is the one in use; the
// interface exists because Qt's PulseAudio sink never fails when its device vanishes, so
// the failure paths are driven through a scripted sink in the tests.
class CueAudioSink : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Pulls from `source` until stopped.
    virtual void start(QIODevice* source) = 0;
    virtual void stop() = 0;
    virtual QAudio::State state() const = 0;
    virtual QAudio::Error error() const = 0;
    virtual qsizetype bufferSize() const = 0;
    virtual qsizetype bytesFree() const = 0;
    // Audio played out since start, in microseconds.
    virtual qint64 processedUSecs() const = 0;

signals:
    void stateChanged(QAudio::State state);
};

// Makes the sink of one route; called on the audio thread.
using CueAudioSinkFactory
    = std::function<std::unique_ptr<CueAudioSink>(const QAudioDevice&, const QAudioFormat&)>;

std::unique_ptr<CueAudioSink> makeQtCueAudioSink(const QAudioDevice& device, const QAudioFormat& format);

} // namespace ryx
