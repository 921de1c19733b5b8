#pragma once

#include "panels/library/SongSearchCache.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace ryx {

// One listed song: its cache entry and what its row shows besides.
struct LibrarySongRow {
    int entry = -1;
    QString hit; // the lyric line that found the song; empty: none
    bool previewed = false;
    bool selected = false;
};

// The songs the LIBRARY list shows, replaced as a whole on every rebuild. Titles and
// artists are read from the search cache the rows were made from, not copied.
class LibrarySongModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { IdRole = Qt::UserRole + 1, ArtistRole, HitRole, PreviewedRole, SelectedRole, CardHeightRole };

    using QAbstractListModel::QAbstractListModel;

    // The cache must not change again until the next setRows.
    void setRows(const SongSearchCache* cache, QList<LibrarySongRow> rows);
    const LibrarySongRow* rowAt(int row) const;
    const SongSearchCache::Entry* entryAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const SongSearchCache* m_cache = nullptr;
    QList<LibrarySongRow> m_rows;
};

} // namespace ryx
