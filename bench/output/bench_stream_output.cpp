// The RTMP output's pushVideo at 1920x1080, 30 frames per second, 4500 kbps, writing to a
// real RTMP server (nginx with its RTMP module) on loopback. "p50Of33ms" and "p99Of33ms"
// are a push's share of the 33 ms stream tick; "p50xEncoder" and "p99xEncoder" the same
// push over the bare H.264 encoder given the same frames, already in YUV, measured in the
// same run (the push adds the colour conversion, the muxer and the network write).
#include "common/BenchMain.h"
#include "common/RtmpServer.h"
#include "output/stream/RtmpStreamOutput.h"

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// Five passes over the 60 pictures of frames(), or ten seconds of stream at 30 frames per second.
constexpr int kFrames = 300;

// A moving lower third over a gradient: the kind of picture the stream carries.
std::vector<QImage> frames()
{
    // The pictures are drawn up front so that no painting falls into a timed span. Sixty of them
    // at four bytes a pixel hold about 500 MB for as long as the list lives.
    std::vector<QImage> images;
    for (int i = 0; i < 60; ++i) {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, kWidth, kHeight);
        gradient.setColorAt(0, QColor::fromHsv((i * 6) % 360, 180, 120));
        gradient.setColorAt(1, QColor(30, 180, 220));
        painter.fillRect(image.rect(), gradient);
        // The bar moves 10 pixels a picture, from x = 100 to x = 690 at i = 59, where its right
        // edge is 1790 and still inside the 1920 wide picture. The text keeps 60 pixels from the
        // bar's left edge.
        painter.fillRect(QRect(100 + i * 10, 800, 1100, 180), QColor(20, 20, 60));
        QFont font;
        font.setPixelSize(72);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(160 + i * 10, 820, 1600, 140), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Amazing grace, how sweet the sound"));
        images.push_back(image);
    }
    return images;
}

// Nearest sample, without interpolation: of 300 values, 0.5 picks sorted index 150 and 0.99 index
// 297, so two slower ones lie above it. The list must not be empty, since size() - 1 is unsigned;
// it is taken by value, so the caller's order stays.
double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size())))];
}

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The same encoder and settings the output opens, fed the frames already converted.
std::vector<double> bareEncoderMs(const std::vector<QImage>& images)
{
    // Stays empty if the encoder doesn't open, which the caller takes as failure.
    std::vector<double> times;
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec)
        codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    AVCodecContext* encoder = avcodec_alloc_context3(codec);
    encoder->width = kWidth;
    encoder->height = kHeight;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->time_base = AVRational{1, 30};
    encoder->framerate = AVRational{30, 1};
    encoder->bit_rate = 4'500'000;
    encoder->gop_size = 60;
    // Without B-frames, and with the zerolatency tune below, no picture waits for later ones, so
    // each timed send covers the coding of its own frame.
    encoder->max_b_frames = 0;
    av_opt_set(encoder->priv_data, "preset", "veryfast", 0);
    av_opt_set(encoder->priv_data, "tune", "zerolatency", 0);
    if (avcodec_open2(encoder, codec, nullptr) < 0) {
        avcodec_free_context(&encoder);
        return times;
    }
    SwsContext* scaler = sws_getContext(kWidth, kHeight, AV_PIX_FMT_RGB32, kWidth, kHeight, AV_PIX_FMT_YUV420P,
                                        SWS_BILINEAR, nullptr, nullptr, nullptr);
    std::vector<AVFrame*> yuv;
    for (const QImage& image : images) {
        // Format and size must be set before av_frame_get_buffer, which works out the planes from
        // them.
        AVFrame* frame = av_frame_alloc();
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = kWidth;
        frame->height = kHeight;
        av_frame_get_buffer(frame, 32);
        // RGB32 is packed into a single plane, hence one pointer and one stride.
        const uint8_t* source[1] = {image.constBits()};
        const int stride[1] = {int(image.bytesPerLine())};
        sws_scale(scaler, source, stride, 0, kHeight, frame->data, frame->linesize);
        yuv.push_back(frame);
    }
    AVPacket* packet = av_packet_alloc();
    for (int i = 0; i < kFrames; ++i) {
        AVFrame* frame = yuv[size_t(i) % yuv.size()];
        // Counts on through the repeats, in units of the 1/30 s time base: taking the picture's
        // index instead would send time back to 0 at frame 60.
        frame->pts = i;
        const auto start = std::chrono::steady_clock::now();
        if (avcodec_send_frame(encoder, frame) >= 0) {
            // Takes every packet that is ready, so that the encoder has room for the next frame.
            while (avcodec_receive_packet(encoder, packet) >= 0)
                av_packet_unref(packet);
        }
        times.push_back(msSince(start));
    }
    av_packet_free(&packet);
    for (AVFrame* frame : yuv)
        av_frame_free(&frame);
    sws_freeContext(scaler);
    avcodec_free_context(&encoder);
    return times;
}

void BM_PushVideo1080p(benchmark::State& state)
{
    ryx::test::RtmpServer server;
    if (!server.start()) {
        state.SkipWithError("nginx with the RTMP module did not start");
        return;
    }
    // Pictures and reference are made before the benchmark loop, outside its timing.
    const std::vector<QImage> images = frames();
    const std::vector<double> reference = bareEncoderMs(images);
    if (reference.empty()) {
        state.SkipWithError("no H.264 encoder opened");
        return;
    }
    std::vector<double> pushes;
    for (auto _ : state) {
        ryx::RtmpStreamOutput output;
        ryx::StreamSettings settings;
        settings.url = server.url(QStringLiteral("bench"));
        settings.channels = 0;
        if (!output.open(settings)) {
            state.SkipWithError("the stream did not open");
            return;
        }
        // Pushes follow one another without waiting for the 33 ms tick, so the figures are the
        // cost of a push, not the pace of a live stream.
        for (int i = 0; i < kFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            output.pushVideo(images[size_t(i) % images.size()], i);
            pushes.push_back(msSince(start));
        }
        // pushVideo returns nothing, so a connection lost on the way shows only here; the run is
        // then given up before any counter is set.
        if (!output.isOpen()) {
            state.SkipWithError("the stream broke");
            return;
        }
        output.close();
    }
    const double p50 = percentile(pushes, 0.5);
    const double p99 = percentile(pushes, 0.99);
    state.counters["p50Ms"] = p50;
    state.counters["p99Ms"] = p99;
    state.counters["p50Of33ms"] = p50 / 33.0;
    state.counters["p99Of33ms"] = p99 / 33.0;
    // A ratio of two percentiles, not of matching frames: a 6 ms median push over a 4 ms median
    // encode gives 1.5.
    state.counters["p50xEncoder"] = p50 / percentile(reference, 0.5);
    state.counters["p99xEncoder"] = p99 / percentile(reference, 0.99);
}
// One iteration already gives 300 samples. The time the library prints is for the whole iteration,
// with open and close; the per-push figures are in the counters.
BENCHMARK(BM_PushVideo1080p)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must exist before frames() draws text, as Qt's fonts need the application object.
    QGuiApplication app(argc, argv);
    return ryx::bench::runBenchmarks(argc, argv);
}
