/*
 * Keeps the grid's rows as a flat list and answers the view's questions about them by role. Icons
 * and drag text are not stored but asked of the iconFor and dragText callbacks when needed.
 * setRows resets the whole model, which makes a view drop its selection, while setBadge,
 * picturesChanged and setListView only announce the roles that changed and so leave the selection
 * alone.
 */
#include "workspaces/mediatray/MediaGridModel.h"

#include "workspaces/mediatray/TrayDragData.h"

#include <QBrush>
#include <QColor>
#include <QMimeData>
#include <QSet>

using namespace Qt::StringLiterals;

namespace ryx {

MediaGridModel::MediaGridModel(QObject* parent) : QAbstractListModel(parent) {}

int MediaGridModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has no children, so a valid parent must report none.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant MediaGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const Row& row = rows_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.name;
    case UrlRole:
        return row.url;
    case IdRole:
        return row.assetId;
    case StateRole:
        return row.state;
    case Qt::ToolTipRole:
        return row.toolTip;
    case Qt::DecorationRole:
        return iconFor ? iconFor(row.assetId, row.state) : QIcon();
    case Qt::BackgroundRole:
        // The tint depends on both the view mode and the state, so setListView and setBadge each
        // announce BackgroundRole.
        if (listView_ && row.state != 0) {
            QColor accent(200, 16, 46);
            accent.setAlphaF(0.28f);
            return QBrush(accent);
        }
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags MediaGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList MediaGridModel::mimeTypes() const
{
    return {u"text/plain"_s, u"text/uri-list"_s};
}

QMimeData* MediaGridModel::mimeData(const QModelIndexList& indexes) const
{
    // The tray's own drag class, so the rail tells the drag from text of another program.
    const QString text = !indexes.isEmpty() && dragText ? dragText(indexes) : QString();
    return text.isEmpty() ? new QMimeData : makeTrayDragData(text);
}

Qt::DropActions MediaGridModel::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions MediaGridModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

void MediaGridModel::setRows(QList<Row> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

QString MediaGridModel::assetIdAt(int row) const
{
    return row >= 0 && row < rows_.size() ? rows_.at(row).assetId : QString();
}

bool MediaGridModel::setBadge(int row, int state, const QString& toolTip)
{
    if (row < 0 || row >= rows_.size())
        return false;
    Row& r = rows_[row];
    // An unchanged badge emits nothing, so repeated refreshes cost no repaint.
    if (r.state == state && r.toolTip == toolTip)
        return false;
    // Stored before the signal, because views read the new values back through data() while it is
    // being delivered.
    r.state = state;
    r.toolTip = toolTip;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {Qt::DecorationRole, Qt::BackgroundRole, Qt::ToolTipRole, StateRole});
    return true;
}

void MediaGridModel::picturesChanged(const QStringList& assetIds)
{
    const QSet<QString> ids(assetIds.cbegin(), assetIds.cend());
    for (int i = 0; i < rows_.size(); ++i) {
        // The loop runs on after a match, since an asset listed twice has two rows to repaint.
        if (ids.contains(rows_.at(i).assetId)) {
            const QModelIndex at = index(i);
            emit dataChanged(at, at, {Qt::DecorationRole});
        }
    }
}

void MediaGridModel::setListView(bool on)
{
    if (listView_ == on)
        return;
    listView_ = on;
    // An empty model has no first or last index to name, so nothing is announced.
    if (!rows_.isEmpty())
        emit dataChanged(index(0), index(int(rows_.size()) - 1), {Qt::BackgroundRole});
}

} // namespace ryx
