/*
 * Builds the Edit page and runs its cue rail: one row per cue, the selection, the LIVE marks, the
 * row menu and adding cues. When the presentation changes, each cue is reduced to a comparable
 * look, rows with an equal look are kept, and the slide pane is refreshed after the rail. When
 * only the live cue changes, the existing rows are restyled in place. The selected id is shared by
 * rail and pane, so it has to be set before either is refreshed.
 */
#include "workspaces/edit/EditWorkspace.h"

#include "dialogs/AddCueDialog.h"
#include "engine/KelvaneEngine.h"
#include "model/ColorText.h"
#include "model/JsonRead.h"
#include "model/service/TextSlide.h"
#include "panels/ElidedLabel.h"
#include "panels/PlainText.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"
#include "workspaces/edit/CueKindIcon.h"
#include "workspaces/edit/CueLabelColors.h"
#include "workspaces/edit/ShownCueWords.h"

#include <QApplication>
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

// Empty when nothing is live. Callers test for that before comparing, so a cue with an empty id is
// not marked LIVE by matching "nothing".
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
    // A plain QWidget subclass does not paint a style sheet background unless this attribute is
    // set.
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
    // Shares the sidebar's object name, so the sidebar's `#Sidebar` rule, which also reaches
    // descendants, paints it the same colour. The rail container does likewise.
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
    // The rows' styles in one sheet, each part picked by its name and the selection by a
    // property: a sheet per widget is parsed and matched again for every part of every row.
    railContainer->setStyleSheet(
        u"QToolButton#CueRow{border:none;border-radius:4px;padding:0;text-align:left;background:transparent;}"
        u"QToolButton#CueRow[selected=\"true\"]{background:rgba(200,16,46,0.20);}"
        u"QFrame#CueSelectionBar{background:%1;}"
        u"QLabel#CueTitle{color:rgba(255,255,255,0.85);}"
        u"QLabel#CueTitle[selected=\"true\"]{color:rgba(255,255,255,1.0);}"
        u"QLabel#CueDetail{color:rgba(255,255,255,0.4);}"
        u"QLabel#CueLiveBadge{color:white;background:%1;border-radius:6px;padding:1px 4px;}"_s.arg(kAccent.name()));
    auto* railLayout = new QVBoxLayout(railContainer);
    railLayout->setContentsMargins(8, 8, 8, 8);
    railLayout->setSpacing(2);
    // The trailing stretch takes the spare height, so a few rows sit at the top instead of
    // spreading out.
    railLayout->addStretch();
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
    // An empty first area: showDetail() reads the current area's widget and geometry before
    // replacing it, so one has to exist before the first call.
    detailArea = makeDetailArea(detailHolder);
    holderLayout->addWidget(detailArea);
    root->addWidget(detailHolder, 1);

    connect(engine, &KelvaneEngine::presentationChanged, this, [this] {
        rebuildCueList();
        showDetail();
    });
    // A slide step inside the live cue changes nothing the rail shows.
    connect(engine, &KelvaneEngine::liveChanged, this, &EditWorkspace::followLive);

    // Starts on the live cue, else on the first in the running order. With an empty order the id
    // stays empty and the pane shows its placeholder.
    if (const Cue* live = engine->liveCue())
        selectedCueId = live->id;
    else if (!engine->runningOrder.isEmpty())
        selectedCueId = engine->runningOrder.first().id;
    rebuildCueList();
    showDetail();
}

EditWorkspace::~EditWorkspace() = default;

// Brings the rail in line with the running order in three steps: take the look of each cue, return
// early if all looks match the rows in order, otherwise reuse matching rows and make the rest.
// Going from A, B, C to C, A, B makes no row; the three are only laid out again.
void EditWorkspace::rebuildCueList()
{
    countLabel->setText(QString::number(engine->runningOrder.size()));
    const QString liveId = liveCueId(engine);
    // Recorded before the early return below, since followLive() compares against it to decide
    // whether the rows are out of date.
    railLiveId = liveId;
    const qsizetype count = engine->runningOrder.size();
    QList<CueRowLook> looks;
    looks.reserve(count);
    for (int i = 0; i < count; ++i)
        looks.append(cueRowLook(i));

    // Most changes leave every row as it shows: only the LIVE state may have moved.
    bool same = looks.size() == rows.size();
    for (qsizetype i = 0; same && i < count; ++i)
        same = rows.at(i).look == looks.at(i);
    if (same) {
        for (CueRowView& view : rows) {
            const bool live = !liveId.isEmpty() && view.look.cueId == liveId;
            if (live != view.live)
                setRowLive(view, live);
        }
        return;
    }

    // Rows whose look is unchanged are kept wherever they move to; the others are made anew.
    QHash<QString, qsizetype> oldRows;
    oldRows.reserve(rows.size());
    // Walked backwards because a later insert replaces an earlier one: if rows 2 and 5 share an
    // id, the map ends up with 2, the first.
    for (qsizetype i = rows.size() - 1; i >= 0; --i)
        oldRows.insert(rows.at(i).look.cueId, i);
    // Marks old rows already claimed, so two cues with the same id cannot both take one widget;
    // the second gets a new row.
    QList<bool> kept(rows.size(), false);
    QList<qsizetype> keptAt(count, -1);
    qsizetype made = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const CueRowLook& look = looks.at(i);
        const auto found = oldRows.constFind(look.cueId);
        if (found != oldRows.cend() && !kept.at(*found) && rows.at(*found).look == look) {
            kept[*found] = true;
            keptAt[i] = *found;
        } else {
            // Compared with half the rail below: of 10 cues, 6 new rows give 12 > 10 and fill it
            // hidden, while 5 give 10 and do not. Moving the selection in that rail makes just 2,
            // the row losing it and the row gaining it.
            ++made;
        }
    }
    // Rows shown one by one are styled and laid out one by one; when most are new, the rail
    // is filled out of sight and shown once instead, which costs the kept rows a new show.
    // Not while a row has the keyboard focus, which hiding would move away.
    const bool fillHidden = made * 2 > count && railContainer->isVisible() &&
                            !railContainer->isAncestorOf(QApplication::focusWidget());
    if (fillHidden)
        railContainer->hide();
    QList<CueRowView> next;
    next.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const CueRowLook& look = looks.at(i);
        const bool live = !liveId.isEmpty() && look.cueId == liveId;
        if (keptAt.at(i) >= 0) {
            // A copy that points to the same widgets. Changes to its LIVE state and badge pointer
            // must land here, as this copy goes into the new list and the old entry is dropped.
            CueRowView view = rows.at(keptAt.at(i));
            if (view.live != live)
                setRowLive(view, live);
            next.append(view);
        } else {
            next.append(makeCueRow(look, live));
        }
    }
    // Replaced rows are hidden and deleted later: a rebuild may come from a row's own click
    // or menu, which goes with it.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!kept.at(i)) {
            rows.at(i).row->hide();
            rows.at(i).row->deleteLater();
        }
    }
    QLayout* layout = railContainer->layout();
    // Deleting a layout item leaves its widget alone, so kept rows survive as children of the
    // container. This also removes the old stretch, which is why one is added again after the
    // rows.
    while (QLayoutItem* item = layout->takeAt(0))
        delete item;
    for (const CueRowView& view : std::as_const(next))
        layout->addWidget(view.row);
    static_cast<QVBoxLayout*>(layout)->addStretch();
    // Replaced only now, because the steps above still need the old list to find kept rows and
    // retire the others.
    rows = std::move(next);
    if (fillHidden)
        railContainer->show();
}

// Equality of this look decides whether a row is kept, so anything a row displays, apart from its
// LIVE state, has to be in it. A displayed value left out would stay stale on a kept row.
EditWorkspace::CueRowLook EditWorkspace::cueRowLook(int position) const
{
    const Cue& cue = engine->runningOrder.at(position);
    CueRowLook look;
    look.cueId = cue.id;
    look.title = cue.title;
    look.kind = static_cast<int>(cue.kind);
    look.kindText = shownCueKind(cue);
    look.slides = cue.slides.size();
    look.labelColor = cue.labelColor;
    look.selected = cue.id == selectedCueId;
    return look;
}

EditWorkspace::CueRowView EditWorkspace::makeCueRow(const CueRowLook& look, bool live)
{
    // Every part is made under the row it shows in, styled by the rail's one sheet through
    // its name and `selected` property; the row is shown, and so styled, once it is whole.
    CueRowView view;
    view.look = look;
    const QVariant selected(look.selected);

    auto* row = new QToolButton(railContainer);
    row->setObjectName(u"CueRow"_s);
    // Set before the row is first styled: a later property change would not restyle it by itself.
    // It never needs one, since a changed selection changes the look and the row is made anew.
    row->setProperty("selected", selected);
    row->setCursor(Qt::PointingHandCursor);
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A tool button's size hint comes from its own text and icon, both empty here, not from the
    // layout inside it. This minimum is what gives the two text lines their room.
    row->setMinimumHeight(44);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 5, 8, 5);
    layout->setSpacing(6);
    if (look.selected) {
        auto* bar = new QFrame(row);
        bar->setObjectName(u"CueSelectionBar"_s);
        bar->setFixedWidth(2);
        layout->addWidget(bar);
    }
    view.kindIcon = new QLabel(row);
    view.kindIcon->setFixedWidth(14);
    layout->addWidget(view.kindIcon);

    auto* text = new QVBoxLayout;
    text->setContentsMargins(0, 0, 0, 0);
    text->setSpacing(1);
    auto* title = new ElidedLabel(look.title, row);
    title->setObjectName(u"CueTitle"_s);
    title->setProperty("selected", selected);
    title->setFont(uiFont(12));
    text->addWidget(title);
    auto* detail = new QLabel(row);
    detail->setObjectName(u"CueDetail"_s);
    setPlainLabelText(detail, u"%1 · %2"_s.arg(look.kindText, slideCountText(look.slides)));
    detail->setFont(monoFont(9));
    text->addWidget(detail);
    layout->addLayout(text, 1);
    // Taken after the text and before the colour dot, so the badge lands between them: index 2 in
    // a plain row, 3 in a selected one, whose bar comes first.
    view.badgeIndex = layout->count();

    if (!look.labelColor.isEmpty()) {
        auto* dot = new QLabel(row);
        dot->setObjectName(u"CueLabelDot"_s);
        dot->setFixedWidth(10);
        dot->setPixmap(colorSwatchPixmap(parseHexColor(look.labelColor), 10));
        layout->addWidget(dot);
    }
    view.row = row;
    view.layout = layout;
    // Needed for rows that are not live too, since this is what draws the kind icon. It uses the
    // icon, row, layout and badge index, so those are filled in first.
    setRowLive(view, live);

    // The handlers hold the id and not the position, because a kept row can move to another place
    // in the order.
    const QString cueId = look.cueId;
    connect(row, &QToolButton::clicked, this, [this, cueId] { selectCue(cueId); });
    row->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(row, &QWidget::customContextMenuRequested, this,
            [this, cueId, row](const QPoint& pos) { showRowMenu(cueId, row, pos); });
    return view;
}

// Redraws the icon and adds or removes the badge. The badge pointer tells whether one exists, so
// repeating a call with the same state adds no second badge.
void EditWorkspace::setRowLive(CueRowView& view, bool live)
{
    view.live = live;
    view.kindIcon->setPixmap(fadedSvgPixmap(cueKindIcon(view.look.kind), live ? kAccent : kIdleIcon, 13));
    if (live && !view.liveBadge) {
        auto* badge = new QLabel(tr("LIVE"), view.row);
        badge->setObjectName(u"CueLiveBadge"_s);
        badge->setFont(monoFontSpaced(8, 0));
        view.layout->insertWidget(view.badgeIndex, badge);
        view.liveBadge = badge;
    } else if (!live && view.liveBadge) {
        // Taken out and hidden at once so the row closes up now; the deletion waits for the event
        // loop. The pointer is cleared so that going live again makes a fresh badge.
        view.layout->removeWidget(view.liveBadge);
        view.liveBadge->hide();
        view.liveBadge->deleteLater();
        view.liveBadge = nullptr;
    }
}

// Moves the LIVE mark without a rebuild: when live passes from A to B, A loses its badge and B
// gains one. When nothing is live, the id is empty and the old mark is cleared. Selection and
// slide pane stay as they are.
void EditWorkspace::followLive()
{
    const QString liveId = liveCueId(engine);
    if (liveId == railLiveId)
        return;
    railLiveId = liveId;
    for (CueRowView& view : rows) {
        const bool live = !liveId.isEmpty() && view.look.cueId == liveId;
        if (live != view.live)
            setRowLive(view, live);
    }
}

void EditWorkspace::selectCue(const QString& cueId)
{
    // Set first, as both calls below read it: the rail for the selected look, the pane for the cue
    // to show.
    selectedCueId = cueId;
    rebuildCueList();
    showDetail();
}

void EditWorkspace::showRowMenu(const QString& cueId, QToolButton* row, const QPoint& pos)
{
    // Not exec(): a change that rebuilds the rail while the menu is open deletes the row and
    // its menu with it, and no nested loop of the row's may be on the stack then.
    auto* menu = new QMenu(row);
    // popup() returns at once, so the menu has to delete itself when it closes; otherwise each
    // right-click would leave one behind under a kept row.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* edit = menu->addAction(tr("Edit Cue…"));
    connect(edit, &QAction::triggered, this, [this, cueId] { openCueEditor(cueId); });
    QMenu* colors = menu->addMenu(tr("Label Color"));
    const Cue* cue = engine->cueById(cueId);
    // The cue found above serves only to tick the current colour. The callback looks it up again,
    // as it may have changed or gone while the menu was open.
    fillLabelColorMenu(colors, cue ? cue->labelColor : QString(), [this, cueId](const QString& colorText) {
        const Cue* current = engine->cueById(cueId);
        if (!current)
            return;
        // Copies the cue as it stands now and changes one field, so edits made while the menu was
        // open are carried along.
        Cue copy = *current;
        copy.labelColor = colorText;
        engine->updateCue(copy);
    });
    menu->popup(row->mapToGlobal(pos));
}

void EditWorkspace::openCueEditor(const QString& cueId)
{
    // With the workspace as context, the call is dropped if the workspace is destroyed before the
    // timer fires.
    QTimer::singleShot(0, this, [this, cueId] {
        const Cue* cue = engine->cueById(cueId);
        if (!cue)
            return;
        // The dialog edits its own copy and commits it through the engine.
        AddCueDialog dialog(engine, this, cue);
        dialog.exec();
    });
}

// Appends a custom cue with a single blank text slide, so its pane has a tile to click. The id is
// made here because it is needed again for the selection.
void EditWorkspace::addCue()
{
    Cue cue;
    cue.id = newId();
    cue.title = u"New Cue"_s;
    cue.kind = CueKind::Custom;
    cue.slides = {makeTextSlide({QString()}, QString())};
    engine->appendCue(cue);
    // Comes after the append, since the pane looks the cue up in the engine and would otherwise
    // show the placeholder.
    selectCue(cue.id);
}

} // namespace ryx
