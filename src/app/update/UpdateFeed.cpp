#include "app/update/UpdateFeed.h"

#include <QHostAddress>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace ryx {

QString defaultUpdateFeedUrl()
{
    return u"https://downloads.morvath.com/kelvane-win/appcast.xml"_s;
}

bool isAcceptableFeedUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https")
        return true;
    if (scheme != u"http")
        return false;
    const QString host = url.host().toLower();
    return host == u"localhost" || QHostAddress(host).isLoopback();
}

} // namespace ryx
