// Feeds a run of datagrams to the mDNS parser and to the responder's datagram step, with
// a clock that moves between them, and checks that what parses keeps the DNS limits and
// that no two packets go out less than a second apart.
#include "common/FuzzCheck.h"
#include "remote/MdnsMessage.h"
#include "remote/MdnsResponder.h"

#include <QCoreApplication>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <cstdlib>
#include <cstring>

using ryx::fuzz::check;

namespace {

constexpr size_t kMaxDatagram = 1500;

qint64 fakeNow = 0;
QCoreApplication* app = nullptr;
QUdpSocket* receiver = nullptr;
ryx::MdnsResponder* responder = nullptr;
qint64 lastSent = -1;

quint16 word(const uint8_t* at)
{
    return quint16((at[0] << 8) | at[1]);
}

int drain()
{
    int packets = 0;
    while (receiver->hasPendingDatagrams()) {
        receiver->receiveDatagram();
        ++packets;
    }
    return packets;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    app = new QCoreApplication(*argc, *argv);
    receiver = new QUdpSocket;
    receiver->bind(QHostAddress::LocalHost, 0);
    ryx::MdnsResponderSettings settings;
    settings.group = QHostAddress();
    settings.listenPort = 0;
    settings.destination = QHostAddress::LocalHost;
    settings.destinationPort = receiver->localPort();
    settings.announcePeriodMs = 24 * 3600 * 1000;
    settings.clockMs = [] { return fakeNow; };
    responder = new ryx::MdnsResponder(settings);
    responder->start(QStringLiteral("Kelvane (Windows)"), 7001);
    lastSent = fakeNow;
    drain(); // the announcement of the start
    return 0;
}

// Each datagram is a two-byte clock step in milliseconds, a two-byte length (taken modulo
// 1501) and as many bytes as remain of it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    size_t at = 0;
    int sent = 0;
    while (at + 4 <= size) {
        fakeNow += word(data + at) % 3000;
        const size_t wanted = word(data + at + 2) % (kMaxDatagram + 1);
        at += 4;
        const size_t length = std::min(wanted, size - at);
        // A copy of its own, so reading past the datagram's end is caught.
        auto* datagram = static_cast<char*>(std::malloc(length ? length : 1));
        if (length)
            std::memcpy(datagram, data + at, length);
        at += length;
        const QByteArrayView view(datagram, qsizetype(length));

        if (const auto message = ryx::parseMdnsMessage(view)) {
            check(message->questions.size() <= ryx::kMdnsMaxQuestions);
            for (const auto& question : message->questions) {
                int nameLength = 1;
                for (const QByteArray& label : question.labels) {
                    check(label.size() >= 1 && label.size() <= ryx::kMdnsMaxLabel);
                    nameLength += 1 + int(label.size());
                }
                check(nameLength <= ryx::kMdnsMaxName);
            }
        } else {
            check(!responder->handleDatagram(view));
        }
        if (responder->handleDatagram(view)) {
            check(fakeNow - lastSent >= 1000);
            lastSent = fakeNow;
            ++sent;
        }
        std::free(datagram);
    }
    // Nothing reaches the listener that the step did not send.
    check(drain() <= sent);
    return 0;
}
