#include "detection/acoustic/AudioFileDecoding.h"

#include "detection/acoustic/AudioDecodeRun.h"

#include <QAudioDecoder>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <memory>
#include <mutex>

extern "C" {
#include <libavformat/avformat.h>
}

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

AudioDecoderStandIn& standInSlot()
{
    static AudioDecoderStandIn standIn;
    return standIn;
}

std::atomic<int> g_timeLimitMs{120000};

int interruptWhenAsked(void* flag)
{
    return static_cast<std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

struct Probe {
    bool audio = false; // the container opened and holds an audio stream
    qint64 durationMs = 0; // 0 when the container does not tell
};

// The platform decoder reports no duration, so the container's own is read. stop ends a
// slow probe at the time limit.
Probe probeFile(const QByteArray& path, std::atomic<bool>* stop)
{
    AVFormatContext* context = avformat_alloc_context();
    if (!context)
        return {};
    context->interrupt_callback.callback = interruptWhenAsked;
    context->interrupt_callback.opaque = stop;
    if (avformat_open_input(&context, path.constData(), nullptr, nullptr) < 0)
        return {}; // avformat_open_input frees the context on failure
    Probe probe;
    if (avformat_find_stream_info(context, nullptr) >= 0) {
        probe.audio = av_find_best_stream(context, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
        if (context->duration != AV_NOPTS_VALUE && context->duration > 0)
            probe.durationMs = context->duration / (AV_TIME_BASE / 1000);
    }
    avformat_close_input(&context);
    return probe;
}

QString text(const char* source)
{
    return QCoreApplication::translate("ryx", source);
}

// Steps 8 to 10 of a decode: whether what the run collected counts as the file's audio.
bool judge(AudioDecodeRun& run, int& sampleRate, QString* error)
{
    const std::vector<float>& samples = run.samples();
    const double decodedMs = run.sampleRate() < 1 ? 0.0 : double(samples.size()) / run.sampleRate() * 1000.0;
    const bool complete = run.durationMs() > 0 && decodedMs >= 0.98 * double(run.durationMs());
    auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (run.decoderError().isEmpty() || complete) {
        if (!run.formatError().isEmpty())
            return fail(text("%1 Converting it to WAV or MP3 will work.").arg(run.formatError()));
        if (samples.empty())
            return fail(run.finished() ? text("That file holds no audio Kelvane can read.")
                                       : text("That file could not be decoded."));
        sampleRate = run.sampleRate() > 0 ? run.sampleRate() : 8000;
        return true;
    }
    if (samples.empty())
        return fail(run.decoderError());
    return fail(text("%1 Only part of the audio was read, which is not enough to fingerprint reliably.")
                    .arg(run.decoderError()));
}

} // namespace

void setAudioDecoderStandIn(AudioDecoderStandIn standIn)
{
    standInSlot() = std::move(standIn);
}

void setAudioDecodeTimeLimitMs(int ms)
{
    g_timeLimitMs = ms;
}

bool decodeAudioFile(const QString& path, std::vector<float>& samples, int& sampleRate, QString* error)
{
    samples.clear();
    sampleRate = 0;
    // A relative path would become a relative URL that no decoder opens.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (path.isEmpty() || !QFileInfo::exists(absolute)) {
        if (error)
            *error = text("That file is not there any more.");
        return false;
    }

    QEventLoop loop;
    AudioDecodeRun run(&loop);
    QTimer limit;
    limit.setSingleShot(true);
    limit.setInterval(g_timeLimitMs.load());
    QObject::connect(&limit, &QTimer::timeout, &run,
                     [&run] { run.fail(text("Decoding took too long and was stopped.")); });

    std::unique_ptr<QAudioDecoder> decoder;
    std::unique_ptr<QThread> probe;
    std::atomic<bool> stopProbe{false};
    Probe probed; // written by the probe thread, read once it has finished
    // The probe's result and its last look at stopProbe cross under this lock, so they are
    // ordered whatever carries the wake-up.
    std::mutex probeMutex;
    if (const AudioDecoderStandIn& standIn = standInSlot()) {
        limit.start();
        standIn(absolute, run);
    } else {
        decoder = std::make_unique<QAudioDecoder>();
        QAudioDecoder* d = decoder.get();
        QObject::connect(d, &QAudioDecoder::bufferReady, &run, [d, &run] { run.deliver(d->read()); });
        QObject::connect(d, &QAudioDecoder::finished, &run, [&run] { run.finish(); });
        QObject::connect(d, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &run,
                         [d, &run] { run.fail(d->errorString()); });
        // The backend may open the file, and report that it cannot, while the source is set.
        d->setSource(QUrl::fromLocalFile(absolute));
        // Opening the container reads the disk, so the probe runs beside the decoder.
        probe.reset(QThread::create([file = QFile::encodeName(absolute), &stopProbe, &probed, &probeMutex] {
            const Probe found = probeFile(file, &stopProbe);
            const std::lock_guard lock(probeMutex);
            probed = found;
        }));
        QObject::connect(probe.get(), &QThread::finished, &run, [&run, &probed, &probeMutex] {
            Probe seen;
            {
                const std::lock_guard lock(probeMutex);
                seen = probed;
            }
            run.setDurationMs(seen.durationMs);
            // This backend neither decodes nor reports a file without audio (text, an empty
            // file): it would sit until the time limit. Nothing to read is the answer.
            if (!seen.audio && run.samples().empty())
                run.finish();
            run.setProbePending(false);
        });
        run.setProbePending(true);
        probe->start();
        limit.start();
        decoder->start();
    }
    // At the time limit a probe still opening the file is told to give up.
    QObject::connect(&limit, &QTimer::timeout, &run, [&stopProbe] { stopProbe = true; });
    if (!run.decoderDone() || probe)
        loop.exec();
    limit.stop();
    if (decoder)
        decoder->stop();
    if (probe) {
        probe->wait();
        const std::lock_guard lock(probeMutex);
    }

    const bool ok = judge(run, sampleRate, error);
    samples = std::move(run.samples());
    return ok;
}

} // namespace ryx
