/*
 * Maps layers to their key words and layer sets to lists and JSON arrays. Lists and arrays are
 * filled by walking the layer values upwards, so their order does not depend on the order of
 * insertion.
 */
#include "model/screens/Layer.h"

#include "model/JsonRead.h"

namespace ryx {

namespace {
// The position of a word is its layer value, since layerFromKey casts the index. A new layer must
// be added here, to the enum and to kLayerCount.
constexpr WordTable kLayerWords = {"background", "slide", "media", "props",
                                   "messages",   "announcements", "mask", "videoInput"};
}

QString layerKey(Layer layer)
{
    return enumWord(layer, kLayerWords, "slide");
}

std::optional<Layer> layerFromKey(const QString& key)
{
    const int index = wordIndex(key, kLayerWords);
    if (index < 0)
        return std::nullopt;
    return Layer(index);
}

QList<Layer> LayerSet::toList() const
{
    QList<Layer> layers;
    for (int i = 0; i < kLayerCount; ++i) {
        if (contains(Layer(i)))
            layers.append(Layer(i));
    }
    return layers;
}

LayerSet layerSetFromJson(const QJsonValue& value)
{
    LayerSet layers;
    // A value that is not an array gives an empty set, and repeats merge: ["props", "slide",
    // "props"] is written back as ["slide", "props"].
    for (const QJsonValue& element : value.toArray()) {
        if (const std::optional<Layer> layer = layerFromKey(element.toString()))
            layers.insert(*layer);
    }
    return layers;
}

QJsonArray layerSetToJson(LayerSet layers)
{
    QJsonArray array;
    for (int i = 0; i < kLayerCount; ++i) {
        if (layers.contains(Layer(i)))
            array.append(layerKey(Layer(i)));
    }
    return array;
}

} // namespace ryx
