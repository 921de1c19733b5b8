#pragma once

#include "model/service/Slide.h"

#include <QString>
#include <QStringList>

namespace ryx {

// A new text slide with a new id showing the lines under the section label; the other
// fields keep a slide's defaults (looping, muted, fill).
Slide makeTextSlide(QStringList lines, const QString& sectionLabel);

} // namespace ryx
