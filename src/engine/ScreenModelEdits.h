#pragma once

#include "model/ScreenModel.h"

#include <QString>

// The naming and id rules of screens and outputs, and adding a screen. The model is only
// read except by addScreen and addDefaultScreens.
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

} // namespace ryx
