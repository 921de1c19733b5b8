// The engine's live video: loop and mute of the video on air, the transport requests to
// the live decoder and what it reports back.
#include "engine/KelvaneEngine.h"

namespace ryx {

// The setting goes to the first library asset with the live video's url and, only when the library
// has none, to the first slide of the live cue with that source. Returns false when no cue is
// live, the live slide is not a video or nothing matches.
bool KelvaneEngine::setLiveVideoLoop(bool loop)
{
    if (!liveCue())
        return false;
    const Slide shown = rawLiveSlide();
    if (shown.kind != SlideKind::Video || shown.source.isEmpty())
        return false;
    for (const MediaAsset& asset : std::as_const(mediaLibrary.assets)) {
        if (asset.url == shown.source) {
            setMediaAssetLoopMode(asset.id, loop ? LoopMode::Loop : LoopMode::Once);
            return true;
        }
    }
    // Slides match by source, not by id, so when two slides of the cue show the same video the
    // first one takes the flag.
    for (Slide& slide : runningOrder[liveCueIndex].slides) {
        if (slide.kind == SlideKind::Video && slide.source == shown.source) {
            slide.loops = loop;
            persistRunningOrder();
            emit liveChanged();
            return true;
        }
    }
    return false;
}

// Unlike the loop, mute is kept on the slide alone and the library is not consulted. On
// liveChanged the primary MediaDecoder reads the live slide again and sets its audio output from
// it.
bool KelvaneEngine::setLiveVideoMuted(bool muted)
{
    if (!liveCue())
        return false;
    const Slide shown = rawLiveSlide();
    if (shown.kind != SlideKind::Video || shown.source.isEmpty())
        return false;
    for (Slide& slide : runningOrder[liveCueIndex].slides) {
        if (slide.kind == SlideKind::Video && slide.source == shown.source) {
            slide.muted = muted;
            persistRunningOrder();
            emit liveChanged();
            return true;
        }
    }
    return false;
}

// The transport calls change no state here; the primary MediaDecoder connects to their signals in
// attachEngine.
void KelvaneEngine::videoPlay()
{
    emit videoPlayRequested();
}

void KelvaneEngine::videoPause()
{
    emit videoPauseRequested();
}

void KelvaneEngine::videoTogglePlay()
{
    emit videoTogglePlayRequested();
}

void KelvaneEngine::videoSeek(qlonglong positionMs)
{
    emit videoSeekRequested(positionMs);
}

void KelvaneEngine::reportVideoState(bool playing, qlonglong positionMs, qlonglong durationMs)
{
    // Stored before the signal, so a slot that reads the members sees the values it was sent.
    m_videoPlaying = playing;
    m_videoPositionMs = positionMs;
    m_videoDurationMs = durationMs;
    emit videoStateChanged(playing, positionMs, durationMs);
}

void KelvaneEngine::reportMediaError(const QString& why)
{
    emit mediaError(why);
}

void KelvaneEngine::reportVideoEnded(const QString& source)
{
    emit videoEnded(source);
}

} // namespace ryx
