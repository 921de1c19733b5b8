/*
 * Computes edits of songs as plain values; nothing is stored or announced here. Whoever calls
 * these functions keeps the result, and the edits raise the revision through nextSongRevision. The
 * two slide edits lead a slide position back to its section by walking sectionOrder() and skipping
 * ids that no section has, so that walk must stay in step with the way slidesForSong lays out
 * slides.
 */
#include "engine/songs/SongEdits.h"

#include "model/JsonRead.h"
#include "model/service/SlideMatch.h"
#include "model/service/SongSlides.h"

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
    // Adding 1 to the largest int would be undefined signed overflow, so 2147483647 gives 1 while
    // 7 gives 8.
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
        // With the order v, x, c, v and no section x, the positions are v = 0, c = 1, v = 2. Index
        // 2 therefore edits v, the section that slide 0 shows as well.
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

bool followCueSlides(Song& song, const QList<Slide>& before, const QList<Slide>& after, const QList<int>& origin)
{
    // The sizes must agree because origin is read at the indexes of `after` below.
    if (origin.size() != after.size() || !drawAlike(slidesForSong(song), before))
        return false;
    // The section each slide of `before` shows: the play order's entries that name one.
    QSet<QString> sectionIds;
    for (const SongSection& section : std::as_const(song.sections))
        sectionIds.insert(section.id);
    QStringList shownSection;
    for (const QString& id : song.sectionOrder()) {
        if (sectionIds.contains(id))
            shownSection.append(id);
    }

    QList<SongSection> sections = song.sections;
    // The pointer leads into `sections`, and an append may move the elements, so look it up afresh
    // for each use.
    const auto sectionWithId = [&sections](const QString& id) -> SongSection* {
        for (SongSection& section : sections) {
            if (section.id == id)
                return &section;
        }
        return nullptr;
    };
    QStringList order;
    for (qsizetype k = 0; k < after.size(); ++k) {
        const Slide& slide = after.at(k);
        const int from = origin.at(k);
        if (from < 0 || from >= shownSection.size()) {
            SongSection added(newId());
            added.label = slide.sectionLabel;
            added.lines = slide.lines;
            sections.append(added);
            order.append(added.id);
            continue;
        }
        const QString id = shownSection.at(from);
        // Only a slide that draws differently is written back, so an untouched repeat of a section
        // does not undo the edit made on another of its slides. If two repeats were both edited,
        // the later one wins. The lookup finds a section because the id came from the song's
        // sections and none is removed before the loop ends.
        if (!drawsAlike(slide, before.at(from))) {
            SongSection* section = sectionWithId(id);
            section->lines = slide.lines;
            section->label = slide.sectionLabel;
        }
        order.append(id);
    }
    sections.removeIf([&order](const SongSection& section) { return !order.contains(section.id); });

    // Each section played once and no play order before: the sections take the slides'
    // order, and the song still needs none.
    const bool plain = song.arrangement.isEmpty() && QSet<QString>(order.cbegin(), order.cend()).size() == order.size();
    // From an empty arrangement, the order c, v has two distinct ids, so the sections become c, v
    // and the arrangement stays empty. The order v, c, v has three entries for two ids and is kept
    // as the arrangement.
    if (plain) {
        QList<SongSection> inOrder;
        for (const QString& id : std::as_const(order))
            inOrder.append(*sectionWithId(id));
        sections = inOrder;
    }
    song.sections = sections;
    song.arrangement = plain ? QStringList() : order;
    song.rev = nextSongRevision(song.rev);
    return true;
}

} // namespace ryx
