#include "app/ShellWindow.h"

using namespace Qt::StringLiterals;

namespace ryx {

ShellWindow::ShellWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(u"Kelvane"_s);
    resize(1440, 900);
    setMinimumSize(1100, 680);
}

void ShellWindow::openFiles(const QStringList& paths)
{
    Q_UNUSED(paths)
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

} // namespace ryx
