#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QPointF>

namespace ryx {

// The four corners an output's picture is pinned to, in output coordinates 0..1. The
// default is the unit square.
struct CornerPin {
    QPointF topLeft{0, 0};
    QPointF topRight{1, 0};
    QPointF bottomRight{1, 1};
    QPointF bottomLeft{0, 1};

    friend bool operator==(const CornerPin&, const CornerPin&) = default;
};

// "x" and "y", each 0 when missing or not a number.
QPointF pointFromJson(const QJsonObject& object);
QJsonObject pointToJson(const QPointF& point);

// A missing corner reads as (0, 0), not as its default.
CornerPin cornerPinFromJson(const QJsonObject& object);
QJsonObject cornerPinToJson(const CornerPin& pin);

} // namespace ryx

// The corner-pin editor passes it in a signal.
Q_DECLARE_METATYPE(ryx::CornerPin)
