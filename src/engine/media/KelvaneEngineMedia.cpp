// The engine puts media on air: files and library assets as media cues, decks as cues of
// their pages, assets as the background, audio assets as audio-only cues. Deck work never
// runs on this thread: conversions and PowerPoint reading go to the deck worker and come
// back by id.
#include "engine/KelvaneEngine.h"

#include "engine/media/DeckWorker.h"
#include "engine/media/MediaFolders.h"
#include "engine/navigation/ArrangedSlides.h"
#include "import/decks/PptxDeck.h"
#include "model/JsonRead.h"

#include <QDateTime>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Gives a media cue its new id, kind and title but adds no slides, so each caller fills them in
// before handing the cue on.
Cue newMediaCue(const QString& title)
{
    Cue cue;
    cue.id = newId();
    cue.kind = CueKind::Media;
    cue.title = title;
    return cue;
}

} // namespace

// A cue that indexOfMatchingCue finds in the running order is reused, so presenting the same thing
// again need not add a second entry. Otherwise the cue is appended, saved and announced first,
// because goLive needs an index that exists. With goLiveOnIt false the cue is only made available.
void KelvaneEngine::goLiveWithMadeCue(const Cue& cue, bool goLiveOnIt)
{
    int index = indexOfMatchingCue(cue);
    if (index < 0) {
        runningOrder.append(cue);
        persistRunningOrder();
        emit presentationChanged();
        index = int(runningOrder.size()) - 1;
    }
    if (goLiveOnIt)
        goLive(index, 0);
}

Cue KelvaneEngine::fileCue(const QString& path, bool isVideo) const
{
    Cue cue = newMediaCue(QFileInfo(path).fileName());
    Slide slide;
    slide.kind = isVideo ? SlideKind::Video : SlideKind::Image;
    slide.source = path;
    slide.fit = MediaFit::Fill;
    cue.slides = {slide};
    return cue;
}

void KelvaneEngine::presentMedia(const QString& path, bool isVideo)
{
    goLiveWithMadeCue(fileCue(path, isVideo), true);
}

void KelvaneEngine::presentMediaAsset(const QString& assetId)
{
    const MediaAsset* asset = mediaAssetById(assetId);
    if (!asset)
        return;
    if (asset->kind == MediaAssetKind::Slides) {
        presentDeck(assetId);
        return;
    }
    // Title and source come from the asset's url, while decks, handled above, are titled by the
    // asset's name.
    Cue cue = newMediaCue(QFileInfo(asset->url).fileName());
    Slide slide;
    slide.kind = isVideoKind(asset->kind) ? SlideKind::Video : SlideKind::Image;
    slide.source = asset->url;
    slide.fit = chosenFitOr(*asset, MediaFit::Fill);
    // An explicit Loop wins; with the mode unset only motion assets loop. An ordinary video left
    // unset therefore plays once here, though the same asset loops as a background.
    slide.loops = asset->loopMode == LoopMode::Loop
        || (asset->loopMode == LoopMode::Unset && asset->kind == MediaAssetKind::Motion);
    cue.slides = {slide};
    goLiveWithMadeCue(cue, true);
}

// Takes one of three routes: pages already converted become one image slide each; a PowerPoint
// file without pages is read by the worker and finished in applyPptxRead; everything else is
// presented as a single image.
void KelvaneEngine::presentDeck(const QString& assetId)
{
    const MediaAsset* asset = mediaAssetById(assetId);
    if (!asset)
        return;
    if (!asset->slidePaths.isEmpty()) {
        Cue cue = newMediaCue(asset->name);
        for (const QString& page : asset->slidePaths) {
            Slide slide;
            slide.kind = SlideKind::Image;
            slide.source = page;
            slide.fit = chosenFitOr(*asset, MediaFit::Fit);
            cue.slides.append(slide);
        }
        goLiveWithMadeCue(cue, true);
        return;
    }
    const QString folder = deckFolderFor(asset->id);
    // The suffix test ignores case, so "Talk.PPTX" is read too. Without a folder for the pictures
    // the read cannot start, and the file takes the single image route.
    if (QFileInfo(asset->url).suffix().compare(u"pptx"_s, Qt::CaseInsensitive) != 0 || folder.isEmpty()) {
        presentMedia(asset->url, false);
        return;
    }
    // The request is stored under its ticket before the worker starts, since applyPptxRead ignores
    // a ticket it cannot find. The stored m_liveChanges lets the answer tell whether the output
    // changed meanwhile.
    const quint64 ticket = ++m_nextPptxTicket;
    m_pendingPptx.insert(ticket, PendingPptx{asset->name, asset->url, m_liveChanges});
    m_deckWorker->readPptx(ticket, asset->url, folder);
}

void KelvaneEngine::applyPptxRead(quint64 ticket, const PptxDeck& deck)
{
    const auto pending = m_pendingPptx.constFind(ticket);
    if (pending == m_pendingPptx.constEnd())
        return;
    // Copied out because the erase on the next step invalidates the iterator, and the values are
    // needed to the end. Erasing also means a ticket is answered at most once.
    const PendingPptx request = *pending;
    m_pendingPptx.erase(pending);
    // Something else went live while the file was read: the operator moved on.
    const bool goLiveOnIt = m_liveChanges == request.liveChangesAtRequest;
    // A failed read still yields a cue, built from the file itself. It follows the same go-live
    // rule: with m_liveChanges at 7 on request and 8 now, the cue is added but not put on air.
    if (!deck.ok) {
        goLiveWithMadeCue(fileCue(request.url, false), goLiveOnIt);
        return;
    }
    Cue cue = newMediaCue(request.title);
    // Only the slides are taken from the made cue; id, kind and title stay those of a media cue.
    cue.slides = makeCueFromPptx(deck.slides, request.title).slides;
    goLiveWithMadeCue(cue, goLiveOnIt);
}

// Returns the existing cue's id when an audio-only cue already triggers this asset, so repeated
// calls do not stack up copies. It adds the cue without going live.
QString KelvaneEngine::addAudioCue(const MediaAsset& asset)
{
    for (const Cue& cue : std::as_const(runningOrder)) {
        if (isAudioOnlyCue(cue) && cue.audioTrigger->mediaAssetID == asset.id)
            return cue.id;
    }
    Cue cue;
    cue.id = newId();
    cue.kind = CueKind::Custom;
    cue.title = asset.name;
    // The cue carries one blank slide, so it has something to go live on while only the sound
    // matters.
    Slide blank;
    blank.kind = SlideKind::Blank;
    cue.slides = {blank};
    AudioTrigger trigger;
    trigger.mediaAssetID = asset.id;
    trigger.fadeInSeconds = 0;
    trigger.fadeOutSeconds = 0.6;
    trigger.loops = false;
    trigger.gainDB = 0;
    trigger.ducksOnQuickScreen = true;
    cue.audioTrigger = trigger;
    appendCue(cue);
    return cue.id;
}

// Background media.

void KelvaneEngine::setBackgroundMediaAsset(const QString& assetId)
{
    MediaAsset* asset = mutableMediaAsset(assetId);
    if (!asset || asset->kind == MediaAssetKind::Slides)
        return;
    BackgroundMedia next;
    next.url = asset->url;
    next.isVideo = isVideoKind(asset->kind);
    next.fit = chosenFitOr(*asset, MediaFit::Fill);
    // Backgrounds loop unless the asset says Once, so an unset mode loops here whatever the kind.
    next.loops = asset->loopMode != LoopMode::Once;
    next.muted = true;
    // Choosing the same url, fit and looping again ends here, without a new last-used time, a save
    // or signals that would make listeners reload the background.
    if (next.url == backgroundMedia.url && next.fit == backgroundMedia.fit && next.loops == backgroundMedia.loops)
        return;
    backgroundMedia = next;
    asset->lastUsedAt = QDateTime::currentMSecsSinceEpoch();
    persistMediaLibrary();
    emit mediaChanged();
    emit backgroundMediaChanged();
}

void KelvaneEngine::clearBackgroundMedia()
{
    if (backgroundMedia.url.isEmpty())
        return;
    backgroundMedia = BackgroundMedia();
    emit backgroundMediaChanged();
}

// A live image or video slide with a source hides the background, so an empty one is returned
// while backgroundMedia keeps its value and comes back with the next other slide.
BackgroundMedia KelvaneEngine::effectiveBackgroundMedia() const
{
    const Slide slide = liveSlide();
    if ((slide.kind == SlideKind::Image || slide.kind == SlideKind::Video) && !slide.source.isEmpty())
        return BackgroundMedia();
    return backgroundMedia;
}

// Deck conversion.

void KelvaneEngine::convertDeck(const MediaAsset& asset, bool report)
{
    // Marked pending before anything can end, because applyDeckConversion announces the end only
    // for ids found in this set. The failure path below calls it directly, within this call.
    m_pendingDeckConversions.insert(asset.id);
    const QString folder = deckFolderFor(asset.id);
    if (folder.isEmpty()) {
        applyDeckConversion(asset.id, asset.url, {}, u"Could not create the output folder."_s, report);
        return;
    }
    m_deckWorker->convert(asset.id, asset.url, folder, report);
}

bool KelvaneEngine::isDeckConversionPending(const QString& assetId) const
{
    return m_pendingDeckConversions.contains(assetId);
}

// Pages are stored only if the asset still exists and has none yet, so a late second result cannot
// replace the first. The pending mark is cleared on success, failure and a vanished asset alike.
void KelvaneEngine::applyDeckConversion(const QString& assetId, const QString& path, const QStringList& pages,
                                        const QString& error, bool report)
{
    if (pages.isEmpty()) {
        if (report)
            qWarning().noquote().nospace() << "Deck import produced no pages for " << path << ": " << error;
    } else if (MediaAsset* asset = mutableMediaAsset(assetId); asset && asset->slidePaths.isEmpty()) {
        asset->slidePaths = pages;
        asset->thumbnailPath = pages.first();
        persistMediaLibrary();
        emit mediaChanged();
    }
    // Told after the pages are in, so a listener reads the asset as it now stays.
    if (m_pendingDeckConversions.remove(assetId))
        emit deckConversionEnded(assetId);
}

} // namespace ryx
