/*
 * Shows the previewed song as a header above a grid of slide thumbnails, and takes a slide live
 * when its tile is clicked. Engine signals and the caption picker lead to rebuildWhenShown, which
 * either marks the page stale for its next show or has the whole content replaced, while a change
 * of the live slide only restyles tiles in place. The tile list, the scroll area and the shown
 * song's id describe the grid as built and are reset together at the start of a rebuild, so
 * handlers and deferred calls can tell the current grid from an old one. The last previewed song
 * and the caption choice persist in the application settings.
 */
#include "panels/workspaces/SongWorkspace.h"

#include "engine/KelvaneEngine.h"
#include "engine/navigation/ArrangedSlides.h"
#include "model/service/SongSlides.h"
#include "panels/PanelColors.h"
#include "panels/PanelWidgets.h"
#include "panels/PlainText.h"
#include "panels/workspaces/ClickCard.h"
#include "panels/workspaces/PickerButton.h"
#include "render/canvas/SlideThumbWidget.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kLastShownKey = u"song/lastShown"_s;
const QString kTileLabelsKey = u"song/tileLabels"_s;
constexpr int kColumns = 3;

// The context must stay the same as in the QT_TRANSLATE_NOOP entries below: a text looked up under
// another context is not found and comes back untranslated.
QString text(const char* source)
{
    return QCoreApplication::translate("ryx::SongWorkspace", source);
}

// Keeps the source text, not a translation, because the table is static data set up before a
// translator can be installed. It is translated when a menu or button is built.
struct CreditChoice {
    SongCreditPlacement placement;
    const char* text;
};

// The order here is the order of the menu, and the first entry is also the fallback of creditText.
const CreditChoice kCreditChoices[] = {
    {SongCreditPlacement::FirstSlide, QT_TRANSLATE_NOOP("ryx::SongWorkspace", "First slide")},
    {SongCreditPlacement::LastSlide, QT_TRANSLATE_NOOP("ryx::SongWorkspace", "Last slide")},
    {SongCreditPlacement::FirstAndLast, QT_TRANSLATE_NOOP("ryx::SongWorkspace", "First and last")},
    {SongCreditPlacement::EverySlide, QT_TRANSLATE_NOOP("ryx::SongWorkspace", "Every slide")},
    {SongCreditPlacement::None, QT_TRANSLATE_NOOP("ryx::SongWorkspace", "None")},
};

QString creditText(SongCreditPlacement placement)
{
    for (const CreditChoice& choice : kCreditChoices) {
        if (choice.placement == placement)
            return text(choice.text);
    }
    return text(kCreditChoices[0].text);
}

// The label comes back without a parent; the caller must add it to a layout.
QLabel* styledLabel(const QString& content, const QFont& font, const QString& styleSheet)
{
    auto* label = new QLabel;
    setPlainLabelText(label, content);
    label->setFont(font);
    label->setStyleSheet(styleSheet);
    return label;
}

} // namespace

// Read from the settings on each call, so no member has to be kept in step. A missing key or any
// value other than "numbers" means section names.
bool songTileLabelsAreNumbers()
{
    return QSettings().value(kTileLabelsKey).toString() == "numbers"_L1;
}

// Restores the last shown song only if the engine has no previewed song yet, and drops a stored id
// that the engine cannot find. The page is the context of the connections, so they end with it.
SongWorkspace::SongWorkspace(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
    , engine(engine)
{
    setObjectName(u"CenterStage"_s);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // Fills the layout until the first rebuild takes it out again.
    content = new QWidget;
    page->addWidget(content);

    if (engine->previewedSongId.isEmpty()) {
        QSettings settings;
        const QString last = settings.value(kLastShownKey).toString();
        if (!last.isEmpty()) {
            // Connected only below, so restoring the song does not write the key back.
            if (engine->songById(last))
                engine->setPreviewedSong(last);
            else
                settings.remove(kLastShownKey);
        }
    }

    // The stored id follows the preview even while the page is hidden; only the grid waits for the
    // next show.
    connect(engine, &KelvaneEngine::previewedSongChanged, this, [this] {
        QSettings settings;
        if (this->engine->previewedSongId.isEmpty())
            settings.remove(kLastShownKey);
        else
            settings.setValue(kLastShownKey, this->engine->previewedSongId);
        rebuildWhenShown();
    });
    connect(engine, &KelvaneEngine::libraryChanged, this, [this] { rebuildWhenShown(); });
    // The change can come from this page's own Credit menu, whose button the rebuild discards, so
    // the zero timer lets the menu's handler return first.
    connect(engine, &KelvaneEngine::songCreditPlacementChanged, this,
            [this] { QTimer::singleShot(0, this, [this] { rebuildWhenShown(); }); });
    connect(engine, &KelvaneEngine::themeChanged, this, [this] { rebuildWhenShown(); });
    connect(engine, &KelvaneEngine::presentationChanged, this, [this] { rebuildWhenShown(); });
    connect(engine, &KelvaneEngine::liveChanged, this, [this] { refreshLiveTiles(); });

    // A page starts hidden: the first show builds the grid, so that a window opening on
    // another page renders none of its thumbnails.
    stale = true;
}

SongWorkspace::~SongWorkspace() = default;

// Catches up on a rebuild that was put off while the page was hidden. The rebuild clears the flag,
// so showing an up-to-date page costs nothing.
void SongWorkspace::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (stale)
        rebuild();
}

// Both conditions count: a page hidden inside a visible window waits, but one whose whole window
// is hidden is rebuilt at once.
void SongWorkspace::rebuildWhenShown()
{
    // Another page of a shown window: a theme change would render every thumbnail of a
    // grid nobody sees, on the thread that draws the outputs. The page catches up when
    // it is shown again.
    if (!isVisible() && window()->isVisible()) {
        stale = true;
        return;
    }
    rebuild();
}

void SongWorkspace::rebuild()
{
    // A second rebuild before the first has restored the position (a song edit announces
    // the running order and the library in turn) keeps the position still to restore.
    stale = false;
    // Must run before shownSongId is overwritten, since only a rebuild of the same song keeps its
    // position; another song starts at the top. With the grid scrolled to 400, the first rebuild
    // reads 400 from the bar. A second one right after it finds a new bar still at 0 and takes the
    // 400 from pendingScroll.
    int keptScroll = 0;
    if (scrollArea && shownSongId == engine->previewedSongId)
        keptScroll = pendingScroll > 0 ? pendingScroll : scrollArea->verticalScrollBar()->value();
    pendingScroll = 0;
    // The entries point into the old content, so they go before it is scheduled for deletion;
    // refreshLiveTiles could otherwise restyle dead cards. The null scroll area tells the next
    // rebuild that there is no position to read if only the placeholder gets built.
    tiles.clear();
    scrollArea = nullptr;
    shownSongId = engine->previewedSongId;

    // The rebuild often runs inside a handler of the old content (a tile's click, the
    // Add to Plan button), so the old content is only hidden now and deleted later.
    auto* page = static_cast<QVBoxLayout*>(layout());
    if (QLayoutItem* item = page->takeAt(0)) {
        if (QWidget* old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        // takeAt passes the item to the caller. Deleting it leaves its widget alone, which is
        // still a child of the page until the deferred deletion.
        delete item;
    }
    content = new QWidget;
    content->setObjectName(u"CenterStage"_s);
    page->insertWidget(0, content, 1);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    const Song* found = engine->songById(shownSongId);
    if (!found) {
        buildPlaceholder(column);
        return;
    }
    // A copy, so the rest of the build does not depend on how long the engine's pointer stays
    // valid.
    const Song song = *found;
    const QList<Slide> slides = slidesForSong(song);
    buildHeader(column, song, int(slides.size()));
    buildGrid(column, song, slides);

    if (keptScroll > 0) {
        // The area serves as the timer's context, so the call is dropped if the area is destroyed
        // first.
        QScrollArea* area = scrollArea;
        pendingScroll = keptScroll;
        // The new grid has no scroll range until it is laid out, on the next pass.
        QTimer::singleShot(0, area, [this, area, keptScroll] {
            // A newer rebuild has replaced this area, which may still await deletion.
            // pendingScroll now belongs to the newer grid and must not be cleared here.
            if (area != scrollArea)
                return;
            // The bar clamps the value to its range, so a song that has become shorter ends up at
            // its last position.
            area->verticalScrollBar()->setValue(keptScroll);
            pendingScroll = 0;
        });
    }
}

// The stretch after the title block pushes the pickers and the button to the right edge. Button
// texts and ticks are set from the state at build time; choosing another entry leads to a rebuild
// that makes them anew.
void SongWorkspace::buildHeader(QVBoxLayout* column, const Song& song, int slideCount)
{
    auto* header = new QWidget;
    header->setObjectName(u"CenterStage"_s);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(8);
    row->addWidget(makeIconLabel(u"music.note.list"_s, kPanelAccentColor, 18));

    auto* block = new QVBoxLayout;
    block->setSpacing(2);
    block->addWidget(styledLabel(song.title, semiBoldFont(18), u"color:white;"_s));
    auto* details = new QHBoxLayout;
    details->setSpacing(8);
    if (!song.artist.isEmpty())
        details->addWidget(styledLabel(song.artist, monoFont(10), u"color:rgba(255,255,255,0.55);"_s));
    details->addWidget(
        styledLabel(text("%1 slides").arg(slideCount), monoFont(10), u"color:rgba(255,255,255,0.4);"_s));
    details->addStretch(1);
    block->addLayout(details);
    row->addLayout(block);
    row->addStretch(1);

    const bool numbers = songTileLabelsAreNumbers();
    QToolButton* labels = addPickerButton(row, text("Labels:"), numbers ? text("Numbers") : text("Sections"),
                                          text("What each slide tile's caption shows"), "songTileLabels");
    auto* labelsMenu = new QMenu(labels);
    // An action group is exclusive by default, so ticking one entry clears the other. The menu
    // owns the group.
    auto* labelsGroup = new QActionGroup(labelsMenu);
    for (const bool numbersChoice : {false, true}) {
        QAction* action = labelsMenu->addAction(numbersChoice ? text("Numbers only") : text("Section names"));
        action->setCheckable(true);
        action->setChecked(numbersChoice == numbers);
        labelsGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, numbersChoice] {
            // The settings announce no change, so the handler asks for the rebuild itself,
            // deferred because that rebuild discards the menu this action belongs to.
            QSettings().setValue(kTileLabelsKey, numbersChoice ? u"numbers"_s : u"sections"_s);
            QTimer::singleShot(0, this, [this] { rebuildWhenShown(); });
        });
    }
    labels->setMenu(labelsMenu);

    QToolButton* credit = addPickerButton(
        row, text("Credit:"), creditText(engine->songCreditPlacement),
        text("Which slides show the song's CCLI credit (title, writers, \u00a9, CCLI number)"), "songCreditPlacement");
    auto* creditMenu = new QMenu(credit);
    auto* creditGroup = new QActionGroup(creditMenu);
    for (const CreditChoice& choice : kCreditChoices) {
        QAction* action = creditMenu->addAction(text(choice.text));
        action->setCheckable(true);
        action->setChecked(choice.placement == engine->songCreditPlacement);
        creditGroup->addAction(action);
        const SongCreditPlacement placement = choice.placement;
        // The engine's change signal schedules the rebuild.
        connect(action, &QAction::triggered, this, [this, placement] { engine->setSongCreditPlacement(placement); });
    }
    credit->setMenu(creditMenu);
    row->addSpacing(8);

    auto* addToPlan = new QToolButton;
    addToPlan->setObjectName(u"Primary"_s);
    addToPlan->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToPlan->setIcon(tintedSvgIcon(u"record.circle"_s, Qt::white, 14));
    addToPlan->setText(text("Add to Plan"));
    addToPlan->setFont(uiFont(13));
    addToPlan->setCursor(Qt::PointingHandCursor);
    addToPlan->setStyleSheet(u"QToolButton#Primary{background:%1;color:white;border:none;border-radius:8px;"
                             "padding:8px 16px;}QToolButton#Primary:hover{background:%2;}"_s.arg(
                                 kPanelAccentColor.name(QColor::HexRgb), kPanelAccentHoverColor.name(QColor::HexRgb)));
    // Captured by value: the song is a local of rebuild and is gone by the time the button is
    // clicked.
    const QString songId = song.id;
    connect(addToPlan, &QToolButton::clicked, this, [this, songId] { engine->addSongCue(songId); });
    row->addWidget(addToPlan);

    column->addWidget(header);
}

// Makes one card for each slide, a thumbnail above a caption, and records it in the tile list so
// that its live mark can change later without a rebuild.
void SongWorkspace::buildGrid(QVBoxLayout* column, const Song& song, const QList<Slide>& slides)
{
    column->addWidget(makePanelRule());
    scrollArea = new QScrollArea;
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    auto* gridHost = new QWidget;
    gridHost->setObjectName(u"CenterStage"_s);
    auto* grid = new QGridLayout(gridHost);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    for (int c = 0; c < kColumns; ++c)
        grid->setColumnStretch(c, 1);

    // A song's cue is looked up under the song's own id. Null is a normal result here: the grid is
    // also shown for a song that has no cue yet.
    const Cue* cue = engine->cueById(song.id);
    const Theme& theme = engine->themeOrActive(cue ? cue->themeID : QString());
    const bool numbers = songTileLabelsAreNumbers();
    // Taken once for the whole grid, because it copies the arranged slides that the tiles are
    // compared with.
    const LiveView view = liveView();
    QFont numberFont = monoFont(10);
    numberFont.setWeight(QFont::Bold);
    const QFont nameFont = monoFontSpaced(9, 1.0);
    const QString captionText = u"color:white;background:transparent;"_s;

    tiles.reserve(slides.size());
    for (int i = 0; i < int(slides.size()); ++i) {
        const Slide& slide = slides.at(i);
        const QString number = QString::number(i + 1);
        // A slide without a section label uses its number as its name, so the fourth slide would
        // read "4" in both places.
        const QString name = slide.sectionLabel.isEmpty() ? number : slide.sectionLabel;

        auto* card = new detail::ClickCard;
        card->setObjectName(u"SongSlideTile"_s);
        card->setCursor(Qt::PointingHandCursor);
        card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        card->setToolTip(text("Take this slide live (adds the song to the plan)"));
        auto* cardColumn = new QVBoxLayout(card);
        cardColumn->setContentsMargins(1, 1, 1, 1);
        cardColumn->setSpacing(0);

        auto* thumb = new SlideThumbWidget(slide, theme);
        // The card's corners have a radius of 4px and a border of 1px, which leaves 3px for the
        // picture inside. The caption below rounds the lower corners.
        thumb->cornerRadius = 3;
        thumb->roundBottomCorners = false;
        cardColumn->addWidget(thumb);

        auto* caption = new QWidget;
        caption->setObjectName(u"SongSlideCaption"_s);
        caption->setAttribute(Qt::WA_StyledBackground);
        auto* captionRow = new QHBoxLayout(caption);
        captionRow->setContentsMargins(6, 3, 6, 3);
        captionRow->setSpacing(6);
        captionRow->addWidget(styledLabel(number, numberFont, captionText));
        QLabel* nameLabel = styledLabel(name.toUpper(), nameFont, captionText);
        // With its width ignored, a long section name is cut off instead of widening its column
        // and upsetting the equal widths.
        nameLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // Only ever hidden here: showing a label that has no parent yet opens it as a window.
        if (numbers)
            nameLabel->hide();
        captionRow->addWidget(nameLabel, 1);
        // The hidden label no longer takes up the spare width, so a stretch keeps the number at
        // the left.
        if (numbers)
            captionRow->addStretch(1);
        cardColumn->addWidget(caption);

        SongTile tile;
        tile.card = card;
        tile.thumb = thumb;
        tile.caption = caption;
        tile.color = slideTileColor(slide);
        tile.index = i;
        tile.lines = slide.lines;
        tile.sectionLabel = slide.sectionLabel;
        // The handler holds its own copies of the lines and label, since the slide list lives only
        // as long as the rebuild.
        card->onClick = [this, i, lines = slide.lines, label = slide.sectionLabel] { takeTileLive(i, lines, label); };
        applyTileStyle(tile, isTileLive(tile, view));
        tiles.append(tile);
        // Filled row by row: index 4 goes to row 4 / 3 = 1, column 4 % 3 = 1.
        grid->addWidget(card, i / kColumns, i % kColumns);
    }
    // A row below the last card takes the spare height and keeps the tiles at the top. Seven
    // slides fill rows 0 to 2 and row 3 stretches; six fill rows 0 and 1, row 2 stays empty and
    // row 3 stretches.
    grid->setRowStretch(int(slides.size()) / kColumns + 1, 1);

    scrollArea->setWidget(gridHost);
    column->addWidget(scrollArea, 1);
}

// The stretches at both ends centre the texts vertically. On this path the tile list stays empty
// and the scroll area null.
void SongWorkspace::buildPlaceholder(QVBoxLayout* column)
{
    column->setSpacing(12);
    column->addStretch(1);
    QLabel* icon = makeIconLabel(u"music.note.list"_s, QColor(255, 255, 255, 51), 44);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    QLabel* title = styledLabel(text("Select a song from the Library"), uiFont(14), u"color:rgba(255,255,255,0.5);"_s);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    QLabel* hint = styledLabel(text("Click a song in the left sidebar to preview its slides here, then Add to Plan."),
                               uiFont(11), u"color:rgba(255,255,255,0.35);"_s);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setContentsMargins(32, 0, 32, 0);
    column->addWidget(hint);
    column->addStretch(1);
}

// The tile counts in the song's order, while the position sent to the engine is one in the cue's
// play order, worked out at the click from the cue as it then is. If the arrangement plays the
// chorus first, tile 1 holding that chorus is sent as 0. Both text references point into the
// card's handler, which ClickCard keeps alive in a copy during the call.
void SongWorkspace::takeTileLive(int tileIndex, const QStringList& lines, const QString& sectionLabel)
{
    // Copies: adding the cue rebuilds the grid, and with it the card running this.
    const QString songId = shownSongId;
    const int slideIndex = songTileSlideIndex(engine->cueById(songId), tileIndex, lines, sectionLabel);
    engine->takeSongLive(songId, slideIndex);
}

// A snapshot for one pass over the tiles. It is returned unfilled while the output is blank,
// nothing is live or the live cue is not the shown song.
SongWorkspace::LiveView SongWorkspace::liveView() const
{
    LiveView view;
    const Cue* live = engine->liveCue();
    if (engine->blank || !live || live->id != shownSongId)
        return view;
    view.onAir = true;
    view.arranged = arrangedSlides(*live);
    view.liveSlideIndex = engine->liveSlideIndex;
    view.liveSlide = engine->liveSlide();
    return view;
}

// The position decides between tiles with the same text: if places 1 and 3 hold the same chorus
// and 3 is live, tile 3 maps to 3 and matches, while tile 1 maps to 1 and does not.
bool SongWorkspace::isTileLive(const SongTile& tile, const LiveView& view) const
{
    // The texts first: most tiles differ from the live slide there, and finding the tile's
    // place in the play order walks the slides.
    return view.onAir && view.liveSlide.sectionLabel == tile.sectionLabel && view.liveSlide.lines == tile.lines
        && songTileSlideIndex(view.arranged, tile.index, tile.lines, tile.sectionLabel) == view.liveSlideIndex;
}

// Sets everything that depends on the live state, including the thumbnail's flag, which
// refreshLiveTiles reads back as the state last applied.
void SongWorkspace::applyTileStyle(const SongTile& tile, bool live)
{
    // The rule names the card's object because a bare QFrame rule would also put borders on the
    // labels inside, which are frames too.
    tile.card->setStyleSheet(u"QFrame#SongSlideTile{background:%1;border:%2px solid %3;border-radius:4px;}"_s.arg(
        kPanelCardColor.name(QColor::HexRgb), QString::number(live ? 3 : 1),
        (live ? kPanelAccentColor : kPanelRuleColor).name(QColor::HexRgb)));
    QColor captionColor = tile.color;
    captionColor.setAlphaF(live ? 1.0f : 0.75f);
    // The lower corners follow the inside of the card's border: a radius of 4 less a width of 3
    // gives 1 when live, and 4 less 1 gives 3 otherwise. HexArgb is needed to carry the alpha set
    // above.
    tile.caption->setStyleSheet(
        u"#SongSlideCaption{background:%1;border-bottom-left-radius:%2px;border-bottom-right-radius:%2px;}"_s.arg(
            captionColor.name(QColor::HexArgb), QString::number(live ? 1 : 3)));
    // The card's thick border marks the live tile; the picture adds only its badge.
    tile.thumb->live = live;
    tile.thumb->liveOutline = false;
    tile.thumb->update();
}

// Skips tiles whose state is unchanged, as setting a style sheet makes Qt work out the widget's
// style again. Going from one slide to the next thus restyles just the tile left and the tile
// reached. With the placeholder showing, the list is empty and nothing happens.
void SongWorkspace::refreshLiveTiles()
{
    const LiveView view = liveView();
    for (const SongTile& tile : std::as_const(tiles)) {
        const bool live = isTileLive(tile, view);
        if (live != tile.thumb->live)
            applyTileStyle(tile, live);
    }
}

} // namespace ryx
