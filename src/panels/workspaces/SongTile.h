#pragma once

#include "model/service/Slide.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace ryx {

struct Cue;
class SlideThumbWidget;

namespace detail {
class ClickCard;
}

// One slide tile of the Song workspace's grid. The widgets belong to the grid.
struct SongTile {
    detail::ClickCard* card = nullptr;
    SlideThumbWidget* thumb = nullptr;
    QWidget* caption = nullptr;
    QColor color;      // the slide's tile colour
    int index = 0;     // in the song's own slide list
    QStringList lines;
    QString sectionLabel;
};

// Where a tile's slide plays among the cue's arranged, enabled slides: its own position
// when that slide shows the same section label and lines, else the first slide that does,
// else its own index. A cue with an arrangement or a disabled slide plays the song's
// slides in another order, so the tile's index alone would put another section on air.
// Without a cue (the song is not in the running order) the tile's index.
int songTileSlideIndex(const Cue* cue, int tileIndex, const QStringList& lines, const QString& sectionLabel);
// The same among `arranged`, the cue's arranged slides, read once for a pass over many tiles.
int songTileSlideIndex(const QList<Slide>& arranged, int tileIndex, const QStringList& lines,
                       const QString& sectionLabel);

} // namespace ryx
