/*
 * Checks the protobuf wire parser against hand-written bytes and against random messages made with
 * WireWriter. describe turns a parse result into text, so that a table row can state either the
 * fields or a refusal. randomFields writes a message and returns the list it should parse back to,
 * and encode writes such a list again. The rule behind most tests is all or nothing: a fault
 * anywhere in the buffer gives no result, not even the fields before it. The random tests use
 * fixed seeds, so a failing round comes back on the next run.
 */
#include "import/WireWriter.h"
#include "import/propresenter/ProtobufWire.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx::propresenter;
using ryx::test::WireWriter;

namespace {

// A parse result as text: "none", or the fields as "number:kind value" joined by blanks.
QString describe(const std::optional<QList<WireField>>& fields)
{
    // Keeps a refused buffer apart from a valid message without fields, which gives an empty
    // string.
    if (!fields)
        return u"none"_s;
    QStringList parts;
    for (const WireField& field : *fields) {
        switch (field.kind) {
        case WireKind::Varint:
            parts.append(u"%1:v%2"_s.arg(field.number).arg(field.value));
            break;
        case WireKind::Fixed64:
            // Base 16 without padding, so a leading zero is missing from the expected text:
            // 0x0807060504030201 reads 807060504030201.
            parts.append(u"%1:q%2"_s.arg(field.number).arg(field.value, 0, 16));
            break;
        case WireKind::Fixed32:
            parts.append(u"%1:f%2"_s.arg(field.number).arg(field.fixed32, 0, 16));
            break;
        case WireKind::Bytes:
            parts.append(u"%1:b%2"_s.arg(field.number).arg(QString::fromLatin1(field.bytes.toHex())));
            break;
        }
    }
    return parts.join(u' ');
}

// Hex text can hold zero bytes, at which a plain literal turned into a QByteArray would end. The
// rows split their literals to set the key apart from what follows; the compiler joins them.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// A random field list written with the writer; returns the fields it wrote.
QList<WireField> randomFields(QRandomGenerator& random, WireWriter& writer, int depth = 0)
{
    QList<WireField> fields;
    // From 0 to 7 fields, so empty messages occur as well.
    const int count = random.bounded(0, 8);
    for (int i = 0; i < count; ++i) {
        WireField field;
        // Numbers up to the largest positive 32-bit value, to reach five-byte keys.
        field.number = random.bounded(8) == 0 ? 0x7fffffff - random.bounded(3) : random.bounded(1, 300);
        switch (random.bounded(4)) {
        case 0:
            field.kind = WireKind::Varint;
            // Half of the values are spread over all 64 bits and mostly need nine or ten bytes;
            // the others stay below 300 and need one or two.
            field.value = random.bounded(2) ? random.generate64() : random.bounded(300);
            writer.varintField(field.number, field.value);
            break;
        case 1:
            field.kind = WireKind::Fixed64;
            field.value = random.generate64();
            writer.fixed64Field(field.number, field.value);
            break;
        case 2:
            field.kind = WireKind::Fixed32;
            field.fixed32 = random.generate();
            writer.fixed32Field(field.number, field.fixed32);
            break;
        default: {
            field.kind = WireKind::Bytes;
            // Stops the recursion: messages are nested at most three levels below the outermost
            // one.
            if (depth < 3 && random.bounded(2)) {
                WireWriter nested;
                // The returned list is dropped, because the parser hands back a nested message as
                // plain bytes and does not look inside.
                randomFields(random, nested, depth + 1);
                field.bytes = nested.bytes();
            } else {
                // Arbitrary bytes, up to 39 of them, which need not form a message.
                field.bytes.resize(random.bounded(0, 40));
                for (char& c : field.bytes)
                    c = char(random.bounded(256));
            }
            writer.bytesField(field.number, field.bytes);
            break;
        }
        }
        fields.append(field);
    }
    return fields;
}

// Writes the fields in list order with the same writer calls as randomFields. For a list from
// there the bytes are identical, which prefixesParseOnFieldBoundaries needs to work out field
// sizes.
QByteArray encode(const QList<WireField>& fields)
{
    WireWriter writer;
    for (const WireField& field : fields) {
        switch (field.kind) {
        case WireKind::Varint: writer.varintField(field.number, field.value); break;
        case WireKind::Fixed64: writer.fixed64Field(field.number, field.value); break;
        case WireKind::Fixed32: writer.fixed32Field(field.number, field.fixed32); break;
        case WireKind::Bytes: writer.bytesField(field.number, field.bytes); break;
        }
    }
    return writer.bytes();
}

} // namespace

class TestWire : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty buffer") << QByteArray() << u""_s;
        // 08 is field 1 with type 0. The low seven bits of 96 are 22, and 01 adds 1 << 7, which
        // makes 150.
        QTest::newRow("varint 150") << hex("089601") << u"1:v150"_s;
        QTest::newRow("bytes ABC") << hex("0a03414243") << u"1:b414243"_s;
        QTest::newRow("empty payload") << hex("1200") << u"2:b"_s;
        QTest::newRow("key 0 alone") << hex("00") << u"none"_s;
        QTest::newRow("key 0 after valid fields") << hex("0896010a0141" "00") << u"none"_s;
        // Key 2 is number 0 with the type for bytes, so the number is refused whatever the type.
        QTest::newRow("number 0 with a type") << hex("0201") << u"none"_s;
        // Key 0x7fffffff << 3 | 0 fits; one more bit makes the number negative.
        QTest::newRow("largest number") << hex("f8ffffff3f01") << u"2147483647:v1"_s;
        // The 40 in the fifth byte sets bit 34 of the key. Shifted right by three that is 2^31,
        // one more than a signed 32-bit number can hold.
        QTest::newRow("negative number") << hex("8080808040" "01") << u"none"_s;
        // Bits above the 32 of the number are dropped: 2^32 + 1 as the number reads as 1.
        QTest::newRow("number truncated to 32 bits") << hex("8880808080" "01" "05") << u"1:v5"_s;
        // Four bytes are announced and three follow.
        QTest::newRow("length past the end") << hex("0a04414243") << u"none"_s;
        QTest::newRow("length past the end after valid fields") << hex("0896010a05414243") << u"none"_s;
        // This length and the next turn negative as signed 64-bit sizes, so a bounds check that
        // casts or adds first could let them pass.
        QTest::newRow("length 2^63") << hex("0a" "80808080808080808001") << u"none"_s;
        QTest::newRow("length 2^64-1") << hex("0a" "ffffffffffffffffff01") << u"none"_s;
        // Types 3 and 4 are refused like the undefined 6 and 7, not skipped.
        QTest::newRow("group start") << hex("0b") << u"none"_s;
        QTest::newRow("group end") << hex("0c") << u"none"_s;
        QTest::newRow("wire type 6") << hex("0e00") << u"none"_s;
        QTest::newRow("wire type 7") << hex("0f00") << u"none"_s;
        // The tenth byte, 81, still announces another one, and a varint has ten at most.
        QTest::newRow("ten-byte varint, top bit set") << hex("08" "ffffffffffffffffff81") << u"none"_s;
        // Nine bytes carry 63 bits, so one bit of the tenth is used. The other bits of 7f are
        // dropped and the value is 2^64-1.
        QTest::newRow("ten-byte varint, lowest bit kept") << hex("08" "ffffffffffffffffff7f")
                                                         << u"1:v18446744073709551615"_s;
        // A longer encoding than zero needs is still accepted.
        QTest::newRow("ten-byte varint, zero last byte") << hex("08" "80808080808080808000") << u"1:v0"_s;
        QTest::newRow("varint cut short") << hex("0896") << u"none"_s;
        QTest::newRow("key cut short") << hex("88") << u"none"_s;
        QTest::newRow("fixed64 with 7 bytes left") << hex("09" "01020304050607") << u"none"_s;
        // The lowest byte comes first, so 01 ends up at the right of the number.
        QTest::newRow("fixed64") << hex("09" "0102030405060708") << u"1:q807060504030201"_s;
        QTest::newRow("fixed32 with 3 bytes left") << hex("0d" "010203") << u"none"_s;
        QTest::newRow("fixed32") << hex("0d" "0000803f") << u"1:f3f800000"_s;
        QTest::newRow("repeated numbers kept in order") << hex("0801" "0802" "0a0141" "0803")
                                                         << u"1:v1 1:v2 1:b41 1:v3"_s;
    }

    void parse()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(QString, expected);
        QCOMPARE(describe(parseMessage(buffer)), expected);
    }

    void helpers()
    {
        // Field 1 empty, then as a number, then "A", then "B"; field 2 a number only.
        const QByteArray message = WireWriter()
                                       .bytesField(1, {})
                                       .varintField(1, 7)
                                       .bytesField(1, "A")
                                       .bytesField(1, "B")
                                       .varintField(2, 9)
                                       .bytes();
        // One parsed list serves the bytesField checks; the other helpers take the raw message and
        // parse it themselves.
        const auto fields = parseMessage(message);
        QVERIFY(fields);
        const auto first = bytesField(*fields, 1);
        QVERIFY(first.has_value()); // present although empty
        QVERIFY(first->isEmpty());
        QVERIFY(!bytesField(*fields, 2).has_value()); // a number is no payload
        QVERIFY(!bytesField(*fields, 3).has_value());
        QCOMPARE(stringField(message, 1), u"A"_s); // the empty one is passed over
        QCOMPARE(stringField(message, 2), QString());
        // Unlike stringField, this keeps the empty payload, and it leaves out the varint that has
        // the same number.
        QCOMPARE(repeatedBytes(message, 1), (QList<QByteArray>{QByteArray(), "A", "B"}));
        QVERIFY(repeatedBytes(message, 2).isEmpty());
        // The views see the same payloads, inside the message itself.
        const auto firstView = firstBytesView(message, 1);
        QVERIFY(firstView.has_value());
        QVERIFY(firstView->isEmpty());
        QVERIFY(!firstBytesView(message, 2).has_value());
        const BytesViews views = repeatedBytesViews(message, 1);
        QCOMPARE(views.size(), 3);
        QCOMPARE(views.at(1).toByteArray(), QByteArray("A"));
        QCOMPARE(views.at(2).toByteArray(), QByteArray("B"));
        // The message ends in 42 10 09: "B", then the key and value of field 2. The same address
        // shows that the view points into the message and not into a copy.
        QCOMPARE(views.at(2).data(), message.constData() + message.size() - 3);

        QCOMPARE(stringField({}, 1), QString());
        // c3 a9 is é in UTF-8. The ff is not valid there and becomes the replacement character,
        // without the string being refused.
        QCOMPARE(stringField(WireWriter().bytesField(1, "\xc3\xa9t\xff").bytes(), 1), u"ét\ufffd"_s);

        // A fault anywhere takes everything back, also what a helper had found.
        const QByteArray broken = message + hex("0a05");
        QCOMPARE(stringField(broken, 1), QString());
        QVERIFY(repeatedBytes(broken, 1).isEmpty());
        QVERIFY(!firstBytesView(broken, 1).has_value());
        QVERIFY(repeatedBytesViews(broken, 1).isEmpty());
    }

    void randomRoundTrips()
    {
        QRandomGenerator random(20261226);
        for (int round = 0; round < 2000; ++round) {
            WireWriter writer;
            const QList<WireField> written = randomFields(random, writer);
            const auto parsed = parseMessage(writer.bytes());
            // The message names the round, since the random input itself is not printed.
            QVERIFY2(parsed, qPrintable(QString::number(round)));
            QCOMPARE(*parsed, written);
        }
    }

    void acceptedBuffersReencode()
    {
        // Random bytes and mutated messages: whatever parses, written again, parses to the
        // same list (the encodings may differ, say in a varint's length).
        QRandomGenerator random(7);
        int accepted = 0;
        for (int round = 0; round < 20000; ++round) {
            QByteArray buffer;
            // Odd rounds take up to 23 random bytes. Even rounds take a valid message and
            // overwrite one byte, which gets faults deeper into the structure than pure noise
            // would.
            if (round % 2) {
                buffer.resize(random.bounded(0, 24));
                for (char& c : buffer)
                    c = char(random.bounded(256));
            } else {
                WireWriter writer;
                randomFields(random, writer);
                buffer = writer.bytes();
                // An empty message has no byte to overwrite, and an index into it would be out of
                // range.
                if (!buffer.isEmpty())
                    buffer[random.bounded(qsizetype(buffer.size()))] = char(random.bounded(256));
            }
            const auto parsed = parseMessage(buffer);
            if (!parsed)
                continue;
            ++accepted;
            // The second parse is compared with the first and not with the buffer, whose bytes may
            // legitimately differ.
            const auto again = parseMessage(encode(*parsed));
            QVERIFY(again);
            QCOMPARE(*again, *parsed);
        }
        // Without this the test would also pass if the parser refused everything.
        QVERIFY(accepted > 1000);
    }

    // A message cut between two fields is a shorter valid message; cut inside a field it must be
    // refused. For 08 07 0a 01 41 the cuts at 0, 2 and 5 parse, those at 1, 3 and 4 do not.
    void prefixesParseOnFieldBoundaries()
    {
        QRandomGenerator random(99);
        for (int round = 0; round < 300; ++round) {
            WireWriter writer;
            const QList<WireField> fields = randomFields(random, writer);
            // Starts with 0, as the empty prefix parses too. Each entry after that is the end of
            // one field, found by encoding the field alone.
            QList<qsizetype> boundaries{0};
            for (const WireField& field : fields)
                boundaries.append(boundaries.last() + encode({field}).size());
            const QByteArray bytes = writer.bytes();
            // Runs up to and including the full size, so the uncut message is covered.
            for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
                const bool parses = parseMessage(QByteArrayView(bytes).first(cut)).has_value();
                QCOMPARE(parses, boundaries.contains(cut));
            }
        }
    }
};

// The parser needs no window system, so this main creates a core application only.
QTEST_GUILESS_MAIN(TestWire)
#include "tst_wire.moc"
