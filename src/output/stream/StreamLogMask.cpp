#include "output/stream/StreamLogMask.h"

#include "output/stream/StreamUrl.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <mutex>

extern "C" {
#include <libavutil/log.h>
}

namespace ryx {

namespace {

const QByteArray kMask = QByteArrayLiteral("****");

QMutex& secretsMutex()
{
    static QMutex mutex;
    return mutex;
}

std::map<QByteArray, int>& secrets()
{
    static std::map<QByteArray, int> keys;
    return keys;
}

// Index just past "scheme://host" in line from, or -1 without "://".
qsizetype hostEnd(const QByteArray& line, qsizetype schemeAt)
{
    const qsizetype hostAt = line.indexOf("://", schemeAt);
    if (hostAt < 0)
        return -1;
    // Bytes as Latin-1 keep their indexes; a host is far shorter than the window.
    return streamUrlHostEnd(QString::fromLatin1(line.mid(hostAt, 1024))) + hostAt;
}

// What of a URL's tail the muxer and protocol may log alone: the path after the
// application, its last segment, and each query value.
QList<QByteArray> tailPieces(const QByteArray& tail)
{
    QList<QByteArray> pieces{tail};
    const qsizetype query = tail.indexOf('?');
    const QByteArray path = query < 0 ? tail : tail.left(query);
    const qsizetype firstSlash = path.indexOf('/');
    if (firstSlash >= 0 && firstSlash + 1 < path.size()) {
        pieces.append(path.mid(firstSlash + 1));
        pieces.append(path.mid(path.lastIndexOf('/') + 1));
    }
    if (query >= 0) {
        for (const QByteArray& pair : tail.mid(query + 1).split('&')) {
            const QByteArray value = pair.mid(pair.indexOf('=') + 1);
            if (!value.isEmpty())
                pieces.append(value);
        }
    }
    pieces.removeAll(QByteArray());
    // Longest first, so that no piece leaves part of a longer one showing.
    std::sort(pieces.begin(), pieces.end(), [](const QByteArray& a, const QByteArray& b) { return a.size() > b.size(); });
    return pieces;
}

bool isUrlEnd(char c)
{
    return c == ' ' || c == '\n' || c == '\t' || c == '\'' || c == '"' || c == '\r';
}

void maskUrls(QByteArray& line)
{
    const QByteArray lower = line.toLower();
    QByteArray out;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = lower.indexOf("rtmp", from);
        if (at < 0)
            break;
        const qsizetype colon = lower.indexOf("://", at);
        // Only "rtmp" plus an optional protocol suffix ("rtmps", "rtmpt") right before "://".
        if (colon < 0 || colon - at > 6) {
            out += line.mid(from, at + 4 - from);
            from = at + 4;
            continue;
        }
        // The separator after the host stays, so the masked line still reads as a URL.
        qsizetype key = hostEnd(line, at);
        // A user and password before the host go as well.
        const qsizetype user = line.lastIndexOf('@', key - 1);
        if (user > colon) {
            out += line.mid(from, colon + 3 - from) + kMask;
            from = user;
        }
        if (key < line.size() && !isUrlEnd(line.at(key)))
            ++key;
        qsizetype end = key;
        while (end < line.size() && !isUrlEnd(line.at(end)))
            ++end;
        out += line.mid(from, key - from);
        if (end > key)
            out += kMask;
        from = end;
    }
    out += line.mid(from);
    line = out;
}

void maskedLogCallback(void* avcl, int level, const char* format, va_list args)
{
    if (level > av_log_get_level())
        return;
    static QMutex lineMutex;
    static int printPrefix = 1;
    char buffer[2048];
    {
        QMutexLocker lock(&lineMutex);
        av_log_format_line2(avcl, level, format, args, buffer, sizeof buffer, &printPrefix);
    }
    const QByteArray line = maskStreamSecrets(QByteArray(buffer));
    std::fputs(line.constData(), stderr);
}

} // namespace

void installStreamLogMask()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(maskedLogCallback); });
}

QByteArray streamKeyOf(const QByteArray& url)
{
    const qsizetype end = hostEnd(url, 0);
    return end < 0 || end + 1 >= url.size() ? QByteArray() : url.mid(end + 1);
}

void addStreamSecret(const QByteArray& key)
{
    if (key.isEmpty())
        return;
    QMutexLocker lock(&secretsMutex());
    ++secrets()[key];
}

void removeStreamSecret(const QByteArray& key)
{
    if (key.isEmpty())
        return;
    QMutexLocker lock(&secretsMutex());
    const auto it = secrets().find(key);
    if (it != secrets().end() && --it->second <= 0)
        secrets().erase(it);
}

QByteArray maskStreamSecrets(const QByteArray& line)
{
    QByteArray masked = line;
    maskUrls(masked);
    QMutexLocker lock(&secretsMutex());
    for (const auto& [key, count] : secrets()) {
        Q_UNUSED(count)
        for (const QByteArray& piece : tailPieces(key))
            masked.replace(piece, kMask);
    }
    return masked;
}

} // namespace ryx
