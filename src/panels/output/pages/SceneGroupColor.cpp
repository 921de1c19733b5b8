#include "panels/output/pages/SceneGroupColor.h"

#include <QHash>

#include <array>
#include <cstdint>

namespace ryx {

namespace {

constexpr std::array<QColor, 6> kPalette{QColor(200, 16, 46), QColor(242, 153, 46), QColor(87, 199, 115),
                                         QColor(77, 166, 242), QColor(173, 115, 242), QColor(242, 89, 153)};

} // namespace

QColor sceneGroupColor(const QString& name)
{
    // The hash read as a signed 32-bit number; its magnitude in 64 bits, so the lowest
    // value does not overflow.
    const auto hash = static_cast<std::int32_t>(static_cast<std::uint32_t>(qHash(name, 0)));
    const std::int64_t magnitude = hash < 0 ? -static_cast<std::int64_t>(hash) : hash;
    return kPalette[static_cast<std::size_t>(magnitude % std::int64_t(kPalette.size()))];
}

} // namespace ryx
