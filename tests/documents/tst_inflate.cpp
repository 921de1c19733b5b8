// The DEFLATE decoder: hand-made streams for the format's corner cases, and a differential
// against zlib's raw inflate over data compressed by zlib in every mode it has.
#include "documents/zip/Inflate.h"

#include "ZipFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

#include <zlib.h>

namespace {

// Writes a DEFLATE bit stream: header fields least significant bit first, Huffman codes
// most significant bit first.
class BitWriter {
public:
    // Sends the lowest bit first: bits(2, 2) writes 0, then 1. Both writers return the object, so
    // the fields of a stream can be chained in the order they are sent.
    BitWriter& bits(quint32 value, int count)
    {
        for (int i = 0; i < count; ++i)
            bit((value >> i) & 1);
        return *this;
    }
    // Sends the highest bit first: code(2, 2) writes 1, then 0. Mixing this up with bits() gives a
    // stream that still looks plausible but decodes to other symbols.
    BitWriter& code(quint32 code, int length)
    {
        for (int i = length - 1; i >= 0; --i)
            bit((code >> i) & 1);
        return *this;
    }
    // Counts the bits written, without the padding that fills up the last byte.
    int bitCount() const { return m_count; }
    QByteArray bytes() const { return m_bytes; }

private:
    // Fills each byte from its lowest bit upwards. A fresh zero byte is added at every eighth bit,
    // so a stream that stops inside a byte is padded with zeros.
    void bit(quint32 b)
    {
        if (m_count % 8 == 0)
            m_bytes.append('\0');
        if (b)
            m_bytes[m_bytes.size() - 1] = char(m_bytes.back() | (1 << (m_count % 8)));
        ++m_count;
    }
    QByteArray m_bytes;
    int m_count = 0;
};

// Fixed-code symbols.
void fixedLiteral(BitWriter& w, int symbol)
{
    // Each range has its own code length and first code. For example, 200 becomes 0x190 + 56 =
    // 0x1C8 in 9 bits, 256 becomes seven zero bits, and 285 becomes 0xC5 in 8 bits.
    if (symbol < 144)
        w.code(0x30 + symbol, 8);
    else if (symbol < 256)
        w.code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        w.code(symbol - 256, 7);
    else
        w.code(0xC0 + symbol - 280, 8);
}

// A dynamic block header whose code length code gives each of the lengths 0..15 a 4-bit
// code equal to the length, so the given lengths are sent one by one.
void dynamicHeader(BitWriter& w, bool final, const QList<int>& literalLengths, const QList<int>& distanceLengths)
{
    w.bits(final ? 1 : 0, 1).bits(2, 2);
    // The counts are sent less their minimum: 257 literal lengths as 0, one distance length as 0,
    // and 19 code length entries as 15. So the lists need at least 257 entries and one entry.
    w.bits(quint32(literalLengths.size() - 257), 5).bits(quint32(distanceLengths.size() - 1), 5).bits(15, 4);
    // The format sends the lengths of the code length code in this fixed order, not by symbol.
    const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    // Sixteen codes of 4 bits fill the code space exactly, and canonical numbering then gives
    // symbol n the code n. The repeat symbols 16 to 18 get length 0 and stay unused.
    for (int symbol : order)
        w.bits(symbol < 16 ? 4 : 0, 3);
    // Literal and distance lengths form one run, with nothing between them.
    for (int length : literalLengths + distanceLengths)
        w.code(quint32(length), 4);
}

// Symbols that are not listed keep length 0, which means they have no code. The count must be
// greater than the largest symbol listed.
QList<int> lengths(int count, const QList<QPair<int, int>>& coded)
{
    QList<int> result(count, 0);
    for (const auto& [symbol, length] : coded)
        result[symbol] = length;
    return result;
}

// Runs the decoder on a fresh stream. The output is handed over even after a failure, so that
// outputLimit() can check how much was written before the decoder stopped.
bool ours(const QByteArray& input, QByteArray* output = nullptr, qint64 maxOutput = -1)
{
    ryx::InflateStream stream;
    stream.input = input;
    stream.maxOutput = maxOutput;
    QByteArray out;
    const bool ok = ryx::inflate(stream, out);
    if (output)
        *output = out;
    return ok;
}

// zlib's raw inflate: Z_STREAM_END with the output, or an error.
bool reference(const QByteArray& input, QByteArray* output, QByteArray* message = nullptr)
{
    z_stream z{};
    // A negative value asks zlib for raw DEFLATE without header or checksum. 15 stands for a 32
    // KiB window, large enough for each window size that matchesZlib() compresses with.
    if (inflateInit2(&z, -15) != Z_OK)
        return false;
    QByteArray out;
    // zlib's field takes a pointer to non-const data, though inflate() just reads from it.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
    z.avail_in = uInt(input.size());
    int result = Z_OK;
    char buffer[65536];
    while (result == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        // Unqualified, this is zlib's function; the decoder under test is ryx::inflate().
        result = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        // The input is used up and there was still room for output, so the stream stops before its
        // end. Setting an error ends the loop and makes the result false, with no message from
        // zlib.
        if (result == Z_OK && z.avail_in == 0 && z.avail_out != 0)
            result = Z_BUF_ERROR;
    }
    // The text is copied while the stream is still open. It stays unset for input that merely ends
    // early, a difference loneCodeOfAnyLength() relies on.
    if (message && z.msg)
        *message = z.msg;
    inflateEnd(&z);
    if (output)
        *output = out;
    return result == Z_STREAM_END;
}

// Words from a small list give many short matches at varied distances. The seed is fixed, and
// resize() may cut the last word.
QByteArray textCorpus(int size)
{
    const char* words[] = {"grace", "amazing", "sound", "the", "how", "sweet", "that", "saved", "a",
                           "wretch", "like", "me", "once", "was", "lost", "but", "now", "am", "found"};
    QRandomGenerator random(19);
    QByteArray text;
    while (text.size() < size) {
        text.append(words[random.bounded(int(std::size(words)))]);
        text.append(random.bounded(12) == 0 ? ".\n" : " ");
    }
    text.resize(size);
    return text;
}

// The whole array is serialised again just once in 64 cues, since doing so for each cue would make
// the cost grow with the square of their number. The loop therefore checks the size of the latest
// snapshot and may run past the target before the cut.
QByteArray jsonCorpus(int size)
{
    QRandomGenerator random(20);
    QJsonArray cues;
    QByteArray json;
    for (int i = 0; json.size() < size; ++i) {
        cues.append(
            QJsonObject{{QStringLiteral("id"), QStringLiteral("cue-%1").arg(random.generate())},
                        {QStringLiteral("title"), QStringLiteral("Song %1").arg(i)},
                        {QStringLiteral("slides"), random.bounded(40)},
                        {QStringLiteral("colour"), QStringLiteral("#%1").arg(random.bounded(0xFFFFFF), 6, 16)}});
        if (i % 64 == 0)
            json = QJsonDocument(cues).toJson();
    }
    json.resize(size);
    return json;
}

// Evenly spread bytes leave the compressor next to nothing to match.
QByteArray randomCorpus(int size)
{
    QRandomGenerator random(21);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

// Runs of 1 to 300 equal letters, parted by "xyz". The longest match in DEFLATE is 258, so the
// longer runs need more than one match, at distance 1.
QByteArray repetitiveCorpus(int size)
{
    QByteArray bytes;
    for (int i = 0; bytes.size() < size; ++i)
        bytes.append(QByteArray(1 + i % 300, char('a' + i % 3)) + "xyz");
    bytes.resize(size);
    return bytes;
}

} // namespace

// Hand-made streams fix what the decoder accepts and refuses. Then matchesZlib() compares it with
// zlib on generated data, where both must agree.
class TestInflate : public QObject {
    Q_OBJECT

private slots:
    // Runs first, so that the fixed tables are built under this race.
    void fixedTablesOnConcurrentFirstUse()
    {
        BitWriter w;
        // A final block with fixed codes. It holds a literal and a match, so decoding needs the
        // literal table as well as the distance table.
        w.bits(1, 1).bits(1, 2);
        fixedLiteral(w, 'a');
        fixedLiteral(w, 285);
        w.code(0, 5);
        fixedLiteral(w, 256);
        const QByteArray stream = w.bytes();
        std::vector<std::thread> threads;
        std::atomic<int> good{0};
        // The threads share the input, which they just read, and the atomic counter; each has its
        // own output.
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&] {
                QByteArray out;
                if (ours(stream, &out) && out == QByteArray(259, 'a'))
                    ++good;
            });
        // Joining comes before the check, so the count is final, and before the vector is
        // destroyed, because destroying a joinable std::thread ends the program.
        for (std::thread& t : threads)
            t.join();
        QCOMPARE(good.load(), 8);
    }

    void edgeCases_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("expected");

        // 01 is the final bit with type 0, then come the length 0000 and its complement ffff.
        QTest::newRow("empty stored block") << QByteArray::fromHex("010000ffff") << true << QByteArray();
        QTest::newRow("stored block, wrong NLEN") << QByteArray::fromHex("0100000000") << false << QByteArray();
        // The length says 5, and fffa is its correct complement, but just three bytes follow.
        QTest::newRow("stored block past the input")
            << QByteArray::fromHex("010500faff616263") << false << QByteArray();

        BitWriter run;
        run.bits(1, 1).bits(1, 2);
        fixedLiteral(run, 'a');
        fixedLiteral(run, 285); // length 258
        run.code(0, 5);         // distance 1
        fixedLiteral(run, 256);
        // The match overlaps its own output: each copied byte is the source of the next, so one
        // "a" grows to 1 + 258 = 259. A block copy that assumes separate ranges would go wrong
        // here.
        QTest::newRow("a, then 258 at distance 1") << run.bytes() << true << QByteArray(259, 'a');

        BitWriter early;
        early.bits(1, 1).bits(1, 2);
        // Symbol 257 is a match of length 3, and distance 1 already reaches back before the start
        // of the output.
        fixedLiteral(early, 257);
        early.code(0, 5);
        fixedLiteral(early, 256);
        QTest::newRow("back-reference before any output") << early.bytes() << false << QByteArray();

        BitWriter lone;
        // A distance list with the single length 0 is legal as long as the block contains no
        // match.
        dynamicHeader(lone, true, lengths(257, {{256, 1}}), {0});
        lone.code(0, 1);
        QTest::newRow("only the end-of-block code, no distances") << lone.bytes() << true << QByteArray();

        BitWriter two;
        // Two codes of length 2 fill half of the code space. Such an incomplete code is refused,
        // although a lone code is accepted.
        dynamicHeader(two, true, lengths(257, {{'a', 2}, {256, 2}}), {0});
        two.code(0, 2).code(1, 2);
        QTest::newRow("two codes of length 2") << two.bytes() << false << QByteArray();

        // Seven 9-bit literals put the end-of-block code's last bit first in the last byte.
        BitWriter tail;
        tail.bits(1, 1).bits(1, 2);
        for (int i = 0; i < 7; ++i)
            fixedLiteral(tail, 200);
        fixedLiteral(tail, 256);
        // 3 header bits, 7 × 9 bits of literals and 7 bits of end-of-block make 73, so the tenth
        // byte holds a single bit of the stream.
        QCOMPARE(tail.bitCount(), 73);
        QTest::newRow("complete, with trailing bytes") << tail.bytes() + "junk" << true << QByteArray(7, char(200));
        // The missing bit is a zero, like the rest of that code. A decoder that reads zeros past
        // the end of its input would wrongly accept this stream.
        QTest::newRow("one bit short of end-of-block") << tail.bytes().chopped(1) << false << QByteArray();

        // The three low bits of 07 are the final bit and type 3, which the format reserves.
        QTest::newRow("block type 3") << QByteArray::fromHex("07") << false << QByteArray();
        QTest::newRow("block type 3 after a stored block") << QByteArray::fromHex("000000ffff07") << false
                                                           << QByteArray();

        BitWriter eobMissing;
        // The two codes of length 1 are complete, but symbol 256 has none, so the block could not
        // be ended. The header alone has to be refused.
        dynamicHeader(eobMissing, true, lengths(257, {{'a', 1}, {'b', 1}}), {0});
        QTest::newRow("no end-of-block code") << eobMissing.bytes() << false << QByteArray();

        BitWriter over;
        // Three codes of length 1 claim 3/2 of the code space, so they can't all be told apart.
        dynamicHeader(over, true, lengths(257, {{'a', 1}, {'b', 1}, {256, 1}}), {0});
        QTest::newRow("over-subscribed literal code") << over.bytes() << false << QByteArray();

        BitWriter nonFinal;
        // The block itself is sound, but its final bit is 0 and no further block follows.
        nonFinal.bits(0, 1).bits(1, 2);
        fixedLiteral(nonFinal, 'x');
        fixedLiteral(nonFinal, 256);
        QTest::newRow("no final block") << nonFinal.bytes() << false << QByteArray();
    }

    void edgeCases()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, ok);
        QFETCH(QByteArray, expected);
        QByteArray output;
        QCOMPARE(ours(input, &output), ok);
        // For a refused stream the output is left unchecked, so the empty arrays in those rows are
        // just fillers.
        if (ok)
            QCOMPARE(output, expected);
    }

    // zlib refuses an incomplete code unless it is a single code of length 1; the decoder
    // takes a single code of any length. These streams are the whole difference.
    void loneCodeOfAnyLength_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");

        BitWriter literal;
        dynamicHeader(literal, true, lengths(257, {{256, 3}}), {0});
        literal.code(0, 3);
        QTest::newRow("end-of-block alone, length 3") << literal.bytes() << QByteArray();

        BitWriter distance;
        // Canonical codes go by length, then by symbol: 257 gets 0, "q" gets 10 and 256 gets 11.
        // These fill the space, so the lone distance code is the one odd thing in the stream.
        dynamicHeader(distance, true, lengths(258, {{'q', 2}, {256, 2}, {257, 1}}), {2});
        // Sends "q", then length 3 at distance 1, then end-of-block: one "q" plus three copies.
        distance.code(2, 2).code(0, 1).code(0, 2).code(3, 2);
        QTest::newRow("one distance code of length 2") << distance.bytes() << QByteArray("qqqq");
    }

    void loneCodeOfAnyLength()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        QByteArray output;
        QVERIFY(ours(input, &output));
        QCOMPARE(output, expected);
        QByteArray message;
        // It is not enough that zlib fails: the message must show that it rejected the code, since
        // a stream that was merely too short would leave the message empty.
        QVERIFY(!reference(input, nullptr, &message));
        QVERIFY2(message.contains("invalid"), message.constData());
    }

    void outputLimit()
    {
        const QByteArray zeros(1 << 20, '\0');
        const QByteArray packed = ryx::test::zlibDeflate(zeros, 9);
        QByteArray output;
        // The limit must hold while decoding: a small input unpacks to 1 MiB here, and the output
        // may not pass 1024 bytes even though the call fails.
        QVERIFY(!ours(packed, &output, 1024));
        QVERIFY(output.size() <= 1024);
        // A limit equal to the exact size passes, and one byte less, below, fails.
        QVERIFY(ours(packed, &output, zeros.size()));
        QCOMPARE(output, zeros);
        QVERIFY(!ours(packed, &output, zeros.size() - 1));
    }

    // Four corpora times five strategies make 20 rows. The strategies steer zlib towards different
    // streams, such as literals alone, matches at distance 1, or fixed codes.
    void matchesZlib_data()
    {
        QTest::addColumn<QByteArray>("corpus");
        QTest::addColumn<int>("strategy");
        const QList<QPair<const char*, QByteArray>> corpora = {{"text", textCorpus(100000)},
                                                               {"json", jsonCorpus(100000)},
                                                               {"random", randomCorpus(70000)},
                                                               {"repetitive", repetitiveCorpus(70000)}};
        const QList<QPair<const char*, int>> strategies = {{"default", Z_DEFAULT_STRATEGY},
                                                           {"filtered", Z_FILTERED},
                                                           {"huffman only", Z_HUFFMAN_ONLY},
                                                           {"rle", Z_RLE},
                                                           {"fixed", Z_FIXED}};
        for (const auto& [corpusName, corpus] : corpora)
            for (const auto& [strategyName, strategy] : strategies)
                QTest::addRow("%s, %s", corpusName, strategyName) << corpus << strategy;
    }

    // Each row tries 10 levels with 7 window sizes, 70 streams in all. Level 0 stores the data
    // without compressing it.
    void matchesZlib()
    {
        QFETCH(QByteArray, corpus);
        QFETCH(int, strategy);
        for (int level = 0; level <= 9; ++level) {
            for (int window = 9; window <= 15; ++window) {
                const QByteArray packed = ryx::test::zlibDeflate(corpus, level, window, strategy);
                QByteArray theirs;
                // zlib must accept the stream first, so a later failure points to the decoder and
                // not to the test data.
                QVERIFY(reference(packed, &theirs));
                QByteArray mine;
                // The row name gives just corpus and strategy; this adds the level and window to
                // the failure message.
                const QByteArray where = QByteArray("level ") + QByteArray::number(level) + " window "
                                         + QByteArray::number(window);
                // The limit is the exact size of the corpus, so a single surplus byte fails as
                // well.
                QVERIFY2(ours(packed, &mine, corpus.size()), where.constData());
                QVERIFY2(mine == theirs && mine == corpus, where.constData());
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestInflate)
#include "tst_inflate.moc"
