#include "app/ShellWindow.h"

#include "scripture/bible/SharedBible.h"

#include "app/banners/DetectionMicBanner.h"
#include "app/banners/DetectionSuggestionBanner.h"
#include "app/banners/HotPlugBanner.h"
#include "app/banners/LibrarySafetyBanner.h"
#include "app/banners/RemoteApprovalBanner.h"
#include "app/banners/SignInPromptOverlay.h"
#include "app/banners/SongSuggestionBanner.h"
#include "app/shell/DialogOpeners.h"
#include "app/shell/LaunchPrompts.h"
#include "app/shell/ShellBars.h"
#include "app/shell/TransportKeys.h"
#include "app/update/Updater.h"
#include "detection/DetectionController.h"
#include "dialogs/AccountSignInDialog.h"
#include "dialogs/TelemetryConsentDialog.h"
#include "editors/ExtrasDownloadDialog.h"
#include "editors/OnboardingDialog.h"
#include "editors/WhatsNewDialog.h"
#include "engine/KelvaneEngine.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioPlayout.h"
#include "engine/audio/AudioRouter.h"
#include "engine/media/MediaDecoder.h"
#include "engine/media/MediaPlayout.h"
#include "engine/runningorder/ServiceScheduler.h"
#include "output/OutputManager.h"
#include "output/atem/AtemDirector.h"
#include "output/ndi/NdiSender.h"
#include "output/ndi/OverlayNdiOutput.h"
#include "output/ndi/ScreenNdiOutputs.h"
#include "output/overlays/OverlayBus.h"
#include "output/power/KeepAwake.h"
#include "output/stream/StreamController.h"
#include "output/windows/LiveOutputWindow.h"
#include "output/OutputBus.h"
#include "inbox/WorkspaceWatcher.h"
#include "panels/cueplan/CuePlanSidebar.h"
#include "panels/output/OutputPanel.h"
#include "remote/RemoteAccessStore.h"
#include "remote/RemoteServer.h"
#include "scripture/workspace/BibleWorkspace.h"
#include "services/DetectionQuality.h"
#include "services/Telemetry.h"
#include "speech/models/SpeechModels.h"
#include "voice/OperatorVoiceController.h"
#include "workspaces/mediatray/MediaTray.h"
#include "services/AccountClient.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QHBoxLayout>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
// The version the launch prompts are keyed to.
const QString kShellVersion = QStringLiteral(KELVANE_VERSION);
// The saved account signs in again once start-up has settled.
constexpr int kAccountRefreshDelayMs = 12000;

double& startupDelayScale()
{
    static double scale = 1.0;
    return scale;
}
} // namespace

void ShellWindow::setStartupDelayScaleForTests(double scale)
{
    startupDelayScale() = scale > 0 ? scale : 1.0;
}

ShellWindow::ShellWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(u"Kelvane"_s);
    resize(1440, 900);
    setMinimumSize(1100, 680);

    // Its translations are read on a worker while the rest of the window is built, with
    // the one the Bible workspace will restore its place in.
    m_bible = new SharedBible(BibleWorkspace::savedPlaceTranslation());
    connect(this, &QObject::destroyed, [bible = m_bible] { delete bible; });
    m_engine = new KelvaneEngine(this);
    new ServiceScheduler(m_engine, this);
    m_detection = new DetectionController(m_engine, &m_bible->service(), this);
    // The tidy-up may delete a 1.6 GB file and both steps resolve paths on the disk, so they
    // run in order on a worker, and the detection preload reads the model they chose.
    m_detection->chooseModelFirst([] {
        retireOldTurboDownload();
        reconcileDetectionModel();
    });
    m_voice = new OperatorVoiceController(m_engine, m_detection, &m_bible->service(), this, this);
    connect(m_voice, &OperatorVoiceController::message, this, &ShellWindow::showLongMessage);

    m_stream = new StreamController(m_engine, this);
    connect(m_stream, &StreamController::failed, this, &ShellWindow::showPlainMessage);
    connect(m_stream, &StreamController::statusChanged, this,
            [this](StreamController::Status status) { showStreamStatus(int(status)); });
    connect(m_stream, &StreamController::reconnecting, this, &ShellWindow::showStreamReconnecting);
    connect(m_stream, &StreamController::statusChanged, this, &ShellWindow::refreshStreamButton);

    // The per-screen NDI outputs carry the program picture; this sender is never started.
    m_programNdi = new NdiSender(this);
    m_programFeedTimer = new QTimer(this);
    m_programFeedTimer->setInterval(33);
    connect(m_programFeedTimer, &QTimer::timeout, this, &ShellWindow::runProgramNdiFeed);
    connect(m_programNdi, &NdiSender::statusChanged, this, [this](NdiSender::Status status) {
        if (status == NdiSender::Status::Live) {
            m_programFeedTimer->start();
        } else {
            m_programFeedTimer->stop();
            m_programBasePicture = QImage();
        }
    });
    for (auto signal : {&KelvaneEngine::liveChanged, &KelvaneEngine::presentationChanged, &KelvaneEngine::themeChanged,
                        &KelvaneEngine::themesChanged, &KelvaneEngine::lowerThirdStateChanged})
        connect(m_engine, signal, this, &ShellWindow::pushProgramNdiFrame);
    connect(OverlayBus::instance(), &OverlayBus::changed, this, &ShellWindow::pushProgramNdiFrame);
    for (MediaDecoder* decoder : {MediaDecoder::primary(), MediaDecoder::secondary()})
        connect(decoder, &MediaDecoder::frameReady, this, &ShellWindow::pushProgramNdiFrame);

    connect(m_engine, &KelvaneEngine::mediaError, this, &ShellWindow::showMediaError);
    connect(m_engine, &KelvaneEngine::songCreditPlacementChanged, OverlayBus::instance(), &OverlayBus::changed);
    connect(m_engine, &KelvaneEngine::layerOverridesChanged, OutputBus::instance(), &OutputBus::changed);
    retireProgramNdi();
    QTimer::singleShot(0, this, &ShellWindow::syncOutputToggles);

    OverlayNdiOutput::instance()->attachEngine(m_engine);
    m_screenNdi = new ScreenNdiOutputs(m_engine, this);

    auto* root = new QWidget;
    root->setObjectName(u"Root"_s);
    auto* rootLayout = new QVBoxLayout(root);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->setSpacing(0);
    rootLayout->addWidget(buildTopStatusBar());
    rootLayout->addWidget(makeShellDivider());
    rootLayout->addWidget(buildWorkspaceTabs());
    m_scenesStrip = buildScenesStrip();
    rootLayout->addWidget(m_scenesStrip);
    rootLayout->addWidget(makeShellDivider());
    // After the engine opened the store: the banner catches up with what it reported.
    m_librarySafety = new LibrarySafetyBanner;
    m_librarySafety->setQuietProbe([this] { return quietForLibraryBackup(); });
    rootLayout->addWidget(m_librarySafety);
    m_hotPlugBanner = new HotPlugBanner;
    rootLayout->addWidget(m_hotPlugBanner);
    // Outside the layout: the cards float over the window's bottom-right corner.
    m_remoteBanner = new RemoteApprovalBanner(RemoteAccessStore::instance(), this);
    m_songBanner = new SongSuggestionBanner;
    rootLayout->addWidget(m_songBanner);
    m_micBanner = new DetectionMicBanner;
    rootLayout->addWidget(m_micBanner);
    m_suggestionBanner = new DetectionSuggestionBanner;
    rootLayout->addWidget(m_suggestionBanner);
    wireHotPlugBanner();
    wireRemoteSwitch();

    MediaDecoder::primary()->attachEngine(m_engine);
    MediaDecoder::secondary()->attachEngine(m_engine);

    m_outputManager = new OutputManager(this);
    // The audience and stage followers subscribe first, with the service reactions.
    subscribeDisplayChanges();
    connect(m_engine, &KelvaneEngine::serviceStateChanged, this, &ShellWindow::keepAwakeOnAir);

    m_mainSplitter = new QSplitter(Qt::Horizontal);
    m_mainSplitter->setHandleWidth(1);
    m_mainSplitter->setChildrenCollapsible(false);
    auto* leftColumn = new QWidget;
    auto* leftLayout = new QVBoxLayout(leftColumn);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    m_innerSplitter = new QSplitter(Qt::Horizontal);
    m_innerSplitter->setHandleWidth(1);
    m_innerSplitter->setChildrenCollapsible(false);
    // Before the Bible workspace is built: its menu and the preferences' Bible page offer
    // the download only once a runner is set.
    BibleWorkspace::setExtrasDialogRunner(&ExtrasDownloadDialog::runModal);
    m_sidebar = new CuePlanSidebar(m_engine);
    connect(m_sidebar, &CuePlanSidebar::lowerThirdEditRequested, this, &ShellWindow::editLowerThird);
    connect(m_sidebar, &CuePlanSidebar::newLowerThirdRequested, this, &ShellWindow::newLowerThird);
    connect(m_sidebar, &CuePlanSidebar::learnTimingRequested, this, &ShellWindow::learnTiming);
    installDialogOpeners(*m_sidebar, m_engine);
    m_sidebar->setMinimumWidth(200);
    m_sidebar->setMaximumWidth(420);
    m_innerSplitter->addWidget(m_sidebar);
    m_innerSplitter->addWidget(buildCenterStage());
    m_innerSplitter->setStretchFactor(0, 0);
    m_innerSplitter->setStretchFactor(1, 1);
    leftLayout->addWidget(m_innerSplitter, 1);
    m_mediaTrayDivider = makeShellDivider();
    leftLayout->addWidget(m_mediaTrayDivider);
    m_mediaTray = new MediaTray(m_engine);
    leftLayout->addWidget(m_mediaTray);

    m_outputPanel = new OutputPanel(m_engine);
    connect(m_outputPanel, &OutputPanel::toggleAudienceOutput, this, &ShellWindow::toggleAudienceOutput);
    connect(m_outputPanel, &OutputPanel::toggleStageOutput, this, &ShellWindow::toggleStageOutput);
    m_outputPanel->setMinimumWidth(448);
    m_outputPanel->setMaximumWidth(720);
    m_mainSplitter->addWidget(leftColumn);
    m_mainSplitter->addWidget(m_outputPanel);
    m_mainSplitter->setStretchFactor(0, 1);
    m_mainSplitter->setStretchFactor(1, 0);
    rootLayout->addWidget(m_mainSplitter, 1);
    setCentralWidget(root);

    buildMenuBar();
    scheduleRemoteStart();
    auto* inbox = new WorkspaceWatcher(this);
    connect(inbox, &WorkspaceWatcher::taken, this,
            [this](const QString& line) { statusBar()->showMessage(tr("Inbox — %1").arg(line), 6000); });
    // After start-up has settled; the watcher reads inbox/enabled itself.
    QTimer::singleShot(0, inbox, [inbox, engine = m_engine] { inbox->start(engine, QString(), nullptr, false); });

    restorePanelWidths();
    applyLayoutPreset(QSettings().value(u"layout/preset"_s, u"General"_s).toString(), false);
    connect(m_detection, &DetectionController::listeningChanged, this, &ShellWindow::setStartButtonListening);
    connect(m_detection, &DetectionController::listeningChanged, this, &ShellWindow::setLivePillActive);
    wireDetection();
    connect(m_detection, &DetectionController::modelPreparing, this, [this](bool preparing) {
        if (m_modelNotice)
            m_modelNotice->setVisible(preparing);
    });

    // The song usage log is asked by the cue-audio rule, once per new live cue.
    connect(m_engine, &KelvaneEngine::liveChanged, this, &ShellWindow::playCueAudioOnLiveChange);
    connect(m_engine->mediaPlayout, &MediaPlayout::audioRequested, this, &ShellWindow::playMediaAudio);
    connect(m_engine, &KelvaneEngine::audioCueRequested, this, &ShellWindow::playAudioOnlyCue);

    m_atem = new AtemDirector(m_engine, this);
    connect(m_atem, &AtemDirector::warning, this, &ShellWindow::showLongMessage);
    connect(m_atem, &AtemDirector::linkChanged, this, &ShellWindow::refreshAtemPill);
    refreshAtemPill();

    connect(AudioEngine::instance(), &AudioEngine::busFailed, this, &ShellWindow::showAudioBusFailure);
    connect(AudioEngine::instance(), &AudioEngine::playbackFailed, this, &ShellWindow::showAudioFileFailure);
    connect(AudioPlayout::instance(), &AudioPlayout::playbackFailed, this, &ShellWindow::showAudioFileFailure);
    connect(AudioRouter::instance(), &AudioRouter::fohFallbackChanged, this, &ShellWindow::showFohFallback);
    QTimer::singleShot(int(kAccountRefreshDelayMs * startupDelayScale()), this, &ShellWindow::refreshSavedSignIn);

    m_signInPrompt = new SignInPromptOverlay(this);
    connect(m_signInPrompt, &SignInPromptOverlay::signInRequested, this, &ShellWindow::openAccountSignIn);
    m_signInPrompt->busy = [this] {
        return m_engine->serviceState != 0 || (m_detection && m_detection->isListening());
    };
    m_signInPrompt->start();

    // The start-up sheets wait in the status bar for a quiet moment.
    m_launchPill = new LaunchPromptPill([this] { return launchLiveness(); },
                                        [] { return QApplication::activeModalWidget() != nullptr; },
                                        [this](LaunchPrompt prompt) { handleLaunchPrompt(prompt); });
    statusBar()->addPermanentWidget(m_launchPill);
    for (const QueuedLaunchPrompt& entry : launchPromptsToQueue(readLaunchSheetState(), kShellVersion))
        m_launchPill->enqueue(entry.prompt, entry.priority, entry.delayMs);

    connect(m_engine, &KelvaneEngine::previewedSongChanged, this, &ShellWindow::showPreviewedSong);

    // Removed from the application again when the window goes.
    qApp->installEventFilter(new TransportKeys(m_engine, this));

    if (QSettings().value(u"prefs/autoStartDetection"_s, false).toBool()) {
        QTimer::singleShot(1500, this, [this] {
            if (m_detection && !m_detection->isListening())
                m_detection->start();
        });
    }
}

ShellWindow::~ShellWindow()
{
    // Stopping closes the phones and reports the count and the store's change; that must
    // reach a whole window, not one already taken apart down to QWidget.
    delete m_remote;
    m_remote = nullptr;
    // The reporter outlives the window; its probe must not reach a window that is gone.
    DetectionQuality::instance().healthProbe = nullptr;
    // A window gone while on air no longer keeps the machine awake.
    KeepAwake::shared().setHeld(u"serviceOnAir"_s, false);
}

void ShellWindow::refreshSavedSignIn()
{
    // A client that reported goes; one that signed in silently, or found nothing saved,
    // stays with the window.
    auto* client = new AccountClient(this);
    connect(client, &AccountClient::refreshUnavailable, client, &QObject::deleteLater);
    connect(client, &AccountClient::succeeded, client, &QObject::deleteLater);
    connect(client, &AccountClient::failed, client, &QObject::deleteLater);
    client->refreshSavedSignIn();
}

LaunchLiveness ShellWindow::launchLiveness() const
{
    LaunchLiveness liveness;
    liveness.onAir = m_engine->serviceState != 0;
    liveness.listening = m_detection && m_detection->isListening();
    liveness.outputLive = m_audienceWindow && m_audienceWindow->isVisible() && m_engine->liveCueIndex >= 0
        && !m_engine->liveState().blanked;
    return liveness;
}

void ShellWindow::handleLaunchPrompt(LaunchPrompt prompt)
{
    // Stored before any dialog opens.
    QSettings settings;
    switch (prompt) {
    case LaunchPrompt::Tour:
        settings.setValue(u"app/seenOnboarding"_s, true);
        settings.setValue(u"app/whatsNewShownFor"_s, kShellVersion);
        openModal(new OnboardingDialog(this));
        break;
    case LaunchPrompt::WhatsNew:
        settings.setValue(u"app/whatsNewShownFor"_s, kShellVersion);
        openModal(new WhatsNewDialog(this));
        break;
    case LaunchPrompt::PrivacyChoice:
        // Preferences or the Detection menu may have decided it while the prompt waited.
        if (Telemetry::consent() == Telemetry::Consent::Unset) {
            // On the heap: the window, and the dialog with it, may go inside exec().
            const QPointer<TelemetryConsentDialog> dialog = new TelemetryConsentDialog(this);
            dialog->exec();
            delete dialog.data();
        }
        break;
    }
}

void ShellWindow::openAccountSignIn()
{
    auto* form = new AccountSignInDialog(this);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setModal(true);
    connect(form, &QDialog::finished, m_signInPrompt, &SignInPromptOverlay::hideIfNoLongerNeeded);
    form->open();
}

void ShellWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (m_signInPrompt)
        m_signInPrompt->reposition();
}

void ShellWindow::closeEvent(QCloseEvent* event)
{
    if (m_programNdi)
        m_programNdi->shutdown();
    if (m_detection && m_detection->isListening())
        m_detection->stop(u"app shutdown"_s);
    QMainWindow::closeEvent(event);
}

} // namespace ryx
