#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ryx {

// The licence notices of everything the program is built with, as one read-only text with
// find-as-you-type. Opened modally by the detection settings dialog.
class OpenSourceLicensesDialog : public QDialog {
    Q_OBJECT

public:
    explicit OpenSourceLicensesDialog(QWidget* parent = nullptr);
    ~OpenSourceLicensesDialog() override;

    QPlainTextEdit* textView() const { return text_; }
    QWidget* findBar() const { return findBar_; }
    QLineEdit* findField() const { return find_; }

    // The notices resource decoded as UTF-8, or the missing-notices text when it cannot
    // be opened.
    static QString noticesText(const QString& resourcePath);

    // Selects the next match of text from the text view's cursor, wrapping around the
    // document once; colours the find field red on a miss. An empty text searches nothing
    // and resets the field. Returns whether a match is selected.
    bool search(const QString& text, bool backwards = false);

public slots:
    // Shows the find bar (resetting its colour when it was hidden), focuses the field and
    // selects its text.
    void openFind();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void findAsYouType(const QString& text);

    QPlainTextEdit* text_ = nullptr;
    QWidget* findBar_ = nullptr;
    QLineEdit* find_ = nullptr;
    QPushButton* done_ = nullptr;
};

} // namespace ryx
