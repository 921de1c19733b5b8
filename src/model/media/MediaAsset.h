#pragma once

#include "model/media/MediaFit.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace ryx {

enum class MediaAssetKind { Photo = 0, Video = 1, Motion = 2, Audio = 3, Slides = 4 };
enum class LoopMode { Unset = 0, Loop = 1, Once = 2 };
enum class EndBehavior { HoldLastFrame = 0, Black = 1, Clear = 2, FadeToBlack = 3, FadeToClear = 4 };

QString mediaAssetKindWord(MediaAssetKind kind);
MediaAssetKind mediaAssetKindFromWord(const QString& word);

// One item of the media library.
struct MediaAsset {
    QString id;
    QString name;
    MediaAssetKind kind = MediaAssetKind::Photo;
    QString url; // the library keeps one asset per location
    bool hasAudio = false;
    QString thumbnailPath;
    double durationSeconds = 0;
    QStringList tags;
    QString colorTag;
    bool isFavorite = false;
    MediaFit scaling = MediaFit::Fit;
    bool scalingChosen = false; // the operator picked the scaling for this asset
    LoopMode loopMode = LoopMode::Unset;
    QString smartSource; // id of the smart folder that brought the asset in
    EndBehavior endBehavior = EndBehavior::HoldLastFrame;
    qint64 lastUsedAt = 0; // ms since the epoch, UTC; 0: never
    QStringList slidePaths; // page images of a converted deck

    MediaAsset();
};

// A missing "scaling" reads as Fill, not as the constructor's Fit.
MediaAsset mediaAssetFromJson(const QJsonObject& object);
QJsonObject mediaAssetToJson(const MediaAsset& asset);

// The kinds that play in time: they loop or end, and go on air as video.
inline bool isVideoKind(MediaAssetKind kind)
{
    return kind == MediaAssetKind::Video || kind == MediaAssetKind::Motion;
}

// The scaling the operator picked for the asset, else fallback, the place's own default.
inline MediaFit chosenFitOr(const MediaAsset& asset, MediaFit fallback)
{
    return asset.scalingChosen ? asset.scaling : fallback;
}

} // namespace ryx
