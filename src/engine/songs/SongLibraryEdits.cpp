// The engine's song library: creating, storing, editing and deleting songs, their cues in
// the running order and the song under preview.
#include "engine/KelvaneEngine.h"

#include "engine/runningorder/RunningOrderEdits.h"
#include "engine/songs/SongCue.h"
#include "engine/songs/SongEdits.h"
#include "model/JsonRead.h"
#include "model/service/SlideMatch.h"
#include "model/service/SongSlides.h"

namespace ryx {

// Adds the song's cue if it is missing, then goes live on the first cue with that id. If neither a
// cue nor a library song has the id, nothing goes live.
void KelvaneEngine::takeSongLive(const QString& songId, int slideIndex)
{
    // The id may belong to a cue of the running order, whose elements can move when addSongCue
    // appends.
    const QString id = songId;
    addSongCue(id);
    for (int i = 0; i < int(runningOrder.size()); ++i) {
        if (runningOrder.at(i).id == id) {
            goLive(i, slideIndex);
            return;
        }
    }
}

// Keeps one cue per song: an id already in the running order changes nothing, and neither does an
// id the library lacks.
void KelvaneEngine::addSongCue(const QString& songId)
{
    for (const Cue& cue : std::as_const(runningOrder)) {
        if (cue.id == songId)
            return;
    }
    for (const Song& song : std::as_const(songs)) {
        if (song.id == songId) {
            runningOrder.append(cueFromSong(song));
            persistRunningOrder();
            announcePresentation();
            return;
        }
    }
}

// The same one-cue rule as addSongCue, but the song is picked by its position in the library; a
// position out of range is ignored.
void KelvaneEngine::addSongToService(int libraryIndex)
{
    if (libraryIndex < 0 || libraryIndex >= int(songs.size()))
        return;
    const Song& song = songs.at(libraryIndex);
    for (const Cue& cue : std::as_const(runningOrder)) {
        if (cue.id == song.id)
            return;
    }
    runningOrder.append(cueFromSong(song));
    persistRunningOrder();
    announcePresentation();
}

// The revision starts at 1 whatever the argument carries. Callers need the returned song, since
// its id may differ from the one passed in.
Song KelvaneEngine::createSong(const Song& song)
{
    Song created = song;
    // A taken id would let the new row overwrite the stored one while the list still
    // shows the old song first; the new song gets an id of its own instead.
    if (created.id.isEmpty() || indexOfSong(songs, created.id) >= 0)
        created.id = newId();
    created.rev = 1;
    songs.append(created);
    saveSongRow(created);
    announceLibrary();
    return created;
}

// Overwrites without a revision check. The new revision counts on from the stored song, not from
// the argument: stored 4 and passed 1 gives 5.
void KelvaneEngine::upsertSong(const Song& song)
{
    const int index = indexOfSong(songs, song.id);
    if (index < 0) {
        createSong(song);
        return;
    }
    Song replaced = song;
    replaced.rev = nextSongRevision(songs.at(index).rev);
    storeSong(replaced);
}

// Puts the song in place of the one with its id, or appends it. The revision is stored as given,
// so callers raise it first. List and row are updated before the cues and the announcements, so
// listeners find the new song.
void KelvaneEngine::storeSong(const Song& song)
{
    const Song stored = song; // may be an element of the library
    const int index = indexOfSong(songs, stored.id);
    if (index < 0)
        songs.append(stored);
    else
        songs[index] = stored;
    saveSongRow(stored);
    refreshSongCues(stored);
    announceLibrary();
    announceSongChanged(stored.id);
}

// Rebuilds title and slides of the cues with the song's id; with no such cue, nothing is saved or
// announced.
void KelvaneEngine::refreshSongCues(const Song& song)
{
    bool changed = false;
    for (Cue& cue : runningOrder) {
        if (cue.id != song.id)
            continue;
        cue.title = song.title;
        cue.slides = slidesForSong(song); // new slide ids for every cue
        changed = true;
    }
    if (!changed)
        return;
    // The live announcement is needed only if the live cue is among those just rebuilt.
    const bool live = liveCue() && liveCue()->id == song.id;
    saveAndAnnounce();
    if (live)
        announceLive();
}

// Refuses an unknown id or a revision other than the stored one. Only the library and the preview
// are touched; cues already made from the song stay in the running order.
bool KelvaneEngine::deleteSong(const QString& id, int expectedRevision)
{
    const QString removed = id; // may be the id of the song that goes
    const int index = indexOfSong(songs, removed);
    if (index < 0 || songs.at(index).rev != expectedRevision)
        return false;
    songs.removeIf([&](const Song& song) { return song.id == removed; });
    if (store.isOpen())
        store.deleteSong(removed);
    if (previewedSongId == removed) {
        previewedSongId.clear();
        emit previewedSongChanged();
    }
    announceLibrary();
    return true;
}

// False has two meanings. For an unknown id `result` is left alone; for a stale revision it
// receives the stored song, so expecting 4 when 5 is stored returns false with revision 5 in
// `result`.
bool KelvaneEngine::updateSongInfo(const QString& id, int expectedRevision, const Song& patch, Song& result)
{
    const int index = indexOfSong(songs, id);
    if (index < 0)
        return false;
    if (songs.at(index).rev != expectedRevision) {
        result = songs.at(index);
        return false;
    }
    const Song updated = songWithInfo(songs.at(index), patch);
    storeSong(updated);
    result = updated;
    return true;
}

// Changes the slide in the cue first, then the library section behind it. A cue without a library
// song still keeps its edit.
void KelvaneEngine::updateSongSection(const QString& cueId, int slideIndex, const QStringList& lines,
                                      const QString& label)
{
    const int cueIndex = indexOfCue(runningOrder, cueId);
    if (cueIndex < 0 || slideIndex < 0 || slideIndex >= int(runningOrder.at(cueIndex).slides.size()))
        return;
    // The arguments may refer to the very cue or slide that is overwritten below, so they are
    // copied first.
    const QString id = cueId;
    const QStringList newLines = lines;
    const QString newLabel = label;
    Slide& slide = runningOrder[cueIndex].slides[slideIndex];
    slide.kind = SlideKind::Text;
    slide.lines = newLines;
    slide.sectionLabel = newLabel;
    const bool live = liveCue() && liveCue()->id == id;
    persistRunningOrder();

    const int songIndex = indexOfSong(songs, id);
    // Edits the library's element in place; the revision is raised inside the call, so the row can
    // be saved directly.
    if (songIndex >= 0 && editSongSectionAtSlide(songs[songIndex], slideIndex, newLines, newLabel)) {
        saveSongRow(songs.at(songIndex));
        announceLibrary();
    }
    announcePresentation();
    if (live)
        announceLive();
}

void KelvaneEngine::updateSongCue(const Cue& cue, const QList<int>& origin)
{
    const Cue edited = cue; // may be an element of the running order
    const int cueIndex = indexOfCue(runningOrder, edited.id);
    if (cueIndex < 0)
        return;
    const int songIndex = indexOfSong(songs, edited.id);
    Song song = songIndex >= 0 ? songs.at(songIndex) : Song();
    // Must run before updateCue, because it compares the song with the cue's slides as they were
    // before the edit. It works on a copy of the song, which goes into the library only if it
    // followed.
    const bool follows = songIndex >= 0 && followCueSlides(song, runningOrder.at(cueIndex).slides, edited.slides, origin);
    updateCue(edited);
    if (!follows)
        return;
    songs[songIndex] = song;
    saveSongRow(song);
    // The song can draw more than was edited: if a section is played twice and one of its slides
    // changed, both now show the new lines. The cue is rebuilt only then, which spares the slide
    // ids otherwise.
    if (!drawAlike(slidesForSong(song), edited.slides))
        refreshSongCues(song);
    announceLibrary();
    announceSongChanged(song.id);
}

// Setting the same id again emits nothing.
void KelvaneEngine::setPreviewedSong(const QString& id)
{
    if (id == previewedSongId)
        return;
    previewedSongId = id;
    emit previewedSongChanged();
}

} // namespace ryx
