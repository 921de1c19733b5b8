#pragma once

#include "render/scene/SceneComposition.h"

#include <QString>

// What the outputs, publishers and the stream choose to show of a screen: its overlay
// scene, which screen is the program, and which layers an output hides. GUI thread only.
namespace ryx {

class KelvaneEngine;

// The content lower third (with the slide layer shown) and the lower third on air (with
// the props layer shown) of the screen, in the screen's theme; the lower third is lifted
// clear of the content items. Without a screen only the lower third is shown, in the
// default theme.
Scene buildScreenScene(const KelvaneEngine& engine, const QString& screenId, bool withLowerThird,
                       bool withContentLowerThird);

// The first screen carrying the "audience" output, else the first audience screen, else "".
QString defaultProgramScreenId(const KelvaneEngine& engine);
// The audience screen named by the setting "program/screenID", else the default program
// screen.
QString programScreenId(const KelvaneEngine& engine);

// The layer is in the output's saved hidden-layers list, or else in the run-time
// overrides kept for the same id. Names are compared exactly.
bool isLayerHidden(const QString& outputId, const QString& layerName);

} // namespace ryx
