/*
 * Puts playlist entries on air and moves a play-through playlist along. playIndex records the
 * running entry, presents it and arms the dwell timer for a photo; the timer, or the engine's
 * videoEnded for a video, then leads to advanceFrom, which picks the next index and calls
 * playIndex again. A change of the live slide can start a playlist through its trigger. When the
 * list has ended or its entry is no longer showing, stop resets the shared running state.
 */
#include "engine/media/MediaPlayout.h"

#include "engine/KelvaneEngine.h"

#include <QRandomGenerator64>

namespace ryx {

MediaPlayout::MediaPlayout(KelvaneEngine* engine)
    : QObject(engine)
    , m_engine(engine)
{
    dwellTimer.setSingleShot(true);
    connect(&dwellTimer, &QTimer::timeout, this, &MediaPlayout::onDwellTimeout);
    connect(engine, &KelvaneEngine::videoEnded, this, &MediaPlayout::onVideoEnded);
    connect(engine, &KelvaneEngine::liveChanged, this, &MediaPlayout::onLiveChanged);
    // Gives an index from 0 to n - 1, and 0 when n is below 1.
    randomIndex = [](int n) { return n < 1 ? 0 : int(QRandomGenerator64::global()->bounded(quint64(n))); };
}

// Audio is only requested by signal, and slides are not presented from here. Other kinds go to the
// live output or the background, depending on the layer.
void MediaPlayout::presentAsset(const MediaAsset& asset, PlaylistLayer layer)
{
    if (asset.kind == MediaAssetKind::Audio) {
        emit audioRequested(asset.id);
        return;
    }
    if (asset.kind == MediaAssetKind::Slides)
        return;
    const QString id = asset.id; // the asset may live in the library the calls below edit
    if (layer == PlaylistLayer::Foreground) {
        m_engine->markMediaAssetUsed(id);
        m_engine->presentMediaAsset(id);
    } else {
        m_engine->setBackgroundMediaAsset(id);
    }
}

void MediaPlayout::playEntry(const QString& playlistId, int index)
{
    const MediaPlaylist* playlist = m_engine->mediaLibrary.findPlaylist(playlistId);
    if (!playlist || index < 0 || index >= playlist->assetIds.size())
        return;
    // Played from a copy, since the engine calls made while presenting may edit the library that
    // holds the playlist.
    playIndex(MediaPlaylist(*playlist), index);
}

void MediaPlayout::playIndex(const MediaPlaylist& playlist, int index)
{
    const QString assetId = index >= 0 && index < playlist.assetIds.size() ? playlist.assetIds.at(index) : QString();
    const MediaAsset* found = m_engine->mediaAssetById(assetId);
    if (!found)
        return;
    const MediaAsset asset = *found;
    // The running state is set before the entry is presented, so that signals raised by presenting
    // it already find the new entry. A playlist without play-through leaves this state as it is.
    if (playlist.playThrough) {
        runningPlaylistId = playlist.id;
        entryIndex = index;
        currentAssetId = assetId;
        emit runningChanged();
    }
    // A smart playlist has one layer for all its entries; in others an entry is in the background
    // unless its id is listed as foreground.
    PlaylistLayer layer = PlaylistLayer::Background;
    if (playlist.kind == PlaylistKind::Smart)
        layer = playlist.smartLayer;
    else if (playlist.foregroundAssetIds.contains(assetId))
        layer = PlaylistLayer::Foreground;
    // Lets onVideoEnded see that something was presented even when the entry index is the same as
    // before.
    ++m_presented;
    presentAsset(asset, layer);
    if (playlist.playThrough)
        armDwellTimer(assetId, playlist);
}

// Clears the old timer first, so a photo's remaining time cannot advance the entry that follows
// it. Only photos are timed; videos advance when they end.
void MediaPlayout::armDwellTimer(const QString& assetId, const MediaPlaylist& playlist)
{
    dwellTimer.stop();
    dwellAssetId.clear();
    const MediaAsset* asset = m_engine->mediaAssetById(assetId);
    if (!asset || asset->kind != MediaAssetKind::Photo || !playlist.playThrough)
        return;
    dwellAssetId = assetId;
    dwellTimer.start(stillIntervalMs(*playlist.playThrough));
}

// Takes over from an asset without presenting it: only the running state and the timer are set. An
// asset listed twice counts from its first place, and one outside the playlist stops the playout.
void MediaPlayout::startFrom(const QString& assetId, const QString& playlistId)
{
    const MediaPlaylist* playlist = m_engine->mediaLibrary.findPlaylist(playlistId);
    const int position = playlist ? int(playlist->assetIds.indexOf(assetId)) : -1;
    if (!playlist || position < 0 || !playlist->playThrough) {
        stop();
        return;
    }
    const MediaPlaylist copy = *playlist;
    runningPlaylistId = copy.id;
    entryIndex = position;
    currentAssetId = assetId;
    emit runningChanged();
    armDwellTimer(assetId, copy);
}

void MediaPlayout::stop()
{
    const bool wasRunning = !runningPlaylistId.isEmpty();
    runningPlaylistId.clear();
    currentAssetId.clear();
    entryIndex = 0;
    dwellTimer.stop();
    dwellAssetId.clear();
    if (wasRunning)
        emit runningChanged();
}

bool MediaPlayout::isShowing(const MediaAsset& asset) const
{
    if (m_engine->backgroundMedia.url == asset.url)
        return true;
    if (!m_engine->liveCue())
        return false;
    const Slide slide = m_engine->liveSlide();
    return (slide.kind == SlideKind::Image || slide.kind == SlideKind::Video) && slide.source == asset.url;
}

// Every check that fails stops the playout. That includes the case where the current entry is
// neither in the background nor live any more, so a playlist does not replace what was put on air
// in its place.
void MediaPlayout::advanceFrom(const QString& assetId)
{
    if (runningPlaylistId.isEmpty() || assetId != currentAssetId) {
        stop();
        return;
    }
    const MediaPlaylist* stored = m_engine->mediaLibrary.findPlaylist(runningPlaylistId);
    if (!stored || !stored->playThrough) {
        stop();
        return;
    }
    const MediaPlaylist playlist = *stored;
    const MediaAsset* current = m_engine->mediaAssetById(currentAssetId);
    if (!current || !isShowing(*current)) {
        stop();
        return;
    }
    const int next = nextEntryIndex(*playlist.playThrough, entryIndex, int(playlist.assetIds.size()), randomIndex);
    if (next < 0) {
        stop();
        return;
    }
    playIndex(playlist, next);
}

// Returns -1 when the playlist is over. In order, with three entries, 1 gives 2, and 2 gives 0
// when looping or -1 otherwise.
int MediaPlayout::nextEntryIndex(const PlayThrough& playThrough, int current, int count,
                                 const std::function<int(int)>& random)
{
    if (count < 1)
        return -1;
    if (playThrough.order == PlayOrder::InOrder) {
        if (current + 1 < count)
            return current + 1;
        return playThrough.loops ? 0 : -1;
    }
    if (count == 1)
        return playThrough.loops ? 0 : -1;
    // Draws from one fewer and steps over the current entry, so none repeats directly. With four
    // entries and current 1, the draws 0, 1 and 2 give 0, 2 and 3. With two or more entries,
    // random order goes on whether or not the playlist loops.
    const int r = random(count - 1);
    return r < current ? r : r + 1;
}

void MediaPlayout::onDwellTimeout()
{
    const QString id = dwellAssetId;
    // Cleared before advancing, because advanceFrom may arm the timer for the next photo and set
    // the id again.
    dwellAssetId.clear();
    if (!id.isEmpty())
        advanceFrom(id);
}

// A running playlist gets the first chance to move on. Only when it presents nothing does the end
// behaviour of the asset apply, looked up by its url; a video that is not in the library has none.
void MediaPlayout::onVideoEnded(const QString& source)
{
    if (!runningPlaylistId.isEmpty()) {
        const MediaAsset* current = m_engine->mediaAssetById(currentAssetId);
        if (current && current->url == source) {
            const quint64 before = m_presented;
            advanceFrom(currentAssetId);
            // An entry went on air again (also the same one, in a looping one-entry
            // playlist): the end behaviour would blank or clear what was just restarted.
            if (!runningPlaylistId.isEmpty() && m_presented != before)
                return;
        }
    }
    const MediaAsset* ended = nullptr;
    for (const MediaAsset& asset : m_engine->mediaLibrary.assets) {
        if (asset.url == source) {
            ended = &asset;
            break;
        }
    }
    if (!ended || ended->endBehavior == EndBehavior::HoldLastFrame)
        return;
    const EndBehavior behavior = ended->endBehavior;
    // A background is cleared for any behaviour other than holding the last frame; blanking the
    // output is kept for live video.
    const bool wasBackground = m_engine->backgroundMedia.url == source;
    if (wasBackground) {
        m_engine->clearBackgroundMedia();
        return;
    }
    if (behavior == EndBehavior::Black || behavior == EndBehavior::FadeToBlack)
        m_engine->setBlank(true);
    else
        m_engine->clearLiveMedia();
}

void MediaPlayout::onLiveChanged()
{
    const QString key = m_engine->liveCue() ? m_engine->rawLiveSlide().id : QString();
    if (key == lastLiveSlideId)
        return;
    // Remembered before the checks below, so a trigger passed over while blanked does not fire
    // later for the same slide. It also stops a liveChanged raised by presenting the entry from
    // starting the playlist again.
    lastLiveSlideId = key;
    const bool blanked = m_engine->blank && !m_engine->quickScreen.shown && m_engine->clearTarget != 2;
    if (blanked || !m_engine->liveCue())
        return;
    const QString trigger = m_engine->rawLiveSlide().playlistTrigger;
    if (trigger.isEmpty())
        return;
    const MediaPlaylist* playlist = m_engine->mediaLibrary.findPlaylist(trigger);
    if (!playlist || playlist->assetIds.isEmpty())
        return;
    playIndex(MediaPlaylist(*playlist), 0);
}

} // namespace ryx
