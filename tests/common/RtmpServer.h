#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

// A real RTMP server for the stream output: nginx with Debian's RTMP module on a free
// loopback port, with a prefix, configuration and record folder of its own.
namespace ryx::test {

using namespace Qt::StringLiterals;

inline constexpr char kRtmpModule[] = "/usr/lib/nginx/modules/ngx_rtmp_module.so";

inline quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// One nginx with a "live" application that records every stream to <prefix>/rec/<key>.flv.
class RtmpServer {
public:
    bool start()
    {
        if (!prefix_.isValid() || !QDir(prefix_.path()).mkpath(u"rec"_s))
            return false;
        port_ = freePort();
        const QString conf = QString::fromLatin1(R"(load_module %1;
daemon off;
master_process off;
user root;
pid %2/nginx.pid;
error_log %2/error.log info;
events { worker_connections 64; }
rtmp {
  server {
    listen 127.0.0.1:%3;
    application live { live on; record all; record_path %2/rec; }
  }
}
)").arg(QLatin1String(kRtmpModule), prefix_.path()).arg(port_);
        QFile file(prefix_.filePath(u"nginx.conf"_s));
        if (!file.open(QIODevice::WriteOnly) || file.write(conf.toUtf8()) < 0)
            return false;
        file.close();
        return launch();
    }

    // Starts nginx again after stop(), on the same port and with the same recordings.
    bool restart()
    {
        stop();
        return port_ != 0 && launch();
    }

    void stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(process_.processId()), SIGCONT);
        process_.kill();
        process_.waitForFinished(5000);
    }

    ~RtmpServer() { stop(); }

    void signal(int number) { ::kill(pid_t(process_.processId()), number); }
    QString url(const QString& key) const { return u"rtmp://127.0.0.1:%1/live/%2"_s.arg(port_).arg(key); }
    QString recording(const QString& key) const { return prefix_.filePath(u"rec/"_s + key + u".flv"_s); }
    quint16 port() const { return port_; }

    // The recording once nginx has stopped adding to it.
    QString finishedRecording(const QString& key) const
    {
        const QString path = recording(key);
        qint64 last = -1;
        for (int i = 0; i < 40; ++i) {
            QThread::msleep(100);
            const qint64 size = QFileInfo(path).size();
            if (size > 0 && size == last)
                break;
            last = size;
        }
        return path;
    }

private:
    bool launch()
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(u"/usr/sbin/nginx"_s, {u"-p"_s, prefix_.path(), u"-e"_s, prefix_.filePath(u"error.log"_s),
                                              u"-c"_s, prefix_.filePath(u"nginx.conf"_s)});
        if (!process_.waitForStarted(5000))
            return false;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 5000) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port_);
            if (probe.waitForConnected(200))
                return true;
            if (process_.state() != QProcess::Running)
                break;
            QThread::msleep(50);
        }
        return false;
    }

    QTemporaryDir prefix_;
    QProcess process_;
    quint16 port_ = 0;
};

} // namespace ryx::test
