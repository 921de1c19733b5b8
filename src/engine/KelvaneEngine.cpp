// The engine's state and its construction. Its operations live beside their concerns:
// persistence/ (store loading and savers), navigation/LiveNavigation.cpp (going live,
// stepping, blanking, auto-advance), runningorder/ (cue edits, service templates, service
// controls), songs/ (song library, edit batch), media/ (presenting media, the media library,
// live video), screens/ (themes, looks, stage layouts, what each screen shows) and
// KelvaneEngineExtras.cpp (lanes, quick screen, countdown, scene groups, lower thirds).
#include "engine/KelvaneEngine.h"

#include "engine/LiveChangeRecorder.h"
#include "engine/media/DeckWorker.h"
#include "engine/media/MediaPlayout.h"
#include "engine/navigation/ArrangedSlides.h"
#include "engine/navigation/SlideNavigation.h"
#include "engine/runningorder/RunningOrderEdits.h"
#include "engine/songs/SongEdits.h"
#include "model/JsonRead.h"
#include "model/theme/BuiltInThemes.h"

#include <QSettings>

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

void KelvaneEngine::createMediaPlayout()
{
    mediaPlayout = new MediaPlayout(this);
}

// Kept in the setting the constructor reads it from.
void KelvaneEngine::setSongCreditPlacement(SongCreditPlacement placement)
{
    if (placement == songCreditPlacement)
        return;
    songCreditPlacement = placement;
    QSettings().setValue(kCreditPlacementKey, songCreditPlacementWord(placement));
    emit songCreditPlacementChanged();
}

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

// Small accessors.

const Cue* KelvaneEngine::liveCue() const
{
    return isLiveIndex(runningOrder, liveCueIndex) ? &runningOrder.at(liveCueIndex) : nullptr;
}

QList<Slide> KelvaneEngine::slidesForCue(const Cue& cue) const
{
    return arrangedSlides(cue);
}

const Cue* KelvaneEngine::cueById(const QString& id) const
{
    const int index = indexOfCue(runningOrder, id);
    return index < 0 ? nullptr : &runningOrder.at(index);
}

const Song* KelvaneEngine::songById(const QString& id) const
{
    const int index = indexOfSong(songs, id);
    return index < 0 ? nullptr : &songs.at(index);
}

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

} // namespace ryx
