// Tries one speech model file in a process of its own: the structural check, whisper.cpp's
// loader and a second of silence decoded on one thread. whisper.cpp aborts or crashes on some
// damage no check sees; here that ends only this process, and the exit code says the rest.
// Nothing is printed: the program that started it needs only the code.
#include "speech/whisper/WhisperModelCheck.h"
#include "speech/whisper/probe/ModelProbeExit.h"

#include <QFile>

#include <whisper.h>

#include <cstdlib>
#include <memory>
#include <vector>

using ryx::ModelProbeExit;

namespace {

void silent(ggml_log_level, const char*, void*) {}

struct FreeContext {
    void operator()(whisper_context* context) const { whisper_free(context); }
};

ModelProbeExit decodeSilence(const char* path)
{
    whisper_context_params contextParams = whisper_context_default_params();
    contextParams.use_gpu = false;
    const std::unique_ptr<whisper_context, FreeContext> context(
        whisper_init_from_file_with_params(path, contextParams));
    if (!context)
        return ModelProbeExit::NotLoaded;
    whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    params.n_threads = 1;
    params.print_progress = false;
    params.print_realtime = false;
    params.print_timestamps = false;
    params.temperature_inc = 0.0f;
    params.max_tokens = 4;
    params.language = whisper_is_multilingual(context.get()) ? "auto" : "en";
    const std::vector<float> silence(16000, 0.0f);
    return whisper_full(context.get(), params, silence.data(), int(silence.size())) == 0 ? ModelProbeExit::Ran
                                                                                         : ModelProbeExit::NotDecoded;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return int(ModelProbeExit::Usage);
    // The file may have changed since the caller checked it. Tests set the variable to show
    // that whisper.cpp's own failures on files the check would refuse end here.
    if (!std::getenv("KELVANE_MODEL_PROBE_UNCHECKED")) {
        if (!ryx::checkWhisperModelFile(QFile::decodeName(argv[1])).ok())
            return int(ModelProbeExit::Damaged);
    }
    whisper_log_set(silent, nullptr);
    ModelProbeExit outcome = ModelProbeExit::Threw;
    try {
        outcome = decodeSilence(argv[1]);
    } catch (...) {
    }
    // whisper.cpp leaves behind what it allocated before failing; the process ends here, and
    // a leak checker's report at exit would only change the code.
    if (outcome != ModelProbeExit::Ran)
        std::_Exit(int(outcome));
    return int(outcome);
}
