#pragma once

#include "engine/BackgroundMedia.h"
#include "engine/onair/LaneState.h"
#include "engine/LiveChange.h"
#include "engine/LiveState.h"
#include "engine/MediaLibrary.h"
#include "engine/onair/SceneGroup.h"
#include "engine/songs/EditBatch.h"
#include "engine/songs/SongCreditPlacement.h"
#include "model/theme/ThemeContent.h"
#include "model/service/CountdownTimer.h"
#include "model/service/Cue.h"
#include "model/service/Lane.h"
#include "model/service/LowerThird.h"
#include "model/media/MediaAsset.h"
#include "model/service/QuickScreen.h"
#include "model/service/ServiceTemplate.h"
#include "model/service/Slide.h"
#include "model/service/Song.h"
#include "model/store/Store.h"
#include "model/theme/Theme.h"
#include "model/screens/Layer.h"
#include "model/screens/Look.h"
#include "model/screens/ScreenModel.h"
#include "model/screens/StageLayout.h"
#include "model/theme/ThemeContent.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace ryx {

class DeckWorker;
class MediaPlayout;
struct MediaCopies;
struct PptxDeck;
struct SlideStep;

// The one live presentation state: the running order with its service templates, the
// song and media libraries, the themes, and what is on air. Every edit changes the state,
// writes the changed collection through the store at once (while it is open) and
// announces itself by signal; nothing is saved at exit. Everything that shows the picture
// reads it back from here when a signal fires. GUI thread only.
//
// The data members are public for reading; `serviceState`, `clearTarget`, `verseStepHook`,
// `rowStepHook` and `clock` are also written from outside, which then emits the matching
// signal itself.
class KelvaneEngine : public QObject {
    Q_OBJECT

public:
    explicit KelvaneEngine(QObject* parent = nullptr);
    ~KelvaneEngine() override;

    // Service of this run; not stored.
    QString serviceId;
    QString serviceName;
    // The operator's SERMON and NOTES pads: in memory for this run only, without a signal.
    QString sermonNotes;
    QString operatorNotes;
    int serviceState = 0; // 0 idle, 1 running, 2 paused

    // Collections, each persisted.
    QList<Cue> runningOrder;
    QList<ServiceTemplate> serviceTemplates;
    QList<Song> songs;
    MediaLibrary mediaLibrary;
    int mediaBatchDepth = 0;
    bool mediaBatchDirty = false;
    QList<Theme> themes;
    Theme activeTheme; // a copy, not an index; its id is stored
    QList<Look> looks;
    QString activeLookId; // empty: no look is active
    QList<StageLayout> stageLayouts; // never empty once loaded from an open store
    QString activeStageLayoutId;
    // Callers edit it in place, then call persistScreens and emit screensChanged.
    ScreenModel screenModel;
    QList<LowerThird> lowerThirds; // in the operator's order

    // Live state; none of it is stored.
    int liveCueIndex = -1;  // outside the running order: nothing live
    int liveSlideIndex = 0; // into the live cue's arranged slides; clamped where read
    bool blank = false;
    int clearTarget = 0;    // 0 all outputs, 1 audience only, 2 stage only
    QuickScreen quickScreen;
    CountdownTimer countdown;
    QHash<Lane, LaneState> laneStates; // only lanes with a flag set
    QList<SceneGroup> sceneGroups;
    QDateTime autoAdvanceDeadline;
    QTimer autoAdvanceTimer;
    SongCreditPlacement songCreditPlacement = SongCreditPlacement::FirstSlide;
    double scrollSpeed = 0.0;
    QString previewedSongId;
    BackgroundMedia backgroundMedia;
    QString onAirLowerThirdId;
    qint64 lowerThirdShownAtMs = 0;
    QTimer lowerThirdAutoHideTimer;
    std::optional<LowerThird> lowerThirdLeaving; // the last one taken off air
    qint64 lowerThirdLeftAtMs = 0;
    std::optional<ThemeContent> contentLowerThird;
    qint64 contentLowerThirdSinceMs = 0;
    std::optional<ThemeContent> contentLowerThirdSwapOut;
    qint64 contentLowerThirdSwapSinceMs = 0;
    std::optional<ThemeContent> contentLowerThirdLeaving;
    qint64 contentLowerThirdLeavingSinceMs = 0;
    LiveState lastLiveState;
    LiveChange latestLiveChange;
    std::function<bool(int delta)> verseStepHook;
    std::function<bool(int delta, bool alternate)> rowStepHook;
    // The time base of everything animated on air, in ms since the epoch.
    std::function<qint64()> clock;

    Store store;
    MediaPlayout* mediaPlayout = nullptr; // a child of the engine

    // Going live and navigation.
    void goLiveAt(int cueIndex, int slideIndex);
    const Cue* liveCue() const;
    QList<Slide> slidesForCue(const Cue& cue) const;
    Slide rawLiveSlide() const;
    Slide liveSlide() const;
    LiveState liveState() const;
    void restartAutoAdvance();
    // The service's three controls, shared by the menu and the Cue Plan page; each writes
    // `serviceState`, announces it and then restarts auto-advance, which stays off while
    // held. On air takes the first cue live only from pre-service; an empty order stays put.
    void goOnAir();
    // Nothing before the service is on air; otherwise on air and held swap.
    void holdOrResumeService();
    // Nothing live, blanked, back to pre-service.
    void endService();
    void setSongCreditPlacement(SongCreditPlacement placement);
    void takeSongLive(const QString& songId, int slideIndex);
    void setScrollSpeed(double speed);
    void setCueLyricScrolling(const QString& cueId, bool scrolling);
    bool setLiveVideoLoop(bool loop);
    bool setLiveVideoMuted(bool muted);

    // Stored trimmed when it differs and is not blank; emits presentationChanged then.
    void setServiceName(const QString& name);

    // Running order. Every edit saves the running order and the templates and emits
    // presentationChanged; the live index keeps following the cue on air.
    const Cue* cueById(const QString& id) const;
    void appendCue(const Cue& cue);
    void updateCue(const Cue& cue);
    void removeCue(const QString& id);
    void moveCue(int from, int to);
    void reorderCue(const QString& cueId, const QString& templateId, const QString& beforeCueId);
    void duplicateCue(const QString& id);
    int placeScriptureCue(const Cue& cue);
    int indexOfMatchingCue(const Cue& cue) const;
    void splitSlide(const QString& cueId, const QString& slideId);
    void applyArrangement(const QString& cueId, const QString& arrangementId);
    void upsertArrangement(const QString& cueId, const Arrangement& arrangement);
    void deleteArrangement(const QString& cueId, const QString& arrangementId);
    void setCueOperatorNote(const QString& cueId, const QString& note);
    void setCueTransition(const QString& cueId, const std::optional<CueTransition>& transition);
    void setSlidePlaylistTrigger(const QString& slideId, const QString& playlistId);

    // Service templates.
    void saveRunningOrderAsTemplate(const QString& name);
    void upsertServiceTemplate(const ServiceTemplate& serviceTemplate);
    QString upsertServiceTemplateByName(const QString& name, const QStringList& cueIds);
    void renameServiceTemplate(const QString& id, const QString& name);
    void deleteServiceTemplate(const QString& id);
    void assignCueToServiceTemplate(const QString& cueId, const QString& templateId);
    void applyServiceTemplate(const QString& templateId);

    // Song library and running order in a batch: inside it the song saves, the running
    // order's save and the signals those edits emit wait for the outermost end, when the
    // songs go in one store transaction, the running order once and each signal once
    // (songChanged once per song). Reads see every edit at once; outside a batch nothing
    // waits.
    void beginEditBatch();
    void endEditBatch();

    // Song library. Deleting and editing the info take the revision the caller last saw.
    const Song* songById(const QString& id) const;
    Song createSong(const Song& song);
    void upsertSong(const Song& song);
    bool deleteSong(const QString& id, int expectedRevision);
    bool updateSongInfo(const QString& id, int expectedRevision, const Song& patch, Song& result);
    void updateSongSection(const QString& cueId, int slideIndex, const QStringList& lines, const QString& label);
    // Stores a song cue's slides edited in place and, while the cue still draws its library
    // song, the song with them (see followCueSlides; `origin` gives each slide's position
    // in the cue before). The cue is drawn again from the song where one section shown
    // twice was edited in one place only, so that cue and song agree.
    void updateSongCue(const Cue& cue, const QList<int>& origin);
    void addSongCue(const QString& songId);
    void setPreviewedSong(const QString& id);

    // Media library and playlists. Inside a batch the deferred edits save and announce
    // once, when the outermost batch ends; the others save and announce at once.
    void beginMediaBatch();
    void endMediaBatch();
    const MediaAsset* mediaAssetById(const QString& id) const;
    // Whether a deck asset's page images are still being made; false once its conversion
    // has ended, with pages or without (deckConversionEnded then told so).
    bool isDeckConversionPending(const QString& assetId) const;
    int indexOfPlaylist(const QString& id) const;
    QString addMediaAsset(const MediaAsset& asset);
    // addMediaAsset for a caller that already knows no asset has the url (an import's own
    // index of the library): the same append, save and announcement without the scan.
    QString addNewMediaAsset(const MediaAsset& asset);
    QString addMediaFile(const QString& path, bool managed);
    QStringList addMediaFiles(const QStringList& paths);
    // The same with the managed decision and the copies a read half made off the GUI
    // thread: a path with a kept copy is not copied again; ids, names and the single save
    // are those of the forms above.
    QString addMediaFile(const QString& path, const MediaCopies& copies);
    QStringList addMediaFiles(const QStringList& paths, const MediaCopies& copies);
    QStringList importMediaIntoPlaylist(const QStringList& paths, const QString& playlistId);
    QString importFolderAsPlaylist(const QString& folderPath, const QString& parentId);
    // The engine steps of the two imports above, for a caller that made their file step
    // off the GUI thread: `files` are expanded already (no folder is walked here) and
    // `copies` hold the managed copies made for them. The forms above call these, so the
    // ids, names and single save are the same.
    QStringList importMediaIntoPlaylist(const QStringList& files, const QString& playlistId,
                                        const MediaCopies& copies);
    QString importFolderAsPlaylist(const QString& folderPath, const QString& parentId, const QStringList& files,
                                   const MediaCopies& copies);
    QString createPlaylist(const QString& name, PlaylistKind kind, const QString& parentId,
                           const QString& smartDirectory);
    void deleteMediaPlaylist(const QString& id);
    void movePlaylist(const QString& id, const QString& newParentId, const QString& beforeId);
    void renamePlaylist(const QString& id, const QString& name);
    void setPlaylistExpanded(const QString& id, bool expanded);
    void setPlaylistForegroundAsset(const QString& playlistId, const QString& assetId, bool foreground);
    void setPlaylistPlayThrough(const QString& id, const std::optional<PlayThrough>& playThrough);
    void setSmartPlaylistDirectory(const QString& id, const QString& directory);
    void setSmartPlaylistLayer(const QString& id, PlaylistLayer layer);
    void addAssetToPlaylist(const QString& playlistId, const QString& assetId);
    void removeAssetFromPlaylist(const QString& playlistId, const QString& assetId);
    void moveAssetToPlaylist(const QString& sourceId, const QString& assetId, const QString& targetId);
    void syncSmartPlaylists();
    bool syncSmartPlaylist(const QString& playlistId, const QList<MediaAsset>& found);
    void removeMediaAsset(const QString& assetId);
    // removeMediaAsset for many at once: one save and one announcement.
    void removeMediaAssets(const QSet<QString>& assetIds);
    void setMediaAssetColorTag(const QString& id, const QString& colorTag);
    void setMediaAssetEndBehavior(const QString& id, EndBehavior behavior);
    void setMediaAssetFavorite(const QString& id, bool favorite);
    void setMediaAssetSource(const QString& id, const QString& url);
    void setMediaAssetSourceAndClearThumbnail(const QString& id, const QString& url);
    void setMediaAssetThumbnail(const QString& id, const QString& path, qint64 durationMs);
    void setMediaAssetLoopMode(const QString& id, LoopMode mode);
    void setMediaAssetScaling(const QString& id, MediaFit fit);
    void markMediaAssetUsed(const QString& id);

    // Presenting media and the background.
    QString addAudioCue(const MediaAsset& asset);
    // The background as the background decoder plays it: none while foreground media is
    // on air.
    BackgroundMedia effectiveBackgroundMedia() const;

    // Lanes, quick screen, countdown and scene groups.
    LaneState laneState(Lane lane) const;
    bool isLaneActive(Lane lane) const;
    void showQuickScreen(const QString& text, int target);
    void clearQuickScreen();
    void startCountdown(int seconds, int style, const QString& label);
    void stopCountdown();
    QString captureSceneGroup(const QString& name);
    void triggerSceneGroup(const QString& id);

    // The lower third on air.
    void fireLowerThird(const QString& id);
    void hideLowerThird();

    // Lower thirds, each linked to its cues by the cue's lowerThirdRef. Valid until the
    // list changes; null for an empty or unknown id.
    const LowerThird* lowerThirdById(const QString& id) const;
    void upsertLowerThird(const LowerThird& lowerThird);
    void deleteLowerThird(const QString& id);
    void saveLowerThirds();
    bool showsContentLowerThird(const QString& screenId) const;

    // Theme collection.
    void upsertTheme(const Theme& theme);
    void removeTheme(const QString& id);
    // Valid until the collection changes.
    const Theme& themeOrActive(const QString& id) const;

    // Screens, stage layouts and looks. Outputs resolve a screen's theme, layers and
    // crossfade on every frame; these only read.
    void persistScreens();
    void persistStageLayouts();
    // The stage editor's live layout: replaces the layout with its id or appends it, makes it
    // the active one and stores both.
    void setLiveStageLayout(const StageLayout& layout);
    QString themeIdForScreen(const QString& screenId) const;
    LayerSet visibleLayersForScreen(const QString& screenId) const;
    // The preview tile passes true; the engine itself an empty id and false.
    int outputTransitionMs(const QString& screenId, bool preview) const;
    QString liveCueLookId() const;
    // The look operations save as they go (saveLooks writes the whole list); looks with
    // equal ids may exist: upsert replaces the first, remove takes them all.
    void saveLooks();
    void upsertLook(const Look& look);
    void removeLook(const QString& id);
    void setActiveLook(const QString& id);
    // Makes a copy of the theme with the id the active theme and clears the active look;
    // nothing when no theme has the id.
    void setActiveTheme(const QString& id);
    // The theme editor's Make Active: replaces the theme with the same id or appends it,
    // stores the themes (themesChanged), then makes it active through setActiveTheme.
    void saveAndActivateTheme(const Theme& theme);

    // One-time start-up steps of the lower thirds.
    void loadLowerThirds();
    void backfillLowerThirdCues();
    void seedLowerThirdThemes();

signals:
    void liveChanged();
    void songCreditPlacementChanged();
    void lowerThirdsChanged();
    void lowerThirdStateChanged();
    void backgroundMediaChanged();
    void presentationChanged();
    void themeChanged();
    void themesChanged();
    void looksChanged();
    void activeLookChanged();
    void screensChanged();
    void stageLayoutsChanged();
    void libraryChanged();
    void mediaChanged();
    // A deck asset's conversion ended: its pages are in the asset, or none came.
    void deckConversionEnded(const QString& assetId);
    void songChanged(const QString& id);
    void previewedSongChanged();
    void lanesChanged();
    void sceneGroupsChanged();
    void timersChanged();
    void quickScreenChanged();
    void serviceStateChanged();
    void videoPlayRequested();
    void videoPauseRequested();
    void videoTogglePlayRequested();
    void videoSeekRequested(qlonglong positionMs);
    void videoStateChanged(bool playing, qlonglong positionMs, qlonglong durationMs);
    void mediaError(const QString& why);
    void videoEnded(const QString& source);
    void audioCueRequested(const QString& cueId);
    // A screen's run-time layer overrides changed; the shell forwards it to the output bus.
    void layerOverridesChanged(const QString& screenId);

public slots:
    void setBackgroundMediaAsset(const QString& assetId);
    void clearBackgroundMedia();
    void goLive(int cueIndex, int slideIndex);
    void goLive(int cueIndex);
    void next();
    void previous();
    void stepSlideRow(int rows, int columns);
    void nextOrStepVerse();
    void previousOrStepVerse();
    void setBlank(bool on);
    void toggleBlank();
    void clear();
    void addSongToService(int libraryIndex);
    void presentMedia(const QString& path, bool isVideo);
    void presentMediaAsset(const QString& assetId);
    void presentDeck(const QString& assetId);
    void presentScripture(const QString& reference, const QString& translation, const QStringList& verses);
    void videoPlay();
    void videoPause();
    void videoTogglePlay();
    void videoSeek(qlonglong positionMs);
    void reportVideoState(bool playing, qlonglong positionMs, qlonglong durationMs);
    bool videoPlaying() const { return m_videoPlaying; }
    qlonglong videoPositionMs() const { return m_videoPositionMs; }
    qlonglong videoDurationMs() const { return m_videoDurationMs; }
    void reportMediaError(const QString& why);
    void reportVideoEnded(const QString& source);
    void clearLiveMedia();
    void toggleLaneMute(ryx::Lane l);
    void toggleLaneSolo(ryx::Lane l);

private:
    // Construction steps that belong to other parts of the engine.
    void createMediaPlayout();
    void loadScreenSetup();
    void putLowerThirdCueOnAir(const QString& lowerThirdRef);
    void rememberLeavingLowerThird(qint64 offAtMs);
    void armLowerThirdAutoHide();
    void clearPropsOverridesAndAnnounce();
    void updateContentLowerThird();
    void lowerThirdAutoHideCheck();

    void loadFromStore();
    void recordLiveStateChange();
    void recordBackgroundChange();
    void stepForward();
    // Takes a navigation step: another cue goes live, or the live cue moves to another slide.
    void applyStep(const SlideStep& step);
    void autoAdvanceStep();
    int liveArrangedSlideCount() const;

    // Savers; each writes only while the store is open.
    void persistRunningOrder();
    void persistThemes();
    void persistMediaLibrary(); // the assets, at once

    // Media library steps.
    MediaAsset* mutableMediaAsset(const QString& id);
    void persistMedia();          // assets and playlists, deferred in a batch
    void persistMediaPlaylists(); // playlists, deferred in a batch
    void writeMediaPlaylists();   // playlists, at once
    void announceMedia();         // mediaChanged, deferred in a batch
    QString addMediaFileEntry(const QString& path, const MediaCopies& copies);
    bool pruneOrphanSmartAssets();
    void removeCuesMatching(const std::function<bool(const Cue&)>& test);
    void saveAndAnnounceAsset(); // assets at once, mediaChanged

    // Presenting steps. Deck work runs on the deck worker; its results come back by id.
    void goLiveWithMadeCue(const Cue& cue, bool goLiveOnIt);
    void convertDeck(const MediaAsset& asset, bool report);
    void applyDeckConversion(const QString& assetId, const QString& path, const QStringList& pages,
                             const QString& error, bool report);
    void applyPptxRead(quint64 ticket, const PptxDeck& deck);
    Cue fileCue(const QString& path, bool isVideo) const;

    // Running order and song library steps.
    void saveAndAnnounce(); // running order and templates saved, presentationChanged
    // Each at once, or at the end of the edit batch.
    void saveSongRow(const Song& song);
    void announceLibrary();
    void announceSongChanged(const QString& id);
    void announcePresentation();
    void announceLive();
    void storeSong(const Song& song);
    void refreshSongCues(const Song& song);

    struct PendingPptx {
        QString title;
        QString url;
        quint64 liveChangesAtRequest = 0;
    };
    EditBatch m_editBatch;
    std::unique_ptr<DeckWorker> m_deckWorker;
    QHash<quint64, PendingPptx> m_pendingPptx;
    QSet<QString> m_pendingDeckConversions; // asset ids
    quint64 m_nextPptxTicket = 0;
    quint64 m_liveChanges = 0; // counts liveChanged, to see whether anything went live meanwhile

    // The last state the live video decoder reported.
    bool m_videoPlaying = false;
    qlonglong m_videoPositionMs = 0;
    qlonglong m_videoDurationMs = 0;
};

} // namespace ryx
