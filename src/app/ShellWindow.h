#pragma once

#include "app/banners/LaunchPromptPill.h"
#include "appcommon/CheatSheetDialog.h"
#include "model/service/Song.h"


#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <tuple>

class QAction;
class QButtonGroup;
class QLabel;
class QSplitter;
class QStackedWidget;
class QTimer;
class QToolButton;
class QWidget;

namespace ryx {

class SharedBible;

class CuePlanSidebar;
class DetectionController;
class DetectionFollowControl;
class DetectionMicBanner;
class DetectionSuggestionBanner;
class HotPlugBanner;
class KelvaneEngine;
class LibrarySafetyBanner;
class LiveOutputWindow;
class NdiSender;
class OperatorVoiceController;
class OutputManager;
class OutputPanel;
class RemoteApprovalBanner;
class RemoteServer;
class ScreenNdiOutputs;
class SignInPromptOverlay;
class SongSuggestionBanner;
class StageDisplayWindow;
class StreamController;
class AtemDirector;
class DocumentOpener;
class FileOps;
class Updater;
struct OpenedDocument;

// The program's one main window: it owns the engine and every long-lived service of the
// run, lays out the bars, panels and workspaces, and switches the output windows. Each
// concern's operations live in their own source file under shell/.
class ShellWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ShellWindow(QWidget* parent = nullptr);
    ~ShellWindow() override;

    // Tests only: the deferred start-up work (the saved account's sign-in after 12 s)
    // waits scale times as long, for windows made afterwards.
    static void setStartupDelayScaleForTests(double scale);

    // Paths from the command line or a later launch; an empty list only brings the window
    // to the front.
    void openFiles(const QStringList& paths);
    DocumentOpener* documentOpener() const { return m_opener; }

    KelvaneEngine* engine() const { return m_engine; }
    DetectionController* detectionController() const { return m_detection; }
    StreamController* streamController() const { return m_stream; }
    NdiSender* programNdiSender() const { return m_programNdi; }
    OutputManager* outputManager() const { return m_outputManager; }
    OutputPanel* outputPanel() const { return m_outputPanel; }
    LiveOutputWindow* audienceWindow() const { return m_audienceWindow; }
    StageDisplayWindow* stageWindow() const { return m_stageWindow; }
    const QList<LiveOutputWindow*>& audienceMirrors() const { return m_audienceMirrors; }
    const QList<StageDisplayWindow*>& stageMirrors() const { return m_stageMirrors; }
    QImage programBasePicture() const { return m_programBasePicture; }
    QString detectionScopeName() const { return m_detectionScopeName; }

    LaunchLiveness launchLiveness() const;
    void handleLaunchPrompt(LaunchPrompt prompt);
    LaunchPromptPill* launchPromptPill() const { return m_launchPill; }

    // The account sign-in form, modal without blocking the loop; once it closes, the
    // sign-in card stops for good if the operator signed in.
    void openAccountSignIn();
    SignInPromptOverlay* signInPrompt() const { return m_signInPrompt; }

    // Workspace row, scenes strip and centre stage.
    QWidget* buildWorkspaceTabs();
    QWidget* buildScenesStrip();
    QStackedWidget* buildCenterStage();
    void rebuildSceneChips();
    void setStartButtonListening(bool on);
    void setLivePillActive(bool on);

    // Output windows.
    void toggleAudienceOutput();
    void toggleStageOutput();
    void syncOutputWindows();
    void syncOutputToggles();
    void onScreensConfigured();
    void retireProgramNdi();
    // Opens the screen setup modally over the engine; once it closes, every output window
    // is placed again from what it stored.
    void openScreenSetup();
    // The sheet of every key binding there is: the transport keys, then each menu's
    // shortcuts, in the platform's own writing.
    QList<ShortcutSection> shortcutSheet() const;
    void afterScreenSetup();
    // Output ▸ Stage Layout…: one window; when it finishes, the stage window reloads.
    void openStageLayout();
    void reloadStageWindowLayout();
    void refreshStreamButton();
    void openStreamPanel();

    // Phone remote: stops a running server, else starts it on port 7001 (made on first use).
    void setRemoteServerEnabled();
    RemoteServer* remoteServer() const { return m_remote; }
    RemoteApprovalBanner* remoteApprovalBanner() const { return m_remoteBanner; }

    // Switches and reports.
    void restorePanelWidths();
    void restoreSplitterSizes(int sidebarWidth, int rightPanelWidth);
    void saveSplitterSizes();
    void updateMatcherPill(bool visible, double confidence);
    // Triggers the menu-bar entry with this object name; says so in the status bar when
    // there is none, calling it `shownName`.
    void triggerMenuAction(const QString& objectName, const QString& shownName);
    void pushProgramNdiFrame();
    void runProgramNdiFeed();

    // Layout presets and whole-window actions.
    void applyLayoutPreset(const QString& name, bool save);
    void switchWorkspace(int index);
    // The pack is read on a worker; the hymns not in the library yet go in a few a turn.
    void addPublicDomainHymns();
    void addHymns(const QList<Song>& hymns);
    void addHymnsTurn();
    void backUpLibraryToDocuments();

    // Menu bar, built once by the constructor, and the commands only it reaches.
    void buildMenuBar();
    void toggleMediaTray();
    void showCommandPalette();
    Updater* updater() const { return m_updater.get(); }

    // The service as a whole: a new one, or the running order written out.
    void newService();
    void exportServicePackage();
    void exportPresentation();
    // Where the exports write (null: the local file system); tests stage a full disk here.
    void setExportFiles(FileOps* files) { m_exportFiles = files; }

    // Top status bar: each refresh also runs once while the bar is built.
    void refreshNdiPill();
    void refreshAtemPill();
    void refreshOutputHealthPill();
    void refreshOpMicPill();
    void refreshListenPill();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The start-up sign-in with the saved account, through a client of the window's own.
    void refreshSavedSignIn();
    // Service reactions: status messages, audio, keep-awake and the dialogs panels ask for.
    void showPlainMessage(const QString& text);
    void showLongMessage(const QString& text);
    void showStreamStatus(int status);
    void showStreamReconnecting(int attempt, int attempts, int seconds);
    void showMediaError(const QString& why);
    void showAudioBusFailure(const QString& role, const QString& reason);
    void showAudioFileFailure(const QString& name);
    void showFohFallback(bool fellBack);
    void keepAwakeOnAir();
    void editLowerThird(const QString& lowerThirdId);
    void newLowerThird();
    void learnTiming(const QString& cueId);
    void showPreviewedSong();
    void playCueAudioOnLiveChange();
    void playMediaAudio(const QString& assetId);
    void playAudioOnlyCue(const QString& cueId);
    void logSongUsage();
    void reportLiveCue();
    void commitOpenedDocument(const OpenedDocument& document);
    void openImportWizard(const QStringList& paths);
    void showBackupDone(const QString& summary, const QString& folder);

    // Detection and speech-model handling: every connection to the detection controller
    // the window makes besides the workspace row's, and the reactions behind them.
    void wireDetection();
    void reportListening(bool listening);
    void reportMatch(int cueIndex, int slideIndex, double confidence);
    void showFollowMode(int mode);
    void showSongHeardOnline(const QString& title, const QString& songSelectUrl);
    void fallBackFromSlowModel();
    void takeVerseLive(const QString& book, int chapter, int verse);
    void reIdentify();
    void probeEngineHealth();

    void onStartToggled(bool checked);
    // Starts detection, or, without a speech model to hear with, says so and opens the
    // model section of the detection settings.
    void startListening();
    void subscribeDisplayChanges();
    QWidget* buildTopStatusBar();
    QWidget* buildMatcherPill();

    // Created in the constructor, in this order.
    // Shared by every reader of verses in the window; gone only after the child widgets
    // and controllers that hold its service.
    SharedBible* m_bible = nullptr;
    KelvaneEngine* m_engine = nullptr;
    LiveOutputWindow* m_audienceWindow = nullptr;
    StageDisplayWindow* m_stageWindow = nullptr;
    QList<LiveOutputWindow*> m_audienceMirrors;
    QList<StageDisplayWindow*> m_stageMirrors;
    OutputManager* m_outputManager = nullptr;
    AtemDirector* m_atem = nullptr;
    QString m_lastLiveCueId;
    DetectionController* m_detection = nullptr;
    QString m_detectionMode = QStringLiteral("auto");
    ScreenNdiOutputs* m_screenNdi = nullptr;
    NdiSender* m_programNdi = nullptr;
    StreamController* m_stream = nullptr;
    QSplitter* m_mainSplitter = nullptr;
    QSplitter* m_innerSplitter = nullptr;
    CuePlanSidebar* m_sidebar = nullptr;
    OutputPanel* m_outputPanel = nullptr;
    QWidget* m_scenesStrip = nullptr;
    OperatorVoiceController* m_voice = nullptr;

    // Workspace row.
    QToolButton* m_startButton = nullptr;
    QButtonGroup* m_tabGroup = nullptr;
    QToolButton* m_editorsPill = nullptr;
    QToolButton* m_streamButton = nullptr;
    QToolButton* m_layoutPill = nullptr;
    QWidget* m_livePillBox = nullptr;
    QLabel* m_livePillDot = nullptr;
    QLabel* m_livePillText = nullptr;
    QLabel* m_modelNotice = nullptr;
    QWidget* m_sceneChips = nullptr;
    QStackedWidget* m_centerStage = nullptr;
    QString m_detectionScopeName = QStringLiteral("auto");
    QWidget* m_matcherPill = nullptr;
    QLabel* m_matcherIcon = nullptr;
    QLabel* m_matcherText = nullptr;
    DetectionFollowControl* m_followControl = nullptr;

    // Top status bar pills besides the matcher pill.
    QWidget* buildVenuePill();
    QWidget* buildNdiPill();
    QWidget* buildAtemPill();
    QWidget* buildListenPill();
    QWidget* buildOpMicPill();
    QWidget* buildRecPill();
    QWidget* m_ndiPill = nullptr;
    QLabel* m_ndiDot = nullptr;
    QLabel* m_ndiText = nullptr;
    QLabel* m_ndiCount = nullptr;
    QWidget* m_atemPill = nullptr; // shown while switcher control is on
    QLabel* m_atemDot = nullptr;
    QLabel* m_atemText = nullptr;
    QWidget* m_outHealthPill = nullptr;
    QStringList m_outHealthShown; // what the chips show, to leave them alone when unchanged
    std::tuple<bool, int, bool> m_outHealthBlanking{false, 0, false};
    QWidget* m_listenPill = nullptr;
    QLabel* m_listenIcon = nullptr;
    QLabel* m_listenText = nullptr;
    QWidget* m_opMicPill = nullptr;
    QLabel* m_opMicIcon = nullptr;
    QLabel* m_opMicText = nullptr;

    // Which windows the phone switched off while they were open, to reopen them when it
    // switches them on again.
    struct ReopenMemory {
        bool audience = false;
        bool stage = false;
    };
    ReopenMemory m_reopen;

    DocumentOpener* m_opener = nullptr;
    bool m_backupRunning = false;
    bool m_addingHymns = false;
    QList<Song> m_hymnsToAdd;
    int m_hymnsAdded = 0;
    QTimer* m_hymnTurn = nullptr;

    // Menu bar. The media tray and the divider above it, under the centre stage.
    std::unique_ptr<Updater> m_updater;
    QWidget* m_mediaTray = nullptr;
    QWidget* m_mediaTrayDivider = nullptr;
    QAction* m_exportPackageAction = nullptr;
    QAction* m_exportPresentationAction = nullptr;
    FileOps* m_exportFiles = nullptr;
    // One export of each kind at a time, from its dialog until its result is shown.
    bool m_packageExportRunning = false;
    bool m_presentationExportRunning = false;

    QImage m_programBasePicture;
    QTimer* m_programFeedTimer = nullptr;

    // Phone remote: the access store's switch, the deferred start and the device count.
    void wireRemoteSwitch();
    void scheduleRemoteStart();
    bool remoteServerRunning() const;
    void showRemoteDeviceCount(int count);
    RemoteServer* m_remote = nullptr;
    RemoteApprovalBanner* m_remoteBanner = nullptr;

    // Display-loss and microphone-loss banners.
    void wireHotPlugBanner();
    void reassignDisplays();
    void onMicLostChanged(bool lost);
    HotPlugBanner* m_hotPlugBanner = nullptr;
    SongSuggestionBanner* m_songBanner = nullptr;
    DetectionMicBanner* m_micBanner = nullptr;
    DetectionSuggestionBanner* m_suggestionBanner = nullptr;

    // Library safety: the strip below the scenes strip, and the backup schedule it owns,
    // which waits for a moment with no service on air and no live output.
    LibrarySafetyBanner* m_librarySafety = nullptr;
    bool quietForLibraryBackup() const;

    SignInPromptOverlay* m_signInPrompt = nullptr;
    LaunchPromptPill* m_launchPill = nullptr;

public:
    LibrarySafetyBanner* librarySafetyBanner() const { return m_librarySafety; }
};

} // namespace ryx
