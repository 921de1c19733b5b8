#pragma once

#include <QDialog>

namespace ryx {

// How to obtain the NDI runtime the program loads when present. It checks nothing, and no
// button does anything but close: no download, no process, no address opened.
class NDIInstallDialog : public QDialog {
    Q_OBJECT

public:
    explicit NDIInstallDialog(QWidget* parent = nullptr);
};

} // namespace ryx
