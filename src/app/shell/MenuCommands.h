#pragma once

#include <QString>

class QWidget;

namespace ryx {

class KelvaneEngine;

enum class EditCommand { Undo, Redo, Cut, Copy, Paste, SelectAll };

// Runs the command on the focus widget when it is a line edit, else a rich-text edit (or a
// subclass), else a plain-text edit; any other widget, or none, is left alone. True when
// one of them took it.
bool applyEditCommand(QWidget* focus, EditCommand command);

// The cue the arrangement editor opens: the live cue when it is a song, otherwise the first
// song cue of the running order; empty when the order holds no song cue.
QString arrangementCueId(const KelvaneEngine& engine);

// The first folder holding speech models, else the application data folder's "models"
// (made with its parents when missing).
QString ensureSpeechModelFolder();

} // namespace ryx
