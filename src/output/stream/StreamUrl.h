#pragma once

#include <QString>

namespace ryx {

// A stream destination as services show it, "rtmp://host/app/KEY" or
// "rtmp://host/app?key=KEY", taken apart: the server part the settings may keep, and the
// key part that belongs in the keychain. Joined with '/', the two give the URL back.
struct StreamUrlParts {
    QString server;
    QString key; // empty when the URL carries none
};

// Index just past "scheme://host[:port]" (and any user part) in `url`, or -1 when it has
// no "://".
qsizetype streamUrlHostEnd(QStringView url);

// The server keeps the host and the application path ("rtmp://host/app"); a further path
// or any query is the key. Without a key, the server is the URL as given.
StreamUrlParts splitStreamUrl(const QString& url);

} // namespace ryx
