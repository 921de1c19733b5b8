#pragma once

#include <QJsonObject>
#include <QStringList>

namespace ryx {

enum class AutoPlaceAxes { Both = 0, Horizontal = 1, Vertical = 2 };
enum class AutoPlacePin { None = 0, Top = 1, Bottom = 2, Leading = 3, Trailing = 4 };

// Makes a theme object follow the laid-out rectangles of other objects of its layout.
struct AutoPlace {
    struct Padding {
        double top = 0;
        double leading = 0;
        double bottom = 0;
        double trailing = 0;
    };

    QStringList targets; // ids whose rectangles' union is the anchor
    AutoPlaceAxes axes = AutoPlaceAxes::Both;
    Padding padding; // canvas pixels the anchor grows by on each side
    AutoPlacePin pin = AutoPlacePin::None;
    double thickness = 0; // canvas pixels of the pinned band
};

AutoPlace autoPlaceFromJson(const QJsonObject& object);
QJsonObject autoPlaceToJson(const AutoPlace& autoPlace);

} // namespace ryx
