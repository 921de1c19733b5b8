// The main window's menu bar: every dialog, editor and service command in one place.
#include "app/ShellWindow.h"

#include "appcommon/CheatSheetDialog.h"
#include "app/shell/DialogOpeners.h"
#include "app/shell/DocumentsFolderOpener.h"
#include "app/shell/MenuCommands.h"
#include "app/shell/TransportKeys.h"
#include "app/update/UpdateFeed.h"
#include "app/update/Updater.h"
#include "detection/DetectionController.h"
#include "dialogs/BackgroundAdjustmentsDialog.h"
#include "dialogs/LearnedTranscriptionsDialog.h"
#include "dialogs/PastRecordingsDialog.h"
#include "dialogs/PixabayBrowserDialog.h"
#include "dialogs/PreachingManagerDialog.h"
#include "dialogs/PreferencesDialog.h"
#include "dialogs/QuickScreensDialog.h"
#include "dialogs/ReadingPlansDialog.h"
#include "dialogs/ReferenceScannerDialog.h"
#include "dialogs/SetlistSuggesterDialog.h"
#include "dialogs/VenuesDialog.h"
#include "editors/ExtrasDownloadDialog.h"
#include "editors/LookEditorDialog.h"
#include "editors/OnboardingDialog.h"
#include "editors/PlanningCenterDialog.h"
#include "editors/PropOverlayEditorDialog.h"
#include "editors/ReflowEditorDialog.h"
#include "editors/StageDisplayLayoutEditor.h"
#include "editors/TranslationOverlayDialog.h"
#include "editors/WhatsNewDialog.h"
#include "editors/lowerthirds/LowerThirdsDialog.h"
#include "editors/theme/ThemeEditorDialog.h"
#include "engine/KelvaneEngine.h"
#include "output/atem/AtemDirector.h"
#include "importwizard/ImportWizardDialog.h"
#include "scripture/workspace/BibleWorkspace.h"
#include "services/Telemetry.h"
#include "detectionsettings/DetectionSettingsDialog.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <functional>

using namespace Qt::StringLiterals;

namespace ryx {

// Fills the bar from left to right, one block for each menu, and at the end sets up the updater.
// Handlers capture the window, so they read m_engine, m_detection and the other members when an
// entry is triggered, not when the menu is built. Run it once per window: menuBar() returns the
// same bar each time and addMenu() appends, so a second run would double the menus and their
// shortcuts. The object names act as lookup keys for code that finds an entry by name, so renaming
// one can break a caller that the compiler won't point out.
void ShellWindow::buildMenuBar()
{
    QMenuBar* bar = menuBar();
    // Makes one plain command entry: the menu owns the action, the object name makes it findable,
    // and an empty key sequence leaves it without a shortcut. The action is returned so that a
    // caller can adjust it further, as the Edit entries and the transport entries do.
    const auto add = [this](QMenu* menu, const QString& text, const QString& objectName, const QKeySequence& keys,
                            std::function<void()> handler) {
        QAction* action = menu->addAction(text);
        action->setObjectName(objectName);
        if (!keys.isEmpty())
            action->setShortcut(keys);
        // The inner lambda takes no argument, so the checked state that triggered() carries is
        // dropped; checkable entries therefore can't be made with this helper. Passing the window
        // as context ends the connection when the window is destroyed, before a handler could use
        // a dead pointer.
        connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
        return action;
    };
    // For key texts written as plain Latin-1 literals in the code; nothing is translated here, so
    // the same keys apply in each language.
    const auto key = [](const char* text) { return QKeySequence(QString::fromLatin1(text)); };

    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(u"fileMenu"_s);
    add(file, tr("New Service"), u"newServiceAction"_s, {}, [this] { newService(); });
    add(file, tr("New Cue…"), u"newCueAction"_s, {}, [this] { openCueDialog(m_engine, this, {}); });
    add(file, tr("New Song…"), u"newSongAction"_s, key("Ctrl+N"), [this] { openSongDialog(m_engine, this, {}); });
    file->addSeparator();
    QMenu* import = file->addMenu(tr("Import"));
    import->setObjectName(u"importMenu"_s);
    add(import, tr("File…"), u"importFileAction"_s, key("Ctrl+I"),
        [this] { openModal(new ImportWizardDialog(m_engine, this)); });
    add(import, tr("Planning Center…"), u"planningCenterAction"_s, {},
        [this] { openModal(new PlanningCenterDialog(this)); });
    add(import, tr("Public-Domain Hymns"), u"publicDomainHymnsAction"_s, {}, [this] { addPublicDomainHymns(); });
    QMenu* exports = file->addMenu(tr("Export"));
    exports->setObjectName(u"exportMenu"_s);
    // This action and the package export below are also kept in members, so the window's other
    // methods can reach them without a lookup by name.
    m_exportPresentationAction = add(exports, tr("Presentation…"), u"exportPresentationAction"_s,
                                     key("Ctrl+Shift+E"), [this] { exportPresentation(); });
    exports->addSeparator();
    m_exportPackageAction = add(exports, tr("Current Service as Kelvane Playlist…"), u"exportPlaylistAction"_s, {},
                                [this] { exportServicePackage(); });
    add(exports, tr("Back Up Library to Documents"), u"backUpLibraryAction"_s, {},
        [this] { backUpLibraryToDocuments(); });
    add(exports, tr("Show Kelvane Folder"), u"showDocumentsFolderAction"_s, {}, [] { openDocumentsFolder(); });
    file->addSeparator();
    add(file, tr("Extras Download…"), u"extrasDownloadAction"_s, {},
        [this] { openModal(new ExtrasDownloadDialog(this)); });
    file->addSeparator();
    // The switcher settings the ATEM page wrote take effect once the window has closed.
    add(file, tr("Preferences…"), u"preferencesAction"_s, key("Ctrl+,"), [this] {
        auto* dialog = new PreferencesDialog(this, m_detection);
        // QDialog::finished comes after accepting and rejecting alike, so the switcher settings
        // are reloaded even when the dialog is cancelled. The connection is made before the dialog
        // opens, so it is in place however openModal() runs it.
        connect(dialog, &QDialog::finished, this, [this] {
            if (m_atem)
                m_atem->reloadSettings();
        });
        openModal(dialog);
    });
    file->addSeparator();
    // The same close handling as the window's close button; a close that was refused
    // leaves the program running.
    add(file, tr("Quit"), u"quitAction"_s, QKeySequence(QKeySequence::Quit), [this] {
        // close() returns false when the close event is ignored, and then nothing more happens.
        // The explicit quit() means that ending the program doesn't rest on this having been the
        // last open window.
        if (close())
            QCoreApplication::quit();
    });

    QMenu* edit = bar->addMenu(tr("&Edit"));
    edit->setObjectName(u"editMenu"_s);
    // One row of the Edit menu. A null text marks a separator, and the row's other fields are then
    // ignored.
    struct EditEntry {
        const char* text;
        const char* objectName;
        QKeySequence::StandardKey keys;
        EditCommand command;
    };
    // QT_TR_NOOP only marks the texts for the translation tools; the loop below translates them
    // with tr() as it builds the menu. A text added without the mark would compile but not be
    // picked up for translation.
    static constexpr EditEntry kEditEntries[] = {
        {QT_TR_NOOP("Undo"), "undoAction", QKeySequence::Undo, EditCommand::Undo},
        {QT_TR_NOOP("Redo"), "redoAction", QKeySequence::Redo, EditCommand::Redo},
        {nullptr, nullptr, QKeySequence::UnknownKey, EditCommand::Undo},
        {QT_TR_NOOP("Cut"), "cutAction", QKeySequence::Cut, EditCommand::Cut},
        {QT_TR_NOOP("Copy"), "copyAction", QKeySequence::Copy, EditCommand::Copy},
        {QT_TR_NOOP("Paste"), "pasteAction", QKeySequence::Paste, EditCommand::Paste},
        {QT_TR_NOOP("Select All"), "selectAllAction", QKeySequence::SelectAll, EditCommand::SelectAll},
    };
    for (const EditEntry& entry : kEditEntries) {
        if (!entry.text) {
            edit->addSeparator();
            continue;
        }
        // The command is copied out so that the handler holds a plain value. Which widget it acts
        // on is settled at trigger time: whatever has the keyboard focus then, which may be none.
        const EditCommand command = entry.command;
        QAction* action = add(edit, tr(entry.text), QString::fromLatin1(entry.objectName), {},
                              [command] { applyEditCommand(QApplication::focusWidget(), command); });
        // setShortcuts() takes the platform's whole list of bindings for a standard key, where
        // add() can set just one sequence. Redo on Windows, for example, answers to both Ctrl+Y
        // and Ctrl+Shift+Z.
        action->setShortcuts(entry.keys);
    }

    QMenu* view = bar->addMenu(tr("&View"));
    view->setObjectName(u"viewMenu"_s);
    add(view, tr("Command Palette"), u"commandPaletteAction"_s, key("Ctrl+K"), [this] { showCommandPalette(); });
    add(view, tr("Quick Screen…"), u"quickScreenAction"_s, key("Ctrl+J"),
        [this] { openModal(new QuickScreensDialog(m_engine, this)); });

    QMenu* output = bar->addMenu(tr("&Output"));
    output->setObjectName(u"outputMenu"_s);
    add(output, tr("Screen Setup…"), u"screenSetupAction"_s, key("Ctrl+Shift+,"), [this] { openScreenSetup(); });
    add(output, tr("Venues…"), u"venuesAction"_s, key("Ctrl+Shift+V"), [this] {
        // Unlike the entries that go through openModal(), this one blocks in exec() until the
        // dialog closes. Delete-on-close then disposes of the dialog, so the pointer must not be
        // used after exec() returns.
        auto* venues = new VenuesDialog(this);
        venues->setAttribute(Qt::WA_DeleteOnClose);
        venues->exec();
    });
    add(output, tr("Translation Overlay…"), u"translationOverlayAction"_s, {},
        [this] { openModal(new TranslationOverlayDialog(this)); });
    output->addSeparator();
    add(output, tr("Suggest Setlist…"), u"suggestSetlistAction"_s, {},
        [this] { openModal(new SetlistSuggesterDialog(this)); });
    add(output, tr("Stock Media…"), u"stockMediaAction"_s, {},
        [this] { openModal(new PixabayBrowserDialog(m_engine, this)); });
    add(output, tr("Preaching Manager…"), u"preachingManagerAction"_s, {},
        [this] { openModal(new PreachingManagerDialog(this)); });
    add(output, tr("Reading Plans…"), u"readingPlansAction"_s, {},
        [this] { openModal(new ReadingPlansDialog(m_engine, this)); });
    add(output, tr("Reference Scanner…"), u"referenceScannerAction"_s, {},
        [this] { openModal(new ReferenceScannerDialog(m_engine, this)); });
    output->addSeparator();
    add(output, tr("Themes…"), u"themesAction"_s, key("Ctrl+T"), [this] { openThemeEditor(m_engine, this); });
    add(output, tr("Stage Layout…"), u"stageLayoutAction"_s, key("Ctrl+Shift+T"), [this] { openStageLayout(); });
    output->addSeparator();
    // The transport keys are the keyboard transport's; these only show where they are.
    QAction* nextSlide = add(output, tr("Next Slide"), u"nextSlideAction"_s, {}, [this] { m_engine->nextOrStepVerse(); });
    // The three transport entries get no shortcut from add(). The shortcut sheet takes the
    // transport keys from TransportKeys::boundKeys() and lists them in a section of their own.
    QAction* previousSlide =
        add(output, tr("Previous Slide"), u"previousSlideAction"_s, {}, [this] { m_engine->previousOrStepVerse(); });
    // Reads the engine's blank state at the moment of the click and sends the opposite, so it
    // stays right when the state was changed from elsewhere in the meantime.
    QAction* toggleBlank =
        add(output, tr("Toggle Blank"), u"toggleBlankAction"_s, {}, [this] { m_engine->setBlank(!m_engine->blank); });
    for (QAction* action : {nextSlide, previousSlide, toggleBlank})
        action->setShortcutVisibleInContextMenu(true);
    add(output, tr("Clear"), u"clearAction"_s, {}, [this] { m_engine->clear(); });
    output->addSeparator();
    add(output, tr("Stream…"), u"streamAction"_s, {}, [this] { openStreamPanel(); });

    QMenu* workspace = bar->addMenu(tr("&Workspace"));
    workspace->setObjectName(u"workspaceMenu"_s);
    // The position in this list is the workspace number handed to switchWorkspace(), and the loop
    // below derives the rest from it. Reordering the names therefore changes which workspace an
    // entry opens, and adding one means raising the loop's bound of 6 too.
    static constexpr const char* kWorkspaces[] = {QT_TR_NOOP("Stage"), QT_TR_NOOP("Song"),  QT_TR_NOOP("Edit"),
                                                  QT_TR_NOOP("Bible"), QT_TR_NOOP("Looks"), QT_TR_NOOP("Cue Plan")};
    for (int index = 0; index < 6; ++index) {
        // Object names count from 0 and shortcuts from 1: "Bible" at index 3 becomes
        // workspace3Action with Ctrl+4, and the last one, "Cue Plan", becomes workspace5Action
        // with Ctrl+6. The index is captured by value, since the loop variable is gone by the time
        // an entry is triggered.
        add(workspace, tr(kWorkspaces[index]), u"workspace%1Action"_s.arg(index),
            QKeySequence(u"Ctrl+%1"_s.arg(index + 1)), [this, index] { switchWorkspace(index); });
    }
    workspace->addSeparator();
    add(workspace, tr("Toggle Media Tray"), u"toggleMediaTrayAction"_s, key("Ctrl+M"), [this] { toggleMediaTray(); });
    workspace->addSeparator();
    add(workspace, tr("Toggle Audience Screen"), u"toggleAudienceAction"_s, key("Ctrl+L"),
        [this] { toggleAudienceOutput(); });
    add(workspace, tr("Toggle Stage Screen"), u"toggleStageAction"_s, key("Ctrl+Shift+D"),
        [this] { toggleStageOutput(); });
    add(workspace, tr("Start / Stop Remote Server"), u"remoteServerAction"_s, key("Ctrl+R"),
        [this] { setRemoteServerEnabled(); });
    workspace->addSeparator();
    add(workspace, tr("Logo / Watermark…"), u"logoWatermarkAction"_s, {},
        [this] { openModal(new PropOverlayEditorDialog(this)); });
    workspace->addSeparator();
    // The service commands use Ctrl+Meta. Qt maps Meta to the Windows key on Windows and to the
    // Control key on macOS, where its Ctrl stands for Command.
    add(workspace, tr("Go On Air"), u"goOnAirAction"_s, key("Ctrl+Meta+G"), [this] { m_engine->goOnAir(); });
    add(workspace, tr("Hold / Resume Service"), u"holdServiceAction"_s, key("Ctrl+Meta+H"),
        [this] { m_engine->holdOrResumeService(); });
    add(workspace, tr("End Service"), u"endServiceAction"_s, key("Ctrl+Meta+E"), [this] { m_engine->endService(); });

    QMenu* detection = bar->addMenu(tr("&Detection"));
    detection->setObjectName(u"detectionMenu"_s);
    // The direction is decided from the controller's state at the click. Starting goes through the
    // window's own startListening(), while stopping goes straight to the controller with a text
    // that says where the stop came from.
    add(detection, tr("Toggle Listening"), u"toggleListeningAction"_s, {}, [this] {
        if (!m_detection->isListening())
            startListening();
        else
            m_detection->stop(u"operator: Detection menu"_s);
    });
    add(detection, tr("Hold Detection"), u"holdDetectionAction"_s, key("Ctrl+Shift+H"),
        [this] { m_detection->toggleHold(); });
    // This entry and the next pass the mode as a bare number, 0 for following and 1 for suggesting
    // only. They are two plain commands rather than a checkable pair, so the menu doesn't show
    // which mode is on.
    add(detection, tr("Detection Follows Live"), u"detectionFollowsAction"_s, {},
        [this] { m_detection->setFollowMode(0); });
    add(detection, tr("Detection Suggests Only"), u"detectionSuggestsAction"_s, {},
        [this] { m_detection->setFollowMode(1); });
    // Other parts of the window find this entry by its name and trigger it. The dialog writes
    // each setting as it changes; the controller reloads its backend once more when it closes,
    // so the transcriber always runs on the final settings.
    add(detection, tr("Detection Settings…"), u"detectionSettingsAction"_s, key("Ctrl+Alt+,"), [this] {
        auto* dialog = new DetectionSettingsDialog(m_detection, this);
        connect(dialog, &QDialog::finished, this, [this] {
            if (m_detection)
                m_detection->reloadBackend();
        });
        openModal(dialog);
    });
    add(detection, tr("Learned Transcriptions…"), u"learnedTranscriptionsAction"_s, {},
        [this] { openModal(new LearnedTranscriptionsDialog(this)); });
    detection->addSeparator();
    // One row for each detection scope. Its position in the table is the number written to the
    // controller, and its name is the text by which the window and the workspace row know the same
    // scope, so both have to stay in step with the row's buttons.
    struct ScopeEntry {
        const char* text;
        const char* objectName;
        const char* keys;
        const char* name; // the window's scope name, also the workspace row button's "scope"
    };
    static constexpr ScopeEntry kScopes[] = {
        {QT_TR_NOOP("Auto (songs + scripture)"), "scopeAutoAction", "Ctrl+Alt+1", "auto"},
        {QT_TR_NOOP("Songs Only"), "scopeSongsAction", "Ctrl+Alt+2", "song"},
        {QT_TR_NOOP("Bible Only"), "scopeBibleAction", "Ctrl+Alt+3", "bible"},
    };
    // For "Bible Only", the third row, a click sets focus to 2 and the scope name to "bible", then
    // checks the button whose "scope" property is "bible".
    for (int scope = 0; scope < 3; ++scope) {
        const ScopeEntry& entry = kScopes[scope];
        // Although entry is a reference, capturing it by value copies the struct. Its pointers
        // lead to string literals, which last as long as the program, so the handler can use them
        // at any later time.
        add(detection, tr(entry.text), QString::fromLatin1(entry.objectName), key(entry.keys), [this, scope, entry] {
            // Held in memory only, like the row's buttons; the matching button is checked so
            // the row shows the scope the menu chose.
            m_detection->focus = scope;
            m_detectionScopeName = QString::fromLatin1(entry.name);
            // The row is looked up at each click rather than once while the menu is built, so the
            // two can be built in either order. Without a row the button list is empty, and only
            // the controller and the scope name change.
            auto* row = findChild<QWidget*>(u"WorkspaceTabs"_s);
            const QList<QToolButton*> buttons =
                row ? row->findChildren<QToolButton*>(u"SegBtn"_s) : QList<QToolButton*>();
            // setChecked() doesn't emit clicked(), so a handler on that signal isn't run a second
            // time. The loop checks the matching button and unchecks none, so the row has to be
            // exclusive for only one to stay checked.
            for (QToolButton* button : buttons) {
                if (button->property("scope").toString() == m_detectionScopeName)
                    button->setChecked(true);
            }
        });
    }
    detection->addSeparator();
    // These two are made with addAction() directly because their handlers need the checked state,
    // which add() throws away.
    QAction* shareUsage = detection->addAction(tr("Share anonymous usage data"));
    shareUsage->setObjectName(u"shareUsageAction"_s);
    QAction* shareTitles = detection->addAction(tr("…including song titles"));
    shareTitles->setObjectName(u"shareSongTitlesAction"_s);
    shareUsage->setCheckable(true);
    shareTitles->setCheckable(true);
    // The first-run dialog and Preferences set the same choices: the checks follow them.
    const auto showConsent = [shareUsage, shareTitles] {
        const bool granted = Telemetry::consent() == Telemetry::Consent::Granted;
        shareUsage->setChecked(granted);
        shareTitles->setChecked(Telemetry::shareTitles());
        shareTitles->setEnabled(granted);
    };
    // Called once by hand for the state at start-up; after that the consentChanged signal calls
    // it.
    showConsent();
    // The action is the context object here, so the connection ends when the action is destroyed
    // and the lambda is never called with a dangling shareUsage.
    connect(&Telemetry::instance(), &Telemetry::consentChanged, shareUsage, showConsent);
    // triggered() carries the state after the click. Taking the check away records a denial, not a
    // return to having made no choice.
    connect(shareUsage, &QAction::triggered, this, [](bool checked) {
        Telemetry::instance().setConsent(checked ? Telemetry::Consent::Granted : Telemetry::Consent::Denied);
    });
    connect(shareTitles, &QAction::triggered, this, [](bool checked) { Telemetry::setShareTitles(checked); });

    // "I": Alt+E is the Edit menu's.
    QMenu* editors = bar->addMenu(tr("Ed&itors"));
    editors->setObjectName(u"editorsMenu"_s);
    add(editors, tr("Look Editor"), u"lookEditorAction"_s, {},
        [this] { openModal(new LookEditorDialog(m_engine, this)); });
    add(editors, tr("Reflow"), u"reflowAction"_s, {},
        [this] { openModal(new ReflowEditorDialog(m_engine, this, QString())); });
    add(editors, tr("Arrangements"), u"arrangementsAction"_s, {}, [this] {
        // An empty id means there is no cue to arrange. The entry stays enabled all the same and
        // gives the reason in the status bar for four seconds instead of opening a dialog.
        const QString cueId = arrangementCueId(*m_engine);
        if (cueId.isEmpty()) {
            statusBar()->showMessage(tr("Add a song cue first to build an arrangement."), 4000);
            return;
        }
        openArrangementDialog(m_engine, this, cueId);
    });
    add(editors, tr("Lower Thirds"), u"lowerThirdsAction"_s, key("Ctrl+Shift+L"),
        [this] { openLowerThirdsEditor(m_engine, this); });
    add(editors, tr("Background Inspector"), u"backgroundInspectorAction"_s, {},
        [this] { openModal(new BackgroundAdjustmentsDialog(this)); });
    // Opens the study dialog at the passage where the Bible workspace stands at that moment. The
    // workspace is searched for at each click, and without one the entry does nothing.
    add(editors, tr("Scripture Study"), u"scriptureStudyAction"_s, {}, [this] {
        if (auto* bible = findChild<BibleWorkspace*>())
            bible->showScriptureStudyDialog(bible->currentBook(), bible->currentChapter(), bible->rangeStart());
    });
    editors->addSeparator();
    add(editors, tr("Past Recordings…"), u"pastRecordingsAction"_s, {},
        [this] { openModal(new PastRecordingsDialog(this)); });

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(u"helpMenu"_s);
    // The sheet's content is gathered from the menus each time the dialog opens, so a shortcut
    // added in this function shows up there without a second list to maintain.
    add(help, tr("Keyboard Shortcuts"), u"keyboardShortcutsAction"_s,
        QKeySequence::fromString(u"Ctrl+?"_s, QKeySequence::NativeText),
        [this] { openModal(new CheatSheetDialog(shortcutSheet(), this)); });
    add(help, tr("Reveal Whisper Model Folder"), u"revealModelFolderAction"_s, {},
        [] { QDesktopServices::openUrl(QUrl::fromLocalFile(ensureSpeechModelFolder())); });
    // makeUpdater() may return null, which is why each use of m_updater is guarded. The feed
    // address comes from the settings, with the built-in default when the key is absent. It is
    // read only here, so a changed setting counts from the next time the window is built.
    m_updater = makeUpdater();
    if (m_updater)
        m_updater->setFeedUrl(QSettings().value(u"update/appcastUrl"_s, defaultUpdateFeedUrl()).toString());
    // The argument tells the two kinds of check apart: true for one the operator asked for, false
    // for the one the launch timer makes. Without an updater the entry stays in the menu but has
    // no effect.
    add(help, tr("Check for Updates…"), u"checkForUpdatesAction"_s, {}, [this] {
        if (m_updater)
            m_updater->checkForUpdates(true);
    });
    help->addSeparator();
    add(help, tr("Sign In…"), u"signInAction"_s, {}, [this] { openAccountSignIn(); });
    // At any time, leaving the start-up records alone.
    add(help, tr("What's New"), u"whatsNewAction"_s, {}, [this] { openModal(new WhatsNewDialog(this)); });
    add(help, tr("Welcome Tour"), u"welcomeTourAction"_s, {}, [this] { openModal(new OnboardingDialog(this)); });

    // A missing setting counts as true, so the launch check runs unless it was switched off. It
    // fires once, eight seconds after this point. The timer is a child of the window, so a window
    // destroyed sooner takes the pending check with it, and its object name lets other code find
    // it.
    if (m_updater && QSettings().value(u"update/checkOnLaunch"_s, true).toBool()) {
        auto* launchCheck = new QTimer(this);
        launchCheck->setObjectName(u"updateLaunchCheck"_s);
        launchCheck->setSingleShot(true);
        launchCheck->setInterval(8000);
        connect(launchCheck, &QTimer::timeout, this, [this] {
            if (m_updater)
                m_updater->checkForUpdates(false);
        });
        launchCheck->start();
    }
}

// Asks isHidden(), not isVisible(): the latter is also false while the window around the tray is
// hidden, and the toggle would then "show" a tray that was never put away. The divider takes the
// tray's new state instead of flipping its own, so the two can't drift apart.
void ShellWindow::toggleMediaTray()
{
    const bool show = m_mediaTray->isHidden();
    m_mediaTray->setVisible(show);
    if (m_mediaTrayDivider)
        m_mediaTrayDivider->setVisible(show);
}

namespace {

// Strips the ampersands that mark access keys for display outside a menu. The pattern matches an
// ampersand that isn't followed by another: "Ed&itors" becomes "Editors", while in "A && B" only
// the second goes, which leaves the literal "A & B".
QString withoutMnemonic(QString text)
{
    return text.remove(QRegularExpression(u"&(?!&)"_s));
}

// The entries of `menu` and its submenus that have a shortcut, as the sheet lists them; an
// entry of a submenu goes by its path ("Import → File…").
void addMenuShortcuts(const QMenu* menu, const QString& path, QList<QPair<QString, QString>>& rows)
{
    // Goes depth first in menu order, so the rows come out in the order the operator sees in the
    // menus.
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString text = path + withoutMnemonic(action->text());
        // An action that opens a submenu only adds to the path; it gets no row of its own, even if
        // it should carry a shortcut.
        if (const QMenu* sub = action->menu()) {
            addMenuShortcuts(sub, text + u" → "_s, rows);
            continue;
        }
        // shortcut() gives only the first of an action's bindings, so an Edit entry with several
        // platform keys is listed with one.
        if (!action->shortcut().isEmpty())
            rows.append({action->shortcut().toString(QKeySequence::NativeText), text});
    }
}

} // namespace

// Puts the transport keys first, then one section for each menu, read from the live actions. The
// menus have to be built before it is called; until then it yields the transport section alone.
QList<ShortcutSection> ShellWindow::shortcutSheet() const
{
    QList<ShortcutSection> sections;
    ShortcutSection transport{tr("Slides and output"), {}};
    for (const auto& [key, what] : TransportKeys::boundKeys())
        transport.rows.append({key.toString(QKeySequence::NativeText), what});
    // Added even when no transport keys are bound, whereas a menu without shortcuts gets no
    // section at all.
    sections.append(transport);
    for (const QAction* top : menuBar()->actions()) {
        // An action placed directly on the bar has no menu and is passed over.
        const QMenu* menu = top->menu();
        if (!menu)
            continue;
        ShortcutSection section{withoutMnemonic(menu->title()), {}};
        addMenuShortcuts(menu, QString(), section.rows);
        if (!section.rows.isEmpty())
            sections.append(section);
    }
    return sections;
}

} // namespace ryx
