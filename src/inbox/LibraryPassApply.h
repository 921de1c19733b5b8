#pragma once

#include "inbox/LibraryPassRead.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>

namespace ryx {
class KelvaneEngine;
}

namespace ryx::propresenter {

// The apply half of a library pass: only engine work, in the pass's order, on the GUI
// thread. The songs go a few presentations a turn, so a large library leaves the event
// loop running between turns; every other step is one turn. The media bins are one turn
// with one target, so one media batch and one save, and no batch stays open between
// turns. Nothing is rolled back when the pass stops.
class LibraryPassApply
{
public:
    // Presentations committed in one turn.
    static constexpr int kPresentationsPerTurn = 50;

    // `stop`, when given and set, ends the pass between presentations and between steps.
    LibraryPassApply(KelvaneEngine& engine, LibraryPassRead read, const std::atomic_bool* stop = nullptr);

    // One turn's work; true once the pass is done (finished or stopped).
    bool runTurn();
    // Turns until done.
    void runAll();

    bool isDone() const { return m_step == Done; }
    bool wasStopped() const { return m_stopped; }
    // Once done: the summary line, and whether anything changed. A stopped pass sums up
    // what it applied, and is empty when that was nothing.
    QString summary() const { return m_summary; }
    bool changed() const { return m_changed; }

private:
    enum Step { Themes, Songs, Loose, Bins, MediaFolder, Finish, Done };

    bool stopRequested() const;
    void advance();
    void applyThemes();
    bool applySongsTurn();
    bool applyLooseTurn();
    void applyBins();
    void applyMediaFolder();
    void finish();
    QString playlistFileSummary() const;
    QString libraryFolderSummary() const;

    KelvaneEngine& m_engine;
    LibraryPassRead m_read;
    const std::atomic_bool* m_stop = nullptr;
    Step m_step = Themes;
    bool m_stopped = false;
    bool m_changed = false;
    QString m_summary;

    // Where the songs stand between turns.
    int m_playlist = 0;
    int m_presentation = 0;
    QStringList m_playlistSongIds;
    int m_loose = 0;

    ServiceCommit m_commit;
    QSet<QString> m_songFiles; // canonical paths that gave a song
    int m_libraryOnly = 0;
    int m_themes = 0;
    MediaBinStats m_bins;
    bool m_binsRan = false;
    int m_looseMedia = 0;
};

} // namespace ryx::propresenter
