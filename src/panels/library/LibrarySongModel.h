#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace ryx {

// One listed song as its row shows it.
struct LibrarySongRow {
    QString id;
    QString title;
    QString artist;
    QString hit; // the lyric line that found the song; empty: none
    bool previewed = false;
    bool selected = false;
};

// The songs the LIBRARY list shows, replaced as a whole on every rebuild.
class LibrarySongModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { IdRole = Qt::UserRole + 1, ArtistRole, HitRole, PreviewedRole, SelectedRole };

    using QAbstractListModel::QAbstractListModel;

    void setRows(QList<LibrarySongRow> rows);
    const LibrarySongRow* rowAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<LibrarySongRow> m_rows;
};

} // namespace ryx
