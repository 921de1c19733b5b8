/*
 * Fetches one region of a device into a buffer, looping over short reads and trimming the buffer
 * to what arrived.
 */
#include "documents/zip/ZipFormat.h"

#include <limits>

namespace ryx::zip {

QByteArray readRegion(QIODevice& device, quint64 offset, quint64 length)
{
    // Larger values would turn negative in the casts to qint64 and qsizetype below.
    if (offset > quint64(std::numeric_limits<qint64>::max()) || length > quint64(std::numeric_limits<qsizetype>::max())
        || !device.seek(qint64(offset)))
        return {};
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    qint64 done = 0;
    while (done < qint64(length)) {
        const qint64 got = device.read(bytes.data() + done, qint64(length) - done);
        if (got <= 0)
            break;
        done += got;
    }
    bytes.resize(qsizetype(done));
    return bytes;
}

} // namespace ryx::zip
