/*
 * Loads a whisper.cpp model in stages and decodes audio windows with it. open() is the way in: it
 * refuses a bad file as early as it can, and the context it finally loads belongs to the returned
 * decoder. Every decode works on that one context and leaves its segments there, so calls on one
 * decoder must not overlap.
 */
#include "speech/whisper/WhisperCppDecoder.h"

#include "speech/whisper/WhisperModelCheck.h"
#include "speech/whisper/WhisperModelProbe.h"

#include <QLoggingCategory>

#include <whisper.h>

#include <mutex>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// whisper.cpp and ggml talk a lot while loading; only their errors matter to an operator.
void logToQt(ggml_log_level level, const char* text, void*)
{
    if (level == GGML_LOG_LEVEL_ERROR && text)
        qWarning("whisper.cpp: %s", QByteArray(text).trimmed().constData());
}

// The log callback is global to the process, so it is set once, however many models are opened and
// from whichever thread.
void routeLog()
{
    static std::once_flag once;
    std::call_once(once, [] { whisper_log_set(logToQt, nullptr); });
}

} // namespace

std::shared_ptr<WhisperDecoder> WhisperCppDecoder::open(const QString& path, QString* problem)
{
    routeLog();
    const auto refuse = [&](const QString& why) -> std::shared_ptr<WhisperDecoder> {
        if (problem)
            *problem = why;
        return nullptr;
    };
    const WhisperModelCheck check = checkWhisperModelFile(path);
    if (!check.ok())
        return refuse(check.problem);
    // The probe comes before the load below because a crash inside whisper.cpp would then end the
    // child process and not this one.
    if (const QString failed = probeWhisperModel(path); !failed.isEmpty())
        return refuse(failed);
    whisper_context* context =
        whisper_init_from_file_with_params(path.toUtf8().constData(), whisper_context_default_params());
    if (!context)
        return refuse(u"whisper.cpp could not load the model"_s);
    return std::make_shared<WhisperCppDecoder>(context);
}

WhisperCppDecoder::WhisperCppDecoder(whisper_context* context)
    : m_context(context)
{
}

WhisperCppDecoder::~WhisperCppDecoder()
{
    whisper_free(m_context);
}

bool WhisperCppDecoder::isMultilingual() const
{
    return whisper_is_multilingual(m_context) != 0;
}

std::optional<std::string> WhisperCppDecoder::decode(const Request& request)
{
    whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
    params.translate = false;
    // Each window is decoded on its own, without the text of the window before as context.
    params.no_context = true;
    params.single_segment = false;
    params.print_progress = false;
    params.print_realtime = false;
    params.print_timestamps = false;
    // The parameters only borrow the language and prompt characters; request outlives the call
    // below, which keeps these pointers valid.
    params.language = request.language.c_str();
    params.n_threads = request.threads;
    // With no temperature step whisper.cpp has no warmer attempt to fall back on, which bounds the
    // time a poor window can take.
    if (!request.retryWarmer)
        params.temperature_inc = 0.0f;
    if (!request.prompt.empty())
        params.initial_prompt = request.prompt.c_str();
    // whisper.cpp throws on some damage; out of a round's thread that would end the program.
    try {
        if (whisper_full(m_context, params, request.samples.data(), int(request.samples.size())) != 0)
            return std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
    // Silence can give no segments: the result is then an empty string, which is not the same as
    // the nullopt of a failure.
    std::string text;
    const int segments = whisper_full_n_segments(m_context);
    for (int i = 0; i < segments; ++i) {
        if (const char* segment = whisper_full_get_segment_text(m_context, i))
            text += segment;
    }
    return text;
}

} // namespace ryx
