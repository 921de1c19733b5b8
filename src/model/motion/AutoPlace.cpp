/*
 * Converts the auto-placement settings of a theme object to and from JSON. Targets, axes and
 * padding are written in every case, while the pin and its thickness go together and appear only
 * when a pin is set.
 */
#include "model/motion/AutoPlace.h"

#include "model/JsonRead.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
// Both word tables follow the order of their enum values, so inserting a word in the middle would
// change what the later values are written as.
constexpr WordTable kAxesWords = {"both", "horizontal", "vertical"};
// None is written as no key at all; reading the empty word gives none as well.
constexpr WordTable kPinWords = {"", "top", "bottom", "leading", "trailing"};
} // namespace

AutoPlace autoPlaceFromJson(const QJsonObject& object)
{
    AutoPlace place;
    place.targets = readStringList(object, "targets"_L1);
    place.axes = enumFromWord(readText(object, "axes"_L1), kAxesWords, AutoPlaceAxes::Both);
    // A missing or non-object "padding" becomes an empty object, so the four sides take the
    // fallback 0.
    const QJsonObject padding = object.value("padding"_L1).toObject();
    place.padding.top = readDouble(padding, "top"_L1, 0);
    place.padding.leading = readDouble(padding, "leading"_L1, 0);
    place.padding.bottom = readDouble(padding, "bottom"_L1, 0);
    place.padding.trailing = readDouble(padding, "trailing"_L1, 0);
    place.pin = enumFromWord(readText(object, "pin"_L1), kPinWords, AutoPlacePin::None);
    place.thickness = readDouble(object, "thickness"_L1, 0);
    return place;
}

QJsonObject autoPlaceToJson(const AutoPlace& place)
{
    QJsonObject object{
        {"targets"_L1, QJsonArray::fromStringList(place.targets)},
        {"axes"_L1, enumWord(place.axes, kAxesWords, "both")},
        {"padding"_L1,
         QJsonObject{
             {"top"_L1, place.padding.top},
             {"leading"_L1, place.padding.leading},
             {"bottom"_L1, place.padding.bottom},
             {"trailing"_L1, place.padding.trailing},
         }},
    };
    // The fallback is the empty word too, so a value outside the enum is treated like None and
    // writes no pin.
    const QString pin = enumWord(place.pin, kPinWords, "");
    if (!pin.isEmpty()) {
        object.insert("pin"_L1, pin);
        // Thickness has meaning only for a pinned band; with no pin it is dropped and reads back
        // as 0.
        object.insert("thickness"_L1, place.thickness);
    }
    return object;
}

} // namespace ryx
