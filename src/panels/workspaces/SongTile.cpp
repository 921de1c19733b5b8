/*
 * Translates a tile's index into a position in a cue's play order by comparing section label and
 * lines.
 */
#include "panels/workspaces/SongTile.h"

#include "engine/navigation/ArrangedSlides.h"
#include "model/service/Cue.h"

namespace ryx {

int songTileSlideIndex(const Cue* cue, int tileIndex, const QStringList& lines, const QString& sectionLabel)
{
    if (!cue)
        return tileIndex;
    return songTileSlideIndex(arrangedSlides(*cue), tileIndex, lines, sectionLabel);
}

int songTileSlideIndex(const QList<Slide>& slides, int tileIndex, const QStringList& lines,
                       const QString& sectionLabel)
{
    const auto shows = [&](const Slide& slide) { return slide.sectionLabel == sectionLabel && slide.lines == lines; };
    // Tried before the search so that repeated slides keep their place: with one chorus at 1 and
    // 3, tile 3 gives 3, where the search would give 1.
    if (tileIndex >= 0 && tileIndex < slides.size() && shows(slides.at(tileIndex)))
        return tileIndex;
    for (qsizetype i = 0; i < slides.size(); ++i) {
        if (shows(slides.at(i)))
            return int(i);
    }
    return tileIndex;
}

} // namespace ryx
