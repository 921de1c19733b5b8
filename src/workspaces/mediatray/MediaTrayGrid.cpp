// The media tray's grid: the shown assets as tiles over a list model, their pictures,
// play marks, clicks, drags and the empty state.
#include "workspaces/mediatray/MediaTray.h"

#include "appcommon/DeleteRouter.h"
#include "engine/KelvaneEngine.h"
#include "engine/audio/AudioPlayout.h"
#include "engine/media/MediaFolders.h"
#include "engine/media/MediaPlayout.h"
#include "model/media/MediaFiles.h"
#include "panels/PlainText.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "workspaces/mediatray/DesktopFolder.h"
#include "workspaces/mediatray/MediaGrid.h"
#include "workspaces/mediatray/MediaGridModel.h"
#include "workspaces/mediatray/TilePictureCache.h"
#include "workspaces/mediatray/VideoThumbnailer.h"

#include <algorithm>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QColor kTileBackground(20, 20, 20);
const QColor kAccent(200, 16, 46);
const QColor kWarning(255, 149, 0);
const QColor kFavourite(255, 214, 10);

// Scale 1 gives 120 by 68. Each side has its own floor, so 0.5 gives 64 by 40 and not 60 by 34.
QSize tileSizeFor(double scale)
{
    return {qMax(64, int(scale * 120)), qMax(40, int(scale * 68))};
}

// The colour of a tag written RRGGBB or RRGGBBAA, a leading '#' allowed; invalid otherwise.
QColor tagColor(const QString& tag)
{
    // A tag of “#E74C3C” loses its '#', parses as 0xE74C3C and splits into 231, 76 and 60. A
    // three-digit short form is turned away by its length.
    QString hex = tag.trimmed();
    if (hex.startsWith(u'#'))
        hex.remove(0, 1);
    if (hex.size() != 6 && hex.size() != 8)
        return {};
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    if (!ok)
        return {};
    if (hex.size() == 6)
        return QColor::fromRgb((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff);
    // Alpha is the last pair here, while QColor's own string form reads eight digits as AARRGGBB,
    // so the text must not be handed to QColor directly. “2ECC7180” gives 46, 204, 113 with alpha
    // 128.
    return QColor::fromRgb((value >> 24) & 0xff, (value >> 16) & 0xff, (value >> 8) & 0xff,
                           value & 0xff);
}

// Minutes are not folded into hours: 3725 seconds reads 62:05, and the cap reads 5999:59. The
// clamp comes before the cast because a double too large for int has no defined conversion.
QString durationText(double seconds)
{
    // A stored duration past any clip (1e300 from an edited library) shows as the longest.
    const int whole = int(std::clamp(seconds, 0.0, 359999.0));
    return u"%1:%2"_s.arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

// A small dark badge with figures, its left edge at x.
void drawFigureBadge(QPainter& painter, int x, int y, const QString& text)
{
    const QFont font = monoFont(8);
    const int width = QFontMetrics(font).horizontalAdvance(text) + 6;
    const QRect box(x, y, width, 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 170));
    painter.drawRoundedRect(box, 2, 2);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 220));
    painter.drawText(box, Qt::AlignCenter, text);
}

// Lets the caller place a badge by its right edge. The font and the 6 pixels of padding must stay
// equal to those in drawFigureBadge, or the duration drifts from its 3 pixel margin.
int figureBadgeWidth(const QString& text)
{
    return QFontMetrics(monoFont(8)).horizontalAdvance(text) + 6;
}

// The tile as a refresh draws it once: picture or kind icon, then its marks.
QPixmap drawTileBase(const MediaAsset& asset, const TileFacts* facts, const QImage& picture,
                     QSize tile, double scale)
{
    // Later marks cover earlier ones: picture or icon, page count, the dark veil of a missing
    // file, then tag, star and duration. The play state is left to tileIcon, so this drawing can
    // be kept while that changes.
    const int w = tile.width();
    const int h = tile.height();
    QPixmap pixmap(tile);
    pixmap.fill(kTileBackground);
    QPainter painter(&pixmap);
    // Until the probe reports, the tile is a plain one with its kind icon.
    const bool missing = facts && facts->missing;
    const bool image = facts && facts->image;
    if (!missing && image) {
        if (!picture.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // A picture that fits is drawn at its own size and never enlarged. A larger one keeps
            // its proportions: 400 by 200 in a tile of 120 by 68 becomes 120 by 60, with 4 pixels
            // above and below.
            const QImage fitted = picture.size().width() <= w && picture.size().height() <= h
                ? picture
                : picture.scaled(tile, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            painter.drawImage((w - fitted.width()) / 2, (h - fitted.height()) / 2, fitted);
        }
    } else if (!missing) {
        const int q = qMax(16, int(scale * 22));
        const QPixmap icon = fadedSvgPixmap(mediaKindIconName(int(asset.kind)),
                                            QColor(255, 255, 255, 77), q);
        painter.drawPixmap(QRect((w - q) / 2, (h - q) / 2, q, q), icon);
    }
    if (asset.kind == MediaAssetKind::Slides && !asset.slidePaths.isEmpty())
        drawFigureBadge(painter, 3, h - 14,
                        MediaTray::tr("%1 pg").arg(asset.slidePaths.size()));
    if (missing) {
        painter.fillRect(pixmap.rect(), QColor(0, 0, 0, 153));
        painter.setRenderHint(QPainter::Antialiasing);
        const QFont font = monoFontSpaced(qMax(7, int(scale * 7)), 1);
        const int fontHeight = QFontMetrics(font).height();
        const int s = qMax(11, int(scale * 13));
        // The circle, a 2 pixel gap and the text line are centred as one block. At scale 1, with a
        // font 11 high, the top is (68 - 13 - 11 - 2) / 2 = 21.
        const int top = (h - s - fontHeight - 2) / 2;
        const QRect circle((w - s) / 2, top, s, s);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kWarning);
        painter.drawEllipse(circle);
        QFont mark = uiFont(qMax(8, int(s * 0.75)));
        mark.setBold(true);
        painter.setFont(mark);
        painter.setPen(Qt::black);
        painter.drawText(circle, Qt::AlignCenter, u"?"_s);
        painter.setFont(font);
        painter.setPen(kWarning);
        painter.drawText(QRect(0, top + s + 2, w, fontHeight), Qt::AlignHCenter | Qt::AlignTop,
                         MediaTray::tr("MISSING"));
    }
    if (const QColor dot = tagColor(asset.colorTag); dot.isValid())
        painter.fillRect(QRect(5, 5, 7, 7), dot);
    if (asset.isFavorite) {
        painter.setFont(uiFont(11));
        painter.setPen(kFavourite);
        painter.drawText(QRect(w - 16, 3, 14, 14), Qt::AlignCenter, u"★"_s);
    }
    if (asset.durationSeconds > 0) {
        const QString text = durationText(asset.durationSeconds);
        drawFigureBadge(painter, w - figureBadgeWidth(text) - 3, h - 14, text);
    }
    return pixmap;
}

// What the outputs show, read once for a whole badge refresh.
struct PlayingNow {
    QString liveUrl;       // the media of the live slide while the audience sees it
    QString backgroundUrl;
    QString audioId;
};

PlayingNow playingNow(const KelvaneEngine& engine)
{
    PlayingNow now;
    // While blank is set, the live slide still counts if the quick screen is shown or clearTarget
    // is 2. Otherwise liveUrl stays empty and no tile is marked live.
    const bool audienceShows = !engine.blank || engine.quickScreen.shown || engine.clearTarget == 2;
    if (audienceShows && engine.liveCue()) {
        const Slide slide = engine.rawLiveSlide();
        if (slide.kind == SlideKind::Image || slide.kind == SlideKind::Video)
            now.liveUrl = slide.source;
    }
    now.backgroundUrl = engine.backgroundMedia.url;
    now.audioId = AudioPlayout::instance()->currentItemId();
    return now;
}

// The codes are 0 for idle, 1 for live, 2 for background and 3 for playing audio; tileIcon and
// refreshTileBadges read the same numbers. Audio is matched by id and the rest by url, so two
// assets that share a url are both marked. Live wins when the same file is also the background.
int playStateFor(const MediaAsset& asset, const PlayingNow& now)
{
    if (asset.kind == MediaAssetKind::Audio)
        return now.audioId == asset.id ? 3 : 0;
    if (!now.liveUrl.isEmpty() && now.liveUrl == asset.url)
        return 1;
    if (!now.backgroundUrl.isEmpty() && now.backgroundUrl == asset.url)
        return 2;
    return 0;
}

// The pointers lead into the engine's own list, so the hash is good only until that list changes
// and must not be kept between calls. If an id occurs twice, the later asset wins.
QHash<QString, const MediaAsset*> assetsById(const KelvaneEngine& engine)
{
    QHash<QString, const MediaAsset*> byId;
    byId.reserve(engine.mediaLibrary.assets.size());
    for (const MediaAsset& asset : engine.mediaLibrary.assets)
        byId.insert(asset.id, &asset);
    return byId;
}

QLabel* passiveLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

// A smart playlist has one layer for all its media, while the others list their foreground assets.
// Whether the asset belongs to the playlist is not tested here; showAssetMenu settles that before
// it calls.
bool isForegroundMember(const MediaPlaylist& playlist, const QString& assetId)
{
    if (playlist.kind == PlaylistKind::Smart)
        return playlist.smartLayer == PlaylistLayer::Foreground;
    return playlist.foregroundAssetIds.contains(assetId);
}

// Builds the grid, its model and the labels of the empty state, and wires them to the tray.
// refreshGrid does nothing until this has run.
QWidget* MediaTray::buildContentArea()
{
    auto* area = new QWidget(this);
    auto* stack = new QStackedLayout(area);
    stack->setStackingMode(QStackedLayout::StackAll);

    grid = new MediaGrid(area);
    gridModel = new MediaGridModel(grid);
    tilePictures = new TilePictureCache(this);
    grid->setModel(gridModel);
    grid->setViewMode(listView ? QListView::ListMode : QListView::IconMode);
    grid->setIconSize(QSize(120, 68));
    grid->setGridSize(QSize(136, 92));
    // QListView keeps layout properties that were set explicitly when its view mode changes, so
    // refreshGrid can switch modes without setting flow, wrapping and movement again.
    grid->setResizeMode(QListView::Adjust);
    grid->setMovement(QListView::Static);
    grid->setFlow(QListView::LeftToRight);
    grid->setWrapping(true);
    grid->setUniformItemSizes(true);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setStyleSheet(u"QListView{background:transparent;padding:8px;}"_s);
    // This must come after setMovement: for Static, QListView switches dragging and the viewport's
    // drops off.
    grid->setDragEnabled(true);
    grid->setAcceptDrops(true);
    grid->viewport()->setAcceptDrops(true); // platform drags are sent to the widget under the pointer
    grid->setDropIndicatorShown(false);
    grid->setDragDropMode(QAbstractItemView::DragDrop);
    grid->setDefaultDropAction(Qt::CopyAction);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    grid->onUrlsDropped = [this](const QList<QUrl>& urls) { return onUrlsDropped(urls); };
    gridModel->iconFor = [this](const QString& id, int state) { return tileIcon(id, state); };
    gridModel->dragText = [this](const QModelIndexList& indexes) { return dragTextFor(indexes); };
    connect(grid, &QAbstractItemView::clicked, this, &MediaTray::gridItemClicked);
    connect(grid, &QAbstractItemView::doubleClicked, this, &MediaTray::gridItemDoubleClicked);
    connect(grid, &QWidget::customContextMenuRequested, this, &MediaTray::showAssetMenu);
    connect(tilePictures, &TilePictureCache::updated, this, &MediaTray::tilePicturesArrived);

    // A single click waits out the system's double click interval, so that gridItemDoubleClicked
    // can still cancel it.
    clickTimer = new QTimer(this);
    clickTimer->setSingleShot(true);
    clickTimer->setInterval(QApplication::doubleClickInterval());
    connect(clickTimer, &QTimer::timeout, this, &MediaTray::clickTimedOut);

    emptyPage = new QWidget(area);
    emptyPage->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(emptyPage);
    row->setContentsMargins(24, 0, 0, 0);
    row->setSpacing(12);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    emptyIcon = passiveLabel(emptyPage);
    row->addWidget(emptyIcon);
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    emptyTitle = passiveLabel(emptyPage);
    emptyTitle->setFont(uiFont(12));
    emptyTitle->setStyleSheet(u"color:rgba(255,255,255,0.6);background:transparent;"_s);
    // A title can hold a playlist's name, and QLabel's automatic format could render tags in it as
    // rich text.
    emptyTitle->setTextFormat(Qt::PlainText);
    emptySubtitle = passiveLabel(emptyPage);
    emptySubtitle->setFont(uiFont(10));
    emptySubtitle->setStyleSheet(u"color:rgba(255,255,255,0.4);background:transparent;"_s);
    emptySubtitle->setTextFormat(Qt::PlainText);
    texts->addWidget(emptyTitle);
    texts->addWidget(emptySubtitle);
    row->addLayout(texts);
    row->addStretch(1);

    stack->addWidget(grid);
    stack->addWidget(emptyPage);
    return area;
}

// Rebuilds what the grid shows: sizes first, then an emptied cache, rows, badges and the empty
// state. The queued flag is cleared before the early return, so a request that comes too early
// does not block later ones.
void MediaTray::refreshGrid()
{
    refreshQueued = false;
    if (!grid || !emptyTitle)
        return;
    updateCounts();
    upkeepSelection();
    rebuildRail();

    const QSize tile = tileSizeFor(thumbScale);
    grid->setViewMode(listView ? QListView::ListMode : QListView::IconMode);
    grid->setIconSize(tile);
    // An empty QSize turns the fixed grid off, so list rows take their own size. In icon mode a
    // tile of 120 by 68 gets a cell of 136 by 92.
    grid->setGridSize(listView ? QSize() : tile + QSize(16, 24));
    gridModel->setListView(listView);
    // Cached drawings are keyed by id alone, not by scale, tag or star, so they must go before the
    // view asks for icons again.
    tilePixmaps.clear();

    const QHash<QString, const MediaAsset*> byId = assetsById(*engine);
    QList<MediaGridModel::Row> rows;
    const QStringList ids = shownAssetIds();
    rows.reserve(ids.size());
    // An id with no asset in the library gets no row, and a repeated id gets a row for each place.
    for (const QString& id : ids) {
        if (const MediaAsset* asset = byId.value(id))
            rows.append({asset->id, asset->name, asset->url, 0, asset->name});
    }
    gridModel->setRows(std::move(rows));
    // New rows start with state 0 and the bare name as tip, so the badges have to follow setRows.
    refreshTileBadges();
    updateEmptyState(gridModel->rowCount() == 0);
}

// Brings marks and tool tips up to date without rebuilding rows or redrawing tiles, since tileIcon
// marks a copy of the kept drawing. A row whose asset has left the library gets state 0 and an
// empty name.
void MediaTray::refreshTileBadges()
{
    badgeRefreshQueued = false;
    if (!gridModel)
        return;
    const QHash<QString, const MediaAsset*> byId = assetsById(*engine);
    const PlayingNow now = playingNow(*engine);
    const QList<MediaGridModel::Row>& rows = gridModel->rows();
    for (int i = 0; i < rows.size(); ++i) {
        const MediaAsset* asset = byId.value(rows.at(i).assetId);
        const int state = asset ? playStateFor(*asset, now) : 0;
        QString tip = asset ? asset->name : QString();
        if (asset && missingIds.contains(asset->id))
            tip += u'\n' + tr("Media file not found: %1").arg(QDir::toNativeSeparators(asset->url));
        if (state == 1)
            tip += u'\n' + tr("On screen now");
        else if (state == 2)
            tip += u'\n' + tr("Playing as the background");
        else if (state == 3)
            tip += u'\n' + tr("Playing — click again to stop");
        // The name is the file's: never read as markup.
        gridModel->setBadge(i, state, literalToolTip(tip));
    }
}

// Returns the kept drawing or makes one from what the picture cache knows at the moment. Each new
// drawing also queues a probe; when results arrive, tilePicturesArrived drops the entry and the
// next request draws the tile with the new facts. An unknown id gives a null pixmap that is not
// kept.
QPixmap MediaTray::tileBase(const QString& assetId) const
{
    if (const auto it = tilePixmaps.constFind(assetId); it != tilePixmaps.constEnd())
        return it.value();
    const MediaAsset* asset = engine->mediaAssetById(assetId);
    if (!asset)
        return {};
    const QSize tile = tileSizeFor(thumbScale);
    const TileFacts* facts = tilePictures->facts(assetId);
    const QImage picture = facts ? tilePictures->picture(*facts, tile) : QImage();
    const QPixmap base = drawTileBase(*asset, facts, picture, tile, thumbScale);
    tilePixmaps.insert(assetId, base);
    queueTileProbe(*asset);
    return base;
}

QIcon MediaTray::tileIcon(const QString& assetId, int state) const
{
    const QPixmap base = tileBase(assetId);
    if (state == 0 || base.isNull())
        return QIcon(base);
    // QPixmap shares its data until one copy is painted on, so marking this copy leaves the one in
    // tilePixmaps unmarked.
    QPixmap marked = base;
    QPainter painter(&marked);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen outline(kAccent, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    // Half of the 3 pixel pen falls on each side of the line, so moving the line in by 1.5 keeps
    // the whole outline inside the pixmap.
    painter.drawRoundedRect(QRectF(marked.rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    QFont font = monoFontSpaced(9, 1);
    font.setWeight(QFont::Bold);
    const QString text = state == 1 ? tr("LIVE") : state == 2 ? tr("BG") : tr("PLAYING");
    const QFontMetrics metrics(font);
    const QRect box(5, 5, metrics.horizontalAdvance(text) + 10, metrics.height() + 4);
    QColor fill = kAccent;
    if (state != 1)
        fill.setAlphaF(0.7f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, 3, 3);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.end();
    return QIcon(marked);
}

// Gathers ids into batches: the first one posts runTileProbes, and those that follow before it
// runs only join the list. Forty tiles drawn in one pass lead to one probe call with forty
// entries.
void MediaTray::queueTileProbe(const MediaAsset& asset) const
{
    pendingProbeIds.append(asset.id);
    if (probesQueued)
        return;
    probesQueued = true;
    auto* self = const_cast<MediaTray*>(this);
    QMetaObject::invokeMethod(self, [self] { self->runTileProbes(); }, Qt::QueuedConnection);
}

// The tile size is taken when the batch runs, so a scale changed since the ids were queued is
// respected. Assets removed in the meantime are left out.
void MediaTray::runTileProbes()
{
    probesQueued = false;
    const QSize tile = tileSizeFor(thumbScale);
    QList<TileProbe> probes;
    probes.reserve(pendingProbeIds.size());
    const QHash<QString, const MediaAsset*> byId = assetsById(*engine);
    for (const QString& id : std::as_const(pendingProbeIds)) {
        if (const MediaAsset* asset = byId.value(id))
            probes.append({id, asset->thumbnailPath, localPathFromUrl(asset->url), tile, {}});
    }
    pendingProbeIds.clear();
    tilePictures->probe(probes);
}

void MediaTray::tilePicturesArrived(const QStringList& assetIds)
{
    for (const QString& id : assetIds) {
        // The old drawing must be gone before picturesChanged tells the model, or tileBase would
        // hand out the same picture again.
        tilePixmaps.remove(id);
        if (const MediaAsset* asset = engine->mediaAssetById(id))
            requestVideoThumbnail(*asset);
    }
    gridModel->picturesChanged(assetIds);
}

// Asks for a thumbnail once a probe has found the video but no thumbnail. The id is recorded only
// when a request is made, so a video that was unprobed or missing can still be asked for at a
// later report, and one already requested is not requested twice.
void MediaTray::requestVideoThumbnail(const MediaAsset& asset)
{
    if (asset.kind != MediaAssetKind::Video || thumbnailRequested.contains(asset.id) || !thumbnailer)
        return;
    const TileFacts* facts = tilePictures->facts(asset.id);
    if (!facts || facts->thumbnailPresent || facts->missing)
        return;
    thumbnailRequested.insert(asset.id);
    thumbnailer->request(asset.id, localPathFromUrl(asset.url), thumbnailPathFor(asset.id));
}

// The text names a single asset even when several tiles are dragged. Asset a7 dragged from open
// playlist p1, which holds it, reads “playlist-item:p1:a7”, and otherwise “asset:a7”.
QString MediaTray::dragTextFor(const QList<QModelIndex>& indexes) const
{
    if (indexes.isEmpty())
        return {};
    // The current tile is preferred if it is among those dragged, as the first index need not be
    // the one the user pressed.
    const QModelIndex current = grid ? grid->currentIndex() : QModelIndex();
    const QModelIndex tile = indexes.contains(current) ? current : indexes.first();
    const QString id = tile.data(MediaGridModel::IdRole).toString();
    if (id.isEmpty())
        return {};
    if (railMode == -1) {
        if (const MediaPlaylist* playlist = engine->mediaLibrary.findPlaylist(selectedPlaylistId);
            playlist && playlist->assetIds.contains(id))
            return u"playlist-item:%1:%2"_s.arg(playlist->id, id);
    }
    return u"asset:"_s + id;
}

// The texts are set whether or not the grid is empty, and the flag decides only if they are seen.
// With railMode at -1, selectedPlaylistId names the playlist whose kind replaces the title chosen
// by kindFilter.
void MediaTray::updateEmptyState(bool empty)
{
    emptyIcon->setPixmap(fadedSvgPixmap(mediaKindIconName(kindFilter), QColor(255, 255, 255, 64), 40));
    QString title = mediaKindEmptyTitle(kindFilter);
    QString subtitle = tr("Drop files here, or click Add Files.");
    const MediaPlaylist* playlist =
        railMode == -1 ? engine->mediaLibrary.findPlaylist(selectedPlaylistId) : nullptr;
    if (playlist) {
        switch (playlist->kind) {
        case PlaylistKind::Playlist:
            title = tr("“%1” is empty").arg(playlist->name);
            break;
        case PlaylistKind::Folder:
            title = tr("Folders hold playlists, not media");
            subtitle = tr("Select a playlist inside it, or right-click to add one.");
            break;
        case PlaylistKind::Smart:
            title = smartFolderMissing(*playlist) ? tr("This smart playlist's folder can't be found")
                                                  : tr("This folder has no media in it");
            subtitle = playlist->smartDirectory.isEmpty()
                ? tr("Right-click the playlist to choose a folder.")
                : QDir::toNativeSeparators(playlist->smartDirectory);
            break;
        }
    }
    emptyTitle->setText(title);
    emptySubtitle->setText(subtitle);
    // The empty grid stays under the labels, which let the pointer through: the subtitle
    // invites a drop of files, and the grid is what takes it.
    emptyIcon->setVisible(empty);
    emptyTitle->setVisible(empty);
    emptySubtitle->setVisible(empty);
}

// Only records the click; clickTimedOut acts on it. The delete context is set first, so a click
// with a modifier key, which merely changes the selection, sets it too.
void MediaTray::gridItemClicked(const QModelIndex& index)
{
    DeleteRouter::instance().setCurrentContext(DeleteRouter::MediaBin);
    if (QGuiApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier))
        return;
    const QString id = index.data(MediaGridModel::IdRole).toString();
    if (id.isEmpty() || !engine->mediaAssetById(id))
        return;
    // The id is kept, not the index, because the rows may be replaced before the timer fires. A
    // click on a second tile within the interval replaces the id and restarts the wait, so only
    // the last tile is activated.
    pendingClickId = id;
    clickTimer->start();
}

// Dropping the pending click keeps the first click of the pair from running activateAsset as well.
// Audio is not sent live, so for it nothing more happens.
void MediaTray::gridItemDoubleClicked(const QModelIndex& index)
{
    clickTimer->stop();
    pendingClickId.clear();
    const QString id = index.data(MediaGridModel::IdRole).toString();
    const MediaAsset* asset = engine->mediaAssetById(id);
    if (asset && asset->kind != MediaAssetKind::Audio)
        sendAssetLive(id);
}

void MediaTray::clickTimedOut()
{
    if (pendingClickId.isEmpty())
        return;
    // The id is taken out before the call, so that a click recorded while activateAsset runs is
    // not cleared afterwards.
    const QString id = std::exchange(pendingClickId, QString());
    activateAsset(id);
}

int MediaTray::assetPlayState(const MediaAsset& asset) const
{
    return playStateFor(asset, playingNow(*engine));
}

// A missing file leads to locateMissingFile and is not played. Otherwise audio starts, or stops if
// it is the current item, slides go live, and other kinds go to a layer. An asset with an empty
// url skips the check for a missing file.
void MediaTray::activateAsset(const QString& assetId)
{
    const MediaAsset* found = engine->mediaAssetById(assetId);
    if (!found)
        return;
    const MediaAsset asset = *found; // the calls below may change the library
    if (!asset.url.isEmpty()) {
        // The tile's probe knows; for a tile not yet probed the last media check does.
        const TileFacts* facts = tilePictures ? tilePictures->facts(assetId) : nullptr;
        const bool missing = facts ? facts->missing : missingIds.contains(assetId);
        if (missing) {
            locateMissingFile(assetId);
            return;
        }
    }
    switch (asset.kind) {
    case MediaAssetKind::Audio: {
        AudioPlayout* audio = AudioPlayout::instance();
        if (audio->currentItemId() == asset.id) {
            audio->stop();
        } else {
            audio->play(asset);
            engine->addAudioCue(asset);
        }
        return;
    }
    case MediaAssetKind::Slides:
        sendAssetLive(assetId);
        return;
    default: {
        const MediaPlaylist* playlist =
            railMode == -1 ? engine->mediaLibrary.findPlaylist(selectedPlaylistId) : nullptr;
        // Foreground needs an open playlist that marks the asset so; from the library lists it
        // goes to the background. This is settled before presentAsset, after which the playlist
        // pointer may be stale.
        const bool foreground = playlist && isForegroundMember(*playlist, assetId);
        const QString playlistId = railMode == -1 ? selectedPlaylistId : QString();
        engine->mediaPlayout->presentAsset(asset, foreground ? PlaylistLayer::Foreground
                                                             : PlaylistLayer::Background);
        engine->mediaPlayout->startFrom(assetId, playlistId);
        return;
    }
    }
}

// Works by id after the check, as marking the asset as used may change the library and leave the
// pointer stale.
void MediaTray::sendAssetLive(const QString& assetId)
{
    const MediaAsset* asset = engine->mediaAssetById(assetId);
    if (!asset || asset->kind == MediaAssetKind::Audio)
        return;
    engine->markMediaAssetUsed(assetId);
    engine->presentMediaAsset(assetId);
}

// True means that the user has been told and the caller should stop. Without an open smart
// playlist it returns false and shows nothing.
bool MediaTray::refuseSmartTarget()
{
    if (railMode != -1)
        return false;
    const MediaPlaylist* playlist = engine->mediaLibrary.findPlaylist(selectedPlaylistId);
    if (!playlist || playlist->kind != PlaylistKind::Smart)
        return false;
    // Copied because box.exec runs an event loop, during which the library may change and the
    // playlist pointer go stale.
    const QString directory = playlist->smartDirectory;
    QMessageBox box(this);
    box.setText(tr("You can't add files to a smart playlist"));
    box.setInformativeText(tr("A smart playlist shows whatever is in its folder. Put the files in "
                              "that folder, or choose another playlist."));
    QPushButton* ok = box.addButton(tr("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // With no folder chosen the button is left out, and the test after exec must allow for the
    // null pointer.
    QPushButton* open =
        directory.isEmpty() ? nullptr : box.addButton(tr("Open Folder"), QMessageBox::ActionRole);
    box.exec();
    if (open && box.clickedButton() == open)
        openFolderOnDesktop(*tasks, this, directory);
    return true;
}

} // namespace ryx
