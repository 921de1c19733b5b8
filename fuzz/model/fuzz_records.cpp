// Feeds arbitrary JSON to every record reader, then checks that writing what was read and
// reading it again gives the same bytes.
#include "model/Cue.h"
#include "model/MediaAsset.h"
#include "model/MediaPlaylist.h"
#include "model/ServiceTemplate.h"
#include "model/Song.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdlib>

namespace {

QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

template <typename Read, typename Write>
void roundTrip(const QJsonObject& object, Read read, Write write)
{
    const QByteArray once = compact(write(read(object)));
    const QByteArray twice = compact(write(read(QJsonDocument::fromJson(once).object())));
    if (once != twice)
        std::abort();
}

void readAll(const QJsonObject& object)
{
    roundTrip(object, ryx::cueFromJson, ryx::cueToJson);
    roundTrip(object, ryx::songFromJson, ryx::songToJson);
    roundTrip(object, ryx::mediaAssetFromJson, ryx::mediaAssetToJson);
    roundTrip(object, ryx::mediaPlaylistFromJson, ryx::mediaPlaylistToJson);
    roundTrip(object, ryx::serviceTemplateFromJson, ryx::serviceTemplateToJson);
    // Slide ids are never stored, so slides compare through their written form too.
    roundTrip(object, ryx::slideFromJson, ryx::slideToJson);
    roundTrip(object, ryx::audioTriggerFromJson, ryx::audioTriggerToJson);
    if (const auto transition = ryx::cueTransitionFromJson(object))
        (void)ryx::cueTransitionToJson(*transition);
    if (const auto playThrough = ryx::playThroughFromJson(object))
        (void)ryx::playThroughToJson(*playThrough);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (document.isObject()) {
        readAll(document.object());
    } else if (document.isArray()) {
        for (const QJsonValue& element : document.array())
            readAll(element.toObject());
    }
    return 0;
}
