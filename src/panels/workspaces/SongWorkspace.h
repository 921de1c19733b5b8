#pragma once

#include "model/service/Slide.h"
#include "panels/workspaces/SongTile.h"

#include <QList>
#include <QString>
#include <QWidget>

class QGridLayout;
class QScrollArea;
class QVBoxLayout;

namespace ryx {

class KelvaneEngine;
struct Song;
struct Theme;

// True when "song/tileLabels" reads exactly "numbers"; anything else, or no value, means
// section names.
bool songTileLabelsAreNumbers();

// The "Song" page of the centre stage: the previewed song's header, pickers and a grid of
// slide tiles. A click on a tile adds the song to the running order when it is missing and
// puts that tile's slide on air. The whole content is rebuilt when the song, the library,
// the running order, the theme, the credit placement or the label mode changes; a live
// change only restyles the tiles whose highlight flips. The first build waits for the first
// show, and while another page of the window is shown a rebuild waits until this one is
// shown again. The previewed song is remembered in "song/lastShown".
class SongWorkspace : public QWidget {
public:
    explicit SongWorkspace(KelvaneEngine* engine, QWidget* parent = nullptr);
    ~SongWorkspace() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // What the live highlight compares each tile with, read once per restyle.
    struct LiveView {
        bool onAir = false; // the shown song's cue is live and not blanked
        QList<Slide> arranged; // the play order of the shown song's cue, when on air
        int liveSlideIndex = 0;
        Slide liveSlide;
    };

    void rebuild();
    void rebuildWhenShown();
    void buildHeader(QVBoxLayout* column, const Song& song, int slideCount);
    void buildGrid(QVBoxLayout* column, const Song& song, const QList<Slide>& slides);
    void buildPlaceholder(QVBoxLayout* column);
    void takeTileLive(int tileIndex, const QStringList& lines, const QString& sectionLabel);
    LiveView liveView() const;
    bool isTileLive(const SongTile& tile, const LiveView& view) const;
    void applyTileStyle(const SongTile& tile, bool live);
    void refreshLiveTiles();

    KelvaneEngine* engine = nullptr;
    QWidget* content = nullptr;
    QScrollArea* scrollArea = nullptr;
    QString shownSongId;
    int pendingScroll = 0; // the position the next pass restores on the new grid
    bool stale = false;    // never built yet, or a change came while the page was hidden
    QList<SongTile> tiles;
};

} // namespace ryx
