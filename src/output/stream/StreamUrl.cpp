#include "output/stream/StreamUrl.h"

namespace ryx {

qsizetype streamUrlHostEnd(QStringView url)
{
    const qsizetype scheme = url.indexOf(u"://");
    if (scheme < 0)
        return -1;
    qsizetype end = scheme + 3;
    while (end < url.size() && url.at(end) != u'/' && url.at(end) != u'?' && url.at(end) != u'#'
           && !url.at(end).isSpace())
        ++end;
    return end;
}

StreamUrlParts splitStreamUrl(const QString& url)
{
    const QString trimmed = url.trimmed();
    const qsizetype hostEnd = streamUrlHostEnd(trimmed);
    if (hostEnd < 0 || hostEnd >= trimmed.size())
        return {url, {}};
    const QStringView rest = QStringView(trimmed).sliced(hostEnd);
    const qsizetype query = rest.indexOf(u'?');
    if (query >= 0) {
        // "rtmp://host/app?key=…": the key part keeps the path so that the join gives it back.
        QStringView key = rest;
        while (key.startsWith(u'/'))
            key = key.sliced(1);
        return {trimmed.left(hostEnd), key.toString()};
    }
    // "/app/KEY…": the second segment on is the key.
    const qsizetype second = rest.indexOf(u'/', 1);
    if (second < 0 || second + 1 >= rest.size())
        return {url, {}};
    return {trimmed.left(hostEnd + second), rest.sliced(second + 1).toString()};
}

} // namespace ryx
