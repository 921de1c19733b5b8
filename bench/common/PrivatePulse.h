/*
 * Runs a pulseaudio child process whose socket, client configuration and log live in a temporary
 * directory, and sets this process's PULSE_ variables to reach it. The pactl children inherit
 * those variables, so the readiness check in start() and the module loading in plugSink() talk to
 * that same server. plugSink() needs a start() that returned true; stop(), also run by the
 * destructor, kills the server.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

namespace ryx::bench {

// A PulseAudio server of the benchmark's own, so its devices are there on any machine:
// one null sink "default_out", the system default, and whatever plugSink adds. Start it
// before the application object: Qt Multimedia connects to it once, when first used.
class PrivatePulse {
public:
    bool start()
    {
        if (!m_dir.isValid())
            return false;
        const QString runtime = m_dir.filePath(QStringLiteral("run"));
        QDir().mkpath(runtime);
        // Owner-only access (0700), as PulseAudio expects of its runtime directory.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString config = m_dir.filePath(QStringLiteral("client.conf"));
        QFile file(config);
        // Without autospawn = no, a pactl that runs before the socket exists could launch a server
        // of its own.
        if (!file.open(QIODevice::WriteOnly) || file.write("autospawn = no\n") < 0)
            return false;
        file.close();
        const QString socket = runtime + QStringLiteral("/native");
        qputenv("PULSE_CLIENTCONFIG", config.toUtf8());
        qputenv("PULSE_SERVER", (QStringLiteral("unix:") + socket).toUtf8());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("HOME"), m_dir.path());
        m_server.setProcessEnvironment(environment);
        m_server.setStandardOutputFile(QProcess::nullDevice());
        m_server.setStandardErrorFile(m_dir.filePath(QStringLiteral("pulse.log")));
        // -n skips the default start-up script, so only the two -L modules load; --daemonize=no
        // keeps the server as this direct child, which kill() can reach.
        m_server.start(QStringLiteral("pulseaudio"),
                       {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-target=stderr"),
                        QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                        QStringLiteral("module-native-protocol-unix socket=") + socket, QStringLiteral("-L"),
                        QStringLiteral("module-null-sink sink_name=default_out")});
        if (!m_server.waitForStarted(5000))
            return false;
        // A started process may not have its socket yet, so pactl info is tried up to 100 times
        // with 100 ms pauses. After a failure here the server keeps running until stop().
        for (int i = 0; i < 100; ++i) {
            QProcess info;
            info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
            if (info.waitForFinished(2000) && info.exitCode() == 0)
                return true;
            QThread::msleep(100);
        }
        return false;
    }
    // Another null sink, listed by Qt a moment later.
    bool plugSink(const QString& name)
    {
        QProcess load;
        load.start(QStringLiteral("pactl"),
                   {QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=") + name});
        return load.waitForFinished(5000) && load.exitStatus() == QProcess::NormalExit && load.exitCode() == 0;
    }
    void stop()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.kill();
        m_server.waitForFinished(5000);
    }
    ~PrivatePulse() { stop(); }

private:
    // Declared before m_server, so destroyed after it: the directory outlives the process that
    // uses it.
    QTemporaryDir m_dir;
    QProcess m_server;
};

} // namespace ryx::bench
