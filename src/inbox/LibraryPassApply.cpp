/*
 * Carries out a finished read against the engine as a small state machine. The caller repeats
 * runTurn until it returns true; a turn does one step, or one slice of the song steps, and advance
 * picks the next. Positions within the playlists and loose presentations live in members, so a
 * slice resumes where the last one ended. The steps also feed each other: the songs fill
 * m_songFiles, which the loose step consults, and the bins fill m_bins, which the media folder
 * step consults. finish turns the collected counts into the changed flag and the summary.
 */
#include "inbox/LibraryPassApply.h"

#include "documents/packages/ExportText.h"
#include "engine/KelvaneEngine.h"
#include "inbox/EngineMediaBinTarget.h"
#include "inbox/LibraryPasses.h"
#include "model/JsonRead.h"

#include <QList>
#include <QStringList>

#include <utility>

using namespace Qt::StringLiterals;

namespace ryx::propresenter {

LibraryPassApply::LibraryPassApply(KelvaneEngine& engine, LibraryPassRead read, const std::atomic_bool* stop)
    : m_engine(engine), m_read(std::move(read)), m_stop(stop)
{
    // A failed or stopped read starts at Done, so no turn touches the engine. The error becomes
    // the summary, while a stopped read leaves it empty. A playlist file starts at its one working
    // step, and a library folder keeps the default, Themes.
    if (!m_read.error.isEmpty()) {
        m_summary = m_read.error;
        m_step = Done;
    } else if (m_read.stopped) {
        m_stopped = true;
        m_step = Done;
    } else if (m_read.pass == LibraryPassRead::PlaylistFile) {
        m_step = m_read.mediaDocument ? Bins : Songs;
    }
}

bool LibraryPassApply::stopRequested() const
{
    // Relaxed order is enough because the flag is looked at by itself and no other data is read on
    // the strength of it.
    return m_stop && m_stop->load(std::memory_order_relaxed);
}

bool LibraryPassApply::runTurn()
{
    if (m_step == Done)
        return true;
    // A stop still goes through finish, so what earlier turns applied is summed up.
    if (m_step != Finish && stopRequested()) {
        m_stopped = true;
        finish();
        return true;
    }
    switch (m_step) {
    case Themes:
        applyThemes();
        advance();
        break;
    case Songs:
        if (applySongsTurn())
            advance();
        break;
    case Loose:
        if (applyLooseTurn())
            advance();
        break;
    case Bins:
        applyBins();
        advance();
        break;
    case MediaFolder:
        applyMediaFolder();
        advance();
        break;
    case Finish:
    case Done:
        break;
    }
    // The summary is made in the same turn as the last step, so callers don't see a pass resting
    // at Finish.
    if (m_step == Finish)
        finish();
    return m_step == Done;
}

void LibraryPassApply::runAll()
{
    while (!runTurn()) {
    }
}

void LibraryPassApply::advance()
{
    if (m_read.pass == LibraryPassRead::PlaylistFile) {
        m_step = Finish;
        return;
    }
    // Relies on the order of the Step enum: a step inserted or moved there changes the order in
    // which the pass runs.
    m_step = Step(int(m_step) + 1);
}

void LibraryPassApply::applyThemes()
{
    for (const ThemeImport& imported : std::as_const(m_read.themes)) {
        upsertImportedTheme(m_engine, imported.theme);
        ++m_themes;
    }
}

bool LibraryPassApply::applySongsTurn()
{
    // The turn's song and running-order saves go in one store transaction.
    m_engine.beginEditBatch();
    int done = 0;
    bool finished = true;
    while (m_playlist < m_read.playlists.size()) {
        const ResolvedPlaylist& playlist = m_read.playlists.at(m_playlist);
        if (m_presentation == 0)
            m_commit.missing += int(playlist.missing.size());
        while (m_presentation < playlist.presentations.size()) {
            // The test on done lets a turn that began commit at least one presentation. With one
            // playlist of 120 presentations the turns commit 50, 50 and 20, and m_presentation
            // stands at 50 and 100 in between.
            if (done == kPresentationsPerTurn || (done > 0 && stopRequested())) {
                finished = false;
                break;
            }
            commitPresentationCue(m_engine, playlist.presentations.at(m_presentation), m_read.presentations,
                                  m_commit, m_playlistSongIds);
            ++m_presentation;
            ++done;
        }
        if (!finished)
            break;
        // Reached only when the playlist's last presentation is through, because the service needs
        // the full list of song ids, which may have been gathered over several turns.
        commitServiceTemplate(m_engine, playlist, m_playlistSongIds, m_commit);
        m_playlistSongIds.clear();
        m_presentation = 0;
        ++m_playlist;
    }
    m_engine.endEditBatch();
    // The set folds the repeats in importedFiles, so a presentation used by two playlists counts
    // as one song file.
    for (const QString& file : std::as_const(m_commit.importedFiles))
        m_songFiles.insert(file);
    return finished;
}

bool LibraryPassApply::applyLooseTurn()
{
    m_engine.beginEditBatch();
    int done = 0;
    while (m_loose < m_read.loosePresentations.size()) {
        if (done == kPresentationsPerTurn || (done > 0 && stopRequested()))
            break;
        const PresentationSong& read = m_read.presentations.value(m_read.loosePresentations.at(m_loose));
        ++m_loose;
        ++done;
        // The same file may have given a song under another path. It still uses up one of the
        // turn's presentations.
        if (m_songFiles.contains(read.canonicalPath))
            continue;
        bool isNew = false;
        // isNew is not looked at: a presentation that matched a song already in the library counts
        // as library-only too.
        if (!applyPresentationSong(m_engine, read.song, isNew).isEmpty()) {
            m_songFiles.insert(read.canonicalPath);
            ++m_libraryOnly;
        }
    }
    m_engine.endEditBatch();
    return m_loose >= m_read.loosePresentations.size();
}

void LibraryPassApply::applyBins()
{
    {
        // One target, so one media batch: the library is saved and announced once, when
        // it goes.
        EngineMediaBinTarget target(m_engine, m_read.copies);
        m_bins = applyMediaBins(m_read.bins, target);
    }
    m_binsRan = true;
    if (m_bins.smartPlaylistsCreated == 0)
        return;
    // Every smart folder of the library syncs, from the folders the read half listed.
    QList<std::pair<QString, QString>> smart;
    // Ids and folders are copied out first, so the engine's own playlist list is not being walked
    // while the engine syncs.
    for (const MediaPlaylist& playlist : std::as_const(m_engine.mediaLibrary.playlists)) {
        if (playlist.kind == PlaylistKind::Smart && !playlist.smartDirectory.isEmpty())
            smart.append({playlist.id, playlist.smartDirectory});
    }
    for (const auto& [id, directory] : std::as_const(smart)) {
        // A folder that was not listed is skipped, which leaves its playlist alone instead of
        // syncing it against an empty list.
        const auto found = m_read.smartFolderFiles.constFind(directory);
        if (found != m_read.smartFolderFiles.cend())
            m_engine.syncSmartPlaylist(id, *found);
    }
}

void LibraryPassApply::applyMediaFolder()
{
    QSet<QString> handled;
    // Canonical paths are compared, so a Media folder file that a bin reached through a link or
    // another spelling is not added again. A bin file without a canonical entry stands for itself.
    for (const QString& file : std::as_const(m_bins.files))
        handled.insert(m_read.canonicalBinFiles.value(file, file));
    QStringList taken;
    for (const MediaFolderFile& file : std::as_const(m_read.mediaFolderFiles)) {
        if (!handled.contains(file.canonicalPath))
            taken.append(file.path);
    }
    if (!taken.isEmpty())
        m_engine.addMediaFiles(taken, m_read.copies);
    m_looseMedia = int(taken.size());
}

void LibraryPassApply::finish()
{
    m_step = Done;
    if (m_read.pass == LibraryPassRead::PlaylistFile) {
        if (m_read.mediaDocument) {
            // Reaching the bins turn counts as a change, even if the bins added nothing.
            m_changed = m_binsRan;
            if (m_binsRan)
                m_summary = playlistFileSummary();
        } else {
            // A pass stopped inside a playlist has its songs and cues but no service yet.
            m_changed = !m_commit.services.isEmpty() || (m_stopped && !m_commit.importedFiles.isEmpty());
            // A stopped pass without a service keeps an empty summary, since playlistFileSummary
            // would report that none of the files were found.
            if (!m_commit.services.isEmpty() || !m_stopped)
                m_summary = playlistFileSummary();
        }
        return;
    }
    const bool created = m_bins.foldersCreated + m_bins.playlistsCreated + m_bins.smartPlaylistsCreated > 0;
    // Songs matched to existing ones count as well. With 3 song files, 2 loose media files and 1
    // theme this is 6. Created folders and playlists are kept apart, because they make a change
    // without being counted items.
    const int counted = int(m_songFiles.size()) + m_looseMedia + m_bins.filesAdded + m_themes;
    m_changed = counted > 0 || created;
    if (m_changed || !m_stopped)
        m_summary = libraryFolderSummary();
}

QString LibraryPassApply::playlistFileSummary() const
{
    if (m_read.mediaDocument) {
        const bool any = m_bins.foldersCreated + m_bins.playlistsCreated + m_bins.smartPlaylistsCreated
                             + m_bins.filesAdded
                         > 0
                         || !m_bins.problems.isEmpty();
        if (any)
            return u"Media bin: "_s + m_bins.summary();
        return u"“%1” has no media playlists to bring across"_s.arg(m_read.name);
    }
    if (m_commit.services.isEmpty()) {
        return u"Nothing in “%1” could be resolved — it references %2 but none of their files were found."_s.arg(
            m_read.name, countedNoun(m_read.presentationEntries, u"presentation"_s));
    }
    QStringList names;
    for (const QString& service : m_commit.services)
        names.append(u"“%1”"_s.arg(service));
    // One service "Sunday" with 2 new songs, 5 known ones and 1 missing reads: service “Sunday”: 2
    // new, 5 already in Library · 1 missing.
    QString summary = u"%1 %2: %3 new, %4 already in Library"_s
                          .arg(m_commit.services.size() == 1 ? u"service"_s : u"services"_s, names.join(u", "_s))
                          .arg(m_commit.newSongs)
                          .arg(m_commit.existingSongs);
    if (m_commit.missing > 0)
        summary += u" · %1 missing"_s.arg(m_commit.missing);
    return summary;
}

QString LibraryPassApply::libraryFolderSummary() const
{
    // Depends on m_changed, so finish must set that before it asks for this text.
    if (!m_changed)
        return u"Nothing importable found in %1."_s.arg(m_read.name);
    // The songs count holds the library-only ones too: m_songFiles gathers both.
    const int songs = int(m_songFiles.size());
    QStringList parts;
    if (songs > 0)
        parts.append(countedNoun(songs, u"song"_s));
    // Services of one name are one service template: a source read twice (an unpacked
    // archive is found as its folder and as the "data" in it) is not two playlists.
    const auto services = int(QSet<QString>(m_commit.services.cbegin(), m_commit.services.cend()).size());
    if (services > 0)
        parts.append(countedNoun(services, u"playlist"_s) + u" into the cue plan"_s);
    if (m_themes > 0)
        parts.append(countedNoun(m_themes, u"theme"_s));
    if (m_looseMedia + m_bins.filesAdded > 0)
        parts.append(countedNoun(m_looseMedia + m_bins.filesAdded, u"media file"_s));
    if (const int playlists = m_bins.playlistsCreated + m_bins.smartPlaylistsCreated; playlists > 0) {
        QString part = countedNoun(playlists, u"media playlist"_s);
        if (m_bins.foldersCreated > 0)
            part += u" in "_s + countedNoun(m_bins.foldersCreated, u"folder"_s);
        parts.append(part);
    }
    if (m_bins.missingMarked > 0)
        parts.append(u"%1 missing media, marked for Relink"_s.arg(m_bins.missingMarked));
    QString summary = u"Imported "_s + parts.join(u" · "_s);
    if (m_libraryOnly > 0)
        summary += u" — %1 went to the Library, not the cue plan"_s.arg(m_libraryOnly);
    if (!m_bins.problems.isEmpty())
        summary += u" — not brought across yet: %1"_s.arg(m_bins.problems.join(u", "_s));
    return summary;
}

} // namespace ryx::propresenter
