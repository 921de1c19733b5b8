// The start-up in this process, where the test can reach the application object as it is
// made: the software-rendering setting read before it exists, and the event loop's exit
// code handed out as the program's. Each case runs in a child with its own home.
#include "app/ProgramStart.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLoopExitCode = 7;
bool softwareOpenGlAtStart = false;

// Runs as the application object is made: note the attribute, then end the loop once the
// main window is up. exit() outside a running loop does nothing, so it repeats.
void whenApplicationExists()
{
    softwareOpenGlAtStart = QCoreApplication::testAttribute(Qt::AA_UseSoftwareOpenGL);
    auto* ender = new QTimer(QCoreApplication::instance());
    QObject::connect(ender, &QTimer::timeout, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->inherits("ryx::ShellWindow"))
                QCoreApplication::exit(kLoopExitCode);
        }
    });
    ender->start(100);
}

// 0 when the start-up behaved, else a code naming what went wrong.
int runCase(bool softwareSetting, int argc, char** argv)
{
    QTemporaryDir home;
    for (const QString& sub : {u".config"_s, u".local/share"_s, u"run"_s})
        QDir(home.path()).mkpath(sub);
    QFile::setPermissions(home.filePath(u"run"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u".config"_s)));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(u".local/share"_s)));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.filePath(u"run"_s)));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("RYX_NO_SPLASH", "1");
    {
        QSettings settings(u"Morvath"_s, u"Kelvane"_s);
        settings.setValue(u"render/software"_s, softwareSetting);
    }
    qAddPreRoutine(whenApplicationExists);
    const int exitCode = ryx::runProgram(argc, argv);
    if (exitCode != kLoopExitCode) {
        std::fprintf(stderr, "exit code %d, expected %d\n", exitCode, kLoopExitCode);
        return 2;
    }
    if (softwareOpenGlAtStart != softwareSetting) {
        std::fprintf(stderr, "software OpenGL %d with render/software %d\n", softwareOpenGlAtStart,
                     softwareSetting);
        return 3;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    int failures = 0;
    for (const bool software : {true, false}) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0)
            _exit(runCase(software, argc, argv));
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)
            || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "FAIL: render/software %s\n", software ? "true" : "false");
            ++failures;
        } else {
            std::printf("PASS: render/software %s, loop exit code kept\n", software ? "true" : "false");
        }
    }
    return failures == 0 ? 0 : 1;
}
