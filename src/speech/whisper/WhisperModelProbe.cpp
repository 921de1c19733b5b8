#include "speech/whisper/WhisperModelProbe.h"

#include "speech/whisper/probe/ModelProbeExit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>

#include <mutex>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kProbeTimeoutMs = 120000;

std::mutex& programMutex()
{
    static std::mutex mutex;
    return mutex;
}

QString& programOverride()
{
    static QString program;
    return program;
}

// A probe that could not run at all (missing, not started) says nothing of the file, so that
// outcome is not remembered against it.
struct Outcome {
    QString problem;
    bool aboutTheModel = true;
};

Outcome runProbe(const QString& program, const QString& path)
{
    if (program.isEmpty() || !QFileInfo(program).isExecutable())
        return {u"the model probe is missing (%1)"_s.arg(QDir::toNativeSeparators(program)), false};
    QProcess process;
    process.setProgram(program);
    process.setArguments({QFileInfo(path).absoluteFilePath()});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    // whisper.cpp's last words on an abort reach the program's own error output.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    if (!process.waitForStarted(kProbeTimeoutMs))
        return {u"the model probe could not be started (%1)"_s.arg(process.errorString()), false};
    if (!process.waitForFinished(kProbeTimeoutMs)) {
        process.kill();
        process.waitForFinished(-1);
        return {u"whisper.cpp did not finish with the model"_s};
    }
    if (process.exitStatus() == QProcess::CrashExit)
        return {u"whisper.cpp failed on the model (it crashed)"_s};
    switch (ModelProbeExit(process.exitCode())) {
    case ModelProbeExit::Ran:
        return {};
    case ModelProbeExit::Damaged:
        return {u"the model file did not pass the check"_s};
    case ModelProbeExit::Threw:
        return {u"whisper.cpp failed on the model (an exception)"_s};
    case ModelProbeExit::NotLoaded:
        return {u"whisper.cpp could not load the model"_s};
    case ModelProbeExit::NotDecoded:
    case ModelProbeExit::Usage:
        break;
    }
    return {u"whisper.cpp could not run the model"_s};
}

} // namespace

void setWhisperModelProbeProgram(const QString& program)
{
    std::lock_guard lock(programMutex());
    programOverride() = program;
}

QString whisperModelProbeProgram()
{
    {
        std::lock_guard lock(programMutex());
        if (!programOverride().isEmpty())
            return programOverride();
    }
    if (!QCoreApplication::instance())
        return {};
#if defined(Q_OS_WIN)
    const QString name = u"kelvane-model-probe.exe"_s;
#else
    const QString name = u"kelvane-model-probe"_s;
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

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
    const Outcome outcome = runProbe(whisperModelProbeProgram(), path);
    if (outcome.aboutTheModel) {
        std::lock_guard lock(mutex);
        outcomes.insert(key, outcome.problem);
    }
    return outcome.problem;
}

} // namespace ryx
