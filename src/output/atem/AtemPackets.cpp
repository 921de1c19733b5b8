/*
 * Builds the outgoing datagrams as fixed-size arrays and reads the session id and acknowledgement
 * request out of replies. Nothing is remembered here: the caller passes in the ids and keeps what
 * comes back. The arrays start zeroed, so bytes that no builder writes go out as 0.
 */
#include "output/atem/AtemPackets.h"

namespace ryx {

namespace {

constexpr quint8 kFlagAckRequest = 0x08;
constexpr quint8 kFlagCommand = 0x08;
constexpr quint8 kFlagHello = 0x10;
constexpr quint8 kFlagAck = 0x80;

void putWord(char* at, quint16 value)
{
    at[0] = char(value >> 8);
    at[1] = char(value & 0xFF);
}

quint16 wordAt(QByteArrayView bytes, qsizetype at)
{
    // Without the quint8 casts a byte such as 0x80 would sign-extend where char is signed. There
    // is no bounds check, so callers check the length first.
    return quint16((quint8(bytes[at]) << 8) | quint8(bytes[at + 1]));
}

// Flags and length share the first word; the length never exceeds the 11 bits here.
void putHeader(char* packet, quint8 flags, quint16 length, quint16 sessionId, quint16 packetId)
{
    // A cut gives 0x08 << 8 | 24 = 0x0818, a hello 0x100C.
    putWord(packet, quint16((flags << 8) | length));
    putWord(packet + 2, sessionId);
    putWord(packet + 10, packetId);
}

} // namespace

AtemHeaderPacket atemHelloPacket()
{
    AtemHeaderPacket packet{};
    putHeader(packet.data(), kFlagHello, kAtemHeaderSize, 0, 0);
    return packet;
}

AtemCutPacket atemCutPacket(quint16 sessionId, quint16 packetId, int input)
{
    AtemCutPacket packet{};
    putHeader(packet.data(), kFlagCommand, kAtemCutSize, sessionId, packetId);
    char* block = packet.data() + kAtemHeaderSize;
    // The block length, 24 - 12 = 12, includes this word itself.
    putWord(block, kAtemCutSize - kAtemHeaderSize);
    block[4] = 'C';
    block[5] = 'P';
    block[6] = 'g';
    block[7] = 'I';
    block[8] = 0; // mix-effect bus
    putWord(block + 10, quint16(input & 0xFFFF));
    return packet;
}

AtemHeaderPacket atemAckPacket(quint16 sessionId, quint16 packetId)
{
    AtemHeaderPacket packet{};
    putHeader(packet.data(), kFlagAck, kAtemHeaderSize, sessionId, 0);
    // The acknowledged id goes in bytes 4 and 5; the packet's own id stays 0.
    putWord(packet.data() + 4, packetId);
    return packet;
}

AtemReply readAtemReply(quint16 sessionId, QByteArrayView datagram)
{
    AtemReply reply;
    reply.sessionId = sessionId;
    if (datagram.size() < kAtemHeaderSize)
        return reply;
    if (reply.sessionId == 0)
        reply.sessionId = wordAt(datagram, 2);
    if (quint8(datagram[0]) & kFlagAckRequest) {
        reply.acknowledge = true;
        reply.packetId = wordAt(datagram, 10);
    }
    return reply;
}

} // namespace ryx
