#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace ryx {

// The shown assets of the media grid, one row per tile; an asset listed twice is two rows.
// Rows carry the name, the url (Qt::UserRole), the id (Qt::UserRole + 1) and the play
// state (StateRole); the icon is asked for only when the view paints the row.
class MediaGridModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { UrlRole = Qt::UserRole, IdRole = Qt::UserRole + 1, StateRole = Qt::UserRole + 2 };

    struct Row {
        QString assetId;
        QString name;
        QString url;
        int state = 0;
        QString toolTip;
    };

    explicit MediaGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;

    // Replaces every row.
    void setRows(QList<Row> rows);
    const QList<Row>& rows() const { return rows_; }
    QString assetIdAt(int row) const;

    // The new state and tool tip of one row; dataChanged only when either differs.
    // Returns whether it did.
    bool setBadge(int row, int state, const QString& toolTip);
    // Tells the view that the icons of these assets' rows changed.
    void picturesChanged(const QStringList& assetIds);
    // In list view a row with a play state is tinted.
    void setListView(bool on);

    // The icon of an asset in a play state, made when painted.
    std::function<QIcon(const QString& assetId, int state)> iconFor;
    // The drag text of the dragged rows; none: empty mime data.
    std::function<QString(const QModelIndexList& indexes)> dragText;

private:
    QList<Row> rows_;
    bool listView_ = false;
};

} // namespace ryx
