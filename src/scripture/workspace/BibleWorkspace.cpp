// The Bible workspace's widget tree, its construction order and its wiring to the engine,
// and the flows that cross its parts: a detected reference or a tile's context menu leads
// to the place, the grid and the hand-off of the passage.
#include "scripture/workspace/BibleWorkspace.h"

#include "engine/KelvaneEngine.h"
#include "scripture/bible/SharedBible.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "scripture/slides/LiveVerseStep.h"
#include "scripture/slides/ScriptureSettings.h"
#include "scripture/workspace/NavigationButton.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QColor kHeaderBackground(0x14, 0x14, 0x14);
const QColor kFieldBackground(0x1A, 0x1A, 0x1A);
const QColor kRule(0x2A, 0x2A, 0x2A);
const QColor kAccent(0xC8, 0x10, 0x2E);

constexpr int kDetectedBarMs = 25000;

QString fieldStyle()
{
    return u"QLineEdit{background:%1;color:white;border:1px solid %2;border-radius:4px;padding:4px 8px;}"_s.arg(
        kFieldBackground.name(), kRule.name());
}

QFrame* makeVerticalRule()
{
    auto* rule = new QFrame;
    rule->setFixedSize(1, 18);
    rule->setStyleSheet(u"background:%1;"_s.arg(kRule.name()));
    return rule;
}

QLabel* makeRowLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFont(uiFont(12));
    label->setStyleSheet(u"color:rgba(255,255,255,0.55);background:transparent;"_s);
    return label;
}

QPushButton* makeOutlineButton(const QString& text, int radius)
{
    auto* button = new QPushButton(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(u"QPushButton{background:transparent;color:white;border:1px solid rgba(255,255,255,0.4);"
                          "border-radius:%1px;padding:3px 12px;}"_s.arg(radius));
    return button;
}

QLabel* makeIconLabel(const QString& icon, int size)
{
    auto* label = new QLabel;
    label->setPixmap(tintedSvgPixmap(icon, kAccent, size));
    label->setStyleSheet(u"background:transparent;"_s);
    return label;
}

} // namespace

BibleWorkspace::BibleWorkspace(KelvaneEngine* engine, QWidget* parent)
    : BibleWorkspace(engine, nullptr, parent)
{
}

BibleWorkspace::BibleWorkspace(KelvaneEngine* engine, SharedBible* shared, QWidget* parent)
    : QWidget(parent)
    , engine(engine)
    , ownBible(shared ? nullptr : std::make_unique<BibleService>())
    , sharedBible(shared)
    , bible(shared ? shared->service() : *ownBible)
{
    registerVerseHitType();
    clickTimer.setSingleShot(true);
    connect(&clickTimer, &QTimer::timeout, this, &BibleWorkspace::onClickTimeout);
    detectedTimer.setSingleShot(true);
    detectedTimer.setInterval(kDetectedBarMs);

    setObjectName(u"CenterStage"_s);
    setFocusPolicy(Qt::StrongFocus);
    // The two header rows are wider than the centre stage may be at its narrowest; they give
    // way (clipped at the right) rather than push the main window's side panels.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    buildHeader(root);
    buildDetectedBar(root);
    buildRecentStrip(root);

    splitter = new QSplitter(Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(6);
    splitter->setStyleSheet(u"QSplitter::handle{background:%1;} QSplitter::handle:hover{background:%2;}"_s.arg(
        kRule.name(), kAccent.name()));
    splitter->addWidget(buildSuggestionsPanel());
    splitter->addWidget(buildMainPane());
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    root->addWidget(splitter, 1);

    const QByteArray state = splitState();
    if (!state.isEmpty())
        splitter->restoreState(state);
    connect(splitter, &QSplitter::splitterMoved, this, [this] { setSplitState(splitter->saveState()); });

    // The reference field's and the search field's Return come with reference entry and
    // keyword search.

    gridColumns = qBound(2, QSettings().value(u"bible/columns"_s, 4).toInt(), 6);

    rebuildBookMenu();
    restorePlace();
    refreshOnlineTranslations();

    if (engine)
        connect(engine, &KelvaneEngine::liveChanged, this, &BibleWorkspace::refreshTileStates);
    installEngineHooks();
    if (shared && !shared->isLoaded())
        connect(shared, &SharedBible::loaded, this, &BibleWorkspace::afterBibleLoaded);
    if (shared)
        connect(shared, &SharedBible::catalogueChanged, this, &BibleWorkspace::afterCatalogueChange);
}

void BibleWorkspace::afterBibleLoaded()
{
    // The restore asks again for the translation it wanted while nothing was read, and
    // switches to it with the place, so the verse grid is built once and not per step.
    wantedTranslation.clear();
    restorePlace();
    afterCatalogueChange();
}

BibleWorkspace::~BibleWorkspace() = default;

void BibleWorkspace::buildHeader(QVBoxLayout* root)
{
    auto* header = new QWidget;
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(u"background:%1;"_s.arg(kHeaderBackground.name()));
    header->setToolTip(tr("Keyboard: ← → next verse · ↑ ↓ one row · Alt+↑ Alt+↓ chapter"));
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* rowOne = new QHBoxLayout;
    rowOne->setContentsMargins(12, 6, 12, 6);
    rowOne->setSpacing(8);
    referenceField = new QLineEdit;
    referenceField->setPlaceholderText(tr("John 3:1-36"));
    referenceField->setFont(uiFont(13));
    referenceField->setFixedWidth(160);
    referenceField->setClearButtonEnabled(true);
    referenceField->setLayoutDirection(Qt::LeftToRight); // a Latin reference, in any language
    referenceField->setStyleSheet(fieldStyle());
    rowOne->addWidget(referenceField);
    searchField = new QLineEdit;
    searchField->setPlaceholderText(tr("Search reference or keywords…"));
    searchField->setFont(uiFont(13));
    searchField->setStyleSheet(fieldStyle());
    searchField->setMinimumWidth(220);
    searchField->setMaximumWidth(360);
    rowOne->addWidget(searchField, 1);
    connect(referenceField, &QLineEdit::returnPressed, this, &BibleWorkspace::goToReference);
    connect(searchField, &QLineEdit::returnPressed, this, &BibleWorkspace::runKeywordSearch);
    rowOne->addStretch(1);

    compareButton = new QToolButton;
    compareButton->setText(tr("Compare"));
    compareButton->setPopupMode(QToolButton::InstantPopup);
    compareButton->setCursor(Qt::PointingHandCursor);
    compareButton->setFont(uiFont(12));
    compareButton->setStyleSheet(
        u"QToolButton{color:rgba(255,255,255,0.8);background:transparent;border:1px solid %1;border-radius:4px;"
        "padding:4px 10px;} QToolButton::menu-indicator{image:none;}"_s.arg(kRule.name()));
    compareButton->setMenu(new QMenu(compareButton));
    rebuildCompareMenu();
    rowOne->addWidget(compareButton);

    auto* optionsButton = new QToolButton;
    optionsButton->setText(tr("Options"));
    optionsButton->setPopupMode(QToolButton::InstantPopup);
    optionsButton->setFont(uiFont(12));
    optionsButton->setCursor(Qt::PointingHandCursor);
    optionsButton->setStyleSheet(
        u"QToolButton{color:rgba(255,255,255,0.8);background:transparent;border:1px solid %1;border-radius:4px;"
        "padding:4px 22px 4px 10px;text-align:left;}QToolButton::menu-indicator{subcontrol-position:right center;"
        "subcontrol-origin:padding;right:6px;width:10px;}"_s.arg(kRule.name()));
    buildOptionsMenu(optionsButton);
    rowOne->addWidget(optionsButton);
    column->addLayout(rowOne);

    auto* rule = new QFrame;
    rule->setFixedHeight(1);
    rule->setStyleSheet(u"background:%1;"_s.arg(kRule.name()));
    column->addWidget(rule);

    auto* rowTwo = new QHBoxLayout;
    rowTwo->setContentsMargins(12, 6, 12, 6);
    rowTwo->setSpacing(8);
    translationButton = makeNavigationButton(104);
    translationButton->setObjectName(u"TranslationButton"_s);
    // A translation's full name is never cut: the button is at least as wide as its text.
    translationButton->setMinimumWidth(0);
    rebuildTranslationMenu();
    rowTwo->addWidget(translationButton);
    rowTwo->addWidget(makeVerticalRule());

    bookButton = makeNavigationButton(140);
    bookMenu = new QMenu(bookButton);
    bookButton->setMenu(bookMenu);
    rowTwo->addWidget(bookButton);
    chapterButton = makeNavigationButton(104);
    chapterMenu = new QMenu(chapterButton);
    chapterButton->setMenu(chapterMenu);
    rowTwo->addWidget(chapterButton);
    verseButton = makeNavigationButton(104);
    verseMenu = new QMenu(verseButton);
    verseButton->setMenu(verseMenu);
    rowTwo->addWidget(verseButton);

    // The display toggles follow the navigation when the row has room for both, and take a
    // row of their own below it when it has not.
    displayToggles = new QWidget;
    displayToggles->setObjectName(u"BibleDisplayToggles"_s);
    auto* toggles = new QHBoxLayout(displayToggles);
    toggles->setContentsMargins(0, 0, 0, 0);
    toggles->setSpacing(8);
    toggles->addWidget(makeVerticalRule());
    toggles->addWidget(makeRowLabel(tr("Verse:")));
    verseNumberButton = makeNavigationButton(120);
    verseNumberButton->setMenu(new QMenu(verseNumberButton));
    toggles->addWidget(verseNumberButton);
    toggles->addWidget(makeRowLabel(tr("Reference:")));
    referenceDisplayButton = makeNavigationButton(120);
    referenceDisplayButton->setMenu(new QMenu(referenceDisplayButton));
    toggles->addWidget(referenceDisplayButton);
    rebuildDisplayButtons();
    rowTwo->addWidget(displayToggles);
    rowTwo->addStretch(1);

    auto* columnsButton = new QToolButton;
    columnsButton->setObjectName(u"GridColumnsButton"_s);
    columnsButton->setFixedSize(22, 22);
    columnsButton->setPopupMode(QToolButton::InstantPopup);
    columnsButton->setIcon(tintedSvgIcon(u"ellipsis"_s, QColor(255, 255, 255, 191), 14));
    columnsButton->setIconSize(QSize(14, 14));
    columnsButton->setStyleSheet(
        u"QToolButton{background:%1;border:none;border-radius:4px;} QToolButton::menu-indicator{image:none;}"_s.arg(
            kFieldBackground.name()));
    auto* columnsMenu = new QMenu(columnsButton);
    columnsMenu->addSection(tr("Grid columns"));
    for (int n = 2; n <= 6; ++n)
        connect(columnsMenu->addAction(tr("%1 columns").arg(n)), &QAction::triggered, this, [this, n] { setColumns(n); });
    columnsMenu->addSeparator();
    columnsButton->setMenu(columnsMenu);
    rowTwo->addWidget(columnsButton);
    column->addLayout(rowTwo);
    navigationRow = rowTwo;
    displayRow = new QHBoxLayout;
    displayRow->setContentsMargins(12, 0, 12, 6);
    displayRow->setSpacing(8);
    column->addLayout(displayRow);

    headerBar = header;
    header->installEventFilter(this);
    root->addWidget(header);
}

// Decided on the width the navigation and the toggles want side by side, the same in either
// place, so a move never undoes itself.
void BibleWorkspace::placeDisplayToggles(int width)
{
    const bool inNavigation = navigationRow->indexOf(displayToggles) >= 0;
    int wanted = navigationRow->sizeHint().width();
    if (!inNavigation)
        wanted += navigationRow->spacing() + displayToggles->sizeHint().width();
    const bool fits = wanted <= width;
    if (fits == inNavigation)
        return;
    if (fits) {
        displayRow->removeWidget(displayToggles);
        // After the verse button, before the stretch and the columns button.
        navigationRow->insertWidget(navigationRow->indexOf(verseButton) + 1, displayToggles);
    } else {
        navigationRow->removeWidget(displayToggles);
        displayRow->addWidget(displayToggles);
        displayRow->addStretch(1);
    }
    // The rule parts the toggles from the navigation only beside it.
    displayToggles->layout()->itemAt(0)->widget()->setVisible(fits);
    if (!fits)
        return;
    while (QLayoutItem* item = displayRow->takeAt(0))
        delete item;
}

void BibleWorkspace::buildDetectedBar(QVBoxLayout* root)
{
    detectedBar = new QWidget;
    detectedBar->setAttribute(Qt::WA_StyledBackground);
    detectedBar->setStyleSheet(u"background:rgba(200,16,46,0.18);"_s);
    auto* row = new QHBoxLayout(detectedBar);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(8);
    row->addWidget(makeIconLabel(u"book.closed"_s, 13));
    detectedLabel = new QLabel;
    detectedLabel->setFont(uiFont(12));
    detectedLabel->setTextFormat(Qt::PlainText);
    detectedLabel->setStyleSheet(u"color:white;"_s);
    row->addWidget(detectedLabel);
    row->addStretch();
    auto* preview = makeOutlineButton(tr("Preview"), 6);
    connect(preview, &QPushButton::clicked, this, [this] { goToDetected(false); });
    row->addWidget(preview);
    auto* show = new QPushButton(tr("Show"));
    show->setObjectName(u"Primary"_s);
    show->setCursor(Qt::PointingHandCursor);
    show->setStyleSheet(u"QPushButton#Primary{background:%1;color:white;border:none;border-radius:6px;"
                        "padding:3px 12px;}"_s.arg(kAccent.name()));
    connect(show, &QPushButton::clicked, this, [this] { goToDetected(true); });
    row->addWidget(show);
    auto* dismiss = new QToolButton;
    dismiss->setIcon(tintedSvgIcon(u"xmark"_s, QColor(255, 255, 255, 150), 12));
    dismiss->setStyleSheet(u"border:none;background:transparent;"_s);
    dismiss->setCursor(Qt::PointingHandCursor);
    connect(dismiss, &QToolButton::clicked, detectedBar, &QWidget::hide);
    row->addWidget(dismiss);
    connect(&detectedTimer, &QTimer::timeout, detectedBar, &QWidget::hide);
    detectedBar->hide();
    root->addWidget(detectedBar);
}

void BibleWorkspace::buildRecentStrip(QVBoxLayout* root)
{
    recentStrip = new QWidget;
    auto* row = new QHBoxLayout(recentStrip);
    row->setContentsMargins(12, 4, 12, 4);
    row->setSpacing(6);
    auto* label = new QLabel(tr("Recent:"));
    label->setStyleSheet(u"color:rgba(255,255,255,0.45);"_s);
    row->addWidget(label);
    row->addStretch();
    recentStrip->hide();
    root->addWidget(recentStrip);
}

QWidget* BibleWorkspace::buildSuggestionsPanel()
{
    suggestionsPanel = new QWidget;
    suggestionsPanel->setAttribute(Qt::WA_StyledBackground);
    suggestionsPanel->setStyleSheet(u"background:rgba(26,26,26,0.25);"_s);
    auto* column = new QVBoxLayout(suggestionsPanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* headerRow = new QWidget;
    headerRow->setToolTip(tr("Verses the preacher seems to be paraphrasing. Show pushes one live."));
    auto* header = new QHBoxLayout(headerRow);
    header->setContentsMargins(12, 6, 12, 6);
    header->setSpacing(6);
    header->addWidget(makeIconLabel(u"sparkles"_s, 12));
    suggestionsHeading = new QLabel;
    suggestionsHeading->setFont(monoFontSpaced(10, 1.5));
    suggestionsHeading->setTextFormat(Qt::PlainText);
    suggestionsHeading->setStyleSheet(u"color:rgba(255,255,255,0.7);background:transparent;"_s);
    header->addWidget(suggestionsHeading);
    suggestionsChevron = new QToolButton;
    suggestionsChevron->setAutoRaise(true);
    suggestionsChevron->setCursor(Qt::PointingHandCursor);
    suggestionsChevron->setStyleSheet(u"QToolButton{border:none;background:transparent;}"_s);
    suggestionsChevron->setIcon(tintedSvgIcon(u"chevron.down"_s, QColor(255, 255, 255, 102), 11));
    connect(suggestionsChevron, &QToolButton::clicked, this, &BibleWorkspace::toggleSuggestions);
    header->addWidget(suggestionsChevron);
    header->addStretch();
    auto* clear = new QToolButton;
    clear->setText(tr("CLEAR"));
    clear->setAutoRaise(true);
    clear->setCursor(Qt::PointingHandCursor);
    clear->setFont(monoFontSpaced(9, 1));
    clear->setToolTip(tr("Dismiss all suggestions"));
    clear->setStyleSheet(u"QToolButton{border:none;background:transparent;color:rgba(255,255,255,0.4);}"_s);
    connect(clear, &QToolButton::clicked, this, [this] { showVerseSuggestions({}); });
    header->addWidget(clear);
    column->addWidget(headerRow);

    suggestionsScroll = new QScrollArea;
    suggestionsScroll->setWidgetResizable(true);
    suggestionsScroll->setFrameShape(QFrame::NoFrame);
    suggestionsScroll->setMinimumHeight(88);
    suggestionsScroll->setMaximumHeight(16777215);
    suggestionsScroll->setStyleSheet(u"QScrollArea{background:transparent;}"_s);
    suggestionsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    suggestionsScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* content = new QWidget;
    content->setStyleSheet(u"background:transparent;"_s);
    suggestionsList = new QVBoxLayout(content);
    suggestionsList->setContentsMargins(12, 0, 12, 6);
    suggestionsList->setSpacing(4);
    suggestionsScroll->setWidget(content);
    column->addWidget(suggestionsScroll);

    suggestionsPanel->hide();
    return suggestionsPanel;
}

QWidget* BibleWorkspace::buildMainPane()
{
    auto* pane = new QWidget;
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    headingLabel = new QLabel;
    headingLabel->setFont(monoFontSpaced(10, 2));
    headingLabel->setTextFormat(Qt::PlainText);
    headingLabel->setStyleSheet(u"color:rgba(255,255,255,0.55);"_s);
    column->addWidget(headingLabel);

    pickBar = new QWidget;
    pickBar->setObjectName(u"PickBar"_s);
    pickBar->setAttribute(Qt::WA_StyledBackground);
    pickBar->setStyleSheet(u"QWidget#PickBar{background:rgba(%1,%2,%3,%4);border-radius:4px;}"_s.arg(245).arg(158).arg(11).arg(0.15));
    pickBar->setToolTip(tr("Ctrl-click adds a verse, Shift-click adds a run of verses. Double-click a selected verse "
                           "to show them all."));
    auto* pickRow = new QHBoxLayout(pickBar);
    pickRow->setContentsMargins(12, 6, 12, 6);
    pickRow->setSpacing(8);
    pickCountLabel = new QLabel;
    pickCountLabel->setFont(monoFont(10));
    pickCountLabel->setStyleSheet(u"color:rgba(255,255,255,0.8);background:transparent;"_s);
    pickRow->addWidget(pickCountLabel);
    pickRow->addStretch();
    auto* pickShow = new QPushButton(tr("Show"));
    pickShow->setCursor(Qt::PointingHandCursor);
    pickShow->setStyleSheet(u"QPushButton{background:%1;color:white;border:none;border-radius:4px;padding:3px 12px;}"_s.arg(
        kAccent.name()));
    connect(pickShow, &QPushButton::clicked, this, [this] { showSelection(true); });
    pickRow->addWidget(pickShow);
    auto* pickAdd = makeOutlineButton(tr("Add to plan"), 4);
    connect(pickAdd, &QPushButton::clicked, this, [this] { showSelection(false); });
    pickRow->addWidget(pickAdd);
    auto* pickClear = makeOutlineButton(tr("Clear"), 4);
    connect(pickClear, &QPushButton::clicked, this, &BibleWorkspace::clearSelection);
    pickRow->addWidget(pickClear);
    pickBar->hide();
    column->addWidget(pickBar);

    gridScroll = new QScrollArea;
    gridScroll->setObjectName(u"CenterStage"_s);
    gridScroll->setWidgetResizable(true);
    gridScroll->setFrameShape(QFrame::NoFrame);
    verseGrid = new QWidget;
    verseGrid->setObjectName(u"CenterStage"_s);
    gridLayout = new QGridLayout(verseGrid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setHorizontalSpacing(12);
    gridLayout->setVerticalSpacing(12);
    gridLayout->setAlignment(Qt::AlignTop);
    gridScroll->setWidget(verseGrid);
    gridScroll->viewport()->installEventFilter(this);
    QScrollBar* gridBar = gridScroll->verticalScrollBar();
    connect(gridBar, &QScrollBar::rangeChanged, this, &BibleWorkspace::scrollToTarget);
    connect(gridBar, &QScrollBar::actionTriggered, this, [this] { scrollTarget.clear(); });
    column->addWidget(gridScroll, 1);

    compareContainer = new QWidget;
    compareContainer->setObjectName(u"CenterStage"_s);
    auto* compareColumn = new QVBoxLayout(compareContainer);
    compareColumn->setContentsMargins(0, 0, 0, 0);
    compareColumn->setSpacing(8);
    compareContainer->hide();
    column->addWidget(compareContainer);

    attributionLabel = new QLabel;
    attributionLabel->setFont(uiFont(10));
    attributionLabel->setTextFormat(Qt::PlainText);
    attributionLabel->setStyleSheet(u"color:rgba(255,255,255,0.4);background:transparent;"_s);
    attributionLabel->setWordWrap(true);
    column->addWidget(attributionLabel);
    return pane;
}

void BibleWorkspace::installEngineHooks()
{
    if (!engine)
        return;
    const QPointer<BibleWorkspace> self(this);
    engine->verseStepHook = [self](int direction) {
        if (!self)
            return false;
        return stepLiveVerse(direction, self->engine, &self->bible, self->scriptureSlideOptions());
    };
    engine->rowStepHook = [self](int direction, bool chapterMode) {
        if (!self || !self->isVisible())
            return false;
        if (chapterMode)
            self->stepChapter(direction);
        else
            self->stepVerseRow(direction);
        return true;
    };
}

void BibleWorkspace::toggleSuggestions()
{
    suggestionsExpanded = !suggestionsExpanded;
    suggestionsScroll->setVisible(suggestionsExpanded);
    suggestionsChevron->setIcon(tintedSvgIcon(suggestionsExpanded ? u"chevron.down"_s : u"chevron.right"_s,
                                              QColor(255, 255, 255, 102), 11));
}

void BibleWorkspace::onVerseContextMenu(int verse, const QPoint& globalPosition)
{
    // The menu acts on the passage the verse is in: the range shown when the verse is in it,
    // else the verse alone, made the passage before the menu shows.
    if (verse < verseStart || verse > verseEnd)
        selectVerse(verse);
    const QString studyBook = book;
    const int studyChapter = chapter;

    // Acted on after the menu has closed, so the study dialog does not nest in its loop.
    switch (showVerseMenu(verse, globalPosition)) {
    case VerseMenuChoice::TakeLive:
        presentRange(true);
        break;
    case VerseMenuChoice::AddToPlan:
        presentRange(false);
        break;
    case VerseMenuChoice::Study:
        showScriptureStudyDialog(studyBook, studyChapter, verse);
        break;
    case VerseMenuChoice::None:
        break;
    }
}

void BibleWorkspace::goToDetected(bool show)
{
    setBook(detectedBook);
    setChapter(detectedChapter);
    selectVerse(detectedVerse);
    if (show)
        presentRange(true);
    detectedBar->hide();
}

} // namespace ryx
