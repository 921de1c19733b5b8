/*
 * Converts points and corner pins to and from JSON. A pin is an object of four named corners, each
 * handled by the point functions, so the rules for a point also hold for each corner.
 */
#include "model/screens/CornerPin.h"

#include "model/JsonRead.h"

using namespace Qt::StringLiterals;

namespace ryx {

QPointF pointFromJson(const QJsonObject& object)
{
    return {readDouble(object, "x"_L1, 0), readDouble(object, "y"_L1, 0)};
}

QJsonObject pointToJson(const QPointF& point)
{
    return {{"x"_L1, point.x()}, {"y"_L1, point.y()}};
}

CornerPin cornerPinFromJson(const QJsonObject& object)
{
    // A missing corner or one that is not an object becomes an empty object here, which
    // pointFromJson reads as (0, 0). Given just "topRight": {"x": 1}, that corner is (1, 0) and
    // the other three collapse to (0, 0).
    const auto corner = [&object](QLatin1StringView key) { return pointFromJson(object.value(key).toObject()); };
    CornerPin pin;
    pin.topLeft = corner("topLeft"_L1);
    pin.topRight = corner("topRight"_L1);
    pin.bottomRight = corner("bottomRight"_L1);
    pin.bottomLeft = corner("bottomLeft"_L1);
    return pin;
}

QJsonObject cornerPinToJson(const CornerPin& pin)
{
    return {
        {"topLeft"_L1, pointToJson(pin.topLeft)},
        {"topRight"_L1, pointToJson(pin.topRight)},
        {"bottomRight"_L1, pointToJson(pin.bottomRight)},
        {"bottomLeft"_L1, pointToJson(pin.bottomLeft)},
    };
}

} // namespace ryx
