#include "app/shell/DialogOpeners.h"

#include "dialogs/AddCueDialog.h"
#include "dialogs/ArrangementEditorDialog.h"
#include "dialogs/CreateSongDialog.h"
#include "engine/KelvaneEngine.h"
#include "panels/cueplan/CuePlanSidebar.h"

namespace ryx {

void openModal(QDialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    dialog->open();
}

void openCueDialog(KelvaneEngine* engine, QWidget* parent, const QString& cueId)
{
    const Cue* cue = nullptr;
    if (!cueId.isEmpty()) {
        cue = engine->cueById(cueId);
        if (!cue)
            return;
    }
    openModal(new AddCueDialog(engine, parent, cue));
}

void openSongDialog(KelvaneEngine* engine, QWidget* parent, const QString& songId)
{
    // Modal for the sidebar too: an edit open twice would save over itself.
    openModal(new CreateSongDialog(engine, parent, songId));
}

void openArrangementDialog(KelvaneEngine* engine, QWidget* parent, const QString& cueId)
{
    openModal(new ArrangementEditorDialog(engine, cueId, parent));
}

void installDialogOpeners(CuePlanSidebar& sidebar, KelvaneEngine* engine)
{
    sidebar.setCueEditorOpener(
        [engine](QWidget* parent, const QString& cueId) { openCueDialog(engine, parent, cueId); });
    sidebar.setArrangementEditorOpener(
        [engine](QWidget* parent, const QString& cueId) { openArrangementDialog(engine, parent, cueId); });
    sidebar.setSongEditorOpener(
        [engine](QWidget* parent, const QString& songId) { openSongDialog(engine, parent, songId); });
}

} // namespace ryx
