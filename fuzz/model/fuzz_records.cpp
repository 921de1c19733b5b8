// Feeds arbitrary JSON to every record reader, then checks that writing what was read and
// reading it again gives the same bytes.
#include "model/service/Cue.h"
#include "model/media/MediaAsset.h"
#include "model/media/MediaPlaylist.h"
#include "model/service/ServiceTemplate.h"
#include "model/service/Song.h"

#include "common/FuzzJson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdlib>

using ryx::fuzz::stableRoundTrip;

namespace {

void readAll(const QJsonObject& object)
{
    stableRoundTrip(object, ryx::cueFromJson, ryx::cueToJson);
    stableRoundTrip(object, ryx::songFromJson, ryx::songToJson);
    stableRoundTrip(object, ryx::mediaAssetFromJson, ryx::mediaAssetToJson);
    stableRoundTrip(object, ryx::mediaPlaylistFromJson, ryx::mediaPlaylistToJson);
    stableRoundTrip(object, ryx::serviceTemplateFromJson, ryx::serviceTemplateToJson);
    // Slide ids are never stored, so slides compare through their written form too.
    stableRoundTrip(object, ryx::slideFromJson, ryx::slideToJson);
    stableRoundTrip(object, ryx::audioTriggerFromJson, ryx::audioTriggerToJson);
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
