#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace ryx {

enum class EmbeddedOrientation { Ignored, Applied };

// The picture file read scaled to fit `box` keeping its aspect ratio, decoding no more
// than it needs, with an allocation limit; null when the file cannot be read, the box is
// empty, or the picture is too large to decode. Any thread: it is made for workers.
QImage readScaledImage(const QString& path, QSize box,
                       EmbeddedOrientation orientation = EmbeddedOrientation::Ignored);

} // namespace ryx
