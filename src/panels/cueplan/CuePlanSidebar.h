#pragma once

#include "panels/IdSelection.h"
#include "panels/library/LibrarySongList.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace ryx {

class CueRowWidget;
struct Cue;
class KelvaneEngine;

// Opens a dialog of the dialogs subsystem for a cue (the Edit Cue dialog, the
// arrangement editor); the owner decides whether it is modal.
using CueEditorOpener = std::function<void(QWidget* parent, const QString& cueId)>;

// The left-hand panel of the main window: the LIBRARY song list with its search field
// above, the CUE plan below (the running order grouped into service-plan sections). It
// owns no data: it reads the engine, changes it through engine methods and rebuilds from
// the engine's signals. Selections, collapsed sections and the current cue live here by
// id, never in the rows, which are replaced on every rebuild. GUI thread only.
class CuePlanSidebar : public QWidget {
    Q_OBJECT

public:
    explicit CuePlanSidebar(KelvaneEngine* engine, QWidget* parent = nullptr);

    // The dialogs the sidebar cannot build itself; while one is missing, the items that
    // open it (and the new-song button) are disabled.
    void setCueEditorOpener(CueEditorOpener opener);
    void setArrangementEditorOpener(CueEditorOpener opener);
    void setSongEditorOpener(SongEditorOpener opener);

    // A lower-third cue that references a lower third asks for the lower-thirds editor;
    // any other cue opens the cue editor. A gone id does nothing.
    void editCue(const QString& cueId);
    // Asks for the cue's operator note; a blank answer clears it.
    void editCueNote(const QString& cueId);
    // The service list's Delete key: the selected cues, else the current one, confirmed.
    void deleteSelectedCues();

signals:
    void learnTimingRequested(const QString& cueId);
    void lowerThirdEditRequested(const QString& lowerThirdId);
    void newLowerThirdRequested();

private:
    // Holds every cue-plan rebuild asked for while it lives and runs one at its end, so a
    // handler that changes the engine and then rebuilds itself rebuilds once.
    class CueRebuildBatch {
    public:
        explicit CueRebuildBatch(CuePlanSidebar& sidebar);
        ~CueRebuildBatch();
        CueRebuildBatch(const CueRebuildBatch&) = delete;
        CueRebuildBatch& operator=(const CueRebuildBatch&) = delete;

    private:
        CuePlanSidebar& m_sidebar;
    };

    void buildLayout();
    void connectEngine();
    // A full-width "CueHeader" button with a pointing cursor, at least `minimumHeight` tall:
    // each header and the new-plan row; its style sheet and content are the caller's.
    static QToolButton* makeCueHeader(int minimumHeight);
    QToolButton* makeHeaderButton(const QString& iconName, const QString& caption, int captionPixelSize,
                                  const QColor& captionColor, int minimumHeight, QLabel** chevron, QLabel** count);
    void toggleLibrary();
    void toggleCues();
    void updateLibraryCount();
    void updateSongEditorState();

    void holdCueRebuilds();
    void releaseCueRebuilds();
    void requestCueRebuild();
    void rebuildCues();
    void addSection(const QString& title, const QString& planId, const QList<int>& indices, bool accent);
    CueRowWidget* makeCueRow(int index, const QString& planId);
    QToolButton* makeAddCueButton();
    void fillAddCueMenu(QMenu* menu);
    QWidget* makeSelectionBar(qsizetype count);
    void onCueRowClicked(const QString& cueId);
    void deleteCueFromRow(const QString& cueId);
    void deleteSelectionNow();
    void clearSelection();
    int indexOfCue(const QString& cueId) const;
    bool cueExists(const QString& cueId) const;

    void showCueMenu(const QString& cueId, QWidget* row, const QPoint& pos);
    void showPlanMenu(const QString& planId, const QString& planName, QWidget* header, const QPoint& pos);
    void newServicePlan();
    void goLiveById(const QString& cueId);
    QWidget* makeSlideList(const Cue& cue);
    void moveCueById(const QString& cueId, int delta);

    KelvaneEngine* engine = nullptr;
    QLineEdit* searchEdit = nullptr;
    LibrarySongList* songList = nullptr;
    QWidget* libraryBody = nullptr;
    QWidget* cueList = nullptr;
    QScrollArea* cueScroll = nullptr;
    QLabel* libraryCount = nullptr;
    QLabel* cueCount = nullptr;
    bool cuesCollapsed = false;
    bool libraryCollapsed = false;
    QString currentCueId;
    IdSelection serviceSelection;
    QStringList visibleCueIds;
    QSet<QString> collapsedPlans;
    QSet<QString> expandedCues; // rows opened by their chevron, kept across rebuilds
    bool unassignedCollapsed = false;

    QLabel* m_libraryChevron = nullptr;
    QLabel* m_cueChevron = nullptr;
    QToolButton* m_newSongButton = nullptr;
    // Kept across rebuilds: an action of its menu rebuilds the plan while the menu runs.
    QToolButton* m_addCueButton = nullptr;
    CueEditorOpener m_cueEditorOpener;
    CueEditorOpener m_arrangementEditorOpener;
    SongEditorOpener m_songEditorOpener;
    QString m_shownLiveCueId; // the live cue the rows were built with
    int m_batchDepth = 0;
    bool m_rebuildPending = false;
};

} // namespace ryx
