/*
 * Builds the right-click menus for assets and for playlist nodes, and deletes assets and nodes. A
 * menu method looks up its subject by id, fills a QMenu from the subject's present values, and
 * calls the picked command after exec returns. Commands hold ids and plain values, not pointers
 * into the library, because the library can change while the menu is open. They end in engine
 * calls or in the tray's own methods; deleteNode, for one, moves the tray's selection away from
 * what is going before the engine deletes it.
 */
#include "workspaces/mediatray/MediaTray.h"

#include "appcommon/ConfirmDelete.h"
#include "engine/KelvaneEngine.h"
#include "engine/media/MediaPlayout.h"
#include "engine/media/PlaylistTree.h"
#include "model/media/MediaFiles.h"
#include "panels/PlainText.h"
#include "workspaces/mediatray/DesktopFolder.h"
#include "workspaces/mediatray/MediaGrid.h"
#include "workspaces/mediatray/MediaGridModel.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>

#include <algorithm>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// A menu's commands wait in `chosen` until exec returns, so every command, the ones that
// open a dialog included, runs after the menu has closed, with the values it captured
// when the menu was built.
using Command = std::function<void()>;

// The variable that chosen points to must outlive the menu, so callers declare it before the
// QMenu. The action is returned so that the caller can disable it, and a disabled action never
// stores its command.
QAction* addCommand(QMenu* menu, const QString& text, Command* chosen, Command command)
{
    QAction* action = menu->addAction(text);
    QObject::connect(action, &QAction::triggered, menu,
                     [chosen, command = std::move(command)] { *chosen = command; });
    return action;
}

// The tick shows the state when the menu was built. Picking a choice that is already ticked still
// triggers, and sends the same value to the engine again.
QAction* addChoice(QMenu* menu, const QString& text, bool checked, Command* chosen, Command command)
{
    QAction* action = addCommand(menu, text, chosen, std::move(command));
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

struct FolderTarget {
    QString id;
    QString name;
    int depth = 0;
};

// Every folder a node can move into: depth first over the whole tree in library order,
// expanded or not, without the node itself and the folders inside it. Each playlist is
// visited once, so a stored parent cycle cannot loop.
QList<FolderTarget> moveTargets(const MediaLibrary& library, const QString& nodeId)
{
    QList<FolderTarget> targets;
    QSet<QString> visited;
    std::function<void(const QString&, int)> walk = [&](const QString& parentId, int depth) {
        for (const MediaPlaylist& child : library.childPlaylists(parentId)) {
            if (visited.contains(child.id))
                continue;
            visited.insert(child.id);
            if (child.kind != PlaylistKind::Folder)
                continue;
            // The walk goes on into an excluded folder, whose inner folders fail the same test.
            // With A holding B, and C beside A, moving A offers only C.
            if (!playlistIsWithin(library, child.id, nodeId))
                targets.append({child.id, child.name, depth});
            walk(child.id, depth + 1);
        }
    };
    walk(QString(), 0);
    return targets;
}

} // namespace

void MediaTray::showAssetMenu(const QPoint& pos)
{
    if (!engine || !grid)
        return;
    // A scroll area reports the menu position in viewport coordinates, which is what indexAt takes
    // and why the viewport maps it to the screen below. Empty space has no menu.
    const QModelIndex index = grid->indexAt(pos);
    if (!index.isValid())
        return;
    const QString id = index.data(MediaGridModel::IdRole).toString();
    const QString url = index.data(MediaGridModel::UrlRole).toString();
    const MediaAsset* found = engine->mediaAssetById(id);
    if (!found)
        return;
    const MediaAsset asset = *found;
    KelvaneEngine* const e = engine;
    Command chosen;
    QMenu menu(this);

    // The new value is fixed when the menu is built, so the command does what its label said even
    // if the flag has changed meanwhile.
    addCommand(&menu, asset.isFavorite ? tr("Unfavorite") : tr("Favorite"), &chosen,
               [e, id, favorite = !asset.isFavorite] { e->setMediaAssetFavorite(id, favorite); });
    // The folder is worked out from the text alone; whether it exists is asked off the
    // GUI thread when the command runs.
    const QString folder = url.isEmpty() ? QString() : QFileInfo(localPathFromUrl(url)).absolutePath();
    addCommand(&menu, tr("Reveal in Explorer"), &chosen, [this, folder] {
        openFolderOnDesktop(*tasks, this, folder);
    })->setEnabled(!url.isEmpty());
    menu.addSeparator();

    QMenu* scaling = menu.addMenu(tr("Scaling"));
    // The defaults the engine puts the asset on air with: deck pages fit, the rest fill.
    const MediaFit shownFit = chosenFitOr(asset, asset.kind == MediaAssetKind::Slides ? MediaFit::Fit : MediaFit::Fill);
    const std::pair<QString, MediaFit> fits[] = {{tr("Scale to Fit"), MediaFit::Fit},
                                                 {tr("Scale to Fill"), MediaFit::Fill},
                                                 {tr("Stretch to Fill"), MediaFit::Stretch},
                                                 {tr("Scale + Blur"), MediaFit::BlurFill}};
    for (const auto& [text, fit] : fits)
        addChoice(scaling, text, shownFit == fit, &chosen, [e, id, fit] { e->setMediaAssetScaling(id, fit); });

    // Unset makes no choice of its own, so its label spells out the default: loop for Motion, play
    // once for the other video kinds.
    if (isVideoKind(asset.kind)) {
        QMenu* loop = menu.addMenu(tr("Loop"));
        const std::pair<QString, LoopMode> modes[] = {
            {tr("Loop"), LoopMode::Loop},
            {tr("Play once"), LoopMode::Once},
            {asset.kind == MediaAssetKind::Motion ? tr("Default (loop)") : tr("Default (play once)"), LoopMode::Unset}};
        for (const auto& [text, mode] : modes)
            addChoice(loop, text, asset.loopMode == mode, &chosen, [e, id, mode] { e->setMediaAssetLoopMode(id, mode); });
    }

    QMenu* colour = menu.addMenu(tr("Color Tag"));
    // Tags are compared as text, so a stored colour written in lower case ticks none of these,
    // although tagColor still reads it and the tile shows its dot.
    const std::pair<QString, QString> tags[] = {{tr("None"), QString()},          {tr("Red"), u"#E74C3C"_s},
                                                {tr("Yellow"), u"#F1C40F"_s},     {tr("Green"), u"#2ECC71"_s},
                                                {tr("Blue"), u"#3498DB"_s},       {tr("Purple"), u"#9B59B6"_s}};
    for (const auto& [text, tag] : tags)
        addChoice(colour, text, asset.colorTag == tag, &chosen, [e, id, tag] { e->setMediaAssetColorTag(id, tag); });

    QMenu* add = menu.addMenu(tr("Add to Playlist"));
    bool anyPlaylist = false;
    // Only ordinary playlists are offered; folders and smart playlists are passed over. Menu text
    // treats '&' as a mnemonic mark, so a raw name like “R&B” would lose it.
    for (const MediaPlaylist& playlist : engine->mediaLibrary.playlists) {
        if (playlist.kind != PlaylistKind::Playlist)
            continue;
        anyPlaylist = true;
        addCommand(add, mnemonicSafe(playlist.name), &chosen,
                   [e, id, playlistId = playlist.id] { e->addAssetToPlaylist(playlistId, id); });
    }
    if (!anyPlaylist)
        add->addAction(tr("(no playlists)"))->setEnabled(false);
    add->addSeparator();
    addCommand(add, tr("New Playlist…"), &chosen, [this, id] { createPlaylistFromAsset(id); });

    // Member means that an ordinary playlist is open in the rail and holds this asset. Only then
    // are there a removal command and a stored layer to choose; a smart playlist has its one layer
    // set in showNodeMenu.
    const MediaPlaylist* selected = railMode == -1 ? engine->mediaLibrary.findPlaylist(selectedPlaylistId) : nullptr;
    const bool member = selected && selected->kind == PlaylistKind::Playlist && selected->assetIds.contains(id);
    const QString playlistId = member ? selected->id : QString();
    const bool foreground = member && isForegroundMember(*selected, id);
    if (member)
        addCommand(&menu, tr("Remove from Playlist"), &chosen,
                   [e, id, playlistId] { e->removeAssetFromPlaylist(playlistId, id); });
    menu.addSeparator();

    if (asset.kind != MediaAssetKind::Slides) {
        menu.addSeparator();
        QMenu* layer = menu.addMenu(tr("Layer"));
        // These two choices store the asset's layer in the playlist, while the Send commands below
        // act on the output.
        if (member) {
            addChoice(layer, tr("Background"), !foreground, &chosen,
                      [e, id, playlistId] { e->setPlaylistForegroundAsset(playlistId, id, false); });
            addChoice(layer, tr("Foreground"), foreground, &chosen,
                      [e, id, playlistId] { e->setPlaylistForegroundAsset(playlistId, id, true); });
            layer->addSeparator();
        }
        addCommand(layer, tr("Send to Background"), &chosen, [e, id] { e->setBackgroundMediaAsset(id); });
        addCommand(layer, tr("Send Live"), &chosen, [this, id] { sendAssetLive(id); });
        addCommand(layer, tr("Clear Background"), &chosen, [e] { e->clearBackgroundMedia(); })
            ->setEnabled(!engine->backgroundMedia.url.isEmpty());
        menu.addSeparator();
    }

    if (isVideoKind(asset.kind)) {
        QMenu* ends = menu.addMenu(tr("When Video Ends"));
        const bool once = asset.loopMode == LoopMode::Once;
        addChoice(ends, tr("Loop"), !once, &chosen, [e, id] { e->setMediaAssetLoopMode(id, LoopMode::Loop); });
        ends->addSeparator();
        const std::pair<QString, EndBehavior> behaviours[] = {
            {tr("Hold Last Frame"), EndBehavior::HoldLastFrame}, {tr("Black After Last Frame"), EndBehavior::Black},
            {tr("Clear After Last Frame"), EndBehavior::Clear},  {tr("Fade to Black"), EndBehavior::FadeToBlack},
            {tr("Fade to Clear"), EndBehavior::FadeToClear}};
        // An end behaviour matters only to a clip that stops, so choosing one also sets the loop
        // mode to Once. For the same reason none is ticked unless the mode is already Once.
        for (const auto& [text, behaviour] : behaviours) {
            addChoice(ends, text, once && asset.endBehavior == behaviour, &chosen, [e, id, behaviour] {
                e->setMediaAssetLoopMode(id, LoopMode::Once);
                e->setMediaAssetEndBehavior(id, behaviour);
            });
        }
        menu.addSeparator();
    }

    addCommand(&menu, tr("Remove from library"), &chosen, [e, id] { e->removeMediaAsset(id); });

    // exec runs an event loop in which the tray may be destroyed, and some commands capture it, so
    // the guard is tested before the call. If the menu was dismissed, chosen is still empty.
    const QPointer<MediaTray> self(this);
    menu.exec(grid->viewport()->mapToGlobal(pos));
    if (self && chosen)
        chosen();
}

// Offers what the node's kind allows: new entries for a folder, layer and directory for a smart
// playlist, playing through for anything but a folder, then moving and deleting. An id that is no
// longer in the library opens nothing.
void MediaTray::showNodeMenu(const QString& id, const QPoint& globalPos)
{
    const MediaPlaylist* found = engine ? engine->mediaLibrary.findPlaylist(id) : nullptr;
    if (!found)
        return;
    const MediaPlaylist node = *found;
    const MediaLibrary& library = engine->mediaLibrary;
    KelvaneEngine* const e = engine;
    Command chosen;
    QMenu menu(this);

    if (node.kind == PlaylistKind::Folder) {
        fillNewMenu(&menu, id);
        menu.addSeparator();
    }
    addCommand(&menu, tr("Rename"), &chosen, [this, id] { beginRename(id); });

    if (node.kind == PlaylistKind::Smart) {
        QMenu* behaviour = menu.addMenu(tr("Smart Playlist Behavior"));
        const bool front = node.smartLayer == PlaylistLayer::Foreground;
        addChoice(behaviour, tr("Background"), !front, &chosen,
                  [e, id] { e->setSmartPlaylistLayer(id, PlaylistLayer::Background); });
        addChoice(behaviour, tr("Foreground"), front, &chosen,
                  [e, id] { e->setSmartPlaylistLayer(id, PlaylistLayer::Foreground); });
        // The folder's state from the last rescan, as the rail row shows it.
        addCommand(&menu, tr("Open File Location"), &chosen, [this, folder = node.smartDirectory] {
            openFolderOnDesktop(*tasks, this, folder);
        })->setEnabled(!smartFolderMissing(node));
        // Cancelling the file dialog gives an empty string and changes nothing. After a choice the
        // rescan comes last, so that it works from the new directory.
        addCommand(&menu, tr("Change Folder…"), &chosen, [this, e, id] {
            const QString directory =
                QFileDialog::getExistingDirectory(this, tr("Change Folder"), QString(), QFileDialog::ShowDirsOnly);
            if (directory.isEmpty())
                return;
            e->setSmartPlaylistDirectory(id, directory);
            startSmartRescan(true);
        });
    }

    if (node.kind != PlaylistKind::Folder) {
        QMenu* through = menu.addMenu(tr("Play Through"));
        const std::optional<PlayThrough> current = node.playThrough;
        addChoice(through, tr("Off — wait for me"), !current, &chosen,
                  [e, id] { e->setPlaylistPlayThrough(id, std::nullopt); });
        // Switching on for the first time starts with looping and 8 seconds a picture. A playlist
        // that already plays through keeps its other two values when the order changes, save that
        // the time is raised to at least 1: in order, no loop, 0.5 seconds becomes shuffle, no
        // loop, 1 second.
        const bool loops = current ? current->loops : true;
        const double seconds = current ? current->stillSeconds : 8;
        const std::pair<QString, PlayOrder> orders[] = {{tr("In Order"), PlayOrder::InOrder},
                                                        {tr("Shuffle"), PlayOrder::Shuffle}};
        for (const auto& [text, order] : orders) {
            const PlayThrough value{order, loops, std::max(1.0, seconds)};
            addChoice(through, text, current && current->order == order, &chosen,
                      [e, id, value] { e->setPlaylistPlayThrough(id, value); });
        }
        if (current) {
            through->addSeparator();
            // The engine call takes the whole setting, so the command carries a full copy with one
            // field changed.
            PlayThrough toggled = *current;
            toggled.loops = !current->loops;
            addChoice(through, tr("Start Again After the Last"), current->loops, &chosen,
                      [e, id, toggled] { e->setPlaylistPlayThrough(id, toggled); });
            QMenu* still = through->addMenu(tr("Show Each Picture For"));
            // A stored time outside this list, such as 12, leaves every entry unticked.
            for (int each : {5, 8, 10, 15, 30, 60}) {
                PlayThrough value = *current;
                value.stillSeconds = each;
                addChoice(still, tr("%1 seconds").arg(each), current->stillSeconds == each, &chosen,
                          [e, id, value] { e->setPlaylistPlayThrough(id, value); });
            }
            through->addSeparator();
            // mediaPlayout is tested inside the command because that runs later than the building
            // of the menu. Stop Playing is added only when this very playlist is the running one.
            addCommand(through, tr("Start Playing"), &chosen, [e, id] {
                if (e->mediaPlayout)
                    e->mediaPlayout->playEntry(id, 0);
            })->setEnabled(!node.assetIds.isEmpty());
            if (engine->mediaPlayout && engine->mediaPlayout->runningPlaylistId == id) {
                addCommand(through, tr("Stop Playing"), &chosen, [e] {
                    if (e->mediaPlayout)
                        e->mediaPlayout->stop();
                });
            }
        }
    }

    // A parent id that matches no playlist counts as no parent, so Top Level is then disabled.
    // With no parent and no folder to go to, the submenu is left out.
    const bool hasParent = !node.parentID.isEmpty() && library.findPlaylist(node.parentID);
    const QList<FolderTarget> targets = moveTargets(library, id);
    if (hasParent || !targets.isEmpty()) {
        QMenu* move = menu.addMenu(tr("Move to"));
        addCommand(move, tr("Top Level"), &chosen, [e, id] { e->movePlaylist(id, QString(), QString()); })
            ->setEnabled(hasParent);
        if (!targets.isEmpty())
            move->addSeparator();
        // Four spaces per level show the nesting, so a folder at depth 2 is indented by 8. The
        // node's present parent is listed but disabled.
        for (const FolderTarget& target : targets) {
            addCommand(move, QString(4 * target.depth, u' ') + mnemonicSafe(target.name), &chosen,
                       [e, id, folderId = target.id] { e->movePlaylist(id, folderId, QString()); })
                ->setEnabled(target.id != node.parentID);
        }
    }
    menu.addSeparator();
    addCommand(&menu, tr("Delete"), &chosen, [this, id] { deleteNode(id); });

    const QPointer<MediaTray> self(this);
    menu.exec(globalPos);
    if (self && chosen)
        chosen();
}

void MediaTray::deleteSelectedAssets()
{
    if (!engine || !grid || !grid->selectionModel())
        return;
    QModelIndexList indexes = grid->selectionModel()->selectedIndexes();
    // With nothing selected the current tile is taken. Ids and names are gathered before the
    // question, because indexes may not survive the dialog's event loop.
    if (indexes.isEmpty() && grid->currentIndex().isValid())
        indexes.append(grid->currentIndex());
    QStringList ids;
    QStringList names;
    for (const QModelIndex& index : std::as_const(indexes)) {
        const QString id = index.data(MediaGridModel::IdRole).toString();
        const MediaAsset* asset = engine->mediaAssetById(id);
        // A playlist shows an asset once per place it holds; the question counts it once.
        if (!asset || ids.contains(id))
            continue;
        ids.append(id);
        names.append(asset->name);
    }
    if (!confirmDelete(this, names, tr("the media bin")))
        return;
    // Together: one save, and a cue made only of the removed files goes with them.
    engine->removeMediaAssets(QSet<QString>(ids.cbegin(), ids.cend()));
}

// Only a folder with something in it asks first; an empty folder or a playlist goes at once.
void MediaTray::deleteNode(const QString& id)
{
    const MediaPlaylist* found = engine ? engine->mediaLibrary.findPlaylist(id) : nullptr;
    if (!found)
        return;
    const MediaPlaylist node = *found;
    const QList<MediaPlaylist> descendants = descendantPlaylists(engine->mediaLibrary, id);
    if (node.kind == PlaylistKind::Folder && !descendants.isEmpty()) {
        QMessageBox box(this);
        box.setIcon(QMessageBox::Warning);
        box.setTextFormat(Qt::PlainText);
        box.setText(tr("Delete “%1” and everything in it?").arg(node.name));
        box.setInformativeText(tr("%1 playlists and folders inside it will be deleted too. The media stays in "
                                  "the library.")
                                   .arg(descendants.size()));
        QPushButton* remove = box.addButton(tr("Delete"), QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(remove);
        // Escape and closing the box count as Cancel, and without a click on Delete the method
        // ends with nothing changed. Enter means Delete, the default button.
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() != remove)
            return;
    }

    // If folder A holds playlist p1 and p1 is open, deleting A must let go of p1 as well, so the
    // set takes in the descendants.
    QSet<QString> doomed{id};
    for (const MediaPlaylist& descendant : descendants)
        doomed.insert(descendant.id);
    if (!selectedPlaylistId.isEmpty() && doomed.contains(selectedPlaylistId)) {
        selectedPlaylistId.clear();
        // railMode -1 needs a selected playlist, so the tray leaves that mode when its playlist
        // goes.
        if (railMode == -1)
            railMode = 0;
        updateLibraryRows();
    }
    if (!selectedFolderId.isEmpty() && doomed.contains(selectedFolderId))
        selectedFolderId.clear();
    // Called last, once the tray has let go of the doomed ids. It is given only the top id; the
    // doomed set serves the tray's own selection.
    engine->deleteMediaPlaylist(id);
}

} // namespace ryx
