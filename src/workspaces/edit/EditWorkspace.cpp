#include "workspaces/edit/EditWorkspace.h"

#include "dialogs/AddCueDialog.h"
#include "engine/KelvaneEngine.h"
#include "model/ColorText.h"
#include "model/JsonRead.h"
#include "model/service/CueNames.h"
#include "model/service/TextSlide.h"
#include "panels/PanelWidgets.h"
#include "panels/PlainText.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"
#include "workspaces/edit/CueKindIcon.h"
#include "workspaces/edit/CueLabelColors.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QColor kAccent(200, 16, 46);
const QColor kIdleIcon(255, 255, 255, 140);

QFrame* verticalDivider()
{
    QFrame* divider = makeDivider(false);
    divider->setFrameShape(QFrame::VLine);
    return divider;
}

QString liveCueId(const KelvaneEngine* engine)
{
    const Cue* live = engine->liveCue();
    return live ? live->id : QString();
}

} // namespace

EditWorkspace::EditWorkspace(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
    , engine(engine)
{
    setObjectName(u"EditRoot"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#EditRoot{background:%1;}"_s.arg(QColor(15, 15, 15).name()));
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* sidebar = new QWidget;
    sidebar->setObjectName(u"Sidebar"_s);
    sidebar->setFixedWidth(240);
    sidebar->setStyleSheet(u"#Sidebar{background:%1;}"_s.arg(QColor(8, 8, 8).name()));
    auto* column = new QVBoxLayout(sidebar);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget;
    header->setObjectName(u"Sidebar"_s);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 8, 12, 8);
    headerRow->setSpacing(6);
    auto* pencil = new QLabel;
    pencil->setPixmap(tintedSvgPixmap(u"pencil"_s, kAccent, 13));
    headerRow->addWidget(pencil);
    headerRow->addWidget(makeMonoCaption(tr("EDIT"), 10, 2, QColor(255, 255, 255, 153)));
    headerRow->addStretch();
    countLabel = makeMonoCaption(QString(), 9, 0, QColor(255, 255, 255, 102));
    headerRow->addWidget(countLabel);
    column->addWidget(header);
    column->addWidget(makeDivider(true));

    auto* railScroll = new QScrollArea;
    railScroll->setWidgetResizable(true);
    railScroll->setFrameShape(QFrame::NoFrame);
    railContainer = new QWidget;
    railContainer->setObjectName(u"Sidebar"_s);
    auto* railLayout = new QVBoxLayout(railContainer);
    railLayout->setContentsMargins(8, 8, 8, 8);
    railLayout->setSpacing(2);
    railScroll->setWidget(railContainer);
    column->addWidget(railScroll, 1);
    column->addWidget(makeDivider(true));

    auto* addButton = new QToolButton;
    addButton->setObjectName(u"AddCueRow"_s);
    addButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addButton->setIcon(tintedSvgIcon(u"record.circle"_s, kAccent, 13));
    addButton->setText(tr("Add Cue"));
    addButton->setFont(uiFont(11));
    addButton->setCursor(Qt::PointingHandCursor);
    addButton->setStyleSheet(
        u"QToolButton#AddCueRow{background:transparent;color:rgba(255,255,255,0.85);border:none;"
        "padding:8px 12px;text-align:left;}QToolButton#AddCueRow:hover{background:#141414;}"_s);
    connect(addButton, &QToolButton::clicked, this, &EditWorkspace::addCue);
    column->addWidget(addButton);

    root->addWidget(sidebar);
    root->addWidget(verticalDivider());
    detailHolder = new QWidget;
    auto* holderLayout = new QVBoxLayout(detailHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->setSpacing(0);
    detailArea = makeDetailArea(detailHolder);
    holderLayout->addWidget(detailArea);
    root->addWidget(detailHolder, 1);

    connect(engine, &KelvaneEngine::presentationChanged, this, [this] {
        rebuildCueList();
        showDetail();
    });
    // A slide step inside the live cue changes nothing the rail shows.
    connect(engine, &KelvaneEngine::liveChanged, this, &EditWorkspace::followLive);

    if (const Cue* live = engine->liveCue())
        selectedCueId = live->id;
    else if (!engine->runningOrder.isEmpty())
        selectedCueId = engine->runningOrder.first().id;
    rebuildCueList();
    showDetail();
}

EditWorkspace::~EditWorkspace() = default;

void EditWorkspace::rebuildCueList()
{
    countLabel->setText(QString::number(engine->runningOrder.size()));
    // Rows are hidden and deleted later: a rebuild may come from a row's own click or menu.
    auto* layout = static_cast<QVBoxLayout*>(railContainer->layout());
    clearLayout(layout);
    rows.clear();
    railLiveId = liveCueId(engine);
    rows.reserve(engine->runningOrder.size());
    for (int i = 0; i < engine->runningOrder.size(); ++i)
        addCueRow(i, railLiveId);
    layout->addStretch();
}

void EditWorkspace::addCueRow(int position, const QString& liveId)
{
    const Cue& cue = engine->runningOrder.at(position);
    const bool selected = cue.id == selectedCueId;
    CueRowView view;
    view.cueId = cue.id;
    view.kind = static_cast<int>(cue.kind);

    auto* row = new QToolButton;
    row->setObjectName(u"CueRow"_s);
    row->setCursor(Qt::PointingHandCursor);
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->setMinimumHeight(44);
    row->setStyleSheet(u"QToolButton#CueRow{border:none;border-radius:4px;padding:0;text-align:left;background:%1;}"_s.arg(
        selected ? u"rgba(200,16,46,0.20)"_s : u"transparent"_s));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 5, 8, 5);
    layout->setSpacing(6);
    if (selected) {
        auto* bar = new QFrame;
        bar->setFixedWidth(2);
        bar->setStyleSheet(u"background:%1;"_s.arg(kAccent.name()));
        layout->addWidget(bar);
    }
    view.kindIcon = new QLabel;
    view.kindIcon->setFixedWidth(14);
    layout->addWidget(view.kindIcon);

    auto* text = new QVBoxLayout;
    text->setContentsMargins(0, 0, 0, 0);
    text->setSpacing(1);
    auto* title = new QLabel;
    setPlainLabelText(title, cue.title);
    title->setFont(uiFont(12));
    title->setStyleSheet(u"color:rgba(255,255,255,%1);"_s.arg(selected ? u"1.0"_s : u"0.85"_s));
    text->addWidget(title);
    auto* detail = new QLabel;
    setPlainLabelText(detail, tr("%1 · %2 slides").arg(cueKindName(cue.kind)).arg(cue.slides.size()));
    detail->setFont(monoFont(9));
    detail->setStyleSheet(u"color:rgba(255,255,255,0.4);"_s);
    text->addWidget(detail);
    layout->addLayout(text, 1);
    view.badgeIndex = layout->count();

    if (!cue.labelColor.isEmpty()) {
        auto* dot = new QLabel;
        dot->setObjectName(u"CueLabelDot"_s);
        dot->setFixedWidth(10);
        dot->setPixmap(colorSwatchPixmap(parseHexColor(cue.labelColor), 10));
        layout->addWidget(dot);
    }
    view.row = row;
    view.layout = layout;
    setRowLive(view, cue.id == liveId);

    const QString cueId = cue.id;
    connect(row, &QToolButton::clicked, this, [this, cueId] { selectCue(cueId); });
    row->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(row, &QWidget::customContextMenuRequested, this,
            [this, cueId, row](const QPoint& pos) { showRowMenu(cueId, row, pos); });
    railContainer->layout()->addWidget(row);
    rows.append(view);
}

void EditWorkspace::setRowLive(CueRowView& view, bool live)
{
    view.live = live;
    view.kindIcon->setPixmap(fadedSvgPixmap(cueKindIcon(view.kind), live ? kAccent : kIdleIcon, 13));
    if (live && !view.liveBadge) {
        QLabel* badge = makeMonoCaption(tr("LIVE"), 8, 0, Qt::white);
        badge->setObjectName(u"CueLiveBadge"_s);
        badge->setStyleSheet(u"color:white;background:%1;border-radius:6px;padding:1px 4px;"_s.arg(kAccent.name()));
        view.layout->insertWidget(view.badgeIndex, badge);
        view.liveBadge = badge;
    } else if (!live && view.liveBadge) {
        view.layout->removeWidget(view.liveBadge);
        view.liveBadge->hide();
        view.liveBadge->deleteLater();
        view.liveBadge = nullptr;
    }
}

void EditWorkspace::followLive()
{
    const QString liveId = liveCueId(engine);
    if (liveId == railLiveId)
        return;
    railLiveId = liveId;
    for (CueRowView& view : rows) {
        const bool live = !liveId.isEmpty() && view.cueId == liveId;
        if (live != view.live)
            setRowLive(view, live);
    }
}

void EditWorkspace::selectCue(const QString& cueId)
{
    selectedCueId = cueId;
    rebuildCueList();
    showDetail();
}

void EditWorkspace::showRowMenu(const QString& cueId, QToolButton* row, const QPoint& pos)
{
    // Not exec(): a change that rebuilds the rail while the menu is open deletes the row and
    // its menu with it, and no nested loop of the row's may be on the stack then.
    auto* menu = new QMenu(row);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* edit = menu->addAction(tr("Edit Cue…"));
    connect(edit, &QAction::triggered, this, [this, cueId] { openCueEditor(cueId); });
    QMenu* colors = menu->addMenu(tr("Label Color"));
    const Cue* cue = engine->cueById(cueId);
    fillLabelColorMenu(colors, cue ? cue->labelColor : QString(), [this, cueId](const QString& colorText) {
        const Cue* current = engine->cueById(cueId);
        if (!current)
            return;
        Cue copy = *current;
        copy.labelColor = colorText;
        engine->updateCue(copy);
    });
    menu->popup(row->mapToGlobal(pos));
}

void EditWorkspace::openCueEditor(const QString& cueId)
{
    QTimer::singleShot(0, this, [this, cueId] {
        const Cue* cue = engine->cueById(cueId);
        if (!cue)
            return;
        // The dialog edits its own copy and commits it through the engine.
        AddCueDialog dialog(engine, this, cue);
        dialog.exec();
    });
}

void EditWorkspace::addCue()
{
    Cue cue;
    cue.id = newId();
    cue.title = u"New Cue"_s;
    cue.kind = CueKind::Custom;
    cue.slides = {makeTextSlide({QString()}, QString())};
    engine->appendCue(cue);
    selectCue(cue.id);
}

} // namespace ryx
