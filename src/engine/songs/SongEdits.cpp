#include "engine/songs/SongEdits.h"

#include <QSet>

#include <limits>

namespace ryx {

int indexOfSong(const QList<Song>& songs, const QString& id)
{
    for (int i = 0; i < int(songs.size()); ++i) {
        if (songs.at(i).id == id)
            return i;
    }
    return -1;
}

int nextSongRevision(int rev)
{
    return rev == std::numeric_limits<int>::max() ? 1 : rev + 1;
}

Song songWithInfo(const Song& current, const Song& patch)
{
    Song song = current;
    if (!patch.title.isEmpty())
        song.title = patch.title;
    song.artist = patch.artist;
    if (!patch.ccli.isEmpty())
        song.ccli = patch.ccli;
    if (!patch.copyright.isEmpty())
        song.copyright = patch.copyright;
    if (!patch.sections.isEmpty())
        song.sections = patch.sections;
    song.arrangement = patch.arrangement;
    song.rev = nextSongRevision(current.rev);
    return song;
}

bool editSongSectionAtSlide(Song& song, int slideIndex, const QStringList& lines, const QString& label)
{
    if (slideIndex < 0)
        return false;
    QSet<QString> sectionIds;
    sectionIds.reserve(song.sections.size());
    for (const SongSection& section : std::as_const(song.sections))
        sectionIds.insert(section.id);

    int position = 0;
    for (const QString& id : song.sectionOrder()) {
        if (!sectionIds.contains(id))
            continue; // gave no slide
        if (position++ != slideIndex)
            continue;
        for (SongSection& section : song.sections) {
            if (section.id != id)
                continue;
            section.lines = lines;
            if (!label.isEmpty())
                section.label = label;
            break;
        }
        song.rev = nextSongRevision(song.rev);
        return true;
    }
    return false;
}

} // namespace ryx
