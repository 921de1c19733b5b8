// The main window's layout presets and whole-window actions: switching workspaces, the
// public-domain hymns, and ending the service.
#include "app/ShellWindow.h"

#include "app/shell/LayoutPresets.h"
#include "app/shell/MenuPill.h"
#include "detection/PublicDomainHymns.h"
#include "engine/KelvaneEngine.h"
#include "model/service/TitleFold.h"
#include "panels/cueplan/CuePlanSidebar.h"
#include "panels/output/OutputPanel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
constexpr int kStageTab = 0;
constexpr int kSongTab = 1;
constexpr qsizetype kHymnsPerTurn = 10;
} // namespace

void ShellWindow::applyLayoutPreset(const QString& name, bool save)
{
    if (m_layoutPill)
        setMenuPill(m_layoutPill, layoutPresetIcon(name), layoutPresetTitle(name).toUpper());
    if (save)
        QSettings().setValue(u"layout/preset"_s, name);

    // Only the exact name: a stored "stream" keeps Stream's pill but not its changes.
    const bool stream = name == u"Stream"_s;
    if (m_streamButton)
        m_streamButton->setVisible(stream);
    if (m_tabGroup) {
        if (QAbstractButton* stage = m_tabGroup->button(kStageTab)) {
            if (stream && stage->isChecked())
                switchWorkspace(kSongTab);
            stage->setVisible(!stream);
        }
    }
    if (stream && m_outputPanel)
        m_outputPanel->applyStreamLayout();

    const std::optional<LayoutPanels> panels = layoutPresetPanels(name);
    if (!panels)
        return;
    if (m_sidebar)
        m_sidebar->setVisible(panels->sidebar);
    if (m_outputPanel)
        m_outputPanel->setVisible(panels->outputPanel);
    if (m_mediaTray)
        m_mediaTray->setVisible(panels->mediaTray);
    if (m_mediaTrayDivider)
        m_mediaTrayDivider->setVisible(panels->mediaTray);
    if (m_scenesStrip)
        m_scenesStrip->setVisible(panels->scenesStrip);
}

void ShellWindow::switchWorkspace(int index)
{
    if (m_tabGroup) {
        if (QAbstractButton* tab = m_tabGroup->button(index))
            tab->setChecked(true);
    }
    if (m_centerStage)
        m_centerStage->setCurrentIndex(index);
}

void ShellWindow::addPublicDomainHymns()
{
    // The pack under way gives its own message.
    if (m_addingHymns)
        return;
    m_addingHymns = true;
    const QPointer<ShellWindow> self(this);
    QThreadPool::globalInstance()->start([self] {
        QList<Song> hymns = loadPublicDomainHymns();
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, hymns = std::move(hymns)] {
            if (self)
                self->addHymns(hymns);
        });
    });
}

void ShellWindow::addHymns(const QList<Song>& hymns)
{
    QSet<QString> titles;
    titles.reserve(m_engine->songs.size());
    for (const Song& song : std::as_const(m_engine->songs))
        titles.insert(normalizeTitle(song.title));
    m_hymnsToAdd.clear();
    for (const Song& hymn : hymns) {
        if (!titles.contains(normalizeTitle(hymn.title)))
            m_hymnsToAdd.append(hymn);
    }
    m_hymnsAdded = 0;
    m_addingHymns = true;
    addHymnsTurn();
}

void ShellWindow::addHymnsTurn()
{
    // One store transaction a turn; the whole pack in one would hold the window.
    m_engine->beginEditBatch();
    const qsizetype count = std::min<qsizetype>(kHymnsPerTurn, m_hymnsToAdd.size());
    for (qsizetype i = 0; i < count; ++i)
        m_engine->createSong(m_hymnsToAdd.at(i));
    m_hymnsToAdd.remove(0, count);
    m_hymnsAdded += int(count);
    m_engine->endEditBatch();
    if (!m_hymnsToAdd.isEmpty()) {
        // A timer, not a queued call: the loop paints and takes input between turns
        // instead of running the next turn in the same go.
        if (!m_hymnTurn) {
            m_hymnTurn = new QTimer(this);
            m_hymnTurn->setSingleShot(true);
            m_hymnTurn->setInterval(0);
            connect(m_hymnTurn, &QTimer::timeout, this, &ShellWindow::addHymnsTurn);
        }
        m_hymnTurn->start();
        return;
    }
    m_addingHymns = false;
    statusBar()->showMessage(m_hymnsAdded == 0 ? tr("Your Library already has every hymn in the pack.")
                                               : tr("Added %1 public-domain hymns to your Library.").arg(m_hymnsAdded),
                             8000);
}

} // namespace ryx
