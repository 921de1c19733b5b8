#include "app/Appearance.h"
#include "app/WindowSpy.h"

#include <QApplication>
#include <QMainWindow>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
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
