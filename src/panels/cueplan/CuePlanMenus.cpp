// The cue and plan menus, the new-plan input, the two cue editors and the service delete.
#include "panels/cueplan/CuePlanSidebar.h"

#include "appcommon/ConfirmDelete.h"
#include "engine/KelvaneEngine.h"
#include "model/service/SongTiming.h"
#include "panels/PlainText.h"

#include <QActionGroup>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// An input box whose label shows outside text (a cue title) as typed. Empty optional on
// Cancel.
std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label, const QString& initial,
                               bool multiLine)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setInputMode(QInputDialog::TextInput);
    if (multiLine)
        dialog.setOption(QInputDialog::UsePlainTextEditForTextInput);
    dialog.setLabelText(label);
    dialog.setTextValue(initial);
    // The format is changed after setLabelText, since findChildren reaches just the labels that
    // exist by then. Without it a title such as "<b>Grace</b>" would show bold instead of as
    // typed.
    for (QLabel* shown : dialog.findChildren<QLabel*>())
        shown->setTextFormat(Qt::PlainText);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace

// Builds the menu from the cue as it is on opening. The actions hold the cue's id, not its index
// or a pointer, so one picked after the running order has changed still reaches the right cue.
// exec blocks until the menu closes, which keeps the local menu and the batch alive while an
// action runs.
void CuePlanSidebar::showCueMenu(const QString& cueId, QWidget* row, const QPoint& pos)
{
    const Cue* found = engine->cueById(cueId);
    // An id no longer in the order yields a default Cue, so the lines below need no null check;
    // found keeps the lower-third and song entries away from it.
    const Cue cue = found ? *found : Cue{};
    const bool firesLowerThird = found && cue.kind == CueKind::LowerThird && !cue.lowerThirdRef.isEmpty();
    const int index = indexOfCue(cueId);
    const int count = int(engine->runningOrder.size());

    QMenu menu(this);
    if (firesLowerThird) {
        const QString reference = cue.lowerThirdRef;
        connect(menu.addAction(tr("Fire Lower Third")), &QAction::triggered, this,
                [this, reference] { engine->fireLowerThird(reference); });
        connect(menu.addAction(tr("Edit Lower Third…")), &QAction::triggered, this, [this, cueId] { editCue(cueId); });
    } else {
        connect(menu.addAction(tr("Go Live")), &QAction::triggered, this, [this, cueId] { goLiveById(cueId); });
        QAction* edit = menu.addAction(tr("Edit Cue…"));
        edit->setEnabled(bool(m_cueEditorOpener));
        connect(edit, &QAction::triggered, this, [this, cueId] { editCue(cueId); });
    }
    connect(menu.addAction(tr("Duplicate")), &QAction::triggered, this, [this, cueId] { engine->duplicateCue(cueId); });
    menu.addSeparator();
    const bool hasNote = !cue.operatorNote.isEmpty();
    connect(menu.addAction(hasNote ? tr("Edit Note…") : tr("Add Note…")), &QAction::triggered, this,
            [this, cueId] { editCueNote(cueId); });
    if (hasNote) {
        connect(menu.addAction(tr("Clear Note")), &QAction::triggered, this,
                [this, cueId] { engine->setCueOperatorNote(cueId, QString()); });
    }
    if (found && cue.kind == CueKind::Song) {
        QMenu* arrangements = menu.addMenu(tr("Arrangement"));
        auto* group = new QActionGroup(arrangements);
        QAction* standard = arrangements->addAction(tr("Default"));
        standard->setCheckable(true);
        // An empty active id stands for the default arrangement, and applyArrangement is given an
        // empty id to go back to it. The group is exclusive, so at most one entry carries the
        // check mark.
        standard->setChecked(cue.activeArrangementId.isEmpty());
        group->addAction(standard);
        connect(standard, &QAction::triggered, this, [this, cueId] { engine->applyArrangement(cueId, QString()); });
        for (const Arrangement& arrangement : cue.arrangements) {
            QAction* item = arrangements->addAction(mnemonicSafe(arrangement.name));
            item->setCheckable(true);
            item->setChecked(arrangement.id == cue.activeArrangementId);
            group->addAction(item);
            const QString arrangementId = arrangement.id;
            connect(item, &QAction::triggered, this,
                    [this, cueId, arrangementId] { engine->applyArrangement(cueId, arrangementId); });
        }
        arrangements->addSeparator();
        QAction* manage = arrangements->addAction(cue.arrangements.isEmpty() ? tr("New Arrangement…")
                                                                             : tr("Manage Arrangements…"));
        manage->setEnabled(bool(m_arrangementEditorOpener));
        connect(manage, &QAction::triggered, this, [this, cueId] {
            if (m_arrangementEditorOpener)
                m_arrangementEditorOpener(this, cueId);
        });

        // The timing is looked up by the song key, not by the cue id, so cues with the same key
        // share it. Starts that are not empty count as learned and add the entry to forget them.
        const QString key = songTimingKey(cue);
        const bool learned = !loadSongTiming(key).starts.isEmpty();
        connect(menu.addAction(learned ? tr("Edit Learned Timing…") : tr("Learn Timing…")), &QAction::triggered, this,
                [this, cueId] { emit learnTimingRequested(cueId); });
        if (learned) {
            connect(menu.addAction(tr("Forget Learned Timing")), &QAction::triggered, this,
                    [key] { clearSongTiming(key); });
        }
    }
    QMenu* plans = menu.addMenu(tr("Assign to Plan"));
    connect(plans->addAction(tr("Unassigned")), &QAction::triggered, this,
            [this, cueId] { engine->assignCueToServiceTemplate(cueId, QString()); });
    if (!engine->serviceTemplates.isEmpty())
        plans->addSeparator();
    for (const ServiceTemplate& plan : engine->serviceTemplates) {
        const QString planId = plan.id;
        connect(plans->addAction(mnemonicSafe(plan.name)), &QAction::triggered, this,
                [this, cueId, planId] { engine->assignCueToServiceTemplate(cueId, planId); });
    }
    menu.addSeparator();
    QAction* up = menu.addAction(tr("Move Up"));
    // With three cues, index 0 can only move down and index 2 only up; a missing cue has index -1
    // and can do neither.
    up->setEnabled(index > 0);
    connect(up, &QAction::triggered, this, [this, cueId] { moveCueById(cueId, -1); });
    QAction* down = menu.addAction(tr("Move Down"));
    down->setEnabled(index >= 0 && index < count - 1);
    connect(down, &QAction::triggered, this, [this, cueId] { moveCueById(cueId, 1); });
    menu.addSeparator();
    connect(menu.addAction(tr("Delete Cue")), &QAction::triggered, this, [this, cueId] { deleteCueFromRow(cueId); });

    // What the actions change rebuilds the plan once the menu has closed: a rebuild inside
    // the menu's loop could delete the row whose context-menu event is still running.
    CueRebuildBatch batch(*this);
    menu.exec(row->mapToGlobal(pos));
}

// Looks the index up again when the action runs, as the order may have changed since the menu
// opened. The index needs its own check: a missing cue gives -1, and with delta 1 the target would
// be 0, which passes the range test.
void CuePlanSidebar::moveCueById(const QString& cueId, int delta)
{
    const int index = indexOfCue(cueId);
    const int target = index + delta;
    if (index < 0 || target < 0 || target >= engine->runningOrder.size())
        return;
    engine->moveCue(index, target);
}

// The rename box opens from inside the menu's exec, so the batch also holds rebuilds back while it
// is up. A blank name or Cancel changes nothing.
void CuePlanSidebar::showPlanMenu(const QString& planId, const QString& planName, QWidget* header, const QPoint& pos)
{
    QMenu menu(this);
    connect(menu.addAction(tr("Rename Plan…")), &QAction::triggered, this, [this, planId, planName] {
        const std::optional<QString> name = askText(this, tr("Rename Plan"), tr("Plan name"), planName, false);
        if (name && !name->trimmed().isEmpty())
            engine->renameServiceTemplate(planId, *name);
    });
    connect(menu.addAction(tr("Delete Plan")), &QAction::triggered, this,
            [this, planId] { engine->deleteServiceTemplate(planId); });
    CueRebuildBatch batch(*this);
    menu.exec(header->mapToGlobal(pos));
}

void CuePlanSidebar::newServicePlan()
{
    const std::optional<QString> name = askText(this, tr("New Service Plan"), tr("Plan name"), tr("Service Plan"), false);
    if (name && !name->trimmed().isEmpty())
        engine->saveRunningOrderAsTemplate(*name);
}

// Both edit entries of the cue menu end here. A lower-third cue with a reference is edited through
// the signal, which carries that reference; other cues go to the opener, and nothing happens while
// none is set.
void CuePlanSidebar::editCue(const QString& cueId)
{
    const Cue* cue = engine->cueById(cueId);
    if (!cue)
        return;
    if (cue->kind == CueKind::LowerThird && !cue->lowerThirdRef.isEmpty()) {
        emit lowerThirdEditRequested(cue->lowerThirdRef);
        return;
    }
    if (m_cueEditorOpener)
        m_cueEditorOpener(this, cueId);
}

void CuePlanSidebar::editCueNote(const QString& cueId)
{
    const Cue* cue = engine->cueById(cueId);
    if (!cue)
        return;
    // The cue pointer is read before the dialog and not after it: the dialog runs its own event
    // loop, in which the running order may change. Afterwards only the id is used.
    const std::optional<QString> note =
        askText(this, tr("Operator Note"), tr("Note for \"%1\"").arg(cue->title), cue->operatorNote, true);
    // Cancel keeps the old note, while OK on an emptied or all-blank box trims to an empty string,
    // the same value Clear Note sets.
    if (note)
        engine->setCueOperatorNote(cueId, note->trimmed());
}

void CuePlanSidebar::deleteSelectedCues()
{
    const QStringList targets = deleteTargets(serviceSelection, visibleCueIds, currentCueId);
    QStringList ids;
    QStringList titles;
    for (const QString& id : targets) {
        // Ids without a cue are dropped, so the titles put to the user match the ids to be removed
        // one for one.
        if (const Cue* cue = engine->cueById(id)) {
            ids.append(id);
            titles.append(cue->title);
        }
    }
    if (!confirmDelete(this, titles, tr("the service")))
        return;
    // Begun after the question, so the plan keeps following the engine while the dialog is open.
    // The removals then share a single rebuild, and the request at the end redraws the cleared
    // selection even if the engine announces nothing.
    CueRebuildBatch batch(*this);
    clearSelection();
    if (ids.contains(currentCueId))
        currentCueId.clear();
    for (const QString& id : ids)
        engine->removeCue(id);
    requestCueRebuild();
}

} // namespace ryx
