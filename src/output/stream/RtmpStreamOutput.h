#pragma once

#include "output/stream/StreamOutput.h"

#include <QByteArray>
#include <QMutex>
#include <QSize>
#include <QVector>

#include <atomic>

struct AVCodec;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwrContext;
struct SwsContext;

namespace ryx {

// H.264 and AAC in FLV to an RTMP ingest. Timestamps come from counters, never the clock.
// Every network call is bounded by the I/O time-out; close() cuts a running one short.
class RtmpStreamOutput final : public StreamOutput {
public:
    RtmpStreamOutput();
    ~RtmpStreamOutput() override;

    bool open(const StreamSettings& settings) override;
    void close() override;
    bool isOpen() const override;
    void pushVideo(const QImage& frame, qint64 index) override;
    void pushAudio(const qint16* samples, int frameCount) override;
    bool hasAudio() const override;

    // The longest one connect, read or write may block before it fails (5000 ms when made).
    void setIoTimeoutMs(int ms);
    // Whether any FFmpeg context is still held.
    bool holdsContexts() const;
    // Audio frames (samples per channel) queued but not yet encoded.
    int queuedAudioFrames() const;
    // Presentation time of the next audio frame, in samples.
    qint64 audioSampleCounter() const { return audioPts_; }

    // Whether url may be handed to FFmpeg: "rtmp://" or "rtmps://" (any case) and a host.
    // Returns the trimmed URL with its scheme in lower case, or empty.
    static QByteArray acceptedUrl(const QString& url);

    void watchStopFlag(const std::atomic<bool>* flag) override;

private:
    bool openVideoEncoder(const StreamSettings& settings);
    bool openAudio(const StreamSettings& settings);
    void encodeAndWrite(AVCodecContext* encoder, AVStream* stream, AVPacket* packet, AVFrame* frame);
    void writePacket(AVCodecContext* encoder, AVStream* stream, AVPacket* packet);
    void release();
    void armDeadline();
    static int interrupted(void* opaque);
    // Close or Stop asked the call under way to give up.
    bool interruptRequested() const;

    std::atomic<bool> open_{false};
    int width_ = 0;
    int height_ = 0;
    int fps_ = 30;
    qint64 videoPts_ = 0;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* videoEncoder_ = nullptr;
    AVStream* videoStream_ = nullptr;
    SwsContext* scaler_ = nullptr;
    AVFrame* videoFrame_ = nullptr;
    AVPacket* videoPacket_ = nullptr;
    AVStream* audioStream_ = nullptr;
    AVCodecContext* audioEncoder_ = nullptr;
    SwrContext* resampler_ = nullptr;
    AVFrame* audioFrame_ = nullptr;
    AVPacket* audioPacket_ = nullptr;
    QVector<qint16> sampleQueue_;
    qint64 audioPts_ = 0;
    int channels_ = 0;
    int sampleRate_ = 0;
    QMutex writeMutex_;

    // Scaler source: the last picture's size and layout, to rebuild only on change.
    QSize scalerSource_;
    int scalerFormat_ = -1;
    QByteArray secret_;
    // Whole operations are serialised; close() raises abort_ first to cut a blocked one short.
    QMutex callMutex_;
    std::atomic<bool> abort_{false};
    std::atomic<const std::atomic<bool>*> stopFlag_{nullptr};
    std::atomic<qint64> callStartMs_{0};
    std::atomic<qint64> deadlineMs_{0};
    std::atomic<int> ioTimeoutMs_{5000};
};

} // namespace ryx
