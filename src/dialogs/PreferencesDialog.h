#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QButtonGroup;
class QMainWindow;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace ryx {

class AtemClient;
class DetectionController;
class RyxSwitch;

// The factories every Preferences page builds from. Each returns a new widget without a
// parent, for the page's layout to take.

// The text in capitals, mono 11 px, spaced unless right to left, in the accent.
QLabel* prefsSectionHeading(const QString& text);
// uiFont 11 px, white at 0.7.
QLabel* prefsFieldLabel(const QString& text);
// Word-wrapped, uiFont 11 px, white at 0.55.
QLabel* prefsNoteLabel(const QString& text);
// A 1 px hairline in #2a2a2a.
QFrame* prefsDivider();
// A frameless, widget-resizable scroll area whose content layout (24 px margins, 12 px
// spacing) the builder fills; a stretch closes it.
QScrollArea* prefsScrollPage(const std::function<void(QVBoxLayout*)>& builder);
// A line edit showing "prefs/<name>" as text; each edit by the user writes the whole text
// back at once. Building it writes nothing.
QLineEdit* prefsLineEdit(const QString& placeholder, const QString& name);
// A switch showing "prefs/<name>" (defaultOn when absent); each toggle writes the new state
// at once. Building it writes nothing.
RyxSwitch* prefsCheckBox(const QString& text, const QString& name, bool defaultOn);
// The main window a page's control acts through: the parent of the control's window, when
// that is a main window; else null.
QMainWindow* prefsMainWindow(QWidget* control);
// Triggers the main window's "detectionSettingsAction"; nothing without one.
void openDetectionSettings(QWidget* control);

// The Account page's own pieces.

// The first letters, in capitals, of the first two dot-separated words before the at
// sign; "?" when there are none.
QString accountInitials(const QString& email);
// A 46 x 46 disc: grey with the person icon for empty initials, else the initials on the
// accent.
QLabel* accountAvatarLabel(const QString& initials);
// The rounded "AcctCard" card holding the content in a 12 px-margin row.
QFrame* accountCardFrame(QWidget* content);
// A flat red text button with a red icon.
QPushButton* accountLinkButton(const QString& iconName, const QString& text);
// A small filled accent button with a mono caption.
QPushButton* accountAccentButton(const QString& text);

// The Preferences window: a sidebar of ten page buttons (the last four shown only while
// "Show advanced" is on) beside the chosen page. Every control writes its setting the
// moment it changes, so closing applies and discards nothing. The window knows its opener
// only as a QWidget (a main window's menu bar and actions are found by name).
class PreferencesDialog : public QDialog {
    Q_OBJECT

public:
    // Pages at or above this id are the advanced ones.
    static constexpr int kFirstAdvancedId = 6;

    // Both may be null: without a main window the buttons that reach its actions do
    // nothing; without a detection controller nothing is told to reload.
    explicit PreferencesDialog(QWidget* parent = nullptr, DetectionController* detection = nullptr);
    ~PreferencesDialog() override;

    // The song usage export the General page's button runs; boxes and the file dialog go
    // on the button's window.
    static void exportSongUsage(QWidget* button);

private:
    QWidget* buildAccount();
    void rebuildAccount();
    QWidget* buildGeneral();
    QWidget* buildAudio();
    QWidget* buildBible();
    QWidget* buildAtem();
    QWidget* buildHotkeys();
    QWidget* buildDetection();
    QWidget* buildNetwork();
    QWidget* buildNdi();
    QWidget* buildUpdates();

    // The Account page's flows.
    void openSignInForm();
    void confirmSignOut();
    void confirmDeleteAccount(QPushButton* deleteButton, QLabel* errorLine);

    void onShowAdvancedToggled(bool on);

    QStackedWidget* pages_ = nullptr;
    QButtonGroup* pageButtons_ = nullptr;
    QWidget* advancedBlock_ = nullptr;
    RyxSwitch* showAdvanced_ = nullptr;
    // Made by the ATEM page's first connection test; a child of the dialog.
    AtemClient* atemTestClient_ = nullptr;
    DetectionController* detection_ = nullptr;
    // Emptied and refilled by rebuildAccount.
    QVBoxLayout* accountLayout_ = nullptr;

    // The Audio page's input list: emptied and refilled by fillAudioInputs.
    void fillAudioInputs();
    void chooseAudioInput(const QString& id);
    QVBoxLayout* audioInputs_ = nullptr;
};

} // namespace ryx
