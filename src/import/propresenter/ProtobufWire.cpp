/*
 * Turns a byte buffer into numbered fields without a schema. readVarint is the base step,
 * readField builds one field on it, and walkMessage, a template in the header, repeats readField
 * until the buffer ends. The functions after parseMessage pick fields by number and differ in what
 * they keep. A walk reports a fault only after visiting the fields before it, so a function that
 * walks collects first and drops its result when the walk returns false.
 */
#include "import/propresenter/ProtobufWire.h"


namespace ryx::propresenter {

namespace {

// Built byte by byte, so neither the host's byte order nor alignment matters: 01 02 00 00 gives
// 0x0201. The caller must already have checked that sizeof(Word) bytes remain.
template <typename Word>
Word littleEndian(const char* data)
{
    Word word = 0;
    for (std::size_t i = 0; i < sizeof(Word); ++i)
        word |= Word(static_cast<unsigned char>(data[i])) << (8 * i);
    return word;
}

} // namespace

// Each byte adds seven bits, lowest group first: AC 02 gives 0x2C + (2 << 7) = 300. On false, out
// is untouched but pos has moved.
bool readVarint(QByteArrayView buffer, qsizetype& pos, std::uint64_t& out)
{
    std::uint64_t accumulator = 0;
    unsigned shift = 0;
    while (pos < buffer.size()) {
        const auto byte = static_cast<unsigned char>(buffer[pos++]);
        // At shift 63 only the lowest bit still fits; the rest falls off the top.
        accumulator |= std::uint64_t(byte & 0x7f) << shift;
        if (!(byte & 0x80)) {
            out = accumulator;
            return true;
        }
        shift += 7;
        // The tenth byte is read at shift 63; an eleventh would shift by 70, which is undefined
        // for a 64-bit word.
        if (shift > 63)
            return false;
    }
    return false;
}

bool readField(QByteArrayView buffer, qsizetype& pos, WireFieldView& out)
{
    std::uint64_t key = 0;
    if (!readVarint(buffer, pos, key))
        return false;
    // The low three bits are the wire type and the rest is the number: 0x12 is field 2 of type 2.
    const auto number = static_cast<std::int32_t>(static_cast<std::uint32_t>(key >> 3));
    if (number <= 0)
        return false;
    // walkMessage reuses one view for the whole buffer, so without this reset a field would carry
    // its predecessor's value or payload.
    out = WireFieldView{};
    out.number = number;
    // Compared unsigned before anything is read, so no length can wrap a position.
    const auto remaining = static_cast<std::uint64_t>(buffer.size() - pos);
    switch (key & 7) {
    case 0:
        out.kind = WireKind::Varint;
        return readVarint(buffer, pos, out.value);
    case 1:
        if (remaining < 8)
            return false;
        out.kind = WireKind::Fixed64;
        out.value = littleEndian<std::uint64_t>(buffer.data() + pos);
        pos += 8;
        return true;
    case 2: {
        std::uint64_t length = 0;
        if (!readVarint(buffer, pos, length))
            return false;
        // The remainder is taken again here because reading the length has moved pos.
        if (length > static_cast<std::uint64_t>(buffer.size() - pos))
            return false;
        out.kind = WireKind::Bytes;
        out.bytes = buffer.sliced(pos, static_cast<qsizetype>(length));
        pos += static_cast<qsizetype>(length);
        return true;
    }
    case 5:
        if (remaining < 4)
            return false;
        out.kind = WireKind::Fixed32;
        out.fixed32 = littleEndian<std::uint32_t>(buffer.data() + pos);
        pos += 4;
        return true;
    default: // groups (3, 4) and the unassigned types 6 and 7
        return false;
    }
}

std::optional<QList<WireField>> parseMessage(QByteArrayView buffer)
{
    QList<WireField> fields;
    const bool ok = walkMessage(buffer, [&](const WireFieldView& view) {
        fields.append(WireField{view.number, view.kind, view.value, view.fixed32,
                                view.bytes.toByteArray()});
    });
    if (!ok)
        return std::nullopt;
    return fields;
}

std::optional<QByteArray> bytesField(const QList<WireField>& fields, std::int32_t number)
{
    for (const WireField& field : fields) {
        if (field.number == number && field.kind == WireKind::Bytes)
            return field.bytes;
    }
    return std::nullopt;
}

QString stringField(QByteArrayView message, std::int32_t number)
{
    QByteArrayView found;
    bool have = false;
    // The walk runs on after the match, because a later fault must still void the result.
    const bool ok = walkMessage(message, [&](const WireFieldView& field) {
        if (!have && field.number == number && field.kind == WireKind::Bytes && !field.bytes.isEmpty()) {
            found = field.bytes;
            have = true;
        }
    });
    if (!ok || !have)
        return {};
    return QString::fromUtf8(found);
}

QList<QByteArray> repeatedBytes(QByteArrayView message, std::int32_t number)
{
    const BytesViews views = repeatedBytesViews(message, number);
    QList<QByteArray> payloads;
    payloads.reserve(views.size());
    for (QByteArrayView view : views)
        payloads.append(view.toByteArray());
    return payloads;
}

std::optional<QByteArrayView> firstBytesView(QByteArrayView message, std::int32_t number)
{
    std::optional<QByteArrayView> found;
    const bool ok = walkMessage(message, [&](const WireFieldView& field) {
        // Tests whether a match exists, not whether it has bytes, so an empty first payload wins
        // over a later one, unlike in stringField.
        if (!found && field.number == number && field.kind == WireKind::Bytes)
            found = field.bytes;
    });
    return ok ? found : std::nullopt;
}

BytesViews repeatedBytesViews(QByteArrayView message, std::int32_t number)
{
    BytesViews views;
    if (!walkMessage(message, [&](const WireFieldView& field) {
            if (field.number == number && field.kind == WireKind::Bytes)
                views.append(field.bytes);
        }))
        views.clear();
    return views;
}

} // namespace ryx::propresenter
