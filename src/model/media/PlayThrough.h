#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include <limits>
#include <optional>

namespace ryx {

enum class PlayOrder { InOrder = 0, Shuffle = 1 };

// Running a playlist's items one after another.
struct PlayThrough {
    PlayOrder order = PlayOrder::InOrder;
    bool loops = false;       // start again after the last item
    double stillSeconds = 8;  // at least 1: how long each still image stays

    friend bool operator==(const PlayThrough&, const PlayThrough&) = default;
};

// The longest dwell a timer's millisecond interval can hold (about 24 days); a stored or
// imported value above it is cut to it.
inline constexpr double kMaxStillSeconds = double(std::numeric_limits<int>::max() / 1000);

// How long a still stays, in milliseconds: stillSeconds held to 1 .. kMaxStillSeconds (8 s
// for a value that is not a number).
int stillIntervalMs(const PlayThrough& playThrough);

// All or nothing: the three keys must all be present and well typed.
std::optional<PlayThrough> playThroughFromJson(const QJsonValue& value);
QJsonObject playThroughToJson(const PlayThrough& playThrough);

} // namespace ryx
