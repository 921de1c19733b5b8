#pragma once

#include <QDialog>

namespace ryx {

// A sermon outline and the form of an assisted outline expansion, on two tabs. The text
// lives only while the dialog is open; the expansion is not built yet and sends nothing.
class PreachingManagerDialog : public QDialog {
    Q_OBJECT

public:
    explicit PreachingManagerDialog(QWidget* parent = nullptr);
};

} // namespace ryx
