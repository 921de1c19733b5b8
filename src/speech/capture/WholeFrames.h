#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cmath>

namespace ryx {

// The whole frames of a capture read: carry (what the previous read left of a frame)
// followed by bytes. What is left of a frame this time goes back to carry. The view points
// into bytes or into joined, which holds the two put together when there was a carry.
QByteArrayView takeWholeFrames(QByteArrayView bytes, qsizetype frameBytes, QByteArray& carry, QByteArray& joined);

// A captured float, not-a-number and the infinities as silence.
inline float finiteSample(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

} // namespace ryx
