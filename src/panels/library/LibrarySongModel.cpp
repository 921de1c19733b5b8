/*
 * Joins each row's own state (hit, previewed, selected) with the cache entry it points to and
 * serves both to the delegate through roles. Rows hold an index into the cache, so rows and cache
 * are only valid as a pair.
 */
#include "panels/library/LibrarySongModel.h"

#include "panels/library/LibrarySongDelegate.h"

namespace ryx {

void LibrarySongModel::setRows(const SongSearchCache* cache, QList<LibrarySongRow> rows)
{
    // Both members change inside the reset, so the view never sees new rows with an old cache.
    beginResetModel();
    m_cache = cache;
    m_rows = std::move(rows);
    endResetModel();
}

const LibrarySongRow* LibrarySongModel::rowAt(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? &m_rows.at(row) : nullptr;
}

const SongSearchCache::Entry* LibrarySongModel::entryAt(int row) const
{
    const LibrarySongRow* shown = rowAt(row);
    // A row's entry defaults to -1, which ends here as null, as does an index past the cache.
    if (!shown || !m_cache || shown->entry < 0 || shown->entry >= int(m_cache->entries().size()))
        return nullptr;
    return &m_cache->entries().at(shown->entry);
}

int LibrarySongModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a song, which has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LibrarySongModel::data(const QModelIndex& index, int role) const
{
    const LibrarySongRow* row = rowAt(index.row());
    const SongSearchCache::Entry* entry = entryAt(index.row());
    if (!row || !entry || index.parent().isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: return entry->title;
    case IdRole: return entry->id;
    case ArtistRole: return entry->artist;
    case HitRole: return row->hit;
    case PreviewedRole: return row->previewed;
    case SelectedRole: return row->selected;
    case CardHeightRole: return LibrarySongDelegate::cardHeight(!entry->artist.isEmpty(), !row->hit.isEmpty());
    default: return {};
    }
}

} // namespace ryx
