/*
 * Bundles each request's running order and songs into one Lyrics value, lets the latest-build
 * runner turn it into profiles with the embedded word table, and emits the result through built.
 */
#include "detection/songid/SongProfileBuilder.h"

namespace ryx {

SongProfileBuilder::SongProfileBuilder(QObject* parent)
    : QObject(parent)
    , m_build(
          this, LatestBuild<Lyrics, SongProfiles>::Start::NextTurn,
          [](Lyrics& lyrics) { return buildSongProfiles(lyrics.runningOrder, lyrics.songs, worshipWordFrequency()); },
          [this](const SongProfiles& profiles) { emit built(profiles); }, &onWorker)
{
}

void SongProfileBuilder::request(const QList<Cue>& runningOrder, const QList<Song>& songs)
{
    m_build.request(Lyrics{runningOrder, songs});
}

} // namespace ryx
