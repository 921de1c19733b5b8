#pragma once

#include "model/screens/StageLayout.h"

#include <QList>

// The list edit behind the engine's live stage layout operation.
namespace ryx {

// Overwrites the first layout with the same id, else appends the layout.
void upsertStageLayoutInList(QList<StageLayout>& layouts, const StageLayout& layout);

} // namespace ryx
