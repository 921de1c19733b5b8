// Feeds arbitrary JSON to every record reader, then checks that writing what was read and
// reading it again gives the same bytes. The same input, as JSON and as the choices of the
// record generator, also checks the store's JSON writer against Qt's compact text.
#include "model/service/Cue.h"
#include "model/media/MediaAsset.h"
#include "model/media/MediaPlaylist.h"
#include "model/service/ServiceTemplate.h"
#include "model/service/Song.h"

#include "common/FuzzJson.h"
#include "common/JsonGenerator.h"
#include "model/JsonWriter.h"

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

template <typename Value>
void sameAsQt(const Value& value)
{
    if (ryx::JsonWriter::compact(value).toUtf8() != QJsonDocument(value).toJson(QJsonDocument::Compact))
        std::abort();
}

// A running order drawn by the record generator, written as the store writes it and
// through the QJsonObject tree.
void runningOrderSameAsQt(const uint8_t* data, size_t size)
{
    ryx::test::ByteSource source(data, size);
    ryx::test::JsonGenerator<ryx::test::ByteSource> generate(source);
    const QJsonArray input = generate.records(ryx::test::shapes::kCue, 4);
    ryx::JsonWriter writer;
    writer.beginArray();
    QJsonArray tree;
    for (const QJsonValue& element : input) {
        const ryx::Cue cue = ryx::cueFromJson(element.toObject());
        ryx::writeCueJson(writer, cue);
        tree.append(ryx::cueToJson(cue));
    }
    writer.endArray();
    if (writer.takeText().toUtf8() != QJsonDocument(tree).toJson(QJsonDocument::Compact))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (document.isObject()) {
        readAll(document.object());
        sameAsQt(document.object());
    } else if (document.isArray()) {
        for (const QJsonValue& element : document.array())
            readAll(element.toObject());
        sameAsQt(document.array());
    }
    runningOrderSameAsQt(data, size);
    return 0;
}
