#include "panels/library/LibrarySongModel.h"

namespace ryx {

void LibrarySongModel::setRows(QList<LibrarySongRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

const LibrarySongRow* LibrarySongModel::rowAt(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? &m_rows.at(row) : nullptr;
}

int LibrarySongModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LibrarySongModel::data(const QModelIndex& index, int role) const
{
    const LibrarySongRow* row = rowAt(index.row());
    if (!row || index.parent().isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: return row->title;
    case IdRole: return row->id;
    case ArtistRole: return row->artist;
    case HitRole: return row->hit;
    case PreviewedRole: return row->previewed;
    case SelectedRole: return row->selected;
    default: return {};
    }
}

} // namespace ryx
