#pragma once

// What the remote benchmarks share to compare a server of ours with nginx on loopback: a
// free port, wrk's rate while the event loop runs, and an nginx of the benchmark's own.
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

namespace ryx::bench {

inline quint16 freeLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Requests per second of wrk with these arguments; 0 when it failed, or when it saw other
// answers than 2xx and `successOnly` asks for them only.
inline double wrkRate(const QStringList& arguments, bool successOnly)
{
    QProcess wrk;
    wrk.start(QStringLiteral("wrk"), arguments);
    while (wrk.state() != QProcess::NotRunning)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const QString out = QString::fromUtf8(wrk.readAllStandardOutput());
    if (successOnly && out.contains(QStringLiteral("Non-2xx")))
        return 0;
    const auto match = QRegularExpression(QStringLiteral("Requests/sec:\\s+([0-9.]+)")).match(out);
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

// nginx on a free loopback port, one worker, its files under a folder of its own;
// `serverBody` is the inside of its one server block after "listen" ("%1" is that folder).
class LoopbackNginx {
public:
    explicit LoopbackNginx(const QString& serverBody, const QString& httpExtra = {})
        : m_port(freeLoopbackPort())
    {
        QFile conf(m_prefix.filePath(QStringLiteral("nginx.conf")));
        if (!conf.open(QIODevice::WriteOnly))
            return;
        conf.write(QStringLiteral("daemon off; worker_processes 1; pid %1/nginx.pid; error_log %1/error.log;\n"
                                  "events { worker_connections 256; }\n"
                                  "http { access_log off; client_body_temp_path %1; proxy_temp_path %1;\n"
                                  "  fastcgi_temp_path %1; uwsgi_temp_path %1; scgi_temp_path %1;\n"
                                  "  %3\n"
                                  "  server { listen 127.0.0.1:%2; keepalive_requests 1000000; %4 } }\n")
                       .arg(m_prefix.path(), QString::number(m_port), httpExtra, serverBody.arg(m_prefix.path()))
                       .toUtf8());
        conf.close();
        m_process.start(QStringLiteral("/usr/sbin/nginx"),
                        {QStringLiteral("-p"), m_prefix.path(), QStringLiteral("-c"), conf.fileName()});
        m_started = m_process.waitForStarted();
        if (m_started)
            QThread::msleep(300); // until it listens
    }

    ~LoopbackNginx()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

    bool started() const { return m_started; }
    quint16 port() const { return m_port; }
    QString folder() const { return m_prefix.path(); }

private:
    QTemporaryDir m_prefix;
    quint16 m_port = 0;
    QProcess m_process;
    bool m_started = false;
};

} // namespace ryx::bench
