// Arbitrary bytes through the wire reader and its helpers. Whatever parses must write back
// (with the test writer) to bytes that parse to the same fields, and the helpers must agree
// with the parsed list.
#include "import/WireWriter.h"
#include "import/propresenter/ProtobufWire.h"

#include <cstdlib>

using namespace ryx::propresenter;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto fields = parseMessage(input);
    if (!fields) {
        if (!stringField(input, 1).isEmpty() || !repeatedBytes(input, 1).isEmpty())
            std::abort();
        return 0;
    }
    ryx::test::WireWriter writer;
    for (const WireField& field : *fields) {
        if (field.number <= 0)
            std::abort();
        switch (field.kind) {
        case WireKind::Varint: writer.varintField(std::uint64_t(field.number), field.value); break;
        case WireKind::Fixed64: writer.fixed64Field(std::uint64_t(field.number), field.value); break;
        case WireKind::Fixed32: writer.fixed32Field(std::uint64_t(field.number), field.fixed32); break;
        case WireKind::Bytes: writer.bytesField(std::uint64_t(field.number), field.bytes); break;
        }
    }
    const auto again = parseMessage(writer.bytes());
    if (!again || *again != *fields)
        std::abort();

    for (const WireField& field : *fields) {
        QList<QByteArray> expected;
        for (const WireField& other : *fields) {
            if (other.number == field.number && other.kind == WireKind::Bytes)
                expected.append(other.bytes);
        }
        if (repeatedBytes(input, field.number) != expected)
            std::abort();
        const auto first = bytesField(*fields, field.number);
        if (first.has_value() != !expected.isEmpty() || (first && *first != expected.first()))
            std::abort();
        if (field.kind == WireKind::Bytes) // nested payloads are read the same way
            (void)parseMessage(field.bytes);
    }
    return 0;
}
