/*
 * Encodes pictures to H.264 and samples to AAC with FFmpeg and sends both as FLV over RTMP. open()
 * builds everything in order, from the name lookup through encoders and connection to the header,
 * and any failure after the lookup begins goes through release(). pushVideo() and pushAudio() feed
 * encodeAndWrite(), which passes each packet to writePacket(). callMutex_ keeps these calls apart
 * and is taken before writeMutex_; the atomics let another thread cut a blocked call short. A
 * failed write only clears open_, and the contexts stay until release() runs.
 */
#include "output/stream/RtmpStreamOutput.h"

#include "output/stream/StreamLogMask.h"

#include <QImage>
#include <QMutexLocker>
#include <QUrl>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include <netdb.h>
#include <sys/socket.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace ryx {

namespace {

// Software encoders first; platform and hardware ones only when none of those opens.
const char* const kH264Encoders[] = {"libx264", "libopenh264", "h264_mf", "h264_qsv", "h264_nvenc", "h264_amf"};

// Nothing but the RTMP protocols and what they run over may be opened: never a file.
const char kProtocolWhitelist[] = "rtmp,rtmps,tcp,tls";

// How long a call blocked on the network may still wait once the stream is being stopped.
constexpr qint64 kStopGraceMs = 250;

// The steady clock does not jump when the system time is set, so deadlines keep their length.
qint64 nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Looks `host` up on a thread of its own, as a lookup cannot be cut short: false when it
// fails, when it does not answer within `timeoutMs`, or once `stopped` says so. A late
// lookup ends on its own thread, which owns what it uses. A name that resolves now is
// answered again at once when FFmpeg looks it up for the connection.
template <typename Stopped>
bool resolvesInTime(const QByteArray& host, qint64 timeoutMs, Stopped stopped)
{
    // Shared by both threads and freed by whichever lets go last, so a lookup that outlives the
    // wait still has somewhere to write its answer.
    struct Lookup {
        std::mutex mutex;
        std::condition_variable done;
        bool answered = false;
        bool resolved = false;
    };
    auto lookup = std::make_shared<Lookup>();
    std::thread([lookup, host] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const bool resolved = ::getaddrinfo(host.constData(), nullptr, &hints, &found) == 0;
        // Only whether the name resolves matters here, so the addresses are dropped.
        if (found)
            ::freeaddrinfo(found);
        const std::lock_guard lock(lookup->mutex);
        lookup->answered = true;
        lookup->resolved = resolved;
        lookup->done.notify_all();
    }).detach();
    const qint64 deadline = nowMs() + timeoutMs;
    std::unique_lock lock(lookup->mutex);
    // Nothing signals the condition when the stream is stopped, so the wait wakes at least every
    // 50 ms to ask. The mutex is free while waiting, which lets the lookup thread store its
    // answer.
    while (!lookup->answered && !stopped() && nowMs() < deadline)
        lookup->done.wait_for(lock, std::chrono::milliseconds(50));
    return lookup->answered && lookup->resolved;
}

// The pixel layout FFmpeg reads a picture's bytes as, converting the picture when needed.
QImage packedPicture(const QImage& frame, AVPixelFormat* format)
{
    // The listed formats need no conversion, and returning the frame only shares its pixels. Any
    // other format is converted to four bytes per pixel first.
    switch (frame.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        *format = AV_PIX_FMT_RGB32; // native-endian 0xAARRGGBB, as QImage stores it
        return frame;
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888_Premultiplied:
        *format = AV_PIX_FMT_RGBA;
        return frame;
    default:
        *format = AV_PIX_FMT_RGBA;
        return frame.convertToFormat(QImage::Format_RGBA8888);
    }
}

// Lists the encoders this FFmpeg build has, in order of preference; openVideoEncoder() takes the
// first that opens. FFmpeg's default H.264 encoder goes last unless it is already listed.
std::vector<const AVCodec*> h264Candidates()
{
    std::vector<const AVCodec*> candidates;
    for (const char* name : kH264Encoders) {
        if (const AVCodec* codec = avcodec_find_encoder_by_name(name))
            candidates.push_back(codec);
    }
    const AVCodec* fallback = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (fallback && std::find(candidates.begin(), candidates.end(), fallback) == candidates.end())
        candidates.push_back(fallback);
    return candidates;
}

// Only labels the stream. The pixels are made to match by the colour setup in pushVideo(), so the
// two have to change together or players show shifted colours.
void tagBt709(AVCodecContext* context)
{
    context->colorspace = AVCOL_SPC_BT709;
    context->color_primaries = AVCOL_PRI_BT709;
    context->color_trc = AVCOL_TRC_BT709;
    context->color_range = AVCOL_RANGE_MPEG;
}

} // namespace

RtmpStreamOutput::RtmpStreamOutput() = default;

RtmpStreamOutput::~RtmpStreamOutput()
{
    // Set before locking, so a call blocked on the network gives up and lets go of callMutex_.
    abort_ = true;
    QMutexLocker lock(&callMutex_);
    release();
}

// Gives the URL with its scheme in lower case and the rest, including the case of the path,
// unchanged. The result is empty when the scheme is neither rtmp nor rtmps or there is no host.
QByteArray RtmpStreamOutput::acceptedUrl(const QString& url)
{
    const QString trimmed = url.trimmed();
    const qsizetype schemeEnd = trimmed.indexOf(QLatin1String("://"));
    if (schemeEnd < 0)
        return {};
    const QString scheme = trimmed.left(schemeEnd).toLower();
    if (scheme != QLatin1String("rtmp") && scheme != QLatin1String("rtmps"))
        return {};
    const QString normalised = scheme + trimmed.mid(schemeEnd);
    if (QUrl(normalised).host().isEmpty())
        return {};
    return normalised.toUtf8();
}

void RtmpStreamOutput::setIoTimeoutMs(int ms)
{
    // At least 1, because FFmpeg reads an rw_timeout of 0 as no limit.
    ioTimeoutMs_ = qMax(1, ms);
}

void RtmpStreamOutput::watchStopFlag(const std::atomic<bool>* flag)
{
    // Only the pointer is kept, so the flag has to live as long as it is watched. Null ends the
    // watching.
    stopFlag_ = flag;
}

// Used for the name lookup, which has nothing to finish cleanly, so a stop counts at once and
// without the grace that interrupted() gives.
bool RtmpStreamOutput::interruptRequested() const
{
    if (abort_.load())
        return true;
    const std::atomic<bool>* stop = stopFlag_.load();
    return stop && stop->load();
}

// FFmpeg polls this during blocking network calls, and 1 makes the call fail. It reads atomics
// only: the thread inside the call already holds callMutex_, so locking it here would deadlock.
int RtmpStreamOutput::interrupted(void* opaque)
{
    auto* self = static_cast<RtmpStreamOutput*>(opaque);
    if (self->abort_.load())
        return 1;
    // Once stopping, a call that has waited its grace is cut short; one that goes through
    // (the close of a healthy stream) is not.
    if (const std::atomic<bool>* stop = self->stopFlag_.load(); stop && stop->load()) {
        // The grace counts from the start of the call, not from the stop: a call 100 ms old may
        // run about 150 ms more, one already 300 ms old ends at the next poll. A start of 0 means
        // no call was timed yet.
        const qint64 start = self->callStartMs_.load();
        if (start == 0 || nowMs() - start > kStopGraceMs)
            return 1;
    }
    // A deadline of 0 means that none is set.
    const qint64 deadline = self->deadlineMs_.load();
    return deadline > 0 && nowMs() > deadline ? 1 : 0;
}

// Called before each network step, so the connect, the header, each packet and the trailer get the
// full timeout for themselves.
void RtmpStreamOutput::armDeadline()
{
    const qint64 now = nowMs();
    callStartMs_ = now;
    deadlineMs_ = now + ioTimeoutMs_.load();
}

bool RtmpStreamOutput::open(const StreamSettings& settings)
{
    QMutexLocker lock(&callMutex_);
    // An output that is already open keeps its settings; the new ones are ignored.
    if (open_.load())
        return true;
    abort_ = false;
    installStreamLogMask();

    width_ = settings.width;
    height_ = settings.height;
    fps_ = settings.fps < 1 ? 30 : settings.fps;
    videoPts_ = 0;
    // YUV 4:2:0 stores colour at half the width and height, so a side needs at least two pixels.
    if (width_ < 2 || height_ < 2)
        return false;

    const QByteArray url = acceptedUrl(settings.url);
    if (url.isEmpty())
        return false;
    secret_ = streamKeyOf(url);
    // Registered before FFmpeg is given the URL, since its log lines can contain it. release()
    // takes the key out again.
    addStreamSecret(secret_);
    // FFmpeg's own lookup of the name is bounded by nothing: a resolver that does not answer
    // would hold the open, and with it Stop, for as long as it likes.
    const QByteArray host = QUrl(QString::fromUtf8(url)).host().toUtf8();
    if (!resolvesInTime(host, ioTimeoutMs_.load(), [this] { return interruptRequested(); })) {
        release();
        return false;
    }

    // Only allocates the FLV muxer; the connection is made further down by avio_open2().
    if (avformat_alloc_output_context2(&format_, nullptr, "flv", url.constData()) < 0 || !format_) {
        release();
        return false;
    }
    format_->interrupt_callback = {&RtmpStreamOutput::interrupted, this};
    videoStream_ = avformat_new_stream(format_, nullptr);
    if (!videoStream_ || !openVideoEncoder(settings)) {
        release();
        return false;
    }
    // Copied after the encoder has opened, because opening it is what produces the extradata the
    // FLV header carries.
    if (avcodec_parameters_from_context(videoStream_->codecpar, videoEncoder_) < 0) {
        release();
        return false;
    }
    videoStream_->time_base = videoEncoder_->time_base;

    sampleQueue_.clear();
    audioPts_ = 0;
    // The audio stream has to exist before the header is written, as the header settles which
    // streams there are.
    if (!openAudio(settings)) {
        release();
        return false;
    }

    if (!(format_->oformat->flags & AVFMT_NOFILE)) {
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", kProtocolWhitelist, 0);
        // FFmpeg takes this option in microseconds: 10,000 ms becomes 10,000,000.
        av_dict_set_int(&options, "rw_timeout", qint64(ioTimeoutMs_.load()) * 1000, 0);
        // The connection is opened by hand and not by the muxer, so it needs the interrupt
        // callback passed separately.
        AVIOInterruptCB callback{&RtmpStreamOutput::interrupted, this};
        armDeadline();
        const int opened = avio_open2(&format_->pb, url.constData(), AVIO_FLAG_WRITE, &callback, &options);
        // avio_open2() leaves the options it did not use in the dictionary, which has to be freed
        // whether or not the open worked.
        av_dict_free(&options);
        if (opened < 0) {
            release();
            return false;
        }
    }
    armDeadline();
    if (avformat_write_header(format_, nullptr) < 0) {
        release();
        return false;
    }
    deadlineMs_ = 0;

    videoFrame_ = av_frame_alloc();
    videoPacket_ = av_packet_alloc();
    if (!videoFrame_ || !videoPacket_) {
        release();
        return false;
    }
    videoFrame_->format = AV_PIX_FMT_YUV420P;
    videoFrame_->width = width_;
    videoFrame_->height = height_;
    // The same colour labels as on the encoder, so that frame and stream do not contradict each
    // other.
    videoFrame_->colorspace = AVCOL_SPC_BT709;
    videoFrame_->color_primaries = AVCOL_PRI_BT709;
    videoFrame_->color_trc = AVCOL_TRC_BT709;
    videoFrame_->color_range = AVCOL_RANGE_MPEG;
    if (av_frame_get_buffer(videoFrame_, 32) < 0) {
        release();
        return false;
    }
    // Comes last because isOpen() reads the flag without the lock and may report true only when
    // everything is ready.
    open_.exchange(true);
    return true;
}

bool RtmpStreamOutput::openVideoEncoder(const StreamSettings& settings)
{
    const int keySeconds = settings.keyframeSeconds < 1 ? 2 : settings.keyframeSeconds;
    for (const AVCodec* codec : h264Candidates()) {
        // Frees what the previous candidate left when it failed to open; on the first round there
        // is nothing to free.
        avcodec_free_context(&videoEncoder_);
        videoEncoder_ = avcodec_alloc_context3(codec);
        if (!videoEncoder_)
            continue;
        videoEncoder_->width = width_;
        videoEncoder_->height = height_;
        videoEncoder_->pix_fmt = AV_PIX_FMT_YUV420P;
        // One tick per frame, so the frame index serves directly as the timestamp: index 90 at 30
        // fps is 3 s.
        videoEncoder_->time_base = AVRational{1, fps_};
        videoEncoder_->framerate = AVRational{fps_, 1};
        videoEncoder_->bit_rate = qint64(settings.videoKbps) * 1000;
        // Counted in frames: 2 s at 30 fps puts a keyframe at every 60th frame.
        videoEncoder_->gop_size = keySeconds * fps_;
        // Without B-frames packets come out in display order and no frame waits for a later one.
        videoEncoder_->max_b_frames = 0;
        // Ingests expect keyframes at the fixed interval: slide changes must not add or shift any.
        videoEncoder_->keyint_min = videoEncoder_->gop_size;
        tagBt709(videoEncoder_);
        // Private options differ between encoders, so each is looked up before it is set. The
        // results are not checked: an encoder that refuses a value keeps its own default.
        if (videoEncoder_->priv_data) {
            if (av_opt_find(videoEncoder_->priv_data, "preset", nullptr, 0, 0))
                av_opt_set(videoEncoder_->priv_data, "preset", "veryfast", 0);
            if (av_opt_find(videoEncoder_->priv_data, "tune", nullptr, 0, 0))
                av_opt_set(videoEncoder_->priv_data, "tune", "zerolatency", 0);
            if (av_opt_find(videoEncoder_->priv_data, "sc_threshold", nullptr, 0, 0))
                av_opt_set_int(videoEncoder_->priv_data, "sc_threshold", 0, 0);
        }
        // FLV carries the codec setup once at the start, so the encoder must put it in extradata
        // instead of repeating it in the stream.
        if (format_->oformat->flags & AVFMT_GLOBALHEADER)
            videoEncoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (avcodec_open2(videoEncoder_, codec, nullptr) >= 0)
            return true;
    }
    avcodec_free_context(&videoEncoder_);
    return false;
}

bool RtmpStreamOutput::openAudio(const StreamSettings& settings)
{
    channels_ = 0;
    sampleRate_ = 0;
    // No channels means a stream with video only, which counts as success. audioEncoder_ then
    // stays null, and pushAudio() returns early.
    if (settings.channels < 1)
        return true;
    const AVCodec* codec = avcodec_find_encoder_by_name("aac");
    if (!codec)
        codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec)
        return false;
    audioStream_ = avformat_new_stream(format_, nullptr);
    if (!audioStream_)
        return false;
    audioEncoder_ = avcodec_alloc_context3(codec);
    if (!audioEncoder_)
        return false;
    sampleRate_ = settings.sampleRate < 1 ? 48000 : settings.sampleRate;
    channels_ = settings.channels;
    audioEncoder_->sample_rate = sampleRate_;
    audioEncoder_->bit_rate = qint64(settings.audioKbps) * 1000;
    audioEncoder_->sample_fmt = AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&audioEncoder_->ch_layout, channels_);
    // One tick per sample, so audioPts_ is simply the number of samples per channel encoded so
    // far.
    audioEncoder_->time_base = AVRational{1, sampleRate_};
    if (format_->oformat->flags & AVFMT_GLOBALHEADER)
        audioEncoder_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(audioEncoder_, codec, nullptr) < 0)
        return false;
    if (avcodec_parameters_from_context(audioStream_->codecpar, audioEncoder_) < 0)
        return false;
    audioStream_->time_base = audioEncoder_->time_base;

    AVChannelLayout inputLayout;
    av_channel_layout_default(&inputLayout, channels_);
    // Turns interleaved 16-bit samples into the planar floats the encoder takes. The rate is the
    // same on both sides, so a frame gives as many samples as it took.
    const int made = swr_alloc_set_opts2(&resampler_, &audioEncoder_->ch_layout, AV_SAMPLE_FMT_FLTP, sampleRate_,
                                         &inputLayout, AV_SAMPLE_FMT_S16, sampleRate_, 0, nullptr);
    av_channel_layout_uninit(&inputLayout);
    if (made < 0 || !resampler_ || swr_init(resampler_) < 0)
        return false;

    audioFrame_ = av_frame_alloc();
    audioPacket_ = av_packet_alloc();
    if (!audioFrame_ || !audioPacket_)
        return false;
    audioFrame_->format = audioEncoder_->sample_fmt;
    audioFrame_->sample_rate = sampleRate_;
    // The encoder sets frame_size when it opens; 1024 is used when it reports none.
    audioFrame_->nb_samples = audioEncoder_->frame_size < 1 ? 1024 : audioEncoder_->frame_size;
    if (av_channel_layout_copy(&audioFrame_->ch_layout, &audioEncoder_->ch_layout) < 0)
        return false;
    return av_frame_get_buffer(audioFrame_, 0) >= 0;
}

void RtmpStreamOutput::close()
{
    // A connect or write blocked on a stalled server gives up at once.
    abort_ = true;
    QMutexLocker lock(&callMutex_);
    // Cleared once the lock is held: the blocked call has returned, and the flush and trailer
    // below need the network again.
    abort_ = false;
    if (!format_ && !videoEncoder_)
        return;
    if (open_.load()) {
        // A null frame drains the encoder of the packets it still holds. open_ is asked again
        // after each step because a failed write clears it, and then the rest is skipped.
        encodeAndWrite(videoEncoder_, videoStream_, videoPacket_, nullptr);
        if (audioEncoder_ && open_.load())
            encodeAndWrite(audioEncoder_, audioStream_, audioPacket_, nullptr);
        if (open_.load()) {
            armDeadline();
            QMutexLocker write(&writeMutex_);
            av_write_trailer(format_);
        }
    }
    release();
}

bool RtmpStreamOutput::isOpen() const
{
    return open_.load();
}

bool RtmpStreamOutput::hasAudio() const
{
    return audioEncoder_ != nullptr;
}

bool RtmpStreamOutput::holdsContexts() const
{
    return format_ || videoEncoder_ || scaler_ || videoFrame_ || videoPacket_ || audioEncoder_ || resampler_
        || audioFrame_ || audioPacket_;
}

int RtmpStreamOutput::queuedAudioFrames() const
{
    // The queue holds single values, so 952 of them in stereo are 476 frames. Without audio
    // channels_ is 0 and must not be divided by.
    return channels_ > 0 ? int(sampleQueue_.size() / channels_) : 0;
}

void RtmpStreamOutput::pushVideo(const QImage& frame, qint64 index)
{
    QMutexLocker lock(&callMutex_);
    if (!open_.load() || frame.isNull())
        return;
    // Timestamps must rise strictly. After index 5 another 5 is dropped, while 8 is accepted and
    // leaves a gap in which players hold the earlier picture.
    if (index < videoPts_)
        return;
    AVPixelFormat sourceFormat = AV_PIX_FMT_NONE;
    const QImage picture = packedPicture(frame, &sourceFormat);
    // One pass scales to the stream's size (stretched, no letterbox) and converts.
    if (!scaler_ || scalerSource_ != picture.size() || scalerFormat_ != sourceFormat) {
        // Rebuilt only when the source size or format changes. The colour setup below has to
        // follow each rebuild, as a new context starts with the defaults.
        scaler_ = sws_getCachedContext(scaler_, picture.width(), picture.height(), sourceFormat, width_, height_,
                                       AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler_)
            return;
        // swscale defaults to BT.601; HD pictures are BT.709, limited range.
        const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
        // The 1 marks the RGB source as full range and the 0 after the second table marks the
        // output as limited. 1 << 16 is 1.0 in fixed point, so contrast and saturation stay as
        // they are.
        sws_setColorspaceDetails(scaler_, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
        scalerSource_ = picture.size();
        scalerFormat_ = sourceFormat;
    }
    // The encoder may still hold a reference to the previous picture; this gives the frame a
    // buffer of its own before it is overwritten.
    if (av_frame_make_writable(videoFrame_) < 0)
        return;
    const uint8_t* source[1] = {picture.constBits()};
    const int stride[1] = {int(picture.bytesPerLine())};
    if (sws_scale(scaler_, source, stride, 0, picture.height(), videoFrame_->data, videoFrame_->linesize) <= 0)
        return;
    videoFrame_->pts = index;
    // Advanced only after the scaling worked, so an index whose picture failed can still be sent
    // again.
    videoPts_ = index + 1;
    encodeAndWrite(videoEncoder_, videoStream_, videoPacket_, videoFrame_);
}

void RtmpStreamOutput::pushAudio(const qint16* samples, int frameCount)
{
    QMutexLocker lock(&callMutex_);
    if (!open_.load() || !audioEncoder_ || !samples || frameCount < 1)
        return;
    // The samples are interleaved, one value per channel in each frame.
    const qsizetype values = qsizetype(frameCount) * channels_;
    const qsizetype queued = sampleQueue_.size();
    sampleQueue_.resize(queued + values);
    std::memcpy(sampleQueue_.data() + queued, samples, size_t(values) * sizeof(qint16));

    const int frameSize = audioFrame_->nb_samples;
    const qsizetype frameValues = qsizetype(frameSize) * channels_;
    // The encoder takes whole frames, so a remainder waits for the next call. With 1024-sample
    // stereo frames, 1500 frames queue 3000 values; 2048 are encoded and 952 stay.
    while (open_.load() && sampleQueue_.size() >= frameValues) {
        // A frame that cannot be filled drops its samples and waits for the next call, so
        // the loop never spins on the same samples.
        const uint8_t* input[1] = {reinterpret_cast<const uint8_t*>(sampleQueue_.constData())};
        const bool filled = av_frame_make_writable(audioFrame_) >= 0
            && swr_convert(resampler_, audioFrame_->data, frameSize, input, frameSize) >= 0;
        sampleQueue_.remove(0, frameValues);
        if (!filled)
            break;
        audioFrame_->pts = audioPts_;
        audioPts_ += frameSize;
        encodeAndWrite(audioEncoder_, audioStream_, audioPacket_, audioFrame_);
    }
}

void RtmpStreamOutput::encodeAndWrite(AVCodecContext* encoder, AVStream* stream, AVPacket* packet, AVFrame* frame)
{
    if (avcodec_send_frame(encoder, frame) < 0)
        return;
    // Ends when the encoder wants more input or has been drained; both come back as negative
    // codes. One frame may yield no packet or several.
    while (avcodec_receive_packet(encoder, packet) >= 0) {
        writePacket(encoder, stream, packet);
        // Needed when writePacket() returned before writing; after a write the packet is already
        // blank and this does nothing.
        av_packet_unref(packet);
    }
}

void RtmpStreamOutput::writePacket(AVCodecContext* encoder, AVStream* stream, AVPacket* packet)
{
    // The muxer may replace the stream's time base when the header is written, so it is read here
    // each time. FLV counts milliseconds: index 45 at 30 fps becomes 1500.
    av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
    packet->stream_index = stream->index;
    QMutexLocker lock(&writeMutex_);
    if (!open_.load())
        return;
    armDeadline();
    const int written = av_interleaved_write_frame(format_, packet);
    deadlineMs_ = 0;
    // A failed write ends the stream for all later pushes, but nothing is freed here, as the
    // callers are still using the encoder and packet.
    if (written < 0)
        open_.exchange(false);
}

// Works from any stage of a half-finished open(), since the FFmpeg free functions used accept null
// and reset the pointers they are given by address. The callers hold callMutex_.
void RtmpStreamOutput::release()
{
    open_.exchange(false);
    deadlineMs_ = 0;
    sws_freeContext(scaler_);
    scaler_ = nullptr;
    scalerSource_ = QSize();
    scalerFormat_ = -1;
    av_frame_free(&videoFrame_);
    av_packet_free(&videoPacket_);
    avcodec_free_context(&videoEncoder_);
    swr_free(&resampler_);
    av_frame_free(&audioFrame_);
    av_packet_free(&audioPacket_);
    avcodec_free_context(&audioEncoder_);
    sampleQueue_.clear();
    audioPts_ = 0;
    if (format_) {
        // avformat_free_context() does not close a connection that was opened by hand, so it is
        // closed first.
        if (format_->pb && !(format_->oformat->flags & AVFMT_NOFILE))
            avio_closep(&format_->pb);
        avformat_free_context(format_);
        format_ = nullptr;
    }
    // The streams belonged to format_ and went with it, so the pointers are only cleared.
    videoStream_ = nullptr;
    audioStream_ = nullptr;
    removeStreamSecret(secret_);
    secret_.clear();
}

} // namespace ryx
