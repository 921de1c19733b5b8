// The display-loss banner: what the system and the output windows report to it, and the
// screen setup it leads to. The microphone-loss banner follows the listening pill.
#include "app/ShellWindow.h"

#include "app/banners/HotPlugBanner.h"

#include <QGuiApplication>
#include <QScreen>

namespace ryx {

void ShellWindow::wireHotPlugBanner()
{
    // The screen goes right after this; only its name is kept. An empty name reads "Display".
    connect(qGuiApp, &QGuiApplication::screenRemoved, m_hotPlugBanner,
            [banner = m_hotPlugBanner](QScreen* screen) {
                banner->addLostDisplay(screen ? screen->name() : QString());
            });
    // Any display coming back clears the whole list; output windows whose display is still
    // missing report it again when they are placed anew.
    connect(qGuiApp, &QGuiApplication::screenAdded, m_hotPlugBanner, &HotPlugBanner::clearLostDisplays);
    connect(m_hotPlugBanner, &HotPlugBanner::reassignRequested, this, &ShellWindow::reassignDisplays);
}

void ShellWindow::reassignDisplays()
{
    // The strip stays as it is meanwhile; a display coming back clears it.
    openScreenSetup();
}

} // namespace ryx
