#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace ryx {

// Who is at the other end of a local connection, as the platform names a user: the user id
// in decimal on Linux, the account's SID text on Windows. Empty when it cannot be learned.
QByteArray peerUserOf(qintptr socketDescriptor);
QByteArray currentUser();

// Both ends of a hand-off only talk to their own user; an unknown peer is a stranger.
bool isSamePeerUser(const QByteArray& peer, const QByteArray& own);

} // namespace ryx
