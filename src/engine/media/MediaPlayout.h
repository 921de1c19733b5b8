#pragma once

#include "engine/MediaLibrary.h"
#include "model/media/PlayThrough.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

namespace ryx {

class KelvaneEngine;

// Plays a media playlist through: one entry after another on the foreground, as the
// background or as audio; pictures are timed, videos move on at their end, and the
// playlist's play-through settings choose the next entry and whether it starts again. Also
// starts the playlist a slide names when that slide goes on air, and applies an asset's
// end behaviour when a video ends outside a run-through. GUI thread only.
class MediaPlayout : public QObject {
    Q_OBJECT

public:
    explicit MediaPlayout(KelvaneEngine* engine);

    // One asset, no run-through.
    void presentAsset(const MediaAsset& asset, PlaylistLayer layer);
    void playEntry(const QString& playlistId, int index);
    // Starts a run-through at an asset the caller has just presented; stops any run-through
    // when the playlist does not list it or has no play-through settings.
    void startFrom(const QString& assetId, const QString& playlistId);
    void stop();

    // The next entry after `current`; -1 at the end of the run-through.
    static int nextEntryIndex(const PlayThrough& playThrough, int current, int count,
                              const std::function<int(int)>& random);

    // The running state, read again on runningChanged.
    QString runningPlaylistId;
    int entryIndex = 0;
    QString currentAssetId;
    // For n of at least 1 an index in [0, n); replaceable for tests.
    std::function<int(int)> randomIndex;

    QTimer dwellTimer;
    QString dwellAssetId;
    QString lastLiveSlideId;

signals:
    void audioRequested(const QString& assetId);
    void runningChanged();

private:
    void playIndex(const MediaPlaylist& playlist, int index);
    void armDwellTimer(const QString& assetId, const MediaPlaylist& playlist);
    void advanceFrom(const QString& assetId);
    bool isShowing(const MediaAsset& asset) const;
    void onDwellTimeout();
    void onVideoEnded(const QString& source);
    void onLiveChanged();

    KelvaneEngine* m_engine;
    quint64 m_presented = 0; // entries played, to tell whether an end step presented one
};

} // namespace ryx
