/*
 * Turns addresses, looked-up host names and device records into the text shown for a phone.
 * Addresses are brought to one spelling first, so that the same address compares equal however it
 * was written.
 */
#include "remote/RemoteDevice.h"

#include <QHostAddress>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

QString normaliseRemoteAddress(const QString& text)
{
    QString address = text.trimmed().toLower();
    if (address.startsWith(u'[') && address.endsWith(u']'))
        address = address.mid(1, address.size() - 2);
    const qsizetype zone = address.indexOf(u'%');
    if (zone >= 0)
        address.truncate(zone);
    const QString mapped = u"::ffff:"_s;
    if (address.startsWith(mapped) && address.count(u'.') == 3)
        address = address.mid(mapped.size());
    return address;
}

QString remoteAddressText(const QHostAddress& address)
{
    bool isIpv4 = false;
    // Also succeeds for IPv4-mapped IPv6 addresses, so both forms give the same dotted text.
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    if (isIpv4)
        return QHostAddress(ipv4).toString();
    return normaliseRemoteAddress(address.toString());
}

QString remoteHostLabel(const QString& hostName, const QString& address)
{
    QString host = hostName.trimmed();
    while (host.startsWith(u'.'))
        host.remove(0, 1);
    while (host.endsWith(u'.'))
        host.chop(1);
    if (host.isEmpty())
        return {};
    if (normaliseRemoteAddress(host) == normaliseRemoteAddress(address))
        return {};
    const bool looksLikeAddress = std::all_of(host.cbegin(), host.cend(), [](QChar c) {
        return c.isDigit() || c == u'.' || c == u':';
    });
    if (looksLikeAddress)
        return {};
    return host.section(u'.', 0, 0);
}

QString remoteDeviceLabel(const RemoteDevice& device)
{
    if (!device.name.isEmpty() && !device.address.isEmpty())
        return u"%1 (%2)"_s.arg(device.name, device.address);
    if (!device.name.isEmpty())
        return device.name;
    if (!device.address.isEmpty())
        return device.address;
    // With neither name nor address, the start of the id still tells phones apart.
    return device.id.left(8);
}

} // namespace ryx
