// The audience and stage windows, their mirrors and LED-wall slices, and the stream button.
#include "app/ShellWindow.h"

#include "app/banners/HotPlugBanner.h"
#include "app/shell/OutputRoles.h"
#include "editors/StageDisplayLayoutEditor.h"
#include "engine/KelvaneEngine.h"
#include "output/OutputManager.h"
#include "output/OutputSettings.h"
#include "output/grade/WallSlice.h"
#include "output/ndi/NdiSender.h"
#include "output/stream/StreamController.h"
#include "output/stream/StreamPanelDialog.h"
#include "output/windows/ConnectedDisplays.h"
#include "output/windows/LiveOutputWindow.h"
#include "output/windows/StageDisplayWindow.h"
#include "panels/output/OutputPanel.h"
#include "setup/ScreenSetupDialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolButton>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Takes the mirrors off the screen at once but leaves their deletion to the event loop, since this
// can run inside a signal handler of an output window. Clearing the list keeps the pointers from
// outliving the windows.
template<typename Window>
void closeMirrors(QList<Window*>& mirrors)
{
    for (Window* mirror : std::as_const(mirrors)) {
        mirror->close();
        mirror->deleteLater();
    }
    mirrors.clear();
}

// A stored wall value that is missing or no number reads as 0.
double wallNumber(const QSettings& settings, const QString& key)
{
    bool ok = false;
    const double value = settings.value(key).toDouble(&ok);
    // The finite check is needed besides ok, because texts such as "nan" and "inf" convert
    // successfully and would spoil the slice geometry.
    return ok && std::isfinite(value) ? value : 0.0;
}

// A placed output of an enabled role goes where the settings say, unless it is already
// there as a window of the operator's making (shown, not full screen, though the settings
// ask for full screen), which Screen Setup leaves alone.
template<typename Window>
bool needsReplacing(Window* window, const QString& role)
{
    const Output output = readOutputSettings(role);
    // A disabled role isn't moved here; syncOutputWindows() closes it.
    if (!window->isPlaced() || !output.enabled)
        return false;
    const QString assigned = QSettings().value(u"screen/%1Display"_s.arg(role)).toString();
    const QScreen* on = window->windowHandle() ? window->windowHandle()->screen() : nullptr;
    // With no display assigned, any place counts as right. If one is assigned but the window has
    // no native handle yet, its screen is unknown and it counts as being elsewhere.
    const bool onAssigned = assigned.isEmpty() || (on && on->name() == assigned);
    const bool operatorsWindow = window->isVisible() && !window->isFullScreen()
        && output.fullscreenMode != FullscreenMode::Windowed;
    // Only both together spare the window. One that is full screen on its assigned display is
    // placed again too, which does no more than repeat its position.
    return !(onAssigned && operatorsWindow);
}

} // namespace

// Closes the window if it is placed, refuses if the role is disabled, and otherwise opens it. Each
// path that changes something also brings the mirrors and the panel's toggle into line.
void ShellWindow::toggleAudienceOutput()
{
    if (m_audienceWindow && m_audienceWindow->isPlaced()) {
        m_audienceWindow->close();
        syncOutputWindows();
        statusBar()->showMessage(tr("Output closed"), 3000);
        if (m_outputPanel)
            m_outputPanel->setAudienceOutputState(false);
        return;
    }
    if (!readOutputSettings(audienceRoleName()).enabled) {
        statusBar()->showMessage(u"Audience output is switched off in Screen Setup."_s, 4000);
        return;
    }
    // Made on first use and kept after closing, so the connections below are made once and a later
    // toggle reuses the same window.
    if (!m_audienceWindow) {
        m_audienceWindow = new LiveOutputWindow(m_engine, this);
        connect(m_audienceWindow, &LiveOutputWindow::assignedDisplayMissing, m_hotPlugBanner,
                &HotPlugBanner::addLostDisplay);
        // Escape on the output closes it without passing here: the toggle follows the window.
        connect(m_audienceWindow, &LiveOutputWindow::closed, this, [this] {
            syncOutputWindows();
            syncOutputToggles();
        });
    }
    // A null display leaves the choice to the window's settings. The mirrors are synced afterwards
    // because they are built only for a window that is already placed.
    m_audienceWindow->showOnDisplay(nullptr);
    syncOutputWindows();
    if (m_outputPanel)
        m_outputPanel->setAudienceOutputState(true);
    statusBar()->showMessage(QGuiApplication::screens().size() < 2 ? u"Output (mirrored — 1 screen)"_s
                                                                   : tr("Output on external display"),
                             3000);
}

// Follows the same path as toggleAudienceOutput(), with the stage role, window and panel state.
void ShellWindow::toggleStageOutput()
{
    if (m_stageWindow && m_stageWindow->isPlaced()) {
        m_stageWindow->close();
        syncOutputWindows();
        statusBar()->showMessage(tr("Stage display closed"), 3000);
        if (m_outputPanel)
            m_outputPanel->setStageOutputState(false);
        return;
    }
    if (!readOutputSettings(stageRoleName()).enabled) {
        statusBar()->showMessage(u"Stage output is switched off in Screen Setup."_s, 4000);
        return;
    }
    if (!m_stageWindow) {
        m_stageWindow = new StageDisplayWindow(m_engine, this);
        connect(m_stageWindow, &StageDisplayWindow::assignedDisplayMissing, m_hotPlugBanner,
                &HotPlugBanner::addLostDisplay);
        connect(m_stageWindow, &StageDisplayWindow::closed, this, [this] {
            syncOutputWindows();
            syncOutputToggles();
        });
    }
    m_stageWindow->showOnDisplay(nullptr);
    syncOutputWindows();
    if (m_outputPanel)
        m_outputPanel->setStageOutputState(true);
    statusBar()->showMessage(tr("Stage display shown"), 3000);
}

// Brings what is on screen into line with the settings: it closes windows of disabled roles, then
// discards all mirrors and builds them anew. It never opens a main window. Starting from empty
// mirror lists makes repeated calls harmless, and they do occur, as both the toggles and the
// closed signals call it.
void ShellWindow::syncOutputWindows()
{
    if (m_audienceWindow && m_audienceWindow->isPlaced() && !readOutputSettings(audienceRoleName()).enabled) {
        m_audienceWindow->close();
        if (m_outputPanel)
            m_outputPanel->setAudienceOutputState(false);
    }
    if (m_stageWindow && m_stageWindow->isPlaced() && !readOutputSettings(stageRoleName()).enabled) {
        m_stageWindow->close();
        if (m_outputPanel)
            m_outputPanel->setStageOutputState(false);
    }

    // Done before asking whether the main window is placed, so that a closed output takes its
    // mirrors with it.
    closeMirrors(m_audienceMirrors);
    if (m_audienceWindow && m_audienceWindow->isPlaced()) {
        const QString role = audienceRoleName();
        const QStringList names = mirrorDisplayNames(role);
        const QSettings settings;
        WallSlice slice;
        // A wall counts the main window plus each named mirror, connected or not: two names give 3
        // slices, the main window's and indexes 1 and 2. Outside wall mode the count is 1.
        slice.count = settings.value(u"screen/%1Mode"_s.arg(role)).toString() == u"wall"_s ? int(names.size()) + 1 : 1;
        slice.axis = settings.value(u"screen/%1WallAxis"_s.arg(role)).toInt() == 1 ? 1 : 0;
        slice.blend = wallNumber(settings, u"screen/%1WallBlend"_s.arg(role));
        slice.panX = wallNumber(settings, u"screen/%1WallPanX"_s.arg(role));
        slice.panY = wallNumber(settings, u"screen/%1WallPanY"_s.arg(role));
        // Set in every mode, so that a main window which was part of a wall loses its old slice
        // when the mode changes.
        m_audienceWindow->setWallSlice(slice);
        for (int k = 1; k <= int(names.size()); ++k) {
            QScreen* display = connectedDisplayNamed(names.at(k - 1));
            if (!display)
                continue; // its slice stays unshown; the others keep their places
            // The role suffix counts from 0 and the slice index from 1, since the main window
            // comes first: the first mirror is "mirror-0" with slice 1.
            auto* mirror = new LiveOutputWindow(m_engine, this, u"%1-mirror-%2"_s.arg(role).arg(k - 1));
            WallSlice mirrorSlice = slice;
            mirrorSlice.index = k;
            mirror->setWallSlice(mirrorSlice);
            mirror->showOnDisplay(display);
            m_audienceMirrors.append(mirror);
        }
    }

    closeMirrors(m_stageMirrors);
    if (m_stageWindow && m_stageWindow->isPlaced()) {
        const QStringList names = mirrorDisplayNames(stageRoleName());
        // Stage mirrors get no slice; each is a plain second stage window on its display.
        for (const QString& name : names) {
            QScreen* display = connectedDisplayNamed(name);
            if (!display)
                continue;
            auto* mirror = new StageDisplayWindow(m_engine, this);
            mirror->showOnDisplay(display);
            m_stageMirrors.append(mirror);
        }
    }
}

// Only reports the windows' state to the panel; it opens and closes nothing.
void ShellWindow::syncOutputToggles()
{
    if (!m_outputPanel)
        return;
    m_outputPanel->setAudienceOutputState(m_audienceWindow && m_audienceWindow->isPlaced());
    m_outputPanel->setStageOutputState(m_stageWindow && m_stageWindow->isPlaced());
}

// Remembers an output that was open when its role got disabled and opens it again once the role is
// enabled. The flags must be set before syncOutputWindows(), which closes the window and so erases
// the evidence that it was open.
void ShellWindow::onScreensConfigured()
{
    const bool audience = readOutputSettings(audienceRoleName()).enabled;
    const bool stage = readOutputSettings(stageRoleName()).enabled;
    if (!audience && m_audienceWindow && m_audienceWindow->isPlaced())
        m_reopen.audience = true;
    if (!stage && m_stageWindow && m_stageWindow->isPlaced())
        m_reopen.stage = true;
    syncOutputWindows();
    if (audience && m_reopen.audience) {
        // Cleared first, so one disabling leads to at most one reopening. The check that follows
        // matters because the toggle would close a window that is already open.
        m_reopen.audience = false;
        if (!m_audienceWindow || !m_audienceWindow->isPlaced())
            toggleAudienceOutput();
    }
    if (stage && m_reopen.stage) {
        m_reopen.stage = false;
        if (!m_stageWindow || !m_stageWindow->isPlaced())
            toggleStageOutput();
    }
}

// Registered in the order the work builds on itself: main windows back to their displays, then the
// mirrors, then the panel's toggles. Closed outputs stay closed when displays change.
void ShellWindow::subscribeDisplayChanges()
{
    m_outputManager->subscribe([this] {
        if (m_audienceWindow && m_audienceWindow->isPlaced())
            m_audienceWindow->showOnDisplay(nullptr);
    });
    m_outputManager->subscribe([this] {
        if (m_stageWindow && m_stageWindow->isPlaced())
            m_stageWindow->showOnDisplay(nullptr);
    });
    m_outputManager->subscribe([this] { syncOutputWindows(); });
    m_outputManager->subscribe([this] { syncOutputToggles(); });
}

// Stops the sender and removes its stored switch. Without a sender, the setting is left untouched.
void ShellWindow::retireProgramNdi()
{
    if (!m_programNdi)
        return;
    m_programNdi->stop();
    QSettings().remove(u"stream/ndiEnabled"_s);
}

void ShellWindow::openScreenSetup()
{
    auto* dialog = new ScreenSetupDialog(this, m_engine);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    // finished is emitted on cancel as well, so afterScreenSetup() runs however the dialog ends.
    connect(dialog, &QDialog::finished, this, &ShellWindow::afterScreenSetup);
    dialog->open();
}

void ShellWindow::afterScreenSetup()
{
    retireProgramNdi();
    // The dialog may have moved a role to another display: the open windows go where the
    // settings now say before their mirrors and slices are rebuilt. A window the operator
    // made a window on its own display stays one.
    if (m_audienceWindow && needsReplacing(m_audienceWindow, audienceRoleName()))
        m_audienceWindow->showOnDisplay(nullptr);
    if (m_stageWindow && needsReplacing(m_stageWindow, stageRoleName()))
        m_stageWindow->showOnDisplay(nullptr);
    // This also closes a window whose role the dialog disabled, which needsReplacing() passed
    // over.
    syncOutputWindows();
}

// The editor is raised, not remade, by a second open: unique connections keep one of each.
void ShellWindow::openStageLayout()
{
    StageDisplayLayoutEditor* editor = openStageLayoutEditor(this);
    connect(editor, &QDialog::finished, this, &ShellWindow::reloadStageWindowLayout, Qt::UniqueConnection);
    connect(editor, &StageDisplayLayoutEditor::layoutMadeLive, m_engine, &KelvaneEngine::setLiveStageLayout,
            Qt::UniqueConnection);
}

void ShellWindow::reloadStageWindowLayout()
{
    if (m_stageWindow)
        m_stageWindow->reloadLayout();
}

// Only the Live status shows green and "LIVE"; every other status, and having no stream
// controller, shows red and "STREAM". It has to be called again after a status change, as it
// subscribes to nothing itself.
void ShellWindow::refreshStreamButton()
{
    if (!m_streamButton)
        return;
    const bool live = m_stream && m_stream->status() == StreamController::Live;
    m_streamButton->setText(live ? tr("LIVE") : tr("STREAM"));
    m_streamButton->setStyleSheet(
        u"QToolButton{background:%1;color:white;border:none;border-radius:4px;padding:4px 12px;}"_s.arg(
            live ? u"#22C55E"_s : u"#C8102E"_s));
}

void ShellWindow::openStreamPanel()
{
    auto* dialog = new StreamPanelDialog(m_stream, m_engine, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    // open() returns at once, so the program's event handling goes on, and delete-on-close
    // disposes of the dialog later.
    dialog->open();
}

} // namespace ryx
