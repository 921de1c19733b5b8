#pragma once

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace ryx {

// Sets or clears the caption every output draws ("overlay/translation"). "Show" stores
// what the dialog holds (a blank text removes the caption), "Clear" removes it; both
// announce it on the overlay bus. "Cancel" changes nothing.
class TranslationOverlayDialog : public QDialog {
    Q_OBJECT

public:
    explicit TranslationOverlayDialog(QWidget* parent = nullptr);

    void applyOverlay();
    void clearOverlay();

private:
    QPlainTextEdit* m_text = nullptr;
    QComboBox* m_language = nullptr;
    QButtonGroup* m_position = nullptr;
    QButtonGroup* m_style = nullptr;
    QLabel* m_preview = nullptr;
};

} // namespace ryx
