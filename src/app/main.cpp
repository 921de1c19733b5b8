#include "app/Appearance.h"
#include "app/WindowSpy.h"

#include <QApplication>
#include <QMainWindow>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    // Qt Multimedia picks its back-end once, when it is first used; audio routing and cue
    // audio are written against the FFmpeg one.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Kelvane"_s);
    QApplication::setApplicationVersion(u"2.5.1"_s);
    QApplication::setOrganizationName(u"Morvath"_s);

    ryx::installWindowSpy(app);
    ryx::applyTheme(app);

    QMainWindow window;
    window.setWindowTitle(u"Kelvane"_s);
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
