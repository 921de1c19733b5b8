/*
 * Converts a look's settings for one screen to and from JSON. The three per-layer maps share a
 * pair of templates that translate the layer keys, while a small function passed in translates
 * each value. Layers without an entry stay absent from the maps, so the user of an assignment can
 * tell an unset value from a set one.
 */
#include "model/screens/LookScreenAssignment.h"

#include "model/JsonRead.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
// The words of both tables stand in the order of their enum values, such as "add" at index 4 for
// Add = 4.
constexpr WordTable kBlendWords = {"normal", "multiply", "screen", "overlay", "add"};
constexpr WordTable kTransitionWords = {"cut", "fade", "crossfade", "slideUp", "slideDown"};

LayerTransition transitionFromWord(const QString& word)
{
    // "dissolve" is accepted as a second word for crossfade. It is not in the table, so such a
    // transition is written back as "crossfade".
    if (word == "dissolve"_L1)
        return LayerTransition::Crossfade;
    return enumFromWord(word, kTransitionWords, LayerTransition::Cut);
}

// Each member whose name is a layer key word, its value read by `read`; other members are
// skipped. A later member for the same layer replaces an earlier one.
template <typename Value, typename Read>
QMap<Layer, Value> layerMapFromJson(const QJsonValue& value, Read read)
{
    QMap<Layer, Value> map;
    // A missing or non-object value becomes an empty object and so an empty map. Value occurs just
    // in the return type, which is why callers must name it, as in layerMapFromJson<double>.
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (const std::optional<Layer> layer = layerFromKey(it.key()))
            map.insert(*layer, read(it.value()));
    }
    return map;
}

// Both types are deduced from the arguments here. QJsonObject sorts its members by name, so the
// layer order of the map does not show in the result.
template <typename Value, typename Write>
QJsonObject layerMapToJson(const QMap<Layer, Value>& map, Write write)
{
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(layerKey(it.key()), write(it.value()));
    return object;
}
} // namespace

LookScreenAssignment lookScreenAssignmentFromJson(const QJsonObject& object)
{
    LookScreenAssignment assignment;
    // Replaces the base layers of the default in every case: a missing array leaves no layer
    // visible.
    assignment.visibleLayers = layerSetFromJson(object.value("visibleLayers"_L1));
    assignment.themeID = readText(object, "themeID"_L1);
    assignment.layerOpacity = layerMapFromJson<double>(object.value("layerOpacity"_L1), [](const QJsonValue& v) {
        // A value that is not a number counts as fully opaque, and the finite test does the same
        // for infinity and NaN. The range is not limited here: 1.5 stays 1.5.
        const double number = v.toDouble(1.0);
        return std::isfinite(number) ? number : 1.0;
    });
    assignment.layerBlend = layerMapFromJson<LayerBlend>(object.value("layerBlend"_L1), [](const QJsonValue& v) {
        // A value that is not a string gives an empty word, which matches no blend and ends as
        // Normal.
        return enumFromWord(v.toString(), kBlendWords, LayerBlend::Normal);
    });
    assignment.layerTransition = layerMapFromJson<LayerTransition>(
        object.value("layerTransition"_L1), [](const QJsonValue& v) { return transitionFromWord(v.toString()); });
    return assignment;
}

QJsonObject lookScreenAssignmentToJson(const LookScreenAssignment& assignment)
{
    // The visible layers are written even when there are none, unlike the members below, which are
    // left out when empty.
    QJsonObject object{{"visibleLayers"_L1, layerSetToJson(assignment.visibleLayers)}};
    if (!assignment.themeID.isEmpty())
        object.insert("themeID"_L1, assignment.themeID);
    // Just an empty map is left out. An entry that holds 1.0 is still written, so a set opacity
    // stays set after a round trip.
    if (!assignment.layerOpacity.isEmpty())
        object.insert("layerOpacity"_L1, layerMapToJson(assignment.layerOpacity, [](double v) { return v; }));
    if (!assignment.layerBlend.isEmpty()) {
        object.insert("layerBlend"_L1, layerMapToJson(assignment.layerBlend, [](LayerBlend v) {
                          return enumWord(v, kBlendWords, "normal");
                      }));
    }
    if (!assignment.layerTransition.isEmpty()) {
        object.insert("layerTransition"_L1, layerMapToJson(assignment.layerTransition, [](LayerTransition v) {
                          return enumWord(v, kTransitionWords, "cut");
                      }));
    }
    return object;
}

} // namespace ryx
