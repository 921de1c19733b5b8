#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace ryx {

enum class EmbeddedOrientation { Ignored, Applied };

// How the picture meets the box: fitted within it, enlarged when smaller; covering it and
// never enlarged, for a painter that scales it once more as it draws it over a window; or
// stretched to the box whatever its aspect, for a frame drawn pixel for pixel.
enum class ScaledFit { Within, CoverUnenlarged, Stretched };

// The longest side a picture is scaled, kept or drawn at: QImage's own limit, beyond which
// a scaled copy is not worth making.
inline constexpr int kMaxImageSide = 16384;

// Far above any tile, far below what a hostile header can ask for: a 30,000 x 30,000
// picture (3.4 GiB) is refused before a byte of it is allocated.
inline constexpr int kScaledReadLimitMiB = 128;

// The picture file read scaled to `box` as `fit` says, decoding
// no more than it needs; null when the file cannot be read, the box is empty, or the
// picture as stored is over the allocation limit (none when it is 0). Any thread: it is
// made for workers.
QImage readScaledImage(const QString& path, QSize box,
                       EmbeddedOrientation orientation = EmbeddedOrientation::Ignored,
                       int allocationLimitMiB = kScaledReadLimitMiB, ScaledFit fit = ScaledFit::Within);

} // namespace ryx
