#pragma once

#include "model/screens/StageElement.h"
#include "model/screens/StageLayout.h"
#include "model/screens/StageObjectSource.h"
#include "model/theme/TextFit.h"

#include <QPixmap>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

// Drawing a stage layout into any rectangle: the stage display window paints the live
// layout with the live values, the layout editor the one being edited with sample values.
namespace ryx {

// The text a linked element shows; every caller passes a callable one.
using StageTextProvider = std::function<QString(StageObjectSource)>;
// A picture shown in place of a linked element's text; may be empty, may give null.
using StagePixmapProvider = std::function<QPixmap(StageObjectSource)>;

// Scaled uniformly and centred in target, bands in the background colour. GUI thread.
// Leaves the painter's state as it found it.
void paintStageLayout(QPainter& painter, const QRectF& target, const StageLayout& layout,
                      const StageTextProvider& text, const StagePixmapProvider& pixmap);

// The editor's fixed stand-ins for live values; empty outside the enumeration.
QString sampleStageText(StageObjectSource source);

// The element's own fit, else shrinking for the slide and verse texts and none otherwise.
TextFit effectiveStageTextFit(const StageElement& element);

} // namespace ryx
