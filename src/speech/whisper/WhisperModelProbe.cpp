#include "speech/whisper/WhisperModelProbe.h"

#include "speech/whisper/probe/ModelProbeExit.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include <mutex>
#include <optional>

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

// The outcome is kept in the settings store, so a later start takes it without loading the
// model a second time in a child. A file changed in size or time is another file; a rebuilt
// probe (another whisper.cpp) may judge the same file otherwise, so it counts too.
struct ProbeRecordKey {
    QString group; // one record per model path, replaced when anything else changes
    QString path;
    QString stamp;
};

QString fileStamp(const QFileInfo& info)
{
    return u"%1/%2"_s.arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

ProbeRecordKey probeRecordKey(const QString& path, const QString& program)
{
    const QFileInfo model(path);
    const QString absolute = model.absoluteFilePath();
    const QByteArray digest = QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha1).toHex();
    return {u"speech/modelProbes/"_s + QString::fromLatin1(digest), absolute,
            fileStamp(model) + u' ' + fileStamp(QFileInfo(program))};
}

// Records from several threads go to one store; the lock keeps each read and write whole.
std::mutex& recordMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::optional<QString> recordedOutcome(const ProbeRecordKey& key)
{
    std::lock_guard lock(recordMutex());
    QSettings settings;
    settings.beginGroup(key.group);
    if (settings.value(u"path"_s).toString() != key.path || settings.value(u"stamp"_s).toString() != key.stamp
        || !settings.contains(u"problem"_s))
        return std::nullopt;
    return settings.value(u"problem"_s).toString();
}

void recordOutcome(const ProbeRecordKey& key, const QString& problem)
{
    std::lock_guard lock(recordMutex());
    QSettings settings;
    settings.beginGroup(key.group);
    settings.setValue(u"path"_s, key.path);
    settings.setValue(u"stamp"_s, key.stamp);
    settings.setValue(u"problem"_s, problem);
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
    const QString program = whisperModelProbeProgram();
    const ProbeRecordKey key = probeRecordKey(path, program);
    if (const std::optional<QString> known = recordedOutcome(key))
        return *known;
    const Outcome outcome = runProbe(program, path);
    if (outcome.aboutTheModel)
        recordOutcome(key, outcome.problem);
    return outcome.problem;
}

} // namespace ryx
