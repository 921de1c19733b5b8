#pragma once

#include "model/screens/StageLayout.h"

#include <QRectF>
#include <QString>

namespace ryx {

// The built-in stage layout: a clock, the detection confidence, the current and next slide
// with a "NEXT" label, and the timer on 1920 x 1080 black.
StageLayout defaultStageLayout();

// Elements as the stage editor builds them; the colour is hex text (alpha last), and an
// invalid one keeps the default white.
StageElement makeStageSourceElement(const QString& id, const QRectF& frame, StageObjectSource source,
                                    double fontSize, const QString& color, const QString& fontWeight,
                                    StageTextAlign align);
StageElement makeStageTextElement(const QString& id, const QRectF& frame, const QString& text, double fontSize,
                                  const QString& color, const QString& fontWeight, StageTextAlign align);

} // namespace ryx
