#include "import/decks/SofficeRun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSaveFile>

#include <algorithm>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace ryx {

namespace {

void killGroup(qint64 pid)
{
    if (pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
}

} // namespace

SofficeOutcome runInOwnGroup(const QString& program, const QStringList& arguments, int startMs, int finishMs,
                             const std::atomic_bool* cancel)
{
    if (cancel && cancel->load())
        return SofficeOutcome::Cancelled;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(startMs)) {
        killGroup(process.processId());
        process.waitForFinished(5000);
        return SofficeOutcome::NotStarted;
    }
    const qint64 group = process.processId();
    process.closeWriteChannel();
    const auto cancelled = [cancel] { return cancel && cancel->load(); };
    // Waited for in slices, so a cancel is seen within one.
    constexpr int kSliceMs = 50;
    QElapsedTimer waited;
    waited.start();
    bool finished = false;
    while (!finished && !cancelled() && waited.elapsed() < finishMs)
        finished = process.waitForFinished(int(std::min<qint64>(kSliceMs, finishMs - waited.elapsed())));
    killGroup(group);
    if (!finished) {
        process.waitForFinished(5000);
        return cancelled() ? SofficeOutcome::Cancelled : SofficeOutcome::TimedOut;
    }
    return SofficeOutcome::Finished;
}

bool seedSofficeProfile(const QString& profileFolder)
{
    const QString user = QDir(profileFolder).filePath(QStringLiteral("user"));
    if (!QDir().mkpath(user))
        return false;
    QSaveFile file(QDir(user).filePath(QStringLiteral("registrymodifications.xcu")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Common/Security/Scripting"><prop oor:name="MacroSecurityLevel" oor:op="fuse"><value>3</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Security/Scripting"><prop oor:name="DisableMacrosExecution" oor:op="fuse"><value>true</value></prop></item>
</oor:items>
)");
    return file.commit();
}

} // namespace ryx
