#pragma once

#include <QJsonObject>
#include <QJsonValue>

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

// All or nothing: the three keys must all be present and well typed.
std::optional<PlayThrough> playThroughFromJson(const QJsonValue& value);
QJsonObject playThroughToJson(const PlayThrough& playThrough);

} // namespace ryx
