#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

namespace ryx {

// A cubic Bézier timing curve from (0,0) to (1,1) through (x1,y1) and (x2,y2).
struct Easing {
    double x1 = 0;
    double y1 = 0;
    double x2 = 1;
    double y2 = 1;

    // The eased progress for a linear progress x; 0 below 0 and 1 above 1. y may leave
    // 0..1 when a control point does (backOut overshoots).
    double valueAt(double x) const;

    static constexpr Easing linear() { return {0, 0, 1, 1}; }
    static constexpr Easing easeIn() { return {0.42, 0, 1, 1}; }
    static constexpr Easing easeOut() { return {0, 0, 0.58, 1}; }
    static constexpr Easing easeInOut() { return {0.42, 0, 0.58, 1}; }
    static constexpr Easing expoOut() { return {0.16, 1, 0.3, 1}; }
    static constexpr Easing backOut() { return {0.34, 1.56, 0.64, 1}; }

    // Exact comparison of the four numbers.
    friend bool operator==(const Easing&, const Easing&) = default;
};

// The name of a named curve that equals this one exactly, else "".
QString easingName(const Easing& easing);
std::optional<Easing> easingByName(const QString& name);

// A named curve is written as its name, any other as [x1, y1, x2, y2].
QJsonValue easingToJson(const Easing& easing);
// A string gives the named curve (unknown: linear); an array of exactly four elements the
// numbers (non-numbers 0); anything else linear.
Easing easingFromJson(const QJsonValue& value);

} // namespace ryx
