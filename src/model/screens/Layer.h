#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>

namespace ryx {

// The compositor layers of an output, bottom to top.
enum class Layer {
    Background = 0,
    Slide = 1,
    Media = 2,
    Props = 3,
    Messages = 4,
    Announcements = 5,
    Mask = 6,
    VideoInput = 7,
};

inline constexpr int kLayerCount = 8;

// "slide" for values outside the enum.
QString layerKey(Layer layer);
// Exact, case-sensitive key words only.
std::optional<Layer> layerFromKey(const QString& key);

// A set of layers as eight bits: outputs ask for it on every frame, so copying and testing
// it must never touch the heap. Values outside the enum are never members.
class LayerSet {
public:
    constexpr LayerSet() = default;
    constexpr LayerSet(std::initializer_list<Layer> layers)
    {
        for (const Layer layer : layers)
            insert(layer);
    }

    constexpr bool contains(Layer layer) const { return valid(layer) && (m_bits & bit(layer)) != 0; }
    constexpr void insert(Layer layer)
    {
        if (valid(layer))
            m_bits |= bit(layer);
    }
    constexpr void remove(Layer layer)
    {
        if (valid(layer))
            m_bits &= ~bit(layer);
    }
    constexpr void unite(LayerSet other) { m_bits |= other.m_bits; }
    constexpr bool isEmpty() const { return m_bits == 0; }
    constexpr int size() const
    {
        int count = 0;
        for (unsigned bits = m_bits; bits != 0; bits &= bits - 1)
            ++count;
        return count;
    }
    // The members in layer order.
    QList<Layer> toList() const;

    friend constexpr bool operator==(LayerSet, LayerSet) = default;

private:
    static constexpr bool valid(Layer layer) { return int(layer) >= 0 && int(layer) < kLayerCount; }
    static constexpr unsigned bit(Layer layer) { return 1u << unsigned(layer); }

    unsigned m_bits = 0;
};

// Background, slide, media, props and messages: what every screen shows.
inline constexpr LayerSet kBaseLayerSet{Layer::Background, Layer::Slide, Layer::Media, Layer::Props,
                                        Layer::Messages};

// The recognised key words of an array; unknown words and non-strings are skipped.
LayerSet layerSetFromJson(const QJsonValue& value);
// The key words in layer order.
QJsonArray layerSetToJson(LayerSet layers);

} // namespace ryx
