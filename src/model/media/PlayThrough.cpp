/*
 * Reads, writes and times the settings for running through a playlist. Reading limits the still
 * time, and the timer conversion limits it again because the struct can also be filled directly by
 * code.
 */
#include "model/media/PlayThrough.h"

#include "model/JsonRead.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

std::optional<PlayThrough> playThroughFromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue loops = object.value("loops"_L1);
    const QJsonValue still = object.value("stillSeconds"_L1);
    // No type is coerced: the number 1 for "loops" rejects the whole object.
    if (!loops.isBool() || !still.isDouble() || !std::isfinite(still.toDouble()))
        return std::nullopt;
    const QString order = readText(object, "order"_L1);
    PlayThrough playThrough;
    if (order == "inOrder"_L1)
        playThrough.order = PlayOrder::InOrder;
    else if (order == "shuffle"_L1)
        playThrough.order = PlayOrder::Shuffle;
    else
        return std::nullopt;
    playThrough.loops = loops.toBool();
    // Out-of-range times are corrected, not rejected: 0.2 becomes 1.
    playThrough.stillSeconds = std::clamp(still.toDouble(), 1.0, kMaxStillSeconds);
    return playThrough;
}

int stillIntervalMs(const PlayThrough& playThrough)
{
    // std::clamp would let NaN through, and converting that to int is undefined.
    const double seconds = std::isnan(playThrough.stillSeconds) ? PlayThrough{}.stillSeconds : playThrough.stillSeconds;
    // 2.5 gives 2500; the upper limit gives 2147483000, which still fits an int.
    return int(std::clamp(seconds, 1.0, kMaxStillSeconds) * 1000.0);
}

QJsonObject playThroughToJson(const PlayThrough& playThrough)
{
    return {
        {"order"_L1, playThrough.order == PlayOrder::Shuffle ? u"shuffle"_s : u"inOrder"_s},
        {"loops"_L1, playThrough.loops},
        {"stillSeconds"_L1, playThrough.stillSeconds},
    };
}

} // namespace ryx
