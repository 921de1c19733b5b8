#pragma once

#include "model/screens/ScreenModel.h"

#include <QList>
#include <QString>

// The screen setup's own edits of the screen model: a new screen for a role, renaming an
// output and removing one. None of them saves or announces anything.
namespace ryx {

// A screen a removal deleted, as it was without its assignments, and where it stood.
struct RemovedScreen {
    Screen screen;
    int index = -1;
};

// Appends a placeholder output and a new screen of the role carrying it; the screen is
// named `name` trimmed, or the role's first free screen name. Returns the screen's id.
QString addNewScreen(ScreenModel& model, int role, const QString& name);
// Names the first output with the id `name` trimmed (a blank name changes nothing), and the
// first screen whose only assignment is that output.
void renameOutput(ScreenModel& model, const QString& outputId, const QString& name);
// Removes every output with the id and every assignment naming it, then each screen this
// left without assignments unless it is its role's first; nothing else. Returns the
// screens removed, in their former order.
QList<RemovedScreen> removeOutput(ScreenModel& model, const QString& outputId);

} // namespace ryx
