#pragma once

#include "workspaces/mediatray/TrayImport.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QModelIndex;
class QSlider;
class QStackedLayout;
class QTimer;
class QToolButton;
class QUrl;
class QVBoxLayout;

namespace ryx {

inline constexpr int kMediaKindCount = 5;   // Photo, Video, Motion, Audio, Slides
inline constexpr int kLibraryViewCount = 3; // All, Favorites, Recents
// Short enough that quitting with a file test held by a dead share still ends promptly.
inline constexpr int kTrayQuitWaitMs = 1000;

class ClickRow;
class KelvaneEngine;
class MediaGrid;
class MediaGridModel;
class RenameEdit;
class TilePictureCache;
class TrayGrip;
class TrayTasks;
class VideoThumbnailer;
struct MediaAsset;
struct MediaPlaylist;

// The media bin under the centre stage: a header of kind chips and view switches, the
// playlist rail on the left and the grid of the shown assets on the right. It keeps no
// library data of its own; every change is one engine call, and the engine's mediaChanged
// brings the new state back through one refresh per event-loop turn.
class MediaTray : public QWidget {
    Q_OBJECT

public:
    // ---- Tray, header, collapse and height --------------------------------------------
    explicit MediaTray(KelvaneEngine* engine, QWidget* parent = nullptr);
    ~MediaTray() override;

    // Hides everything below the header, or shows it again, and stores the choice.
    void setCollapsed(bool collapsed);
    // Shows the chip texts only while the tray is at least as wide as the header wants.
    void fitHeaderToWidth();
    void updateKindChips();
    void updateLibraryRows();
    // Asks for refreshGrid after the current event-loop turn; asks within the same turn
    // run it once.
    void scheduleRefresh();
    // The same for refreshTileBadges; a pending full refresh covers it.
    void scheduleBadgeRefresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildHeader();
    QWidget* buildRailColumn();
    void wireTray();
    void applyFixedHeight();
    void dragGrip(int distance);
    void releaseGrip();
    void selectKind(int kind);
    void selectLibraryView(int view);
    void toggleFavouritesOnly();
    void toggleListView();
    // refreshGrid's first steps, in this order: the counts of the chips, the total and the
    // library rows; then forgetting a selected playlist or folder that is gone.
    void updateCounts();
    void upkeepSelection();
    // The ids the grid shows for the view state, in order, a playlist's duplicates kept.
    QStringList shownAssetIds() const;

    KelvaneEngine* engine = nullptr;
    VideoThumbnailer* thumbnailer = nullptr;
    bool collapsed = false;
    int trayHeight = 200;     // the area below the header, 140..280
    int gripStartHeight = 0;  // trayHeight when the current grip drag began; 0 between drags
    int kindFilter = 0;       // 0..4, the kind numbers of MediaAsset
    bool favouritesOnly = false;
    int railMode = 0;         // 0 All, 1 Favorites, 2 Recents, -1 the selected playlist
    QString selectedPlaylistId;
    QString selectedFolderId; // where new playlists go
    bool listView = false;
    double thumbScale = 1.0;
    int headerNaturalWidth = 0;
    bool refreshQueued = false;      // refreshGrid clears it, so a direct refresh covers a queued one
    bool badgeRefreshQueued = false;
    int queuedRefreshRuns = 0;       // how many queued refreshes ran, for the tests
    QTimer* mediaCheckTimer = nullptr;

    TrayGrip* grip = nullptr;
    QWidget* header = nullptr;
    QWidget* headerDivider = nullptr;
    QWidget* body = nullptr;
    QToolButton* collapseButton = nullptr;
    QToolButton* favouritesButton = nullptr;
    QToolButton* viewModeButton = nullptr;
    ClickRow* addFilesButton = nullptr;
    QLineEdit* searchField = nullptr;
    QSlider* thumbSlider = nullptr;
    QLabel* totalLabel = nullptr;
    QList<ClickRow*> chipRows;      // per kind 0..4
    QList<QLabel*> chipIcons;
    QList<QLabel*> chipTexts;
    QList<QLabel*> chipCounts;
    QList<ClickRow*> libraryRows;   // All, Favorites, Recents
    QList<QLabel*> libraryIcons;
    QList<QLabel*> libraryNames;
    QList<QLabel*> libraryCounts;
    QToolButton* newNodeButton = nullptr;
    QMenu* newNodeMenu = nullptr;
    QWidget* railTree = nullptr;    // the rows container rebuildRail fills
    QVBoxLayout* railTreeLayout = nullptr;
    QWidget* contentArea = nullptr; // buildContentArea's widget; the Delete keys act inside it



    // ---- Playlist rail ----------------------------------------------------------------
public:
    // Rebuilds the node rows; skips the work when nothing the rows show has changed.
    void rebuildRail();
    void selectNode(const QString& id);
    void beginRename(const QString& id);
    // text: a drag's plain text; true when the drop is taken.
    bool dropOnNode(const QString& text, const QString& targetId);

private:
    QWidget* buildNodeRow(const MediaPlaylist& node, int depth);
    // The empty area under the node rows: takes playlist drags and files from outside.
    QWidget* makeRailDropArea();
    void commitRename();
    void cancelRename();
    // Cuts the open rename editor's signals from the tray, so no commit follows.
    void detachRenameEditor();

    QString renamingId;
    QString renameText;
    QPointer<RenameEdit> renameEditor;
    QString railShown;              // what the rows last showed, to skip unchanged rebuilds
    // The shown rows by what each shows (node, depth, selection); a rebuild keeps a row
    // whose key is unchanged and makes only the others.
    QHash<QString, QWidget*> railRowsByKey;



    // ---- Media grid -------------------------------------------------------------------
public:
    // Refills the grid and the counts for the current view state: updateCounts,
    // upkeepSelection, rebuildRail, then the tiles of shownAssetIds. It also sets the grid's
    // view mode (listView), icon and grid size (thumbScale), and clears refreshQueued.
    void refreshGrid();
    // Redraws the live, background and playing marks of the rows whose state changed.
    void refreshTileBadges();
    QIcon tileIcon(const QString& assetId, int state) const;
    // 0 none, 1 on screen, 2 the background, 3 the playing audio.
    int assetPlayState(const MediaAsset& asset) const;
    void activateAsset(const QString& assetId);
    void sendAssetLive(const QString& assetId);
    bool refuseSmartTarget();

private:
    // The grid and the empty-state page over it, in a stack-all layout.
    QWidget* buildContentArea();
    void gridItemClicked(const QModelIndex& index);
    void gridItemDoubleClicked(const QModelIndex& index);
    void clickTimedOut();

    // The tile's base picture, drawn when the view first paints it after a refresh.
    QPixmap tileBase(const QString& assetId) const;
    // Probes asked for by painted tiles, run as one task after this turn.
    void queueTileProbe(const MediaAsset& asset) const;
    void runTileProbes();
    void tilePicturesArrived(const QStringList& assetIds);
    void requestVideoThumbnail(const MediaAsset& asset);
    QString dragTextFor(const QList<QModelIndex>& indexes) const;
    void updateEmptyState(bool empty);

    MediaGrid* grid = nullptr;
    MediaGridModel* gridModel = nullptr;
    TilePictureCache* tilePictures = nullptr;
    mutable QHash<QString, QPixmap> tilePixmaps; // drawn when first painted
    mutable QStringList pendingProbeIds;
    mutable bool probesQueued = false;
    QSet<QString> thumbnailRequested;
    QSet<QString> missingIds;
    QTimer* clickTimer = nullptr;
    QString pendingClickId;
    QWidget* emptyPage = nullptr;
    QLabel* emptyIcon = nullptr;
    QLabel* emptyTitle = nullptr;
    QLabel* emptySubtitle = nullptr;



    // ---- Adding media and new playlists ------------------------------------------------
public:
    // ADD FILES: the chooser, then one import into the import target.
    void addFiles();
    // Files dropped from outside onto the grid; true when the drop is taken.
    bool onUrlsDropped(const QList<QUrl>& urls);
    // Files and folders dropped on the rail's drop area: one new playlist per folder.
    bool importDroppedPaths(const QList<QUrl>& urls, const QString& parentId);
    // Appends "New Playlist", "New Playlist Folder" and "New Smart Playlist…" for parentId.
    void fillNewMenu(QMenu* menu, const QString& parentId);
    // kind 0 a playlist, 1 a folder.
    void createNode(int kind, const QString& parentId);
    void createSmartPlaylist(const QString& parentId);
    // A grid item's "New Playlist…": a named top-level playlist holding the asset.
    void createPlaylistFromAsset(const QString& assetId);
    // The media check's second half: one background rescan of the smart folders at a time;
    // a tick while one runs starts none. With queueIfRunning (a new smart playlist, a
    // changed folder) a running rescan is followed by another at once, so the change is
    // read without waiting for the next tick.
    void startSmartRescan(bool queueIfRunning = false);

private:
    // Where the rail header's new-node menu creates: the selected folder, else the selected
    // playlist's parent, else the top level.
    QString newNodeParent() const;
    // Imports run one at a time under the wait cursor: a worker's file step, then the
    // engine step here; a drop during one waits behind it.
    void queueImport(const TrayImport& import);
    void startNextImport();
    void applyImport(const TrayImport& import);
    // One smart folder as the rescan's worker read it; found is false for a folder that
    // was no directory, which brings no assets.
    struct SmartScan {
        QString playlistId;
        QString directory;
        bool found = false;
        QList<MediaAsset> assets;
    };
    // Applies each scan whose playlist still points at the folder that was read; one that
    // was pointed elsewhere meanwhile waits for the rescan that follows the change.
    void applySmartRescan(const QList<SmartScan>& results);
    // True for a smart playlist with no folder, or whose folder the last rescan found
    // missing; it reads no file, so rows and menus can ask it on the GUI thread.
    bool smartFolderMissing(const MediaPlaylist& node) const;

    // The smart playlists whose folder the last rescan found missing, each with the folder
    // it tested: a folder changed since counts as found until it is read.
    QHash<QString, QString> missingSmartFolders;
    bool smartScanRunning = false;
    bool smartRescanAgain = false;
    // A test hook, empty in the program: the rescan's worker calls it with each smart
    // folder before reading it, so a test can hold a rescan as a slow folder would.
    std::function<void(const QString& directory)> rescanHook;
    bool importRunning = false;
    QList<TrayImport> pendingImports;
    // Holds the application's wait cursor while imports run; deleting it, or the tray,
    // restores the cursor.
    QPointer<QObject> waitCursorHold;



    // ---- Context menus and removal -----------------------------------------------------
public:
    // pos in the grid viewport's coordinates.
    void showAssetMenu(const QPoint& pos);
    void showNodeMenu(const QString& id, const QPoint& globalPos);
    // The grid's Delete and Backspace keys and the media bin's delete context.
    void deleteSelectedAssets();
    void deleteNode(const QString& id);

private:



    // ---- Missing-file search -----------------------------------------------------------
public:
    // Every 4000 ms and once at start: the missing-file test, then startSmartRescan.
    void checkMediaFiles();
    // A click on a MISSING tile: asks for the file, then reconnects its neighbours.
    void locateMissingFile(const QString& assetId);

private:
    // An asset's file as the GUI thread hands it to a file test; candidate is the file a
    // reconnection found for it.
    struct FiledAsset {
        QString assetId;
        QString url;
        QString candidate;
    };
    // Every asset with a url, in library order, but exceptId.
    QList<FiledAsset> filedAssets(const QString& exceptId = {}) const;
    void startMissingCheck();
    // done is false for a cancelled check, whose set is not known.
    void missingCheckEnded(const QSet<QString>& found);
    void applyMissingSet(const QSet<QString>& found);
    void applyReconnection(quint64 serial, const QString& folder, const QList<FiledAsset>& pairs);
    // A test seam, called on the worker with each path just before the missing-file search
    // or a tile probe tests it (a test holds it to stand for a file test that blocks); null
    // outside tests.
    static void setFileTestHook(void (*hook)(const QString& path));

    bool missingCheckRunning = false;
    bool missingCheckStale = false; // the library changed under the running check: its set is dropped
    quint64 reconnectionSerial = 0;
    std::shared_ptr<std::atomic_bool> reconnectionCancel; // the running reconnection's flag



    // ---- Background work ---------------------------------------------------------------
private:
    // Cancelled when the tray goes; waited for at quit, up to kTrayQuitWaitMs.
    TrayTasks* tasks = nullptr;

public:
    // At quit: cancels the running tasks and waits for them up to kTrayQuitWaitMs; one
    // that still runs then is left, with a warning.
    void finishTasksForQuit();
    friend class MediaTrayTest;
    friend class MediaRailTest;
    friend class MediaGridTest;
    friend class MediaImportTest;
    friend class MediaMenusTest;
    friend class MissingFilesTest;
    friend struct TrayTestSupport;
    friend struct MediaTrayBenchAccess;
};

// The translated name of a media kind ("Photo" … "Slides") and its symbol icon's name.
QString mediaKindLabel(int kind);
QString mediaKindIconName(int kind);
// What the empty grid says under a kind's chip ("No Videos yet"): one whole text per kind.
QString mediaKindEmptyTitle(int kind);

// Whether the selected playlist presents the asset in the foreground.
bool isForegroundMember(const MediaPlaylist& playlist, const QString& assetId);

} // namespace ryx
