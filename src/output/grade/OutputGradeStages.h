#pragma once

#include "model/screens/ColorAdjustments.h"
#include "model/screens/CornerPin.h"
#include "output/grade/WallSlice.h"

#include <QImage>
#include <QSizeF>
#include <QTransform>

#include <optional>

// The three stages of an output's correction, on images counted in device pixels. Each
// produced image keeps the source's device pixel ratio.
namespace ryx {

// The colour grade of every pixel's straight colour, alpha kept: per channel
// (c + brightness * 255 - 127.5) * contrast + 127.5, then saturation about the Rec. 601
// luma of those values, clamped to 0..255 and rounded half away from zero; a channel
// that ends as NaN becomes 0. Exactly the per-pixel double formula, spread over worker
// threads. format is QImage::Format_ARGB32 or Format_ARGB32_Premultiplied.
QImage gradedImage(const QImage& source, const ColorAdjustments& adjustments, QImage::Format format);

// The slice's part of the whole picture stretched to the wall, over opaque black, with
// the edge-blend ramps towards its neighbours; premultiplied, the source's size. A
// picture without pixels comes back unchanged.
QImage slicedWallImage(const QImage& source, const WallSlice& slice);

// The projective map of a picture of `size` onto the pin's corners (fractions of the
// picture); none for a quad that admits no such map.
std::optional<QTransform> cornerPinTransform(const QSizeF& size, const CornerPin& pin);

// The picture drawn through the transform (in its own pixels) into a transparent image of
// its size; premultiplied.
QImage cornerPinnedImage(const QImage& source, const QTransform& transform);

// The slice drawn straight through the warp, without the slice image in between: the
// same picture as cornerPinnedImage(slicedWallImage(...)) sampled once.
QImage slicedPinnedImage(const QImage& source, const WallSlice& slice, const QTransform& transform);

// The three in order, as the output window shows them: graded (when the adjustment is not
// neutral), sliced (when the slice is valid), warped (when the pin is not the identity and
// has a map); the source itself when none applies.
QImage correctedImage(const QImage& source, const std::optional<ColorAdjustments>& colour,
                      const std::optional<WallSlice>& slice, const std::optional<CornerPin>& pin);

} // namespace ryx
