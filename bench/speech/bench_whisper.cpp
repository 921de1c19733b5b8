// The local recogniser's costs against the budget they live in: one 10 ms capture chunk
// (48 kHz stereo 16-bit) converted and classified, as a multiple of a memcpy of its bytes;
// one round of a 5.5 s window on the synthetic model, as a fraction of the 4.0 s step; and
// the structural check of a model file, as a fraction of whisper.cpp loading it.
#include "speech/SyntheticWhisperModel.h"

#include "speech/audio/AudioSceneClassifier.h"
#include "speech/whisper/CaptureConverter.h"
#include "speech/whisper/WhisperCppDecoder.h"
#include "speech/whisper/WhisperModelCheck.h"
#include "speech/whisper/WhisperModelProbe.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <whisper.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

using namespace ryx;

namespace {

using Clock = std::chrono::steady_clock;

// The floating-point duration keeps fractions of a second, so a 250 µs span gives 0.00025 instead
// of truncating to 0.
double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Passed to whisper_log_set so that the library's log lines neither clutter the results nor add
// printing to the timed spans.
void quiet(ggml_log_level, const char*, void*) {}

// The file lives only as long as the caller's directory object, which removes its folder when
// destroyed.
QString syntheticModel(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("model.bin"));
    test::SyntheticWhisperModel{}.write(path);
    return path;
}

void BM_ChunkProcessed(benchmark::State& state)
{
    // 480 frames of 4 bytes make 1920 bytes, which the loop below fills as 960 interleaved 16-bit
    // samples.
    QByteArray chunk(480 * 4, '\0'); // 10 ms, 48 kHz, stereo, 16-bit
    for (int i = 0; i < 960; ++i) {
        const qint16 v = qint16(8000.0 * std::sin(i * 0.0575));
        std::memcpy(chunk.data() + 2 * i, &v, 2);
    }
    CaptureConverter converter;
    AudioSceneClassifier classifier;
    QByteArray copy(chunk.size(), '\0');
    double processing = 0.0, copying = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::vector<float> mono = converter.convert({chunk, 48000, 2, QAudioFormat::Int16, 1});
        benchmark::DoNotOptimize(classifier.classify(mono));
        const auto t1 = Clock::now();
        std::memcpy(copy.data(), chunk.constData(), std::size_t(chunk.size()));
        benchmark::DoNotOptimize(copy.data());
        // Together with DoNotOptimize this makes the compiler treat the copied bytes as read, so
        // it can't drop the memcpy being timed.
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        processing += seconds(t1 - t0);
        copying += seconds(t2 - t1);
    }
    // A ratio of the two sums, so the iteration count cancels out; the guard avoids dividing by
    // zero if the clock saw no time pass.
    state.counters["multiple_of_memcpy"] = copying > 0.0 ? processing / copying : 0.0;
}
BENCHMARK(BM_ChunkProcessed)->Iterations(20000);

void BM_RoundOfAWindow(benchmark::State& state)
{
    whisper_log_set(quiet, nullptr);
    setWhisperModelProbeProgram(QString::fromUtf8(KELVANE_MODEL_PROBE));
    // Declared before the decoder, so it is destroyed after it and the model file outlasts its
    // user.
    QTemporaryDir dir;
    QString problem;
    const std::shared_ptr<WhisperDecoder> decoder = WhisperCppDecoder::open(syntheticModel(dir), &problem);
    if (!decoder) {
        state.SkipWithError(problem.toUtf8().constData());
        return;
    }
    WhisperDecoder::Request request;
    // 5.5 s at the 16 kHz whisper.cpp expects: 5.5 × 16000 = 88000 samples.
    request.samples.resize(88000);
    for (std::size_t i = 0; i < request.samples.size(); ++i)
        request.samples[i] = 0.1f * std::sin(float(i) * 0.05f) * std::sin(float(i) * 0.0007f);
    request.language = "en";
    const unsigned hardware = std::thread::hardware_concurrency();
    // hardware_concurrency() may return 0 when the count is unknown; 0 to 3 give one thread, 8
    // give four.
    request.threads = hardware > 3 ? int(hardware / 2) : 1;
    double total = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(decoder->decode(request));
        total += seconds(Clock::now() - t0);
    }
    // Mean seconds per round over the 4.0 s step: a mean of 1.0 s reports 0.25.
    state.counters["fraction_of_step"] = total / double(state.iterations()) / 4.0;
}
BENCHMARK(BM_RoundOfAWindow)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_CheckAgainstLoad(benchmark::State& state)
{
    whisper_log_set(quiet, nullptr);
    QTemporaryDir dir;
    // Held as UTF-8 for the whole loop, because whisper.cpp takes a plain char pointer into it.
    const QByteArray path = syntheticModel(dir).toUtf8();
    double checking = 0.0, loading = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(checkWhisperModelFile(QString::fromUtf8(path)).ok());
        const auto t1 = Clock::now();
        whisper_context* context = whisper_init_from_file_with_params(path.constData(), whisper_context_default_params());
        const auto t2 = Clock::now();
        // Freed after t2, so the release isn't counted as loading, and each pass loads afresh
        // without contexts piling up.
        whisper_free(context);
        checking += seconds(t1 - t0);
        loading += seconds(t2 - t1);
    }
    state.counters["fraction_of_load"] = loading > 0.0 ? checking / loading : 0.0;
}
BENCHMARK(BM_CheckAgainstLoad)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
