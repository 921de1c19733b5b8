#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>

namespace ryx {

// Audio started with a cue. Playback reads the asset and the translation channels; the
// other fields are carried with the trigger and stored.
struct AudioTrigger {
    QString mediaAssetID;
    // Translation language to the media asset of that language's audio, in key order.
    QMap<QString, QString> translationChannels;
    double fadeInSeconds = 0;
    double fadeOutSeconds = 0;
    bool loops = false;
    double gainDB = 0;
    bool ducksOnQuickScreen = true;

    bool hasMedia() const { return !mediaAssetID.isEmpty() || !translationChannels.isEmpty(); }

    friend bool operator==(const AudioTrigger&, const AudioTrigger&) = default;
};

AudioTrigger audioTriggerFromJson(const QJsonObject& object);
QJsonObject audioTriggerToJson(const AudioTrigger& trigger);

} // namespace ryx
