#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVarLengthArray>

#include <cstdint>
#include <optional>
#include <utility>

// A schema-less reader of Protocol Buffers messages: a buffer becomes the flat list of
// the fields at its top level, and a nested message is read by handing a payload back to
// the same reader. Every format reader above it addresses fields by number.
//
// Everything here is pure and safe on any thread. One walk over a byte view serves every
// function: the helpers and nested descents look into the caller's buffer and copy only
// what they return, so a deep input costs no copy per level.
namespace ryx::propresenter {

// The program's own codes; they differ from the protobuf wire-type numbers.
enum class WireKind : std::uint8_t {
    Varint = 0,  // wire type 0: value
    Fixed64 = 1, // wire type 1: value, the eight bytes as read
    Fixed32 = 2, // wire type 5: fixed32, the four bytes as read
    Bytes = 3,   // wire type 2: bytes, a string, a nested message or raw data
};

// One field occurrence; it owns its payload copy.
struct WireField
{
    std::int32_t number = 0;
    WireKind kind = WireKind::Varint;
    std::uint64_t value = 0;
    std::uint32_t fixed32 = 0;
    QByteArray bytes;

    friend bool operator==(const WireField&, const WireField&) = default;
};

// One field as seen by the walk: the payload points into the walked buffer.
struct WireFieldView
{
    std::int32_t number = 0;
    WireKind kind = WireKind::Varint;
    std::uint64_t value = 0;
    std::uint32_t fixed32 = 0;
    QByteArrayView bytes;
};

// Calls visit(const WireFieldView&) for each top-level field in order and returns whether
// the whole buffer is a well-formed message. Fields seen before a fault have already been
// visited: callers keep what they collected only when this returns true.
template <typename Visit>
bool walkMessage(QByteArrayView buffer, Visit&& visit);

// Reads one base-128 varint at pos (advanced past it). False when the buffer ends before
// its last byte or a tenth byte still has its top bit set.
bool readVarint(QByteArrayView buffer, qsizetype& pos, std::uint64_t& out);

// Reads one field at pos (advanced past it). False for a malformed field.
bool readField(QByteArrayView buffer, qsizetype& pos, WireFieldView& out);

// The reader proper: no result when the buffer is not a well-formed message; a failed
// parse keeps nothing of what was read before the fault.
std::optional<QList<WireField>> parseMessage(QByteArrayView buffer);

// The payload of the first Bytes field with that number in an already parsed list,
// present even when empty; fields of that number and another kind are passed over.
std::optional<QByteArray> bytesField(const QList<WireField>& fields, std::int32_t number);

// The first Bytes field with that number and a non-empty payload, decoded as UTF-8; empty
// when the buffer does not parse or has no such field.
QString stringField(QByteArrayView message, std::int32_t number);

// The payloads of all Bytes fields with that number, in order; empty when the buffer does
// not parse.
QList<QByteArray> repeatedBytes(QByteArrayView message, std::int32_t number);

// The same two without copies: the payloads are views into message and live as long as
// its bytes. The first is present even when empty, and absent when message does not parse.
std::optional<QByteArrayView> firstBytesView(QByteArrayView message, std::int32_t number);
using BytesViews = QVarLengthArray<QByteArrayView, 16>;
BytesViews repeatedBytesViews(QByteArrayView message, std::int32_t number);

template <typename Visit>
bool walkMessage(QByteArrayView buffer, Visit&& visit)
{
    qsizetype pos = 0;
    WireFieldView field;
    while (pos < buffer.size()) {
        if (!readField(buffer, pos, field))
            return false;
        visit(std::as_const(field));
    }
    return true;
}

} // namespace ryx::propresenter
