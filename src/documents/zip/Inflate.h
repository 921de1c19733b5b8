#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace ryx {

// The state of one run of the raw DEFLATE decoder (no zlib or gzip wrapper, no checksum).
// Start a run with position, bit buffer, bit count and failed at zero.
struct InflateStream {
    QByteArrayView input;
    qint64 position = 0;    // next input byte to load into the bit buffer
    quint64 bitBuffer = 0;  // loaded bits not yet used, the next one in bit 0
    int bitCount = 0;       // valid bits in the bit buffer
    bool failed = false;    // the input ran out or a code did not decode
    // Decoding fails once the output would grow past this many bytes (an archive entry's
    // stated size, so that a small entry cannot inflate without end); -1: no limit.
    qint64 maxOutput = -1;
};

// Decodes blocks until the one marked final has ended; bytes after it are ignored. False
// on any error, with `output` holding what was decoded before it. The fixed codes are
// built on first use, safely when several threads start at once.
bool inflate(InflateStream& stream, QByteArray& output);

} // namespace ryx
