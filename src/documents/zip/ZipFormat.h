#pragma once

#include <QByteArray>
#include <QIODevice>

// Record signatures and helpers shared by the zip reader, extractor and writer.
namespace ryx::zip {

constexpr quint32 kLocalSignature = 0x04034B50;
constexpr quint32 kCentralSignature = 0x02014B50;
constexpr quint32 kEndSignature = 0x06054B50;
constexpr quint32 kZip64EndSignature = 0x06064B50;
constexpr quint32 kZip64LocatorSignature = 0x07064B50;
// A 16- or 32-bit field holding its maximum defers to the ZIP64 records.
constexpr quint32 kMarker16 = 0xFFFF;
constexpr quint32 kMarker32 = 0xFFFFFFFF;

// Whether `length` bytes from `offset` lie inside `size` bytes, without overflow.
constexpr bool fits(quint64 offset, quint64 length, quint64 size)
{
    return offset <= size && length <= size - offset;
}

// Up to `length` bytes at `offset`; shorter when the device ends or fails first. Callers
// check the region against the device's size before asking for it.
QByteArray readRegion(QIODevice& device, quint64 offset, quint64 length);

} // namespace ryx::zip
