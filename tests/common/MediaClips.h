#pragma once

// Media files for tests, made by the ffmpeg binary: tones, moving-pattern videos, solid
// pictures, and files made corrupt by cutting real ones short. A failure is a broken test
// environment, so it is fatal.
#include <QColor>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace ryx::test {

inline void runFfmpeg(const QString& path, const QStringList& arguments)
{
    QProcess ffmpeg;
    QStringList all{QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-nostdin")};
    all << arguments << QStringLiteral("-y") << path;
    ffmpeg.start(QStringLiteral("ffmpeg"), all);
    if (!ffmpeg.waitForFinished(180000) || ffmpeg.exitStatus() != QProcess::NormalExit
        || ffmpeg.exitCode() != 0) {
        qFatal("ffmpeg could not make %s: %s", qPrintable(path),
               ffmpeg.readAllStandardError().constData());
    }
}

// A sine tone of `seconds` at 48 kHz; the codec follows the file name's suffix.
inline void makeTone(const QString& path, double seconds, int frequency = 440, int channels = 2)
{
    runFfmpeg(path, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("sine=frequency=%1:duration=%2:sample_rate=48000")
                         .arg(frequency)
                         .arg(seconds),
                     QStringLiteral("-ac"), QString::number(channels)});
}

struct VideoClip {
    int width = 1920;
    int height = 1080;
    int fps = 30;
    double seconds = 2.0;
    bool tone = false; // a 440 Hz stereo AAC track beside the picture
};

// H.264 (yuv420p, every frame a moving test pattern) in the container the suffix names.
inline void makeVideo(const QString& path, const VideoClip& clip = {})
{
    QStringList arguments{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("testsrc2=size=%1x%2:rate=%3:duration=%4")
                              .arg(clip.width)
                              .arg(clip.height)
                              .arg(clip.fps)
                              .arg(clip.seconds)};
    if (clip.tone) {
        arguments << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
                  << QStringLiteral("sine=frequency=440:duration=%1:sample_rate=48000").arg(clip.seconds)
                  << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-ac")
                  << QStringLiteral("2");
    }
    arguments << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-preset")
              << QStringLiteral("ultrafast") << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p");
    runFfmpeg(path, arguments);
}

// One frame of a solid colour, as PNG or JPEG by the suffix.
inline void makeSolidPicture(const QString& path, const QColor& color, int width = 320, int height = 180)
{
    runFfmpeg(path, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("color=c=0x%1:size=%2x%3:duration=1")
                         .arg(color.name(QColor::HexRgb).mid(1))
                         .arg(width)
                         .arg(height),
                     QStringLiteral("-frames:v"), QStringLiteral("1")});
}

inline void truncateCopy(const QString& from, const QString& to, qint64 bytes)
{
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        qFatal("cannot copy %s", qPrintable(from));
    target.write(source.read(bytes));
}

} // namespace ryx::test
