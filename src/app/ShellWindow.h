#pragma once

#include <QMainWindow>
#include <QStringList>

namespace ryx {

// The program's main window.
class ShellWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ShellWindow(QWidget* parent = nullptr);

    // Paths from the command line or a later launch; an empty list only brings the window
    // to the front.
    void openFiles(const QStringList& paths);
};

} // namespace ryx
