#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace ryx {

class CuePlanSidebar;
class KelvaneEngine;

// Shows the dialog modal, deleted once closed, without a loop of its own: the outputs,
// timers and engine keep running on the one the window runs.
void openModal(QDialog* dialog);

// The cue form over the parent: a new cue for an empty id, else that cue (a gone id opens
// nothing).
void openCueDialog(KelvaneEngine* engine, QWidget* parent, const QString& cueId);
// The song form over the parent: a new song for an empty id, else that library song.
void openSongDialog(KelvaneEngine* engine, QWidget* parent, const QString& songId);
void openArrangementDialog(KelvaneEngine* engine, QWidget* parent, const QString& cueId);

// Hands the sidebar the three dialogs it cannot build, which enables the items opening them.
void installDialogOpeners(CuePlanSidebar& sidebar, KelvaneEngine* engine);

} // namespace ryx
