#pragma once

#include <QByteArray>

#include <cstdint>

// Writes Protocol Buffers wire bytes for tests, fuzz seeds and benchmarks: every fixture
// of the document readers is made from field tables with this, never taken from a file
// another program wrote.
namespace ryx::test {

class WireWriter
{
public:
    WireWriter& varint(std::uint64_t value)
    {
        while (value >= 0x80) {
            m_bytes.append(char((value & 0x7f) | 0x80));
            value >>= 7;
        }
        m_bytes.append(char(value));
        return *this;
    }

    // wireType is the protobuf number: 0 varint, 1 fixed64, 2 length-delimited, 5 fixed32.
    WireWriter& key(std::uint64_t number, unsigned wireType) { return varint((number << 3) | wireType); }

    WireWriter& varintField(std::uint64_t number, std::uint64_t value) { return key(number, 0).varint(value); }

    WireWriter& fixed64Field(std::uint64_t number, std::uint64_t value)
    {
        key(number, 1);
        for (int i = 0; i < 8; ++i)
            m_bytes.append(char((value >> (8 * i)) & 0xff));
        return *this;
    }

    WireWriter& fixed32Field(std::uint64_t number, std::uint32_t value)
    {
        key(number, 5);
        for (int i = 0; i < 4; ++i)
            m_bytes.append(char((value >> (8 * i)) & 0xff));
        return *this;
    }

    WireWriter& bytesField(std::uint64_t number, const QByteArray& payload)
    {
        key(number, 2).varint(std::uint64_t(payload.size()));
        m_bytes.append(payload);
        return *this;
    }

    // A nested message is a length-delimited field holding another writer's bytes.
    WireWriter& messageField(std::uint64_t number, const WireWriter& nested) { return bytesField(number, nested.bytes()); }

    WireWriter& raw(const QByteArray& bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }

    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace ryx::test
