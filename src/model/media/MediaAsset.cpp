#include "model/media/MediaAsset.h"

#include "model/JsonRead.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
constexpr WordTable kKindWords = {"photo", "video", "motion", "audio", "slides"};
constexpr WordTable kLoopWords = {"", "loop", "once"};
constexpr WordTable kEndWords = {"holdLastFrame", "black", "clear", "fadeToBlack", "fadeToClear"};
} // namespace

QString mediaAssetKindWord(MediaAssetKind kind)
{
    return enumWord(kind, kKindWords, "photo");
}

MediaAssetKind mediaAssetKindFromWord(const QString& word)
{
    return enumFromWord(word, kKindWords, MediaAssetKind::Photo);
}

MediaAsset::MediaAsset()
    : id(newId())
{
}

MediaAsset mediaAssetFromJson(const QJsonObject& object)
{
    MediaAsset asset;
    asset.id = readId(object);
    asset.name = readText(object, "name"_L1);
    asset.url = readText(object, "url"_L1);
    asset.thumbnailPath = readText(object, "thumbnailPath"_L1);
    asset.colorTag = readText(object, "colorTag"_L1);
    asset.smartSource = readText(object, "smartSource"_L1);
    asset.tags = readStringList(object, "tags"_L1);
    asset.slidePaths = readStringList(object, "slidePaths"_L1);
    asset.hasAudio = readBool(object, "hasAudio"_L1, false);
    asset.isFavorite = readBool(object, "isFavorite"_L1, false);
    asset.scalingChosen = readBool(object, "scalingChosen"_L1, false);
    asset.durationSeconds = readDouble(object, "durationSeconds"_L1, 0);
    asset.kind = mediaAssetKindFromWord(readText(object, "kind"_L1));
    asset.loopMode = enumFromWord(readText(object, "loopMode"_L1), kLoopWords, LoopMode::Unset);
    asset.endBehavior = enumFromWord(readText(object, "endBehavior"_L1), kEndWords, EndBehavior::HoldLastFrame);
    asset.scaling = mediaFitFromWord(readText(object, "scaling"_L1));
    asset.lastUsedAt = readInt64Truncated(object, "lastUsedAt"_L1, 0);
    return asset;
}

QJsonObject mediaAssetToJson(const MediaAsset& asset)
{
    QJsonObject object{
        {"id"_L1, asset.id},
        {"name"_L1, asset.name},
        {"kind"_L1, mediaAssetKindWord(asset.kind)},
        {"url"_L1, asset.url},
        {"hasAudio"_L1, asset.hasAudio},
        {"thumbnailPath"_L1, asset.thumbnailPath},
        {"durationSeconds"_L1, asset.durationSeconds},
        {"tags"_L1, QJsonArray::fromStringList(asset.tags)},
        {"colorTag"_L1, asset.colorTag},
        {"isFavorite"_L1, asset.isFavorite},
        {"scaling"_L1, mediaFitWord(asset.scaling)},
        {"lastUsedAt"_L1, double(asset.lastUsedAt)},
        {"slidePaths"_L1, QJsonArray::fromStringList(asset.slidePaths)},
    };
    if (asset.loopMode != LoopMode::Unset)
        object.insert("loopMode"_L1, asset.loopMode == LoopMode::Loop ? u"loop"_s : u"once"_s);
    if (asset.scalingChosen)
        object.insert("scalingChosen"_L1, true);
    if (!asset.smartSource.isEmpty())
        object.insert("smartSource"_L1, asset.smartSource);
    if (asset.endBehavior != EndBehavior::HoldLastFrame)
        object.insert("endBehavior"_L1, enumWord(asset.endBehavior, kEndWords, "holdLastFrame"));
    return object;
}

} // namespace ryx
