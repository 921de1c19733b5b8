// Quitting the real program while slow background work runs: the process ends within the
// quit bound, and the LibreOffice converter it started is gone with it. Each case runs in
// a child process of this binary, as the wait that hangs is the one QApplication makes on
// its way out.
#include "GuiWaitOperations.h"

#include "model/media/MediaFiles.h"
#include "workspaces/mediatray/TrayFileTests.h"

#include "common/GuiWatchdog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

constexpr char kScenario[] = "KELVANE_QUIT_SCENARIO";
constexpr char kWork[] = "KELVANE_QUIT_WORK";
// From the quit request to the end of the process, exit handlers of the sanitizer build
// included.
constexpr int kQuitBoundMs = 3000;

std::atomic_int heldTests{0};

// A file test on a share that went away: it never returns.
void deadShareTest(const QString& path)
{
    if (!path.contains(u"/share/"_s))
        return;
    ++heldTests;
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

// Sets the scenario going in a real main window, says so on stdout, then quits the way
// the program does: the event loop ends, the window goes, then the application object.
int runScenario(const QString& scenario, const QDir& work)
{
    shelltest::prepareApplication();
    auto window = shelltest::openWindow();
    ryx::KelvaneEngine* engine = window->engine();
    QSettings().setValue(u"prefs/manageMedia"_s, false);
    bool started = false;
    if (scenario == u"deck"_s) {
        const QString pidFile = guiwaits::useSleepingSoffice(work);
        QFile deck(work.filePath(u"talk.odp"_s));
        deck.open(QIODevice::WriteOnly);
        deck.write("a deck");
        deck.close();
        engine->addMediaFiles({deck.fileName()});
        started = ryx::test::GuiWatchdog::spinUntil(
            [&] { return QFileInfo(pidFile).size() > 0; }, 60000);
    } else if (scenario == u"share"_s) {
        ryx::setTrayFileTestHook(&deadShareTest);
        QDir().mkpath(work.filePath(u"share"_s));
        QImage picture(64, 36, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString path = work.filePath(u"share/cross.png"_s);
        picture.save(path);
        engine->addMediaAsset(ryx::makeMediaAsset(path));
        started = ryx::test::GuiWatchdog::spinUntil([] { return heldTests.load() > 0; }, 60000);
    }
    if (!started) {
        std::fprintf(stdout, "NOT STARTED\n");
        return 2;
    }
    std::fprintf(stdout, "QUITTING\n");
    std::fflush(stdout);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    const int code = QApplication::exec();
    window.reset();
    return code;
}

// Gone, or a zombie nobody reaped yet: either way it runs no more.
bool processEnded(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close > 0 && line.mid(close + 2, 1) == "Z";
}

} // namespace

class QuitBoundedTest : public QObject {
    Q_OBJECT
private slots:
    void quitDuring_data();
    void quitDuring();
};

void QuitBoundedTest::quitDuring_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::newRow("a LibreOffice conversion") << u"deck"_s;
    QTest::newRow("a tile probe on a dead share") << u"share"_s;
}

void QuitBoundedTest::quitDuring()
{
    QFETCH(QString, scenario);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kScenario), scenario);
    environment.insert(QString::fromLatin1(kWork), work.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    QByteArray out;
    QElapsedTimer starting;
    starting.start();
    while (!out.contains("QUITTING\n") && !out.contains("NOT STARTED") && child.state() == QProcess::Running
           && starting.elapsed() < 180000) {
        child.waitForReadyRead(1000);
        out += child.readAllStandardOutput();
    }
    QElapsedTimer quitting;
    quitting.start();
    const bool ended = child.waitForFinished(kQuitBoundMs);
    const qint64 took = quitting.elapsed();
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    const QByteArray log = out + child.readAll() + child.readAllStandardError();

    bool converterEnded = true;
    qint64 converter = 0;
    if (scenario == u"deck"_s) {
        QFile pidFile(QDir(work.path()).filePath(u"soffice.pid"_s));
        QVERIFY(pidFile.open(QIODevice::ReadOnly));
        converter = pidFile.readAll().trimmed().toLongLong();
        QVERIFY(converter > 0);
        converterEnded = QTest::qWaitFor([&] { return processEnded(converter); }, 2000);
        ::kill(-pid_t(converter), SIGKILL); // whatever the case, nothing of it outlives the test
    }
    QVERIFY2(out.contains("QUITTING\n"), log.constData());
    QVERIFY2(ended, qPrintable(u"still running %1 ms after the quit:\n"_s.arg(took) + QString::fromUtf8(log)));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, log.constData());
    QVERIFY2(converterEnded, qPrintable(u"the converter %1 still runs"_s.arg(converter)));
    // The conversion was cancelled in time: no deck job was left running.
    QVERIFY2(!log.contains("was left to end with it"), log.constData());
    qInfo("quit took %lld ms", took);
}

int main(int argc, char** argv)
{
    const QString scenario = qEnvironmentVariable(kScenario);
    QApplication app(argc, argv);
    if (!scenario.isEmpty())
        return runScenario(scenario, QDir(qEnvironmentVariable(kWork)));
    QuitBoundedTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quitbounded.moc"
