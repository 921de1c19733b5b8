#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <array>

namespace ryx {

// The few datagrams of the switcher's UDP control protocol that a program-input cut needs.
// All integers are big-endian; every packet starts with a 12-byte header whose first word
// holds the flags (top 5 bits) and the packet length (low 11 bits).

inline constexpr int kAtemHeaderSize = 12;
inline constexpr int kAtemCutSize = 24;

using AtemHeaderPacket = std::array<char, kAtemHeaderSize>;
using AtemCutPacket = std::array<char, kAtemCutSize>;

// Opens a session: flags 0x10, no session id, no packet id.
AtemHeaderPacket atemHelloPacket();
// Cuts mix-effect bus 0 to the input (its low 16 bits).
AtemCutPacket atemCutPacket(quint16 sessionId, quint16 packetId, int input);
// Answers a datagram that asked to be acknowledged.
AtemHeaderPacket atemAckPacket(quint16 sessionId, quint16 packetId);

// What one datagram from the switcher means to the client.
struct AtemReply {
    quint16 sessionId = 0;  // the client's session id after the datagram
    bool acknowledge = false;
    quint16 packetId = 0;   // the datagram's own packet id, to acknowledge
};

// The session id is learned once, from the first datagram of at least a header's length
// that carries a non-zero one; a datagram of that length with flag 0x08 asks for an
// acknowledgement. Nothing else is read, and nothing past the datagram's end.
AtemReply readAtemReply(quint16 sessionId, QByteArrayView datagram);

} // namespace ryx
