#include "output/stream/StreamLogMask.h"

#include <QMutex>
#include <QMutexLocker>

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

// Index just past "scheme://host/app/" in line from, or -1.
qsizetype keyStart(const QByteArray& line, qsizetype schemeAt)
{
    const qsizetype hostAt = line.indexOf("://", schemeAt);
    if (hostAt < 0)
        return -1;
    const qsizetype appAt = line.indexOf('/', hostAt + 3);
    if (appAt < 0)
        return -1;
    const qsizetype keyAt = line.indexOf('/', appAt + 1);
    return keyAt < 0 ? -1 : keyAt + 1;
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
        qsizetype key = keyStart(line, at);
        qsizetype end = key;
        if (key >= 0) {
            // The host and application path hold no blank: a blank before them ends the URL.
            const QByteArray head = line.mid(at, key - at);
            if (head.contains(' ') || head.contains('\n'))
                key = -1;
        }
        if (key < 0) {
            out += line.mid(from, colon + 3 - from);
            from = colon + 3;
            continue;
        }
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
    const qsizetype key = keyStart(url, 0);
    return key < 0 ? QByteArray() : url.mid(key);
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
        masked.replace(key, kMask);
        // The muxer and protocol also log the key's last path segment alone.
        const qsizetype slash = key.lastIndexOf('/');
        if (slash >= 0 && slash + 1 < key.size())
            masked.replace(key.mid(slash + 1), kMask);
    }
    return masked;
}

} // namespace ryx
