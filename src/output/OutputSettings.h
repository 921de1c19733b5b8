#pragma once

#include "model/screens/Output.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

// How each output is shown (enabled, display mode, colour, corner pin, hidden layers,
// program backdrop): one Output per output id, kept as compact JSON under
// "screen/output/<id>" in the settings. GUI thread only.
namespace ryx {

// The stored record, or for an absent or empty value an enabled default whose id and
// name are the requested id. A value that is no JSON object reads as an empty object.
Output readOutputSettings(const QString& outputId);
// Stores the record under `outputId`, whatever the record's own id. Announces nothing.
void writeOutputSettings(const QString& outputId, const Output& output);
// While held, records are set on one long-lived settings object and the settings file is
// written only when the hold ends: a drag or slide stores every step without writing the
// file on each (a file write costs more than a tenth of a frame). Readers in this process
// see each value at once either way; any other settings object opened meanwhile writes
// the file as it opens. Ending a hold that is not held does nothing.
void holdOutputSettingsSync();
void endOutputSettingsSync();
// A settings value, read through the held settings object while a hold is on, so that
// readers called on each step of a drag do not write the file.
QVariant outputSettingsValue(const QString& key);

// The hidden layers of the id's record, as readOutputSettings would give them, from a
// copy that the two functions above keep current (writeOutputSettings is the only writer
// of these records), so per-frame callers do not parse settings.
std::optional<QStringList> storedHiddenLayers(const QString& outputId);

// The id under which the screen setup edits its current output: the selected output,
// else the selected role's key, else "<role>-mirror-<index>" for a selected mirror.
QString outputIdForSelection(const QString& selectedOutputId, const QString& roleKey, int mirrorIndex);
// Reads the id's record, applies the edit, writes it back and announces the id on the
// output bus, in that order.
void editOutputSettings(const QString& outputId, const std::function<void(Output&)>& edit);

} // namespace ryx
