#pragma once

#include "model/screens/ScreenModel.h"

#include <QString>

#include <optional>

// The naming and id rules of screens and outputs, the lookups of the screen setup, and
// adding and putting back screens and outputs. The model is only read except by
// addScreen, addDefaultScreens, setOutputKind and reinsertOutput; none of them saves or
// announces anything.
namespace ryx {

// The role's display name followed by " Main".
QString defaultScreenName(int role);
// "<Role> Output", else "<Role> Output 2", 3, ... whichever no output is named yet.
QString defaultOutputName(const ScreenModel& model, int role);
// "<role>-1", "<role>-2", ... whichever no output uses yet.
QString uniqueOutputId(const ScreenModel& model, int role);
// "<role>-main", else "<role>-main-2", 3, ... whichever no screen uses yet.
QString uniqueScreenId(const ScreenModel& model, int role);

// Appends a placeholder output for the role (named `outputName` trimmed, or the default
// name) and attaches it to the first screen of that role, creating the screen when the
// role has none. Returns the new output's id.
QString addScreen(ScreenModel& model, int role, const QString& outputName);

// The configuration of a library without screens: an audience and a stage screen with one
// placeholder output each, the outputs taking the ids "audience" and "stage". Outputs
// already in the model stay as they are and unattached; a new output keeps the id
// addScreen gave it when one of them already uses "audience" or "stage", so output ids
// stay unique.
void addDefaultScreens(ScreenModel& model);

// Position of the first output with the id.
std::optional<int> findOutputIndex(const ScreenModel& model, const QString& outputId);
// Role and id of the first screen, in list order, with an assignment naming the output.
std::optional<ScreenRole> roleOfOutput(const ScreenModel& model, const QString& outputId);
QString screenIdOfOutput(const ScreenModel& model, const QString& outputId); // empty: none
// Sets the kind (an OutputKind value) of the first output with the id, if any.
void setOutputKind(ScreenModel& model, const QString& outputId, int kind);
// The role's default screen name, else "<Role> Screen 2", 3, ... whichever no screen of
// any role is named yet.
QString uniqueScreenName(const ScreenModel& model, ScreenRole role);
// Puts a removed output back with its assignment: on the screen `screenId`, else the
// first screen of the role, else a new screen of the role (with `screenId` when given).
// Nothing happens when an output with the same id is in the model.
void reinsertOutput(ScreenModel& model, const Output& output, const QString& screenId,
                    const OutputAssignmentMode& mode, ScreenRole role);

} // namespace ryx
