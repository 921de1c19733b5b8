// The real program as a new user starts it, on a virtual X display: a phone that keeps
// trying reaches the remote as soon as the launch has opened it, and its card is on the
// screen; with the remote switched off, phones are refused.
#include "common/PythonPhones.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A virtual display of its own; -displayfd picks a free number.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        m_server.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1600x1000x24"_s,
                                   u"-nolisten"_s, u"tcp"_s});
        if (m_server.waitForReadyRead(20000))
            m_name = u":"_s + QString::fromLatin1(m_server.readLine().trimmed());
    }
    ~VirtualDisplay()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(5000);
    }
    QString name() const { return m_name; }

    // The whole screen as a person sees it, through imagemagick's import.
    QImage shot() const
    {
        QProcess import;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DISPLAY"_s, m_name);
        import.setProcessEnvironment(env);
        import.start(u"import"_s, {u"-window"_s, u"root"_s, u"png:-"_s});
        if (!import.waitForFinished(20000))
            return {};
        return QImage::fromData(import.readAllStandardOutput(), "PNG");
    }

private:
    QProcess m_server;
    QString m_name;
};

struct Home {
    Home()
    {
        for (const QString& sub : {u".config/Morvath"_s, u".local/share"_s, u"run"_s})
            QDir(dir.path()).mkpath(sub);
        QFile::setPermissions(dir.filePath(u"run"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void writeSettings(const QByteArray& text) const
    {
        QFile file(dir.filePath(u".config/Morvath/Kelvane.conf"_s));
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }
    bool windowShown() const
    {
        QFile log(dir.filePath(u".local/share/Morvath/Kelvane/windows-diag.log"_s));
        return log.open(QIODevice::ReadOnly) && log.readAll().contains("SHOW  ryx::ShellWindow");
    }
    std::unique_ptr<QProcess> launch(const QString& display) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"HOME"_s, dir.path());
        env.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u".config"_s));
        env.insert(u"XDG_DATA_HOME"_s, dir.filePath(u".local/share"_s));
        env.insert(u"XDG_RUNTIME_DIR"_s, dir.filePath(u"run"_s));
        env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        env.insert(u"DISPLAY"_s, display);
        env.insert(u"RYX_WINDOW_SPY"_s, u"1"_s);
        env.insert(u"RYX_NO_SPLASH"_s, u"1"_s);
        // A first run would open the welcome tour over the window while the screen is watched.
        env.insert(u"RYX_NO_LAUNCH_SHEETS"_s, u"1"_s);
        // Ended by a signal mid-run: its leak report would only hold up the end.
        env.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s);
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(KELVANE_BINARY), QStringList());
        return process;
    }
    QTemporaryDir dir;
};

void end(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(process.processId()), SIGTERM);
    if (!process.waitForFinished(20000))
        process.kill();
    process.waitForFinished(5000);
}

// Pixels in the accent red of the card's Allow button.
QList<QPoint> accentPixels(const QImage& image)
{
    QList<QPoint> found;
    const QRgb accent = qRgb(0xc8, 0x10, 0x2e);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xffffff) == (accent & 0xffffff))
                found.append({x, y});
        }
    }
    return found;
}

QRect boundsOf(const QList<QPoint>& points)
{
    QRect bounds;
    for (const QPoint& point : points)
        bounds |= QRect(point, QSize(1, 1));
    return bounds;
}

bool refused()
{
    QTcpSocket socket;
    socket.connectToHost(u"127.0.0.1"_s, 7001);
    return !socket.waitForConnected(1000);
}

} // namespace

class RemoteLaunchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { KELVANE_REQUIRE_PYTHON_PHONES(); }

    void newUserPhoneIsAsked()
    {
        VirtualDisplay display;
        QVERIFY2(!display.name().isEmpty(), "Xvfb did not start");
        Home home;
        // The sign-in prompt comes a second after the start and goes twelve seconds later,
        // in the corner where the phone's card shows: dismissed before, it cannot be taken
        // for the card, nor its going hide it, however long the start takes.
        home.writeSettings("[app]\nsignInPromptDismissed=true\n");
        auto program = home.launch(display.name());
        QTRY_VERIFY_WITH_TIMEOUT(home.windowShown(), 60000);
        // The window shown and idle: its red controls painted, where the next shot finds
        // them again. Only the red counts, so the cursor or a status text may still change.
        QImage before;
        QList<QPoint> red;
        const auto idle = [&] {
            const QList<QPoint> seen = accentPixels(before = display.shot());
            return !seen.isEmpty() && std::exchange(red, seen) == seen;
        };
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 60000);

        // The phone keeps trying until the program has opened the port, then waits, unanswered.
        const QByteArray plan = QJsonDocument(QJsonObject{{"phones"_L1, QJsonArray{QJsonObject{{"listen"_L1, 8}}}}})
                                    .toJson(QJsonDocument::Compact);
        QJsonObject result;
        QImage asked;
        while (program->state() == QProcess::Running) {
            QProcess phone;
            phone.start(u"/usr/bin/python3"_s, {QStringLiteral(KELVANE_PHONES_SCRIPT), u"7001"_s, QString::fromUtf8(plan)});
            QVERIFY(phone.waitForStarted());
            // While it waits, the card shows on the screen.
            while (!phone.waitForFinished(200)) {
                if (asked.isNull()) {
                    const QImage shot = display.shot();
                    if (accentPixels(shot).size() > accentPixels(before).size() + 200)
                        asked = shot;
                }
            }
            QCOMPARE(phone.exitCode(), 0);
            result = QJsonDocument::fromJson(phone.readAllStandardOutput().trimmed()).object();
            if (result.value("state"_L1).toString() != u"failed"_s)
                break;
        }
        QCOMPARE(program->state(), QProcess::Running);
        const QJsonArray messages = result.value("messages"_L1).toArray();
        QCOMPARE(messages.size(), 2);
        const QJsonObject hello = QJsonDocument::fromJson(messages.at(0).toString().toUtf8()).object();
        const QJsonObject approval = QJsonDocument::fromJson(messages.at(1).toString().toUtf8()).object();
        QCOMPARE(hello.value("type"_L1).toString(), u"hello"_s);
        QCOMPARE(approval.value("type"_L1).toString(), u"approval"_s);
        QCOMPARE(approval.value("state"_L1).toString(), u"pending"_s);

        QVERIFY2(!asked.isNull(), "no approval card appeared on the screen");
        QList<QPoint> added;
        for (const QPoint& point : accentPixels(asked)) {
            if ((before.pixel(point) & 0xffffff) != 0xc8102e)
                added.append(point);
        }
        // One Allow button: a small red pill, not a change all over the screen.
        const QRect bounds = boundsOf(added);
        QVERIFY2(bounds.width() < 160 && bounds.height() < 60,
                 qPrintable(u"new red at %1,%2 %3x%4"_s.arg(bounds.x()).arg(bounds.y()).arg(bounds.width()).arg(bounds.height())));
        end(*program);
    }

    void switchedOffRefuses()
    {
        VirtualDisplay display;
        QVERIFY2(!display.name().isEmpty(), "Xvfb did not start");
        Home home;
        home.writeSettings("[remote]\nenabled=false\n");
        auto program = home.launch(display.name());
        QTRY_VERIFY_WITH_TIMEOUT(home.windowShown(), 60000);
        // Past the turn of the event loop that would have opened it.
        for (int i = 0; i < 5; ++i) {
            QVERIFY(refused());
            QTest::qWait(200);
        }
        QCOMPARE(program->state(), QProcess::Running);
        end(*program);
    }
};

QTEST_MAIN(RemoteLaunchTest)
#include "tst_remotelaunch.moc"
