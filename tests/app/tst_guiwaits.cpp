// The longest the GUI thread goes without turning its event loop while each slow operation
// of the window runs, seen by the watchdog the benchmarks use as well. The slow parts are
// stand-ins: an NDI runtime whose finder takes a second, a LibreOffice that sleeps, and a
// file test that blocks like a share that went away.
#include "ShellTestSupport.h"

#include "common/GuiWatchdog.h"
#include "output/stream/RtmpStreamOutput.h"
#include "output/stream/StreamController.h"
#include "output/stream/StreamPanelDialog.h"
#include "model/media/MediaFiles.h"
#include "scripture/bible/SharedBible.h"
#include "scripture/workspace/BibleWorkspace.h"
#include "workspaces/mediatray/TrayFileTests.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <csignal>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The longest gap an operation may leave: six frames, with room for the sanitizer build.
constexpr qint64 kGapBarMs = 100;
constexpr int kFinderWaitMs = 1000;
constexpr int kShareStallMs = 1500;

std::atomic_int heldTests{0};
std::atomic_bool bibleHeld{false};

// A file test on a share that went away: it hangs, then fails.
void deadShareTest(const QString& path)
{
    if (!path.contains(u"/share/"_s))
        return;
    ++heldTests;
    QThread::msleep(kShareStallMs);
}

QString writeScript(const QString& path, const QByteArray& body)
{
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write("#!/bin/sh\n" + body);
    script.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString cameraNote(const QWidget& dialog)
{
    const auto* note = dialog.findChild<QLabel*>(u"streamCameraNote"_s);
    return note ? note->text() : QString();
}

} // namespace

class GuiWaitsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void watchdogSeesAHeldTurn();
    void operation_data();
    void operation();

private:
    std::unique_ptr<QTemporaryDir> work;
    std::unique_ptr<ShellWindow> window;
};

void GuiWaitsTest::initTestCase()
{
    shelltest::prepareApplication();
    qputenv("RYX_NDI_DLL", KELVANE_NDI_STANDIN);
    qputenv("NDISTANDIN_SOURCES", "CAM 1;CAM 2");
    qputenv("NDISTANDIN_FIND_WAIT_MS", QByteArray::number(kFinderWaitMs));
}

void GuiWaitsTest::init()
{
    work = std::make_unique<QTemporaryDir>();
    heldTests = 0;
}

void GuiWaitsTest::cleanup()
{
    bibleHeld = false;
    window.reset();
    SharedBible::setReadHookForTest({});
    setTrayFileTestHook(nullptr);
    const QString pidFile = work->filePath(u"soffice.pid"_s);
    if (QFile pid(pidFile); pid.open(QIODevice::ReadOnly)) {
        if (const qint64 group = pid.readAll().trimmed().toLongLong(); group > 0)
            ::kill(-pid_t(group), SIGKILL);
    }
    work.reset();
}

// The watchdog itself: a turn held by a call straight from the test, or by a queued call
// the loop runs later, is counted; turns that only wait are not.
void GuiWaitsTest::watchdogSeesAHeldTurn()
{
    test::GuiWatchdog watchdog;
    bool ran = false;
    QCOMPARE_LT(watchdog.measure([] {}, [&] { return true; }), kGapBarMs);
    QCOMPARE_GE(watchdog.measure([] { QThread::msleep(150); }, [] { return true; }), 150);
    QCOMPARE_GE(watchdog.measure([&] { QTimer::singleShot(20, qApp, [&] { QThread::msleep(150); ran = true; }); },
                                 [&] { return ran; }),
                150);
    QTimer later;
    later.setSingleShot(true);
    later.start(300);
    QCOMPARE_LT(watchdog.measure([] {}, [&] { return !later.isActive(); }), kGapBarMs);
    QCOMPARE(watchdog.measure([] {}, [] { return false; }, 50), -1);
}

void GuiWaitsTest::operation_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"stream dialog opens on an NDI camera", "camera switched on", "NDI source picked",
                             "camera list opened", "deck conversion started", "tile probe on a dead share",
                             "Bible text arrives", "stream stopped while the server stalls"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Each operation on a real window, measured from the call to the moment its effect shows.
void GuiWaitsTest::operation()
{
    QFETCH(QString, name);
    const bool stream = name.contains(u"camera"_s) || name.contains(u"stream"_s) || name.contains(u"NDI"_s);
    window = shelltest::openWindow([&] {
        if (stream) {
            QSettings settings;
            settings.setValue(u"stream/cameraId"_s, u"CAM 1"_s);
            settings.setValue(u"stream/cameraEnabled"_s, name != u"camera switched on"_s);
        }
    });
    QSettings().setValue(u"prefs/manageMedia"_s, false);
    test::GuiWatchdog watchdog;
    std::unique_ptr<StreamPanelDialog> dialog;
    const auto openDialog = [&] {
        dialog = std::make_unique<StreamPanelDialog>(window->streamController(), window->engine(), window.get());
        dialog->show();
    };
    const auto camera = [&] { return dialog->findChild<QComboBox*>(u"streamCamera"_s); };
    qint64 gap = -1;

    if (name == u"stream dialog opens on an NDI camera"_s) {
        gap = watchdog.measure(openDialog, [&] { return cameraNote(*dialog) == u"● CAM 1"_s; });
    } else if (name == u"camera switched on"_s) {
        openDialog();
        auto* toggle = dialog->findChild<QCheckBox*>(u"streamCameraSwitch"_s);
        QVERIFY(toggle && !toggle->isChecked());
        gap = watchdog.measure([&] { QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(8, toggle->height() / 2)); },
                               [&] { return cameraNote(*dialog) == u"● CAM 1"_s; });
    } else if (name == u"NDI source picked"_s) {
        openDialog();
        QVERIFY(test::GuiWatchdog::spinUntil([&] { return cameraNote(*dialog) == u"● CAM 1"_s; }, 30000));
        camera()->showPopup();
        QVERIFY(test::GuiWatchdog::spinUntil([&] { return camera()->findData(u"CAM 2"_s) >= 0; }, 30000));
        camera()->hidePopup();
        gap = watchdog.measure([&] { camera()->setCurrentIndex(camera()->findData(u"CAM 2"_s)); },
                               [&] { return cameraNote(*dialog) == u"● CAM 2"_s; });
    } else if (name == u"camera list opened"_s) {
        openDialog();
        QVERIFY(test::GuiWatchdog::spinUntil([&] { return cameraNote(*dialog) == u"● CAM 1"_s; }, 30000));
        gap = watchdog.measure([&] { camera()->showPopup(); },
                               [&] { return camera()->findData(u"CAM 2"_s) >= 0; });
        camera()->hidePopup();
    } else if (name == u"deck conversion started"_s) {
        const QString pidFile = work->filePath(u"soffice.pid"_s);
        qputenv("RYX_SOFFICE", writeScript(work->filePath(u"soffice"_s),
                                           "echo $$ > '" + pidFile.toUtf8() + "'\nexec sleep 600\n")
                                   .toLocal8Bit());
        QFile deck(work->filePath(u"talk.odp"_s));
        QVERIFY(deck.open(QIODevice::WriteOnly));
        deck.write("a deck");
        deck.close();
        gap = watchdog.measure([&] { window->engine()->addMediaFiles({deck.fileName()}); },
                               [&] { return QFileInfo(pidFile).size() > 0; });
    } else if (name == u"tile probe on a dead share"_s) {
        setTrayFileTestHook(&deadShareTest);
        QDir().mkpath(work->filePath(u"share"_s));
        QImage picture(64, 36, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString path = work->filePath(u"share/cross.png"_s);
        QVERIFY(picture.save(path));
        QElapsedTimer held;
        gap = watchdog.measure([&] { window->engine()->addMediaAsset(makeMediaAsset(path)); }, [&] {
            if (heldTests.load() > 0 && !held.isValid())
                held.start();
            return held.isValid() && held.elapsed() > kShareStallMs;
        });
    } else if (name == u"Bible text arrives"_s) {
        // A window whose Bible read is held until the measurement lets it go.
        window.reset();
        bibleHeld = true;
        SharedBible::setReadHookForTest([] {
            while (bibleHeld.load())
                QThread::msleep(5);
        });
        window = shelltest::openWindow();
        auto* workspace = window->findChild<BibleWorkspace*>();
        QVERIFY(workspace);
        QVERIFY(workspace->findChildren<QLabel*>(u"VerseText"_s).isEmpty());
        gap = watchdog.measure([] { bibleHeld = false; }, [&] {
            return !workspace->findChildren<QLabel*>(u"VerseText"_s).isEmpty();
        });
    } else if (name == u"stream stopped while the server stalls"_s) {
        // A server that takes the connection and never answers the handshake.
        QTcpServer stalled;
        QVERIFY(stalled.listen(QHostAddress::LocalHost));
        StreamController* controller = window->streamController();
        controller->setVideoQuality(320, 180, 500);
        controller->setOutputFactory([] {
            auto output = std::make_unique<RtmpStreamOutput>();
            output->setIoTimeoutMs(120000);
            return output;
        });
        QVERIFY(controller->goLive(u"rtmp://127.0.0.1:%1/live/stall"_s.arg(stalled.serverPort())));
        QVERIFY(stalled.waitForNewConnection(30000));
        std::unique_ptr<QTcpSocket> accepted(stalled.nextPendingConnection());
        QVERIFY(test::GuiWatchdog::spinUntil([&] { return accepted->bytesAvailable() > 0; }, 10000));
        gap = watchdog.measure([&] { controller->stop(); },
                               [&] { return controller->status() == StreamController::Idle; });
    }
    dialog.reset();
    qInfo("%s: longest gap %lld ms", qPrintable(name), gap);
    QVERIFY2(gap >= 0, "the operation did not finish");
    QCOMPARE_LT(gap, kGapBarMs);
}

QTEST_MAIN(GuiWaitsTest)
#include "tst_guiwaits.moc"
