// The phone remote in the main window: the server started and stopped from the menu, the
// launch and the access store's switch, and what it reports on the status line.
#include "app/ShellWindow.h"

#include "scripture/bible/SharedBible.h"

#include "remote/RemoteAccessStore.h"
#include "remote/RemoteServer.h"

#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
constexpr quint16 kRemotePort = 7001;
} // namespace

void ShellWindow::wireRemoteSwitch()
{
    connect(&RemoteAccessStore::instance(), &RemoteAccessStore::serverEnabledChanged, this,
            [this](bool enabled) {
                if (enabled != remoteServerRunning())
                    setRemoteServerEnabled();
            });
}

void ShellWindow::scheduleRemoteStart()
{
    // Test runs of the platform paths keep off the network.
    if (!isRemoteControlEnabled() || QStandardPaths::isTestModeEnabled())
        return;
    QTimer::singleShot(0, this, [this] {
        if (!remoteServerRunning())
            setRemoteServerEnabled();
    });
}

bool ShellWindow::remoteServerRunning() const
{
    return m_remote && m_remote->isRunning();
}

void ShellWindow::setRemoteServerEnabled()
{
    if (!m_remote) {
        m_remote = new RemoteServer(m_engine, this);
        m_remote->bible = &m_bible->service();
        connect(m_remote, &RemoteServer::clientCountChanged, this, &ShellWindow::showRemoteDeviceCount);
        connect(m_remote, &RemoteServer::screensConfigured, this, &ShellWindow::onScreensConfigured);
    }
    // The switch is stored after the server changed, so the store's signal finds the two
    // agreeing and does not switch back.
    if (m_remote->isRunning()) {
        m_remote->stop();
        setRemoteControlEnabled(false);
        statusBar()->showMessage(tr("Remote stopped"), 3000);
        return;
    }
    if (m_remote->start(kRemotePort)) {
        setRemoteControlEnabled(true);
        statusBar()->showMessage(tr("Remote: %1").arg(m_remote->localUrl()), 6000);
    } else {
        statusBar()->showMessage(tr("Remote: failed to bind :7001"), 4000);
    }
}

void ShellWindow::showRemoteDeviceCount(int count)
{
    // stop() reports its zero after the server stopped; that one is no news.
    if (!remoteServerRunning())
        return;
    statusBar()->showMessage(tr("Remote: %1  ·  %2 device(s)").arg(m_remote->localUrl()).arg(count), 3000);
}

} // namespace ryx
