/*
 * Builds the sidebar, a song library above a cue plan, and ties it to the engine. The fixed
 * widgets are made once in buildLayout; after that the engine's signals lead either to a new
 * library count or, through requestCueRebuild, to a cue list built anew, while the two headers
 * just hide or show their part. Editors come in as opener functions, and an action whose opener is
 * unset is disabled or does nothing. The constructor's order matters, as the later steps use the
 * widgets the first one makes.
 */
#include "panels/cueplan/CuePlanSidebar.h"

#include "appcommon/DeleteRouter.h"
#include "engine/KelvaneEngine.h"
#include "panels/PanelColors.h"
#include "panels/PanelWidgets.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

CuePlanSidebar::CuePlanSidebar(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
    , engine(engine)
{
    buildLayout();
    connectEngine();
    QObject* owner = this;
    // Two contexts share the router; a click on a cue row makes ServiceList the current one.
    DeleteRouter::instance().registerContext(DeleteRouter::LibraryList, owner, [this] { songList->deleteSelectedSongs(); });
    DeleteRouter::instance().registerContext(DeleteRouter::ServiceList, owner, [this] { deleteSelectedCues(); });
    updateLibraryCount();
    // The engine may already hold songs and cues, and its signals report later changes only, so
    // the first fill is done by hand.
    rebuildCues();
}

// The cue menu and editCue test the opener each time they run, so it can be set at any time and
// needs no rebuild.
void CuePlanSidebar::setCueEditorOpener(CueEditorOpener opener)
{
    m_cueEditorOpener = std::move(opener);
}

void CuePlanSidebar::setArrangementEditorOpener(CueEditorOpener opener)
{
    m_arrangementEditorOpener = std::move(opener);
}

void CuePlanSidebar::setSongEditorOpener(SongEditorOpener opener)
{
    // Copied for the New Song button first, then moved into the song list; the other way round,
    // the button would be left with a moved-from function.
    m_songEditorOpener = opener;
    songList->setSongEditorOpener(std::move(opener));
    updateSongEditorState();
}

// Both label pointers are set before returning: the caller keeps the chevron to swap its picture
// on a toggle and the count to fill it later. Margins and style are left to the caller, who may
// also add to the row's end, as the library does with its New Song button.
QToolButton* CuePlanSidebar::makeHeaderButton(const QString& iconName, const QString& caption, int captionPixelSize,
                                              const QColor& captionColor, int minimumHeight, QLabel** chevron,
                                              QLabel** count)
{
    QToolButton* header = makeCueHeader(minimumHeight);
    auto* row = new QHBoxLayout(header);
    row->setSpacing(6);
    *chevron = makeIconLabel(u"chevron.down"_s, panelWhite(140), 12);
    row->addWidget(*chevron);
    row->addWidget(makeIconLabel(iconName, kPanelAccentColor, 12));
    row->addWidget(makePanelCaption(caption, captionPixelSize, 2, captionColor, false));
    row->addStretch(1);
    *count = makePanelCaption(QString(), 10, 0, panelWhite(102), false);
    row->addWidget(*count);
    return header;
}

void CuePlanSidebar::buildLayout()
{
    setObjectName(u"Sidebar"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QToolButton* libraryHeader = makeHeaderButton(u"books.vertical"_s, tr("LIBRARY"), 11, panelWhite(153), 34,
                                                  &m_libraryChevron, &libraryCount);
    libraryHeader->setStyleSheet(u"QToolButton#CueHeader{background:transparent;border:none;text-align:left;}"_s);
    libraryHeader->layout()->setContentsMargins(12, 8, 16, 8);
    m_newSongButton = new QToolButton;
    m_newSongButton->setFixedSize(20, 20);
    m_newSongButton->setIcon(tintedSvgIcon(u"plus.circle"_s, kPanelAccentColor, 13));
    m_newSongButton->setIconSize(QSize(13, 13));
    m_newSongButton->setToolTip(tr("New song (Ctrl+N)"));
    m_newSongButton->setStyleSheet(u"QToolButton{background:transparent;border:none;}"_s);
    m_newSongButton->setCursor(Qt::PointingHandCursor);
    libraryHeader->layout()->addWidget(m_newSongButton);
    connect(m_newSongButton, &QToolButton::clicked, this, [this] {
        if (m_songEditorOpener)
            m_songEditorOpener(this, QString());
    });
    connect(libraryHeader, &QToolButton::clicked, this, &CuePlanSidebar::toggleLibrary);
    column->addWidget(libraryHeader);

    libraryBody = new QWidget;
    libraryBody->setObjectName(u"Sidebar"_s);
    auto* bodyColumn = new QVBoxLayout(libraryBody);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(0);

    auto* searchRow = new QWidget;
    searchRow->setObjectName(u"Sidebar"_s);
    searchRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* searchRowLayout = new QHBoxLayout(searchRow);
    searchRowLayout->setContentsMargins(8, 6, 8, 6);
    searchRowLayout->setSpacing(0);
    auto* searchBox = new QWidget;
    searchBox->setObjectName(u"SearchBox"_s);
    searchBox->setStyleSheet(u"#SearchBox{background:%1;border-radius:4px;}"_s.arg(kPanelCardColor.name()));
    auto* searchBoxLayout = new QHBoxLayout(searchBox);
    searchBoxLayout->setContentsMargins(8, 4, 8, 4);
    searchBoxLayout->setSpacing(6);
    searchBoxLayout->addWidget(makeIconLabel(u"magnifyingglass"_s, panelWhite(102), 12));
    searchEdit = new QLineEdit;
    searchEdit->setPlaceholderText(tr("Search title or lyrics..."));
    searchEdit->setFont(uiFont(11));
    searchEdit->setFrame(false);
    searchEdit->setStyleSheet(u"background:transparent;color:white;"_s);
    searchBoxLayout->addWidget(searchEdit, 1);
    searchRowLayout->addWidget(searchBox);
    bodyColumn->addWidget(searchRow);
    bodyColumn->addWidget(makePanelRule());

    auto* songScroll = new QScrollArea;
    songScroll->setWidgetResizable(true);
    songScroll->setFrameShape(QFrame::NoFrame);
    songScroll->setMaximumHeight(280);
    songList = new LibrarySongList(engine);
    songList->setObjectName(u"Sidebar"_s);
    songScroll->setWidget(songList);
    bodyColumn->addWidget(songScroll);
    // The library and the order share the column's height (the library up to its list's
    // limit), so neither is squeezed to a row or two by the other.
    column->addWidget(libraryBody, 1);
    column->addWidget(makePanelRule());

    QToolButton* cueHeader = makeHeaderButton(u"list.bullet.rectangle"_s, tr("CUE"), 10, panelWhite(140), 32,
                                              &m_cueChevron, &cueCount);
    cueHeader->setProperty("ryxRole", u"cueCollapseToggle"_s);
    cueHeader->setStyleSheet(
        u"QToolButton#CueHeader{background:%1;border:none;text-align:left;}"_s.arg(kPanelDeepestColor.name()));
    cueHeader->layout()->setContentsMargins(12, 6, 12, 6);
    connect(cueHeader, &QToolButton::clicked, this, &CuePlanSidebar::toggleCues);
    column->addWidget(cueHeader);

    cueScroll = new QScrollArea;
    cueScroll->setObjectName(u"Sidebar"_s);
    cueScroll->setWidgetResizable(true);
    cueScroll->setFrameShape(QFrame::NoFrame);
    cueScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cueScroll->setMinimumHeight(140);
    cueList = new QWidget;
    cueList->setObjectName(u"Sidebar"_s);
    // rebuildCues begins by emptying and deleting the list's layout, so there has to be one before
    // the first call.
    auto* cueColumn = new QVBoxLayout(cueList);
    cueColumn->setContentsMargins(0, 0, 0, 0);
    cueColumn->setSpacing(0);
    cueScroll->setWidget(cueList);
    column->addWidget(cueScroll, 1);
    // Takes the free height when both parts are collapsed, so the two headers stay together at the
    // top; while a part with stretch 1 can still grow, this 0 leaves the height to it.
    column->addStretch(0);

    connect(searchEdit, &QLineEdit::textChanged, songList, &LibrarySongList::setQuery);
    // Passed on as the sidebar's own signal, the same one the cue menu sends, so a listener
    // connects once for both.
    connect(songList, &LibrarySongList::learnTimingRequested, this, &CuePlanSidebar::learnTimingRequested);
    updateSongEditorState();
}

// Rebuilds go through requestCueRebuild, not rebuildCues, so a signal fired during a drag, an open
// menu or a batch waits.
void CuePlanSidebar::connectEngine()
{
    connect(engine, &KelvaneEngine::presentationChanged, this, &CuePlanSidebar::requestCueRebuild);
    connect(engine, &KelvaneEngine::lowerThirdsChanged, this, &CuePlanSidebar::requestCueRebuild);
    // Every slide step announces itself; only a change of the live cue alters a row.
    connect(engine, &KelvaneEngine::liveChanged, this, [this] {
        // Going from slide 1 to slide 2 of one cue leaves the id equal and the rows untouched;
        // moving to another cue, or to none, which counts as an empty id, redraws them.
        const Cue* live = engine->liveCue();
        if ((live ? live->id : QString()) != m_shownLiveCueId)
            requestCueRebuild();
    });
    connect(engine, &KelvaneEngine::libraryChanged, this, &CuePlanSidebar::updateLibraryCount);
}

void CuePlanSidebar::toggleLibrary()
{
    libraryCollapsed = !libraryCollapsed;
    libraryBody->setVisible(!libraryCollapsed);
    m_libraryChevron->setPixmap(
        tintedSvgPixmap(libraryCollapsed ? u"chevron.right"_s : u"chevron.down"_s, panelWhite(140), 12));
}

// Hides the scroll area only: the rows go on being rebuilt, so they are current when shown again.
void CuePlanSidebar::toggleCues()
{
    cuesCollapsed = !cuesCollapsed;
    cueScroll->setVisible(!cuesCollapsed);
    m_cueChevron->setPixmap(
        tintedSvgPixmap(cuesCollapsed ? u"chevron.right"_s : u"chevron.down"_s, panelWhite(140), 12));
}

// Counts the whole library, not the songs the search leaves.
void CuePlanSidebar::updateLibraryCount()
{
    libraryCount->setText(QString::number(engine->songs.size()));
}

// Runs at the end of buildLayout too, when no opener is set yet, so the button starts disabled.
void CuePlanSidebar::updateSongEditorState()
{
    m_newSongButton->setEnabled(bool(m_songEditorOpener));
}

} // namespace ryx
