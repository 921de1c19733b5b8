#pragma once

#include "remote/minihttp/Request.h"
#include "remote/minihttp/Response.h"

#include <QPointer>

#include <memory>

namespace ryx::minihttp {

class Conn;
class Server;

// A one-shot deferred answer. Copies are the same reply: the first send wins; a send after
// the connection is gone, or after the server closed it for lateness, does nothing.
class Reply
{
public:
    Reply() = default;
    void send(const Response& response) const;
    bool isPending() const;

private:
    friend class Server;
    struct State
    {
        QPointer<Server> server;
        QPointer<Conn> conn;
        quint64 serial = 0;
        Request request;
        bool sent = false;
    };
    std::shared_ptr<State> m_state;
};

} // namespace ryx::minihttp
