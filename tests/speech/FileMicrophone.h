#pragma once

#include <QAudioDevice>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// A microphone that hears what the test plays, in real time: a PulseAudio pipe source of
// 16 kHz mono 16-bit audio whose pipe the test holds open and writes at the input's own
// pace, so a capture in a 16 kHz format gets the samples unchanged. No other recorder stays
// on the source: a second recording opened on a pipe source may never start. Play only while
// the capture under test records, or the pipe fills. Needs the PULSE tests' private server.
namespace ryx::test {

class FileMicrophone {
public:
    bool start(const QString& name)
    {
        if (!m_dir.isValid())
            return false;
        m_name = name;
        m_fifo = m_dir.filePath(QStringLiteral("mic"));
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"),
                    {QStringLiteral("load-module"), QStringLiteral("module-pipe-source"), QStringLiteral("source_name=") + name,
                     QStringLiteral("file=") + m_fifo, QStringLiteral("format=s16le"), QStringLiteral("rate=16000"),
                     QStringLiteral("channels=1")});
        if (!pactl.waitForFinished(10000) || pactl.exitCode() != 0)
            return false;
        m_module = QString::fromUtf8(pactl.readAllStandardOutput().trimmed());
        m_pipe.setFileName(m_fifo);
        if (!m_pipe.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            for (const QAudioDevice& device : QMediaDevices::audioInputs()) {
                if (device.id() == name.toUtf8())
                    return true;
            }
            QTest::qWait(20);
        }
        return false;
    }

    // Whether a recording is attached to this source: only then does what is played reach it.
    bool recorded() const
    {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sources"), QStringLiteral("short")});
        if (!pactl.waitForFinished(10000))
            return false;
        QByteArray index;
        for (const QByteArray& line : pactl.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() > 1 && fields.at(1) == m_name.toUtf8())
                index = fields.at(0);
        }
        if (index.isEmpty())
            return false;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("source-outputs"), QStringLiteral("short")});
        if (!pactl.waitForFinished(10000))
            return false;
        for (const QByteArray& line : pactl.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() > 1 && fields.at(1) == index)
                return true;
        }
        return false;
    }

    // Plays 16 kHz mono 16-bit little-endian samples at their own pace, in 10 ms pieces.
    bool play(const QByteArray& samples)
    {
        constexpr qsizetype piece = 320;
        QElapsedTimer clock;
        clock.start();
        for (qsizetype at = 0; at < samples.size();) {
            const qsizetype due = std::min<qsizetype>(samples.size(), (clock.elapsed() / 10 + 1) * piece);
            if (due > at) {
                if (m_pipe.write(samples.constData() + at, due - at) != due - at)
                    return false;
                at = due;
            }
            QTest::qWait(5);
        }
        return true;
    }

    void stop()
    {
        m_pipe.close();
        if (!m_module.isEmpty()) {
            QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("unload-module"), m_module});
            m_module.clear();
        }
    }

    ~FileMicrophone() { stop(); }

private:
    QTemporaryDir m_dir;
    QString m_name;
    QString m_fifo;
    QString m_module;
    QFile m_pipe;
};

} // namespace ryx::test
