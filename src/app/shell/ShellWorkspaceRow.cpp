// The workspace row under the top bar, the scenes strip and the centre stage.
#include "app/ShellWindow.h"

#include "scripture/bible/SharedBible.h"

#include "app/shell/ShellBars.h"
#include "app/shell/LayoutPresets.h"
#include "app/shell/MenuPill.h"
#include "detection/DetectionController.h"
#include "engine/KelvaneEngine.h"
#include "panels/PlainText.h"
#include "panels/workspaces/SongWorkspace.h"
#include "panels/workspaces/StageWorkspace.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"
#include "scripture/workspace/BibleWorkspace.h"
#include "workspaces/cueplan/CuePlanWorkspace.h"
#include "workspaces/edit/EditWorkspace.h"
#include "workspaces/looks/LooksWorkspace.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QColor kWhite(255, 255, 255);

// One line of the menu. A null text stands for a separator, and the loop that builds the menu
// tests it before it reads either string.
struct EditorEntry {
    const char* text;
    const char* action; // the menu-bar entry's object name; its text is translated
};

// The EDITORS menu: what it shows and the menu-bar command it runs.
constexpr EditorEntry kEditorEntries[] = {
    {"Theme Editor", "themesAction"},
    {"Stage Layout", "stageLayoutAction"},
    {"Logo / Watermark", "logoWatermarkAction"},
    {"Lower Thirds", "lowerThirdsAction"},
    {nullptr, nullptr},
    {"Translation Overlay", "translationOverlayAction"},
    {"Reading Plans", "readingPlansAction"},
    {"Reference Scanner", "referenceScannerAction"},
    {"Stock Media", "stockMediaAction"},
};

QWidget* makeSegPill()
{
    auto* pill = new QWidget;
    pill->setObjectName(u"SegPill"_s);
    // Asks Qt to paint the background the style sheet gives this widget, which is found through
    // its object name.
    pill->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(pill);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return pill;
}

// Makes a button that can stay pressed. It does not release its neighbours by itself: the caller
// has to add it to an exclusive QButtonGroup.
QToolButton* makeSegmentButton(const QString& objectName, const QString& text, int height)
{
    auto* button = new QToolButton;
    button->setObjectName(objectName);
    button->setText(text);
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(monoFontSpaced(10, 1.5));
    button->setFixedHeight(height);
    return button;
}

QToolButton* makeRowButton(const QString& objectName)
{
    auto* button = new QToolButton;
    // An empty name leaves the button without one, as the stream button does, so style rules
    // written for a named button do not match it.
    if (!objectName.isEmpty())
        button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(monoFontSpaced(10, 1.5));
    button->setFixedHeight(26);
    return button;
}

} // namespace

// Builds the row from left to right. Several buttons are given their checked state here in code,
// and that runs their handlers, so the order of connect and setChecked matters in this method. The
// handlers test m_detection and m_centerStage, since either may be null when they run.
QWidget* ShellWindow::buildWorkspaceTabs()
{
    QWidget* row = makeShellBar(u"WorkspaceTabs"_s, 44, QMargins(16, 0, 16, 0), 12);
    QHBoxLayout* layout = shellBarLayout(row);

    m_startButton = makeRowButton(u"StartBtn"_s);
    m_startButton->setText(tr("START"));
    m_startButton->setCheckable(true);
    m_startButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_startButton->setIcon(tintedSvgIcon(u"mic.fill"_s, kWhite, 12));
    m_startButton->setIconSize(QSize(12, 12));
    // toggled reports changes made by code as well as clicks. A caller that only wants to mirror
    // the detection state must go through setStartButtonListening, which holds the signal back.
    connect(m_startButton, &QToolButton::toggled, this, &ShellWindow::onStartToggled);
    layout->addWidget(m_startButton);

    auto* scopePill = makeSegPill();
    auto* scopeGroup = new QButtonGroup(this);
    scopeGroup->setExclusive(true);
    for (const char* label : {QT_TR_NOOP("AUTO"), QT_TR_NOOP("SONG"), QT_TR_NOOP("BIBLE")}) {
        QToolButton* button = makeSegmentButton(u"SegBtn"_s, tr(label), 24);
        const QString untranslated = QString::fromLatin1(label);
        // The Detection menu finds its button by this, not by the translated caption.
        button->setProperty("scope", untranslated.toLower());
        // Changing the scope emits toggled twice, once for the button released and once for the
        // one pressed; only the second carries the new choice. The focus becomes 0 for AUTO, 1 for
        // SONG and 2 for BIBLE. The comparison uses the untranslated label, so it holds in every
        // interface language.
        connect(button, &QToolButton::toggled, this, [this, untranslated](bool checked) {
            if (!checked)
                return;
            if (m_detection)
                m_detection->focus = untranslated == u"SONG"_s ? 1 : untranslated == u"BIBLE"_s ? 2 : 0;
            m_detectionScopeName = untranslated.toLower();
        });
        scopeGroup->addButton(button);
        scopePill->layout()->addWidget(button);
        // Done after the connect above so that the handler runs for the default too: it sets the
        // focus to 0 and the scope name to "auto". Checked earlier, the button would look right
        // while those two were left unset.
        if (untranslated == u"AUTO"_s)
            button->setChecked(true);
    }
    layout->addWidget(scopePill);

    m_livePillBox = new QWidget;
    m_livePillBox->setObjectName(u"LivePillBox"_s);
    m_livePillBox->setAttribute(Qt::WA_StyledBackground);
    m_livePillBox->setFixedHeight(26);
    auto* liveLayout = new QHBoxLayout(m_livePillBox);
    liveLayout->setContentsMargins(12, 0, 12, 0);
    liveLayout->setSpacing(4);
    m_livePillDot = new QLabel;
    m_livePillDot->setFixedSize(7, 7);
    m_livePillText = makeMonoLabel(tr("LIVE"), 10, 1.5, QColor(255, 255, 255, 102));
    liveLayout->addWidget(m_livePillDot);
    liveLayout->addWidget(m_livePillText);
    layout->addWidget(m_livePillBox);
    setLivePillActive(m_detection && m_detection->isListening());

    m_modelNotice = makeMonoLabel(tr("Preparing speech model…"), 10, 1, QColor(255, 255, 255, 153));
    m_modelNotice->setToolTip(tr("Kelvane is loading its speech model so detection is ready when you start listening."));
    m_modelNotice->hide();
    layout->addWidget(m_modelNotice);

    layout->addSpacing(4);
    auto* separator = new QWidget;
    separator->setAttribute(Qt::WA_StyledBackground);
    separator->setFixedSize(1, 22);
    separator->setStyleSheet(u"background:%1;"_s.arg(QColor(0x2A, 0x2A, 0x2A).name()));
    layout->addWidget(separator);
    layout->addSpacing(4);

    auto* tabsPill = makeSegPill();
    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(true);
    const QString captions[] = {tr("STAGE"), tr("SONG"), tr("EDIT"), tr("BIBLE"), tr("LOOKS"), tr("CUE PLAN")};
    // The id is the page index in the centre stage, so the captions must stay in the order in
    // which buildCenterStage adds its pages: EDIT is 2 here and the third page there. Adding a
    // workspace means changing the captions, this count and the pages together.
    for (int id = 0; id < 6; ++id) {
        QToolButton* tab = makeSegmentButton(u"WorkspaceTab"_s, captions[id], 28);
        m_tabGroup->addButton(tab, id);
        tabsPill->layout()->addWidget(tab);
    }
    connect(m_tabGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // Without a centre stage the choice is not lost: the group remembers the checked tab, and
        // buildCenterStage reads it when the pages exist.
        if (checked && m_centerStage)
            m_centerStage->setCurrentIndex(id);
    });
    layout->addWidget(tabsPill);
    layout->addStretch(1);

    m_editorsPill = makeRowButton(u"MenuPill"_s);
    m_editorsPill->setPopupMode(QToolButton::InstantPopup);
    auto* editors = new QMenu(m_editorsPill);
    for (const EditorEntry& entry : kEditorEntries) {
        if (!entry.text) {
            editors->addSeparator();
            continue;
        }
        const QString action = QString::fromLatin1(entry.action);
        const QString text = QString::fromLatin1(entry.text);
        // The strings are captured by value, because the locals of this loop are gone by the time
        // a menu entry is triggered.
        connect(editors->addAction(text), &QAction::triggered, this,
                [this, action, text] { triggerMenuAction(action, text); });
    }
    m_editorsPill->setMenu(editors);
    buildMenuPill(m_editorsPill, u"ellipsis"_s, tr("EDITORS"));
    layout->addWidget(m_editorsPill);

    m_streamButton = makeRowButton(QString());
    m_streamButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_streamButton->setIcon(tintedSvgIcon(u"dot.radiowaves.left.and.right"_s, kWhite, 12));
    m_streamButton->setIconSize(QSize(12, 12));
    m_streamButton->hide();
    connect(m_streamButton, &QToolButton::clicked, this, &ShellWindow::openStreamPanel);
    refreshStreamButton();
    layout->addWidget(m_streamButton);

    m_layoutPill = makeRowButton(u"MenuPill"_s);
    m_layoutPill->setPopupMode(QToolButton::InstantPopup);
    auto* presets = new QMenu(m_layoutPill);
    for (const QString& name : layoutPresetNames()) {
        QAction* action = presets->addAction(layoutPresetTitle(name));
        action->setData(name);
        connect(action, &QAction::triggered, this, [this, name] { applyLayoutPreset(name, true); });
    }
    m_layoutPill->setMenu(presets);
    // Sets only the icon and caption the pill starts with; no layout is applied here. That happens
    // when an entry of the menu is triggered.
    buildMenuPill(m_layoutPill, layoutPresetIcon(u"General"_s), layoutPresetTitle(u"General"_s).toUpper());
    layout->addWidget(m_layoutPill);

    // Comes after idToggled is connected, so an existing centre stage is moved to page 0 as well.
    // From here on the exclusive group has a checked tab.
    m_tabGroup->button(0)->setChecked(true);
    return row;
}

// Runs on each change of the button, whether by click or by setChecked. The caption and icon
// follow first, then detection is started or stopped to match.
void ShellWindow::onStartToggled(bool checked)
{
    m_startButton->setText(checked ? tr("STOP") : tr("START"));
    m_startButton->setIcon(tintedSvgIcon(checked ? u"stop.fill"_s : u"mic.fill"_s, kWhite, 12));
    if (!m_detection)
        return;
    if (checked)
        startListening();
    else
        m_detection->stop(u"operator: START button"_s);
}

// Brings the button in line with a detection state that changed elsewhere, for example through the
// status pill. If the button already agrees, as it does after its own click, nothing is done.
void ShellWindow::setStartButtonListening(bool on)
{
    if (!m_startButton || m_startButton->isChecked() == on)
        return;
    {
        // With the signal let through, setChecked would run onStartToggled and start or stop
        // detection a second time. The inner braces end the blocking as soon as the state is set.
        const QSignalBlocker blocker(m_startButton);
        m_startButton->setChecked(on);
    }
    // onStartToggled was held back, so its caption and icon changes have to be repeated here; a
    // change to one place belongs in the other too.
    m_startButton->setText(on ? tr("STOP") : tr("START"));
    m_startButton->setIcon(tintedSvgIcon(on ? u"stop.fill"_s : u"mic.fill"_s, kWhite, 12));
}

// Recolours the dot, text and border together. Off, the dot is "#40ffffff" and the border a solid
// "#2a2a2a"; on, all three are green, with the border at half opacity so that it stays fainter
// than the text.
void ShellWindow::setLivePillActive(bool on)
{
    if (!m_livePillBox)
        return;
    const QColor green(34, 197, 94, 255);
    const QColor dot = on ? green : QColor(255, 255, 255, 64);
    const QColor text = on ? green : QColor(255, 255, 255, 102);
    QColor border = on ? green : QColor(0x2A, 0x2A, 0x2A);
    if (on)
        border.setAlphaF(0.5);
    m_livePillDot->setStyleSheet(u"background:%1;border-radius:3px;"_s.arg(dot.name(QColor::HexArgb)));
    m_livePillText->setStyleSheet(u"color:%1;background:transparent;"_s.arg(text.name(QColor::HexArgb)));
    // Naming the box in the selector keeps the border off the dot and the caption, which are its
    // children and would otherwise be given one each.
    m_livePillBox->setStyleSheet(u"#LivePillBox{border:1px solid %1;border-radius:4px;}"_s.arg(
        on ? border.name(QColor::HexArgb) : border.name(QColor::HexRgb)));
}

// The order of the addWidget calls is the tab order, since a tab's id is used directly as the page
// index. The stack takes ownership of the pages added to it.
QStackedWidget* ShellWindow::buildCenterStage()
{
    m_centerStage = new QStackedWidget;
    m_centerStage->setObjectName(u"CenterStage"_s);
    m_centerStage->addWidget(new StageWorkspace(m_engine));
    m_centerStage->addWidget(new SongWorkspace(m_engine));
    m_centerStage->addWidget(new EditWorkspace(m_engine));
    auto* bible = new BibleWorkspace(m_engine, m_bible);
    m_centerStage->addWidget(bible);
    if (m_detection) {
        // The Bible page is the one page here that listens to detection: it receives the final
        // transcripts and the verse suggestions. Without a controller it is built all the same and
        // simply gets neither.
        connect(m_detection, &DetectionController::transcriptFinal, bible, &BibleWorkspace::onTranscript);
        connect(m_detection, &DetectionController::verseSuggestions, bible, &BibleWorkspace::showVerseSuggestions);
    }
    m_centerStage->addWidget(new LooksWorkspace(m_engine));
    m_centerStage->addWidget(new CuePlanWorkspace(m_engine));
    // Picks up the tab that was checked before the stage existed. checkedId() is -1 when no tab is
    // checked, and the stack then stays on its first page.
    if (m_tabGroup && m_tabGroup->checkedId() >= 0)
        m_centerStage->setCurrentIndex(m_tabGroup->checkedId());
    return m_centerStage;
}

QWidget* ShellWindow::buildScenesStrip()
{
    QWidget* strip = makeShellBar(u"ScenesStrip"_s, 36, QMargins(16, 6, 16, 6), 8);
    QHBoxLayout* layout = shellBarLayout(strip);
    auto* icon = new QLabel;
    icon->setPixmap(tintedSvgPixmap(u"rectangle.stack"_s, QColor(200, 16, 46, 255), 12));
    layout->addWidget(icon);
    layout->addWidget(makeMonoLabel(tr("SCENE"), 10, 1.5, QColor(255, 255, 255, 140)));
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFixedHeight(18);
    line->setStyleSheet(u"color:%1;"_s.arg(QColor(0x2A, 0x2A, 0x2A).name()));
    layout->addWidget(line);
    // The chips have a container of their own, so a rebuild can empty its whole layout without
    // touching the icon, the caption and the line beside it.
    m_sceneChips = new QWidget;
    auto* chips = new QHBoxLayout(m_sceneChips);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(6);
    layout->addWidget(m_sceneChips);
    layout->addStretch(1);
    connect(m_engine, &KelvaneEngine::sceneGroupsChanged, this, &ShellWindow::rebuildSceneChips);
    rebuildSceneChips();
    return strip;
}

// Throws away all chips and makes them again from the engine's list, in its order. The ADD button
// sits in the same layout and is remade each time, which keeps it last.
void ShellWindow::rebuildSceneChips()
{
    if (!m_sceneChips)
        return;
    QLayout* layout = m_sceneChips->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Deletion is put off because a rebuild may be set off by a click on one of these very
            // buttons, whose handlers call the engine; deleting a button while its clicked signal
            // is still running would crash. It is hidden at once, since until the event loop
            // deletes it, it would remain visible outside the layout.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    for (const SceneGroup& group : m_engine->sceneGroups) {
        auto* chip = new QToolButton;
        chip->setObjectName(u"SceneChip"_s);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        chip->setIcon(tintedSvgIcon(u"play.fill"_s, QColor(200, 16, 46, 255), 10));
        chip->setIconSize(QSize(10, 10));
        // A tool button takes "&" in its text as the mark of a keyboard shortcut, so a scene
        // called "Rock & Roll" goes through mnemonicSafe first.
        chip->setText(mnemonicSafe(group.name));
        chip->setFont(uiFont(11));
        chip->setFixedHeight(22);
        const int actions = int(group.actions.size());
        chip->setToolTip(tr("%n action(s) — click to trigger", nullptr, actions));
        // The id is copied because the list may change between building the chip and the click; a
        // reference to the group could dangle by then. The engine looks the scene up by this id.
        const QString id = group.id;
        connect(chip, &QToolButton::clicked, m_engine, [engine = m_engine, id] { engine->triggerSceneGroup(id); });
        layout->addWidget(chip);
    }
    auto* add = new QToolButton;
    add->setObjectName(u"SceneAdd"_s);
    add->setCursor(Qt::PointingHandCursor);
    add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    add->setIcon(tintedSvgIcon(u"plus"_s, QColor(255, 255, 255, 178), 11));
    add->setIconSize(QSize(11, 11));
    add->setText(tr("ADD"));
    add->setFont(monoFontSpaced(9, 1));
    add->setFixedHeight(22);
    add->setToolTip(tr("Capture the current output state (cue, look, blank, lanes) as a scene."));
    // The engine is the connection's context, so the handler is dropped with the engine and its
    // captured pointer is not used afterwards. The name is worked out at the click from the
    // current count: with two scenes the next is "Scene 3".
    connect(add, &QToolButton::clicked, m_engine, [engine = m_engine] {
        engine->captureSceneGroup(u"Scene %1"_s.arg(engine->sceneGroups.size() + 1));
    });
    layout->addWidget(add);
}

} // namespace ryx
