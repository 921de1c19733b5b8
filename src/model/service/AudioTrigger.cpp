/*
 * Converts an AudioTrigger to and from JSON. Writing leaves out each field that holds the value
 * the reader falls back to, so a trigger without settings becomes an empty object. The fallback of
 * a field and its test for writing therefore have to change together.
 */
#include "model/service/AudioTrigger.h"

#include "model/JsonRead.h"

using namespace Qt::StringLiterals;

namespace ryx {

AudioTrigger audioTriggerFromJson(const QJsonObject& object)
{
    AudioTrigger trigger;
    trigger.mediaAssetID = readText(object, "mediaAssetID"_L1);
    const QJsonObject channels = object.value("translationChannels"_L1).toObject();
    // A channel whose value is not a string stays in the map with an empty text.
    for (auto it = channels.constBegin(); it != channels.constEnd(); ++it)
        trigger.translationChannels.insert(it.key(), it.value().toString());
    trigger.fadeInSeconds = readDouble(object, "fadeInSeconds"_L1, 0);
    trigger.fadeOutSeconds = readDouble(object, "fadeOutSeconds"_L1, 0);
    trigger.loops = readBool(object, "loops"_L1, false);
    trigger.gainDB = readDouble(object, "gainDB"_L1, 0);
    trigger.ducksOnQuickScreen = readBool(object, "ducksOnQuickScreen"_L1, true);
    return trigger;
}

QJsonObject audioTriggerToJson(const AudioTrigger& trigger)
{
    QJsonObject object;
    if (!trigger.mediaAssetID.isEmpty())
        object.insert("mediaAssetID"_L1, trigger.mediaAssetID);
    if (!trigger.translationChannels.isEmpty()) {
        QJsonObject channels;
        for (auto it = trigger.translationChannels.constBegin(); it != trigger.translationChannels.constEnd(); ++it)
            channels.insert(it.key(), it.value());
        object.insert("translationChannels"_L1, channels);
    }
    // Zero and negative fades are both left out, so a fade of -1 comes back as 0 after a round
    // trip.
    if (trigger.fadeInSeconds > 0)
        object.insert("fadeInSeconds"_L1, trigger.fadeInSeconds);
    if (trigger.fadeOutSeconds > 0)
        object.insert("fadeOutSeconds"_L1, trigger.fadeOutSeconds);
    if (trigger.loops)
        object.insert("loops"_L1, true);
    // Compared with zero on both sides, since a negative gain such as -6 is a real setting.
    if (trigger.gainDB != 0)
        object.insert("gainDB"_L1, trigger.gainDB);
    // This flag reads as true when missing, so only false is written.
    if (!trigger.ducksOnQuickScreen)
        object.insert("ducksOnQuickScreen"_L1, false);
    return object;
}

} // namespace ryx
