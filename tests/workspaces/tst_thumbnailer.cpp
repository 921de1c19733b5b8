// The video thumbnailer over clips the ffmpeg binary makes here. Time clips are grey, with
// luma 40 + 100 per second (limited range, up to 235), so a thumbnail's grey tells which
// moment of the clip it shows.
#include "workspaces/mediatray/VideoFrameGrab.h"
#include "workspaces/mediatray/VideoThumbnailer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Searched on PATH at each call; an empty result means no binary, which initTestCase() turns into
// a skip of the whole run.
QString ffmpeg()
{
    return QStandardPaths::findExecutable(u"ffmpeg"_s);
}

// Blocks until the process ends, for at most two minutes. A binary that doesn't start, a time-out
// and a non-zero exit code all return false, with ffmpeg's error output in the test log.
bool runFfmpeg(const QStringList& arguments)
{
    QProcess process;
    // The options common to all clips: -nostdin keeps ffmpeg from waiting on the terminal, and -y
    // overwrites an existing output instead of asking.
    process.start(ffmpeg(), QStringList{u"-v"_s, u"error"_s, u"-nostdin"_s, u"-y"_s} + arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        qWarning() << "ffmpeg failed:" << arguments << process.readAllStandardError();
        return false;
    }
    return true;
}

// The lavfi source of a time clip: square, ten frames a second, so neighbouring frames differ by
// 10 in luma. The ramp reaches its cap of 235 at 1.95 s and every later frame looks the same, so
// only moments before that can be told apart.
QString timeSource(int seconds, int size = 64)
{
    // The first arg() fills both places marked %1, giving the width and the height; the second
    // fills the duration.
    return u"color=c=black:s=%1x%1:r=10:d=%2,geq=lum='clip(40+T*100,40,235)':cb=128:cr=128"_s.arg(size).arg(seconds);
}

// The moment (in seconds) a time-clip thumbnail shows, from its centre's grey.
double shownSeconds(const QImage& image)
{
    // The clip's frames are one flat colour, so a single pixel is enough, and the centre stays
    // clear of any edge effect of scaling.
    const int grey = qGray(image.pixel(image.width() / 2, image.height() / 2));
    // Undoes the limited-range expansion, then the ramp. At 0.5 s luma is 90, which becomes grey
    // (90 - 16) * 255 / 219 = 86; back again that is 89.86, or 0.499 s. Rounding to whole greys
    // costs less than a hundredth of a second.
    return (grey * 219.0 / 255.0 + 16.0 - 40.0) / 100.0;
}

// A plain user event, posted to an EventCounter to show that the main thread's event loop still
// delivers.
class Event : public QEvent {
public:
    Event()
        : QEvent(QEvent::User)
    {
    }
};

// Counts the user events it receives. It needs no Q_OBJECT, since it overrides a virtual method
// and adds no signals or slots.
class EventCounter : public QObject {
public:
    int seen = 0;
    bool event(QEvent* e) override
    {
        // Other types go to the base class, so QObject's own handling of timers, deferred deletes
        // and queued calls still works.
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++seen;
        return true;
    }
};

#ifdef Q_OS_LINUX
// The nice values of this process's threads named like the grab worker (threads inherit
// their creator's name, so the decoder's own show up too).
QList<int> workerThreadNices()
{
    QList<int> nices;
    const QDir tasks(u"/proc/self/task"_s);
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + u"/stat"_s));
        // A thread can end between the directory listing and this open, so a missing stat file is
        // skipped and not treated as an error.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The name stands in parentheses and may itself hold spaces or parentheses, so it runs
        // from the first opening one to the last closing one. Splitting the whole line on spaces
        // could shift the fields.
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        // Linux keeps only 15 characters of a thread name, so a 14-character prefix is compared
        // and not a full name.
        if (open < 0 || close < open || !line.mid(open + 1, close - open - 1).startsWith("VideoThumbnail"))
            continue;
        // Fields after the name: state is the 3rd of the line, nice the 19th.
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        // The split starts at the state, the 3rd field of the line, so index 16 is the 19th. A
        // shorter line is left out.
        if (fields.size() > 16)
            nices << fields[16].toInt();
    }
    return nices;
}
#endif

} // namespace

// Each test makes its own thumbnailer, so queues, holds and time-outs don't carry over, while the
// clips in dir_ are made once and shared. Many tests queue a known good clip behind the case under
// test: its ready signal shows that the earlier request is over and that the queue moved on.
class TestThumbnailer : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so thumbnails of earlier tests and rows stay on disk.
    // Checks that a file does not exist therefore need a thumbnail name used by no other row.
    // Nothing here creates the thumbs directory that thumb() points into; a picture appears there
    // only if the code under test makes it.
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString thumb(const QString& name) const { return dir_.filePath(u"thumbs/"_s + name + u".png"_s); }
    // A small valid clip under a fresh name.
    QString copyOfClip(const QString& name) const
    {
        // QFile::copy refuses to overwrite, so a leftover of the same name has to go first. A
        // failed copy gives an empty path, which callers can test for.
        QFile::remove(path(name));
        return QFile::copy(path(u"small.mp4"_s), path(name)) ? path(name) : QString();
    }
    // Waits until the ready spy has count signals and a little longer, so extra ones show.
    static bool settle(QSignalSpy& spy, int count)
    {
        // Fails after 30 s without enough signals. The wait runs the event loop, which also lets
        // signals from the worker arrive.
        if (!QTest::qWaitFor([&] { return spy.count() >= count; }, 30000))
            return false;
        // The count must still be exact after this pause, so a duplicate or unwanted ready signal
        // fails the test as well as a missing one.
        QTest::qWait(200);
        return spy.count() == count;
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips all the tests, as they depend on the clips made below.
        if (ffmpeg().isEmpty())
            QSKIP("the ffmpeg binary makes the clips");
        QVERIFY(dir_.isValid());
        const QString h264 = u"libx264"_s;
        // The low quantiser keeps the encoded luma close to the source, which shownSeconds()
        // depends on. The format options come just before the output path, so they apply to the
        // output and override the container its suffix would give.
        auto timeClip = [&](int seconds, const QString& out, const QStringList& format = {}) {
            return runFfmpeg(QStringList{u"-f"_s, u"lavfi"_s, u"-i"_s, timeSource(seconds), u"-c:v"_s, h264,
                                         u"-qp"_s, u"4"_s, u"-pix_fmt"_s, u"yuv420p"_s}
                             + format + QStringList{path(out)});
        };
        QVERIFY(timeClip(1, u"one.mp4"_s));
        QVERIFY(timeClip(600, u"ten.mp4"_s));
        // A bare H.264 stream has no container and so stores no duration, the case where there is
        // nothing to work out a middle from.
        QVERIFY(timeClip(2, u"raw.h264"_s, {u"-f"_s, u"h264"_s}));
        QVERIFY(timeClip(1, u"small.mp4"_s));
        QVERIFY(timeClip(1, u"segment.ts"_s, {u"-f"_s, u"mpegts"_s}));
        // Two frames of a test pattern, 0.4 s at 5 a second: these clips are for checking sizes,
        // so the length doesn't matter. An optional filter goes between the input and the codec.
        auto sized = [&](const QString& size, const QString& out, const QStringList& filter = {}) {
            return runFfmpeg(QStringList{u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc2=s=%1:r=5:d=0.4"_s.arg(size)}
                             + filter
                             + QStringList{u"-c:v"_s, h264, u"-preset"_s, u"ultrafast"_s, u"-pix_fmt"_s,
                                           u"yuv420p"_s, path(out)});
        };
        QVERIFY(sized(u"1920x1080"_s, u"hd.mp4"_s));
        QVERIFY(sized(u"480x270"_s, u"narrow.mp4"_s));
        // 720x576 shown at 16:9 means pixels of 64:45, so the display width is 720 * 64 / 45 =
        // 1024. Scaled to 640 wide, the height is 576 * 640 / 1024 = 360.
        QVERIFY(sized(u"720x576"_s, u"pal.mp4"_s, {u"-vf"_s, u"setdar=16/9"_s}));
        QVERIFY(sized(u"4096x2160"_s, u"dci.mp4"_s));
        // 1.5 s of busy 1080p at 60 frames a second with one keyframe: the grab decodes
        // 45 frames before its position.
        QVERIFY(runFfmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc2=s=1920x1080:r=60:d=1.5"_s, u"-c:v"_s, h264,
                           u"-preset"_s, u"ultrafast"_s, u"-g"_s, u"1000"_s, u"-pix_fmt"_s, u"yuv420p"_s,
                           path(u"slow.mp4"_s)}));

        // Frames at and past the largest side taken, as PNG pictures (cheap at any size).
        auto picture = [&](const QString& source, const QString& scale, const QString& out) {
            // The scale filter changes the pixel aspect to preserve the display aspect of its
            // input. Without setsar=1 the stretched frame would still count as 1000x64 on display,
            // and the expected thumbnail sizes would not hold.
            return runFfmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s, u"color=c=gray:s=%1:r=5:d=0.4"_s.arg(source), u"-vf"_s,
                              u"scale="_s + scale + u",setsar=1"_s, u"-c:v"_s, u"png"_s, path(out)});
        };
        QVERIFY(picture(u"1000x64"_s, u"16384:64"_s, u"edge.mkv"_s));
        QVERIFY(picture(u"1000x64"_s, u"16385:64"_s, u"wide.mkv"_s));
        QVERIFY(picture(u"64x1000"_s, u"64:16385"_s, u"tall.mkv"_s));

        // Opening for writing creates the file; closing it at once leaves it at 0 bytes.
        QFile empty(path(u"empty.mp4"_s));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QFile text(path(u"text.mp4"_s));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Amazing grace, how sweet the sound\n");
        text.close();
        QFile whole(path(u"hd.mp4"_s));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        QFile truncated(path(u"truncated.mp4"_s));
        QVERIFY(truncated.open(QIODevice::WriteOnly));
        truncated.write(bytes.left(bytes.size() / 2)); // the index is written last: it is lost
        truncated.close();
        QVERIFY(QDir(dir_.path()).mkdir(u"d.mp4"_s));
        // No process ever opens the other end, so a plain blocking open of this pipe for reading
        // would hang the worker. The return value 0 is mkfifo's success.
        QCOMPARE(::mkfifo(QFile::encodeName(path(u"p.mp4"_s)).constData(), 0600), 0);
    }

    void grabsAtTheSeekPosition_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<qint64>("durationMs");
        QTest::newRow("1 s clip: its middle") << u"one.mp4"_s << 0.5 << qint64(1000);
        QTest::newRow("10 min clip: one second in") << u"ten.mp4"_s << 1.0 << qint64(600000);
        // A duration of 0 in this table stands for none known; the test then accepts any reported
        // value that is not positive.
        QTest::newRow("raw stream, no duration: first frame") << u"raw.h264"_s << 0.0 << qint64(0);
    }
    void grabsAtTheSeekPosition()
    {
        QFETCH(QString, clip);
        QFETCH(double, seconds);
        QFETCH(qint64, durationMs);
        VideoThumbnailer thumbnailer;
        QSignalSpy ready(&thumbnailer, &VideoThumbnailer::ready);
        // The thumbnail path comes from the clip name, so each row writes its own picture.
        thumbnailer.request(u"a"_s, path(clip), thumb(clip));
        QVERIFY(settle(ready, 1));
        QCOMPARE(ready[0][0].toString(), u"a"_s);
        QCOMPARE(ready[0][1].toString(), thumb(clip));
        // The signal carries the id, the thumbnail path and the clip's duration in milliseconds,
        // in that order.
        const qint64 duration = ready[0][2].toLongLong();
        if (durationMs > 0)
            QVERIFY2(qAbs(duration - durationMs) <= 100, QByteArray::number(duration));
        else
            QVERIFY2(duration <= 0, QByteArray::number(duration));
        const QImage image(thumb(clip));
        QVERIFY(!image.isNull());
        // Frames are 0.1 s apart, so a tolerance of 0.05 s accepts the expected frame and rejects
        // both its neighbours.
        QVERIFY2(qAbs(shownSeconds(image) - seconds) < 0.05, QByteArray::number(shownSeconds(image)));
    }

    void scalesInTheDisplayAspect_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1920x1080") << u"hd.mp4"_s << QSize(640, 360);
        QTest::newRow("480x270 unchanged") << u"narrow.mp4"_s << QSize(480, 270);
        QTest::newRow("720x576 flagged 16:9") << u"pal.mp4"_s << QSize(640, 360);
        // 2160 * 640 / 4096 = 337.5, rounded half up.
        QTest::newRow("4096x2160") << u"dci.mp4"_s << QSize(640, 338);
        // 64 * 640 / 16384 = 2.5, rounded half up.
        QTest::newRow("16384 wide, the largest taken") << u"edge.mkv"_s << QSize(640, 3);
    }
    void scalesInTheDisplayAspect()
    {
        QFETCH(QString, clip);
        QFETCH(QSize, size);
        VideoThumbnailer thumbnailer;
        QSignalSpy ready(&thumbnailer, &VideoThumbnailer::ready);
        thumbnailer.request(clip, path(clip), thumb(clip));
        QVERIFY(settle(ready, 1));
        QCOMPARE(QImage(thumb(clip)).size(), size);
    }

    void thumbSizeRule_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<int>("sarNum");
        QTest::addColumn<int>("sarDen");
        QTest::addColumn<QSize>("size");
        QTest::newRow("square, narrow") << QSize(320, 240) << 1 << 1 << QSize(320, 240);
        // A numerator of 0 is how ffmpeg says that the pixel aspect is unknown.
        QTest::newRow("unknown aspect is square") << QSize(1280, 720) << 0 << 1 << QSize(640, 360);
        // Judged by the display width: 720 * 64 / 45 = 1024 exceeds 640, so the picture is scaled
        // down to 640x360.
        QTest::newRow("anamorphic widens past 640") << QSize(720, 576) << 64 << 45 << QSize(640, 360);
        // The width takes the pixel aspect, 480 * 1 / 2 = 240, and the height stays as it is. At
        // 240 the width is under 640, so no scaling follows.
        QTest::newRow("tall pixels narrow the frame") << QSize(480, 270) << 1 << 2 << QSize(240, 270);
        QTest::newRow("half a pixel rounds up") << QSize(4096, 2160) << 1 << 1 << QSize(640, 338);
    }
    void thumbSizeRule()
    {
        QFETCH(QSize, frame);
        QFETCH(int, sarNum);
        QFETCH(int, sarDen);
        QFETCH(QSize, size);
        QCOMPARE(videoThumbSize(frame.width(), frame.height(), sarNum, sarDen), size);
    }

    // Each bad input ends its grab with nothing written, and the next queued grab follows.
    void badInputEndsQuietly_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::newRow("0-byte file") << u"empty.mp4"_s;
        QTest::newRow("text file") << u"text.mp4"_s;
        QTest::newRow("truncated clip") << u"truncated.mp4"_s;
        QTest::newRow("directory") << u"d.mp4"_s;
        QTest::newRow("named pipe") << u"p.mp4"_s;
        QTest::newRow("missing file") << u"gone.mp4"_s;
        QTest::newRow("frame 16385 wide") << u"wide.mkv"_s;
        QTest::newRow("frame 16385 high") << u"tall.mkv"_s;
    }
    void badInputEndsQuietly()
    {
        QFETCH(QString, clip);
        VideoThumbnailer thumbnailer;
        QSignalSpy ready(&thumbnailer, &VideoThumbnailer::ready);
        // Longer than settle() waits: the good clip is only ready in time when the bad one
        // ended on its own, not at the grab's timeout.
        thumbnailer.setGrabTimeoutMs(120000);
        thumbnailer.request(u"bad"_s, path(clip), thumb(u"bad-"_s + clip));
        thumbnailer.request(u"good"_s, path(u"small.mp4"_s), thumb(u"good-"_s + clip));
        // Exactly one signal is allowed for the two requests, so a ready for the bad clip would
        // fail here even if it wrote no file.
        QVERIFY(settle(ready, 1));
        QCOMPARE(ready[0][0].toString(), u"good"_s);
        QVERIFY(!QFile::exists(thumb(u"bad-"_s + clip)));
    }

    // A playlist or concat list renamed .mp4 opens none of its entries: neither the local
    // clip (whose picture would appear) nor the URL on a server of the test's own.
    void listsOpenNothingElse_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("withUrl");
        // The first arg() fills in the segment's path and leaves %2 open for further entries. The
        // URL row puts text there that has a %1 of its own, for the port, which is known only once
        // the test's server listens.
        const QString hls = u"#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:0\n"
                            "#EXTINF:1.0,\n%1\n%2#EXT-X-ENDLIST\n"_s.arg(path(u"segment.ts"_s));
        QTest::newRow("HLS, local segment") << hls.arg(QString()) << false;
        QTest::newRow("HLS, local segment and http URL")
            << hls.arg(u"#EXTINF:1.0,\nhttp://127.0.0.1:%1/segment.ts\n"_s) << true;
        // Relative entries, which the concat list takes as safe.
        QTest::newRow("concat list, local clip") << u"ffconcat version 1.0\nfile small.mp4\n%1"_s.arg(QString())
                                                 << false;
    }
    void listsOpenNothingElse()
    {
        QFETCH(QString, list);
        QFETCH(bool, withUrl);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        int connections = 0;
        // Counts every connection and drops it at once. The signal needs a running event loop,
        // which the wait in settle() provides.
        connect(&server, &QTcpServer::newConnection, this, [&] {
            ++connections;
            delete server.nextPendingConnection();
        });
        if (withUrl)
            list = list.arg(server.serverPort());
        QFile file(path(u"x.mp4"_s));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(list.toUtf8());
        file.close();
        VideoThumbnailer thumbnailer;
        QSignalSpy ready(&thumbnailer, &VideoThumbnailer::ready);
        // The rows all rewrite the same x.mp4, so the row's tag goes into the thumbnail names.
        // Otherwise a picture from one row could decide the check of another.
        const QString name = u"x-"_s + QString::fromLatin1(QTest::currentDataTag());
        thumbnailer.request(u"x"_s, path(u"x.mp4"_s), thumb(name));
        thumbnailer.request(u"next"_s, path(u"small.mp4"_s), thumb(name + u"-next"_s));
        QVERIFY(settle(ready, 1));
        QCOMPARE(ready[0][0].toString(), u"next"_s);
        QVERIFY(!QFile::exists(thumb(name)));
        QCOMPARE(connections, 0);
    }

    void oddNamesYieldTheirPng_data()
    {
        QTest::addColumn<QString>("name");
        // These names would change meaning if the path were taken for a URL: a hash starts a
        // fragment, a question mark starts a query, and %20 would turn into a space and name a
        // file that isn't there.
        QTest::newRow("spaces") << u"a clip with spaces.mp4"_s;
        QTest::newRow("hash") << u"clip #2.mp4"_s;
        QTest::newRow("percent-20") << u"clip%20two.mp4"_s;
        QTest::newRow("question mark") << u"clip?.mp4"_s;
        QTest::newRow("leading dash") << u"-clip.mp4"_s;
        // An e followed by a combining accent, two code points. Composing them into one would give
        // different bytes and, on most Linux file systems, a different file.
        QTest::newRow("NFD e-acute") << u"cafe\u0301.mp4"_s;
        QTest::newRow("colon") << u"a:b.mp4"_s;
        QTest::newRow("protocol-like") << u"concat:x.mp4"_s;
        // 196 letters and the four of the suffix. With .png added the thumbnail's name has 204,
        // still below the usual limit of 255 bytes.
        QTest::newRow("200 characters") << QString(196, u'n') + u".mp4"_s;
    }
    void oddNamesYieldTheirPng()
    {
        QFETCH(QString, name);
        const QString source = copyOfClip(name);
        QVERIFY(!source.isEmpty());
        VideoThumbnailer thumbnailer;
        QSignalSpy ready(&thumbnailer, &VideoThumbnailer::ready);
        thumbnailer.request(u"odd"_s, source, thumb(name));
        QVERIFY(settle(ready, 1));
        QCOMPARE(ready[0][1].toString(), thumb(name));
        QVERIFY(!QImage(thumb(name)).isNull());
    }

    void timeOutEndsTheGrab_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("timeoutMs");
        QTest::newRow("held at the first read") << true << 150;
        QTest::newRow("decoding past the time-out") << false << 20;
    }
    void timeOutEndsTheGrab()
    {
        QFETCH(bool, held);
        QFETCH(int, timeoutMs);
        VideoThumbnailer thumbnailer;
        QSignalSpy ready(&thumbnailer, &VideoThumbnailer::ready);
        thumbnailer.setGrabTimeoutMs(timeoutMs);
        // The held grab is never released in this test, so only its time-out can end it.
        if (held)
            thumbnailer.holdNextGrab();
        QElapsedTimer clock;
        clock.start();
        const QString name = held ? u"slow-held"_s : u"slow"_s;
        thumbnailer.request(name, path(u"slow.mp4"_s), thumb(name));
        // The first grab must have started before the time-out is changed below, or it could run
        // with the longer one.
        QVERIFY(QTest::qWaitFor([&] { return thumbnailer.startedGrabs() == 1; }, 5000));
        thumbnailer.setGrabTimeoutMs(8000); // for the grab that follows
        thumbnailer.request(u"next"_s, path(u"small.mp4"_s), thumb(name + u"-next"_s));
        // Grabs run one after another, so the start of the second marks the end of the first and
        // stops the clock.
        QVERIFY(QTest::qWaitFor([&] { return thumbnailer.startedGrabs() == 2; }, 5000));
        const qint64 ended = clock.elapsed();
        QVERIFY(settle(ready, 1));
        QCOMPARE(ready[0][0].toString(), u"next"_s);
        QVERIFY(!QFile::exists(thumb(name)));
        // For the held row this accepts 140 to 2149 ms. The lower bound catches a grab that ended
        // early for another reason, with 10 ms of slack for timer precision; the upper one catches
        // a grab that ran on towards the later 8000 ms.
        QVERIFY2(ended >= timeoutMs - 10 && ended < timeoutMs + 2000, QByteArray::number(ended));
    }

    void decodesOnTwoThreadsBelowNormalPriority()
    {
#ifndef Q_OS_LINUX
        QSKIP("reads the threads from /proc");
#else
        VideoThumbnailer thumbnailer;
        QSignalSpy ready(&thumbnailer, &VideoThumbnailer::ready);
        thumbnailer.request(u"busy"_s, path(u"slow.mp4"_s), thumb(u"busy"_s));
        qsizetype most = 0;
        QElapsedTimer clock;
        clock.start();
        // Samples the threads for as long as the grab runs. The short processEvents() call in each
        // round is what delivers the ready signal and ends the loop.
        while (ready.isEmpty() && clock.elapsed() < 30000) {
            const QList<int> nices = workerThreadNices();
            // Decoder threads come and go, so the highest count of all samples is kept.
            most = std::max(most, nices.size());
            for (int nice : nices)
                QVERIFY2(nice > 0, QByteArray::number(nice));
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        QCOMPARE(ready.count(), 1);
        // The worker itself plus at most kVideoGrabThreads decoder threads. The lower bound
        // matters too: if no thread name matched, the priority check above would have passed
        // without checking anything.
        QVERIFY2(most >= 1 && most <= 1 + kVideoGrabThreads, QByteArray::number(most));
#endif
    }

    void oneGrabPerQueuedOrCurrentId()
    {
        VideoThumbnailer thumbnailer;
        QSignalSpy ready(&thumbnailer, &VideoThumbnailer::ready);
        // With the first grab held, "a" stays current and "b" stays queued for as long as the
        // duplicates are being sent. Each duplicate names a different thumbnail, so a file there
        // would show that it was carried out.
        thumbnailer.holdNextGrab();
        thumbnailer.request(u"a"_s, path(u"small.mp4"_s), thumb(u"dup-a"_s));
        QVERIFY(QTest::qWaitFor([&] { return thumbnailer.startedGrabs() == 1; }, 5000));
        thumbnailer.request(u"a"_s, path(u"small.mp4"_s), thumb(u"dup-a2"_s)); // current
        thumbnailer.request(u"b"_s, path(u"small.mp4"_s), thumb(u"dup-b"_s));
        thumbnailer.request(u"b"_s, path(u"small.mp4"_s), thumb(u"dup-b2"_s)); // queued
        thumbnailer.releaseHeldGrab();
        QVERIFY(settle(ready, 2));
        QCOMPARE(ready[0][0].toString(), u"a"_s);
        QCOMPARE(ready[1][0].toString(), u"b"_s);
        QCOMPARE(thumbnailer.startedGrabs(), 2);
        QVERIFY(!QFile::exists(thumb(u"dup-a2"_s)));
        QVERIFY(!QFile::exists(thumb(u"dup-b2"_s)));
    }

    void emptyArgumentsAreIgnored_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("thumbPath");
        QTest::newRow("empty id") << QString() << u"small.mp4"_s << u"e1"_s;
        QTest::newRow("empty source") << u"e"_s << QString() << u"e2"_s;
        QTest::newRow("empty thumbnail path") << u"e"_s << u"small.mp4"_s << QString();
    }
    void emptyArgumentsAreIgnored()
    {
        QFETCH(QString, id);
        QFETCH(QString, source);
        QFETCH(QString, thumbPath);
        VideoThumbnailer thumbnailer;
        QSignalSpy ready(&thumbnailer, &VideoThumbnailer::ready);
        // An empty string is passed on as it is. Joined to the directory, it would become a path
        // that isn't empty, and the case would no longer be tested.
        thumbnailer.request(id, source.isEmpty() ? source : path(source),
                            thumbPath.isEmpty() ? thumbPath : thumb(thumbPath));
        thumbnailer.request(u"sentinel"_s, path(u"small.mp4"_s), thumb(u"sentinel"_s));
        QVERIFY(settle(ready, 1));
        QCOMPARE(ready[0][0].toString(), u"sentinel"_s);
        // The sentinel's grab is the only one started, so the request with the empty argument was
        // dropped and didn't just fail as a grab.
        QCOMPARE(thumbnailer.startedGrabs(), 1);
    }

    void fileDeletedBeforeItsTurnIsSkipped()
    {
        VideoThumbnailer thumbnailer;
        QSignalSpy ready(&thumbnailer, &VideoThumbnailer::ready);
        // Keeps the worker busy so that the doomed clip is still queued, with its file present at
        // the time of the request, when the file is removed.
        thumbnailer.holdNextGrab();
        thumbnailer.request(u"first"_s, path(u"small.mp4"_s), thumb(u"del-first"_s));
        QVERIFY(QTest::qWaitFor([&] { return thumbnailer.startedGrabs() == 1; }, 5000));
        const QString doomed = copyOfClip(u"doomed.mp4"_s);
        thumbnailer.request(u"doomed"_s, doomed, thumb(u"del-doomed"_s));
        thumbnailer.request(u"last"_s, path(u"small.mp4"_s), thumb(u"del-last"_s));
        QVERIFY(QFile::remove(doomed));
        thumbnailer.releaseHeldGrab();
        QVERIFY(settle(ready, 2));
        QCOMPARE(ready[0][0].toString(), u"first"_s);
        QCOMPARE(ready[1][0].toString(), u"last"_s);
        QVERIFY(!QFile::exists(thumb(u"del-doomed"_s)));
    }

    void fiftyRequestsOffTheGuiThread()
    {
        VideoThumbnailer thumbnailer;
        QSignalSpy ready(&thumbnailer, &VideoThumbnailer::ready);
        thumbnailer.holdNextGrab();
        QSet<QString> valid;
        QStringList doomed;
        // Ids ending in 3 or 7 make ten doomed clips and those ending in 5 make five corrupt ones,
        // of which 5, 25 and 45 are text and 15 and 35 truncated. That leaves 35 valid. The first,
        // m0, is valid and is the one held.
        for (int i = 0; i < 50; ++i) {
            const QString id = u"m%1"_s.arg(i);
            QString source;
            if (i % 10 == 3 || i % 10 == 7) { // ten deleted before their turn
                source = copyOfClip(id + u".mp4"_s);
                doomed << source;
            } else if (i % 10 == 5) { // five corrupt
                source = path(i % 20 == 5 ? u"text.mp4"_s : u"truncated.mp4"_s);
            } else {
                source = copyOfClip(id + u".mp4"_s);
                valid.insert(id);
            }
            thumbnailer.request(id, source, thumb(u"fifty-"_s + id));
        }
        QCOMPARE(valid.size(), 35);
        // The files are removed only once m0 is held, so each doomed clip loses its file while it
        // waits in the queue.
        QVERIFY(QTest::qWaitFor([&] { return thumbnailer.startedGrabs() == 1; }, 5000));
        for (const QString& file : doomed)
            QVERIFY(QFile::remove(file));

        // A grab held on the worker leaves the GUI thread's events running.
        EventCounter counter;
        // postEvent() takes ownership of the event, which therefore has to be allocated on the
        // heap.
        QCoreApplication::postEvent(&counter, new Event);
        bool timerRan = false;
        QTimer::singleShot(0, this, [&] { timerRan = true; });
        QVERIFY(QTest::qWaitFor([&] { return counter.seen == 1 && timerRan; }, 2000));
        // Still one: the first grab was held throughout, so the events above really ran during a
        // grab.
        QCOMPARE(thumbnailer.startedGrabs(), 1);
        thumbnailer.releaseHeldGrab();

        QVERIFY(settle(ready, 35));
        QSet<QString> got;
        for (const QList<QVariant>& signal : ready)
            got.insert(signal[0].toString());
        // 35 signals that form a set of 35 different ids mean that each valid clip was reported
        // exactly once.
        QCOMPARE(got, valid);
        QCOMPARE(videoGrabsOnMainThread(), 0);
    }

    void destroyingMidGrab_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("held at the first read") << true;
        QTest::newRow("while decoding") << false;
    }
    void destroyingMidGrab()
    {
        QFETCH(bool, held);
        const QString name = held ? u"destroy-held"_s : u"destroy-decoding"_s;
        auto thumbnailer = std::make_unique<VideoThumbnailer>();
        int readies = 0;
        connect(thumbnailer.get(), &VideoThumbnailer::ready, this, [&] { ++readies; });
        if (held)
            thumbnailer->holdNextGrab();
        thumbnailer->request(name, path(u"slow.mp4"_s), thumb(name));
        thumbnailer->request(name + u"-queued"_s, path(u"small.mp4"_s), thumb(name + u"-queued"_s));
        // Destruction has to come after the first grab has started, with the second request still
        // in the queue, so that both a running and a waiting grab are covered.
        QVERIFY(QTest::qWaitFor([&] { return thumbnailer->startedGrabs() == 1; }, 5000));
        // Gives the grab time to get into decoding slow.mp4, so that the destructor meets it in
        // the middle of its work.
        if (!held)
            QTest::qWait(30);
        // The worker stops when told, rather than being left running past the destructor's wait.
        QTest::failOnWarning(QRegularExpression(u"did not stop"_s));
        // In the held row nothing releases the hold, so the destructor itself has to get the
        // worker past it.
        thumbnailer.reset();
        // Leaves time for a late signal or a late file write to show before the checks.
        QTest::qWait(300);
        QCOMPARE(readies, 0);
        QVERIFY(!QFile::exists(thumb(name)));
        QVERIFY(!QFile::exists(thumb(name + u"-queued"_s)));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The generated .moc file is
// included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestThumbnailer)
#include "tst_thumbnailer.moc"
