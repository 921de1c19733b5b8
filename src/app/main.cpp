#include <QApplication>
#include <QFontDatabase>
#include <QMainWindow>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Kelvane"_s);
    QApplication::setApplicationVersion(u"2.5.1"_s);
    QApplication::setOrganizationName(u"Morvath"_s);

    QFontDatabase::addApplicationFont(u":/fonts/Geist.ttf"_s);
    QFontDatabase::addApplicationFont(u":/fonts/GeistMono.ttf"_s);

    QMainWindow window;
    window.setWindowTitle(u"Kelvane"_s);
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
