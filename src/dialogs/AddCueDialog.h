#pragma once

#include "model/service/Cue.h"

#include <QDialog>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QWidget;

namespace ryx {

class KelvaneEngine;

// The cue form of the running order. Without a cue it adds one at the end; with a cue it
// edits that cue in place. It works on a copy taken when it opens and writes once, on its
// primary button, beside whatever a phone or another window changed in the cue meanwhile.
class AddCueDialog : public QDialog {
    Q_OBJECT

public:
    AddCueDialog(KelvaneEngine* engine, QWidget* parent = nullptr, const Cue* cue = nullptr);

    // The primary button: builds the cue from the form, hands it to the engine and accepts.
    void commitCue();

private:
    void fillFromCue();
    void showContentType(bool scripture);
    bool contentChanged() const;
    bool takeInOutsideChange(Cue& cue);

    KelvaneEngine* engine_ = nullptr;
    Cue working_;
    QString editedId_;

    // What the form showed when it opened, so an edit that leaves the content alone keeps
    // the slides as they were.
    QString openedSlidesText_;
    QString openedVersesText_;
    QString openedReference_;
    QString openedTranslation_;
    bool openedScripture_ = false;

    QLabel* notice_ = nullptr;
    QLineEdit* titleEdit_ = nullptr;
    QComboBox* kindCombo_ = nullptr;
    QButtonGroup* contentGroup_ = nullptr;
    QWidget* textArea_ = nullptr;
    QWidget* scriptureArea_ = nullptr;
    QPlainTextEdit* slidesEdit_ = nullptr;
    QLineEdit* referenceEdit_ = nullptr;
    QLineEdit* translationEdit_ = nullptr;
    QPlainTextEdit* versesEdit_ = nullptr;
    QCheckBox* autoAdvanceBox_ = nullptr;
    QSpinBox* autoAdvanceSpin_ = nullptr;
    // Null when switcher control was off as the dialog was built.
    QCheckBox* switcherBox_ = nullptr;
    QSpinBox* switcherSpin_ = nullptr;
};

} // namespace ryx
