#pragma once

#include "model/screens/Layer.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

namespace ryx {

enum class LayerBlend { Normal = 0, Multiply = 1, Screen = 2, Overlay = 3, Add = 4 };
enum class LayerTransition { Cut = 0, Fade = 1, Crossfade = 2, SlideUp = 3, SlideDown = 4 };

// A look's settings for one screen: the theme, the visible layers and, per layer, an
// opacity, a blend and a transition.
struct LookScreenAssignment {
    // A constructed assignment shows the base layers; one read from JSON shows exactly the
    // layers its array names, possibly none.
    LayerSet visibleLayers = kBaseLayerSet;
    QString themeID;
    QMap<Layer, double> layerOpacity;
    QMap<Layer, LayerBlend> layerBlend;
    QMap<Layer, LayerTransition> layerTransition;
};

LookScreenAssignment lookScreenAssignmentFromJson(const QJsonObject& object);
QJsonObject lookScreenAssignmentToJson(const LookScreenAssignment& assignment);

} // namespace ryx
