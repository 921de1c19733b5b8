#include "speech/whisper/WhisperModelProbe.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <whisper.h>

#include <mutex>
#include <vector>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

#if defined(Q_OS_UNIX)
constexpr int kProbeTimeoutMs = 120000;

void silent(ggml_log_level, const char*, void*) {}

// In the child: nothing but whisper.cpp, then _exit, so no Qt state or atexit handler of
// the parent runs there.
[[noreturn]] void probeChild(const QByteArray& path)
{
    // A crash handler inherited from the parent (a test harness's, a reporter's) would run
    // in this half-copied process and may hang there; here a crash just ends the child.
    for (const int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(sig, SIG_DFL);
    whisper_log_set(silent, nullptr);
    // Nothing thrown may unwind into the parent's copied stack frames.
    try {
        whisper_context_params contextParams = whisper_context_default_params();
        contextParams.use_gpu = false;
        whisper_context* context = whisper_init_from_file_with_params(path.constData(), contextParams);
        if (!context)
            _exit(2);
        whisper_full_params params = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
        params.n_threads = 1;
        params.print_progress = false;
        params.print_realtime = false;
        params.print_timestamps = false;
        params.temperature_inc = 0.0f;
        params.max_tokens = 4;
        params.language = whisper_is_multilingual(context) ? "auto" : "en";
        const std::vector<float> silence(16000, 0.0f);
        _exit(whisper_full(context, params, silence.data(), int(silence.size())) == 0 ? 0 : 3);
    } catch (...) {
        _exit(4);
    }
}

QString runProbe(const QString& path)
{
    const QByteArray file = path.toUtf8();
    const pid_t child = fork();
    if (child < 0)
        return u"the model could not be tried (no process)"_s;
    if (child == 0)
        probeChild(file);
    QDeadlineTimer deadline(kProbeTimeoutMs);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            break;
        if (done < 0)
            return u"the model could not be tried"_s;
        if (deadline.hasExpired()) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return u"whisper.cpp did not finish with the model"_s;
        }
        QThread::msleep(5);
    }
    if (WIFSIGNALED(status))
        return u"whisper.cpp failed on the model (signal %1)"_s.arg(WTERMSIG(status));
    if (WIFEXITED(status) && WEXITSTATUS(status) == 4)
        return u"whisper.cpp failed on the model (an exception)"_s;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return u"whisper.cpp could not run the model"_s;
    return {};
}
#else
// Without fork the structural check alone stands between a file and whisper.cpp.
QString runProbe(const QString&)
{
    return {};
}
#endif

} // namespace

QString probeWhisperModel(const QString& path)
{
    static std::mutex mutex;
    static QHash<QString, QString> outcomes;
    const QFileInfo info(path);
    const QString key = u"%1|%2|%3"_s.arg(info.absoluteFilePath())
                            .arg(info.size())
                            .arg(info.lastModified().toMSecsSinceEpoch());
    {
        std::lock_guard lock(mutex);
        if (const auto found = outcomes.constFind(key); found != outcomes.constEnd())
            return *found;
    }
    const QString outcome = runProbe(path);
    std::lock_guard lock(mutex);
    outcomes.insert(key, outcome);
    return outcome;
}

} // namespace ryx
