// The media tray's playlist rail: the node rows under the library rows, selecting and
// opening nodes, inline rename, and drops of rows and tiles onto the rows.
#include "workspaces/mediatray/MediaTray.h"
#include "panels/PlainText.h"

#include "engine/KelvaneEngine.h"
#include "engine/MediaLibrary.h"
#include "engine/media/MediaPlayout.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"
#include "workspaces/mediatray/RailRow.h"
#include "workspaces/mediatray/RenameEdit.h"
#include "workspaces/mediatray/TrayDragData.h"

#include <QDir>
#include <QDropEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Turns the engine's playlist records into row widgets, and input on those rows back into engine
// calls. rebuildRail flattens the records into an ordered list, reuses each widget whose key still
// matches and has buildNodeRow make the others. Clicks, menus and drops run through zero timers,
// so a row's own event has returned before the tree or selection changes. A rename lives in
// renamingId and renameText, not in its editor, so both must be set before a rebuild. Drags travel
// as prefixed text, which dropOnNode takes apart to choose the engine call.
const QString kPlaylistPrefix = u"playlist:"_s;
const QString kAssetPrefix = u"asset:"_s;
// No text matches two prefixes: the character after "playlist" is a colon in one and a hyphen in
// the other, so the tests may run in any order.
const QString kItemPrefix = u"playlist-item:"_s;

const QColor kAccent(200, 16, 46);
const QColor kSelectedBackground(200, 16, 46, 46);  // the accent at 0.18
const QColor kHoverBackground(200, 16, 46, 82);     // the accent at 0.32
const QColor kMissingColor(255, 159, 10);

// HexArgb keeps the alpha, which a plain name() would drop: the selected background comes out as
// #2ec8102e, where 2e is its alpha of 46.
QString background(const QColor& color)
{
    return u"background:%1;"_s.arg(color.name(QColor::HexArgb));
}

bool isInternalText(const QString& text)
{
    return text.startsWith(kPlaylistPrefix) || text.startsWith(kAssetPrefix) || text.startsWith(kItemPrefix);
}

QLabel* iconLabel(const QPixmap& pixmap)
{
    auto* label = new QLabel;
    label->setPixmap(pixmap);
    // Mouse events pass through to the row underneath, so pressing or hovering on an icon counts
    // as doing so on the row.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

void MediaTray::rebuildRail()
{
    if (!engine || !railTree || !railTreeLayout)
        return;
    const MediaLibrary& library = engine->mediaLibrary;

    // Everything the rows show, so a refresh that changed none of it (a search keystroke,
    // a thumbnail result) leaves the rows alone.
    const QChar sep(0x1f);
    QStringList parts{QString::number(railMode), selectedPlaylistId, selectedFolderId, renamingId,
                      engine->mediaPlayout ? engine->mediaPlayout->runningPlaylistId : QString()};
    for (const MediaPlaylist& node : library.playlists) {
        parts << node.id << node.name << QString::number(int(node.kind)) << node.parentID
              << QString::number(node.isExpanded) << QString::number(node.assetIds.size())
              << QString::number(node.playThrough.has_value()) << node.smartDirectory
              << QString::number(smartFolderMissing(node));
    }
    const QString shown = parts.join(sep);
    // An unchanged rail is still rebuilt when a rename is pending but no editor exists for it yet.
    if (shown == railShown && (renamingId.isEmpty() || renameEditor))
        return;
    railShown = shown;

    // Must come before any row is retired: hiding an editor that has the focus makes it emit
    // editingFinished, which would commit a half-typed name.
    detachRenameEditor();
    renameEditor = nullptr;
    // Rows from the previous build move to kept, and place takes out those it can use again. A key
    // that occurs twice finds its widget the first time only; the second record gets a new one, so
    // no widget stands in two positions.
    QHash<QString, QWidget*> kept;
    kept.swap(railRowsByKey);
    QList<QWidget*> wanted; // the rows in their new order
    const auto place = [&](const QString& key, const std::function<QWidget*()>& make) {
        QWidget* widget = key.isEmpty() ? nullptr : kept.take(key);
        if (!widget)
            widget = make();
        // A row without a key is not remembered, so the next rebuild cannot reuse it and retires
        // it from the layout.
        if (!key.isEmpty())
            railRowsByKey.insert(key, widget);
        wanted.append(widget);
    };
    if (!library.playlists.isEmpty()) {
        place(u"divider"_s, [] {
            auto* holder = new QWidget;
            auto* holderLayout = new QVBoxLayout(holder);
            holderLayout->setContentsMargins(0, 3, 0, 3);
            auto* line = new QFrame;
            line->setFixedHeight(1);
            line->setStyleSheet(u"background:%1;margin:3px 0;"_s.arg(QColor(42, 42, 42).name()));
            holderLayout->addWidget(line);
            return holder;
        });
    }

    // The children of every parent in one pass over the list, the top level holding the
    // records whose parent is empty or names no record, as childPlaylists has it; asking
    // childPlaylists per folder would read the whole list once for every folder.
    QSet<QString> knownIds;
    for (const MediaPlaylist& node : library.playlists)
        knownIds.insert(node.id);
    QHash<QString, QList<int>> children;
    for (int i = 0; i < library.playlists.size(); ++i) {
        const QString& parent = library.playlists.at(i).parentID;
        // A record whose parent id names nothing in the list is filed under the empty id and so
        // shows at the top level instead of vanishing.
        children[knownIds.contains(parent) ? parent : QString()].append(i);
    }
    // Everything buildNodeRow reads; empty for the row under rename, which is always made
    // new so that its editor starts focused.
    const auto rowKey = [this](const MediaPlaylist& node, int depth) {
        // An empty key tells place to make the row and not to store it.
        if (node.id == renamingId)
            return QString();
        const bool folder = node.kind == PlaylistKind::Folder;
        const bool selected = folder ? selectedFolderId == node.id
                                     : (railMode == -1 && selectedPlaylistId == node.id);
        return QStringList{node.id, node.name, QString::number(int(node.kind)), QString::number(node.isExpanded),
                           QString::number(node.assetIds.size()), QString::number(node.playThrough.has_value()),
                           node.smartDirectory, QString::number(smartFolderMissing(node)), QString::number(depth),
                           QString::number(selected)}
            .join(QChar(0x1f));
    };
    // Stored data may repeat an id; each record is shown at most once, so no walk loops.
    QList<bool> visited(library.playlists.size(), false);
    // One row to show: its position in library.playlists, its indent level, and its key, worked
    // out once for both the count and the placing.
    struct Entry {
        int index;
        int depth;
        QString key;
    };
    QList<Entry> entries;
    // Depth first, so a folder's rows follow it directly. The lambda receives itself as an
    // argument because it cannot name itself while being defined. Children of a collapsed folder
    // get no entry, and their old rows are retired below.
    const auto walk = [&](const auto& self, const QString& parentId, int depth) -> void {
        for (int index : children.value(parentId)) {
            if (visited[index])
                continue;
            visited[index] = true;
            const MediaPlaylist& child = library.playlists.at(index);
            entries.append({index, depth, rowKey(child, depth)});
            if (child.kind == PlaylistKind::Folder && child.isExpanded)
                self(self, child.id, depth + 1);
        }
    };
    walk(walk, QString(), 0);

    // Has to be counted before the placing loop, because place empties kept as it goes.
    const qsizetype made = std::count_if(entries.cbegin(), entries.cend(), [&](const Entry& entry) {
        return entry.key.isEmpty() || !kept.contains(entry.key);
    });
    for (const Entry& entry : std::as_const(entries)) {
        const MediaPlaylist& node = library.playlists.at(entry.index);
        place(entry.key, [&] { return buildNodeRow(node, entry.depth); });
    }

    // Each row shown in a shown container lays the whole column out again, so many new rows
    // go in while the container is hidden and it is laid out once when it shows again. A
    // few are cheaper shown: hiding and showing the container visits every row.
    const bool hideWhileBuilding = made > 16 && !railTree->isHidden();
    if (hideWhileBuilding)
        railTree->hide();
    // The layout is edited in place: the retired rows out first, then every wanted row
    // put where it belongs, so an unchanged tree moves nothing.
    const QSet<QWidget*> wantedSet(wanted.cbegin(), wanted.cend());
    // Runs backwards so that taking an item out does not shift the positions still to be visited.
    // It goes by the layout, not by the key map, so rows without a key are found too.
    for (int i = railTreeLayout->count() - 1; i >= 0; --i) {
        QWidget* widget = railTreeLayout->itemAt(i)->widget();
        if (wantedSet.contains(widget))
            continue;
        // takeAt hands over the layout item only; deleting it leaves the widget alive. The widget
        // goes through deleteLater, since one of its own signals may have led to this rebuild.
        delete railTreeLayout->takeAt(i);
        if (widget) {
            widget->hide();
            widget->deleteLater();
        }
    }
    // After step i, positions 0 to i hold their final rows. With A B C in place and A C B wanted,
    // step 1 takes C from position 2 and inserts it at 1, and B then already stands right.
    for (int i = 0; i < wanted.size(); ++i) {
        if (i < railTreeLayout->count() && railTreeLayout->itemAt(i)->widget() == wanted.at(i))
            continue;
        const int at = railTreeLayout->indexOf(wanted.at(i));
        if (at >= 0)
            delete railTreeLayout->takeAt(at);
        railTreeLayout->insertWidget(i, wanted.at(i));
    }
    if (hideWhileBuilding)
        railTree->show();

    // Set by buildNodeRow during this rebuild. It stays null when the node under rename sits in a
    // collapsed folder, since that node gets no row.
    if (renameEditor) {
        renameEditor->setFocus(Qt::OtherFocusReason);
        renameEditor->selectAll();
    }
}

// Whatever this reads from the node or the tray must also be in rowKey and in the string
// rebuildRail compares, or a kept row goes on showing old values. The text under rename is exempt
// because that row is never reused. The row is returned without a parent; inserting it into the
// layout gives it one.
QWidget* MediaTray::buildNodeRow(const MediaPlaylist& node, int depth)
{
    const bool folder = node.kind == PlaylistKind::Folder;
    const bool selected = folder ? selectedFolderId == node.id : (railMode == -1 && selectedPlaylistId == node.id);
    const bool renaming = renamingId == node.id;
    const bool missing = smartFolderMissing(node);
    // The handlers capture this copy and not the node, which is a reference into the engine's list
    // and may not outlive this call.
    const QString id = node.id;

    auto* row = new RailRow;
    row->setCursor(Qt::PointingHandCursor);
    row->tray = this;
    row->dragText = renaming ? QString() : kPlaylistPrefix + id;
    // Capturing the selected state is enough: it is part of the key, so a change of selection
    // produces a new row.
    row->onHighlight = [row, selected](bool hovered) {
        if (hovered)
            row->setStyleSheet(background(kHoverBackground));
        else if (selected)
            row->setStyleSheet(background(kSelectedBackground));
        else
            row->setStyleSheet(u"background:transparent;"_s);
    };
    row->onHighlight(false);
    if (node.kind == PlaylistKind::Smart)
        row->setToolTip(node.smartDirectory.isEmpty() ? tr("No folder chosen")
                                                      : plainToolTip(QDir::toNativeSeparators(node.smartDirectory)));

    auto* layout = new QHBoxLayout(row);
    // Each level indents by 12 pixels after a base of 6, so depth 2 starts at 30.
    layout->setContentsMargins(12 * depth + 6, 5, 12, 5);
    layout->setSpacing(4);

    if (folder) {
        auto* expander = new QToolButton;
        expander->setFixedSize(10, 14);
        expander->setCursor(Qt::PointingHandCursor);
        expander->setStyleSheet(u"QToolButton{border:none;background:transparent;padding:0;}"_s);
        expander->setIcon(tintedSvgIcon(node.isExpanded ? u"chevron.down"_s : u"chevron.right"_s,
                                        QColor(255, 255, 255, 128), 8));
        expander->setIconSize(QSize(8, 8));
        // The state at build time stays right for this row's lifetime, because expanding or
        // collapsing changes the key and replaces the row.
        const bool expanded = node.isExpanded;
        connect(expander, &QToolButton::clicked, this,
                [this, id, expanded] { engine->setPlaylistExpanded(id, !expanded); });
        layout->addWidget(expander);
    } else {
        // Same width as the expander, so the icons of folders and playlists line up at equal
        // depth.
        layout->addSpacing(10);
    }

    QString kindIcon;
    switch (node.kind) {
    case PlaylistKind::Playlist:
        kindIcon = u"music.note.list"_s;
        break;
    case PlaylistKind::Folder:
        kindIcon = node.isExpanded ? u"folder"_s : u"folder.fill"_s;
        break;
    case PlaylistKind::Smart:
        kindIcon = missing ? u"exclamationmark.triangle"_s : u"gearshape"_s;
        break;
    }
    // A missing folder outranks selection, so the warning colour also shows on a selected row.
    const QColor tint = missing ? kMissingColor : selected ? kAccent : QColor(255, 255, 255, 140);
    QLabel* kind = iconLabel(fadedSvgPixmap(kindIcon, tint, 13));
    kind->setObjectName(u"RailKindIcon"_s);
    kind->setFixedWidth(16);
    kind->setAlignment(Qt::AlignCenter);
    layout->addWidget(kind);

    if (renaming) {
        auto* editor = new RenameEdit;
        editor->setText(renameText);
        editor->setFont(uiFont(12));
        editor->setFrame(false);
        editor->setStyleSheet(
            u"QLineEdit{background:%1;color:white;border:none;border-radius:3px;padding:0 2px;}"_s.arg(
                QColor(26, 26, 26).name()));
        // Keeps the typed text in the tray, so a rebuild in the middle of a rename fills the new
        // editor with it. textEdited reports typing only, so the setText above does not come back
        // here.
        connect(editor, &QLineEdit::textEdited, this, [this](const QString& text) { renameText = text; });
        // Fires on Return and on loss of focus, so clicking elsewhere commits as well.
        connect(editor, &QLineEdit::editingFinished, this, &MediaTray::commitRename);
        editor->onEscape = [this] { cancelRename(); };
        renameEditor = editor;
        layout->addWidget(editor, 1);
    } else {
        auto* name = new QLabel;
        name->setObjectName(u"RailName"_s);
        name->setTextFormat(Qt::PlainText);
        name->setFont(uiFont(12));
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        name->setStyleSheet(u"color:%1;background:transparent;"_s.arg(
            QColor(255, 255, 255, selected ? 255 : 191).name(QColor::HexArgb)));
        // Width taken by the indent, icons and count. A play-through playlist at depth 1 reserves
        // 12 + 56 + 13 + 22 = 103, leaving 97 pixels for the name; deep rows never go below 30.
        const int reserve = 12 * depth + 56 + (node.playThrough ? 13 : 0) + (folder ? 0 : 22);
        name->setText(QFontMetrics(name->font()).elidedText(node.name, Qt::ElideRight, std::max(30, 200 - reserve)));
        layout->addWidget(name, 1);
    }

    if (node.playThrough) {
        QLabel* mark = iconLabel(fadedSvgPixmap(u"repeat"_s, QColor(255, 255, 255, 128), 9));
        // Undoes iconLabel's pass-through, as the label needs mouse events to show its own
        // tooltip.
        mark->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        mark->setToolTip(tr("Plays through on its own"));
        layout->addWidget(mark);
    }
    if (!folder) {
        QLabel* count = makeMonoCaption(QString::number(node.assetIds.size()), 9, 0, QColor(255, 255, 255, 102));
        count->setObjectName(u"RailCount"_s);
        count->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(count);
    }

    row->onClick = [this, id] { QTimer::singleShot(0, this, [this, id] { selectNode(id); }); };
    row->onContextMenu = [this, id](const QPoint& globalPos) {
        QTimer::singleShot(0, this, [this, id, globalPos] { showNodeMenu(id, globalPos); });
    };
    // Lets any of the tray's own drags hover here; dropOnNode then decides whether this kind of
    // node takes it.
    row->canAccept = [](const QDropEvent* event) { return isInternalText(trayDragText(event)); };
    row->onDrop = [this, id](const QDropEvent* event) {
        const QString text = trayDragText(event);
        return isInternalText(text) && dropOnNode(text, id);
    };
    return row;
}

QWidget* MediaTray::makeRailDropArea()
{
    auto* area = new RailRow;
    area->setObjectName(u"MediaRailDropArea"_s);
    area->setMinimumHeight(36);
    area->setStyleSheet(u"background:transparent;"_s);
    area->tray = this;
    // URLs only from outside: the tray's own drags never carry any.
    area->canAccept = [](const QDropEvent* event) {
        const QString text = trayDragText(event);
        return text.startsWith(kPlaylistPrefix) || (text.isEmpty() && !event->source() && event->mimeData()->hasUrls());
    };
    area->onDrop = [this](const QDropEvent* event) {
        const QString text = trayDragText(event);
        const QMimeData* mime = event->mimeData();
        if (text.startsWith(kPlaylistPrefix)) {
            const QString movedId = text.mid(kPlaylistPrefix.size());
            // An empty parent means the top level, and the empty second id names no sibling to go
            // in front of.
            QTimer::singleShot(0, this, [this, movedId] { engine->movePlaylist(movedId, QString(), QString()); });
            return true;
        }
        if (text.isEmpty() && !event->source() && mime->hasUrls())
            return importDroppedPaths(mime->urls(), QString());
        return false;
    };
    area->onContextMenu = [this](const QPoint& globalPos) {
        QTimer::singleShot(0, this, [this, globalPos] {
            auto* menu = new QMenu(this);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            fillNewMenu(menu, QString());
            if (menu->isEmpty()) {
                // WA_DeleteOnClose works only for a menu that was shown, so an empty one is
                // deleted by hand.
                delete menu;
                return;
            }
            menu->popup(globalPos);
        });
    };
    return area;
}

void MediaTray::selectNode(const QString& id)
{
    const MediaPlaylist* node = engine ? engine->mediaLibrary.findPlaylist(id) : nullptr;
    if (!node || id == renamingId)
        return;
    // A folder click marks and toggles the folder but leaves railMode and the selected playlist
    // alone, so the grid's source does not change.
    if (node->kind == PlaylistKind::Folder) {
        selectedFolderId = id;
        engine->setPlaylistExpanded(id, !node->isExpanded);
        rebuildRail();
        return;
    }
    selectedPlaylistId = id;
    railMode = -1;
    selectedFolderId.clear();
    updateLibraryRows();
    refreshGrid();
}

void MediaTray::beginRename(const QString& id)
{
    const MediaPlaylist* node = engine ? engine->mediaLibrary.findPlaylist(id) : nullptr;
    if (!node)
        return;
    renamingId = id;
    renameText = node->name;
    rebuildRail();
}

// Also runs when an editor finishes twice: the first call clears renamingId and the second returns
// at once. A name of blanks trims to nothing and leaves the old name.
void MediaTray::commitRename()
{
    if (renamingId.isEmpty())
        return;
    const QString id = renamingId;
    const QString name = renameText.trimmed();
    // Cleared before the engine call, so a rebuild that call sets off already makes a plain row.
    renamingId.clear();
    renameText.clear();
    if (!name.isEmpty())
        engine->renamePlaylist(id, name);
    // Deferred because this runs inside the editor's own signal, and the rebuild retires that
    // editor.
    QTimer::singleShot(0, this, [this] { rebuildRail(); });
}

void MediaTray::detachRenameEditor()
{
    if (!renameEditor)
        return;
    renameEditor->disconnect(this);
    renameEditor->onEscape = nullptr;
}

void MediaTray::cancelRename()
{
    // Comes first, so the editor's later loss of focus no longer reaches commitRename.
    detachRenameEditor();
    renamingId.clear();
    renameText.clear();
    QTimer::singleShot(0, this, [this] { rebuildRail(); });
}

// Returns true once an engine call is scheduled, not when it has succeeded; the engine may still
// refuse it.
bool MediaTray::dropOnNode(const QString& text, const QString& targetId)
{
    const MediaPlaylist* target = engine ? engine->mediaLibrary.findPlaylist(targetId) : nullptr;
    if (!target)
        return false;
    if (text.startsWith(kPlaylistPrefix)) {
        const QString movedId = text.mid(kPlaylistPrefix.size());
        if (movedId == targetId)
            return false;
        // The engine opens a receiving folder and refuses a move into the node's own subtree.
        const bool intoFolder = target->kind == PlaylistKind::Folder;
        // On a folder the node goes inside; on any other node it becomes a sibling in front of the
        // target. Dropping P on Q inside F asks for P under F, before Q.
        const QString parentId = intoFolder ? targetId : target->parentID;
        const QString beforeId = intoFolder ? QString() : targetId;
        QTimer::singleShot(0, this, [this, movedId, parentId, beforeId] {
            engine->movePlaylist(movedId, parentId, beforeId);
        });
        return true;
    }
    // Folders and smart nodes take no assets; only plain playlists do.
    if (target->kind != PlaylistKind::Playlist)
        return false;
    if (text.startsWith(kAssetPrefix)) {
        const QString assetId = text.mid(kAssetPrefix.size());
        QTimer::singleShot(0, this, [this, targetId, assetId] { engine->addAssetToPlaylist(targetId, assetId); });
        return true;
    }
    if (text.startsWith(kItemPrefix)) {
        const QStringList parts = text.mid(kItemPrefix.size()).split(u':', Qt::KeepEmptyParts);
        if (parts.size() < 2)
            return false;
        const QString sourceId = parts.first();
        // Only the first colon separates, so an asset id may contain more: "playlist-item:p1:a:7"
        // gives source p1 and asset a:7.
        const QString assetId = parts.mid(1).join(u':');
        QTimer::singleShot(0, this, [this, sourceId, assetId, targetId] {
            engine->moveAssetToPlaylist(sourceId, assetId, targetId);
        });
        return true;
    }
    return false;
}

} // namespace ryx
