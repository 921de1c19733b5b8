/*
 * Decides whether a base address is a bare https origin, and strips queries from texts that quote
 * a URL.
 */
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

QString textWithoutQuery(QString text, const QUrl& url)
{
    if (!url.hasQuery())
        return text;
    const QUrl bare = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    // The text may spell the address in any of these forms, so each is replaced by its own bare
    // form.
    text.replace(url.toString(), bare.toString());
    text.replace(url.toDisplayString(), bare.toDisplayString());
    text.replace(url.toString(QUrl::FullyEncoded), bare.toString(QUrl::FullyEncoded));
    return text;
}

} // namespace ryx
