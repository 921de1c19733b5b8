/*
 * Assembles the right-hand panel: a content column with the output controls, program tile, tabbed
 * pages and transcript, next to a narrow rail that stays when the column is collapsed. Engine and
 * output bus signals arrive here and become refresh calls on the part concerned, while requests
 * from the controls and the transcript leave as signals. Tabs, page stack, rail and m_currentTab
 * share one page index, so their orders must agree. Whether the pages or the column are open is
 * read from the widgets' hidden flags, and restyleRail has to run after either changes.
 */
#include "panels/output/OutputPanel.h"

#include "engine/KelvaneEngine.h"
#include "output/OutputBus.h"
#include "panels/PanelColors.h"
#include "panels/PanelWidgets.h"
#include "panels/output/OutputControls.h"
#include "panels/output/ProgramTile.h"
#include "panels/output/TranscriptSection.h"
#include "panels/output/pages/CueSection.h"
#include "panels/output/pages/PageFrame.h"
#include "panels/output/pages/LanesSection.h"
#include "panels/output/pages/MacrosSection.h"
#include "panels/output/pages/MessagesSection.h"
#include "panels/output/pages/TimersSection.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFontMetricsF>
#include <QFrame>
#include <QKeySequence>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Dynamic property holding each rail button's icon name, so restyleRail can tint the icon again
// without a second table.
const char* const kRailSymbol = "railSym";
constexpr int kRailIconSize = 16;

} // namespace

OutputPanel::OutputPanel(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
    , m_engine(engine)
{
    setObjectName(u"RightPanel"_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_contentColumn = new QWidget;
    m_contentColumn->setObjectName(u"RightPanel"_s);
    auto* column = new QVBoxLayout(m_contentColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildOutputSection());
    column->addWidget(makePanelRule());
    column->addWidget(buildProgramTile());
    column->addWidget(makePanelRule());
    column->addWidget(buildInspectorTabs());
    column->addWidget(buildInspectorStack());
    column->addWidget(makePanelRule());
    // The one stretched item of the column, so spare height goes to the transcript.
    column->addWidget(buildTranscriptSection(), 1);

    layout->addWidget(m_contentColumn, 1);
    auto* hairline = new QFrame;
    hairline->setFixedWidth(1);
    hairline->setStyleSheet(u"background:%1;border:none;"_s.arg(kPanelRuleColor.name(QColor::HexRgb)));
    layout->addWidget(hairline);
    // Built after the column and the page stack, because it ends in restyleRail, which reads the
    // hidden flags of both.
    layout->addWidget(buildRail());

    // Connected after every section exists, since the refresh methods use the section pointers
    // unchecked. Building the controls can itself emit liveChanged through pushClearTarget, which
    // would otherwise reach a program tile that is not there yet.
    connect(m_engine, &KelvaneEngine::liveChanged, this, [this] {
        refreshProgram();
        refreshLanesSection();
        refreshCueSection();
    });
    connect(m_engine, &KelvaneEngine::lanesChanged, this, &OutputPanel::refreshLanesSection);
    connect(m_engine, &KelvaneEngine::sceneGroupsChanged, this, &OutputPanel::refreshMacrosSection);
    connect(m_engine, &KelvaneEngine::timersChanged, this, &OutputPanel::refreshTimersSection);
    connect(m_engine, &KelvaneEngine::quickScreenChanged, this, &OutputPanel::refreshMessagesSection);
    connect(m_engine, &KelvaneEngine::songCreditPlacementChanged, this, &OutputPanel::refreshProgram);
    connect(m_engine, &KelvaneEngine::themeChanged, this, &OutputPanel::refreshProgram);
    // Whatever screen changed, TXT and MEDIA re-read their targets before the preview does.
    connect(OutputBus::instance(), &OutputBus::changed, this, [this] {
        m_outputControls->recheckLayers();
        refreshProgram();
    });

    m_secondTimer = new QTimer(this);
    m_secondTimer->setInterval(1000);
    connect(m_secondTimer, &QTimer::timeout, this, &OutputPanel::secondTick);
    // Runs for the panel's whole life; secondTick decides whether a tick has anything to do.
    m_secondTimer->start();

    // Brings the preview and the live pills to the present state, as changes made before the
    // connections above were not seen.
    refreshProgram();
}

// The controls' window requests are passed on signal to signal, so the owner of the panel need not
// know the controls.
QWidget* OutputPanel::buildOutputSection()
{
    m_outputControls = new OutputControls(m_engine);
    connect(m_outputControls, &OutputControls::toggleAudienceOutput, this, &OutputPanel::toggleAudienceOutput);
    connect(m_outputControls, &OutputControls::toggleStageOutput, this, &OutputPanel::toggleStageOutput);
    return m_outputControls;
}

QWidget* OutputPanel::buildProgramTile()
{
    m_programTile = new ProgramTile(m_engine);
    return m_programTile;
}

QWidget* OutputPanel::buildInspectorTabs()
{
    auto* strip = new QWidget;
    strip->setObjectName(u"RightPanel"_s);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Not exclusive: a closed page stack has no checked tab.
    m_pageTabGroup = new QButtonGroup(strip);
    m_pageTabGroup->setExclusive(false);

    // In page order: a tab's index is its page's and its id in the group.
    const QList<QPair<QString, QString>> tabs = {
        {tr("TIMERS"), u"timer"_s},
        {tr("MESSAGES"), u"bubble.left"_s},
        {tr("MACROS"), u"rectangle.stack.badge.play"_s},
        {tr("LANES"), u"slider.horizontal.3"_s},
        {tr("ZONES"), u"speaker.wave.3"_s},
        {tr("CUE"), u"music.note.list"_s},
    };
    for (int index = 0; index < tabs.size(); ++index) {
        const auto& [label, icon] = tabs.at(index);
        auto* button = new QToolButton;
        button->setObjectName(u"InspectorTab"_s);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(tintedSvgIcon(icon, QColor(255, 255, 255, 140), kRailIconSize));
        button->setIconSize(QSize(kRailIconSize, kRailIconSize));
        button->setText(label);
        button->setFont(monoFontSpaced(8, 1.0));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The cast truncates after the first 8 is added: an advance of 41.6 gives int(49.6) + 8 =
        // 57, so at least 15 pixels remain around the label.
        button->setMinimumWidth(int(QFontMetricsF(button->font()).horizontalAdvance(label) + 8.0) + 8);
        m_pageTabGroup->addButton(button, index);
        layout->addWidget(button);
        // The index is captured by value, as the loop variable is gone by the time of a click.
        connect(button, &QToolButton::clicked, this, [this, index] { togglePageTab(index); });
    }
    return strip;
}

QWidget* OutputPanel::buildInspectorStack()
{
    m_pageStack = new QStackedWidget;
    m_pageStack->setObjectName(u"RightPanel"_s);
    // Starts closed. togglePageTab tests the hidden flag first, so the first click on a tab opens
    // its page whatever m_currentTab holds.
    m_pageStack->hide();
    m_pageStack->setMinimumHeight(180);
    m_timersSection = new TimersSection(m_engine);
    m_messagesSection = new MessagesSection(m_engine);
    m_macrosSection = new MacrosSection(m_engine);
    m_lanesSection = new LanesSection(m_engine);
    m_cueSection = new CueSection(m_engine);
    // Insertion order is the stack index, so this list must follow the order of the tabs: TIMERS
    // is 0 and CUE is 5.
    const QList<QWidget*> pages = {m_timersSection, m_messagesSection, m_macrosSection,
                                   m_lanesSection, buildZonesSection(), m_cueSection};
    for (QWidget* page : pages)
        m_pageStack->addWidget(wrapInScrollArea(page));
    return m_pageStack;
}

QWidget* OutputPanel::buildZonesSection()
{
    // A fixed placeholder: it holds no data and is never rebuilt.
    auto* page = new QWidget;
    page->setObjectName(u"RightPanel"_s);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(4);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(makePanelCaption(tr("ZONES"), 11, 2, kPanelAccentColor, false));
    header->addStretch(1);
    header->addWidget(makePanelCaption(tr("0 zones"), 9, 1, panelWhite(115), false));
    layout->addLayout(header);
    // NativeText writes the shortcut the way the platform does, with modifier symbols on macOS.
    layout->addWidget(makePanelCaption(
        tr("No zones yet. Open Output → Venues… (%1), Initialize a room model, Add Zone, then Switch to this venue.")
            .arg(QKeySequence(u"Ctrl+Shift+V"_s).toString(QKeySequence::NativeText)),
        11,
        0, QColor(255, 255, 255, 140), true));
    layout->addStretch(1);
    return page;
}

QWidget* OutputPanel::buildTranscriptSection()
{
    m_transcriptSection = new TranscriptSection(m_engine);
    // Kept so that applyStreamLayout can press one of the section's mode buttons.
    m_transcriptModeGroup = m_transcriptSection->modeGroup();
    connect(m_transcriptSection, &TranscriptSection::reIdRequested, this, &OutputPanel::reIdRequested);
    return m_transcriptSection;
}

// A click on the open page's tab closes the stack; any other click opens or switches. From closed,
// clicking LANES shows page 3, clicking it again hides the stack, and clicking MESSAGES instead
// would switch to page 1. The click has already flipped the tab's own check mark, so both paths
// set the marks of the whole group again.
void OutputPanel::togglePageTab(int index)
{
    if (m_pageStack->isHidden() || index != m_currentTab) {
        setInspectorTab(index);
        return;
    }
    m_pageStack->hide();
    // -1 matches no rail button and no page, so nothing is lit and secondTick has nothing to count
    // down.
    m_currentTab = -1;
    for (QAbstractButton* button : m_pageTabGroup->buttons()) {
        // Keeps toggled from going out for a change made by code, and afterwards puts back the
        // earlier blocking state instead of assuming it was off.
        const bool wasBlocked = button->blockSignals(true);
        button->setChecked(false);
        button->blockSignals(wasBlocked);
    }
    restyleRail();
}

QWidget* OutputPanel::buildRail()
{
    auto* rail = new QWidget;
    rail->setObjectName(u"RightPanel"_s);
    rail->setFixedWidth(44);
    rail->setStyleSheet(u"background:%1;"_s.arg(kPanelDeepestColor.name(QColor::HexRgb)));
    auto* layout = new QVBoxLayout(rail);
    layout->setContentsMargins(0, 12, 0, 12);
    layout->setSpacing(6);

    // The icons of the page tabs TIMERS, MESSAGES, MACROS, LANES and ZONES.
    const QStringList symbols = {u"timer"_s, u"bubble.left"_s, u"rectangle.stack.badge.play"_s,
                                 u"slider.horizontal.3"_s, u"speaker.wave.3"_s};
    for (int index = 0; index < symbols.size(); ++index) {
        auto* button = new QToolButton;
        button->setObjectName(u"RailBtn"_s);
        button->setFixedSize(32, 32);
        button->setCursor(Qt::PointingHandCursor);
        // Just the name is stored here; the icon itself comes from the restyleRail call at the
        // end.
        button->setProperty(kRailSymbol, symbols.at(index));
        button->setIconSize(QSize(kRailIconSize, kRailIconSize));
        m_railButtons.append(button);
        connect(button, &QToolButton::clicked, this, [this, index] { railClicked(index); });
        layout->addWidget(button, 0, Qt::AlignHCenter);
    }
    layout->addStretch(1);

    m_collapseButton = new QToolButton;
    m_collapseButton->setFixedSize(32, 32);
    m_collapseButton->setCursor(Qt::PointingHandCursor);
    m_collapseButton->setIconSize(QSize(kRailIconSize, kRailIconSize));
    m_collapseButton->setStyleSheet(u"QToolButton{border:none;background:transparent;}"_s);
    // The column starts expanded, so the button first offers to collapse it.
    showCollapseButtonFor(false);
    connect(m_collapseButton, &QToolButton::clicked, this, &OutputPanel::toggleCollapsed);
    layout->addWidget(m_collapseButton, 0, Qt::AlignHCenter);

    restyleRail();
    return rail;
}

// Unlike a tab, a rail button does not close its page: clicked again while the page is open, it
// leaves everything as it is. The collapsed state is read before show(), which would wipe it out.
void OutputPanel::railClicked(int index)
{
    const bool wasCollapsed = m_contentColumn->isHidden();
    m_contentColumn->show();
    // With the column collapsed the stack keeps its own flag, so a page left open reappears with
    // the column and needs no new selection.
    if (!m_pageStack || m_pageStack->isHidden() || m_currentTab != index)
        setInspectorTab(index);
    restyleRail();
    // Brought back by the rail: the collapse button offers to collapse again.
    if (wasCollapsed)
        showCollapseButtonFor(false);
}

void OutputPanel::toggleCollapsed()
{
    // The column's own flag, not isVisible(), so the toggle also works while the window is hidden.
    const bool collapsing = !m_contentColumn->isHidden();
    m_contentColumn->setHidden(collapsing);
    // Must follow setHidden, whose flag it reads. The page selection is untouched, so expanding
    // lights the same rail button again.
    restyleRail();
    showCollapseButtonFor(collapsing);
}

void OutputPanel::showCollapseButtonFor(bool collapsed)
{
    m_collapseButton->setIcon(
        tintedSvgIcon(collapsed ? u"sidebar.leading"_s : u"sidebar.right"_s, panelWhite(115), kRailIconSize));
    m_collapseButton->setToolTip(collapsed ? tr("Expand right panel") : tr("Collapse right panel"));
}

// At most one button is lit, and none while the column is collapsed or the stack is closed. The
// CUE page, index 5, has no rail button, so none is lit for it either.
void OutputPanel::restyleRail()
{
    // isHidden() tells a widget's own flag, so this also gives the right answer before the window
    // is shown, when isVisible() is still false.
    const bool pagesShown = !m_contentColumn->isHidden() && m_pageStack && !m_pageStack->isHidden();
    // An alpha of 0.12 * 255 = 30.6, rounded to 31.
    const QColor accentWash(kPanelAccentColor.red(), kPanelAccentColor.green(), kPanelAccentColor.blue(),
                            qRound(0.12 * 255));
    for (int index = 0; index < m_railButtons.size(); ++index) {
        QToolButton* button = m_railButtons.at(index);
        const QString symbol = button->property(kRailSymbol).toString();
        if (pagesShown && index == m_currentTab) {
            button->setIcon(tintedSvgIcon(symbol, Qt::white, kRailIconSize));
            // Square on the left, where the accent bar runs, and rounded on the right. The other
            // branch sets a complete sheet too, so nothing of the lit look remains.
            button->setStyleSheet(
                u"QToolButton{border:none;border-left:2px solid %1;background:%2;border-top-left-radius:0;"
                "border-bottom-left-radius:0;border-top-right-radius:6px;border-bottom-right-radius:6px;}"_s.arg(
                    kPanelAccentColor.name(QColor::HexRgb), accentWash.name(QColor::HexArgb)));
        } else {
            button->setIcon(tintedSvgIcon(symbol, panelWhite(115), kRailIconSize));
            button->setStyleSheet(u"QToolButton{border:none;background:transparent;border-radius:6px;}"_s);
        }
    }
}

// Opens the page whatever was shown before, for the tabs, the rail and applyStreamLayout alike. It
// does not expand a collapsed column; railClicked does that itself beforehand.
void OutputPanel::setInspectorTab(int index)
{
    if (!m_pageStack)
        return;
    m_currentTab = index;
    m_pageStack->setCurrentIndex(index);
    m_pageStack->show();
    if (m_pageTabGroup) {
        for (QAbstractButton* button : m_pageTabGroup->buttons()) {
            const bool wasBlocked = button->blockSignals(true);
            // Compared by group id, not by position in buttons(). The group is not exclusive, so
            // the other tabs have to be unchecked here.
            button->setChecked(m_pageTabGroup->id(button) == index);
            button->blockSignals(wasBlocked);
        }
    }
    // Comes last, as it reads both the new index and the stack's hidden flag.
    restyleRail();
}

// Opens page 2, MACROS, then switches the transcript to the mode with id 1.
void OutputPanel::applyStreamLayout()
{
    setInspectorTab(2);
    if (!m_transcriptModeGroup)
        return;
    if (QAbstractButton* sermon = m_transcriptModeGroup->button(1))
        sermon->click();
}

void OutputPanel::setAudienceOutputState(bool open)
{
    m_outputControls->setAudienceOutputState(open);
}

void OutputPanel::setStageOutputState(bool open)
{
    m_outputControls->setStageOutputState(open);
}

// The preview and the live pills are refreshed together, so they do not show different states
// after a live, theme or override change.
void OutputPanel::refreshProgram()
{
    m_programTile->refreshProgram();
    m_outputControls->showLiveState();
}

// isVisible() is also false when the column is collapsed or the window hidden, which the stack's
// own flag would not tell. A page seen again catches up at the next tick, within about a second.
void OutputPanel::secondTick()
{
    // Only the open TIMERS page counts down, and only while it can be seen.
    if (m_currentTab != 0 || !m_pageStack || !m_pageStack->isVisible())
        return;
    refreshTimersSection();
}

// Reached from timersChanged as well as from the tick; the signal refreshes the page even while it
// is closed.
void OutputPanel::refreshTimersSection()
{
    m_timersSection->refresh();
}

void OutputPanel::refreshMessagesSection()
{
    m_messagesSection->refresh();
}

void OutputPanel::refreshMacrosSection()
{
    m_macrosSection->refresh();
}

// Runs on lanesChanged and also on every liveChanged.
void OutputPanel::refreshLanesSection()
{
    m_lanesSection->refresh();
}

// Driven by liveChanged alone.
void OutputPanel::refreshCueSection()
{
    m_cueSection->refresh();
}

// This and the two calls below go straight to the transcript section; the panel keeps no
// transcript text, listening state or hits of its own.
void OutputPanel::appendTranscript(const QString& text, bool isFinal)
{
    m_transcriptSection->appendTranscript(text, isFinal);
}

void OutputPanel::setTranscriptListening(bool listening)
{
    m_transcriptSection->setTranscriptListening(listening);
}

void OutputPanel::showVerseSuggestions(const QList<VerseHit>& hits)
{
    m_transcriptSection->showVerseSuggestions(hits);
}

} // namespace ryx
