// The cue plan: sections per service plan, the rows, the selection bar and "Add Cue".
#include "panels/cueplan/CuePlanSidebar.h"

#include "appcommon/DeleteRouter.h"
#include "engine/KelvaneEngine.h"
#include "engine/onair/LowerThirdCue.h"
#include "model/service/TextSlide.h"
#include "panels/PanelColors.h"
#include "panels/PanelWidgets.h"
#include "panels/PlainText.h"
#include "panels/cueplan/CueRowWidget.h"
#include "panels/cueplan/SectionDropWidget.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

// An empty button that callers fill with a layout of labels and style by the object name
// "CueHeader". A QToolButton works out its size from its own text and icon, not from such a
// layout, so the minimum height is what gives the labels room.
QToolButton* CuePlanSidebar::makeCueHeader(int minimumHeight)
{
    auto* header = new QToolButton;
    header->setObjectName(u"CueHeader"_s);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header->setMinimumHeight(minimumHeight);
    header->setCursor(Qt::PointingHandCursor);
    return header;
}

// Holds rebuilds for its own lifetime, so an early return releases them too. Batches may nest,
// within each other and within a drag's hold.
CuePlanSidebar::CueRebuildBatch::CueRebuildBatch(CuePlanSidebar& sidebar)
    : m_sidebar(sidebar)
{
    m_sidebar.holdCueRebuilds();
}

CuePlanSidebar::CueRebuildBatch::~CueRebuildBatch()
{
    m_sidebar.releaseCueRebuilds();
}

void CuePlanSidebar::holdCueRebuilds()
{
    ++m_batchDepth;
}

// Rebuilds when the outermost hold ends and something asked for it meanwhile. A drop during a drag
// goes from depth 1 to 2 and back to 1, so its rebuild waits until the drag ends and the depth is
// 0. Each hold needs exactly one release, or the plan would stop updating.
void CuePlanSidebar::releaseCueRebuilds()
{
    if (--m_batchDepth == 0 && m_rebuildPending)
        rebuildCues();
}

// Immediate when nothing holds; otherwise the request is remembered as one flag, so ten requests
// in a batch cost one rebuild.
void CuePlanSidebar::requestCueRebuild()
{
    if (m_batchDepth > 0) {
        m_rebuildPending = true;
        return;
    }
    rebuildCues();
}

int CuePlanSidebar::indexOfCue(const QString& cueId) const
{
    for (int i = 0; i < engine->runningOrder.size(); ++i) {
        if (engine->runningOrder.at(i).id == cueId)
            return i;
    }
    return -1;
}

bool CuePlanSidebar::cueExists(const QString& cueId) const
{
    return engine->cueById(cueId) != nullptr;
}

// Throws away the whole column and builds it again from the engine: the new-plan button, the
// selection bar, one section per plan, the remaining cues and the add button. What has to survive,
// such as the selection, the expanded cues and the collapsed plans, lives in members and is read
// back here.
void CuePlanSidebar::rebuildCues()
{
    m_rebuildPending = false;
    // The add button is kept from one rebuild to the next, so it leaves the layout before
    // clearLayout empties it; it stays a child of cueList until it is added again below.
    if (m_addCueButton)
        cueList->layout()->removeWidget(m_addCueButton);
    clearLayout(cueList->layout());
    // A widget holds one layout at a time: Qt refuses a second while the old one is installed.
    delete cueList->layout();
    auto* column = new QVBoxLayout(cueList);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(0);

    const Cue* live = engine->liveCue();
    // Remembers which cue is drawn as live, for makeCueRow and for the liveChanged handler, which
    // compares against it.
    m_shownLiveCueId = live ? live->id : QString();

    QToolButton* newPlan = makeCueHeader(28);
    newPlan->setProperty("newPlan", true);
    newPlan->setStyleSheet(u"QToolButton#CueHeader{background:transparent;border:none;text-align:left;}"
                           "QToolButton#CueHeader:hover{background:#141414;}"_s);
    auto* newPlanRow = new QHBoxLayout(newPlan);
    newPlanRow->setContentsMargins(12, 5, 12, 5);
    newPlanRow->setSpacing(6);
    newPlanRow->addWidget(makeIconLabel(u"plus.rectangle.on.rectangle"_s, kPanelAccentColor, 12));
    newPlanRow->addWidget(makePanelCaption(tr("NEW SERVICE PLAN"), 9, 1.5, panelWhite(178), false));
    newPlanRow->addStretch(1);
    connect(newPlan, &QToolButton::clicked, this, &CuePlanSidebar::newServicePlan);
    column->addWidget(newPlan);

    // Counted before the sections below trim the selection to what they show.
    if (!serviceSelection.ids.isEmpty())
        column->addWidget(makeSelectionBar(serviceSelection.ids.size()));

    QHash<QString, int> indexById;
    indexById.reserve(engine->runningOrder.size());
    for (int i = 0; i < engine->runningOrder.size(); ++i)
        indexById.insert(engine->runningOrder.at(i).id, i);
    // Refilled by addSection in the order shown, without the cues of collapsed sections; clicks,
    // deletes and the trimming below work from it.
    visibleCueIds.clear();

    QSet<QString> assigned;
    // Rows follow the plan's own order but are numbered by the running order: with cues A, B, C
    // and a plan listing C, X, A, the section shows 03 and 01, X is skipped, and B alone goes to
    // the rest. A cue listed in two plans gets a row in both.
    for (const ServiceTemplate& plan : engine->serviceTemplates) {
        QList<int> indices;
        for (const QString& id : plan.cueIDs) {
            const auto found = indexById.constFind(id);
            if (found == indexById.cend())
                continue;
            indices.append(found.value());
            assigned.insert(id);
        }
        addSection(plan.name, plan.id, indices, true);
    }
    QList<int> rest;
    for (int i = 0; i < engine->runningOrder.size(); ++i) {
        if (!assigned.contains(engine->runningOrder.at(i).id))
            rest.append(i);
    }
    addSection(engine->serviceTemplates.isEmpty() ? tr("All Cues") : tr("Unassigned"), QString(), rest, false);

    // Selected cues that were removed or lie in a collapsed section are dropped here, once all
    // sections have filled the visible list.
    serviceSelection.retainOnly(visibleCueIds);

    if (!m_addCueButton)
        m_addCueButton = makeAddCueButton();
    column->addWidget(m_addCueButton);
    column->addStretch(1);
    cueCount->setText(QString::number(engine->runningOrder.size()));
}

QWidget* CuePlanSidebar::makeSelectionBar(qsizetype count)
{
    auto* bar = new QWidget;
    bar->setStyleSheet(u"background:rgba(245,158,11,0.12);"_s);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 5, 12, 5);
    row->setSpacing(6);
    row->addWidget(makePanelCaption(tr("%1 SELECTED").arg(count), 9, 1, kPanelAmberColor, false));
    row->addStretch(1);
    auto* remove = new QToolButton;
    remove->setText(tr("Delete"));
    remove->setFont(uiFont(11));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setStyleSheet(
        u"QToolButton{color:white;background:%1;border:none;border-radius:4px;padding:2px 10px;}"_s.arg(
            kPanelAccentColor.name()));
    connect(remove, &QToolButton::clicked, this, &CuePlanSidebar::deleteSelectionNow);
    row->addWidget(remove);
    auto* clear = new QToolButton;
    clear->setText(tr("Clear"));
    clear->setFont(uiFont(11));
    clear->setCursor(Qt::PointingHandCursor);
    clear->setStyleSheet(u"QToolButton{color:rgba(255,255,255,0.7);background:transparent;border:1px solid %1;"
                         "border-radius:4px;padding:2px 10px;}"_s.arg(kPanelRuleColor.name()));
    connect(clear, &QToolButton::clicked, this, [this] {
        clearSelection();
        rebuildCues();
    });
    row->addWidget(clear);
    return bar;
}

void CuePlanSidebar::clearSelection()
{
    serviceSelection.ids.clear();
    serviceSelection.anchor.clear();
}

void CuePlanSidebar::deleteSelectionNow()
{
    // Read before clearSelection, which empties the set the ids come from.
    const QStringList ids = serviceSelection.selectedInOrder(visibleCueIds);
    CueRebuildBatch batch(*this);
    clearSelection();
    for (const QString& id : ids)
        engine->removeCue(id);
    requestCueRebuild();
}

// Adds a header and a body of rows to the column. An empty planId means the section of unassigned
// cues, which has its own collapse flag, no plan menu and no hint when empty. Rows are made even
// when collapsed, so a click on the header only has to show or hide the body.
void CuePlanSidebar::addSection(const QString& title, const QString& planId, const QList<int>& indices, bool accent)
{
    auto* column = static_cast<QVBoxLayout*>(cueList->layout());
    const bool collapsed = planId.isEmpty() ? unassignedCollapsed : collapsedPlans.contains(planId);

    QToolButton* header = makeCueHeader(30);
    header->setProperty("cueSection", true);
    header->setStyleSheet(u"QToolButton#CueHeader{background:rgba(26,26,26,0.5);border:none;text-align:left;%1}"_s.arg(
        accent ? u"border-left:2px solid rgba(200,16,46,0.6);"_s : QString()));
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 5, 12, 5);
    headerRow->setSpacing(6);
    QLabel* chevron = makeIconLabel(collapsed ? u"chevron.right"_s : u"chevron.down"_s, panelWhite(140), 12);
    headerRow->addWidget(chevron);
    if (!planId.isEmpty())
        headerRow->addWidget(makeIconLabel(u"list.bullet.rectangle"_s, kPanelAccentColor, 12));
    headerRow->addWidget(makePanelCaption(title.toUpper(), 10, 1.5, panelWhite(217), false));
    headerRow->addStretch(1);
    headerRow->addWidget(makePanelCaption(QString::number(indices.size()), 9, 0, panelWhite(102), false));
    column->addWidget(header);

    auto* body = new SectionDropWidget(planId);
    body->setObjectName(u"Sidebar"_s);
    body->setCueExistsCheck([this](const QString& id) { return cueExists(id); });
    body->setDropHandler([this](const QString& cueId, const QString& targetPlan) {
        CueRebuildBatch batch(*this);
        // An empty plan id takes the reorder path with no target plan and no target cue; a drop on
        // a plan's body assigns the cue to that plan.
        if (targetPlan.isEmpty())
            engine->reorderCue(cueId, QString(), QString());
        else
            engine->assignCueToServiceTemplate(cueId, targetPlan);
    });
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(0);
    if (collapsed)
        body->hide(); // before it has a parent, which would otherwise show it as a window
    for (int index : indices) {
        if (!collapsed && index >= 0 && index < engine->runningOrder.size())
            visibleCueIds.append(engine->runningOrder.at(index).id);
        bodyColumn->addWidget(makeCueRow(index, planId));
        if (index >= 0 && index < engine->runningOrder.size()
            && expandedCues.contains(engine->runningOrder.at(index).id))
            bodyColumn->addWidget(makeSlideList(engine->runningOrder.at(index)));
    }
    if (!planId.isEmpty() && indices.isEmpty()) {
        QLabel* hint = makePanelCaption(tr("  (drag cues here to add to this plan)"), 9, 0, panelWhite(89), false);
        hint->setContentsMargins(0, 8, 0, 8);
        bodyColumn->addWidget(hint);
    }
    column->addWidget(body);

    // Toggles the stored state and this section in place, without a rebuild; the stored state lets
    // the next rebuild draw the section the same way.
    connect(header, &QToolButton::clicked, this, [this, planId, body, chevron] {
        bool nowCollapsed = false;
        if (planId.isEmpty()) {
            nowCollapsed = unassignedCollapsed = !unassignedCollapsed;
        } else if (collapsedPlans.contains(planId)) {
            collapsedPlans.remove(planId);
        } else {
            collapsedPlans.insert(planId);
            nowCollapsed = true;
        }
        body->setVisible(!nowCollapsed);
        chevron->setPixmap(tintedSvgPixmap(nowCollapsed ? u"chevron.right"_s : u"chevron.down"_s, panelWhite(140), 12));
    });
    if (!planId.isEmpty()) {
        connect(header, &QToolButton::customContextMenuRequested, this,
                [this, planId, title, header](const QPoint& pos) { showPlanMenu(planId, title, header, pos); });
    }
}

// The index must be valid, since at() does not handle one out of range. The handlers capture the
// id instead, as the index may belong to another cue by the time they run.
CueRowWidget* CuePlanSidebar::makeCueRow(int index, const QString& planId)
{
    const Cue& cue = engine->runningOrder.at(index);
    const QString cueId = cue.id;
    const bool live = cueId == m_shownLiveCueId && !cueId.isEmpty();

    auto* row = new CueRowWidget(cueId, planId, live);
    CueRowLook look;
    // The position in the whole running order, not in the section, padded to two digits: index 0
    // gives 01, index 99 gives 100.
    look.position = u"%1"_s.arg(index + 1, 2, 10, QLatin1Char('0'));
    look.kind = int(cue.kind);
    look.title = cue.title;
    look.note = cue.operatorNote;
    look.slideCount = int(cue.slides.size());
    look.selected = serviceSelection.ids.contains(cueId);
    look.highlighted = look.selected || cueId == currentCueId;
    look.expanded = expandedCues.contains(cueId);
    row->setLook(look);
    row->setObjectName(u"CueRow2"_s);
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->setContextMenuPolicy(Qt::CustomContextMenu);
    row->setCursor(Qt::PointingHandCursor);
    row->setCueExistsCheck([this](const QString& id) { return cueExists(id); });
    // The hold spans the drag that begins on this row: a rebuild in between could delete the row
    // that runs it. The hook must report an end for each start, or the depth never returns to 0.
    row->setDragHook([this](bool running) {
        if (running)
            holdCueRebuilds();
        else
            releaseCueRebuilds();
    });
    row->setDropHandler([this](const QString& draggedId, const QString& targetId, const QString& targetPlan) {
        CueRebuildBatch batch(*this);
        engine->reorderCue(draggedId, targetPlan, targetId);
    });
    row->setDeleteHandler([this, cueId] { deleteCueFromRow(cueId); });
    row->setExpandHandler([this, cueId] {
        // remove returns true when the id was in the set, so one call both closes an open row and
        // tells whether it has to be opened.
        if (!expandedCues.remove(cueId))
            expandedCues.insert(cueId);
        requestCueRebuild();
    });
    connect(row, &QToolButton::clicked, this, [this, cueId] { onCueRowClicked(cueId); });
    connect(row, &QToolButton::customContextMenuRequested, this,
            [this, cueId, row](const QPoint& pos) { showCueMenu(cueId, row, pos); });
    return row;
}

namespace {

// One line per slide of an opened row: its section and first line, its verses' reference or
// its picture or video.
QString slideLine(const Slide& slide)
{
    QString text;
    switch (slide.kind) {
    case SlideKind::Text:
        // value(0) gives an empty string for a slide with no lines, where at(0) would fail; the
        // empty text then becomes "(empty)" below.
        text = slide.lines.value(0).trimmed();
        break;
    case SlideKind::Scripture:
        text = slide.reference.isEmpty() ? slide.verses.value(0) : slide.reference;
        break;
    case SlideKind::Image:
    case SlideKind::Video:
        text = QFileInfo(slide.source).fileName();
        break;
    case SlideKind::Blank:
        // A free function has no tr of its own, so the class's name is given as the translation
        // context.
        text = QApplication::translate("ryx::CuePlanSidebar", "Blank");
        break;
    }
    if (text.isEmpty())
        text = QApplication::translate("ryx::CuePlanSidebar", "(empty)");
    // The two-argument arg fills both places in one pass, so a section label that contains "%2" is
    // not filled in by the text.
    return slide.sectionLabel.isEmpty() ? text : u"%1 · %2"_s.arg(slide.sectionLabel.toUpper(), text);
}

} // namespace

QWidget* CuePlanSidebar::makeSlideList(const Cue& cue)
{
    auto* list = new QWidget;
    list->setObjectName(u"CueSlides"_s);
    list->setProperty("cueId", cue.id);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(44, 0, 8, 4);
    column->setSpacing(1);
    if (cue.slides.isEmpty())
        column->addWidget(makePanelCaption(tr("No slides"), 9, 0, panelWhite(102), false));
    for (qsizetype i = 0; i < cue.slides.size(); ++i) {
        const Slide& slide = cue.slides.at(i);
        // Wrapped, not cut: the sidebar is narrow and a line of lyrics long.
        QLabel* line = makePanelCaption(u"%1  %2"_s.arg(i + 1).arg(slideLine(slide)), 9, 0,
                                        panelWhite(slide.disabled ? 77 : 153), true);
        // A slide with several lines shows one of them at most in the list, so the tooltip carries
        // them all.
        if (slide.lines.size() > 1)
            line->setToolTip(plainToolTip(slide.lines.join(u'\n')));
        column->addWidget(line);
    }
    return list;
}

// When the selection's click returns 1, the row is played rather than kept selected: the selection
// is emptied, the cue becomes the current one, and it fires its lower third or goes live at the
// first slide. Any other result leaves the selection for the rebuild to draw. The batch merges
// what the engine announces on the way with the request at the end.
void CuePlanSidebar::onCueRowClicked(const QString& cueId)
{
    CueRebuildBatch batch(*this);
    DeleteRouter::instance().setCurrentContext(DeleteRouter::ServiceList);
    if (serviceSelection.click(cueId, visibleCueIds, QApplication::keyboardModifiers()) == 1) {
        clearSelection();
        currentCueId = cueId;
        // By id, not by the index the row was built with: a phone or detection may have
        // changed the running order since.
        const Cue* cue = engine->cueById(cueId);
        if (cue && cue->kind == CueKind::LowerThird && !cue->lowerThirdRef.isEmpty())
            engine->fireLowerThird(cue->lowerThirdRef);
        else
            goLiveById(cueId);
    }
    requestCueRebuild();
}

// Does nothing for a cue that has left the running order; otherwise starts at its first slide,
// index 0.
void CuePlanSidebar::goLiveById(const QString& cueId)
{
    const int index = indexOfCue(cueId);
    if (index >= 0)
        engine->goLive(index, 0);
}

// Takes the id out of the current cue, the selection and its anchor before the removal, so none of
// them names a cue that is gone.
void CuePlanSidebar::deleteCueFromRow(const QString& cueId)
{
    CueRebuildBatch batch(*this);
    if (currentCueId == cueId)
        currentCueId.clear();
    serviceSelection.ids.remove(cueId);
    if (serviceSelection.anchor == cueId)
        serviceSelection.anchor.clear();
    engine->removeCue(cueId);
}

QToolButton* CuePlanSidebar::makeAddCueButton()
{
    auto* button = new QToolButton;
    button->setObjectName(u"AddCueRow2"_s);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIcon(tintedSvgIcon(u"plus.circle"_s, kPanelAccentColor, 13));
    button->setText(tr("Add Cue"));
    button->setFont(uiFont(11));
    button->setCursor(Qt::PointingHandCursor);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setStyleSheet(u"QToolButton#AddCueRow2{background:transparent;color:rgba(255,255,255,0.85);border:none;"
                          "padding:8px 12px;text-align:left;}QToolButton#AddCueRow2:hover{background:#141414;}"
                          "QToolButton#AddCueRow2::menu-indicator{image:none;width:0;}"_s);

    auto* menu = new QMenu(button);
    // Filled as it opens, from the lower thirds of that moment.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillAddCueMenu(menu); });
    button->setMenu(menu);
    return button;
}

void CuePlanSidebar::fillAddCueMenu(QMenu* menu)
{
    // clear() removes the entries but does not delete a submenu that addMenu made as a child, so
    // without this line each opening could leave one more behind.
    qDeleteAll(menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    menu->clear();
    connect(menu->addAction(tr("New Cue…")), &QAction::triggered, this, [this] {
        Cue cue;
        cue.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        cue.title = tr("New Cue");
        cue.kind = CueKind::Custom;
        // One slide with a single empty line, so the new cue has a first slide to go live with.
        cue.slides = {makeTextSlide({QString()}, QString())};
        engine->appendCue(cue);
    });
    menu->addSeparator();
    connect(menu->addAction(tintedSvgIcon(u"text.below.photo"_s, panelWhite(200), 13), tr("New Lower Third…")),
            &QAction::triggered, this, &CuePlanSidebar::newLowerThirdRequested);
    if (engine->lowerThirds.isEmpty())
        return;
    QMenu* add = menu->addMenu(tr("Add Lower Third"));
    for (const LowerThird& lowerThird : engine->lowerThirds) {
        const QString label = lowerThird.title.isEmpty() ? tr("(untitled)") : mnemonicSafe(lowerThird.title);
        // The cue is made when the action runs: each one added gets an id of its own.
        connect(add->addAction(label), &QAction::triggered, this,
                [this, lowerThird] { engine->appendCue(lowerThirdCue(lowerThird)); });
    }
}

} // namespace ryx
