/*
 * Takes one still picture from a video file through FFmpeg, within a time limit and a cancel flag.
 * grabVideoFrame() opens the file itself and feeds FFmpeg through read and seek callbacks, seeks
 * near the wanted position, decodes up to it and scales that frame down. One GrabClock is asked by
 * the callbacks and between the steps, so a slow file ends the grab early. Every early return
 * hands back what is known so far, perhaps opened and a duration without an image, while
 * GrabResources frees the rest.
 */
#include "workspaces/mediatray/VideoFrameGrab.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace ryx {

namespace {

std::atomic<int> g_mainThreadGrabs{0};

constexpr int kIoBufferSize = 64 * 1024;

struct GrabClock {
    QDeadlineTimer deadline;
    const std::atomic<bool>* cancel = nullptr;

    // Both conditions end the grab for good: neither an expired deadline nor a set cancel flag is
    // reset here.
    bool goOn() const { return !(cancel && cancel->load()) && !deadline.hasExpired(); }
};

struct FileSource {
    QFile file;
    const GrabClock* clock = nullptr;
};

// Regular files only, opened without blocking: a named pipe would otherwise hold the open
// until a writer came.
bool openRegularFile(const QString& path, QFile& file)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    // Tests the descriptor and not the path, so the file examined is the very one that gets read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Once this succeeds the QFile closes the descriptor; until then each failing path must close
    // it itself.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    if (!QFileInfo(path).isFile())
        return false;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
#endif
}

int readPacket(void* opaque, uint8_t* buffer, int size)
{
    auto* source = static_cast<FileSource*>(opaque);
    // Checked per buffer of at most the requested size, so a long read sequence stops soon after
    // the deadline.
    if (!source->clock->goOn())
        return AVERROR_EXIT;
    const qint64 read = source->file.read(reinterpret_cast<char*>(buffer), size);
    if (read < 0)
        return AVERROR(EIO);
    // FFmpeg wants the end of the file as AVERROR_EOF, not as a count of zero.
    return read == 0 ? AVERROR_EOF : int(read);
}

int64_t seekFile(void* opaque, int64_t offset, int whence)
{
    auto* source = static_cast<FileSource*>(opaque);
    // A question for the file size, not a move; the position stays where it is.
    if (whence & AVSEEK_SIZE)
        return source->file.size();
    qint64 target = offset;
    // AVSEEK_FORCE is only a hint and is masked off to leave the plain origin. From the end,
    // offset -128 in a 1000 byte file gives 872.
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
        break;
    case SEEK_CUR:
        target += source->file.pos();
        break;
    case SEEK_END:
        target += source->file.size();
        break;
    default:
        return -1;
    }
    return target >= 0 && source->file.seek(target) ? target : -1;
}

int interrupted(void* opaque)
{
    return static_cast<const GrabClock*>(opaque)->goOn() ? 0 : 1;
}

// Playlists, concat lists and references to other files reach FFmpeg through this: nothing
// but the one file is ever opened.
int refuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**)
{
    return AVERROR(EPERM);
}

// A stream can change its size after the header was checked, so the limit is applied again for
// each frame buffer, before memory is allocated for it.
int refuseHugeFrames(AVCodecContext* codec, AVFrame* frame, int flags)
{
    if (codec->width > kVideoFrameMaxSide || codec->height > kVideoFrameMaxSide)
        return AVERROR(EINVAL);
    return avcodec_default_get_buffer2(codec, frame, flags);
}

// Everything one grab holds, released in reverse whichever step it ends at.
struct GrabResources {
    // A member, so the file closes after the destructor's body has released the FFmpeg objects
    // that read from it.
    FileSource source;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    AVFrame* kept = nullptr;
    SwsContext* scaler = nullptr;

    ~GrabResources()
    {
        sws_freeContext(scaler);
        av_frame_free(&kept);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        // With custom I/O this leaves the AVIOContext alone, which is why it is freed separately
        // below. A null format is accepted.
        avformat_close_input(&format);
        // The buffer is freed through the context, since FFmpeg may have replaced the one it was
        // given.
        if (io)
            av_freep(&io->buffer);
        avio_context_free(&io);
    }
};

// Makes the RGB picture at its display size, so non-square pixels come out in the right
// proportion. A null image means the frame had no usable size or format, or a step failed.
QImage scaleFrame(GrabResources& grab, AVStream* stream, const AVFrame* frame)
{
    if (frame->width < 1 || frame->height < 1 || frame->format < 0)
        return {};
    const AVRational sar = av_guess_sample_aspect_ratio(grab.format, stream, const_cast<AVFrame*>(frame));
    const QSize size = videoThumbSize(frame->width, frame->height, sar.num, sar.den);
    QImage image(size, QImage::Format_RGB888);
    if (image.isNull())
        return {};
    // Stored in grab, whose destructor frees it on each way out; a second call on the same grab
    // would lose the first scaler.
    grab.scaler = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), size.width(),
                                 size.height(), AV_PIX_FMT_RGB24, SWS_AREA, nullptr, nullptr, nullptr);
    if (!grab.scaler)
        return {};
    uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    // QImage pads its lines to four bytes: 101 pixels take 303 bytes but a stride of 304, so the
    // stride cannot be derived from the width.
    const int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    if (sws_scale(grab.scaler, frame->data, frame->linesize, 0, frame->height, planes, strides) != size.height())
        return {};
    return image;
}

} // namespace

// Half way in, but at most one second: 600 ms gives 300, 10000 ms gives 1000, and an unknown
// duration of 0 gives the start.
qint64 videoGrabPositionMs(qint64 durationMs)
{
    return durationMs > 0 ? std::min<qint64>(durationMs / 2, 1000) : 0;
}

// Only the width is corrected for the pixel shape, and small videos are not enlarged. A 720x576
// frame with pixels of 16:15 displays 768 wide; above the limit its height becomes 576 * limit /
// 768, three quarters of the limit. An unset ratio counts as square.
QSize videoThumbSize(int width, int height, int sarNum, int sarDen)
{
    const double aspect = sarNum > 0 && sarDen > 0 ? double(sarNum) / sarDen : 1.0;
    const double displayWidth = width * aspect;
    if (displayWidth <= kVideoThumbMaxWidth)
        return {std::max(1, int(std::lround(displayWidth))), std::max(1, height)};
    const double scaledHeight = height * kVideoThumbMaxWidth / displayWidth;
    // The lower bound keeps a very wide, flat frame from rounding to height 0, which would make a
    // null image.
    return {kVideoThumbMaxWidth, std::max(1, int(std::floor(scaledHeight + 0.5)))};
}

int videoGrabsOnMainThread()
{
    return g_mainThreadGrabs.load();
}

VideoGrab grabVideoFrame(const QString& sourcePath, const VideoGrabControl& control)
{
    VideoGrab result;
    // Counts calls made on the application's thread, including those that fail later; without an
    // application object nothing is counted.
    if (const QCoreApplication* app = QCoreApplication::instance(); app && QThread::currentThread() == app->thread())
        ++g_mainThreadGrabs;

    // Declared before grab, so it outlives the FFmpeg objects whose callbacks point to it. A
    // negative time-out counts as zero.
    GrabClock clock{QDeadlineTimer(std::max(0, control.timeoutMs)), control.cancel};
    GrabResources grab;
    grab.source.clock = &clock;
    if (!openRegularFile(sourcePath, grab.source.file))
        return result;
    result.opened = true;
    // The callback gets the clock's test, so it can stop waiting in time; returning false ends the
    // grab with opened set and no image.
    if (control.beforeRead && !control.beforeRead([&clock] { return clock.goOn(); }))
        return result;
    if (!clock.goOn())
        return result;

    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
    if (!buffer)
        return result;
    grab.io = avio_alloc_context(buffer, kIoBufferSize, 0, &grab.source, readPacket, nullptr, seekFile);
    if (!grab.io) {
        // Until the context exists nobody else owns the buffer.
        av_free(buffer);
        return result;
    }
    grab.format = avformat_alloc_context();
    if (!grab.format)
        return result;
    // Set before the open, so FFmpeg reads through the callbacks and does not open the path
    // itself.
    grab.format->pb = grab.io;
    grab.format->flags |= AVFMT_FLAG_CUSTOM_IO;
    grab.format->interrupt_callback = {interrupted, &clock};
    grab.format->io_open = refuseNestedOpen;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "none", 0);
    // The path is only a name here (FFmpeg reads the opened file); a playlist's entries are
    // resolved against it and then refused like any other nested open.
    const QByteArray name = sourcePath.toUtf8();
    const int opened = avformat_open_input(&grab.format, name.constData(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0)
        return result; // the context was freed by the failed open

    // Probing decodes a little; its frames are bounded by area as ours are by side.
    std::vector<AVDictionary*> streamOptions(grab.format->nb_streams, nullptr);
    // One dictionary per stream, because avformat_find_stream_info() takes an array with an entry
    // for each. FFmpeg may replace the entries, so they are freed from the array afterwards.
    for (AVDictionary*& entry : streamOptions)
        av_dict_set_int(&entry, "max_pixels", qint64(kVideoFrameMaxSide) * kVideoFrameMaxSide, 0);
    const int probed = avformat_find_stream_info(grab.format, streamOptions.empty() ? nullptr : streamOptions.data());
    for (AVDictionary*& entry : streamOptions)
        av_dict_free(&entry);
    if (probed < 0 || !clock.goOn())
        return result;
    // AV_TIME_BASE counts microseconds, so the divisor is 1000: 2500000 becomes 2500 ms.
    if (grab.format->duration != AV_NOPTS_VALUE && grab.format->duration > 0)
        result.durationMs = grab.format->duration / (AV_TIME_BASE / 1000);

    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(grab.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (index < 0 || !decoder)
        return result;
    AVStream* stream = grab.format->streams[index];
    const AVCodecParameters* parameters = stream->codecpar;
    // Rejects by the declared size before a decoder is set up; the duration found so far is still
    // returned.
    if (parameters->width > kVideoFrameMaxSide || parameters->height > kVideoFrameMaxSide)
        return result;

    const qint64 positionMs = videoGrabPositionMs(result.durationMs);
    const int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    // Streams need not start at 0. With a time base of 1/90000 and a start of 3600, one second in
    // is 93600.
    const int64_t target = start + av_rescale_q(positionMs, AVRational{1, 1000}, stream->time_base);
    // Lands on a keyframe at or before the target, since decoding cannot begin between keyframes.
    // With keyframes at 0 and 4 s and a target of 1 s it goes to 0, and the frames before 1 s are
    // decoded and passed over.
    if (positionMs > 0)
        av_seek_frame(grab.format, index, target, AVSEEK_FLAG_BACKWARD); // failing, it reads from the start

    grab.codec = avcodec_alloc_context3(decoder);
    if (!grab.codec || avcodec_parameters_to_context(grab.codec, parameters) < 0)
        return result;
    grab.codec->thread_count = kVideoGrabThreads;
    // Must be set before avcodec_open2(), as must the thread count.
    grab.codec->get_buffer2 = refuseHugeFrames;
#if LIBAVCODEC_VERSION_MAJOR < 60
    // The check above is safe on the decoder's threads; unmarked, frame threading is off.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    grab.codec->thread_safe_callbacks = 1;
#pragma GCC diagnostic pop
#endif
    grab.codec->pkt_timebase = stream->time_base;
    if (avcodec_open2(grab.codec, decoder, nullptr) < 0)
        return result;
    grab.packet = av_packet_alloc();
    grab.frame = av_frame_alloc();
    grab.kept = av_frame_alloc();
    if (!grab.packet || !grab.frame || !grab.kept)
        return result;

    bool taken = false;
    bool haveKept = false;
    // Frames out of the decoder: the first at the position is taken, the others kept in
    // case the stream ends first.
    auto drain = [&] {
        while (!taken && avcodec_receive_frame(grab.codec, grab.frame) == 0) {
            const int64_t at = grab.frame->best_effort_timestamp;
            // Moving a reference overwrites the destination, so the earlier frame is released
            // first or its buffers would leak.
            av_frame_unref(grab.kept);
            av_frame_move_ref(grab.kept, grab.frame);
            haveKept = true;
            // A frame without a timestamp cannot be compared with the target and is taken at once.
            taken = at == AV_NOPTS_VALUE || at >= target;
        }
    };
    bool ended = false;
    while (!taken && !ended) {
        if (!clock.goOn())
            return result;
        if (av_read_frame(grab.format, grab.packet) < 0) {
            // An expired clock also makes the read fail, so it is told apart from the real end of
            // the file here.
            if (!clock.goOn())
                return result;
            // A null packet tells the decoder that no more input comes, so it gives out the frames
            // it was holding back for reordering.
            avcodec_send_packet(grab.codec, nullptr);
            ended = true;
        } else if (grab.packet->stream_index == index) {
            // The decoder is full and did not take the packet: its frames are fetched and the same
            // packet is sent again, or it would be lost. If that drain took the wanted frame, the
            // second send no longer matters.
            if (avcodec_send_packet(grab.codec, grab.packet) == AVERROR(EAGAIN)) {
                drain();
                avcodec_send_packet(grab.codec, grab.packet);
            }
            av_packet_unref(grab.packet);
        } else {
            av_packet_unref(grab.packet);
            continue;
        }
        // After the null packet this one call empties the decoder, so the loop can end with the
        // last kept frame.
        drain();
    }
    // A video shorter than its position yields its last frame; one that ran out of time yields
    // none, even with a frame kept.
    if (!haveKept || !clock.goOn())
        return result;
    result.image = scaleFrame(grab, stream, grab.kept);
    return result;
}

} // namespace ryx
