// Feeds a run of switcher datagrams of 0 to 2048 bytes to the reply reader, as one
// session would see them, and checks that only the session rule and the
// acknowledgements follow from them: the session id is taken once, from the first
// datagram of header length with a non-zero one, and only a flagged datagram of header
// length is acknowledged, with its own packet id.
#include "common/FuzzCheck.h"
#include "output/atem/AtemPackets.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using ryx::fuzz::check;

namespace {

constexpr size_t kMaxDatagram = 2048;

quint16 word(const uint8_t* at)
{
    return quint16((at[0] << 8) | at[1]);
}

} // namespace

// Each datagram is a two-byte length (taken modulo 2049) and as many bytes as remain of it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quint16 session = 0;
    size_t at = 0;
    while (at + 2 <= size) {
        const size_t wanted = word(data + at) % (kMaxDatagram + 1);
        at += 2;
        const size_t length = std::min(wanted, size - at);
        // A copy of its own, so reading past the datagram's end is caught.
        auto* datagram = static_cast<uint8_t*>(std::malloc(length ? length : 1));
        if (length)
            std::memcpy(datagram, data + at, length);
        at += length;

        const ryx::AtemReply reply =
            ryx::readAtemReply(session, QByteArrayView(reinterpret_cast<const char*>(datagram), qsizetype(length)));
        const bool whole = length >= ryx::kAtemHeaderSize;
        if (session != 0 || !whole)
            check(reply.sessionId == session);
        else
            check(reply.sessionId == word(datagram + 2));
        check(reply.acknowledge == (whole && (datagram[0] & 0x08)));
        if (reply.acknowledge) {
            check(reply.packetId == word(datagram + 10));
            const ryx::AtemHeaderPacket ack = ryx::atemAckPacket(reply.sessionId, reply.packetId);
            const uint8_t expected[ryx::kAtemHeaderSize] = {0x80, 0x0C, uint8_t(reply.sessionId >> 8),
                                                            uint8_t(reply.sessionId & 0xFF), datagram[10],
                                                            datagram[11]};
            check(std::memcmp(ack.data(), expected, sizeof expected) == 0);
        }
        session = reply.sessionId;
        std::free(datagram);
    }
    return 0;
}
