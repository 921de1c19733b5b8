/*
 * Delivers a deferred answer once: copies share one state, which is marked sent before the server
 * and connection are checked, so a failed delivery is not retried.
 */
#include "remote/minihttp/Reply.h"

#include "remote/minihttp/Conn.h"
#include "remote/minihttp/Server.h"

namespace ryx::minihttp {

void Reply::send(const Response& response) const
{
    if (!m_state || m_state->sent)
        return;
    m_state->sent = true;
    if (m_state->server && m_state->conn)
        m_state->server->finishDeferred(m_state->conn, m_state->serial, m_state->request, response);
}

bool Reply::isPending() const
{
    return m_state && !m_state->sent;
}

} // namespace ryx::minihttp
