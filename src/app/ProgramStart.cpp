#include "app/ProgramStart.h"

#include "app/Appearance.h"
#include "app/LibraryClaim.h"
#include "app/ShellWindow.h"
#include "app/SingleInstance.h"
#include "render/widgets/UiLanguage.h"
#include "app/WindowSpy.h"
#include "dialogs/SplashOverlay.h"
#include "import/fonts/UserFonts.h"
#include "model/store/Store.h"
#include "services/Telemetry.h"
#include "speech/cloud/CloudSpeechKey.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <memory>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kHandoffTimeoutMs = 1500;
constexpr int kBusyRetryMs = 250;
constexpr int kBusyGiveUpMs = 10000;
// How long a launch waits on a running instance that is still starting and says so: a
// first start on a slow machine, never a program that stopped answering.
constexpr int kStartingWaitMs = 120000;

#if defined(Q_OS_UNIX)
int signalPipe[2] = {-1, -1};

void forwardSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

// SIGTERM and SIGINT (a logout, Ctrl+C) close the windows as a click would: the main window's
// close and the about-to-quit handling still save, and the busy-library message ends the
// launch with its own exit code.
std::unique_ptr<QSocketNotifier> closeOnTerminationSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return nullptr;
    auto notifier = std::make_unique<QSocketNotifier>(signalPipe[1], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(), [] {
        char byte;
        [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
        QApplication::closeAllWindows();
    });
    struct sigaction action = {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    return notifier;
}
#else
std::unique_ptr<QSocketNotifier> closeOnTerminationSignals()
{
    return nullptr;
}
#endif

// Tests stand in a slow first start with this: while the file RYX_HOLD_START names exists,
// the start waits before it builds the window.
void holdWhileLatched()
{
    const QString latch = qEnvironmentVariable("RYX_HOLD_START");
    while (!latch.isEmpty() && QFile::exists(latch))
        QThread::msleep(20);
}

void migrateSettings()
{
    QSettings settings;
    const QString oldKey = settings.value(u"prefs/pixabayKey"_s).toString();
    if (!oldKey.isEmpty() && settings.value(u"stock/pixabayKey"_s).toString().isEmpty())
        settings.setValue(u"stock/pixabayKey"_s, oldKey);
    settings.remove(u"prefs/pixabayKey"_s);
    settings.remove(u"prefs/autoProgramBible"_s);
    settings.remove(u"prefs/usageMetrics"_s);
}

} // namespace

int runProgram(int& argc, char** argv)
{
    QElapsedTimer coldStart;
    coldStart.start();

    // Qt Multimedia picks its back-end once, when it is first used; audio routing and cue
    // audio are written against the FFmpeg one.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    {
        // Only takes effect before the application object exists, hence the explicit names.
        const QSettings early(u"Morvath"_s, u"Kelvane"_s);
        if (early.value(u"render/software"_s, false).toBool())
            QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    }

    auto app = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(u"Kelvane"_s);
    QApplication::setApplicationVersion(u"2.5.1"_s);
    QApplication::setOrganizationName(u"Morvath"_s);
    QApplication::setOrganizationDomain(u"morvath.org"_s);

    auto files = std::make_unique<QStringList>(SingleInstance::fileArguments(app->arguments()));
    const QDeadlineTimer whileStarting(kStartingWaitMs);

    // Every launch offers itself to a running instance first; without files that asks it to
    // come to the front.
    if (SingleInstance::sendToRunning(*files, kHandoffTimeoutMs, whileStarting))
        return 0;
    // Before any window, and before the wait for a busy library so its message is translated.
    installUiLanguage(resolveUiLanguage(savedUiLanguage()));
    QLockFile libraryLock(Store::defaultDatabasePath() + u".lock"_s);
    const LibraryClaim claim = LibraryClaim::claim(
        libraryLock,
        [&files, whileStarting] { return SingleInstance::sendToRunning(*files, kBusyRetryMs, whileStarting); },
        kBusyRetryMs, kBusyGiveUpMs);
    // After the blocking waits, so a signal during them still ends the launch at once.
    auto signalNotifier = closeOnTerminationSignals();
    switch (claim.outcome) {
    case LibraryClaim::Outcome::HandedOff:
        return 0;
    case LibraryClaim::Outcome::Busy:
    case LibraryClaim::Outcome::CannotLock:
        std::fprintf(stderr, "%s\n", qPrintable(claim.message));
        QMessageBox::critical(nullptr, u"Kelvane"_s, claim.message);
        return 1;
    case LibraryClaim::Outcome::Taken:
        break;
    }
    // Listening from here on, so a launch while the window is still being built hands its
    // files over instead of giving up; they are opened once the window exists.
    auto instance = std::make_unique<SingleInstance>();
    instance->startHeld();
    holdWhileLatched();

    installWindowSpy(*app);
    loadUserFonts();
    applyTheme(*app);
    migrateSettings();
    // Once per start, whatever the speech engine: a cloud key an earlier version left in
    // the settings goes into the keychain (on the event loop, the window is not held up).
    CloudSpeechKey::moveToKeychain(app.get(), [](const SecretStore::Result& moved) {
        if (moved.status != SecretStore::Status::Ok)
            qWarning("cloud speech key: left unused in the settings, the keychain did not take it: %s",
                     qPrintable(moved.error));
    });

    QPointer<SplashOverlay> splash;
    if (qgetenv("RYX_NO_SPLASH") != "1") {
        // Painted once before the main window's construction, which holds the event loop.
        splash = new SplashOverlay(nullptr);
        splash->show();
        QCoreApplication::processEvents();
    }

    auto window = std::make_unique<ShellWindow>();
    window->show();

    QObject::connect(instance.get(), &SingleInstance::filesReceived, window.get(),
                     &ShellWindow::openFiles);
    if (!files->isEmpty()) {
        ShellWindow* target = window.get();
        QTimer::singleShot(0, target, [target, paths = *files] { target->openFiles(paths); });
    }
    instance->release();
    if (splash) {
        splash->raise();
        splash->fadeIn();
    }

    // Telemetry keeps these only with consent; the quit's batch reaches the queue file
    // before its upload starts, which the ended event loop never completes.
    Telemetry& telemetry = Telemetry::instance();
    telemetry.start();
    telemetry.track(u"app_launch"_s, {{u"cold_ms"_s, int(coldStart.elapsed())}});
    const int exitCode = QApplication::exec();
    telemetry.trackAppQuit();

    instance.reset();
    signalNotifier.reset();
    window.reset();
    // Still up when the loop ended early: its deferred deletion would never run.
    delete splash.data();
    files.reset();
    app.reset();
    return exitCode;
}

} // namespace ryx
