#pragma once

#include <QString>

#include <functional>
#include <optional>

class QMimeData;

namespace ryx {

// A cue row drags plain text "cue:" and the cue's id; nothing else is set or read.
QMimeData* makeCueDragData(const QString& cueId);
// The dragged cue's id, or nothing when the text is not a cue payload.
std::optional<QString> cueIdFromDragData(const QMimeData* data);

// Tells the drop targets whether an id still names a running-order cue, so a text from
// another program that happens to start with "cue:" never lands in a plan.
using CueExistsCheck = std::function<bool(const QString& cueId)>;

// The id of a cue payload that names an existing cue (any id when no check is set).
std::optional<QString> droppableCueId(const QMimeData* data, const CueExistsCheck& exists);

} // namespace ryx
