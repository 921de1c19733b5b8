#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace ryx {

// The questions of one mDNS datagram. The record sections after them are not read.
struct MdnsMessage {
    struct Question {
        QList<QByteArray> labels;
        quint16 type = 0;
        quint16 klass = 0;
    };

    quint16 id = 0;
    quint16 flags = 0;
    QList<Question> questions;

    bool isResponse() const { return flags & 0x8000; }
    int opcode() const { return (flags >> 11) & 0xF; }
};

constexpr int kMdnsHeaderSize = 12;
constexpr int kMdnsMaxQuestions = 32;
constexpr int kMdnsMaxLabel = 63;
constexpr int kMdnsMaxName = 255;
constexpr int kMdnsMaxPointers = 16;

// Reads the header and the questions; nothing when any of it is malformed: short header,
// more than kMdnsMaxQuestions questions, a label type other than plain or pointer, a label
// or question past the end, a name longer than kMdnsMaxName, a pointer that does not lead
// backwards or more than kMdnsMaxPointers of them in one name.
std::optional<MdnsMessage> parseMdnsMessage(QByteArrayView datagram);

// Whether two names are the same label for label, ASCII letters compared without case.
bool sameMdnsName(const QList<QByteArray>& a, const QList<QByteArray>& b);

} // namespace ryx
