#include "services/HttpsOrigin.h"

#include <QString>
#include <QUrl>

namespace ryx {

using namespace Qt::StringLiterals;

bool isHttpsOrigin(const QByteArray& base)
{
    const QUrl url(QString::fromLatin1(base), QUrl::StrictMode);
    return url.isValid() && url.scheme() == "https"_L1 && !url.host().isEmpty() && url.path().isEmpty()
        && url.userInfo().isEmpty() && !url.hasQuery() && !url.hasFragment();
}

} // namespace ryx
