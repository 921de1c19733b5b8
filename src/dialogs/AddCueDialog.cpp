#include "dialogs/AddCueDialog.h"

#include "engine/KelvaneEngine.h"

using namespace Qt::StringLiterals;

namespace ryx {

AddCueDialog::AddCueDialog(KelvaneEngine* engine, QWidget* parent, const Cue* cue)
    : QDialog(parent)
    , engine_(engine)
{
    if (cue) {
        working_ = *cue;
        editedId_ = cue->id;
    }
}

void AddCueDialog::commitCue()
{
    accept();
}

int AddCueDialog::kindIndex(CueKind) { return 8; }
CueKind AddCueDialog::kindAt(int) { return CueKind::Custom; }

} // namespace ryx
