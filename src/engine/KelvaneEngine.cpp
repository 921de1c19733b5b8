#include "engine/KelvaneEngine.h"

#include "engine/navigation/ArrangedSlides.h"
#include "engine/navigation/CueIdentity.h"
#include "engine/LiveChangeRecorder.h"
#include "engine/screens/LookResolution.h"
#include "engine/runningorder/RunningOrderEdits.h"
#include "engine/screens/ScreenResolution.h"
#include "engine/screens/ScreenSetupStore.h"
#include "engine/navigation/SlideNavigation.h"
#include "engine/runningorder/SlideSplit.h"
#include "engine/songs/SongCreditLine.h"
#include "engine/songs/SongCue.h"
#include "engine/songs/SongEdits.h"
#include "engine/media/DeckWorker.h"
#include "engine/media/MediaPlayout.h"
#include "looks/SeededLowerThirdThemes.h"
#include "model/theme/BuiltInThemes.h"
#include "model/JsonRead.h"
#include "model/service/SongSlides.h"

#include <QSettings>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kCreditPlacementKey = u"song/creditPlacement"_s;

StoreSafety librarySafety(const QString& databasePath)
{
    // Newest 10, one a day for 14 days, 500 MB at most.
    return StoreSafety(databasePath, 10, 14, 524288000);
}

} // namespace

KelvaneEngine::KelvaneEngine(QObject* parent)
    : QObject(parent)
    , serviceId(newId())
    , serviceName(u"Untitled Service"_s)
    , themes(builtInThemes())
    , activeTheme(themes.first())
    , clock([] { return QDateTime::currentMSecsSinceEpoch(); })
    , store(Store::defaultDatabasePath(), librarySafety(Store::defaultDatabasePath()))
{
    songCreditPlacement = songCreditPlacementFromWord(QSettings().value(kCreditPlacementKey).toString());
    store.open();
    m_deckWorker = std::make_unique<DeckWorker>();
    connect(m_deckWorker.get(), &DeckWorker::converted, this, &KelvaneEngine::applyDeckConversion);
    connect(m_deckWorker.get(), &DeckWorker::pptxRead, this, &KelvaneEngine::applyPptxRead);
    createMediaPlayout();

    // Connected before anybody else can connect, so the records are current for every
    // other receiver.
    connect(this, &KelvaneEngine::liveChanged, this, &KelvaneEngine::recordLiveStateChange);
    connect(this, &KelvaneEngine::backgroundMediaChanged, this, &KelvaneEngine::recordBackgroundChange);

    if (store.isOpen())
        loadFromStore();
    loadLowerThirds();
    backfillLowerThirdCues();
    seedLowerThirdThemes();

    connect(this, &KelvaneEngine::liveChanged, this, &KelvaneEngine::updateContentLowerThird);
    connect(this, &KelvaneEngine::presentationChanged, this, &KelvaneEngine::updateContentLowerThird);

    autoAdvanceTimer.setSingleShot(true);
    lowerThirdAutoHideTimer.setSingleShot(true);
    connect(&autoAdvanceTimer, &QTimer::timeout, this, &KelvaneEngine::autoAdvanceStep);
    connect(&lowerThirdAutoHideTimer, &QTimer::timeout, this, &KelvaneEngine::lowerThirdAutoHideCheck);
}

KelvaneEngine::~KelvaneEngine()
{
    // Before any member goes: a running deck job finishes first, and no result arrives.
    m_deckWorker.reset();
}

// Construction steps and on-air paths whose owners are other parts of the engine. Each
// keeps its place in the order so that filling it in changes nothing around it.

void KelvaneEngine::createMediaPlayout()
{
    mediaPlayout = new MediaPlayout(this);
}

// The lower thirds and the on-air extras live in KelvaneEngineExtras.cpp.

// Loading from the store and the savers live in persistence/EnginePersistence.cpp.

// The live-change records.

void KelvaneEngine::recordLiveStateChange()
{
    ++m_liveChanges;
    const LiveState now = liveState();
    const LiveState before = lastLiveState;
    lastLiveState = now;
    ryx::recordLiveStateChange(latestLiveChange, before, now, runningOrder, clock());
}

void KelvaneEngine::recordBackgroundChange()
{
    ryx::recordBackgroundChange(latestLiveChange, outputTransitionMs(QString(), false), clock());
}

// Going live and navigation; the rest lives in navigation/LiveNavigation.cpp.

const Cue* KelvaneEngine::liveCue() const
{
    return isLiveIndex(runningOrder, liveCueIndex) ? &runningOrder.at(liveCueIndex) : nullptr;
}

QList<Slide> KelvaneEngine::slidesForCue(const Cue& cue) const
{
    return arrangedSlides(cue);
}

void KelvaneEngine::setSongCreditPlacement(SongCreditPlacement placement)
{
    if (placement == songCreditPlacement)
        return;
    songCreditPlacement = placement;
    QSettings().setValue(kCreditPlacementKey, songCreditPlacementWord(placement));
    emit songCreditPlacementChanged();
}

// Running order, songs and media.

// Running order; its edits live in runningorder/CueEdits.cpp, the service templates in
// runningorder/ServiceTemplateEdits.cpp.

const Cue* KelvaneEngine::cueById(const QString& id) const
{
    const int index = indexOfCue(runningOrder, id);
    return index < 0 ? nullptr : &runningOrder.at(index);
}

// The edit batch lives in songs/EngineEditBatch.cpp.

// Song library; its edits live in songs/SongLibraryEdits.cpp.

const Song* KelvaneEngine::songById(const QString& id) const
{
    const int index = indexOfSong(songs, id);
    return index < 0 ? nullptr : &songs.at(index);
}

// Theme collection; its edits live in screens/ThemeEdits.cpp.

const Theme& KelvaneEngine::themeOrActive(const QString& id) const
{
    if (id.isEmpty())
        return activeTheme;
    for (const Theme& theme : themes) {
        if (theme.id == id)
            return theme;
    }
    return activeTheme;
}

// Screens, stage layouts and looks.

QString KelvaneEngine::liveCueLookId() const
{
    const Cue* cue = liveCue();
    return cue ? cue->lookID : QString();
}

QString KelvaneEngine::themeIdForScreen(const QString& screenId) const
{
    const Cue* cue = liveCue();
    return resolveScreenThemeId(looks, liveCueLookId(), activeLookId, cue ? cue->themeID : QString(), activeTheme.id,
                                themes.isEmpty() ? QString() : themes.first().id, screenId);
}

LayerSet KelvaneEngine::visibleLayersForScreen(const QString& screenId) const
{
    return screenVisibleLayers(looks, liveCueLookId(), activeLookId, screenModel, screenId);
}

int KelvaneEngine::outputTransitionMs(const QString& screenId, bool preview) const
{
    return screenTransitionMs(*this, screenId, preview);
}

// Live video controls and reports live in media/LiveVideoControls.cpp.

// Slots whose behaviour other parts of the engine supply.

// Presenting media, decks and the background live in media/KelvaneEngineMedia.cpp.

} // namespace ryx
