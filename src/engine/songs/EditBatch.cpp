/*
 * Collects owed work across nested batches, with two sets that keep the ordered id lists free of
 * duplicates.
 */
#include "engine/songs/EditBatch.h"

#include <utility>

namespace ryx {

bool EditBatch::end()
{
    if (m_depth == 0)
        return false;
    --m_depth;
    return m_depth == 0;
}

void EditBatch::saveSong(const QString& id)
{
    if (!m_songIds.contains(id)) {
        m_songIds.insert(id);
        m_owed.songIds.append(id);
    }
}

void EditBatch::announceSong(const QString& id)
{
    if (!m_changedSongs.contains(id)) {
        m_changedSongs.insert(id);
        m_owed.changedSongs.append(id);
    }
}

EditBatch::Owed EditBatch::take()
{
    // An id left in a set would keep that song out of the next batch's lists.
    m_songIds.clear();
    m_changedSongs.clear();
    return std::exchange(m_owed, Owed());
}

} // namespace ryx
