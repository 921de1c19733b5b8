// The run sheet of the Cue Plan page: the live cue's played slides as a grid of tiles to
// mark (PVW) and take live (PGM), each with a menu that starts a media playlist.
#include "workspaces/cueplan/CuePlanWorkspace.h"

#include "engine/KelvaneEngine.h"
#include "engine/media/SlideMediaThumbnail.h"
#include "model/service/Cue.h"
#include "model/service/Slide.h"
#include "panels/PanelWidgets.h"
#include "panels/PlainText.h"
#include "render/canvas/SlideThumbWidget.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/WidgetFactories.h"
#include "workspaces/edit/SlideSummary.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QColor kRed(200, 16, 46);
const QColor kAmber(245, 158, 11);
const QColor kTileBackground(26, 26, 26);
const QColor kTileBorder(42, 42, 42);

// The header icon of a cue kind on this sheet; coarser than the panels' icons.
QString runSheetKindIcon(CueKind kind)
{
    switch (kind) {
    case CueKind::Song:
        return u"music.note"_s;
    case CueKind::Scripture:
        return u"book.closed"_s;
    case CueKind::Media:
        return u"photo"_s;
    case CueKind::Prayer:
        return u"hands.sparkles"_s;
    case CueKind::Offering:
        return u"dollarsign.circle"_s;
    case CueKind::Timer:
        return u"timer"_s;
    default:
        return u"rectangle.on.rectangle"_s;
    }
}

// Passes a left-button release to a callback, so the tile acts as one large button without
// declaring a signal. A click on the PVW or PGM button inside it is accepted by that button and
// does not run onClick as well.
class RunTile : public QFrame {
public:
    using QFrame::QFrame;
    ~RunTile() override = default;

    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && onClick)
            onClick();
    }
};

QString badgeStyle(const QColor& color)
{
    return u"color:white;background:%1;border-radius:7px;padding:1px 5px;"_s.arg(color.name());
}

QPushButton* makeTileButton(const QString& text, const QString& style)
{
    auto* button = new QPushButton(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(monoFontSpaced(9, 1));
    button->setStyleSheet(style);
    return button;
}

// The slide's playlist trigger as the running order holds it now; the one the tile was
// built with when the slide is gone.
QString currentTrigger(const KelvaneEngine& engine, const QString& slideId, const QString& builtWith)
{
    for (const Cue& cue : engine.runningOrder)
        for (const Slide& slide : cue.slides)
            if (slide.id == slideId)
                return slide.playlistTrigger;
    return builtWith;
}

} // namespace

void CuePlanWorkspace::rebuildRunSheet()
{
    // A widget holds one layout at a time, so the old one has to be deleted before the new
    // QVBoxLayout can be installed on runSheetBody.
    if (QLayout* old = runSheetBody->layout()) {
        clearLayout(old);
        delete old;
    }
    // Emptied together with the widgets it refers to. addRunTile refills it in slide order, which
    // restyleRunSheet relies on when it takes an index in tiles as the slide position.
    tiles.clear();
    sheetSlides.clear();
    sheetCueId.clear();
    auto* layout = new QVBoxLayout(runSheetBody);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);

    const Cue* live = engine->liveCue();
    // Records which cue the sheet was built from; -1 with an empty sheetCueId means nothing was
    // live.
    sheetCueIndex = live ? engine->liveCueIndex : -1;
    if (live) {
        sheetCueId = live->id;
        // A tile's position is an index into this list. The same number is compared with
        // liveSlideIndex and passed to goLive, so the tiles must keep this order.
        sheetSlides = engine->slidesForCue(*live);
        auto* header = new QHBoxLayout;
        header->setSpacing(8);
        header->addWidget(makeIconLabel(runSheetKindIcon(live->kind), kRed, 15));
        auto* title = new QLabel;
        setPlainLabelText(title, live->title.toUpper());
        title->setFont(semiBoldFont(18));
        title->setStyleSheet(u"color:white;"_s);
        header->addWidget(title);
        header->addWidget(makeMonoLabel(
            u"%1 %2"_s.arg(sheetSlides.size()).arg(live->kind == CueKind::Song ? u"sections"_s : u"slides"_s), 11, 0,
            QColor(255, 255, 255, 115)));
        header->addStretch();
        layout->addLayout(header);

        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(12);
        // Equal stretch on all three columns, used or not, keeps a tile at about a third of the
        // width when a cue has just one or two slides.
        for (int column = 0; column < 3; ++column)
            grid->setColumnStretch(column, 1);
        for (int p = 0; p < sheetSlides.size(); ++p)
            addRunTile(grid, p, sheetSlides.at(p), live->themeID);
        layout->addLayout(grid);
    } else {
        auto* card = new QWidget;
        card->setObjectName(u"NothingLiveCard"_s);
        card->setStyleSheet(u"background:rgba(26,26,26,0.5);border-radius:8px;"_s);
        auto* cardLayout = new QVBoxLayout(card);
        cardLayout->setContentsMargins(24, 24, 24, 24);
        cardLayout->setSpacing(12);
        cardLayout->addWidget(makeIconLabel(u"play.rectangle"_s, QColor(255, 255, 255, 64), 28));
        auto* heading = new QLabel(tr("Nothing live yet"));
        heading->setFont(semiBoldFont(22));
        heading->setStyleSheet(u"color:rgba(255,255,255,0.75);"_s);
        cardLayout->addWidget(heading);
        auto* hint = new QLabel(tr("Click a cue in the sidebar to go live, drop one in from the Library workspace, or use "
                                   "\"Add Cue\" at the bottom of the rail to create one."));
        hint->setWordWrap(true);
        hint->setFont(uiFont(13));
        hint->setStyleSheet(u"color:rgba(255,255,255,0.45);"_s);
        cardLayout->addWidget(hint);
        layout->addWidget(card);
    }
    layout->addStretch();
}

// Has to be called with positions 0, 1, 2 and so on after tiles was cleared, because the finished
// view is appended and its index there must equal position.
void CuePlanWorkspace::addRunTile(QGridLayout* grid, int position, const Slide& slide, const QString& themeId)
{
    TileView view;
    view.color = sectionLabelColor(slide.sectionLabel).name(QColor::HexArgb);
    auto* tile = new RunTile;
    view.tile = tile;
    // The selector QFrame#RunTile in styleTile depends on this name. A plain QFrame selector would
    // also put the border around the accent strip and the labels, which are QFrames too.
    tile->setObjectName(u"RunTile"_s);
    tile->setCursor(Qt::PointingHandCursor);
    tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    tile->setMinimumHeight(128);
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    view.accent = new QFrame;
    view.accent->setFixedWidth(4);
    row->addWidget(view.accent);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    body->setSpacing(6);
    row->addLayout(body, 1);

    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(makeMonoLabel(QString::number(position + 1), 10, 0, QColor(255, 255, 255, 128)));
    auto* dot = new QLabel;
    dot->setFixedSize(6, 6);
    dot->setStyleSheet(u"background:%1;border-radius:3px;"_s.arg(view.color));
    top->addWidget(dot);
    if (!slide.sectionLabel.isEmpty()) {
        QLabel* section = makeMonoLabel(QString(), 10, 1, sectionLabelColor(slide.sectionLabel));
        setPlainLabelText(section, slide.sectionLabel.toUpper());
        top->addWidget(section);
    }
    top->addStretch();
    // One badge, worded and coloured by the tile's state, so a slide step restyles it.
    view.badge = makeMonoLabel(QString(), 9, 0, Qt::white);
    top->addWidget(view.badge);
    body->addLayout(top);

    const QString summary = slideSummaryText(slide);
    if (slide.kind == SlideKind::Image || slide.kind == SlideKind::Video) {
        auto* picture = new QLabel;
        picture->setObjectName(u"RunTilePicture"_s);
        // The summary stands in until the picture is read off this thread, and for a file
        // that is missing or does not read. A picture the shared cache let go of stays up
        // while it is read again, unless its file is found gone.
        auto show = [picture, summary, engine = engine, slide] {
            const bool showing = !picture->pixmap().isNull();
            const QPixmap pixmap = slideMediaThumbnail(
                *engine, slide, 160, showing ? SlideMediaPictures::Shown::Earlier : SlideMediaPictures::Shown::Nothing);
            // With no picture up, the first null result writes the summary and later ones leave
            // that text alone. With a picture up, the summary replaces it only when the file is
            // missing. A QLabel holds either text or a pixmap, so setting one drops the other.
            if (pixmap.isNull()) {
                if (showing ? slideMediaFileMissing(slide) : picture->text().isEmpty())
                    setPlainLabelText(picture, summary);
            } else if (picture->pixmap().cacheKey() != pixmap.cacheKey()) {
                picture->setPixmap(pixmap);
            }
        };
        // Fills the label at once; the same function is then registered for later arrivals. It
        // holds its own copy of the slide because the parameter refers into sheetSlides, which the
        // next rebuild clears.
        show();
        whenSlideMediaThumbnailsArrive(picture, show);
        picture->setFont(uiFont(13));
        picture->setWordWrap(true);
        picture->setStyleSheet(u"color:rgba(255,255,255,0.85);background:transparent;"_s);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        body->addWidget(picture, 1);
    } else {
        auto* thumb = new SlideThumbWidget(slide, engine->themeOrActive(themeId));
        thumb->cornerRadius = 4;
        tile->setToolTip(plainToolTip(summary));
        body->addWidget(thumb, 1);
    }

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    bottom->addStretch();
    QPushButton* preview = makeTileButton(
        tr("PVW"), u"QPushButton{color:%1;background:transparent;border:1px solid %1;border-radius:4px;"
                   u"padding:2px 10px;}"_s.arg(kAmber.name()));
    QPushButton* program = makeTileButton(
        tr("PGM"),
        u"QPushButton{color:white;background:%1;border:none;border-radius:4px;padding:2px 10px;}"_s.arg(kRed.name()));
    bottom->addWidget(preview);
    bottom->addWidget(program);
    body->addLayout(bottom);

    // Clicking the tile does the same as PVW and sends nothing to the engine; of the click
    // handlers, only PGM changes what is live.
    tile->onClick = [this, position] { markPreview(position); };
    connect(preview, &QPushButton::clicked, this, [this, position] { markPreview(position); });
    connect(program, &QPushButton::clicked, this, [this, position] { takeLive(position); });
    tile->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tile, &QWidget::customContextMenuRequested, this,
            [this, tile, slideId = slide.id, trigger = slide.playlistTrigger](const QPoint& pos) {
                const QPoint global = tile->mapToGlobal(pos);
                // Opens the menu on a later turn of the event loop, once the context menu event
                // has been handled, since exec runs a nested loop. The global position is worked
                // out beforehand, and the lambda carries values instead of the tile, which a
                // rebuild may have removed by then. The trigger is looked up when the menu opens.
                QTimer::singleShot(0, this, [this, slideId, trigger, global] {
                    showSlideTriggerMenu(slideId, currentTrigger(*engine, slideId, trigger), global);
                });
            });

    styleTile(view, position);
    tiles.append(view);
    // Fills rows of three from the left: position 4 lands in row 1, column 1, and is numbered 5 in
    // its header.
    grid->addWidget(tile, position / 3, position % 3);
}

void CuePlanWorkspace::styleTile(TileView& view, int position) const
{
    // A position does not say which cue it belongs to, so this comparison means something only
    // while the sheet shows the live cue. Live wins over preview when both point at the same
    // slide.
    const bool live = position == engine->liveSlideIndex;
    const bool preview = !live && position == previewSlide;
    const int border = live ? 3 : preview ? 2 : 1;
    const QColor borderColor = live ? kRed : preview ? kAmber : kTileBorder;
    setStyleSheetIfChanged(view.tile, u"QFrame#RunTile{background:%1;border:%2px solid %3;border-radius:%4px;}"_s.arg(
                                          live ? u"rgba(200,16,46,0.28)"_s : kTileBackground.name())
                                          .arg(border)
                                          .arg(borderColor.name())
                                          .arg(8));
    // The strip lies inside the tile's border, so its corner radius is the tile's 8 less the
    // border width: 5 when live, 6 when previewed, 7 otherwise.
    setStyleSheetIfChanged(view.accent,
                           u"background:%1;border-top-left-radius:%2px;border-bottom-left-radius:%2px;"_s.arg(view.color)
                               .arg(8 - border));
    view.badge->setVisible(live || preview);
    if (live || preview) {
        view.badge->setText(live ? tr("LIVE") : tr("PVW"));
        setStyleSheetIfChanged(view.badge, badgeStyle(live ? kRed : kAmber));
    }
}

void CuePlanWorkspace::restyleRunSheet()
{
    for (int p = 0; p < tiles.size(); ++p)
        styleTile(tiles[p], p);
}

// Marking the slide that is already live stores the position but shows no PVW badge. The badge
// appears on that tile when it is restyled after another slide has gone live.
void CuePlanWorkspace::markPreview(int position)
{
    previewSlide = position;
    restyleRunSheet(); // only the PVW mark moves
}

void CuePlanWorkspace::takeLive(int position)
{
    // No tile has position -1, so the PVW mark disappears the next time the tiles are styled.
    previewSlide = -1;
    // The cue as it is now; the tile may have been built for one that has left the air.
    if (engine->liveCue())
        engine->goLive(engine->liveCueIndex, position);
    else
        rebuild();
}

void CuePlanWorkspace::showSlideTriggerMenu(const QString& slideId, const QString& currentTrigger,
                                            const QPoint& globalPos)
{
    QMenu menu(this);
    QMenu* playlists = menu.addMenu(tr("Start Media Playlist"));
    QAction* none = playlists->addAction(tr("None"));
    none->setCheckable(true);
    // An empty trigger means no playlist, here and in the value this action writes back. A trigger
    // whose playlist is not offered leaves the whole menu unchecked.
    none->setChecked(currentTrigger.isEmpty());
    // The menu's exec runs its own event loop, during which the engine could be destroyed; the
    // handlers then find target null and do nothing.
    QPointer<KelvaneEngine> target(engine);
    connect(none, &QAction::triggered, this, [target, slideId] {
        if (target)
            target->setSlidePlaylistTrigger(slideId, QString());
    });
    // Puts one separator ahead of the first entry that is not a folder, and none when there is no
    // such entry.
    bool first = true;
    for (const MediaPlaylist& playlist : engine->mediaLibrary.playlists) {
        if (playlist.kind == PlaylistKind::Folder)
            continue;
        if (first)
            playlists->addSeparator();
        first = false;
        QAction* action = playlists->addAction(mnemonicSafe(playlist.name));
        action->setCheckable(true);
        action->setChecked(currentTrigger == playlist.id);
        // The id is copied because playlist refers to an element of the engine's list, which may
        // change while the menu is open.
        connect(action, &QAction::triggered, this, [target, slideId, id = playlist.id] {
            if (target)
                target->setSlidePlaylistTrigger(slideId, id);
        });
    }
    menu.exec(globalPos);
}

} // namespace ryx
