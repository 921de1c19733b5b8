// The main window's menu bar as the operator meets it: every menu in order with its keys,
// no key bound twice, each entry reaching what it does, the Edit entries on the widget
// with the focus, the slide steps, the service commands, the arrangement cue and the
// update check at launch, and the speech-model folder it reveals.
#include "ShellTestSupport.h"
#include "common/DialogDriver.h"
#include "dialogs/VenuesDialog.h"

#include "app/shell/MenuCommands.h"
#include "app/update/UpdateFeed.h"
#include "app/update/Updater.h"
#include "speech/models/SpeechModels.h"
#include "detection/DetectionController.h"
#include "dialogs/ArrangementEditorDialog.h"
#include "dialogs/CreateSongDialog.h"
#include "dialogs/PreferencesDialog.h"
#include "dialogs/TelemetryConsentDialog.h"
#include "render/widgets/RyxSwitch.h"
#include "editors/StageDisplayLayoutEditor.h"
#include "editors/lowerthirds/LowerThirdsDialog.h"
#include "editors/theme/ThemeEditorDialog.h"
#include "editors/StageLayoutCanvas.h"
#include "engine/KelvaneEngine.h"
#include "importwizard/ImportWizardDialog.h"
#include "scripture/workspace/BibleWorkspace.h"
#include "workspaces/mediatray/MediaTray.h"
#include "detectionsettings/DetectionSettingsDialog.h"
#include "detectionsettings/SongBankCard.h"

#include "../common/PulseSinks.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QSettings>
#include <QShortcut>
#include <QLayout>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;
using ryx::ShellWindow;

namespace {

// What the window asked of its updater, and when, over the whole run.
struct UpdaterLog {
    // Requests in the order they arrived, as "feed <url>", "check with ui" or "check quietly".
    // init() empties the list before each test and each data row, so launchCheck can compare the
    // whole list instead of searching it.
    QStringList calls;
    // Started once in initTestCase() and not restarted, so its readings are only useful as
    // differences: launchCheck takes one before opening its window and subtracts it from
    // lastCheckAtMs.
    QElapsedTimer clock;
    // Reading of the clock, in milliseconds, at the latest check of either kind, or -1 before the
    // first. init() leaves it alone, so it may date from an earlier test; read it only once the
    // call list shows a check.
    qint64 lastCheckAtMs = -1;
};
// Global because the updaters are created by the factory and handed over as unique_ptr. The log
// belongs to none of them and outlives each window under test.
UpdaterLog g_updates;

// Takes the updater's place in each window opened here. It does nothing but write to g_updates, so
// a test sees what was asked for without a download or an update window.
class RecordingUpdater final : public ryx::Updater {
public:
    // launchCheck builds its expected line with the same "feed " prefix, so the two texts have to
    // change together.
    void setFeedUrl(const QString& url) override { g_updates.calls << u"feed "_s + url; }
    void checkForUpdates(bool withUi) override
    {
        // The flag tells the two origins apart: the launch timer is expected to check without an
        // interface, the Help menu's entry with one.
        g_updates.calls << (withUi ? u"check with ui"_s : u"check quietly"_s);
        g_updates.lastCheckAtMs = g_updates.clock.elapsed();
    }
};

// Receives file URLs in place of the desktop's file manager while it is installed through
// QDesktopServices::setUrlHandler. That function calls a slot by name on a QObject, hence the
// Q_OBJECT macro and the slots section.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Kept in the order of opening; the folder tests pick out an entry by its position, which is
    // the order in which they triggered the menu.
    QList<QUrl> urls;
public slots:
    // Found at run time through the string "open" given to setUrlHandler. Renaming it still
    // compiles, but the URLs would no longer arrive here.
    void open(const QUrl& url) { urls << url; }
};

// Joins the bindings in the order given, so Ctrl+A and Ctrl+B become "Ctrl+A, Ctrl+B", and an
// empty list becomes an empty string. PortableText keeps the spelling free of the locale and of
// platform key symbols, so expected tables can be written as plain text.
QString keysText(const QList<QKeySequence>& keys)
{
    QStringList texts;
    for (const QKeySequence& sequence : keys)
        texts << sequence.toString(QKeySequence::PortableText);
    return texts.join(u", "_s);
}

// "text | keys | object name"; a submenu is "text ▸" followed by its entries under its name.
QString entry(const QString& text, const QString& objectName, const QString& keys = QString())
{
    // The keys pass through QKeySequence so that they come out in the same spelling walk() reads
    // from the action. Without keys the middle column is empty but both its spaces stay: "New
    // Service |  | newServiceAction".
    return text + u" | "_s + QKeySequence(keys).toString(QKeySequence::PortableText) + u" | "_s + objectName;
}

// For commands whose keys the platform decides. Qt is asked for the bindings at run time, because
// their number and order differ between platforms and a written key would hold on only some of
// them.
QString standardEntry(const QString& text, const QString& objectName, QKeySequence::StandardKey key)
{
    return text + u" | "_s + keysText(QKeySequence::keyBindings(key)) + u" | "_s + objectName;
}

// Goes through the menu depth first in display order and appends one line per item to out. The
// prefix carries the path of submenus, so a separator inside Export reads "Export ▸ -" while one
// at the top level is just "-".
void walk(QMenu* menu, const QString& prefix, QStringList& out)
{
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        if (action->isSeparator()) {
            out << prefix + u"-"_s;
        } else if (QMenu* sub = action->menu()) {
            // A submenu gets a line of its own before its entries, with no keys and with the
            // object name of the menu, not of the action that opens it. The bars here have one
            // space between them, unlike the two spaces entry() leaves for empty keys.
            out << prefix + action->text() + u" ▸ | | "_s + sub->objectName();
            walk(sub, prefix + action->text() + u" ▸ "_s, out);
        } else {
            out << prefix + action->text() + u" | "_s + keysText(action->shortcuts()) + u" | "_s + action->objectName();
        }
    }
}

QMenu* topMenu(ShellWindow& window, const QString& objectName)
{
    // Only menus whose parent is the menu bar itself are found, so a nested menu cannot be taken
    // for a top-level one. The result is null for an unknown name, which menuWalk checks before
    // using it.
    return window.menuBar()->findChild<QMenu*>(objectName, Qt::FindDirectChildrenOnly);
}

QAction* action(ShellWindow& window, const QString& objectName)
{
    // Searches the window at any depth by object name. A missing action gives a warning with the
    // name and a null pointer, so tests that use the result directly depend on the name being
    // right.
    auto* found = window.findChild<QAction*>(objectName);
    if (!found)
        qWarning("no action %s", qPrintable(objectName));
    return found;
}

// Runs the entry as a click on it would, without needing the menu open or the window active. The
// call is synchronous: if the entry runs a dialog with exec(), it returns only once that dialog
// has closed. An unknown name leaves a warning and does nothing, so the test then fails on the
// missing effect.
void trigger(ShellWindow& window, const QString& objectName)
{
    if (QAction* found = action(window, objectName))
        found->trigger();
}

// Needed before sending keys to the window: Qt matches a shortcut only in the active window, and
// activation may arrive some time after it is requested. Callers verify the result, so a window
// that never becomes active is reported as such and not as a key that does nothing.
bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace

// Qt Test runs the private slots in their declared order and feeds each method from the slot with
// the same name plus "_data". The tests open their own window through shelltest::openWindow() and
// find entries by object name, so renaming an action in the menu breaks them even when its text
// stays the same.
class MenuBarTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        shelltest::prepareApplication();
        // Must run before any window is opened: RecordingUpdater reads this clock at each check,
        // and the elapsed time of a timer that was never started is undefined.
        g_updates.clock.start();
        // No test reaches the update library or its feed.
        ryx::setUpdaterFactory([] { return std::make_unique<RecordingUpdater>(); });
    }
    // Takes the recording factory out again once the last test has run.
    void cleanupTestCase() { ryx::setUpdaterFactory({}); }
    // Runs before each test function and each data row. Opening a window already logs a feed call,
    // so without this launchCheck would find the calls of earlier windows in front of its own.
    void init() { g_updates.calls.clear(); }

    void menuWalk_data();
    void menuWalk();
    void shortcutsUnique();
    void statusEntries_data();
    void statusEntries();
    void dialogEntries_data();
    void dialogEntries();
    void stageLayoutEditor();
    void lowerThirdsEditor();
    void themeEditorEntry();
    void importWizardKey();
    void newSongKey();
    void venuesKey();
    void detectionSettingsReloadOnClose();
    void workspaceEntries();
    void toggleMediaTray();
    void scriptureStudyEntry();
    void folders();
    void modelFolderWithModels();
    void quitClosesAndLeavesTheLoop();
    void editEntries_data();
    void editEntries();
    void slideSteps_data();
    void slideSteps();
    void blankAndClear();
    void serviceCommands_data();
    void serviceCommands();
    void detectionEntries();
    void detectionScope_data();
    void detectionScope();
    void usageDataEntries();
    void usageChecksFollowOtherPlaces();
    void arrangementCue_data();
    void arrangementCue();
    void launchCheck_data();
    void launchCheck();
};

// One row per top-level menu, listing the lines walk() must produce in display order. Adding,
// moving or renaming an entry, or changing its keys or object name, needs the same change here.
void MenuBarTest::menuWalk_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("entries");
    // The line walk() writes for a top-level separator. The one inside Export is spelled out below
    // with its path in front.
    const QString sep = u"-"_s;
    // The submenu headings are written by hand, because entry() would put two spaces in the empty
    // key column where walk() puts one. The entries below a heading repeat its path, since walk()
    // adds it to each line.
    QTest::newRow("File") << u"fileMenu"_s << u"&File"_s
                          << QStringList{
                                 entry(u"New Service"_s, u"newServiceAction"_s),
                                 entry(u"New Cue…"_s, u"newCueAction"_s),
                                 entry(u"New Song…"_s, u"newSongAction"_s, u"Ctrl+N"_s),
                                 sep,
                                 u"Import ▸ | | importMenu"_s,
                                 u"Import ▸ "_s + entry(u"File…"_s, u"importFileAction"_s, u"Ctrl+I"_s),
                                 u"Import ▸ "_s + entry(u"Planning Center…"_s, u"planningCenterAction"_s),
                                 u"Import ▸ "_s + entry(u"Public-Domain Hymns"_s, u"publicDomainHymnsAction"_s),
                                 u"Export ▸ | | exportMenu"_s,
                                 u"Export ▸ "_s
                                     + entry(u"Presentation…"_s, u"exportPresentationAction"_s, u"Ctrl+Shift+E"_s),
                                 u"Export ▸ -"_s,
                                 u"Export ▸ "_s
                                     + entry(u"Current Service as Kelvane Playlist…"_s, u"exportPlaylistAction"_s),
                                 u"Export ▸ "_s + entry(u"Back Up Library to Documents"_s, u"backUpLibraryAction"_s),
                                 u"Export ▸ "_s + entry(u"Show Kelvane Folder"_s, u"showDocumentsFolderAction"_s),
                                 sep,
                                 entry(u"Extras Download…"_s, u"extrasDownloadAction"_s),
                                 sep,
                                 entry(u"Preferences…"_s, u"preferencesAction"_s, u"Ctrl+,"_s),
                                 sep,
                                 standardEntry(u"Quit"_s, u"quitAction"_s, QKeySequence::Quit),
                             };
    // The keys of this menu all come from the platform, so the row holds no key text at all.
    QTest::newRow("Edit") << u"editMenu"_s << u"&Edit"_s
                          << QStringList{
                                 standardEntry(u"Undo"_s, u"undoAction"_s, QKeySequence::Undo),
                                 standardEntry(u"Redo"_s, u"redoAction"_s, QKeySequence::Redo),
                                 sep,
                                 standardEntry(u"Cut"_s, u"cutAction"_s, QKeySequence::Cut),
                                 standardEntry(u"Copy"_s, u"copyAction"_s, QKeySequence::Copy),
                                 standardEntry(u"Paste"_s, u"pasteAction"_s, QKeySequence::Paste),
                                 standardEntry(u"Select All"_s, u"selectAllAction"_s, QKeySequence::SelectAll),
                             };
    QTest::newRow("View") << u"viewMenu"_s << u"&View"_s
                          << QStringList{
                                 entry(u"Command Palette"_s, u"commandPaletteAction"_s, u"Ctrl+K"_s),
                                 entry(u"Quick Screen…"_s, u"quickScreenAction"_s, u"Ctrl+J"_s),
                             };
    // The slide, blank and clear commands are expected with an empty key column, so the actions
    // themselves must hold no shortcut. Giving one of them a key fails this row.
    QTest::newRow("Output") << u"outputMenu"_s << u"&Output"_s
                            << QStringList{
                                   entry(u"Screen Setup…"_s, u"screenSetupAction"_s, u"Ctrl+Shift+,"_s),
                                   entry(u"Venues…"_s, u"venuesAction"_s, u"Ctrl+Shift+V"_s),
                                   entry(u"Translation Overlay…"_s, u"translationOverlayAction"_s),
                                   sep,
                                   entry(u"Suggest Setlist…"_s, u"suggestSetlistAction"_s),
                                   entry(u"Stock Media…"_s, u"stockMediaAction"_s),
                                   entry(u"Preaching Manager…"_s, u"preachingManagerAction"_s),
                                   entry(u"Reading Plans…"_s, u"readingPlansAction"_s),
                                   entry(u"Reference Scanner…"_s, u"referenceScannerAction"_s),
                                   sep,
                                   entry(u"Themes…"_s, u"themesAction"_s, u"Ctrl+T"_s),
                                   entry(u"Stage Layout…"_s, u"stageLayoutAction"_s, u"Ctrl+Shift+T"_s),
                                   sep,
                                   entry(u"Next Slide"_s, u"nextSlideAction"_s),
                                   entry(u"Previous Slide"_s, u"previousSlideAction"_s),
                                   entry(u"Toggle Blank"_s, u"toggleBlankAction"_s),
                                   entry(u"Clear"_s, u"clearAction"_s),
                                   sep,
                                   entry(u"Stream…"_s, u"streamAction"_s),
                               };
    // Object names count from 0 and keys from 1: workspace0Action is Ctrl+1 and workspace5Action
    // is Ctrl+6. The number in the name is also the index of the tab and the page, which
    // workspaceEntries relies on.
    QTest::newRow("Workspace") << u"workspaceMenu"_s << u"&Workspace"_s
                               << QStringList{
                                      entry(u"Stage"_s, u"workspace0Action"_s, u"Ctrl+1"_s),
                                      entry(u"Song"_s, u"workspace1Action"_s, u"Ctrl+2"_s),
                                      entry(u"Edit"_s, u"workspace2Action"_s, u"Ctrl+3"_s),
                                      entry(u"Bible"_s, u"workspace3Action"_s, u"Ctrl+4"_s),
                                      entry(u"Looks"_s, u"workspace4Action"_s, u"Ctrl+5"_s),
                                      entry(u"Cue Plan"_s, u"workspace5Action"_s, u"Ctrl+6"_s),
                                      sep,
                                      entry(u"Toggle Media Tray"_s, u"toggleMediaTrayAction"_s, u"Ctrl+M"_s),
                                      sep,
                                      entry(u"Toggle Audience Screen"_s, u"toggleAudienceAction"_s, u"Ctrl+L"_s),
                                      entry(u"Toggle Stage Screen"_s, u"toggleStageAction"_s, u"Ctrl+Shift+D"_s),
                                      entry(u"Start / Stop Remote Server"_s, u"remoteServerAction"_s, u"Ctrl+R"_s),
                                      sep,
                                      entry(u"Logo / Watermark…"_s, u"logoWatermarkAction"_s),
                                      sep,
                                      entry(u"Go On Air"_s, u"goOnAirAction"_s, u"Ctrl+Meta+G"_s),
                                      entry(u"Hold / Resume Service"_s, u"holdServiceAction"_s, u"Ctrl+Meta+H"_s),
                                      entry(u"End Service"_s, u"endServiceAction"_s, u"Ctrl+Meta+E"_s),
                                  };
    // The scope keys Ctrl+Alt+1 to Ctrl+Alt+3 differ from the workspace keys Ctrl+1 to Ctrl+3 only
    // by the Alt modifier, so dropping it here would make them clash in shortcutsUnique.
    QTest::newRow("Detection")
        << u"detectionMenu"_s << u"&Detection"_s
        << QStringList{
               entry(u"Toggle Listening"_s, u"toggleListeningAction"_s),
               entry(u"Hold Detection"_s, u"holdDetectionAction"_s, u"Ctrl+Shift+H"_s),
               entry(u"Detection Follows Live"_s, u"detectionFollowsAction"_s),
               entry(u"Detection Suggests Only"_s, u"detectionSuggestsAction"_s),
               entry(u"Detection Settings…"_s, u"detectionSettingsAction"_s, u"Ctrl+Alt+,"_s),
               entry(u"Learned Transcriptions…"_s, u"learnedTranscriptionsAction"_s),
               sep,
               entry(u"Auto (songs + scripture)"_s, u"scopeAutoAction"_s, u"Ctrl+Alt+1"_s),
               entry(u"Songs Only"_s, u"scopeSongsAction"_s, u"Ctrl+Alt+2"_s),
               entry(u"Bible Only"_s, u"scopeBibleAction"_s, u"Ctrl+Alt+3"_s),
               sep,
               entry(u"Share anonymous usage data"_s, u"shareUsageAction"_s),
               entry(u"…including song titles"_s, u"shareSongTitlesAction"_s),
           };
    // The mnemonic sits on the "i" because "E" already opens the Edit menu.
    QTest::newRow("Editors") << u"editorsMenu"_s << u"Ed&itors"_s
                             << QStringList{
                                    entry(u"Look Editor"_s, u"lookEditorAction"_s),
                                    entry(u"Reflow"_s, u"reflowAction"_s),
                                    entry(u"Arrangements"_s, u"arrangementsAction"_s),
                                    entry(u"Lower Thirds"_s, u"lowerThirdsAction"_s, u"Ctrl+Shift+L"_s),
                                    entry(u"Background Inspector"_s, u"backgroundInspectorAction"_s),
                                    entry(u"Scripture Study"_s, u"scriptureStudyAction"_s),
                                    sep,
                                    entry(u"Past Recordings…"_s, u"pastRecordingsAction"_s),
                                };
    QTest::newRow("Help") << u"helpMenu"_s << u"&Help"_s
                          << QStringList{
                                 entry(u"Keyboard Shortcuts"_s, u"keyboardShortcutsAction"_s, u"Ctrl+?"_s),
                                 entry(u"Reveal Whisper Model Folder"_s, u"revealModelFolderAction"_s),
                                 entry(u"Check for Updates…"_s, u"checkForUpdatesAction"_s),
                                 sep,
                                 entry(u"Sign In…"_s, u"signInAction"_s),
                                 entry(u"What's New"_s, u"whatsNewAction"_s),
                                 entry(u"Welcome Tour"_s, u"welcomeTourAction"_s),
                             };
}

// Each row checks the titles of the whole bar first and then its own menu, so a menu added to the
// bar or moved within it fails all rows, while a changed entry fails only one.
void MenuBarTest::menuWalk()
{
    QFETCH(QString, menu);
    QFETCH(QString, title);
    QFETCH(QStringList, entries);
    auto window = shelltest::openWindow();

    QStringList titles;
    const QList<QAction*> menus = window->menuBar()->actions();
    for (QAction* item : menus)
        titles << item->text();
    QCOMPARE(titles, (QStringList{u"&File"_s, u"&Edit"_s, u"&View"_s, u"&Output"_s, u"&Workspace"_s, u"&Detection"_s,
                                  u"Ed&itors"_s, u"&Help"_s}));

    // Looked up by object name and then checked for its title, so a name that has ended up on the
    // wrong menu shows here before the entries are compared.
    QMenu* found = topMenu(*window, menu);
    QVERIFY(found);
    QCOMPARE(found->title(), title);
    QStringList walked;
    walk(found, QString(), walked);
    // Both lists must be equal in length, order and text, so an additional entry or separator
    // fails just as a missing one does.
    QCOMPARE(walked, entries);

    if (menu == u"outputMenu"_s) {
        // The transport keys belong to the keyboard handling; these entries only show them.
        for (const char* name : {"nextSlideAction", "previousSlideAction", "toggleBlankAction"})
            QVERIFY(action(*window, QString::fromLatin1(name))->isShortcutVisibleInContextMenu());
    }
    if (menu == u"helpMenu"_s) {
        // The text comparison above cannot show how the key is made up. It has to be one chord of
        // the question mark with Ctrl alone; Shift is not part of it, even though many keyboards
        // need Shift to type that character.
        const QKeySequence help = action(*window, u"keyboardShortcutsAction"_s)->shortcut();
        QCOMPARE(help.count(), 1);
        QCOMPARE(help[0].key(), Qt::Key_Question);
        QCOMPARE(help[0].keyboardModifiers(), Qt::ControlModifier);
    }
}

// Gathers all key bindings it can reach in the window and lets each claim its text. A second claim
// on the same text is a clash, whatever the shortcut context, so a key that works only inside one
// panel may not repeat a menu key either.
void MenuBarTest::shortcutsUnique()
{
    auto window = shelltest::openWindow();
    // Every action of the window: the menus', and those added to any of its widgets.
    QSet<QAction*> actions;
    // Finds actions by ownership: those whose chain of parents leads to the window.
    for (QAction* found : window->findChildren<QAction*>())
        actions.insert(found);
    // Finds actions by use: those added to a widget of the window, whoever owns them. Many turn up
    // in both passes, and the set keeps an action from clashing with itself.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        for (QAction* added : widget->actions())
            actions.insert(added);
    }
    // A floor against an empty success: a window built without its menus would have no clashes
    // either.
    QVERIFY(actions.size() > 60);
    QHash<QString, QString> owner;
    QStringList clashes;
    // The first to claim a key stays its owner. With three actions on one key, the list therefore
    // gets two lines, both naming the same first owner.
    const auto claim = [&](const QKeySequence& keys, const QString& who) {
        // Actions without a key give empty sequences, and without this return any two of them
        // would count as a clash.
        if (keys.isEmpty())
            return;
        const QString text = keys.toString(QKeySequence::PortableText);
        if (owner.contains(text))
            clashes << u"%1: %2 and %3"_s.arg(text, owner.value(text), who);
        else
            owner.insert(text, who);
    };
    // A set has no fixed order, so which of two clashing actions is named as the owner can change
    // from run to run; whether there is a clash does not.
    for (QAction* each : std::as_const(actions)) {
        // All bindings are claimed and not just the first, so a platform's second key for a
        // standard command is covered too. An action without an object name is reported by its
        // text.
        for (const QKeySequence& keys : each->shortcuts())
            claim(keys, each->objectName().isEmpty() ? each->text() : each->objectName());
    }
    // QShortcut objects are no actions and were not met above. They are claimed last and into the
    // same table, so a clash between a menu key and a free shortcut is found as well.
    for (QShortcut* shortcut : window->findChildren<QShortcut*>()) {
        for (const QKeySequence& keys : shortcut->keys())
            claim(keys, u"shortcut of "_s + shortcut->parent()->objectName());
    }
    QCOMPARE(clashes, QStringList());
    // Shows that menu keys really reached the table: this one belongs to Go On Air. It is put
    // through the same conversion as the claims, so its spelling matches.
    QVERIFY(owner.contains(QKeySequence(u"Ctrl+Meta+G"_s).toString(QKeySequence::PortableText)));
}

// Entries that answer in the status line and not with a window. Each row starts from a newly
// opened window, which the messages depend on: the hymn count, for instance, holds only while none
// of the hymns is there yet.
void MenuBarTest::statusEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // The service commands over an empty running order.
    QTest::newRow("newServiceAction") << u"newServiceAction"_s << u"New service started."_s;
    QTest::newRow("exportPlaylistAction")
        << u"exportPlaylistAction"_s << u"The running order is empty — add songs before exporting it."_s;
    // The whole hymn pack into an empty library.
    QTest::newRow("publicDomainHymnsAction")
        << u"publicDomainHymnsAction"_s << u"Added 83 public-domain hymns to your Library."_s;
    // The output windows report what they did.
    QTest::newRow("toggleAudienceAction") << u"toggleAudienceAction"_s << u"Output (mirrored — 1 screen)"_s;
    QTest::newRow("toggleStageAction") << u"toggleStageAction"_s << u"Stage display shown"_s;
    // The phone remote the launch started.
    QTest::newRow("remoteServerAction") << u"remoteServerAction"_s << u"Remote stopped"_s;
}

void MenuBarTest::statusEntries()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    auto window = shelltest::openWindow();
    // The line has to be empty beforehand, or a message left from the launch could pass for the
    // entry's answer.
    QVERIFY(shelltest::statusText(*window).isEmpty());
    trigger(*window, name);
    // The hymn pack is read on a worker and goes in over a few turns.
    QTRY_COMPARE(shelltest::statusText(*window), message);
    // Nothing opened in its place.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// Classes are given by name, with their namespace, as the meta-object reports them, so most of the
// dialogs need no header here. The table is for entries that return while their dialog is still
// open; one that blocks in exec() needs a test of its own, as with the venues and scripture study
// dialogs.
void MenuBarTest::dialogEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("dialogClass");
    QTest::newRow("New Cue") << u"newCueAction"_s << u"ryx::AddCueDialog"_s;
    QTest::newRow("New Song") << u"newSongAction"_s << u"ryx::CreateSongDialog"_s;
    QTest::newRow("Import Wizard") << u"importFileAction"_s << u"ryx::ImportWizardDialog"_s;
    QTest::newRow("Planning Center") << u"planningCenterAction"_s << u"ryx::PlanningCenterDialog"_s;
    QTest::newRow("Translation Overlay") << u"translationOverlayAction"_s << u"ryx::TranslationOverlayDialog"_s;
    QTest::newRow("Logo / Watermark") << u"logoWatermarkAction"_s << u"ryx::PropOverlayEditorDialog"_s;
    QTest::newRow("Keyboard Shortcuts") << u"keyboardShortcutsAction"_s << u"ryx::CheatSheetDialog"_s;
    QTest::newRow("Stream") << u"streamAction"_s << u"ryx::StreamPanelDialog"_s;
    QTest::newRow("Detection Settings") << u"detectionSettingsAction"_s << u"ryx::DetectionSettingsDialog"_s;
    QTest::newRow("Learned Transcriptions")
        << u"learnedTranscriptionsAction"_s << u"ryx::LearnedTranscriptionsDialog"_s;
    QTest::newRow("Suggest Setlist") << u"suggestSetlistAction"_s << u"ryx::SetlistSuggesterDialog"_s;
    QTest::newRow("Preaching Manager") << u"preachingManagerAction"_s << u"ryx::PreachingManagerDialog"_s;
    QTest::newRow("Background Inspector") << u"backgroundInspectorAction"_s << u"ryx::BackgroundAdjustmentsDialog"_s;
    QTest::newRow("Past Recordings") << u"pastRecordingsAction"_s << u"ryx::PastRecordingsDialog"_s;
    QTest::newRow("Quick Screen") << u"quickScreenAction"_s << u"ryx::QuickScreensDialog"_s;
    QTest::newRow("Reading Plans") << u"readingPlansAction"_s << u"ryx::ReadingPlansDialog"_s;
    QTest::newRow("Look Editor") << u"lookEditorAction"_s << u"ryx::LookEditorDialog"_s;
    QTest::newRow("Reflow") << u"reflowAction"_s << u"ryx::ReflowEditorDialog"_s;
    QTest::newRow("Reference Scanner") << u"referenceScannerAction"_s << u"ryx::ReferenceScannerDialog"_s;
    QTest::newRow("Sign In") << u"signInAction"_s << u"ryx::AccountSignInDialog"_s;
    QTest::newRow("Extras Download") << u"extrasDownloadAction"_s << u"ryx::ExtrasDownloadDialog"_s;
    QTest::newRow("What's New") << u"whatsNewAction"_s << u"ryx::WhatsNewDialog"_s;
    QTest::newRow("Welcome Tour") << u"welcomeTourAction"_s << u"ryx::OnboardingDialog"_s;
    // Written on a worker; the box comes when the backup is done.
    QTest::newRow("Back Up Library") << u"backUpLibraryAction"_s << u"QMessageBox"_s;
}

// One window however often it is asked for, one engine call per Make Live, and the stage
// window's layout follows the engine at once.
void MenuBarTest::stageLayoutEditor()
{
    // Opens the editor twice, makes an altered layout live and closes the window again, checking
    // at each stage what the engine and the application hold.
    auto window = shelltest::openWindow();
    trigger(*window, u"stageLayoutAction"_s);
    trigger(*window, u"stageLayoutAction"_s);
    // Counted among the top-level widgets of the application, because a second window would not
    // replace the first but stand beside it. Only visible ones count.
    QList<ryx::StageDisplayLayoutEditor*> editors;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* editor = qobject_cast<ryx::StageDisplayLayoutEditor*>(top); editor && editor->isVisible())
            editors.append(editor);
    QCOMPARE(editors.size(), 1);
    // A guarded pointer, which turns null when the editor is deleted; the end of the test waits
    // for that.
    QPointer<ryx::StageDisplayLayoutEditor> editor = editors.first();
    QVERIFY(!editor->isModal());
    // Takes the canvas's own layout and changes only its id. If the engine later names "made-live"
    // as active, it can only have come from this canvas.
    ryx::StageLayout layout = editor->canvas()->layout();
    layout.id = u"made-live"_s;
    editor->canvas()->setLayout(layout);
    // Created after the layout was set and before the click, so the one signal counted below
    // belongs to Make Live.
    QSignalSpy changed(window->engine(), &ryx::KelvaneEngine::stageLayoutsChanged);
    auto* makeLive = editor->findChild<QPushButton*>();
    // The button has no object name to go by, so it is picked by its caption. The caption changes
    // after the click, which is why the pointer is kept and not looked up again.
    for (QPushButton* button : editor->findChildren<QPushButton*>())
        if (button->text() == u"Make Live"_s)
            makeLive = button;
    QTest::mouseClick(makeLive, Qt::LeftButton);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(window->engine()->activeStageLayoutId, u"made-live"_s);
    QCOMPARE(makeLive->text(), u"Live ✓"_s);
    editor->close();
    // Deletion on close is deferred to the event loop, so the pointer does not become null within
    // close() itself and has to be waited for.
    QTRY_VERIFY(editor.isNull());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// One lower-thirds window, not modal, over the main window's engine, however often asked.
void MenuBarTest::lowerThirdsEditor()
{
    auto window = shelltest::openWindow();
    ryx::LowerThird speaker;
    speaker.title = u"Pastor Ann"_s;
    // Stored before the entry is triggered, so that the list built by the editor already has
    // something to show.
    window->engine()->upsertLowerThird(speaker);
    trigger(*window, u"lowerThirdsAction"_s);
    trigger(*window, u"lowerThirdsAction"_s);
    QList<ryx::LowerThirdsDialog*> editors;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* editor = qobject_cast<ryx::LowerThirdsDialog*>(top); editor && editor->isVisible())
            editors.append(editor);
    QCOMPARE(editors.size(), 1);
    QPointer<ryx::LowerThirdsDialog> editor = editors.first();
    QVERIFY(!editor->isModal());
    // Being parented to the main window ties the editor's lifetime to it, although it does not
    // block it.
    QCOMPARE(editor->parentWidget(), window.get());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(shelltest::statusText(*window), QString());
    // It lists the engine's lower thirds.
    QStringList titles;
    // Expecting exactly one title also shows that the engine held no other lower thirds at the
    // start and that the second trigger did not list the speaker twice.
    for (QLabel* label : editor->findChildren<QLabel*>(u"lowerThirdTitle"_s))
        titles << label->text();
    QCOMPARE(titles, QStringList{u"Pastor Ann"_s});
    editor->close();
    QTRY_VERIFY(editor.isNull());
}

// "Themes…" opens one non-modal theme editor on the active theme, however often it is asked for.
void MenuBarTest::themeEditorEntry()
{
    auto window = shelltest::openWindow();
    // Triggered twice in a row while the first editor is open; the count below would be 2 if each
    // request built a window.
    trigger(*window, u"themesAction"_s);
    trigger(*window, u"themesAction"_s);
    QList<ryx::ThemeEditorDialog*> editors;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* editor = qobject_cast<ryx::ThemeEditorDialog*>(top); editor && editor->isVisible())
            editors.append(editor);
    QCOMPARE(editors.size(), 1);
    QPointer<ryx::ThemeEditorDialog> editor = editors.first();
    QVERIFY(!editor->isModal());
    // The editor's starting theme is compared with the engine's by id, so opening it must neither
    // pick another theme nor begin with a new one.
    QCOMPARE(editor->editedThemeId, window->engine()->activeTheme.id);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    editor->close();
    QTRY_VERIFY(editor.isNull());
}

// Takes each dialog from the menu entry to its deletion: opened by name, checked for class, parent
// and flags, closed in the way that suits it, and gone afterwards with no modal window left
// behind.
void MenuBarTest::dialogEntries()
{
    QFETCH(QString, name);
    QFETCH(QString, dialogClass);
    auto window = shelltest::openWindow();
    trigger(*window, name);
    QPointer<QDialog> dialog;
    // The assignment is part of the condition and is repeated until it yields a dialog. Most are
    // up at once; the backup's box appears only after its worker has finished.
    QTRY_VERIFY((dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())));
    QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()), dialogClass);
    QCOMPARE(dialog->parentWidget(), window.get());
    QVERIFY(dialog->isVisible());
    // Without this flag a closed dialog would live on as a hidden child of the main window, one
    // more for each use of the entry.
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    // Only the backup row gets here. It is answered with a button, so the box is also shown to
    // offer one that accepts.
    if (auto* box = qobject_cast<QMessageBox*>(dialog.data())) {
        QCOMPARE(box->text(), u"Library backed up"_s);
        QAbstractButton* ok = nullptr;
        // Chosen by role and not by caption, since the text of a standard button depends on the
        // language and the platform.
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::AcceptRole)
                ok = button;
        }
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        // The detection settings read their song bank on a worker and do not close meanwhile.
        if (auto* settings = qobject_cast<ryx::DetectionSettingsDialog*>(dialog.data()))
            QTRY_VERIFY(!settings->songBankCard()->isBusy());
        // Escape rejects a dialog by default, so the other rows need no knowledge of the buttons
        // each dialog has.
        QTest::keyClick(dialog, Qt::Key_Escape);
    }
    QTRY_VERIFY(!dialog);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// Ctrl+I from the main window: a modal wizard over the window's engine, gone once closed.
void MenuBarTest::importWizardKey()
{
    auto window = shelltest::openWindow();
    // The key below is matched only in an active window, so activation comes first.
    QVERIFY(activate(window.get()));
    QTest::keyClick(window.get(), Qt::Key_I, Qt::ControlModifier);
    QPointer<ryx::ImportWizardDialog> wizard;
    QTRY_VERIFY((wizard = qobject_cast<ryx::ImportWizardDialog*>(QApplication::activeModalWidget())));
    QCOMPARE(wizard->parentWidget(), window.get());
    QVERIFY(wizard->isModal());
    QCOMPARE(wizard->windowTitle(), u"Import Wizard"_s);
    // The wizard must start at its first step with nothing queued; the key brings no file with it.
    QCOMPARE(wizard->step(), 0);
    QVERIFY(wizard->queuedPaths().isEmpty());
    // Closed by its own button here, while dialogEntries closes the same wizard with Escape, so
    // both ways out are covered.
    QTest::mouseClick(wizard->findChild<QPushButton*>(u"closeButton"_s), Qt::LeftButton);
    QTRY_VERIFY(wizard.isNull());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// Ctrl+N from the main window: the new-song form, modal over the window.
void MenuBarTest::newSongKey()
{
    auto window = shelltest::openWindow();
    QVERIFY(activate(window.get()));
    // Sent to the window as a key press and not triggered by name, which shows that Ctrl+N is
    // really bound and not just printed in the menu.
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    QPointer<ryx::CreateSongDialog> form;
    QTRY_VERIFY((form = qobject_cast<ryx::CreateSongDialog*>(QApplication::activeModalWidget())));
    QCOMPARE(form->parentWidget(), window.get());
    QVERIFY(form->isModal());
    QTest::keyClick(form, Qt::Key_Escape);
    QTRY_VERIFY(form.isNull());
}

// Ctrl+Shift+V: the venues dialog, modal over the window until Escape, then deleted (exec
// takes the delete-on-close flag off while it runs).
void MenuBarTest::venuesKey()
{
    auto window = shelltest::openWindow();
    QVERIFY(activate(window.get()));
    ryx::test::DialogDriver driver;
    // Set up before the key is sent, because the key press does not return while the dialog runs.
    // The driver answers from inside the dialog's own event loop; without it the test would stop
    // at the key.
    driver.drive<ryx::VenuesDialog>([&](ryx::VenuesDialog* venues) {
        QCOMPARE(venues->parentWidget(), window.get());
        QVERIFY(venues->isModal());
        QTest::keyClick(venues, Qt::Key_Escape);
    });
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(driver.waitAnswered());
    // One entry in the list means that one dialog came up and no message box followed it.
    QCOMPARE(driver.seen(), QStringList{u"Venues"_s});
    // No pointer to the dialog was kept outside the driver, so its deletion is seen by searching
    // the children of the window.
    QTRY_VERIFY(window->findChildren<ryx::VenuesDialog*>().isEmpty());
    QVERIFY(shelltest::statusText(*window).isEmpty());
}

// The settings dialog writes as the operator goes; closing it rebuilds the transcriber once
// more, whichever way it closes.
void MenuBarTest::detectionSettingsReloadOnClose()
{
    // Counts the lines in the detection log that mention a chosen backend. The log may hold lines
    // from the launch or from earlier tests, so only the difference between two counts means
    // anything. A missing file counts as 0.
    const auto backendLines = [] {
        QFile file(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/detection.log"_s);
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count("backend: setting=")) : 0;
    };
    auto window = shelltest::openWindow();
    // Both ways of closing are tried on the same window, first the Done button and then Escape,
    // each with its own count taken beforehand.
    for (const bool done : {true, false}) {
        const int before = backendLines();
        trigger(*window, u"detectionSettingsAction"_s);
        // Read straight after the trigger and without waiting, so the dialog must already be the
        // active modal window when the entry returns.
        QPointer<ryx::DetectionSettingsDialog> dialog =
            qobject_cast<ryx::DetectionSettingsDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // The dialog does not close while its song bank is being read, so a click or an Escape
        // sent too early would be lost and the wait for its deletion would run out.
        QTRY_VERIFY(!dialog->songBankCard()->isBusy());
        // Opening the dialog and loading its song bank must not rebuild anything; otherwise the
        // single step counted after closing would prove nothing.
        QCOMPARE(backendLines(), before);
        if (done)
            QTest::mouseClick(dialog->findChild<QPushButton*>(u"detectionSettingsDone"_s), Qt::LeftButton);
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog);
        // Exactly one more line: closing must not skip the rebuild, nor do it twice, for instance
        // once for the button and again for the close.
        QCOMPARE(backendLines(), before + 1);
    }
}

void MenuBarTest::workspaceEntries()
{
    auto window = shelltest::openWindow();
    const QList<QAbstractButton*> tabs =
        window->findChild<QWidget*>(u"WorkspaceTabs"_s)->findChildren<QAbstractButton*>(u"WorkspaceTab"_s);
    auto* stage = window->findChild<QStackedWidget*>(u"CenterStage"_s);
    QCOMPARE(tabs.size(), 6);
    // Covers all six in mixed order, so each entry has to leave a different page behind. Index 0
    // comes after 5, so Stage must really be switched to. With index 3, workspace3Action must
    // check the fourth tab and show page 3.
    for (int index : {3, 5, 0, 4, 1, 2}) {
        trigger(*window, u"workspace%1Action"_s.arg(index));
        QVERIFY(tabs.at(index)->isChecked());
        QCOMPARE(stage->currentIndex(), index);
    }
}

void MenuBarTest::toggleMediaTray()
{
    // Needs the tray visible at launch, which is checked first, and toggles twice, so the second
    // trigger has to restore what the first one hid.
    auto window = shelltest::openWindow();
    auto* tray = window->findChild<ryx::MediaTray*>(u"MediaTray"_s);
    QVERIFY(tray);
    QVERIFY(tray->isVisible());
    // The divider above the tray goes and comes with it; the stage takes the room.
    QLayout* column = tray->parentWidget()->layout();
    // The divider is found by its place, as the item directly before the tray in the same layout.
    // A widget inserted between the two would be taken for the divider.
    QWidget* divider = column->itemAt(column->indexOf(tray) - 1)->widget();
    QVERIFY(divider && divider->isVisible());
    trigger(*window, u"toggleMediaTrayAction"_s);
    QVERIFY(!tray->isVisible());
    QVERIFY(!divider->isVisible());
    QVERIFY(shelltest::statusText(*window).isEmpty());
    trigger(*window, u"toggleMediaTrayAction"_s);
    QVERIFY(tray->isVisible());
    QVERIFY(divider->isVisible());
}

void MenuBarTest::scriptureStudyEntry()
{
    auto window = shelltest::openWindow();
    auto* bible = window->findChild<ryx::BibleWorkspace*>();
    QVERIFY(bible);
    // Sets a passage in the workspace first, because the study window has to open on it. The range
    // is 28 to 30, and the place expected below, "Romans 8:28", is made from its first verse.
    bible->setBook(u"Romans"_s);
    bible->setChapter(8);
    bible->setVerseRange(28, 30);

    // The window runs modally inside the trigger: looked at and closed from the event loop.
    QPointer<QDialog> seen;
    QString place;
    QString className;
    QWidget* parent = nullptr;
    // Queued before the trigger, so it runs once the study window's own event loop is turning. The
    // locals captured by reference are still alive then, because the trigger has not returned yet.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY((seen = qobject_cast<QDialog*>(QApplication::activeModalWidget())));
        className = QString::fromLatin1(seen->metaObject()->className());
        parent = seen->parentWidget();
        if (auto* label = seen->findChild<QLabel*>(u"studyPlace"_s))
            place = label->text();
        // If the close button cannot be found, the window is rejected instead. Either way its loop
        // must end, or the trigger below would not return.
        if (auto* close = seen->findChild<QAbstractButton*>(u"studyClose"_s))
            QTest::mouseClick(close, Qt::LeftButton);
        else
            seen->reject();
    });
    trigger(*window, u"scriptureStudyAction"_s);
    QCOMPARE(className, u"ryx::ScriptureStudyDialog"_s);
    // The parent is the Bible workspace and not the main window, unlike the dialogs in
    // dialogEntries.
    QCOMPARE(parent, bible);
    QCOMPARE(place, u"Romans 8:28"_s);
    // Deleted once closed.
    QTRY_VERIFY(!seen);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(shelltest::statusText(*window).isEmpty());
}

void MenuBarTest::folders()
{
    auto window = shelltest::openWindow();
    const QString models = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/models"_s;
    // Removed beforehand, so that the directory found afterwards can only have been made by the
    // entry.
    QDir(models).removeRecursively();
    UrlCatcher catcher;
    // From here on file URLs go to the catcher, so no file manager opens during the run.
    QDesktopServices::setUrlHandler(u"file"_s, &catcher, "open");
    trigger(*window, u"revealModelFolderAction"_s);
    trigger(*window, u"showDocumentsFolderAction"_s);
    // Taken out before the first comparison, since a failing QCOMPARE leaves the method at once
    // and would skip it.
    QDesktopServices::unsetUrlHandler(u"file"_s);
    QCOMPARE(catcher.urls.size(), 2);
    // Made with its parents when missing, then shown.
    QCOMPARE(catcher.urls.at(0), QUrl::fromLocalFile(models));
    QVERIFY(QFileInfo(models).isDir());
    // For the documents entry no fixed path is expected, only a local directory that exists.
    QVERIFY(catcher.urls.at(1).isLocalFile());
    QVERIFY(QFileInfo(catcher.urls.at(1).toLocalFile()).isDir());
}

// Triggers the same entry twice with different files on disk, first with only a downloaded model
// present and then with a shipped one as well, and compares the two folders shown.
void MenuBarTest::modelFolderWithModels()
{
    auto window = shelltest::openWindow();
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString download = appData + u"/Extras/whisper-base/ggml-base.bin"_s;
    QVERIFY(QDir().mkpath(QFileInfo(download).absolutePath()));
    // Opening for writing creates an empty file, and the temporary object closes it again. The
    // file's presence is enough for this entry; it is never loaded as a model here.
    QFile(download).open(QIODevice::WriteOnly);
    QTemporaryDir shipped;
    QVERIFY(QDir().mkpath(shipped.path() + u"/models"_s));
    // The shipped folder exists but is still empty, so the first trigger has to pass it over for
    // the download's folder.
    ryx::setShippedModelRoots({shipped.path() + u"/models"_s});

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(u"file"_s, &catcher, "open");
    // A download's folder while nothing is shipped; the shipped folder once it holds a model.
    trigger(*window, u"revealModelFolderAction"_s);
    // Now both places hold a model, and the second trigger has to prefer the shipped one.
    QFile(shipped.path() + u"/models/ggml-tiny.bin"_s).open(QIODevice::WriteOnly);
    trigger(*window, u"revealModelFolderAction"_s);
    QDesktopServices::unsetUrlHandler(u"file"_s);
    // The roots are global, and the temporary folder disappears at the end of this method. They
    // are cleared, and the download removed, before the comparisons, which leave the method when
    // they fail.
    ryx::setShippedModelRoots({});
    QFile::remove(download);

    QCOMPARE(catcher.urls.size(), 2);
    QCOMPARE(catcher.urls.at(0), QUrl::fromLocalFile(QFileInfo(download).absolutePath()));
    QCOMPARE(catcher.urls.at(1), QUrl::fromLocalFile(shipped.path() + u"/models"_s));
}

void MenuBarTest::quitClosesAndLeavesTheLoop()
{
    auto window = shelltest::openWindow();
    // Set directly on the controller, so that the closing window has something to stop without a
    // speech backend having to be started.
    window->detectionController()->listening = true;
    QSignalSpy stopped(window->detectionController(), &ryx::DetectionController::listeningChanged);
    // The loop started here ends only through the quit, not because its last window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    // Queued, because quitting has an effect only on a loop that is already running; the trigger
    // has to happen inside the exec() below.
    QTimer::singleShot(0, window.get(), [&] { trigger(*window, u"quitAction"_s); });
    QTimer guard;
    guard.setSingleShot(true);
    bool timedOut = false;
    // Way out if the quit does not work: after ten seconds the loop ends with code 1 and the flag
    // is set, so the test fails instead of hanging.
    connect(&guard, &QTimer::timeout, qApp, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    guard.start(10000);
    const int code = QCoreApplication::exec();
    // Put back before the checks, which return early on failure, so that the following tests run
    // with Qt's default again.
    QApplication::setQuitOnLastWindowClosed(true);
    QVERIFY(!timedOut);
    // The quit ends the loop with 0 and the guard with 1, so the code tells which of the two it
    // was.
    QCOMPARE(code, 0);
    QVERIFY(!window->isVisible());
    // The window's close handling ran: detection stopped.
    QCOMPARE(stopped.count(), 1);
    QVERIFY(!window->detectionController()->isListening());
}

// The first three kinds hold text and must obey the Edit entries. The list view has the focus
// without being a text widget, and in the last row nothing has the focus; in both the entries must
// do nothing.
void MenuBarTest::editEntries_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("line edit") << u"line"_s;
    QTest::newRow("text edit") << u"rich"_s;
    QTest::newRow("plain-text edit") << u"plain"_s;
    QTest::newRow("list view") << u"list"_s;
    QTest::newRow("no focus") << u"none"_s;
}

void MenuBarTest::editEntries()
{
    QFETCH(QString, kind);
    auto window = shelltest::openWindow();
    QVERIFY(activate(window.get()));

    QWidget* widget = nullptr;
    QStringListModel model({u"alpha"_s, u"beta"_s});
    if (kind == u"line"_s)
        widget = new QLineEdit;
    else if (kind == u"rich"_s)
        widget = new QTextEdit;
    else if (kind == u"plain"_s)
        widget = new QPlainTextEdit;
    else {
        auto* list = new QListView;
        list->setModel(&model);
        // Several rows could be selected in this mode, so the empty selection checked later shows
        // that Select All left the list alone and not that the list was unable to select.
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        widget = list;
    }
    // The status bar serves as a place inside the main window, so the widget can take the window's
    // focus, and it becomes the owner of the widget.
    window->statusBar()->addWidget(widget);
    widget->show();
    const auto text = [widget]() -> QString {
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            return line->text();
        if (auto* rich = qobject_cast<QTextEdit*>(widget))
            return rich->toPlainText();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
            return plain->toPlainText();
        return QString();
    };
    widget->setFocus();
    // The entries act on the focused widget, and focus may arrive late, so nothing is triggered
    // until it is there.
    QTRY_COMPARE(QApplication::focusWidget(), widget);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A known text to begin with: if it is still there afterwards, neither Copy nor Cut has
    // written to the clipboard.
    clipboard->setText(u"kept"_s);

    if (kind == u"list"_s || kind == u"none"_s) {
        // The "no focus" row also uses the list view; it only takes the focus away again, so that
        // no widget of the application has it.
        if (kind == u"none"_s) {
            widget->clearFocus();
            QTRY_COMPARE(QApplication::focusWidget(), nullptr);
        }
        // Select All comes first, so that Copy and Cut would have something to work on if the
        // entries did reach the list.
        for (const char* name : {"selectAllAction", "copyAction", "cutAction", "pasteAction", "undoAction", "redoAction"})
            trigger(*window, QString::fromLatin1(name));
        QCOMPARE(clipboard->text(), u"kept"_s);
        QCOMPARE(model.stringList(), (QStringList{u"alpha"_s, u"beta"_s}));
        QVERIFY(static_cast<QListView*>(widget)->selectionModel()->selectedIndexes().isEmpty());
        return;
    }

    QTest::keyClicks(widget, u"hello world"_s);
    QCOMPARE(text(), u"hello world"_s);
    // The text and clipboard fields hold what is expected after the action has run.
    struct Step {
        const char* action;
        QString text;
        QString clipboard;
    };
    // The steps build on each other. Everything stays selected through Copy, so Cut empties the
    // field; Undo brings "hello world" back, Redo removes it again, and Paste fills the empty
    // field from the clipboard. Reordering the steps changes the expected values.
    const Step steps[] = {
        {"selectAllAction", u"hello world"_s, u"kept"_s},
        {"copyAction", u"hello world"_s, u"hello world"_s},
        {"cutAction", QString(), u"hello world"_s},
        {"undoAction", u"hello world"_s, u"hello world"_s},
        {"redoAction", QString(), u"hello world"_s},
        {"pasteAction", u"hello world"_s, u"hello world"_s},
    };
    for (const Step& step : steps) {
        trigger(*window, QString::fromLatin1(step.action));
        // The action's name goes along as the message, because the line number is the same for all
        // steps.
        QVERIFY2(text() == step.text, step.action);
        QVERIFY2(clipboard->text() == step.clipboard, step.action);
    }
    // Select All selected everything: typing now replaces the whole text.
    trigger(*window, u"selectAllAction"_s);
    QTest::keyClicks(widget, u"x"_s);
    QCOMPARE(text(), u"x"_s);
}

// The cue has three slides and is live at index 1. If the hook takes the step, the index stays at
// 1 both times; if it declines, the engine moves itself, from 1 to 2 and back to 1.
void MenuBarTest::slideSteps_data()
{
    QTest::addColumn<bool>("hookTakes");
    QTest::addColumn<int>("afterNext");
    QTest::addColumn<int>("afterPrevious");
    QTest::newRow("the hook takes the step") << true << 1 << 1;
    QTest::newRow("the hook declines") << false << 2 << 1;
}

void MenuBarTest::slideSteps()
{
    QFETCH(bool, hookTakes);
    QFETCH(int, afterNext);
    QFETCH(int, afterPrevious);
    auto window = shelltest::openWindow();
    ryx::KelvaneEngine* engine = window->engine();
    engine->appendCue(enginetest::namedCue(0, 3));
    engine->goLiveAt(0, 1);
    QList<int> offered;
    // The engine offers a step to this hook before moving by itself: a return of true means the
    // step is dealt with, false leaves it to the engine.
    engine->verseStepHook = [&](int delta) {
        offered << delta;
        return hookTakes;
    };
    trigger(*window, u"nextSlideAction"_s);
    QCOMPARE(engine->liveSlideIndex, afterNext);
    trigger(*window, u"previousSlideAction"_s);
    QCOMPARE(engine->liveSlideIndex, afterPrevious);
    // Both rows expect the same offers, one forward and one back, so the hook is asked once per
    // step whether or not it accepts.
    QCOMPARE(offered, (QList<int>{1, -1}));
    // The hook refers to locals that are destroyed before the window, having been declared after
    // it, so it is taken off while they still exist.
    engine->verseStepHook = nullptr;
}

void MenuBarTest::blankAndClear()
{
    auto window = shelltest::openWindow();
    ryx::KelvaneEngine* engine = window->engine();
    engine->appendCue(enginetest::namedCue(0, 2));
    // Goes live first, so that Clear has a live cue to take away; -1 afterwards means that none is
    // live.
    engine->goLiveAt(0, 1);
    QVERIFY(!engine->blank);
    trigger(*window, u"toggleBlankAction"_s);
    QVERIFY(engine->blank);
    trigger(*window, u"toggleBlankAction"_s);
    QVERIFY(!engine->blank);
    trigger(*window, u"clearAction"_s);
    QCOMPARE(engine->liveCueIndex, -1);
}

// The states are 0 for off air, 1 for on air and 2 for held. In liveAfter, "c1s1" is cue 1 at
// slide 1, counted from 0, and "-" means nothing is live. The announced column counts the
// serviceStateChanged signals.
void MenuBarTest::serviceCommands_data()
{
    QTest::addColumn<int>("cues");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("stateAfter");
    QTest::addColumn<QString>("liveAfter");
    QTest::addColumn<int>("announced");
    QTest::addColumn<bool>("advancing");
    // Before the command, cue 1 is live at its second slide; every cue advances on its own,
    // which the service state pauses while held.
    QTest::newRow("on air: empty order") << 0 << 0 << u"goOnAirAction"_s << 0 << u"-"_s << 0 << false;
    // Starting the service jumps to the first slide of the first cue, although cue 1 was live.
    // Resuming in the next row keeps the place instead.
    QTest::newRow("on air from off air") << 2 << 0 << u"goOnAirAction"_s << 1 << u"c0s0"_s << 1 << true;
    QTest::newRow("on air while held resumes") << 2 << 2 << u"goOnAirAction"_s << 1 << u"c1s1"_s << 1 << true;
    // Holding needs a running service: off air it changes nothing, announces nothing and leaves
    // the advance timer running.
    QTest::newRow("hold while off air") << 2 << 0 << u"holdServiceAction"_s << 0 << u"c1s1"_s << 0 << true;
    QTest::newRow("hold on air") << 2 << 1 << u"holdServiceAction"_s << 2 << u"c1s1"_s << 1 << false;
    QTest::newRow("resume held") << 2 << 2 << u"holdServiceAction"_s << 1 << u"c1s1"_s << 1 << true;
    QTest::newRow("end on air") << 2 << 1 << u"endServiceAction"_s << 0 << u"-"_s << 1 << false;
    QTest::newRow("end while held") << 2 << 2 << u"endServiceAction"_s << 0 << u"-"_s << 1 << false;
}

void MenuBarTest::serviceCommands()
{
    QFETCH(int, cues);
    QFETCH(int, state);
    QFETCH(QString, command);
    QFETCH(int, stateAfter);
    QFETCH(QString, liveAfter);
    QFETCH(int, announced);
    QFETCH(bool, advancing);
    auto window = shelltest::openWindow();
    ryx::KelvaneEngine* engine = window->engine();
    // Written directly and before anything goes live, so that the timer below starts, or stays
    // off, according to this state and no signal is involved.
    engine->serviceState = state;
    for (int i = 0; i < cues; ++i) {
        ryx::Cue cue = enginetest::namedCue(i, 2);
        // Thirty seconds is far longer than the test takes, so the timer can be seen running
        // without a cue moving on in between.
        cue.autoAdvanceSeconds = 30;
        engine->appendCue(cue);
    }
    if (cues > 1)
        engine->goLiveAt(1, 1);
    // Confirms the starting point: the timer runs for the live cue unless the service is held.
    // With no cues nothing is live, and it is off as well.
    QCOMPARE(engine->autoAdvanceTimer.isActive(), cues > 1 && state != 2);
    // Attached after the setup, so it counts only what the command itself announces.
    QSignalSpy spy(engine, &ryx::KelvaneEngine::serviceStateChanged);
    trigger(*window, command);
    QCOMPARE(engine->serviceState, stateAfter);
    QCOMPARE(enginetest::liveName(*engine), liveAfter);
    QCOMPARE(spy.count(), announced);
    QCOMPARE(engine->autoAdvanceTimer.isActive(), advancing);
}

void MenuBarTest::detectionEntries()
{
    // A backend that needs no model file: Toggle Listening can start it.
    auto window = shelltest::openWindow([] { QSettings().setValue(u"detection/backend"_s, u"none"_s); });
    // Works on one window throughout. The signals are counted along the way, so a command added in
    // the middle also changes the totals at the end.
    ryx::DetectionController* detection = window->detectionController();
    QSignalSpy modes(detection, &ryx::DetectionController::followModeChanged);

    // Toggle Listening starts the controller, then stops it.
    QSignalSpy listening(detection, &ryx::DetectionController::listeningChanged);
    trigger(*window, u"toggleListeningAction"_s);
    QVERIFY(detection->isListening());
    trigger(*window, u"toggleListeningAction"_s);
    // One signal for the start and one for the stop; the second must carry false.
    QCOMPARE(listening.count(), 2);
    QCOMPARE(listening.at(1).at(0).toBool(), false);
    QVERIFY(!detection->isListening());

    // Hold Detection by its key returns to the mode held from, not always to follow.
    QVERIFY(activate(window.get()));
    const QKeySequence hold(u"Ctrl+Shift+H"_s);
    // Starts from mode 1, suggesting only. Hold must go to 2 and back to 1; a return to 0 would
    // mean that the earlier mode was forgotten.
    trigger(*window, u"detectionSuggestsAction"_s);
    QCOMPARE(detection->followMode, 1);
    QTest::keySequence(window.get(), hold);
    QCOMPARE(detection->followMode, 2);
    QTest::keySequence(window.get(), hold);
    QCOMPARE(detection->followMode, 1);
    trigger(*window, u"detectionFollowsAction"_s);
    QCOMPARE(detection->followMode, 0);
    QTest::keySequence(window.get(), hold);
    QCOMPARE(detection->followMode, 2);
    trigger(*window, u"detectionSuggestsAction"_s); // out of hold by another entry
    // The hold before this was entered from mode 0 and left by way of the menu, which set 1.
    // Holding now must remember 1 afresh, so releasing it gives 1 and not the 0 from before.
    QTest::keySequence(window.get(), hold);
    QTest::keySequence(window.get(), hold);
    QCOMPARE(detection->followMode, 1);
    // One signal for each change: the modes run 1, 2, 1, 0, 2, 1, 2, 1. Starting and stopping the
    // listening adds none.
    QCOMPARE(modes.count(), 8);
}

// Each row first chooses a different scope from the one it tests, so that the tested entry has
// something to change even if its scope is the one set at launch.
void MenuBarTest::detectionScope_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("scopeName");
    QTest::addColumn<QString>("button");
    QTest::newRow("songs only") << u"scopeBibleAction"_s << u"scopeSongsAction"_s << 1 << u"song"_s << u"SONG"_s;
    QTest::newRow("bible only") << u"scopeSongsAction"_s << u"scopeBibleAction"_s << 2 << u"bible"_s << u"BIBLE"_s;
    QTest::newRow("auto") << u"scopeBibleAction"_s << u"scopeAutoAction"_s << 0 << u"auto"_s << u"AUTO"_s;
}

void MenuBarTest::detectionScope()
{
    QFETCH(QString, start);
    QFETCH(QString, name);
    QFETCH(int, focus);
    QFETCH(QString, scopeName);
    QFETCH(QString, button);
    auto window = shelltest::openWindow();
    trigger(*window, start);
    trigger(*window, name);
    // The scope shows in several places, and all must agree: the number in the controller, the
    // name given by the window and the button checked in the workspace row.
    QCOMPARE(window->detectionController()->focus, focus);
    QCOMPARE(window->detectionScopeName(), scopeName);
    // The workspace row's pill agrees.
    QWidget* row = window->findChild<QWidget*>(u"WorkspaceTabs"_s);
    QStringList checked;
    // All checked buttons are collected, so the comparison also fails if the previous scope's
    // button stays checked beside the new one.
    for (QToolButton* each : row->findChildren<QToolButton*>(u"SegBtn"_s)) {
        if (each->isChecked())
            checked << each->text();
    }
    QCOMPARE(checked, QStringList{button});
    // Memory only.
    QVERIFY(QSettings().allKeys().filter(u"scope"_s, Qt::CaseInsensitive).isEmpty());
}

void MenuBarTest::usageDataEntries()
{
    // Opens the settings anew at each call, so it gives what is stored at that moment.
    const auto stored = [](const QString& key) { return QSettings().value(key); };
    {
        auto window = shelltest::openWindow();
        QAction* share = action(*window, u"shareUsageAction"_s);
        QAction* titles = action(*window, u"shareSongTitlesAction"_s);
        QVERIFY(share->isCheckable() && titles->isCheckable());
        QVERIFY(!share->isChecked() && !titles->isChecked());
        // Song titles are an addition to the usage data, so their entry stays disabled until
        // sharing itself is agreed to.
        QVERIFY(share->isEnabled() && !titles->isEnabled());

        share->trigger();
        QVERIFY(share->isChecked());
        QCOMPARE(stored(u"telemetry/consent"_s), QVariant(u"granted"_s));
        // Consent enables the titles entry but does not check it; titles need a choice of their
        // own.
        QVERIFY(titles->isEnabled() && !titles->isChecked());
        titles->trigger();
        QVERIFY(titles->isChecked());
        QCOMPARE(stored(u"telemetry/titles"_s).toBool(), true);

        share->trigger();
        QVERIFY(!share->isChecked());
        QCOMPARE(stored(u"telemetry/consent"_s), QVariant(u"denied"_s));
        // Withdrawing the consent takes the titles with it, so agreeing again later does not bring
        // them back unasked.
        QVERIFY(!titles->isChecked() && !titles->isEnabled());
        // Compared with an actual false: a key that had merely been removed would give an invalid
        // value and fail here.
        QCOMPARE(stored(u"telemetry/titles"_s), QVariant(false));
        QVERIFY(shelltest::statusText(*window).isEmpty());
    }
    // A new window shows what is stored; a consent text other than "granted" is no consent.
    for (const auto& [consent, checked] : {std::pair{u"granted"_s, true}, std::pair{u"Granted"_s, false}}) {
        // The settings are written by the function passed to openWindow(), so that they are in
        // place when the menu is built.
        auto window = shelltest::openWindow([consent] {
            QSettings().setValue(u"telemetry/consent"_s, consent);
            QSettings().setValue(u"telemetry/titles"_s, true);
        });
        QCOMPARE(action(*window, u"shareUsageAction"_s)->isChecked(), checked);
        QCOMPARE(action(*window, u"shareSongTitlesAction"_s)->isEnabled(), checked);
        // The stored titles choice shows as checked in both cases. Without consent the entry is
        // only disabled and its check is not cleared.
        QVERIFY(action(*window, u"shareSongTitlesAction"_s)->isChecked());
    }
}

// The first-run dialog and Preferences set the same choices while the window is open; the
// menu's checks show them, not what was stored when the menu was built.
void MenuBarTest::usageChecksFollowOtherPlaces()
{
    auto window = shelltest::openWindow();
    // These pointers are kept over both dialogs, so the checks below look at the menu that was
    // built at the start and not at a new one.
    QAction* share = action(*window, u"shareUsageAction"_s);
    QAction* titles = action(*window, u"shareSongTitlesAction"_s);
    QVERIFY(!share->isChecked() && !titles->isChecked() && !titles->isEnabled());

    {
        ryx::TelemetryConsentDialog consent(window.get());
        consent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&consent));
        auto* withTitles = consent.findChild<QCheckBox*>(u"ConsentTitlesSwitch"_s);
        QVERIFY(withTitles);
        // The titles switch is set before agreeing, so both choices have to arrive together with
        // the click on the button.
        QTest::mouseClick(withTitles, Qt::LeftButton);
        QPushButton* agree = nullptr;
        for (QPushButton* button : consent.findChildren<QPushButton*>())
            if (button->text() == u"Share anonymous data"_s)
                agree = button;
        QVERIFY(agree);
        QTest::mouseClick(agree, Qt::LeftButton);
    }
    QVERIFY(share->isChecked());
    QVERIFY(titles->isEnabled() && titles->isChecked());

    {
        ryx::PreferencesDialog preferences(window.get());
        preferences.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preferences));
        // The General page has to be in front before its switch can be clicked.
        for (QToolButton* button : preferences.findChildren<QToolButton*>(u"PrefNav"_s))
            if (button->text() == u"General"_s)
                QTest::mouseClick(button, Qt::LeftButton);
        ryx::RyxSwitch* metrics = nullptr;
        // Searches only the page on show, so a switch of the same text on another page cannot be
        // picked.
        for (ryx::RyxSwitch* each : preferences.findChild<QStackedWidget*>()->currentWidget()->findChildren<ryx::RyxSwitch*>())
            if (each->text() == u"Send anonymous usage metrics"_s)
                metrics = each;
        // Already on, because the first dialog stored the consent; Preferences therefore reads the
        // same choice.
        QVERIFY(metrics && metrics->isChecked());
        QTest::mouseClick(metrics, Qt::LeftButton);
    }
    QVERIFY(!share->isChecked());
    // Switching the metrics off in Preferences has the same effect on the titles as unchecking the
    // menu entry: unchecked, disabled and stored as false.
    QVERIFY(!titles->isEnabled() && !titles->isChecked());
    QCOMPARE(QSettings().value(u"telemetry/titles"_s), QVariant(false));
}

// The expected cue is the live one if it is a song, and otherwise the first song in the order. The
// picked column holds its index.
void MenuBarTest::arrangementCue_data()
{
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<int>("live");
    QTest::addColumn<int>("picked"); // index into the order, -1 none
    const int song = int(ryx::CueKind::Song);
    const int scripture = int(ryx::CueKind::Scripture);
    const int media = int(ryx::CueKind::Media);
    QTest::newRow("empty order") << QList<int>{} << -1 << -1;
    QTest::newRow("no song cue") << QList<int>{scripture, media} << 0 << -1;
    QTest::newRow("live scripture, song further down") << QList<int>{media, scripture, song} << 1 << 2;
    QTest::newRow("live song, not the first") << QList<int>{song, media, song} << 2 << 2;
    QTest::newRow("nothing live") << QList<int>{media, song, song} << -1 << 1;
    // Tells the first song from the nearest: with media live at 1, the next song would be at 2,
    // yet the one at 0 is expected.
    QTest::newRow("live media before the first song") << QList<int>{song, media, song} << 1 << 0;
}

void MenuBarTest::arrangementCue()
{
    QFETCH(QList<int>, kinds);
    QFETCH(int, live);
    QFETCH(int, picked);
    auto window = shelltest::openWindow();
    ryx::KelvaneEngine* engine = window->engine();
    for (int i = 0; i < kinds.size(); ++i)
        engine->appendCue(enginetest::namedCue(i, 1, ryx::CueKind(kinds.at(i))));
    if (live >= 0)
        engine->goLiveAt(live, 0);
    // Turned from an index into the cue's id, which is what both the function and the editor work
    // with. An empty id stands for no song.
    const QString expected = picked < 0 ? QString() : engine->runningOrder.at(picked).id;
    // The function is asked directly first, so a failure here points to the choice of cue and a
    // later one to the menu entry or the editor.
    QCOMPARE(ryx::arrangementCueId(*engine), expected);
    trigger(*window, u"arrangementsAction"_s);
    // With no song to arrange, the entry explains itself in the status line and opens nothing.
    if (picked < 0) {
        QCOMPARE(shelltest::statusText(*window), u"Add a song cue first to build an arrangement."_s);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        return;
    }
    // The editor opens on that cue, over the window, and its Close leaves nothing behind.
    QPointer<ryx::ArrangementEditorDialog> editor;
    QTRY_VERIFY((editor = qobject_cast<ryx::ArrangementEditorDialog*>(QApplication::activeModalWidget())));
    QCOMPARE(editor->cueId(), expected);
    QCOMPARE(editor->parentWidget(), window.get());
    QVERIFY(shelltest::statusText(*window).isEmpty());
    QTest::mouseClick(editor->findChild<QPushButton*>(u"closeButton"_s), Qt::LeftButton);
    QTRY_VERIFY(editor.isNull());
}

void MenuBarTest::launchCheck_data()
{
    // The two settings are variants so that a row can leave them out: an invalid value means that
    // the setting is not written and the default applies.
    QTest::addColumn<QVariant>("checkOnLaunch");
    QTest::addColumn<QVariant>("feed");
    QTest::addColumn<bool>("checks");
    QTest::newRow("defaults") << QVariant() << QVariant() << true;
    QTest::newRow("switched off, own feed") << QVariant(false) << QVariant(u"https://feeds.test/cast.xml"_s) << false;
}

void MenuBarTest::launchCheck()
{
    QFETCH(QVariant, checkOnLaunch);
    QFETCH(QVariant, feed);
    QFETCH(bool, checks);
    // Taken before the window opens, so the time measured up to the check includes the whole delay
    // of the launch timer.
    const qint64 startedAt = g_updates.clock.elapsed();
    auto window = shelltest::openWindow([&] {
        if (checkOnLaunch.isValid())
            QSettings().setValue(u"update/checkOnLaunch"_s, checkOnLaunch);
        if (feed.isValid())
            QSettings().setValue(u"update/appcastUrl"_s, feed);
    });
    QVERIFY(window->updater());
    const QString feedCall = u"feed "_s + (feed.isValid() ? feed.toString() : ryx::defaultUpdateFeedUrl());
    // The feed is set once during launch, and in both rows: switching off the check at launch does
    // not keep the updater from learning its address.
    QCOMPARE(g_updates.calls, QStringList{feedCall});
    auto* timer = window->findChild<QTimer*>(u"updateLaunchCheck"_s);
    // With the check switched off the timer must not exist at all, instead of existing and doing
    // nothing when it fires.
    QCOMPARE(timer != nullptr, checks);
    if (timer) {
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 8000);
    }
    // Ends before the earliest moment the timer can fire, 7600 ms, so the list must still hold the
    // feed call alone.
    QTest::qWait(7000);
    QCOMPARE(g_updates.calls, QStringList{feedCall});
    if (checks) {
        // Three more seconds carry the wait to about 10 s, past the 8400 ms at which a coarse
        // timer of 8000 ms fires at the latest.
        QTRY_COMPARE_WITH_TIMEOUT(g_updates.calls, (QStringList{feedCall, u"check quietly"_s}), 3000);
        // A coarse timer may fire up to 5 % early.
        QVERIFY(g_updates.lastCheckAtMs - startedAt >= 7600);
    } else {
        // Brings the wait to 9 s in total, after the time at which a check at launch would have
        // come.
        QTest::qWait(2000);
        QCOMPARE(g_updates.calls, QStringList{feedCall});
    }
    // The entry checks with the updater's own interface either way.
    const QStringList before = g_updates.calls;
    // Added to the calls so far, so the entry must cause exactly one more call and must not set
    // the feed again.
    trigger(*window, u"checkForUpdatesAction"_s);
    QCOMPARE(g_updates.calls, before + QStringList{u"check with ui"_s});
}

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, MenuBarTest)
#include "tst_menubar.moc"
