#pragma once

#include <QAudioDevice>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// A microphone that hears a 440 Hz sine, in real time: a PulseAudio pipe source fed by
// ffmpeg at the input's own pace. (module-sine-source has a fixed two-second latency, so
// readers get its samples in two-second blocks, unlike a sound card.) Needs a PulseAudio
// server: the PULSE tests' private one, or a benchmark's.
namespace ryx::test {

class SineMicrophone {
public:
    // The source's name is its QAudioDevice id.
    bool start(const QString& name = QStringLiteral("sine"))
    {
        if (!m_dir.isValid())
            return false;
        m_name = name;
        const QString fifo = m_dir.filePath(QStringLiteral("mic"));
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"),
                    {QStringLiteral("load-module"), QStringLiteral("module-pipe-source"), QStringLiteral("source_name=") + name,
                     QStringLiteral("file=") + fifo, QStringLiteral("format=s16le"), QStringLiteral("rate=48000"),
                     QStringLiteral("channels=2")});
        if (!pactl.waitForFinished(10000) || pactl.exitCode() != 0)
            return false;
        m_module = QString::fromUtf8(pactl.readAllStandardOutput().trimmed());
        m_writer.setStandardInputFile(QProcess::nullDevice());
        m_writer.setStandardOutputFile(QProcess::nullDevice());
        m_writer.start(QStringLiteral("ffmpeg"),
                       {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-re"), QStringLiteral("-f"),
                        QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("sine=frequency=440:sample_rate=48000"), QStringLiteral("-ac"), QStringLiteral("2"),
                        QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-y"), fifo});
        if (!m_writer.waitForStarted(5000))
            return false;
        // A pipe source reads its pipe only while someone records from it; a writer held up
        // meanwhile would catch up in a burst. One reader stays on it throughout.
        m_drain.setStandardInputFile(QProcess::nullDevice());
        m_drain.setStandardOutputFile(QProcess::nullDevice());
        m_drain.start(QStringLiteral("parec"), {QStringLiteral("--device=") + name, QStringLiteral("--latency-msec=20")});
        if (!m_drain.waitForStarted(5000))
            return false;
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            if (isListed())
                return true;
            QTest::qWait(20);
        }
        return false;
    }

    void stop()
    {
        for (QProcess* process : {&m_drain, &m_writer}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
        // The source goes with its writer: left loaded, the next microphone of the same name
        // is renamed by the server and an input opened by the name hangs on the dead one.
        if (!m_module.isEmpty()) {
            QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("unload-module"), m_module});
            m_module.clear();
        }
    }

    ~SineMicrophone() { stop(); }

    QString name() const { return m_name; }

private:
    bool isListed() const
    {
        const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
        for (const QAudioDevice& device : inputs) {
            if (device.id() == m_name.toUtf8())
                return true;
        }
        return false;
    }

    QTemporaryDir m_dir;
    QString m_name;
    QString m_module;
    QProcess m_writer;
    QProcess m_drain;
};

} // namespace ryx::test
