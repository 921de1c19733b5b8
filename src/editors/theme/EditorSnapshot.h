#pragma once

#include "render/canvas/CanvasObject.h"

#include <QColor>
#include <QList>

namespace ryx {

// One undo step of the theme editor: the canvas's objects (an implicitly shared copy, so
// recording costs a reference count) and its frame colour. The other background fields are
// not part of a step.
struct EditorSnapshot {
    QList<CanvasObject> objects;
    QColor backgroundColor;
};

} // namespace ryx
