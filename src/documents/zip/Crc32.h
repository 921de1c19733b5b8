#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace ryx {

// The zip format's CRC-32 (reflected polynomial 0xEDB88320, initial value all ones, final
// complement). Pass the previous result to carry it across chunks:
// crc32(b, crc32(a)) == crc32(a + b), and crc32 of no bytes is 0.
quint32 crc32(QByteArrayView bytes, quint32 previous = 0);

} // namespace ryx
