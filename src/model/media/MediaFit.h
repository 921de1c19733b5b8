#pragma once

#include <QString>

namespace ryx {

// How media fills the canvas; shared by slides, media assets and decoded frames.
enum class MediaFit { Fill = 0, Fit = 1, Stretch = 2, Tile = 3, BlurFill = 4 };

QString mediaFitWord(MediaFit fit);        // "fill" for values outside the enum
MediaFit mediaFitFromWord(const QString& word); // unknown words read as Fill

} // namespace ryx
