/*
 * Looks up the user behind a local connection and the user of this process in the same text form,
 * so that isSamePeerUser() can compare bytes. A failed lookup gives an empty array, which never
 * matches, not even another empty one.
 */
#include "app/PeerUser.h"

#if defined(Q_OS_WIN)
#include <qt_windows.h>
#include <sddl.h>
#else
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace ryx {

bool isSamePeerUser(const QByteArray& peer, const QByteArray& own)
{
    return !peer.isEmpty() && !own.isEmpty() && peer == own;
}

#if defined(Q_OS_WIN)

namespace {

QByteArray userOfProcess(HANDLE process)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    QByteArray result;
    DWORD needed = 0;
    // This first call only asks for the size. The second fills buffer, and the Sid points into it,
    // so buffer must outlive the conversion to text.
    GetTokenInformation(token, TokenUser, nullptr, 0, &needed);
    QByteArray buffer(qsizetype(needed), Qt::Uninitialized);
    if (needed > 0 && GetTokenInformation(token, TokenUser, buffer.data(), needed, &needed)) {
        const auto* user = reinterpret_cast<const TOKEN_USER*>(buffer.constData());
        LPSTR text = nullptr;
        if (ConvertSidToStringSidA(user->User.Sid, &text)) {
            result = QByteArray(text);
            LocalFree(text);
        }
    }
    CloseHandle(token);
    return result;
}

} // namespace

QByteArray peerUserOf(qintptr socketDescriptor)
{
    const auto pipe = reinterpret_cast<HANDLE>(socketDescriptor);
    ULONG processId = 0;
    // When the client is this process, the peer is the server, so the pipe is asked for that end
    // instead.
    if (!GetNamedPipeClientProcessId(pipe, &processId) || processId == GetCurrentProcessId())
        if (!GetNamedPipeServerProcessId(pipe, &processId))
            return {};
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return {};
    QByteArray user = userOfProcess(process);
    CloseHandle(process);
    return user;
}

QByteArray currentUser()
{
    return userOfProcess(GetCurrentProcess());
}

#else

QByteArray peerUserOf(qintptr socketDescriptor)
{
    struct ucred credentials = {};
    socklen_t length = sizeof(credentials);
    if (socketDescriptor < 0
        || getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0
        || length != sizeof(credentials))
        return {};
    return QByteArray::number(quint64(credentials.uid));
}

QByteArray currentUser()
{
    // SO_PEERCRED gives the peer's effective user id, so this side has to use geteuid() rather
    // than getuid() for the two to compare.
    return QByteArray::number(quint64(geteuid()));
}

#endif

} // namespace ryx
