/*
 * Decodes the header and question section of an mDNS datagram and compares the names found there.
 * parseMdnsMessage walks one position through the questions: readName moves it past each name,
 * then four bytes give type and class. A failure at any step discards the whole result, so a
 * caller gets every declared question or nothing.
 */
#include "remote/MdnsMessage.h"

namespace ryx {

namespace {

// Big-endian, as DNS sends its numbers. The caller must have checked that at + 1 lies inside data.
quint16 word(QByteArrayView data, qsizetype at)
{
    return quint16((quint8(data[at]) << 8) | quint8(data[at + 1]));
}

// Reads the name at pos, leaving pos after its last byte in place (a pointer counts as
// two bytes there, whatever it leads to).
bool readName(QByteArrayView data, qsizetype& pos, QList<QByteArray>& labels)
{
    // The cursor follows pointers while pos stays put, because the next field comes after the
    // name's place in the question, not after the pointer's target.
    qsizetype cursor = pos;
    bool jumped = false;
    int pointers = 0;
    int length = 1; // the closing zero byte
    while (true) {
        if (cursor >= data.size())
            return false;
        const quint8 head = quint8(data[cursor]);
        if (head == 0) {
            if (!jumped)
                pos = cursor + 1;
            return true;
        }
        if ((head & 0xC0) == 0xC0) {
            if (cursor + 1 >= data.size() || ++pointers > kMdnsMaxPointers)
                return false;
            // The low 14 bits are an offset from the datagram's start: C0 0C leads to byte 12,
            // just past the header. The target must lie before the pointer.
            const qsizetype target = word(data, cursor) & 0x3FFF;
            if (target >= cursor)
                return false;
            if (!jumped)
                pos = cursor + 2;
            jumped = true;
            cursor = target;
            continue;
        }
        if (head & 0xC0)
            return false;
        // "_tcp", "local" counts 1 + 5 + 6 = 12 bytes.
        length += 1 + head;
        if (length > kMdnsMaxName || cursor + 1 + head > data.size())
            return false;
        labels.append(data.sliced(cursor + 1, head).toByteArray());
        cursor += 1 + head;
    }
}

bool sameLabel(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Folded by hand so that bytes outside A to Z, UTF-8 ones included, compare exactly.
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

std::optional<MdnsMessage> parseMdnsMessage(QByteArrayView datagram)
{
    if (datagram.size() < kMdnsHeaderSize)
        return std::nullopt;
    MdnsMessage message;
    message.id = word(datagram, 0);
    message.flags = word(datagram, 2);
    const int count = word(datagram, 4);
    if (count > kMdnsMaxQuestions)
        return std::nullopt;
    qsizetype pos = kMdnsHeaderSize;
    message.questions.reserve(count);
    for (int i = 0; i < count; ++i) {
        MdnsMessage::Question question;
        if (!readName(datagram, pos, question.labels) || pos + 4 > datagram.size())
            return std::nullopt;
        question.type = word(datagram, pos);
        question.klass = word(datagram, pos + 2);
        pos += 4;
        message.questions.append(std::move(question));
    }
    return message;
}

bool sameMdnsName(const QList<QByteArray>& a, const QList<QByteArray>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!sameLabel(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

} // namespace ryx
