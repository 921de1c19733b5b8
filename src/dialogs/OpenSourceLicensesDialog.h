#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace ryx {

// The licence notices of everything the program is built with, as one read-only text.
// Opened modally by the detection settings dialog.
class OpenSourceLicensesDialog : public QDialog {
    Q_OBJECT

public:
    explicit OpenSourceLicensesDialog(QWidget* parent = nullptr);
    ~OpenSourceLicensesDialog() override;

    QPlainTextEdit* textView() const { return text_; }

    // The notices resource decoded as UTF-8, or the missing-notices text when it cannot
    // be opened.
    static QString noticesText(const QString& resourcePath);

private:
    QPlainTextEdit* text_ = nullptr;
    QPushButton* done_ = nullptr;
};

} // namespace ryx
