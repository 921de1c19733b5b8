/*
 * A request carries the running order and songs to the worker, which gathers the lines and derives
 * the corrector there; built() then announces it.
 */
#include "detection/lyrics/SoundsLikeBuilder.h"

namespace ryx {

SoundsLikeBuilder::SoundsLikeBuilder(QObject* parent)
    : QObject(parent)
    , m_build(
          this, LatestBuild<Lyrics, SoundsLikeCorrector>::Start::NextTurn,
          [](Lyrics& lyrics) {
              // Flattening the slides happens here, off the GUI thread.
              return SoundsLikeCorrector(lyricLinesForSoundsLike(lyrics.runningOrder, lyrics.songs), soundsLikeTable());
          },
          [this](const SoundsLikeCorrector& corrector) { emit built(corrector); }, &onWorker)
{
}

void SoundsLikeBuilder::request(const QList<Cue>& runningOrder, const QList<Song>& songs)
{
    m_build.request(Lyrics{runningOrder, songs});
}

} // namespace ryx
