/*
 * Searches repeated headers as one list: "connection: keep-alive, Upgrade" lists "upgrade". Header
 * names compare exactly, so the caller must pass lower case.
 */
#include "remote/minihttp/Request.h"

namespace ryx::minihttp {

bool Request::hasToken(QByteArrayView name, QByteArrayView token) const
{
    for (const auto& [headerName, value] : headers) {
        if (headerName != name)
            continue;
        for (const QByteArray& element : value.split(','))
            if (element.trimmed().compare(token, Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

} // namespace ryx::minihttp
