#pragma once

// Everything FFmpeg logs at debug level while `work` runs, from the process's standard
// error, where the program's log callback writes.
#include <QByteArray>
#include <QTemporaryFile>

#include <cstdio>
#include <functional>
#include <unistd.h>

extern "C" {
#include <libavutil/log.h>
}

namespace ryx::test {

inline QByteArray ffmpegDebugLog(const std::function<void()>& work)
{
    QTemporaryFile log;
    if (!log.open())
        return "<no log file>";
    const int saved = ::dup(STDERR_FILENO);
    std::fflush(stderr);
    ::dup2(log.handle(), STDERR_FILENO);
    const int level = av_log_get_level();
    av_log_set_level(AV_LOG_DEBUG);
    work();
    av_log_set_level(level);
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    log.seek(0);
    return log.readAll();
}

} // namespace ryx::test
