#pragma once

// Shared by the cue-audio tests: the media clips and waiting for the engine's routes.
#include "common/MediaClips.h"
#include "engine/audio/AudioEngine.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

namespace audiotest {

using ryx::test::makeTone;
using ryx::test::truncateCopy;

inline const ryx::AudioEngine::RouteInfo* findRoute(const QList<ryx::AudioEngine::RouteInfo>& routes,
                                                    const QString& key)
{
    for (const ryx::AudioEngine::RouteInfo& route : routes) {
        if (route.key == key)
            return &route;
    }
    return nullptr;
}

inline QStringList routeKeys(const ryx::AudioEngine* engine)
{
    QStringList keys;
    for (const ryx::AudioEngine::RouteInfo& route : engine->routes())
        keys.append(route.key);
    keys.sort();
    return keys;
}

// The route's probe has caught up once it reports where its reader stands.
inline bool routeRunning(const ryx::AudioEngine* engine, const QString& key, const QByteArray& deviceId = {})
{
    const QList<ryx::AudioEngine::RouteInfo> routes = engine->routes();
    const ryx::AudioEngine::RouteInfo* route = findRoute(routes, key);
    return route && route->startOffset >= 0 && (deviceId.isEmpty() || route->deviceId == deviceId);
}

inline qint64 usecsOf(const QAudioFormat& format, qint64 bytes)
{
    return bytes / format.bytesPerFrame() * 1'000'000 / format.sampleRate();
}

inline qint64 bytesOf(const QAudioFormat& format, qint64 usecs)
{
    return usecs * format.sampleRate() / 1'000'000 * format.bytesPerFrame();
}

// Where the audience is: what the sink was given less what it still holds, but no further
// than it has played out (a null sink's clock stalls at first and then catches up).
inline qint64 heardOf(const ryx::AudioEngine::RouteInfo& route)
{
    return qMin(route.position - route.queuedBytes,
                route.startOffset + bytesOf(route.format, route.processedUSecs));
}

// Waits until the route plays on `deviceId`; `last` holds every route as it stood just
// before.
inline bool waitForMove(const ryx::AudioEngine* engine, const QString& key, const QByteArray& deviceId,
                        QList<ryx::AudioEngine::RouteInfo>* last, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QList<ryx::AudioEngine::RouteInfo> routes = engine->routes();
        if (const ryx::AudioEngine::RouteInfo* route = findRoute(routes, key)) {
            if (route->deviceId == deviceId && route->startOffset >= 0)
                return true;
            if (route->deviceId != deviceId)
                *last = routes;
        }
        QTest::qWait(10);
    }
    return false;
}

} // namespace audiotest
