/*
 * Cuts a byte stream at frame boundaries: 10 bytes in 4-byte frames give 8 and carry 2.
 */
#include "speech/capture/WholeFrames.h"

namespace ryx {

QByteArrayView takeWholeFrames(QByteArrayView bytes, qsizetype frameBytes, QByteArray& carry, QByteArray& joined)
{
    QByteArrayView input = bytes;
    if (!carry.isEmpty()) {
        joined = carry;
        joined.append(bytes);
        input = joined;
    }
    const qsizetype used = frameBytes > 0 ? input.size() / frameBytes * frameBytes : 0;
    // joined keeps its own bytes, so replacing carry leaves the returned view intact.
    carry = QByteArray(input.data() + used, input.size() - used);
    return input.first(used);
}

} // namespace ryx
