/*
 * Builds and drives the collapsible media tray: a header of kind chips, search and view controls
 * above a body with a playlist rail and the asset grid. User input changes filter fields such as
 * kindFilter, railMode and favouritesOnly and then calls refreshGrid; shownAssetIds turns those
 * fields and the search text into an ordered list of ids. Engine and audio signals go through
 * queued refreshes instead, so several in a row cost one update. Height and collapsed state are
 * kept in QSettings, and file work runs in tasks that are cancelled at quit and on destruction.
 */
#include "workspaces/mediatray/MediaTray.h"

#include "appcommon/DeleteRouter.h"
#include "engine/KelvaneEngine.h"
#include "engine/audio/AudioPlayout.h"
#include "engine/media/MediaPlayout.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"
#include "workspaces/mediatray/ClickRow.h"
#include "workspaces/mediatray/TrayGrip.h"
#include "workspaces/mediatray/TrayTasks.h"
#include "workspaces/mediatray/VideoThumbnailer.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kHeaderHeight = 32;
constexpr int kChromeHeight = 41; // header 32, grip 8, divider 1
constexpr int kMinTrayHeight = 140;
constexpr int kMaxTrayHeight = 280;
constexpr int kDefaultTrayHeight = 200;
constexpr int kRecentsShown = 30;
const QColor kDivider(42, 42, 42);
const QColor kFavouriteYellow(255, 214, 10);

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

// A fraction of 0..1 as the colour's alpha byte, rounded: 0.12 is 0x1f, 0.18 is 0x2e.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlpha(qRound(alpha * 255.0));
    return color;
}

// The default colour name drops the alpha, so the #AARRGGBB form is used; white(140), for example,
// becomes #8cffffff, which style sheets read as translucent.
QString argb(const QColor& color)
{
    return color.name(QColor::HexArgb);
}

QLabel* iconLabel(const QString& icon, const QColor& color, int size)
{
    auto* label = new QLabel;
    label->setPixmap(tintedSvgPixmap(icon, color, size));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet(u"background:transparent;"_s);
    return label;
}

QLabel* caption(const QString& text, int pixelSize, double spacing, const QColor& color)
{
    QLabel* label = makeMonoCaption(text, pixelSize, spacing, color);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QToolButton* ghostButton(const QString& icon, const QColor& color, int size)
{
    auto* button = new QToolButton;
    button->setObjectName(u"IconGhost"_s);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(tintedSvgIcon(icon, color, size));
    button->setIconSize(QSize(size, size));
    return button;
}

QFrame* verticalLine()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setStyleSheet(u"color:%1;"_s.arg(kDivider.name()));
    return line;
}

// Only marked for translation here and translated by tr() when the rail is built. The position is
// the railMode value: 0 All, 1 Favorites, 2 Recents. The icons below, the row counts in
// updateCounts and the tests in shownAssetIds rely on the same order.
const char* const kLibraryViewNames[] = {QT_TRANSLATE_NOOP("ryx::MediaTray", "All"),
                                         QT_TRANSLATE_NOOP("ryx::MediaTray", "Favorites"),
                                         QT_TRANSLATE_NOOP("ryx::MediaTray", "Recents")};
const char* const kLibraryViewIcons[] = {"tray.full", "star.fill", "clock"};

} // namespace

// The number is the integer value of an asset's kind, as updateCounts and shownAssetIds cast it.
// Any other number gives an empty text.
QString mediaKindLabel(int kind)
{
    switch (kind) {
    case 0: return MediaTray::tr("Photo");
    case 1: return MediaTray::tr("Video");
    case 2: return MediaTray::tr("Motion");
    case 3: return MediaTray::tr("Audio");
    case 4: return MediaTray::tr("Slides");
    default: return QString();
    }
}

// Each title is a whole string and not put together from the kind's label, so a translation can
// fit its grammar to the word.
QString mediaKindEmptyTitle(int kind)
{
    switch (kind) {
    case 0: return MediaTray::tr("No Photos yet");
    case 1: return MediaTray::tr("No Videos yet");
    case 2: return MediaTray::tr("No Motions yet");
    case 3: return MediaTray::tr("No Audio yet");
    case 4: return MediaTray::tr("No Slides yet");
    default: return QString();
    }
}

// The table is built once, on the first call. It needs one entry for each kind below
// kMediaKindCount, since that constant is the bound the index is checked against.
QString mediaKindIconName(int kind)
{
    static const QString icons[] = {u"photo"_s, u"play.rectangle"_s, u"sparkles.rectangle.stack"_s, u"waveform"_s,
                                    u"rectangle.stack"_s};
    return kind >= 0 && kind < kMediaKindCount ? icons[kind] : QString();
}

// The order matters: the widgets are built first, then the stored height and collapsed state are
// applied to them, then the signals are connected, and only then are the chips, rows and grid
// filled.
MediaTray::MediaTray(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
    , engine(engine)
{
    setObjectName(u"MediaTray"_s);
    setAttribute(Qt::WA_StyledBackground);
    tasks = new TrayTasks;
    // Gone only after the child widgets, whose destruction may still reach the tray.
    connect(this, &QObject::destroyed, [owned = tasks] { delete owned; });
    // At quit the tray may still exist, so the tasks are stopped from this signal and not only
    // from the destructor.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MediaTray::finishTasksForQuit);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    grip = new TrayGrip;
    grip->setObjectName(u"TrayGrip"_s);
    layout->addWidget(grip);

    buildHeader();
    layout->addWidget(header);
    // Measured once, while all chip texts are still shown. Measuring again after they are hidden
    // would give a smaller width and move the threshold fitHeaderToWidth compares with.
    headerNaturalWidth = header->sizeHint().width();

    auto* divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(u"background:%1;"_s.arg(kDivider.name()));
    headerDivider = divider;
    layout->addWidget(headerDivider);

    body = new QWidget;
    auto* bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    bodyLayout->addWidget(buildRailColumn());
    bodyLayout->addWidget(verticalLine());
    contentArea = buildContentArea();
    bodyLayout->addWidget(contentArea, 1);
    layout->addWidget(body, 1);

    // A value that is not a number reads as 0 and so becomes the least height.
    trayHeight = std::clamp(QSettings().value(u"media/trayHeight"_s, kDefaultTrayHeight).toInt(), kMinTrayHeight,
                            kMaxTrayHeight);
    // Must follow the reading of trayHeight, because setCollapsed fixes the widget's height from
    // it. It also writes the same value back to the settings.
    setCollapsed(QSettings().value(u"media/collapsed"_s, false).toBool());

    wireTray();
    updateKindChips();
    updateLibraryRows();
    refreshGrid();
}

MediaTray::~MediaTray()
{
    // Taking the window down moves the focus off an open rename editor, whose
    // editingFinished would otherwise commit into a tray already half destroyed.
    detachRenameEditor();
    // The task object itself is not deleted here; the destroyed connection made in the constructor
    // does that later.
    tasks->cancelAll();
}

// Cancels first, so that tasks which look at the flag can end early, and then waits for a limited
// time. A task stuck in a blocking file call may outlast the wait; that is logged and does not
// hold up the quit.
void MediaTray::finishTasksForQuit()
{
    tasks->cancelAll();
    if (!tasks->waitForAll(kTrayQuitWaitMs))
        qWarning("The media tray left %d file task(s) running at quit.", tasks->runningCount());
}

// Creates the header's widgets without connecting them; wireTray does that once the body exists
// too. Setting start values here therefore triggers no refresh.
void MediaTray::buildHeader()
{
    header = new QWidget;
    header->setObjectName(u"MediaTrayHeader"_s);
    header->setFixedHeight(kHeaderHeight);
    // Its contents would otherwise make the header's width the main window's least width,
    // and the tray could never become narrow enough to drop the chip texts.
    header->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 6, 16, 6);
    row->setSpacing(8);

    collapseButton = ghostButton(u"chevron.down"_s, white(140), 12);
    collapseButton->setFixedWidth(16);
    collapseButton->setStyleSheet(u"border:none;background:transparent;"_s);
    collapseButton->setToolTip(tr("Collapse / expand the media tray"));
    row->addWidget(collapseButton);
    row->addWidget(iconLabel(u"photo.stack"_s, defaultAccentColor(), 12));
    row->addWidget(caption(tr("MEDIA"), 10, 2, white(153)));
    row->addSpacing(4);
    auto* line = verticalLine();
    line->setFixedHeight(16);
    row->addWidget(line);
    row->addSpacing(4);

    // A chip's place in each of the four chip lists is its kind number, so the lists must be
    // appended together and in this order.
    for (int kind = 0; kind < kMediaKindCount; ++kind) {
        auto* chip = new ClickRow;
        chip->setObjectName(u"MediaKindChip%1"_s.arg(kind));
        chip->setCursor(Qt::PointingHandCursor);
        chip->setToolTip(mediaKindLabel(kind));
        auto* chipLayout = new QHBoxLayout(chip);
        chipLayout->setContentsMargins(8, 3, 8, 3);
        chipLayout->setSpacing(4);
        QLabel* icon = iconLabel(mediaKindIconName(kind), white(140), 12);
        const QString text = mediaKindLabel(kind).toUpper();
        QLabel* label = caption(text, 9, 1, white(140));
        // Room for the letter spacing the advance leaves out, so no chip text is cut.
        label->setMinimumWidth(int(QFontMetricsF(label->font()).horizontalAdvance(text) + text.size()) + 12);
        QLabel* count = caption(u"0"_s, 8, 0, white(102));
        chipLayout->addWidget(icon);
        chipLayout->addWidget(label);
        chipLayout->addWidget(count);
        row->addWidget(chip);
        chipRows.append(chip);
        chipIcons.append(icon);
        chipTexts.append(label);
        chipCounts.append(count);
    }

    searchField = new QLineEdit;
    searchField->setObjectName(u"MediaSearch"_s);
    searchField->setPlaceholderText(tr("Search media…"));
    searchField->setFont(uiFont(11));
    searchField->setFrame(false);
    searchField->addAction(tintedSvgIcon(u"magnifyingglass"_s, white(115), 12), QLineEdit::LeadingPosition);
    searchField->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The fixed width is computed from the translated placeholder, so a longer translation widens
    // the field instead of being cut.
    searchField->setFixedWidth(
        int(QFontMetricsF(searchField->font()).horizontalAdvance(searchField->placeholderText())) + 52);
    searchField->setStyleSheet(
        u"#MediaSearch{background:%1;border-radius:4px;color:white;border:none;padding:3px 6px;}"_s.arg(
            QColor(26, 26, 26).name()));
    row->addWidget(searchField);

    favouritesButton = ghostButton(u"star"_s, white(140), 13);
    favouritesButton->setToolTip(tr("Show favorites only"));
    row->addWidget(favouritesButton);

    addFilesButton = new ClickRow;
    addFilesButton->setObjectName(u"AddFiles"_s);
    addFilesButton->setCursor(Qt::PointingHandCursor);
    addFilesButton->setStyleSheet(u"#AddFiles{background:%1;border-radius:4px;}"_s.arg(argb(withAlpha(defaultAccentColor(), 0.12))));
    auto* addLayout = new QHBoxLayout(addFilesButton);
    addLayout->setContentsMargins(8, 3, 8, 3);
    addLayout->setSpacing(4);
    addLayout->addWidget(iconLabel(u"plus"_s, white(191), 12));
    addLayout->addWidget(caption(tr("ADD FILES"), 9, 1, white(191)));
    row->addWidget(addFilesButton);

    // Pushes the size slider, view button and total to the right edge.
    row->addStretch();
    row->addWidget(iconLabel(u"minus.magnifyingglass"_s, white(89), 12));
    thumbSlider = new QSlider(Qt::Horizontal);
    thumbSlider->setObjectName(u"MediaThumbSize"_s);
    // wireTray divides the value by 100, so the range means a scale of 0.7 to 1.7 and the start
    // value of 100 means 1.0.
    thumbSlider->setRange(70, 170);
    thumbSlider->setValue(100);
    thumbSlider->setFixedWidth(70);
    thumbSlider->setToolTip(tr("Thumbnail size"));
    row->addWidget(thumbSlider);

    viewModeButton = ghostButton(u"square.grid.2x2"_s, white(178), 13);
    row->addWidget(viewModeButton);
    totalLabel = caption(tr("%1 total").arg(0), 9, 0, white(102));
    totalLabel->setObjectName(u"MediaTotal"_s);
    row->addWidget(totalLabel);
}

// Stacks a fixed caption row over a scroll area, so the button for new nodes stays in reach
// however long the playlist tree grows. The scrolled part holds the library rows, then the tree,
// then a drop area.
QWidget* MediaTray::buildRailColumn()
{
    auto* rail = new QWidget;
    rail->setObjectName(u"MediaRail"_s);
    rail->setAttribute(Qt::WA_StyledBackground);
    rail->setFixedWidth(200);
    rail->setStyleSheet(u"#MediaRail{background:#141414;}"_s);
    auto* railLayout = new QVBoxLayout(rail);
    railLayout->setContentsMargins(0, 0, 0, 0);
    railLayout->setSpacing(0);

    auto* railHeader = new QWidget;
    railHeader->setStyleSheet(u"background:transparent;"_s);
    auto* headerRow = new QHBoxLayout(railHeader);
    headerRow->setContentsMargins(12, 6, 12, 6);
    headerRow->setSpacing(6);
    headerRow->addWidget(caption(tr("PLAYLISTS"), 9, 1.5, white(115)));
    headerRow->addStretch();
    newNodeButton = ghostButton(u"plus.circle"_s, withAlpha(defaultAccentColor(), 0.85), 13);
    newNodeButton->setFixedSize(18, 18);
    newNodeButton->setStyleSheet(u"QToolButton{border:none;background:transparent;}"
                                 "QToolButton::menu-indicator{image:none;width:0;}"_s);
    newNodeButton->setToolTip(tr("New playlist, folder or smart playlist"));
    // The press opens the menu directly. The menu is still empty here and gets its entries from
    // the aboutToShow handler in wireTray.
    newNodeButton->setPopupMode(QToolButton::InstantPopup);
    newNodeMenu = new QMenu(newNodeButton);
    newNodeButton->setMenu(newNodeMenu);
    headerRow->addWidget(newNodeButton);
    railLayout->addWidget(railHeader);

    auto* divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(u"background:%1;"_s.arg(kDivider.name()));
    railLayout->addWidget(divider);

    auto* scroll = new QScrollArea;
    // Lets the rail body follow the viewport's width and fill its height when the rows are few,
    // which gives the drop area below its room.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(u"QScrollArea{background:transparent;}"_s);
    auto* railBody = new QWidget;
    railBody->setObjectName(u"MediaRailBody"_s);
    railBody->setStyleSheet(u"#MediaRailBody{background:transparent;}"_s);
    auto* bodyLayout = new QVBoxLayout(railBody);
    bodyLayout->setContentsMargins(0, 4, 0, 4);
    bodyLayout->setSpacing(1);

    // As with the chips, the position in the four library lists is the view number, which is
    // compared with railMode.
    for (int view = 0; view < kLibraryViewCount; ++view) {
        auto* row = new ClickRow;
        row->setObjectName(u"MediaLibraryRow%1"_s.arg(view));
        row->setCursor(Qt::PointingHandCursor);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(12, 5, 12, 5);
        rowLayout->setSpacing(6);
        QLabel* icon = iconLabel(QString::fromLatin1(kLibraryViewIcons[view]), white(140), 13);
        auto* name = new QLabel(tr(kLibraryViewNames[view]));
        name->setFont(uiFont(12));
        name->setStyleSheet(u"color:rgba(255,255,255,0.75);background:transparent;"_s);
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        QLabel* count = caption(u"0"_s, 9, 0, white(102));
        rowLayout->addWidget(icon);
        rowLayout->addWidget(name);
        rowLayout->addStretch();
        rowLayout->addWidget(count);
        bodyLayout->addWidget(row);
        libraryRows.append(row);
        libraryIcons.append(icon);
        libraryNames.append(name);
        libraryCounts.append(count);
    }

    // Only the empty container and its layout are made here, placed so that the tree's rows stay
    // between the library rows and the drop area.
    railTree = new QWidget;
    railTree->setObjectName(u"MediaRailTree"_s);
    railTree->setStyleSheet(u"background:transparent;"_s);
    railTreeLayout = new QVBoxLayout(railTree);
    railTreeLayout->setContentsMargins(0, 0, 0, 0);
    railTreeLayout->setSpacing(1);
    bodyLayout->addWidget(railTree);

    // The stretch gives this area all the height left under the rows, and the least height of 36
    // keeps a strip to drop on when the rows fill the rail.
    QWidget* dropArea = makeRailDropArea();
    dropArea->setMinimumHeight(36);
    dropArea->setStyleSheet(u"background:transparent;"_s);
    bodyLayout->addWidget(dropArea, 1);

    scroll->setWidget(railBody);
    railLayout->addWidget(scroll, 1);
    return rail;
}

// Connects everything in one place and runs after the header, rail and content area are built,
// because it uses their widgets without null checks. The engine, its media playout and the audio
// playout may each be missing; their signals are then left unconnected.
void MediaTray::wireTray()
{
    grip->onDrag = [this](int distance) { dragGrip(distance); };
    grip->onRelease = [this] { releaseGrip(); };

    connect(collapseButton, &QToolButton::clicked, this, [this] { setCollapsed(!collapsed); });
    for (int kind = 0; kind < kMediaKindCount; ++kind)
        connect(chipRows[kind], &ClickRow::clicked, this, [this, kind] { selectKind(kind); });
    // Every keystroke refills the grid; the rail keeps its rows, since they do not change.
    connect(searchField, &QLineEdit::textChanged, this, [this] { refreshGrid(); });
    connect(favouritesButton, &QToolButton::clicked, this, &MediaTray::toggleFavouritesOnly);
    connect(addFilesButton, &ClickRow::clicked, this, &MediaTray::addFiles);
    connect(thumbSlider, &QSlider::valueChanged, this, [this](int value) {
        thumbScale = value / 100.0;
        refreshGrid();
    });
    connect(viewModeButton, &QToolButton::clicked, this, &MediaTray::toggleListView);
    // Emptied and refilled at each opening, because the entries depend on what newNodeParent()
    // returns at that moment.
    connect(newNodeMenu, &QMenu::aboutToShow, this, [this] {
        newNodeMenu->clear();
        fillNewMenu(newNodeMenu, newNodeParent());
    });
    for (int view = 0; view < kLibraryViewCount; ++view)
        connect(libraryRows[view], &ClickRow::clicked, this, [this, view] { selectLibraryView(view); });

    // The content area holds the grid and the empty state, whose labels take no focus.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)}) {
        // The shortcut works only while the focus is inside the content area. Delete and Backspace
        // typed in the header's search field therefore still edit the text and do not delete
        // assets.
        auto* shortcut = new QShortcut(key, contentArea);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, &MediaTray::deleteSelectedAssets);
    }
    // Gives the shared router the same handler as the two shortcuts, so both ways end in
    // deleteSelectedAssets.
    DeleteRouter::instance().registerContext(DeleteRouter::MediaBin, this, [this] { deleteSelectedAssets(); });

    if (engine) {
        // A change of the library can alter which tiles exist, so it asks for a full refresh; the
        // live, background and audio signals ask only for new badges.
        connect(engine, &KelvaneEngine::mediaChanged, this, &MediaTray::scheduleRefresh);
        connect(engine, &KelvaneEngine::liveChanged, this, &MediaTray::scheduleBadgeRefresh);
        connect(engine, &KelvaneEngine::backgroundMediaChanged, this, &MediaTray::scheduleBadgeRefresh);
        if (engine->mediaPlayout)
            connect(engine->mediaPlayout, &MediaPlayout::runningChanged, this, &MediaTray::rebuildRail);
    }
    if (AudioPlayout* audio = AudioPlayout::instance())
        connect(audio, &AudioPlayout::changed, this, &MediaTray::scheduleBadgeRefresh);

    mediaCheckTimer = new QTimer(this);
    mediaCheckTimer->setInterval(4000);
    connect(mediaCheckTimer, &QTimer::timeout, this, &MediaTray::checkMediaFiles);
    mediaCheckTimer->start();
    // Runs the first check as soon as the event loop is reached, instead of in the constructor or
    // after the first 4 seconds.
    QTimer::singleShot(0, this, &MediaTray::checkMediaFiles);

    thumbnailer = new VideoThumbnailer(this);
    // The result is stored through the engine and not put on the tile directly.
    connect(thumbnailer, &VideoThumbnailer::ready, this,
            [this](const QString& assetId, const QString& thumbPath, qint64 durationMs) {
                if (engine)
                    engine->setMediaAssetThumbnail(assetId, thumbPath, durationMs);
            });

    // Queued because the tray has not been laid out in its window yet, so its width here says
    // nothing about the room for the chip texts.
    QMetaObject::invokeMethod(this, &MediaTray::fitHeaderToWidth, Qt::QueuedConnection);
}

// Hides everything but the header, turns the arrow and stores the state. The collapsed field must
// be set before applyFixedHeight, which reads it. The body is hidden and not destroyed, so it
// keeps its contents.
void MediaTray::setCollapsed(bool c)
{
    collapsed = c;
    body->setVisible(!c);
    headerDivider->setVisible(!c);
    grip->setVisible(!c);
    collapseButton->setIcon(tintedSvgIcon(c ? u"chevron.up"_s : u"chevron.down"_s, white(140), 12));
    applyFixedHeight();
    QSettings().setValue(u"media/collapsed"_s, c);
}

// trayHeight is the body's height alone. At the default of 200 the open tray is 200 + 41 = 241
// pixels high, and collapsed it is 32.
void MediaTray::applyFixedHeight()
{
    setFixedHeight(collapsed ? kHeaderHeight : trayHeight + kChromeHeight);
}

// The distance counts from the start of the drag and not from the last move, so it is taken off
// the height the drag began with. Starting at 200, a distance of -50 gives 250, and -120 gives
// 320, which is cut to 280.
void MediaTray::dragGrip(int distance)
{
    // Zero means that no drag is under way. It cannot be mistaken for a real height, since the
    // clamp keeps trayHeight at 140 or more.
    if (gripStartHeight == 0)
        gripStartHeight = trayHeight;
    // Upwards is a negative distance and enlarges the tray.
    trayHeight = std::clamp(gripStartHeight - distance, kMinTrayHeight, kMaxTrayHeight);
    applyFixedHeight();
}

// Ends the drag, so that the next one takes a new start height, and stores the height once here
// instead of at every move.
void MediaTray::releaseGrip()
{
    gripStartHeight = 0;
    QSettings().setValue(u"media/trayHeight"_s, trayHeight);
}

void MediaTray::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitHeaderToWidth();
}

// Shows or hides all chip texts together; icons and counts stay, and the tool tips still name the
// kinds.
void MediaTray::fitHeaderToWidth()
{
    // Nothing can be compared until the constructor has built and measured the header.
    if (!header || headerNaturalWidth <= 0)
        return;
    const bool roomy = width() >= headerNaturalWidth;
    for (QLabel* text : std::as_const(chipTexts))
        text->setVisible(roomy);
}

// A chip can be clicked while the tray is collapsed, so the tray opens to show the result. The
// kind is remembered in every view, but shownAssetIds applies it only in All.
void MediaTray::selectKind(int kind)
{
    kindFilter = kind;
    if (collapsed)
        setCollapsed(false);
    updateKindChips();
    refreshGrid();
}

// Leaves any playlist or folder, so that only a library view is selected. railMode is 0 to 2
// afterwards; -1 stands for a shown playlist.
void MediaTray::selectLibraryView(int view)
{
    selectedFolderId.clear();
    railMode = view;
    selectedPlaylistId.clear();
    updateLibraryRows();
    refreshGrid();
}

// This switch is separate from the Favorites view: it narrows whatever the rail shows, a playlist
// or Recents included.
void MediaTray::toggleFavouritesOnly()
{
    favouritesOnly = !favouritesOnly;
    favouritesButton->setIcon(favouritesOnly ? tintedSvgIcon(u"star.fill"_s, kFavouriteYellow, 13)
                                             : tintedSvgIcon(u"star"_s, white(140), 13));
    refreshGrid();
}

void MediaTray::toggleListView()
{
    listView = !listView;
    // The icon shows the mode now in use, not the one a click would bring.
    viewModeButton->setIcon(tintedSvgIcon(listView ? u"list.bullet"_s : u"square.grid.2x2"_s, white(178), 13));
    refreshGrid();
}

void MediaTray::updateKindChips()
{
    const QString selectedChip = u"background:%1;border-radius:4px;"_s.arg(argb(withAlpha(defaultAccentColor(), 0.12)));
    for (int kind = 0; kind < chipRows.size(); ++kind) {
        const bool selected = kind == kindFilter;
        const QColor colour = white(selected ? 255 : 140);
        chipRows[kind]->setStyleSheet(selected ? selectedChip : u"background:transparent;"_s);
        chipTexts[kind]->setStyleSheet(u"color:%1;background:transparent;"_s.arg(argb(colour)));
        // A pixmap does not follow a style sheet colour, so the icon is tinted anew to match the
        // text.
        chipIcons[kind]->setPixmap(tintedSvgPixmap(mediaKindIconName(kind), colour, 12));
    }
}

void MediaTray::updateLibraryRows()
{
    const QString selectedRow = u"background:%1;"_s.arg(argb(withAlpha(defaultAccentColor(), 0.18)));
    for (int view = 0; view < libraryRows.size(); ++view) {
        // While a playlist is shown railMode is -1, which matches no row, so every library row is
        // drawn unselected.
        const bool selected = view == railMode;
        libraryRows[view]->setStyleSheet(selected ? selectedRow : u"background:transparent;"_s);
        libraryIcons[view]->setPixmap(tintedSvgPixmap(QString::fromLatin1(kLibraryViewIcons[view]),
                                                      selected ? defaultAccentColor() : white(140), 13));
        libraryNames[view]->setStyleSheet(
            u"color:%1;background:transparent;"_s.arg(argb(white(selected ? 255 : 191))));
    }
}

// Merges requests: the first one posts a call to the event loop and later ones return at once
// while it is pending. Ten mediaChanged signals from one loop of changes thus lead to one
// refreshGrid. The posted call is dropped if the tray is destroyed first.
void MediaTray::scheduleRefresh()
{
    if (refreshQueued)
        return;
    refreshQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A direct refresh since the ask has already shown this state.
            if (!refreshQueued)
                return;
            // Counts only queued runs that go on to the grid, neither direct refreshes nor runs
            // skipped above.
            ++queuedRefreshRuns;
            refreshGrid();
            refreshQueued = false;
        },
        Qt::QueuedConnection);
}

// Merges requests like scheduleRefresh, but for the lighter update of the badges alone.
void MediaTray::scheduleBadgeRefresh()
{
    if (badgeRefreshQueued)
        return;
    badgeRefreshQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the work, so a request made while the badges are being updated posts
            // a new run.
            badgeRefreshQueued = false;
            // A full refresh still pending makes a separate badge pass needless.
            if (!refreshQueued)
                refreshTileBadges();
        },
        Qt::QueuedConnection);
}

// Counts over the whole library, whatever the search, view or favourites switch, so the numbers
// stay the same while the user filters.
void MediaTray::updateCounts()
{
    if (!engine)
        return;
    const QList<MediaAsset>& assets = engine->mediaLibrary.assets;
    int kinds[kMediaKindCount] = {};
    int favourites = 0;
    int used = 0;
    for (const MediaAsset& asset : assets) {
        const int kind = static_cast<int>(asset.kind);
        // The kind is used as an array index, so it is checked first. An asset of another kind
        // still counts in the total.
        if (kind >= 0 && kind < kMediaKindCount)
            ++kinds[kind];
        favourites += asset.isFavorite ? 1 : 0;
        used += asset.lastUsedAt > 0 ? 1 : 0;
    }
    for (int kind = 0; kind < chipCounts.size(); ++kind)
        chipCounts[kind]->setText(QString::number(kinds[kind]));
    totalLabel->setText(tr("%1 total").arg(assets.size()));
    // Must stay in the order of the views: All, Favorites, Recents.
    const int rowCounts[kLibraryViewCount] = {int(assets.size()), favourites, used};
    for (int view = 0; view < libraryCounts.size(); ++view)
        libraryCounts[view]->setText(QString::number(rowCounts[view]));
}

// Drops selected ids that the library no longer knows, as after a playlist is deleted. If that
// playlist was being shown, the tray goes back to All and the library rows are restyled. Folders
// are looked up with findPlaylist as well.
void MediaTray::upkeepSelection()
{
    if (!engine)
        return;
    const MediaLibrary& library = engine->mediaLibrary;
    if (!selectedPlaylistId.isEmpty() && !library.findPlaylist(selectedPlaylistId)) {
        selectedPlaylistId.clear();
        if (railMode == -1) {
            railMode = 0;
            updateLibraryRows();
        }
    }
    if (!selectedFolderId.isEmpty() && !library.findPlaylist(selectedFolderId))
        selectedFolderId.clear();
}

// Works in two stages: the rail's choice gives the candidates and their order, then the kind,
// favourites and search filters take some out without reordering the rest. The pointers refer into
// the library's list and are used only inside this call; what is returned are ids.
QStringList MediaTray::shownAssetIds() const
{
    QStringList ids;
    if (!engine)
        return ids;
    const MediaLibrary& library = engine->mediaLibrary;
    // Both sides are lowercased and outer spaces are dropped, so " Intro " finds "Summer intro". A
    // search of spaces alone filters nothing.
    const QString search = searchField->text().trimmed().toLower();

    QList<const MediaAsset*> candidates;
    // If railMode is -1 but the playlist is not found, the branch for the whole library runs and
    // no kind filter applies. upkeepSelection avoids this state by leaving -1 when a selected
    // playlist disappears.
    const MediaPlaylist* playlist = railMode == -1 ? library.findPlaylist(selectedPlaylistId) : nullptr;
    if (playlist) {
        // One pass builds the index, so a long playlist does not search the whole library for each
        // entry.
        QHash<QString, const MediaAsset*> byId;
        byId.reserve(library.assets.size());
        for (const MediaAsset& asset : library.assets)
            byId.insert(asset.id, &asset);
        // Keeps the playlist's own order. An id listed twice gives two tiles, and an id the
        // library lacks is skipped.
        for (const QString& id : playlist->assetIds) {
            if (const MediaAsset* asset = byId.value(id))
                candidates.append(asset);
        }
    } else {
        for (const MediaAsset& asset : library.assets) {
            // Recents takes only assets that have been used, which a lastUsedAt above 0 marks.
            if (railMode != 2 || asset.lastUsedAt > 0)
                candidates.append(&asset);
        }
        if (railMode == 2) {
            // Latest use first. The stable sort keeps assets with equal times in library order, so
            // tiles do not swap places between refreshes.
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const MediaAsset* a, const MediaAsset* b) { return a->lastUsedAt > b->lastUsedAt; });
            // The cut comes before the filters below, so a search in Recents looks only through
            // the 30 latest assets and does not bring up older ones.
            if (candidates.size() > kRecentsShown)
                candidates.resize(kRecentsShown);
        }
    }

    for (const MediaAsset* asset : std::as_const(candidates)) {
        // Inside All the chips are exclusive tabs; Recents and playlists show every kind.
        if (!playlist && railMode == 0 && static_cast<int>(asset->kind) != kindFilter)
            continue;
        if (!playlist && railMode == 1 && !asset->isFavorite)
            continue;
        // Applies to playlists too, unlike the two tests above.
        if (favouritesOnly && !asset->isFavorite)
            continue;
        if (!search.isEmpty() && !asset->name.toLower().contains(search))
            continue;
        ids.append(asset->id);
    }
    return ids;
}

} // namespace ryx
